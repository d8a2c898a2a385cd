/*
 * Plays an exposure series as a blended sequence in a modal window with a picture, a timeline
 * strip and controls. One relative position from 0 to 1 drives it: the timer or a drag on the
 * strip changes it, SSequenceMetric turns it into two neighbouring pictures and a blend share, and
 * the image label has the engine render that mix. User settings live in SPlayParam and outlast a
 * closing of the window; playback state is reset at each showing. Rendering holds the engine lock,
 * and a timer tick that cannot get it is skipped.
 */
#include "sequenceplayer.h"

#include "GUI_Helper.h"
#include "GUI_Slider.h"
#include "enginelock.h"
#include "exposureseries.h"
#include "hdrslider.h"
#include "modelsettings.h"

#include "MP_calc.h"
#include "MP_calc_views.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <mutex>
#include <vector>

namespace {

const QString kGroove = QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf");

// The context is fixed to CSequencePlayer. Keys that reach this as variables need
// QT_TRANSLATE_NOOP where they are written, or the translation tools will not find them.
QString text(const char* key)
{
    return QCoreApplication::translate("CSequencePlayer", key);
}

QString tipText(const char* key)
{
    return QStringLiteral("<H3><p>") + text(key) + QStringLiteral("</p></H3><p></p>");
}

// A null icon leaves the button without one, for buttons that carry text instead. An icon name the
// theme does not know gives an empty icon.
QPushButton* makeButton(QWidget* parent, const char* icon, const char* tip, QSize size, bool checkable)
{
    auto* b = new QPushButton(parent);
    b->setFixedSize(size);
    if (icon)
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    b->setToolTip(tipText(tip));
    b->setCheckable(checkable);
    b->setChecked(false);
    return b;
}

// A clamp that tolerates an empty or reversed range (it then gives lo).
float clampf(float v, float lo, float hi)
{
    // For v = 3, lo = 5, hi = 2 the inner min gives 2 and the outer max 5. The order of the
    // arguments also makes a NaN v come out as lo; std::clamp would promise neither.
    return std::max(lo, std::min(v, hi));
}

// Rounds the width and height themselves, not the right and bottom edges, so the result has
// exactly the size the labels render at. With left 10.4 and width 100.4 this gives 100 columns;
// rounding both edges would give 101 and the pixmap would be stretched.
QRect roundedRect(const QRectF& r)
{
    return QRect(static_cast<int>(std::lround(r.left())), static_cast<int>(std::lround(r.top())),
                 static_cast<int>(std::lround(r.width())), static_cast<int>(std::lround(r.height())));
}

// The label shows a copy of the rendered words; the buffer is drawn into again.
QPixmap pixmapOf(const Helper::CARGB32Buffer& buffer, int w, int h)
{
    // The QImage merely wraps the buffer's memory. Its rows are taken as w words of four bytes
    // without padding, so w must be the width the buffer was created with.
    const QImage image(reinterpret_cast<const uchar*>(buffer.GetData()), w, h, 4 * w, QImage::Format_ARGB32);
    return QPixmap::fromImage(image);
}

// The index is the button id and is also cast to EPlayMode and back, so the order here and in
// kModeTips has to follow the values of that enumeration.
const char* const kModeIcons[3] = {"SequenceFlipFlop", "SequenceForward", "SequenceBackward"};
const char* const kModeTips[3] = {QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode PingPong"),
                                  QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode Forward"),
                                  QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode Backward")};

} // namespace

// --- SPlayParam -----------------------------------------------------------------------

void SPlayParam::Reset()
{
    m_fSpeedMin = fSPEED_MIN;
    m_fSpeedMax = fSPEED_MAX;
    m_fSpeedDefault = 0.0f;
    m_ePlayMode = ePM_NONE;
    m_bImageBlend = false;
    m_fSpeed = 0.0f;
    // Zero counts as forwards when SetPlayMode chooses a ping-pong direction, so a reset also
    // forgets that the playback was running backwards.
    m_fDirection = 0.0f;
    m_fPosRel = 0.0f;
    m_fWeightBlendRel = 0.0f;
    // Sets mode, blend and weight to their defaults. The speed ends up at 0, because its default
    // was zeroed above; Init recognises that as not chosen yet.
    SetDefault();
}

// Position and speed range are left alone, so going back to the defaults does not make the
// sequence jump.
void SPlayParam::SetDefault()
{
    m_bImageBlend = bDEFAULT_IMAGE_BLEND;
    m_fSpeed = m_fSpeedDefault;
    m_fWeightBlendRel = fDEFAULT_WEIGHT_BLEND_REL;
    SetPlayMode(eDEFAULT_MODE);
}

bool SPlayParam::IsDefault() const
{
    // Speed and weight come from sliders and have been through float arithmetic, so they are
    // compared with a tolerance. For speeds from 0.8 to 20.8 that is 0.2, one hundredth of the
    // range.
    return m_ePlayMode == eDEFAULT_MODE && m_bImageBlend == bDEFAULT_IMAGE_BLEND
        && std::fabs(m_fSpeed - m_fSpeedDefault) <= 0.01f * (m_fSpeedMax - m_fSpeedMin)
        && std::fabs(m_fWeightBlendRel - fDEFAULT_WEIGHT_BLEND_REL) <= 0.01f;
}

void SPlayParam::SetPlayMode(EPlayMode mode)
{
    m_ePlayMode = mode;
    switch (mode) {
    case ePM_PINGPONG:
        // Ping-pong keeps the direction it finds, so choosing it during backward playback goes on
        // backwards until the start is reached. The other modes force their own sign, and ePM_NONE
        // makes Advance stand still.
        m_fDirection = m_fDirection >= 0.0f ? 1.0f : -1.0f;
        break;
    case ePM_FORWARD:
        m_fDirection = 1.0f;
        break;
    case ePM_BACKWARD:
        m_fDirection = -1.0f;
        break;
    case ePM_NONE:
        m_fDirection = 0.0f;
        break;
    }
}

void SPlayParam::Init(int iCount)
{
    // Fewer than two pictures cannot be played; all settings fall back, including those the user
    // made.
    if (iCount < 2) {
        Reset();
        return;
    }
    // The speed at which the whole series takes 2.5 s.
    const float d = static_cast<float>(iCount) / 2.5f;
    // Speeds are in pictures per second. Ten pictures give d = 4, hence a range of 0.8 to 20 with
    // a default of 4, before fSPEED_MIN and fSPEED_MAX narrow it.
    m_fSpeedMin = clampf(d * 0.2f, fSPEED_MIN, 1.0f);
    m_fSpeedMax = clampf(5.0f * d, 5.0f, fSPEED_MAX);
    m_fSpeedDefault = clampf(d, m_fSpeedMin, m_fSpeedMax);
    // Reset leaves a speed of 0, which is replaced by the default here. A speed the user chose at
    // an earlier showing is kept and merely fitted into the range of the new series.
    if (m_fSpeed < 0.2f)
        m_fSpeed = m_fSpeedDefault;
    m_fSpeed = clampf(m_fSpeed, m_fSpeedMin, m_fSpeedMax);
}

// Despite its name the result is a share from 0 to 1: in a range of 1 to 21 a speed of 6 gives
// 0.25. An empty range gives 0 instead of a division by zero.
float SPlayParam::SpeedToPercent(float speed) const
{
    const float range = m_fSpeedMax - m_fSpeedMin;
    if (!(range > 0.0f))
        return 0.0f;
    return clampf((clampf(speed, m_fSpeedMin, m_fSpeedMax) - m_fSpeedMin) / range, 0.0f, 1.0f);
}

float SPlayParam::PercentToSpeed(float percent) const
{
    // The inverse of SpeedToPercent. The outer clamp catches a sum that rounding has pushed just
    // past an end of the range.
    return clampf(m_fSpeedMin + (m_fSpeedMax - m_fSpeedMin) * clampf(percent, 0.0f, 1.0f), m_fSpeedMin,
                  m_fSpeedMax);
}

// What goes beyond an end is dropped, not carried over. From 0.98 a step of 0.05 stops ping-pong
// at 1.0 and turns it round, so the last picture is reached exactly; forward playback starts again
// at 0.0, not at 0.03. Backward playback goes from the start to 1.0 in the same way.
void SPlayParam::Advance(float fDelta)
{
    float p = m_fPosRel + fDelta * m_fDirection;
    if (p > 1.0f) {
        if (m_ePlayMode == ePM_PINGPONG) {
            m_fDirection = -1.0f;
            p = 1.0f;
        } else {
            p = 0.0f;
        }
    } else if (p < 0.0f) {
        if (m_ePlayMode == ePM_PINGPONG) {
            m_fDirection = 1.0f;
            p = 0.0f;
        } else {
            p = 1.0f;
        }
    }
    // A NaN fails both comparisons above and is turned into 0 here, so the position stays within 0
    // to 1.
    m_fPosRel = clampf(p, 0.0f, 1.0f);
}

const char* SPlayParam::PlayModeName(EPlayMode mode)
{
    switch (mode) {
    case ePM_PINGPONG:
        return "ePM_PINGPONG";
    case ePM_FORWARD:
        return "ePM_FORWARD";
    case ePM_BACKWARD:
        return "ePM_BACKWARD";
    case ePM_NONE:
        break;
    }
    return "ePM_NONE";
}

// --- SSequenceMetric ------------------------------------------------------------------

void SSequenceMetric::Reset()
{
    // With both indices at 0 IsValid is false, which keeps the labels from rendering until Init
    // and Update have run.
    m_uiImageIdxA = 0;
    m_uiImageIdxB = 0;
    m_fBlendRel = 0.0f;
    m_fPosRelPerMs = 0.0f;
    m_uiSubSteps = 0;
    m_uiCount = 0;
}

void SSequenceMetric::Init(int iCount)
{
    Reset();
    if (iCount > 1) {
        m_uiCount = static_cast<unsigned int>(iCount);
        // The part of the series that one millisecond covers at speed 1. For 5 pictures it is
        // 0.0002; at speed 2 the run takes 1 / 0.0004 = 2500 ms.
        m_fPosRelPerMs = (1.0f / static_cast<float>(iCount)) * 0.001f;
        // The same as 255 * (n - 1) + 1: 255 steps for each pair of neighbours and one for the
        // end. Three pictures have 511.
        m_uiSubSteps = 255u * static_cast<unsigned int>(iCount) - 254u;
    }
}

bool SSequenceMetric::IsValid() const
{
    // The strict comparison demands two different pictures, so a metric without a usable pair is
    // refused by the labels and by OnSequencePosRel.
    return m_uiImageIdxA < m_uiImageIdxB && IsIdxValid(m_uiImageIdxA) && IsIdxValid(m_uiImageIdxB);
}

void SSequenceMetric::SetImageIdx(unsigned int uiIdx)
{
    // At the last picture both indices become equal: with three pictures, index 2 gives 2 and 2.
    // Update takes that as the sign that the end has been reached.
    const unsigned int last = m_uiCount > 0 ? m_uiCount - 1 : 0;
    m_uiImageIdxA = std::min(uiIdx, last);
    m_uiImageIdxB = std::min(uiIdx + 1, last);
}

void SSequenceMetric::Update(float fPosRel)
{
    // Also guarantees that the count minus 2 further down does not wrap round.
    if (m_uiCount < 2 || m_uiSubSteps == 0)
        return;
    const float n = static_cast<float>(m_uiSubSteps);
    const float product = n * fPosRel;
    // A float that is not finite must not be converted to an integer, as the result would be
    // undefined; it counts as the start.
    long long a = std::isfinite(product) ? static_cast<long long>(product) : 0;
    a = std::clamp<long long>(a, 0, static_cast<long long>(m_uiSubSteps));
    // With three pictures and 511 steps, position 0.25 gives step 127: pair 0 and 1 with a share
    // of 127/256. Position 0.5 gives step 255: pair 1 and 2 with share 0. Position 1.0 gives step
    // 511 and index 2, which has no successor and takes the else branch.
    const unsigned int i = static_cast<unsigned int>(a / 255);
    SetImageIdx(i);
    if (m_uiImageIdxA < m_uiImageIdxB) {
        // Divided by 256: within one pair the share runs from 0 to 254/256.
        m_fBlendRel = static_cast<float>(a - 255LL * i) * 0.00390625f;
    } else {
        // The end of the series shows the last pair fully at its second picture.
        SetImageIdx(m_uiCount - 2);
        m_fBlendRel = 1.0f;
    }
}

// --- CSequenceImageLabel ----------------------------------------------------------------

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer* player)
    : GUI::CBaseLabel(player)
    , m_pPlayer(player)
{
    SetBorderSize(fBORDER_SIZE);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

void CSequenceImageLabel::Update()
{
    // Cleared first, so that a return for lack of room or of a picture leaves no outdated
    // rectangle for paintEvent.
    m_rcDraw = QRectF();
    const QRectF safe = SafeContentsRect();
    const QSize work = m_pPlayer->WorkingSize();
    if (safe.isEmpty() || work.isEmpty())
        return;
    // The fitted size keeps the picture's aspect, and what remains is split evenly: a fit 600 wide
    // in an area 800 wide gets 100 on either side.
    const QSizeF fit = Helper::MathAdjustAspect(safe.size(), QSizeF(work));
    m_rcDraw = QRectF(safe.left() + (safe.width() - fit.width()) / 2.0,
                      safe.top() + (safe.height() - fit.height()) / 2.0, fit.width(), fit.height());
    const int w = static_cast<int>(std::lround(m_rcDraw.width()));
    const int h = static_cast<int>(std::lround(m_rcDraw.height()));
    const SSequenceMetric& metric = m_pPlayer->Metric();
    CExposureSeries* series = m_pPlayer->Series();
    if (w < 1 || h < 1 || !metric.IsValid() || !series)
        return;
    const int a = static_cast<int>(metric.m_uiImageIdxA);
    const int b = static_cast<int>(metric.m_uiImageIdxB);
    const unsigned short* pictureA = series->GetExposureBuffer(a);
    const unsigned short* autoA = series->GetAWeightBuffer(a);
    // The manual weights are signed, unlike the automatic ones, and the renderer expects them as
    // short.
    const auto* manualA = reinterpret_cast<const short*>(series->GetMWeightBuffer(a));
    const unsigned short* pictureB = series->GetExposureBuffer(b);
    const unsigned short* autoB = series->GetAWeightBuffer(b);
    const auto* manualB = reinterpret_cast<const short*>(series->GetMWeightBuffer(b));
    // The renderer needs pictures and weights of both neighbours. If one is missing, the last
    // rendered image stays in view.
    if (!pictureA || !autoA || !manualA || !pictureB || !autoB || !manualB)
        return;
    m_Buffer.tCreate(Helper::CSize(w, h));
    const SPlayParam& param = m_pPlayer->PlayParam();
    int result = 0;
    {
        // Held just for the rendering. During a timer tick OnTimer already owns this lock on the
        // same thread, so it works only because the mutex is recursive.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        result = MP_UI_previewSequenceBlend(work.width(), work.height(), pictureA, autoA, manualA, pictureB,
                                            metric.m_fBlendRel, param.m_fWeightBlendRel, autoB, manualB, w, h,
                                            m_Buffer.GetData(), param.m_bImageBlend ? 1 : 0);
    }
    // Any other result leaves the previous pixmap in place instead of showing a half-written
    // buffer.
    if (result == 0)
        setPixmap(pixmapOf(m_Buffer, w, h));
}

QString CSequenceImageLabel::FileNameText() const
{
    const SSequenceMetric& metric = m_pPlayer->Metric();
    CExposureSeries* series = m_pPlayer->Series();
    if (!m_bShowFileName || !metric.IsValid() || !series)
        return QString();
    // Names the picture that dominates the mix; at exactly one half it is already the second.
    const unsigned int idx = metric.m_fBlendRel < 0.5f ? metric.m_uiImageIdxA : metric.m_uiImageIdxB;
    return series->GetFileName(static_cast<int>(idx));
}

// Called for the mouse entering and leaving this label and, through SigShowFileName, the timeline.
// The early return saves a repaint when nothing changes.
void CSequenceImageLabel::OnShowFileName(bool bState)
{
    if (m_bShowFileName == bState)
        return;
    m_bShowFileName = bState;
    update();
}

void CSequenceImageLabel::paintEvent(QPaintEvent*)
{
    if (pixmap().isNull())
        return;
    QPainter painter(this);
    // Border and picture replace what lies beneath them. The text further down needs SourceOver
    // again, or its smoothed edges would overwrite the picture instead of blending with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(painter);
    painter.drawPixmap(roundedRect(m_rcDraw), pixmap());
    const QRect contents = contentsRect();
    const QString name = FileNameText();
    if (name.isEmpty() || contents.isEmpty())
        return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(16);
    painter.setFont(font);
    const QRect area = contents.adjusted(16, 16, -16, -16);
    painter.setPen(QColor(0x2E, 0x2E, 0x2E));
    // A dark copy, shifted by one pixel and drawn first, keeps the white name readable on bright
    // pictures.
    painter.drawText(area.translated(1, 1), Qt::AlignBottom | Qt::AlignHCenter, name);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignBottom | Qt::AlignHCenter, name);
}

void CSequenceImageLabel::enterEvent(QEnterEvent* e)
{
    OnShowFileName(true);
    GUI::CBaseLabel::enterEvent(e);
}

void CSequenceImageLabel::leaveEvent(QEvent* e)
{
    OnShowFileName(false);
    GUI::CBaseLabel::leaveEvent(e);
}

// --- CSequenceTimelineLabel -------------------------------------------------------------

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer* player)
    : GUI::CBaseLabel(player)
    , m_pPlayer(player)
{
    SetBorderSize(fBORDER_SIZE);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

void CSequenceTimelineLabel::OnUpdateTimeline()
{
    // Leaves a request that the next Update picks up. The strip is made from all pictures of the
    // series, far too much work to repeat at every timer tick.
    m_bUpdateTimeline = true;
}

void CSequenceTimelineLabel::Update()
{
    m_rcDraw = QRectF();
    const QRectF safe = SafeContentsRect();
    if (safe.isEmpty())
        return;
    m_rcDraw = safe;
    const int w = static_cast<int>(std::lround(m_rcDraw.width()));
    const int h = static_cast<int>(std::lround(m_rcDraw.height()));
    // Without a request the strip stays as it is, and the method just renews the rectangle and
    // repaints.
    if (m_bUpdateTimeline && w > 0 && h > 0) {
        CExposureSeries* series = m_pPlayer->Series();
        const int n = m_pPlayer->PictureCount();
        const QSize work = m_pPlayer->WorkingSize();
        if (series && n > 1 && !work.isEmpty()) {
            std::vector<const unsigned short*> pictures(static_cast<size_t>(n));
            bool complete = true;
            for (int i = 0; i < n; ++i) {
                pictures[static_cast<size_t>(i)] = series->GetExposureBuffer(i);
                complete = complete && pictures[static_cast<size_t>(i)] != nullptr;
            }
            // A picture without its buffer would leave a hole the renderer
            // cannot fill: the previous strip stays.
            if (complete) {
                m_Buffer.tCreate(Helper::CSize(w, h));
                int result = 0;
                {
                    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
                    result = MP_UI_previewSequenceTimeline(work.width(), work.height(), w, h, n, pictures.data(),
                                                           m_Buffer.GetData(),
                                                           m_pPlayer->PlayParam().m_bImageBlend ? 1 : 0);
                }
                if (result == 0) {
                    ++m_iStripRenders;
                    setPixmap(pixmapOf(m_Buffer, w, h));
                }
            }
        }
    }
    // The request is dropped even if nothing could be rendered, so a failing strip is not tried
    // again at each tick. Only the return for an empty area above keeps it, until the label has
    // room.
    m_bUpdateTimeline = false;
    // Needed even without a new strip, because the position line may have moved.
    update();
}

bool CSequenceTimelineLabel::IsHitting(const QPointF& p) const
{
    const QRect r = roundedRect(m_rcDraw);
    // The last column and row do not count: a strip from x = 10 with a width of 100 is hit from 10
    // up to, but not including, 109.
    return p.x() >= r.left() && p.x() < r.left() + r.width() - 1 && p.y() >= r.top()
        && p.y() < r.top() + r.height() - 1;
}

float CSequenceTimelineLabel::PosToRel(const QPointF& p) const
{
    if (!(m_rcDraw.width() > 0.0) || !(m_rcDraw.height() > 0.0))
        return 0.0f;
    // With a left edge of 10 and a width of 200, x = 60 gives 0.25. Because of the clamp a drag
    // beyond either end stays at that end.
    return clampf(static_cast<float>((p.x() - m_rcDraw.left()) / m_rcDraw.width()), 0.0f, 1.0f);
}

float CSequenceTimelineLabel::GetTimelinePos() const
{
    // Stands for no position; paintEvent then leaves out the line.
    if (!(m_rcDraw.width() > 0.0) || !(m_rcDraw.height() > 0.0))
        return -1.0f;
    const double x = m_pPlayer->PlayParam().m_fPosRel * m_rcDraw.width() + m_rcDraw.left();
    return static_cast<float>(std::clamp(x, m_rcDraw.left(), m_rcDraw.right()));
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent*)
{
    if (pixmap().isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(painter);
    painter.drawPixmap(roundedRect(m_rcDraw), pixmap());
    const float x = GetTimelinePos();
    if (x < 0.0f)
        return;
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(QPointF(x, m_rcDraw.top()), QPointF(x, m_rcDraw.bottom()));
}

void CSequenceTimelineLabel::mousePressEvent(QMouseEvent* e)
{
    if (IsHitting(e->position())) {
        // While this is set OnTimer does not advance the position, so playback does not pull
        // against the mouse. A drag starts only on the strip itself, but may then leave it.
        m_bDragging = true;
        emit SigSequencePosRel(PosToRel(e->position()));
    }
    GUI::CBaseLabel::mousePressEvent(e);
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (m_bDragging)
        emit SigSequencePosRel(PosToRel(e->position()));
    GUI::CBaseLabel::mouseMoveEvent(e);
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent* e)
{
    m_bDragging = false;
    GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CSequenceTimelineLabel::enterEvent(QEnterEvent* e)
{
    emit SigShowFileName(true);
    GUI::CBaseLabel::enterEvent(e);
}

void CSequenceTimelineLabel::leaveEvent(QEvent* e)
{
    emit SigShowFileName(false);
    GUI::CBaseLabel::leaveEvent(e);
}

// --- Control rows ---------------------------------------------------------------------

CSePlTopControls::CSePlTopControls(CSequencePlayer* player)
    : GUI::CGlobalSectionFrame(player)
    , m_pPlayer(player)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    GUI::AdjustLayout(row);
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pImageBlendButton =
        makeButton(this, "SequenceEnableBlend",
                   QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Enable Image Blend"),
                   QSize(34, 34), true);
    row->addWidget(m_pImageBlendButton, 0, Qt::AlignCenter);
    row->addSpacing(GUI::AdjustWidth(34));
    m_pWeightBlendSlider = new GUI::CSlider(this, QCoreApplication::translate("CSequencePlayer", "Gewichtung"),
                                            QCoreApplication::translate("CSequencePlayer", "-"),
                                            QCoreApplication::translate("CSequencePlayer", "+"));
    m_pWeightBlendSlider->SetStyleSheet(kGroove);
    m_pWeightBlendSlider->setFixedWidth(136);
    // The same constant that SetDefault uses, so resetting the slider agrees with what IsDefault
    // compares.
    m_pWeightBlendSlider->SetResetValueFloat(SPlayParam::fDEFAULT_WEIGHT_BLEND_REL);
    m_pWeightBlendSlider->SetSmoothUpdate(true);
    m_pWeightBlendSlider->setToolTip(
        tipText(QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Weight Blend")));
    row->addWidget(m_pWeightBlendSlider, 0, Qt::AlignCenter);
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    connect(m_pImageBlendButton, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);
    connect(m_pWeightBlendSlider, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
}

void CSePlTopControls::UpdateControls()
{
    const SPlayParam& param = m_pPlayer->PlayParam();
    {
        // Without the block setChecked would emit toggled, and OnEnableImageBlend would start
        // another update from within this one.
        const QSignalBlocker block(m_pImageBlendButton);
        m_pImageBlendButton->setChecked(param.m_bImageBlend);
    }
    m_pWeightBlendSlider->SetValueFloat(param.m_fWeightBlendRel, true);
}

void CSePlTopControls::OnEnableImageBlend(bool bState)
{
    std::cout << "CSePlTopControls::OnEnableImageBlend(" << bState << ")" << std::endl;
    m_pPlayer->PlayParam().m_bImageBlend = bState;
    emit SigUpdate(true);
    // Blending changes the strip as well as the image. The request follows the update, so the
    // strip is renewed by the next timer tick. The weight below has no such signal, as the strip's
    // renderer does not take it.
    emit SigUpdateTimeline();
}

void CSePlTopControls::OnWeightBlendUpdated()
{
    std::cout << "CSePlTopControls::OnWeightBlendUpdated()" << std::endl;
    m_pPlayer->PlayParam().m_fWeightBlendRel = m_pWeightBlendSlider->GetValueFloat();
    emit SigUpdate(true);
}

CSePlBottomControls::CSePlBottomControls(CSequencePlayer* player)
    : GUI::CGlobalSectionFrame(player)
    , m_pPlayer(player)
{
    auto* row = new QHBoxLayout(this);
    GUI::AdjustLayout(row);
    m_pDefaultButton = makeButton(
        this, "SetDefault", QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Defaults"),
        QSize(212, 34), false);
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    m_pCloseButton = makeButton(this, nullptr, QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Close"),
                                QSize(212, 34), false);
    m_pCloseButton->setText(QCoreApplication::translate("CSequencePlayer", "Schließen"));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    connect(m_pDefaultButton, &QPushButton::clicked, player, &CSequencePlayer::OnDefault);
    connect(m_pCloseButton, &QPushButton::clicked, player, &CSequencePlayer::OnFinish);
}

void CSePlBottomControls::UpdateControls()
{
    // The button is available only while something differs from the defaults, which is why a
    // change of settings has to pass through an update with controls.
    m_pDefaultButton->setEnabled(!m_pPlayer->PlayParam().IsDefault());
}

// --- CSequencePlayer ------------------------------------------------------------------

QSize CSequencePlayer::WindowSizeForScreen(const QRect& screen)
{
    return QSize(static_cast<int>(static_cast<float>(screen.width()) * fWINDOW_SCALE),
                 static_cast<int>(static_cast<float>(screen.height()) * fWINDOW_SCALE));
}

CSequencePlayer::CSequencePlayer(QWidget* pParent, const QRect& screen)
    : GUI::CDialog(pParent)
{
    const QSize size = WindowSizeForScreen(GUI::ScreenOrPrimary(screen));
    m_iWidth = size.width();
    m_iHeight = size.height();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(size);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(text("Sequence Player"));
    setWindowOpacity(1.0);

    auto* main = new QVBoxLayout(this);
    GUI::AdjustLayout(main);
    main->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pTopControls = new CSePlTopControls(this);
    main->addWidget(m_pTopControls);
    main->addSpacing(GUI::AdjustHeight(17));

    m_pImageLabel = new CSequenceImageLabel(this);
    main->addWidget(m_pImageLabel);

    auto* play = new QHBoxLayout;
    GUI::AdjustLayout(play);
    play->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        m_pModeButtons[i] = makeButton(this, kModeIcons[i], kModeTips[i], QSize(34, 34), true);
        // The button's id is the play mode that OnModeChanged casts it to.
        m_pModeGroup->addButton(m_pModeButtons[i], i);
        play->addWidget(m_pModeButtons[i], 0, Qt::AlignLeft);
    }
    play->addSpacing(GUI::AdjustWidth(34));
    m_pPlayButton = makeButton(this, "SequencePlay",
                               QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Play Pause"),
                               QSize(68, 34), false);
    play->addWidget(m_pPlayButton, 0, Qt::AlignCenter);
    play->addSpacing(GUI::AdjustWidth(34));
    m_pSpeedSlider = new HDRSlider(this, text("Geschwindigkeit"), text("-"), text("+"), QString(), 0, 100, 5, 1, true,
                                   kGroove, true);
    m_pSpeedSlider->setFixedWidth(136);
    m_pSpeedSlider->SetValueVisible(false);
    m_pSpeedSlider->setToolTip(tipText(QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Speed")));
    play->addWidget(m_pSpeedSlider);
    play->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    main->addLayout(play);

    m_pTimelineLabel = new CSequenceTimelineLabel(this);
    m_pTimelineLabel->setFixedHeight(m_iHeight / 16);
    main->addWidget(m_pTimelineLabel);
    main->addSpacing(GUI::AdjustHeight(17));

    m_pBottomControls = new CSePlBottomControls(this);
    main->addWidget(m_pBottomControls);

    // Reacts to the press of the user. The setChecked call in UpdateControls does not emit this
    // signal and so cannot lead back here.
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated, Qt::DirectConnection);
    connect(m_pTopControls, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
    connect(m_pTopControls, &CSePlTopControls::SigUpdateTimeline, m_pTimelineLabel,
            &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
            &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);

    // The timer is merely created here; it runs between showEvent and hideEvent.
    CreateTimer();
    Clear();
}

CExposureSeries* CSequencePlayer::Series() const
{
    // Asked anew at each call, so the series may change or vanish between two updates; callers
    // have to expect null.
    return m_SeriesSource ? m_SeriesSource() : nullptr;
}

int CSequencePlayer::PictureCount() const
{
    const CExposureSeries* series = Series();
    return series ? static_cast<int>(series->m_vecExposures.size()) : 0;
}

QSize CSequencePlayer::WorkingSize() const
{
    const CExposureSeries* series = Series();
    if (!series)
        return QSize();
    // The renderers read the picture buffers with this size, so it must fit the buffers the series
    // hands out in the same mode.
    if (ModelSettings().m_bPreviewMode)
        return QSize(series->m_iWidthPrev, series->m_iHeightPrev);
    return QSize(series->m_iWidth, series->m_iHeight);
}

double CSequencePlayer::Now() const
{
    // OnTimer treats differences of this value as milliseconds, so a clock set from outside has to
    // count in the same unit.
    return m_Clock ? m_Clock() : MP_UI_GetActualTime();
}

// Also discards mode, speed, weight and position. Reset stops at the playback state, and as
// showEvent calls only that one, the user's settings survive a closing of the window.
void CSequencePlayer::Clear()
{
    m_PlayParam.Reset();
    Reset();
}

void CSequencePlayer::Reset()
{
    m_bPlaying = false;
    m_fImageTimeMs = 0.0f;
    m_Metric.Reset();
}

void CSequencePlayer::Update(bool bUpdateControls, bool bUpdateImage)
{
    // Must come first: the image label reads the indices and the share from the metric.
    m_Metric.Update(m_PlayParam.m_fPosRel);
    if (bUpdateImage)
        m_pImageLabel->Update();
    m_pTimelineLabel->Update();
    if (bUpdateControls)
        UpdateControls();
}

void CSequencePlayer::UpdateControls()
{
    const int mode = static_cast<int>(m_PlayParam.m_ePlayMode);
    // ePM_NONE has no button, and the row then stays as it is.
    if (mode >= 0 && mode < 3) {
        const QSignalBlocker block(m_pModeButtons[mode]);
        m_pModeButtons[mode]->setChecked(true);
    }
    m_pSpeedSlider->SetValueFloat(m_PlayParam.SpeedToPercent(m_PlayParam.m_fSpeed));
    m_pTopControls->UpdateControls();
    m_pBottomControls->UpdateControls();
}

void CSequencePlayer::InitSequence()
{
    const int n = PictureCount();
    // The metric stays reset, so the image label renders nothing and clicks on the strip have no
    // effect.
    if (n <= 1)
        return;
    m_PlayParam.Init(n);
    m_pSpeedSlider->SetCenterValueFloat(m_PlayParam.SpeedToPercent(m_PlayParam.m_fSpeedDefault));
    m_Metric.Init(n);
    Update(true, true);
    // Fulfilled by the next Update, which showEvent makes right after this method.
    m_pTimelineLabel->OnUpdateTimeline();
}

void CSequencePlayer::CreateTimer()
{
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
}

void CSequencePlayer::StartTimer()
{
    // Taken at the start, so the first tick does not count the time during which the window was
    // closed.
    m_dLastTime = Now();
    m_pTimer->start(static_cast<int>(SPlayParam::fREFRESH_INTERVAL));
}

void CSequencePlayer::StopTimer()
{
    m_pTimer->stop();
}

void CSequencePlayer::OnTimer()
{
    if (!isVisible())
        return;
    // A tick that finds the engine busy skips its frame; the next one
    // measures the time from the last frame drawn, so the speed holds.
    std::unique_lock<QRecursiveMutex> lock(EngineLock(), std::try_to_lock);
    // Held to the end of the tick, rendering included. Returning before m_dLastTime is set is what
    // lets the next tick catch up on the skipped time.
    if (!lock.owns_lock())
        return;
    const double now = Now();
    const double dt = now - m_dLastTime;
    m_dLastTime = now;
    // Ten pictures at speed 4 move by 4 * 0.0001 * 25 = 0.01 in a tick of 25 ms. The time is
    // measured even during a pause or a drag, so the wait does not turn into a jump afterwards.
    if (m_bPlaying && !m_pTimelineLabel->IsDragging())
        m_PlayParam.Advance(m_PlayParam.m_fSpeed * m_Metric.m_fPosRelPerMs * static_cast<float>(dt));
    m_fImageTimeMs += static_cast<float>(dt);
    bool due = false;
    if (m_fImageTimeMs >= SPlayParam::fIMAGE_INTERVAL) {
        // The surplus is carried over to keep the average rate: with an interval of 40 ms, 50 ms
        // would leave 10. Just one interval is taken off, so after a long stall the following
        // ticks are due as well.
        m_fImageTimeMs = std::max(0.0f, m_fImageTimeMs - SPlayParam::fIMAGE_INTERVAL);
        due = true;
    }
    // A frame whose buffers cannot be had is skipped; no exception may
    // leave a timer's slot.
    try {
        // The controls are left out during playback. The position line moves at each tick, the
        // costlier image only when due.
        Update(false, due);
    } catch (const std::exception&) {
    }
}

void CSequencePlayer::OnPlay()
{
    m_bPlaying = !m_bPlaying;
    if (m_bPlaying)
        m_dLastTime = Now();
    Update(true, true);
}

void CSequencePlayer::OnModeChanged(int iButtonIdx)
{
    if (iButtonIdx >= 0 && iButtonIdx < 3)
        m_PlayParam.SetPlayMode(static_cast<SPlayParam::EPlayMode>(iButtonIdx));
    Update(true, true);
}

void CSequencePlayer::OnSpeedUpdated()
{
    m_PlayParam.m_fSpeed = m_PlayParam.PercentToSpeed(m_pSpeedSlider->GetValueFloat());
    Update(true, true);
}

void CSequencePlayer::OnDefault()
{
    // The position stays, and the update below disables the button again because IsDefault is now
    // true.
    m_PlayParam.SetDefault();
    Update(true, true);
}

void CSequencePlayer::OnFinish()
{
    accept();
}

void CSequencePlayer::OnUpdate(bool bUpdateControls)
{
    std::cout << "CSequencePlayer::OnUpdate(" << bUpdateControls << ")" << std::endl;
    Update(bUpdateControls, true);
}

void CSequencePlayer::OnSequencePosRel(float fPosRel)
{
    // Only stores the position. The next timer tick shows it, even while playback is paused, as
    // the tick updates the metric in either case.
    if (m_Metric.IsValid())
        m_PlayParam.m_fPosRel = clampf(fPosRel, 0.0f, 1.0f);
}

void CSequencePlayer::showEvent(QShowEvent* e)
{
    // Comes before InitSequence, because it empties the metric that InitSequence fills.
    Reset();
    InitSequence();
    Update(true, true);
    StartTimer();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(e);
}

void CSequencePlayer::hideEvent(QHideEvent* e)
{
    // No tick may render for a hidden window. Whether it was playing is forgotten at the next
    // showing, when Reset clears that state.
    StopTimer();
    GUI::CDialog::hideEvent(e);
}
