/*
 * Shows a panorama picture in a dialog that can be turned, tilted and zoomed. Mouse input and
 * buttons do not draw: they only set speeds, a zoom target or the automatic mode, and the timer
 * slot calcView turns that state into angles, renders a frame under the engine lock and hands it
 * to the label. Once motion has faded, ticks return early until something changes the state again.
 * The timer exists only between showEvent and done, and its interval is taken from the cost of the
 * first frame. The two mouse inversion flags are kept in an ini file.
 */
#include "hdrpanoramaview.h"
#include "GUI_Helper.h"

#include "enginelock.h"
#include "hdrcursor.h"
#include "userfolders.h"

#include "MP_calc.h"
#include "MP_calc_views.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <exception>
#include <iostream>
#include <mutex>

namespace {

// A quarter turn in radians, so the view can tilt straight up or down but not past it.
constexpr float kVerticalLimit = 1.5707963f;
// These spellings are the names stored in the ini file; changing one would lose the user's saved
// choice.
const QString kVertikalKey = QStringLiteral("mousevertikalinvert");
const QString kHorizontalKey = QStringLiteral("mousehorizontalinvert");

// The translation context must match the one in the constructor's QT_TRANSLATE_NOOP marks, which
// make the keys visible to the translation tools.
QString tipText(const char* key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("HDRPanoramaView", key)
         + QStringLiteral("</p></H3><p></p>");
}

// A null icon gives a plain text button. Every button starts unchecked, checkable or not.
QPushButton* makeButton(QWidget* parent, const QString& text, const char* icon, const char* tip, QSize size,
                        bool checkable)
{
    auto* b = new QPushButton(text, parent);
    b->setFixedSize(size);
    if (icon)
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    b->setToolTip(tipText(tip));
    b->setCheckable(checkable);
    b->setChecked(false);
    return b;
}

} // namespace

// --- Scroll area and label ------------------------------------------------------------

panoviewQScrollArea::panoviewQScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
}

void panoviewQScrollArea::mousePressEvent(QMouseEvent* e)
{
    // Stays fixed for the whole drag, so cursorDrag reports the total distance from here and not
    // the step since the last move.
    m_PressPos = e->position().toPoint();
    QScrollArea::mousePressEvent(e);
}

void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent* e)
{
    QScrollArea::mouseReleaseEvent(e);
}

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent* e)
{
    // Only a held button drags; the area tracks the mouse for its cursor.
    if (e->buttons() != Qt::NoButton) {
        const QPoint p = e->position().toPoint();
        // Press point minus pointer: moving 20 pixels left of the press point gives +20.
        emit cursorDrag(m_PressPos.x() - p.x(), m_PressPos.y() - p.y());
    }
    QScrollArea::mouseMoveEvent(e);
}

void panoviewQScrollArea::wheelEvent(QWheelEvent* e)
{
    // The wheel is ignored while a left drag runs. The base class is not called in either case, so
    // the wheel does not scroll the area.
    if (e->buttons() & Qt::LeftButton)
        return;
    emit wheelZoom(e->angleDelta().y());
}

void panoviewQScrollArea::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
}

panoviewQLabel::panoviewQLabel(QWidget* parent)
    : QLabel(parent)
{
}

void panoviewQLabel::paintEvent(QPaintEvent*)
{
    // There is no pixmap until the first frame has been rendered.
    if (pixmap().isNull())
        return;
    QPainter painter(this);
    // Source mode overwrites the old pixels instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), pixmap());
}

// --- HDRPanoramaView ------------------------------------------------------------------

QSize HDRPanoramaView::ViewSizeForScreen(const QRect& screen)
{
    // Tries widths from 90% of the screen downwards in steps of 5% until the half as high view is
    // lower than the screen. On 1366 x 600, 90% gives 1216 x 608, which is too high; 85% gives
    // 1152 x 576, which is returned. If nothing fits, the last try, about 10%, is used.
    const int sw = screen.width();
    const int sh = screen.height();
    float f = 0.9f;
    int w = 0, h = 0;
    for (int i = 0; i < 17; ++i) {
        // Multiples of 32: the renderer draws bands of 32 rows.
        w = static_cast<int>(f * static_cast<float>(sw)) & ~31;
        h = static_cast<int>(f * static_cast<float>(sw) * 0.5f) & ~31;
        if (h < sh)
            break;
        f -= 0.05f;
    }
    return QSize(w, h);
}

QString HDRPanoramaView::SettingsFilePath()
{
    // The file name is appended directly; no separator is added here.
    return Platform::userDataFolder() + QStringLiteral("panorama.ini");
}

HDRPanoramaView::HDRPanoramaView(QWidget* parent, const QRect& screen)
    : HDRInfoDialog(parent)
{
    const QSize view = ViewSizeForScreen(GUI::ScreenOrPrimary(screen));
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();
    setWindowTitle(tr("Panorama Viewer"));

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(column);

    m_pScrollArea = new panoviewQScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(HDRCursor::DragDirection);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(view);
    m_pScrollArea->setMouseTracking(true);
    m_pViewLabel = new panoviewQLabel(m_pScrollArea);
    m_pViewLabel->setMouseTracking(false);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(view);
    m_pScrollArea->setWidget(m_pViewLabel);
    column->addWidget(m_pScrollArea);
    connect(m_pScrollArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pScrollArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    m_pResetButton = makeButton(this, tr("Panorama Reset"), nullptr,
                                QT_TRANSLATE_NOOP("HDRPanoramaView", "tooltip Panoramaview reset"), QSize(106, 34),
                                false);
    row->addWidget(m_pResetButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pVertikalInvertButton =
        makeButton(this, QString(), "MouseInvertVertikal",
                   QT_TRANSLATE_NOOP("HDRPanoramaView", "tooltip Panoramaview MouseVertikalInvert"), QSize(34, 34), true);
    row->addWidget(m_pVertikalInvertButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pHorizontalInvertButton = makeButton(
        this, QString(), "MouseInvertHorizontal",
        QT_TRANSLATE_NOOP("HDRPanoramaView", "tooltip Panoramaview MouseHorizontalInvert"), QSize(34, 34), true);
    row->addWidget(m_pHorizontalInvertButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pAutoButton = makeButton(this, tr("Panorama Automatic"), nullptr,
                               QT_TRANSLATE_NOOP("HDRPanoramaView", "tooltip Panoramaview automatic"), QSize(106, 34),
                               true);
    row->addWidget(m_pAutoButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pExitButton = makeButton(this, tr("Panorama Exit"), nullptr,
                               QT_TRANSLATE_NOOP("HDRPanoramaView", "tooltip Panoramaview verlassen"), QSize(106, 34),
                               false);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    connect(m_pVertikalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
    connect(m_pHorizontalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutoButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);

    // Must come after the buttons are made, because it ends in autoOff, which unchecks the
    // automatic button.
    resetClicked();
    // Set only here, so a reset does not rewind the automatic path; switching it on again
    // continues from the old count.
    m_iAutoCounter = 0;
}

void HDRPanoramaView::CloseControlled()
{
    reject();
}

// Called by each manual control so that the automatic path does not overwrite its result.
// setChecked does not emit clicked, so autoClicked is not triggered.
void HDRPanoramaView::autoOff()
{
    m_bAuto = false;
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::resetClicked()
{
    m_bRecalc = true;
    // The reset view is not still: it zooms from 1.3 to 1.0 while the small speed turns it by
    // about 0.06 radians before it fades.
    m_fAngleH = -1.57f;
    m_fAngleV = 0.0f;
    m_fSpeedH = 0.003f;
    m_fSpeedV = 0.0f;
    m_fZoom = 1.3f;
    m_fZoomTarget = 1.0f;
    autoOff();
}

void HDRPanoramaView::autoClicked()
{
    // Qt flips the checked state before it emits clicked, so this reads the new state.
    if (m_pAutoButton->isChecked()) {
        m_bAuto = true;
        m_fSpeedH = 0.0f;
        m_fSpeedV = 0.0f;
        m_fZoomTarget = 1.0f;
    } else {
        m_bAuto = false;
    }
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    // The flag affects the next drag event; a speed already set keeps its direction.
    m_bMouseVertikalInvert = m_pVertikalInvertButton->isChecked();
    MouseInvertToSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bMouseHorizontalInvert = m_pHorizontalInvertButton->isChecked();
    MouseInvertToSettings();
}

void HDRPanoramaView::exitClicked()
{
    close();
}

void HDRPanoramaView::wheelZoom(qint32 iDelta)
{
    // One usual wheel notch of 120 gives a factor of 1.48, so zoom 1.0 aims at 1.48. The base is
    // the zoom currently shown, not the pending target, so fast notches do not multiply up fully.
    // The clamp also catches large negative deltas, whose factor would be zero or less.
    m_fZoomTarget = std::clamp((static_cast<float>(iDelta) * 0.004f + 1.0f) * m_fZoom, 0.5f, 5.0f);
    autoOff();
}

void HDRPanoramaView::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    // The speed follows the pointer's distance from the press point and
    // shrinks as the zoom grows.
    const float s = std::sqrt(m_fZoom);
    // The speed is replaced, not added to. 150 pixels at zoom 1 give 0.02 radians per step; a
    // pointer held still sends no moves, so the speed then fades in calcView.
    m_fSpeedH = static_cast<float>(iDeltaX) / (m_bMouseHorizontalInvert ? -15000.0f : 15000.0f) / s * 2.0f;
    // The divisor is half the horizontal one, so the same distance tilts twice as fast, and its
    // sign is opposite.
    m_fSpeedV = static_cast<float>(iDeltaY) / (m_bMouseVertikalInvert ? 7500.0f : -7500.0f) / s * 2.0f;
    autoOff();
}

// With speeds at zero and the zoom already at its target, one rendered frame makes the view idle
// again. The zoom is not clamped here and must be positive for the square root in cursorDrag.
void HDRPanoramaView::SetView(float angleH, float angleV, float zoom)
{
    m_fAngleH = angleH;
    m_fAngleV = std::clamp(angleV, -kVerticalLimit, kVerticalLimit);
    m_fSpeedH = m_fSpeedV = 0.0f;
    m_fZoom = m_fZoomTarget = zoom;
    m_bRecalc = true;
    autoOff();
}

bool HDRPanoramaView::IsIdle() const
{
    // Zoom and speeds approach their end values by fractions and would take very long to arrive;
    // these tolerances end the rendering. From 1.3 to 1.0 that takes about 33 steps of size 1.
    return std::fabs(m_fZoom - m_fZoomTarget) < 0.01f && std::fabs(m_fSpeedH) < 0.0001f
        && std::fabs(m_fSpeedV) < 0.0001f && !m_bRecalc && !m_bAuto;
}

void HDRPanoramaView::calcView()
{
    const double start = MP_UI_GetActualTime();
    if (IsIdle())
        return;
    // A tick that finds the engine busy skips its frame; nothing moves.
    std::unique_lock<QRecursiveMutex> lock(EngineLock(), std::try_to_lock);
    if (!lock.owns_lock())
        return;
    // The motion constants are per 30 ms; a 15 ms timer gives step 0.5 and so half the movement
    // per tick.
    const float step = m_fTimerInterval / 30.0f;
    const float z = m_fZoom;
    m_fAngleH += m_fSpeedH * step;
    m_fAngleV += m_fSpeedV * step;
    if (m_fAngleV <= -kVerticalLimit) {
        m_fAngleV = -kVerticalLimit;
        // Dropping the speed at the limit lets the view become idle at once. The horizontal angle
        // has no limit and is not wrapped.
        m_fSpeedV = 0.0f;
    } else if (m_fAngleV >= kVerticalLimit) {
        m_fAngleV = kVerticalLimit;
        m_fSpeedV = 0.0f;
    }
    if (m_bAuto) {
        // Both angles are computed afresh from the counter, replacing the movement above. Each is
        // a mix of two slow waves; the tilt stays within 0.24 radians, so it needs no clamp.
        m_iAutoCounter += 4;
        const double pi = 3.1415927f;
        const double a = m_iAutoCounter * 1.3;
        m_fAngleH = static_cast<float>(pi * std::sin(a * 0.000473 * step) + 0.7721 * pi * std::cos(a * 0.000179 * step));
        const double b = m_iAutoCounter * 1.2;
        m_fAngleV = static_cast<float>(0.12 * std::cos(b * 0.0037 * step) + 0.12 * std::sin(b * 0.0017 * step));
    } else {
        // Friction: at step 1 a speed loses 5% per tick.
        m_fSpeedH *= 1.0f - 0.05f * step;
        m_fSpeedV *= 1.0f - 0.05f * step;
    }
    // Covers a tenth of the remaining distance at step 1, for example 1.3 to 1.27 on the way to
    // 1.0.
    m_fZoom = z + (m_fZoomTarget - z) * 0.1f * step;

    int pw = 0, ph = 0;
    // Fetched anew for each frame and used only while the engine lock is held. Without a source or
    // picture the motion still advances, but nothing is drawn.
    const unsigned short* picture = m_PictureSource ? m_PictureSource(&pw, &ph) : nullptr;
    // A view buffer that cannot be had skips the frame; no exception may
    // leave a timer's slot.
    bool haveBuffer = false;
    if (picture && pw > 0 && ph > 0 && m_iViewWidth > 0 && m_iViewHeight > 0) {
        try {
            m_ViewBuffer.tCreate(Helper::CSize(m_iViewWidth, m_iViewHeight));
            haveBuffer = true;
        } catch (const std::exception&) {
        }
    }
    if (haveBuffer) {
        MP_MT_CalcPanoramaView(m_iViewWidth, m_iViewHeight, m_iViewWidth, pw, ph, picture, m_fAngleH, m_fAngleV,
                               m_fZoom, m_ViewBuffer.GetData());
        // The image only wraps the view buffer, four bytes per pixel; the pixmap made from it
        // holds its own pixels, so the next frame can reuse the buffer.
        const QImage image(reinterpret_cast<const uchar*>(m_ViewBuffer.GetData()), m_iViewWidth, m_iViewHeight,
                           4 * m_iViewWidth, QImage::Format_RGB32);
        m_pViewLabel->setPixmap(QPixmap::fromImage(image));
        ++m_iRenderCount;
    }
    lock.unlock();
    m_pViewLabel->m_fRenderTime = static_cast<float>(MP_UI_CalcTimeDifference(start));
    m_bRecalc = false;
}

void HDRPanoramaView::showEvent(QShowEvent* e)
{
    // Forces a frame past the idle check, so that its render time is measured before the interval
    // is computed.
    m_bRecalc = true;
    calcView();
    // The interval follows the cost of a frame on this machine.
    m_fTimerInterval = 1.5f * m_pViewLabel->m_fRenderTime + 1.0f;
    // A show event can come again without done in between; deleting the old timer keeps a single
    // one running.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pTimer->start(static_cast<int>(m_fTimerInterval));
    MouseInvertFromSettings();
    // The info dialog's own show handling (info area, centring) is not wanted here.
    QDialog::showEvent(e);
}

void HDRPanoramaView::done(int r)
{
    // Stops the ticks while the dialog is closed. The pointer is cleared because the next
    // showEvent deletes it again.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

void HDRPanoramaView::MouseInvertFromSettings()
{
    const QString path = SettingsFilePath();
    // With no file, or one that cannot be read, flags and buttons keep their current state.
    if (!QFileInfo::exists(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return;
    m_bMouseVertikalInvert = settings.value(kVertikalKey, false).toBool();
    m_bMouseHorizontalInvert = settings.value(kHorizontalKey, false).toBool();
    // setChecked does not emit clicked, so loading does not write the file back.
    m_pVertikalInvertButton->setChecked(m_bMouseVertikalInvert);
    m_pHorizontalInvertButton->setChecked(m_bMouseHorizontalInvert);
}

void HDRPanoramaView::MouseInvertToSettings()
{
    const QString path = SettingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The settings class writes through a temporary file and renames it.
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(kVertikalKey, m_bMouseVertikalInvert);
    settings.setValue(kHorizontalKey, m_bMouseHorizontalInvert);
    // QSettings delays its writing; the sync forces it now, so that the status below reflects the
    // result.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::cout << "HDRPanoramaView::MouseInvertToSettings() -> cannot write " << path.toStdString() << std::endl;
}
