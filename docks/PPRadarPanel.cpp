/*
 * Shows a magnifier that compares the picture before processing with the processed one around a
 * position. The pictures come from a source registered once for the program through SetSource; the
 * panel itself keeps the shown position, the last reported one, the mode and the lock. Position
 * reports, clicks and the lock all end in UpdateRadarLabel, which updates the position and
 * repaints. Without a source the state still changes, but nothing is painted.
 */
#include "PPRadarPanel.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <vector>

#include "MP_calc_painters.h"
#include "MP_settings.h"
#include "PPParameterControls.h"
#include "hdrimagepreview.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpreviewlabel.h"
#include "usagecounter.h"

namespace {

// Not owned: nothing here deletes it. Whoever registers a source has to replace it or set null
// before destroying it, as each repaint calls it.
IPPRadarSource* s_pSource = nullptr;

QString key(const char* name)
{
    return QStringLiteral("PostProcessingDock/") + QString::fromLatin1(name);
}

// Shows a painted ARGB buffer of the magnifier's size on the label.
void showBuffer(QLabel* label, std::vector<unsigned int>& buffer)
{
    // This QImage only wraps the buffer, so the buffer must live until the pixmap is made. The
    // line length is in bytes, four for each pixel.
    const QImage image(reinterpret_cast<const uchar*>(buffer.data()), PPRadarPanel::kWidth, PPRadarPanel::kHeight,
                       PPRadarPanel::kWidth * 4, QImage::Format_ARGB32);
    // fromImage copies, so the buffer may go right after.
    label->setPixmap(QPixmap::fromImage(image));
}

} // namespace

// Emits on press, not on release, and for whichever mouse button was pressed.
void _QRadarLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}

// May be called before the dock or its panel exists; the panel's constructor then picks up the
// source itself.
void PPRadarPanel::SetSource(IPPRadarSource* source)
{
    s_pSource = source;
    if (g_pHDRPostProcessingDockWidget && g_pHDRPostProcessingDockWidget->RadarPanel())
        g_pHDRPostProcessingDockWidget->RadarPanel()->UpdateCompareButton();
}

IPPRadarSource* PPRadarPanel::Source()
{
    return s_pSource;
}

PPRadarPanel::PPRadarPanel(HDRPostProcessingDockWidget* dock) : HDRCollapsible(dock), m_pDock(dock)
{
    SetHeader(tr("Lupe"));
    setMinimumWidth(285);
    setMaximumWidth(285);
    setStyleSheet(QStringLiteral("padding-top: 0px;"));
    UpdateRadarTooltip(QString());

    m_pRadarWindowButton = new QPushButton(this);
    m_pRadarWindowButton->setToolTip(PPParameterControls::ToolTip(tr("Tooltip RadarWindow Button")));
    m_pRadarWindowButton->setIcon(QIcon::fromTheme(QStringLiteral("RadarCompareWindow"), QIcon()));
    m_pRadarWindowButton->setText(QStringLiteral(" ") + tr("RadarWindow Button"));
    m_pRadarWindowButton->setFixedHeight(24);
    m_pRadarWindowButton->setCheckable(false);
    AddWidget(m_pRadarWindowButton, true, false);
    connect(m_pRadarWindowButton, &QPushButton::clicked, this, &PPRadarPanel::RadarWindowButtonClicked);

    auto* gap = new QLabel(this);
    gap->setFixedHeight(10);
    AddWidget(gap, true, false);

    m_pRadarLabel = new _QRadarLabel(this);
    m_pRadarLabel->setFixedSize(kWidth, kHeight);
    AddWidget(m_pRadarLabel, true, true);
    connect(m_pRadarLabel, &_QRadarLabel::clicked, this, &PPRadarPanel::RadarLabelClicked);

    // Sets the start state only; the label stays without a picture until the first
    // UpdateRadarLabel or ClearRadarLabel.
    ResetRadarLabel();
    UpdateCompareButton();
}

void PPRadarPanel::UpdateCompareButton()
{
    m_pRadarWindowButton->setEnabled(s_pSource != nullptr);
}

// Stores the position as given, without clamping or repainting; both are up to the caller.
void PPRadarPanel::SetRadarPosition(float x, float y)
{
    m_fRadarActualX = x;
    m_fRadarActualY = y;
}

// Takes a position in the preview as fractions. Callers that only want a repaint pass -1, -1,
// which leaves the shown position as it is; so does the lock.
void PPRadarPanel::UpdateRadarLabel(float x, float y)
{
    if (!m_bRadarLocked && x >= 0.0f && y > 0.0f) {
        // The preview's positions are of the picture it shows, which the
        // engine may have reduced.
        const float k = static_cast<float>(MP_UI_GetImageSizeMode());
        // With a factor of 2, a preview x of 0.3 becomes 0.6, while 0.7 gives 1.4 and is held at
        // 1.
        SetRadarPosition(std::clamp(k * x, 0.0f, 1.0f), std::clamp(k * y, 0.0f, 1.0f));
    }
    m_fRadarLastX = x;
    m_fRadarLastY = y;

    if (!s_pSource)
        return;
    int bw = 0, bh = 0, pw = 0, ph = 0;
    // Fetched anew for each repaint and not kept, so a source may exchange its pictures between
    // two updates.
    const unsigned short* before = s_pSource->PictureBefore(&bw, &bh);
    const unsigned short* processed = s_pSource->PictureProcessed(&pw, &ph);
    // Both pictures are read with one size; otherwise the label keeps what
    // it shows.
    if (!before || !processed || bw != pw || bh != ph || bw < 1 || bh < 1)
        return;
    std::vector<unsigned int> buffer(static_cast<size_t>(kWidth) * kHeight);
    MP_UI_argb_paintRadarCompare(buffer.data(), kWidth, kHeight, kWidth, bw, bh, m_fRadarActualX, m_fRadarActualY,
                                 before, processed, m_iRadarMode, m_bRadarLocked ? 1 : 0);
    showBuffer(m_pRadarLabel, buffer);
}

// Resets position, mode and lock without repainting, so the label shows its old content until the
// next update.
void PPRadarPanel::ResetRadarLabel()
{
    SetRadarPosition(0.5f, 0.5f);
    m_fRadarLastX = 0.5f;
    m_fRadarLastY = 0.5f;
    m_iRadarMode = 0;
    m_bRadarLocked = false;
}

// The counterpart to ResetRadarLabel: empties the label but keeps position, mode and lock, so the
// next update goes on from there.
void PPRadarPanel::ClearRadarLabel()
{
    std::vector<unsigned int> buffer(static_cast<size_t>(kWidth) * kHeight);
    MP_UI_argb_clearRadarCompare(buffer.data(), kWidth, kHeight, kWidth);
    showBuffer(m_pRadarLabel, buffer);
}

// Starts from the translated text each time, so it can be called again with other keys and still
// finds the placeholder.
void PPRadarPanel::UpdateRadarTooltip(const QString& keyText)
{
    QString text = tr("tooltip Radar groupBox");
    // A text without the place for the keys stays as it is.
    if (text.contains(QStringLiteral("%1")))
        text = text.arg(keyText);
    setToolTip(PPParameterControls::ToolTip(text));
    TransferTooltipToTitle();
}

void PPRadarPanel::RadarLabelClicked()
{
    // Flips between 0 and 1. The mode has to change before the repaint, which hands it to the
    // painter.
    m_iRadarMode = 1 - m_iRadarMode;
    UpdateRadarLabel(-1.0f, -1.0f);
}

void PPRadarPanel::OnRadarLock()
{
    // The lock answers only while the dock is visible and the pointer is over the preview;
    // otherwise the request is dropped without a change.
    const bool inside = g_pHDRImagePreview && g_pHDRImagePreview->m_pPreviewLabel &&
                        g_pHDRImagePreview->m_pPreviewLabel->IsMouseInside();
    if (!m_pDock->isVisible() || !inside)
        return;
    // Flipped before the update, which reads it: when locking, the shown position then stays put
    // although a position is passed.
    m_bRadarLocked = !m_bRadarLocked;
    // Released, the position goes back to the pointer.
    UpdateRadarLabel(m_fRadarLastX, m_fRadarLastY);
}

// Counted even when no source is set. The button is disabled then, but the slot can also be called
// directly.
void PPRadarPanel::RadarWindowButtonClicked()
{
    Helper::CountUsageEvent(QStringLiteral("0210_RadarCompareWindow"));
    if (s_pSource)
        s_pSource->ShowCompareWindow();
}

void PPRadarPanel::radarTypIndexChanged()
{
    UpdateRadarLabel(-1.0f, -1.0f);
}

// Stores the shown and the last reported position separately, since the two drift apart while the
// magnifier is locked.
void PPRadarPanel::SaveProject(QSettings& settings) const
{
    settings.setValue(key("Radar"), IsOpened());
    settings.setValue(key("RadarActualX"), QVariant::fromValue(m_fRadarActualX));
    settings.setValue(key("RadarActualY"), QVariant::fromValue(m_fRadarActualY));
    settings.setValue(key("RadarMode"), m_iRadarMode);
    settings.setValue(key("RadarLastX"), QVariant::fromValue(m_fRadarLastX));
    settings.setValue(key("RadarLastY"), QVariant::fromValue(m_fRadarLastY));
    settings.setValue(key("RadarLocked"), m_bRadarLocked);
}
