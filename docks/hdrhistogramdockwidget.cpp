/*
 * Builds a row of curve check boxes above a clickable picture label and passes user actions on as
 * signals. A toggled box ends in updateHistogram, a press on the picture in showHistogram, and
 * closing the dock in closeClicked. The signals carry no state, so a receiver reads the boxes
 * itself and answers through SetPixmap.
 */
#include "hdrhistogramdockwidget.h"

#include "PPParameterControls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

void _QLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // Holds the content at its layout's size hint, so stretching the dock does not stretch the
    // picture.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto* row = new QHBoxLayout;
    m_pContentLayout->addLayout(row);
    auto makeBox = [this, row](const QString& text, bool checked, const QString& style, const QString& tip) {
        auto* box = new QCheckBox(text, this);
        box->setChecked(checked);
        // An empty style leaves the box with the inherited look; the colour channels tint their
        // own text.
        if (!style.isEmpty())
            box->setStyleSheet(style);
        box->setToolTip(PPParameterControls::ToolTip(tip));
        row->addWidget(box);
        // Connected after the initial state, so building the dock reports nothing.
        connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
        return box;
    };
    m_pLuminanceCheckBox = makeBox(tr("Luminanz"), true, QString(), tr("tooltip Histogramm Luminanz"));
    m_pRedCheckBox = makeBox(tr("R"), true, QStringLiteral("QCheckBox { color: red; }"), tr("tooltip Histogramm Rotanteil"));
    m_pGreenCheckBox =
        makeBox(tr("G"), true, QStringLiteral("QCheckBox { color: green; }"), tr("tooltip Histogramm Grünanteil"));
    m_pBlueCheckBox =
        makeBox(tr("B"), true, QStringLiteral("QCheckBox { color: blue; }"), tr("tooltip Histogramm Blauanteil"));
    m_pCumulativeCheckBox = makeBox(tr("kumulativ"), false, QString(), tr("tooltip Histogramm kumulativ"));

    m_pHistogramLabel = new _QLabel(this);
    m_pHistogramLabel->setFixedSize(270, 160);
    m_pContentLayout->addWidget(m_pHistogramLabel);
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);

    // The content has not been shown yet, so it must be sized here before its height is read for
    // the dock's fixed height.
    m_pContentWidget->adjustSize();
    setFixedHeight(m_pContentWidget->height() + 25);
}

void HDRHistogramDockWidget::SetPixmap(const QPixmap& pixmap)
{
    m_pHistogramLabel->setPixmap(pixmap);
}

void HDRHistogramDockWidget::checkBoxToggled()
{
    emit updateHistogram();
}

void HDRHistogramDockWidget::labelClicked()
{
    emit showHistogram();
}

void HDRHistogramDockWidget::closeEvent(QCloseEvent* event)
{
    // Listeners hear of the close before the base class handles the event.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
