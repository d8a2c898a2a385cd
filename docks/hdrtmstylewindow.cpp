/*
 * Builds a grid of picture buttons and reports the index of the one clicked. The constructor
 * connects all buttons to one slot, which finds the index by comparing the signal's sender with
 * m_apStyleButtons. Each show clears the previous choice, so the caller must read m_iSelectedStyle
 * after the dialog closes and before it is shown again.
 */
#include "hdrtmstylewindow.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HDRTMStyleWindow::HDRTMStyleWindow(QWidget* parent)
    : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Select a TMStyle Preset"));
    auto* layout = new QVBoxLayout;
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);
    m_pHeadingLabel = new QLabel(tr("Welchen HDR-Stil bevorzugen Sie?"), this);
    m_pHeadingLabel->setAlignment(Qt::AlignCenter);
    m_pHeadingLabel->setStyleSheet(QStringLiteral("QLabel { font: bold 16px; }"));
    layout->addWidget(m_pHeadingLabel);
    layout->addSpacing(10);
    // QT_TR_NOOP only marks the texts for the translation tools; the lookup happens in the tr call
    // of the loop.
    const char* names[kStyleCount] = {QT_TR_NOOP("TMStyle 1 Name"), QT_TR_NOOP("TMStyle 2 Name"),
                                      QT_TR_NOOP("TMStyle 3 Name"), QT_TR_NOOP("TMStyle 4 Name"),
                                      QT_TR_NOOP("TMStyle 5 Name")};
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < kStyleCount; ++i) {
        // Starts a new row at every third style: 0 to 2 fill the first row, 3 and 4 the second. As
        // i = 0 takes this branch, row is set before its first use.
        if (i % 3 == 0) {
            row = new QHBoxLayout;
            row->setAlignment(Qt::AlignHCenter);
            layout->addLayout(row);
        }
        auto* pair = new QVBoxLayout;
        m_apNameLabels[i] = new QLabel(tr(names[i]), this);
        m_apNameLabels[i]->setAlignment(Qt::AlignCenter);
        m_apNameLabels[i]->setStyleSheet(QStringLiteral("QLabel { font: bold 14px; }"));
        pair->addWidget(m_apNameLabels[i]);
        auto* button = new QPushButton(this);
        button->setFixedSize(370, 250);
        button->setIconSize(QSize(360, 240));
        button->setToolTip(QStringLiteral("<H3><p>") + tr("Tooltip TMStyleButtonPreset auswählen") +
                           QStringLiteral("</p></H3><p></p>"));
        // The number is padded to two digits, so i = 0 asks for "TMStyle01". If the theme lacks
        // it, the empty fallback leaves the button without a picture.
        button->setIcon(QIcon::fromTheme(QStringLiteral("TMStyle%1").arg(i + 1, 2, 10, QLatin1Char('0')), QIcon()));
        connect(button, &QPushButton::clicked, this, &HDRTMStyleWindow::tmstyleButtonClicked);
        pair->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        m_apStyleButtons[i] = button;
        row->addLayout(pair);
    }
}

void HDRTMStyleWindow::showEvent(QShowEvent* event)
{
    m_iSelectedStyle = -1;
    QDialog::showEvent(event);
}

void HDRTMStyleWindow::tmstyleButtonClicked()
{
    // sender() is only meaningful while a signal is being delivered; called directly, this finds
    // no match and leaves the selection as it is.
    for (int i = 0; i < kStyleCount; ++i)
        if (sender() == m_apStyleButtons[i]) {
            m_iSelectedStyle = i;
            break;
        }
    close();
}

void HDRTMStyleWindow::confirmClicked()
{
    close();
}

void HDRTMStyleWindow::CloseControlled()
{
    reject();
}

void HDRTMStyleWindow::done(int r)
{
    QDialog::done(r);
}
