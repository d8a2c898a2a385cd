/*
 * Shows two pictures against each other, either as one picture split by a centre line or as two
 * copies side by side, with panning, an overview radar and a magnifier. The top bar holds the
 * user's choices and emits flag words; the window passes them to the view's Update, which
 * recomputes the rectangles, has the engine render what the flags ask for, and repaints. View and
 * magnifier fill the same MP_SRCOMPARE_DATA record before each engine call. The rendered images
 * only wrap memory held by the view's buffers, which exist from show until Exit.
 */
#include "srcomparewindow.h"

#include "GUI_Helper.h"
#include "Helper_Math.h"
#include "enginelock.h"
#include "shortcuthelper.h"

#include "MP_convert.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

// Flags of Update, see the header of the window.
constexpr quint32 kRepaint = 1, kLayout = 2, kRecordCentre = 4, kCheckerboards = 8, kRenderView = 16,
                  kRenderRadar = 32, kResetZoom = 64, kPlaceZoom = 128;

// Translates at run time, so key must be in the context "CSRCompareWindow", the one the
// QT_TRANSLATE_NOOP marks at the callers use. With another context the text would stay
// untranslated.
QString tipText(const char* key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("CSRCompareWindow", key)
         + QStringLiteral("</p></H3><p></p>");
}

// The button starts unchecked whatever the settings say; CSuRe_TopControls::Update brings it into
// line with them. An icon missing from the theme gives a button without a picture, not a failure.
QPushButton* makeButton(QWidget* parent, const char* icon, const char* tip, QSize size)
{
    auto* b = new QPushButton(parent);
    b->setFixedSize(size);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    b->setToolTip(tipText(tip));
    b->setCheckable(true);
    b->setChecked(false);
    b->setEnabled(true);
    return b;
}

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int roundi(double v)
{
    return static_cast<int>(std::lround(v));
}

// Takes red from bits 16 to 23, green from 8 to 15 and blue from the lowest eight, so 0x102030
// gives 16, 32, 48. Higher bits are ignored and the colour is opaque.
QColor rgbColour(int rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A factor of 300 divides the brightness of the colour by three.
QColor darkBackground()
{
    return rgbColour(MP_UI_GetBackgroundColor()).darker(300);
}

// Only a null pointer selects the fallback; an empty string stays empty.
QString fromUtf8OrDefault(const char* text, const QString& fallback)
{
    return text ? QString::fromUtf8(text) : fallback;
}

} // namespace

// --- Top bar ----------------------------------------------------------------------------

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow* window)
    : GUI::CGlobalSectionFrame(window)
    , m_pWindow(window)
{
    Reset();
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* row = new QHBoxLayout(this);
    GUI::AdjustLayout(row);
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    CreateDisplayModeControls(row);
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
}

// The layout passed in must be a QHBoxLayout, since the cast is unchecked and the spacing calls
// depend on it.
void CSuRe_TopControls::CreateDisplayModeControls(QLayout* layout)
{
    auto* row = static_cast<QHBoxLayout*>(layout);
    m_pDisplayModeGroup = new QButtonGroup(this);
    m_pDisplayModeGroup->setExclusive(true);
    struct SMode
    {
        int id;
        const char* icon;
        const char* tip;
    };
    // The table is in the order of the row on screen, which differs from the ids. The ids are the
    // EDisplayMode values and also index m_pDisplayModeButtons, so the row can be rearranged
    // without touching Update.
    const SMode modes[4] = {
        {1, "SRCompare_DisplayType_1",
         QT_TRANSLATE_NOOP("CSRCompareWindow", "tooltip Super Resolution Compare Window Display Mode1")},
        {0, "SRCompare_DisplayType_0",
         QT_TRANSLATE_NOOP("CSRCompareWindow", "tooltip Super Resolution Compare Window Display Mode0")},
        {3, "SRCompare_DisplayType_3",
         QT_TRANSLATE_NOOP("CSRCompareWindow", "tooltip Super Resolution Compare Window Display Mode3")},
        {2, "SRCompare_DisplayType_2",
         QT_TRANSLATE_NOOP("CSRCompareWindow", "tooltip Super Resolution Compare Window Display Mode2")},
    };
    for (int i = 0; i < 4; ++i) {
        if (i == 2)
            row->addSpacing(10);
        QPushButton* b = makeButton(this, modes[i].icon, modes[i].tip, QSize(50, 34));
        m_pDisplayModeButtons[modes[i].id] = b;
        m_pDisplayModeGroup->addButton(b, modes[i].id);
        row->addWidget(b);
    }
    row->addSpacing(50);
    row->addSpacing(10);
    m_pRadarButton = makeButton(this, "SRCompare_Radar",
                                QT_TRANSLATE_NOOP("CSRCompareWindow", "tooltip Super Resolution Compare Window Radar"),
                                QSize(34, 34));
    row->addWidget(m_pRadarButton);
    row->addSpacing(10);
    m_pZoomButton = makeButton(this, "SRCompare_Zoom",
                               QT_TRANSLATE_NOOP("CSRCompareWindow", "tooltip Super Resolution Compare Window Zoom"),
                               QSize(34, 34));
    row->addWidget(m_pZoomButton);
    m_pZoomModeGroup = new QButtonGroup(this);
    m_pZoomModeGroup->setExclusive(true);
    m_pZoomModeButtons[0] =
        makeButton(this, "SRCompare_ZoomMode1",
                   QT_TRANSLATE_NOOP("CSRCompareWindow", "tooltip Super Resolution Compare Window Zoom Mode0"),
                   QSize(24, 24));
    m_pZoomModeButtons[1] =
        makeButton(this, "SRCompare_ZoomMode2",
                   QT_TRANSLATE_NOOP("CSRCompareWindow", "tooltip Super Resolution Compare Window Zoom Mode1"),
                   QSize(24, 24));
    for (int i = 0; i < 2; ++i) {
        m_pZoomModeGroup->addButton(m_pZoomModeButtons[i], i);
        row->addWidget(m_pZoomModeButtons[i]);
    }
    // The groups react on press, and by release the button is already checked. The click does not
    // undo that, because an exclusive group refuses to uncheck its current button. Radar and zoom
    // use toggled instead, so they also react to a click made by the shortcut.
    connect(m_pDisplayModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    connect(m_pZoomButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);
    connect(m_pZoomModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
}

// Sets the fields only; the buttons follow with the next Update. The constructor can therefore
// call it before any button exists.
void CSuRe_TopControls::Reset()
{
    m_eDisplayMode = eDM_SPLIT_ORIGINAL_LEFT;
    m_iBilinear = 0;
    m_iZoomMode = 0;
    m_bRadar = true;
    m_bZoom = false;
}

// Type 1 means two copies side by side, type 0 one picture with a divider. The view's geometry
// depends on the type alone; which picture is on the left matters only to the engine, the captions
// and the radar's position.
int CSuRe_TopControls::GetDisplayModeType(EDisplayMode mode)
{
    return (mode == eDM_SIDE_RESULT_LEFT || mode == eDM_SIDE_ORIGINAL_LEFT) ? 1 : 0;
}

// The shortcut clicks the button instead of setting m_bZoom, so it takes the same path through
// OnZoomEnabled as the mouse.
void CSuRe_TopControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    if (QShortcut* shortcut = helper->CreateShortcut(this, QStringLiteral("toggleZoom"), CShortcutHelper::eNONE))
        connect(shortcut, &QShortcut::activated, m_pZoomButton, &QPushButton::click);
}

// Copies the settings into the buttons and ignores the flags. It must run after the view's Update,
// which works out whether the radar is useful.
void CSuRe_TopControls::Update(quint32)
{
    for (int id = 0; id < 4; ++id) {
        const QSignalBlocker block(m_pDisplayModeButtons[id]);
        // Unchecking the current button of an exclusive group has no effect; it is cleared when
        // the loop, or an earlier press, checks the new one.
        m_pDisplayModeButtons[id]->setChecked(id == m_eDisplayMode);
    }
    {
        // Without the blocker setChecked would emit toggled and re-enter Update through
        // OnRadarEnabled. This would happen on the first call already, where m_bRadar is true and
        // the button still unchecked.
        const QSignalBlocker block(m_pRadarButton);
        m_pRadarButton->setEnabled(m_pWindow->Image()->IsRadarUseful());
        m_pRadarButton->setChecked(m_bRadar);
    }
    {
        const QSignalBlocker block(m_pZoomButton);
        m_pZoomButton->setEnabled(true);
        m_pZoomButton->setChecked(m_bZoom);
        m_pZoomButton->show();
    }
    for (int id = 0; id < 2; ++id) {
        const QSignalBlocker block(m_pZoomModeButtons[id]);
        m_pZoomModeButtons[id]->setEnabled(m_bZoom);
        m_pZoomModeButtons[id]->setChecked(id == m_iZoomMode);
        m_pZoomModeButtons[id]->show();
    }
}

void CSuRe_TopControls::OnDisplayModeChanged(int iDisplayMode)
{
    std::cout << "CSuRe_TopControls::OnDisplayModeChanged(" << iDisplayMode << ")" << std::endl;
    if (iDisplayMode < 0 || iDisplayMode > 3)
        return;
    const auto mode = static_cast<EDisplayMode>(iDisplayMode);
    quint32 flags = kRenderView;
    // Compared before m_eDisplayMode is overwritten. Only a change of type needs a new layout,
    // because the picture area is twice as wide side by side; swapping left and right within a
    // type just needs rendering.
    if (GetDisplayModeType(mode) != GetDisplayModeType())
        flags |= kLayout;
    m_eDisplayMode = mode;
    // The captions and the view read the mode back from this object, so both signals must follow
    // the assignment.
    emit SigDisplayModeChanged();
    emit SigUpdate(flags);
}

void CSuRe_TopControls::OnRadarEnabled(bool bState)
{
    std::cout << "CSuRe_TopControls::OnRadarEnabled(" << bState << ")" << std::endl;
    m_bRadar = bState;
    emit SigUpdate(kRenderView);
}

// Switching on resets the magnifier and places it at the last mouse position the view has seen.
// Switching off needs no rendering, since paintEvent skips the magnifier once ShowZoom is false.
void CSuRe_TopControls::OnZoomEnabled(bool bState)
{
    std::cout << "CSuRe_TopControls::OnZoomEnabled(" << bState << ")" << std::endl;
    m_bZoom = bState;
    emit SigUpdate(bState ? kResetZoom | kPlaceZoom : kRepaint);
}

// Emits no update: UpdateZoom reads the mode when it next places the magnifier, and the group
// itself moves the check mark.
void CSuRe_TopControls::OnZoomModeChanged(int iZoomMode)
{
    std::cout << "CSuRe_TopControls::OnZoomModeChanged(" << iZoomMode << ")" << std::endl;
    if (iZoomMode == 0 || iZoomMode == 1)
        m_iZoomMode = iZoomMode;
}

// --- Caption bar and buttons ----------------------------------------------------------

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow* window)
    : QWidget(window)
    , m_pWindow(window)
{
    auto* row = new QHBoxLayout(this);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(20);
    // The text is a placeholder until OnSetInfo runs from showEvent.
    for (QLabel** label : {&m_pLeftText, &m_pRightText}) {
        *label = new QLabel(QStringLiteral("___EMPTY___"), this);
        (*label)->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        (*label)->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
        (*label)->setFont(font);
        row->addWidget(*label);
    }
}

// Puts the captions on the sides that the display mode gives the two pictures. It runs on each
// change of mode and on show.
void CSuRe_InfoAera::OnSetInfo()
{
    const int mode = m_pWindow->TopControls()->GetDisplayMode();
    const bool resultLeft = mode == CSuRe_TopControls::eDM_SPLIT_RESULT_LEFT
                         || mode == CSuRe_TopControls::eDM_SIDE_RESULT_LEFT;
    const QString original = m_pWindow->OriginalCaption();
    const QString result = m_pWindow->ResultCaption();
    m_pLeftText->setText(resultLeft ? result : original);
    m_pRightText->setText(resultLeft ? original : result);
}

// The captions are refreshed here because a new Show can bring new texts without any change of
// mode. Dropping the bottom margin brings the labels close to the view below.
void CSuRe_InfoAera::showEvent(QShowEvent* e)
{
    if (layout()) {
        QMargins m = layout()->contentsMargins();
        m.setBottom(0);
        layout()->setContentsMargins(m);
    }
    OnSetInfo();
    QWidget::showEvent(e);
}

CSuRe_PageControls::CSuRe_PageControls(CSRCompareWindow* window)
    : QWidget(window)
{
    auto* row = new QHBoxLayout(this);
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pDiscardButton = new QPushButton(GetDiscardText(), this);
    m_pDiscardButton->setFixedSize(212, 34);
    m_pDiscardButton->setToolTip(GetDiscardTooltip());
    // Hidden explicitly, so showing the parent does not bring it up; the accept button alone is
    // visible.
    m_pDiscardButton->hide();
    row->addWidget(m_pDiscardButton);
    m_pAcceptButton = new QPushButton(GetAcceptText(), this);
    m_pAcceptButton->setFixedSize(212, 34);
    m_pAcceptButton->setToolTip(GetAcceptTooltip());
    row->addWidget(m_pAcceptButton);
    connect(m_pDiscardButton, &QPushButton::clicked, window, &CSRCompareWindow::OnDiscard);
    connect(m_pAcceptButton, &QPushButton::clicked, window, &CSRCompareWindow::OnAccept);
}

QString CSuRe_PageControls::GetDiscardText()
{
    return QCoreApplication::translate("CSRCompareWindow", "Compare Window Discard");
}

QString CSuRe_PageControls::GetAcceptText()
{
    return QCoreApplication::translate("CSRCompareWindow", "Compare Window Accept");
}

QString CSuRe_PageControls::GetDiscardTooltip()
{
    return tipText(QT_TRANSLATE_NOOP("CSRCompareWindow", "tooltip Compare Window Discard"));
}

QString CSuRe_PageControls::GetAcceptTooltip()
{
    return tipText(QT_TRANSLATE_NOOP("CSRCompareWindow", "tooltip Compare Window Accept"));
}

void CSuRe_PageControls::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
}

// --- The view ---------------------------------------------------------------------------

CSuRe_Image::CSuRe_Image(CSRCompareWindow* window)
    : QWidget(window)
    , m_pWindow(window)
{
    // Without tracking, move events arrive only while a button is held, and the magnifier could
    // not follow the pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Reset();
}

const MP_SRCOMPARE_DATA& CSuRe_Image::Data() const
{
    return m_pWindow->Data();
}

MP_SRCOMPARE_DATA& CSuRe_Image::Data()
{
    return m_pWindow->Data();
}

int CSuRe_Image::DisplayType() const
{
    return m_pWindow->TopControls()->GetDisplayModeType();
}

int CSuRe_Image::DisplayMode() const
{
    return m_pWindow->TopControls()->GetDisplayMode();
}

// Puts the mouse outside the widget and the centre at its initial value, then clears the layout
// and the magnifier.
void CSuRe_Image::Reset()
{
    m_rcLabel = m_rcFrame = m_rcRadarFrame = m_rcRadarImage = m_rcRadarView = m_rcZoomSize = QRect();
    m_rcZoomDraw = QRect();
    m_rfZoom = QRectF();
    m_ptMouse = QPoint(-1, -1);
    m_ptfCenter = QPointF(fINITIAL_PIC_CENTER_POS, fINITIAL_PIC_CENTER_POS);
    ResetPicTranslation();
    ResetZoom();
}

// Clears all that follows from the layout and ends a drag, but leaves m_ptfCenter alone. That is
// how a change between split and side by side keeps the same spot in view.
void CSuRe_Image::ResetPicTranslation()
{
    m_rcPicture = m_rcPictureMoved = m_rcView = m_rcDraw = m_rcRadarView = QRect();
    m_rfView = QRectF();
    m_ptDragLast = m_ptTranslation = QPoint(0, 0);
    m_uiDragMode = 0;
    m_bRadarUseful = false;
}

// The images go first because they do not own their pixels: each wraps the memory of one of the
// buffers destroyed next, and would otherwise point to freed memory.
void CSuRe_Image::Exit()
{
    m_ImageFrame = m_ImageView = m_ImageRadar = m_ImageZoom = m_ImageZoomFrame = QImage();
    for (Helper::CARGB32Buffer* b : {&m_BufferFrame, &m_BufferView, &m_BufferRadar, &m_BufferZoom, &m_BufferZoomFrame})
        b->Destroy();
}

bool CSuRe_Image::ShowRadar() const
{
    return m_bRadarUseful && m_pWindow->TopControls()->IsRadarOn();
}

// The strict form of contains excludes points on the border itself; the other hit tests do the
// same.
bool CSuRe_Image::IsHittingMainFrame(const QPoint& p) const
{
    return m_rcFrame.isValid() && m_rcFrame.contains(p, true);
}

bool CSuRe_Image::IsHittingRadar(const QPoint& p) const
{
    return m_rcRadarFrame.isValid() && m_rcRadarFrame.contains(p, true);
}

bool CSuRe_Image::IsHittingRadarImage(const QPoint& p) const
{
    return m_rcRadarImage.isValid() && m_rcRadarImage.contains(p, true);
}

// m_rcDraw is relative to the view area, the mouse to the widget, hence the shift by
// ImageDrawTranslation.
bool CSuRe_Image::IsHittingImage(const QPoint& p) const
{
    return m_rcDraw.isValid() && m_rcDraw.translated(ImageDrawTranslation()).contains(p, true);
}

// Offset from view to widget coordinates. It centres a view smaller than the frame and adds the 6
// pixel inset of the frame: a frame 800 wide with a view of 600 gives 100 + 6 = 106, equal widths
// give 6.
QPoint CSuRe_Image::ImageDrawTranslation() const
{
    if (!m_rcFrame.isValid() || !m_rcView.isValid())
        return QPoint(0, 0);
    return QPoint(std::max(0, (m_rcFrame.width() - m_rcView.width()) / 2 + 6),
                  std::max(0, (m_rcFrame.height() - m_rcView.height()) / 2 + 6));
}

// Fills the image with the shade of level - 10 and paints every second 10 pixel cell in that of
// level. The image wraps the buffer with 4 bytes per pixel, so it must be set anew whenever the
// buffer is created. For a width of 25 the third column starts at 20 and is clipped at the edge.
void CSuRe_Image::CreateCheckerboard(const QRect& rect, int level, Helper::CARGB32Buffer& buffer, QImage& image)
{
    if (!rect.isValid())
        return;
    buffer.tCreate(Helper::CSize(rect.width(), rect.height()));
    image = QImage(reinterpret_cast<uchar*>(buffer.GetData()), rect.width(), rect.height(), 4 * rect.width(),
                   QImage::Format_ARGB32);
    image.fill(rgbColour(MP_UI_GetCheckerBoardColor(level - 10)));
    QPainter painter(&image);
    const QColor cell = rgbColour(MP_UI_GetCheckerBoardColor(level));
    for (int row = 0; row * 10 < rect.height(); ++row)
        for (int column = 0; column * 10 < rect.width(); ++column)
            if ((row + column) % 2 == 1)
                painter.fillRect(column * 10, row * 10, 10, 10, cell);
}

// The order of the steps matters: the layout needs the frame, rendering the view needs the radar
// rectangle, and the magnifier needs the view range and drawn area. The rectangles are recomputed
// on each call, while rendering depends on the flags.
void CSuRe_Image::Update(quint32 flags)
{
    bool rendered = false;
    m_rcLabel = rect();
    m_rcFrame = m_rcLabel.adjusted(6, 6, -6, -6);
    m_rcZoomSize = QRect(0, 0, roundi(m_rcFrame.width() * fZOOM_IMAGE_SCALE),
                         roundi(m_rcFrame.height() * fZOOM_IMAGE_SCALE));
    if (flags & kCheckerboards) {
        CreateCheckerboard(m_rcFrame, 60, m_BufferFrame, m_ImageFrame);
        CreateCheckerboard(m_rcZoomSize, 45, m_BufferZoomFrame, m_ImageZoomFrame);
    }
    // On show the centre comes from the data record; on a later layout change the current one is
    // kept.
    if (flags & kLayout)
        InitPicTranslation((flags & kRecordCentre) ? QPointF(Data().centerX, Data().centerY) : m_ptfCenter);
    if (flags & kResetZoom)
        ResetZoom();
    if (m_rcFrame.isValid()) {
        // The radar gets at most about a quarter of the frame each way, in the proportions of the
        // enlarged picture. Its border ends 30 pixels from the frame's edges: with a frame 800
        // wide and a radar of 200, left is 570 and the border ends at 776, the frame at 806. On
        // the left side it starts at 36, the frame at 6.
        const QSize q(roundi(m_rcFrame.width() / 4.0), roundi(m_rcFrame.height() / 4.0));
        const QSize s = Helper::MathAdjustAspect(q, QSize(Data().enlargedWidth, Data().enlargedHeight));
        const int top = m_rcFrame.height() - s.height() - 30;
        const int mode = DisplayMode();
        const int left = (mode == 0 || mode == 2) ? m_rcFrame.width() - s.width() - 30 : 42;
        m_rcRadarImage = QRect(QPoint(left, top), s);
        m_rcRadarFrame = m_rcRadarImage.adjusted(-6, -6, 6, 6);
        // A mode change only moves the radar to the other side without resizing it, so its image
        // can be kept until the next show.
        if (flags & kRenderRadar)
            rendered = UpdateRadarImage() || rendered;
    }
    if (m_rcPicture.isValid() && m_rcView.isValid()) {
        m_rcPictureMoved = m_rcPicture.translated(m_ptTranslation);
        m_rcDraw = m_rcPictureMoved & m_rcView;
        if (flags & kRenderView)
            rendered = UpdateImage() || rendered;
        // Tests the two extreme placements. If either shows less than 95 percent of the picture in
        // one direction, there is something to pan to. The limit is below 1 because ViewRange
        // counts to the last pixel: a fully visible picture 300 wide gives 299 / 300, or about
        // 0.997, and so no radar.
        const STranslationLimit limit = PicTranslationLimit();
        const QRectF low = ViewRange(m_rcPicture.translated(limit.minX, limit.minY), false);
        const QRectF high = ViewRange(m_rcPicture.translated(limit.maxX, limit.maxY), false);
        m_bRadarUseful = std::min({low.width(), low.height(), high.width(), high.height()}) < 0.95;
    }
    bool repaint = (flags & kRepaint) || rendered;
    // UpdateZoom also returns true when the magnifier has just vanished, so that one more repaint
    // erases it.
    if ((flags & kPlaceZoom) && UpdateZoom(m_ptMouse) && UpdateZoomImage())
        repaint = true;
    if (repaint)
        update();
}

// Side by side, the picture area holds two copies and is 2 * pw wide. The view may be up to 2 * pw
// wide in split mode too, leaving room to bring either edge of the picture to the divider in the
// middle. Picture and view must be set before SetPicCenterPos, which derives the translation from
// them.
void CSuRe_Image::InitPicTranslation(const QPointF& center)
{
    ResetPicTranslation();
    const int pw = Data().enlargedWidth, ph = Data().enlargedHeight;
    if (!m_rcFrame.isValid() || pw < 0 || ph < 0)
        return;
    m_rcPicture = QRect(0, 0, DisplayType() == 0 ? pw : 2 * pw, ph);
    m_rcView = QRect(0, 0, std::min(2 * pw, m_rcFrame.width()), std::min(ph, m_rcFrame.height()));
    SetPicCenterPos(center);
}

// Range of the picture's offset within the view. Split, either edge may go as far as the divider:
// picture 1000 and view 800 give -600 to 400. Side by side, each half of the view pans over one
// copy: the pair is 2000 wide, so the range is 400 - 1000 = -600 to 0. The view is never larger
// than the picture area in height, or in width side by side, so minimum stays below or equal to
// maximum, as std::clamp requires.
CSuRe_Image::STranslationLimit CSuRe_Image::PicTranslationLimit() const
{
    if (!m_rcView.isValid() || !m_rcPicture.isValid())
        return STranslationLimit{};
    const int vw = m_rcView.width(), vh = m_rcView.height(), pw = m_rcPicture.width(), ph = m_rcPicture.height();
    int minX, maxX;
    if (DisplayType() == 0) {
        minX = vw / 2 - pw;
        maxX = vw / 2;
    } else {
        minX = vw / 2 - pw / 2;
        maxX = 0;
    }
    return STranslationLimit{minX, maxX, vh - ph, 0};
}

// Takes the centre as fractions of one picture and finds the translation that puts that pixel at
// (hx, hy). This is the middle of the view when split, and the middle of its left half side by
// side.
void CSuRe_Image::SetPicCenterPos(const QPointF& c)
{
    const bool split = DisplayType() == 0;
    const int w = split ? m_rcPicture.width() : m_rcPicture.width() / 2;
    const int h = m_rcPicture.height();
    const int hx = split ? m_rcView.width() / 2 : m_rcView.width() / 4;
    const int hy = m_rcView.height() / 2;
    if (w <= 0 || h <= 0 || (hx == 0 && hy == 0))
        return;
    const auto clampPoint = [&](int x, int y) { return QPoint(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)); };
    const QPoint q = clampPoint(roundi(w * c.x()), roundi(h * c.y()));
    const STranslationLimit limit = PicTranslationLimit();
    m_ptTranslation = QPoint(std::clamp(hx - q.x(), limit.minX, limit.maxX),
                             std::clamp(hy - q.y(), limit.minY, limit.maxY));
    // Reads back the centre actually reached, since the limits may have stopped the move. Side by
    // side with a picture 1000 and a view 800 wide, asking for 0.05 means pixel 50 at hx = 200;
    // the offset 150 is clamped to 0, pixel 200 is there instead, and 0.2 is stored. A drag past
    // the edge thus builds up no excess that would have to be dragged back.
    const QPoint q2 = clampPoint(hx - m_ptTranslation.x(), hy - m_ptTranslation.y());
    m_ptfCenter = QPointF(static_cast<double>(q2.x()) / w, static_cast<double>(q2.y()) / h);
}

// Moves the centre against the pointer so that the picture follows it: 50 pixels to the right on a
// picture 1000 wide lower the centre by 0.05. m_ptDragLast must be set at the start of a drag, or
// the first step would jump.
void CSuRe_Image::SetDragPicTranslation(const QPoint& p)
{
    const QPoint previous = m_ptDragLast;
    m_ptDragLast = p;
    if (p == previous)
        return;
    const int w = DisplayType() == 0 ? m_rcPicture.width() : m_rcPicture.width() / 2;
    const int h = m_rcPicture.height();
    if (w <= 0 || h <= 0)
        return;
    SetPicCenterPos(QPointF(m_ptfCenter.x() + static_cast<double>(previous.x() - p.x()) / w,
                            m_ptfCenter.y() + static_cast<double>(previous.y() - p.y()) / h));
}

// The point's place within the radar image becomes the new centre. A radar drag may leave the
// radar; SetPicCenterPos clamps the fractions below 0 or above 1 that result.
void CSuRe_Image::SetRadarPicTranslation(const QPoint& p)
{
    if (!m_rcRadarImage.isValid())
        return;
    SetPicCenterPos(QPointF(static_cast<double>(p.x() - m_rcRadarImage.left()) / m_rcRadarImage.width(),
                            static_cast<double>(p.y() - m_rcRadarImage.top()) / m_rcRadarImage.height()));
}

// Returns the visible part of the picture area as fractions of it, for any placement given.
// bExclusive measures to the far edge of the last pixel instead of to its index: a picture 1000
// wide at -100 in a view of 800 runs from 0.1 to 0.899, or to 0.9 when exclusive. The engine gets
// the first form, the radar marking the second.
QRectF CSuRe_Image::ViewRange(const QRect& moved, bool bExclusive) const
{
    if (!moved.isValid() || !m_rcPicture.isValid())
        return QRectF();
    // The part of the view that this placement of the picture covers.
    const QRect draw = moved & m_rcView;
    const int e = bExclusive ? 1 : 0;
    const int pw = m_rcPicture.width(), ph = m_rcPicture.height();
    const int a = std::clamp(-std::min(moved.top(), 0), 0, ph - 1 + e);
    const int b = std::clamp(-std::min(moved.left(), 0), 0, pw - 1 + e);
    const int c = std::clamp(a + draw.height() - 1 + e, 0, ph - 1 + e);
    const int d = std::clamp(b + draw.width() - 1 + e, 0, pw - 1 + e);
    const double a1 = std::clamp(static_cast<double>(a) / ph, 0.0, 1.0);
    const double c1 = std::clamp(static_cast<double>(c) / ph, 0.0, 1.0);
    const double b1 = std::clamp(static_cast<double>(b) / pw, 0.0, 1.0);
    const double d1 = std::clamp(static_cast<double>(d) / pw, 0.0, 1.0);
    return QRectF(b1, a1, d1 - b1, c1 - a1);
}

bool CSuRe_Image::UpdateImage()
{
    if (!m_rcView.isValid() || !m_rcDraw.isValid() || !m_rcPicture.isValid())
        return false;
    // The fractions from ViewRange refer to the whole picture area, which side by side spans both
    // copies. Factor() converts the horizontal ones for the engine and the radar.
    const int k = Factor();
    // The divider stays in the middle of the view, but the engine wants it relative to the bitmap,
    // which covers only m_rcDraw. With a view 800 wide and the picture starting at 100 it is 399 -
    // 100 = 299.
    const int separator =
        std::clamp((m_rcView.left() + m_rcView.right()) / 2 - m_rcDraw.left(), 0, m_rcPicture.width() - 1);
    m_rfView = ViewRange(m_rcPictureMoved, false);
    if (m_rcRadarImage.isValid()) {
        const QRectF r = ViewRange(m_rcPictureMoved, true);
        const int rw = m_rcRadarImage.width(), rh = m_rcRadarImage.height();
        // The width needs no factor: side by side, 800 of 2000 pixels is the same 0.4 as the 400
        // of 1000 that half the view shows of one copy. The offset does need it. Both offsets are
        // clamped so that rounding cannot push the marking out of the radar.
        const QSize size(roundi(rw * r.width()), roundi(rh * r.height()));
        const int dx = std::clamp(roundi(rw * r.x() * k), 0, std::max(0, rw - size.width()));
        const int dy = std::clamp(roundi(rh * r.y()), 0, std::max(0, rh - size.height()));
        m_rcRadarView = QRect(m_rcRadarImage.topLeft() + QPoint(dx, dy), size);
    }
    // The bitmap is only as large as the visible part of the picture. UpdateZoomImage writes to
    // the same record, so every output field has to be set again before each engine call.
    m_BufferView.tCreate(Helper::CSize(m_rcDraw.width(), m_rcDraw.height()));
    MP_SRCOMPARE_DATA& d = Data();
    d.output = m_BufferView.GetData();
    d.outputWidth = m_rcDraw.width();
    d.outputHeight = m_rcDraw.height();
    d.divider = separator;
    d.top = static_cast<float>(m_rfView.y());
    d.left = static_cast<float>(k * m_rfView.x());
    d.bottom = static_cast<float>(m_rfView.y() + m_rfView.height());
    d.right = static_cast<float>(k * (m_rfView.x() + m_rfView.width()));
    d.mode = static_cast<uint32_t>(DisplayMode());
    d.interpolation = m_pWindow->TopControls()->GetBilinear();
    int result = 0;
    {
        // Engine calls are made under the engine lock, held no longer than the call itself.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        result = MP_UI_CalcSRCompareViewBitmap(&d);
    }
    if (result != 0)
        return false;
    // Wraps the buffer without copying, so the image is valid only until the buffer is created
    // again or destroyed.
    m_ImageView = QImage(reinterpret_cast<uchar*>(m_BufferView.GetData()), d.outputWidth, d.outputHeight,
                         4 * d.outputWidth, QImage::Format_ARGB32);
    return true;
}

// Scales the whole enlarged picture to the radar's size in 48-bit colour, then converts it to
// 32-bit for painting. The 48-bit buffer is needed only in between.
bool CSuRe_Image::UpdateRadarImage()
{
    const MP_SRCOMPARE_DATA& d = Data();
    if (!m_rcRadarImage.isValid() || !d.enlarged || d.enlargedWidth <= 0 || d.enlargedHeight <= 0)
        return false;
    const int w = m_rcRadarImage.width(), h = m_rcRadarImage.height();
    Helper::CRGB48Buffer scaled;
    scaled.tCreate(Helper::CSize(w, h));
    m_BufferRadar.tCreate(Helper::CSize(w, h));
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        MP_MT_zoomPreviewPicture(d.enlarged, scaled.GetData(), static_cast<float>(w), static_cast<float>(h),
                                 static_cast<float>(w), static_cast<float>(d.enlargedWidth),
                                 static_cast<float>(d.enlargedHeight), 0.0f, 0.0f,
                                 static_cast<float>(d.enlargedWidth), static_cast<float>(d.enlargedHeight));
        MP_UI_ConvertRGB48toARGB8888(w, h, scaled.GetData(), m_BufferRadar.GetData());
    }
    m_ImageRadar = QImage(reinterpret_cast<uchar*>(m_BufferRadar.GetData()), w, h, 4 * w, QImage::Format_ARGB32);
    return true;
}

// --- Magnifier --------------------------------------------------------------------------

void CSuRe_Image::ResetZoom()
{
    m_bZoomVisible = false;
    m_rcZoomFrame = QRect();
    m_iZoomSideX = m_iZoomSideY = 1;
    m_iZoomSeparator = 0;
}

// Returns whether the magnifier was visible, which tells the caller if a repaint is needed to
// erase it.
bool CSuRe_Image::HideZoomFrame()
{
    const bool was = m_bZoomVisible;
    m_bZoomVisible = false;
    return was;
}

bool CSuRe_Image::ShowZoom() const
{
    return m_pWindow->TopControls()->IsZoomOn();
}

// Finds the part of the picture under the pointer, cuts it off at the picture's edges and places
// the magnifier frame. The results go to m_rfZoom, m_iZoomSeparator and the zoom rectangles, from
// which UpdateZoomImage renders. If the pointer is off the picture or on the visible radar, the
// magnifier is hidden and the result says whether it was visible before.
bool CSuRe_Image::UpdateZoom(const QPoint& p)
{
    const bool wasVisible = HideZoomFrame();
    const QSize Z = m_rcZoomSize.size();
    if (!m_rcLabel.isValid() || Z.width() <= 0 || Z.height() <= 0 || !IsHittingImage(p)
        || (ShowRadar() && IsHittingRadarImage(p)))
        return wasVisible;
    const int pw = Data().enlargedWidth, ph = Data().enlargedHeight;
    const int t = DisplayType();
    const int k = Factor();
    const QPoint D = ImageDrawTranslation();
    // Row and column of the enlarged picture at the top left of the drawn part; the pointer's
    // offset from there is added below.
    const int r0 = roundi(ph * m_rfView.y());
    const int c0 = roundi(k * pw * m_rfView.x());
    const int sh = roundi(static_cast<double>(Z.height()) / iZOOM_SCALE);
    const int sw = roundi(static_cast<double>(Z.width()) / iZOOM_SCALE);
    const int hs = roundi(sh / 2.0), ws = roundi(sw / 2.0);
    int o = 0, W = pw;
    bool shifting = true;
    if (t == 1) {
        // Side by side, each half of the magnifier should be centred on the pointer's column. At
        // scale 3 a width of 240 covers sw = 80 columns, with ws = 40 and e = 20. For column 500,
        // sx is 500 - 40 + 20 = 480, and the 40 columns that fit into one half run around 500. In
        // the right half of the widget the distance to the middle is taken off as well, so both
        // halves lead to the same column.
        const int e = Z.width() / 12;
        const int middle = m_rcLabel.width() / 2;
        o = p.x() < middle ? -e : (middle - (m_rcDraw.left() + D.x())) - e;
        // Allows sx to go far enough right that one half of the magnifier can still reach the last
        // column.
        W = pw + Z.width() / 6;
        shifting = false;
    }
    int sy = p.y() - D.y() - m_rcDraw.top() - hs + r0;
    int sx = p.x() - ws - (m_rcDraw.left() + D.x()) + c0 - o;
    int B = std::min(sh, ph), Dw = std::min(sw, W);
    int ey = sy + sh - 1, ex = sx + sw - 1;
    int F = 0, G = 0;
    // Split, the part beyond the edge is cut off and the bitmap shifted, so that the pointer's
    // pixel stays in the middle: sw = 80 and sx = -10 leave 70 columns, and F = 30 moves the 210
    // pixel bitmap right. Side by side, the section slides back inside instead and keeps its
    // width.
    if (sx < 0) {
        if (shifting) {
            Dw = std::min(sw + sx, W);
            F = -3 * sx;
        }
        sx = 0;
        ex = Dw - 1;
    } else if (ex > W) {
        if (shifting)
            Dw = std::min(sw - (ex - W), W);
        sx = W - Dw;
        ex = W - 1;
    }
    // Vertically both types cut off and shift, since the pictures are not divided in that
    // direction.
    if (sy < 0) {
        B = std::min(sh + sy, ph);
        G = -3 * sy;
        ey = B - 1;
        sy = 0;
    } else if (ey > ph) {
        B = std::min(sh - (ey - ph), ph);
        sy = ph - B;
        ey = ph - 1;
    }
    // The literal 3 here and in F and G has to agree with iZOOM_SCALE, by which sw and sh were
    // divided.
    const QSize bitmap(roundi(3.0 * Dw), roundi(3.0 * B));
    if (t == 0) {
        // The divider belongs in the middle of the magnifier, counted from the start of the
        // shifted bitmap: with a width of 240 and F = 30 that is 119 - 30 = 89.
        m_iZoomSeparator = (Z.width() - 1) / 2 - F;
    } else {
        m_iZoomSeparator = bitmap.width() / 2;
        // A picture too narrow to fill the magnifier is centred in it.
        if (bitmap.width() < Z.width())
            F = (Z.width() - bitmap.width()) / 2;
    }
    const double x = static_cast<double>(sx) / pw, y = static_cast<double>(sy) / ph;
    m_rfZoom = QRectF(x, y, static_cast<double>(ex) / pw - x, static_cast<double>(ey) / ph - y);

    // Adds a border of 6 pixels on each side. The bitmap's rectangle leaves this border out, and
    // paintEvent adds it when drawing.
    const QSize frame = Z + QSize(12, 12);
    QPoint topLeft;
    if (m_pWindow->TopControls()->GetZoomMode() == 0) {
        topLeft = p - QPoint(frame.width() / 2, frame.height() / 2);
    } else {
        // Beside the pointer, the magnifier changes sides only when space runs short. With a frame
        // 252 wide it goes left once fewer than 302 pixels remain on the right, and returns only
        // when the left has fewer than 302 while the right has enough. In between it keeps its
        // side, so it does not flicker back and forth.
        if (m_rcLabel.right() - p.x() < frame.width() + 50)
            m_iZoomSideX = -1;
        else if (p.x() - m_rcLabel.left() < frame.width() + 50)
            m_iZoomSideX = 1;
        if (m_rcLabel.bottom() - p.y() < frame.height() + 50)
            m_iZoomSideY = -1;
        else if (p.y() - m_rcLabel.top() < frame.height() + 50)
            m_iZoomSideY = 1;
        topLeft.setX(m_iZoomSideX > 0 ? p.x() + 20 : p.x() - 20 - frame.width());
        topLeft.setY(m_iZoomSideY > 0 ? p.y() + 20 : p.y() - 20 - frame.height());
    }
    m_rcZoomFrame = QRect(topLeft, frame);
    m_rcZoomDraw = QRect(QPoint(0, 0), bitmap).translated(m_rcZoomFrame.topLeft() + QPoint(F, G));
    m_bZoomVisible = true;
    return true;
}

// Renders what the last UpdateZoom placed. Unlike in UpdateImage no Factor() is applied, because
// m_rfZoom is already in fractions of a single picture.
bool CSuRe_Image::UpdateZoomImage()
{
    if (!m_rcZoomSize.isValid() || !m_rcZoomDraw.isValid())
        return false;
    m_BufferZoom.tCreate(Helper::CSize(m_rcZoomDraw.width(), m_rcZoomDraw.height()));
    MP_SRCOMPARE_DATA& d = Data();
    d.output = m_BufferZoom.GetData();
    d.outputWidth = m_rcZoomDraw.width();
    d.outputHeight = m_rcZoomDraw.height();
    d.divider = m_iZoomSeparator;
    d.top = static_cast<float>(m_rfZoom.y());
    d.left = static_cast<float>(m_rfZoom.x());
    d.bottom = static_cast<float>(m_rfZoom.y() + m_rfZoom.height());
    d.right = static_cast<float>(m_rfZoom.x() + m_rfZoom.width());
    d.mode = static_cast<uint32_t>(DisplayMode());
    d.interpolation = m_pWindow->TopControls()->GetBilinear();
    int result = 0;
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        result = MP_UI_CalcSRCompareViewBitmap(&d);
    }
    if (result != 0)
        return false;
    m_ImageZoom = QImage(reinterpret_cast<uchar*>(m_BufferZoom.GetData()), d.outputWidth, d.outputHeight,
                         4 * d.outputWidth, QImage::Format_ARGB32);
    return true;
}

// --- Painting and mouse -------------------------------------------------------------------

void CSuRe_Image::DrawSeparator(QPainter& painter, const QRect& r) const
{
    const int x = r.left() + r.width() / 2;
    painter.setPen(QPen(rgbColour(MP_UI_GetLineColor(1)), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(x, r.top(), x, r.bottom() + 1);
    painter.setPen(QPen(rgbColour(MP_UI_GetLineColor(2)), 1));
    painter.drawLine(x, r.top(), x, r.bottom() + 1);
}

// Paints from back to front: background, checkerboard, view, radar, magnifier. It only uses images
// that already exist and calls no engine rendering, so a plain repaint is cheap.
void CSuRe_Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Source mode copies pixels instead of blending them, so the alpha values in the bitmaps do
    // not let the background through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor bg = darkBackground();
    painter.fillRect(m_rcLabel, bg);
    if (!m_ImageFrame.isNull())
        painter.drawImage(m_rcFrame, m_ImageFrame);
    if (m_rcDraw.isValid() && !m_ImageView.isNull()) {
        painter.drawImage(m_rcDraw.translated(ImageDrawTranslation()), m_ImageView);
        DrawSeparator(painter, m_rcLabel);
        GUI::DrawRectangle(painter, m_rcLabel, Qt::gray, Qt::darkGray);
    }
    if (m_rcRadarFrame.isValid() && m_rcRadarImage.isValid() && !m_ImageRadar.isNull() && ShowRadar()) {
        painter.fillRect(m_rcRadarFrame, bg);
        painter.drawImage(m_rcRadarImage, m_ImageRadar);
        painter.save();
        // Multiplying by 128 of 255 roughly halves the brightness, so 200 becomes about 100. The
        // clip leaves out m_rcRadarView, and the visible section stays bright. The restore ends
        // both the clip and the multiply mode before the outline is drawn.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.setClipRegion(QRegion(m_rcRadarFrame).subtracted(QRegion(m_rcRadarView)));
        painter.fillRect(m_rcRadarFrame, QColor(128, 128, 128));
        painter.restore();
        painter.setPen(Qt::white);
        painter.drawRect(m_rcRadarView);
        GUI::DrawRectangle(painter, m_rcRadarFrame, Qt::gray, Qt::darkGray);
    }
    // The magnifier is left out during a drag, as m_rfZoom would not match the moving picture.
    if (m_rcZoomFrame.isValid() && m_rcZoomDraw.isValid() && !m_ImageZoom.isNull() && ShowZoom() && m_bZoomVisible
        && m_uiDragMode == 0) {
        painter.setClipRect(m_rcFrame);
        painter.fillRect(m_rcZoomFrame, bg.darker(150));
        if (!m_ImageZoomFrame.isNull())
            painter.drawImage(QRect(m_rcZoomFrame.topLeft() + QPoint(6, 6), m_rcZoomSize.size()), m_ImageZoomFrame);
        painter.drawImage(m_rcZoomDraw.translated(6, 6), m_ImageZoom);
        DrawSeparator(painter, m_rcZoomFrame);
        GUI::DrawRectangle(painter, m_rcZoomFrame, Qt::gray, Qt::darkGray);
    }
}

// The radar lies over the picture and is tested first. A press on its border does nothing, so it
// does not drag the picture beneath. Drag mode 1 moves the picture directly, 2 moves it through
// the radar.
void CSuRe_Image::mousePressEvent(QMouseEvent* e)
{
    m_ptMouse = e->position().toPoint();
    if (!IsHittingMainFrame(m_ptMouse))
        return;
    if (ShowRadar() && IsHittingRadar(m_ptMouse)) {
        if (IsHittingRadarImage(m_ptMouse)) {
            SetRadarPicTranslation(m_ptMouse);
            Update(kRenderView);
            m_uiDragMode = 2;
        }
        return;
    }
    m_ptDragLast = m_ptMouse;
    m_uiDragMode = 1;
}

// A drag takes precedence over the magnifier. With neither active, only the position is kept for a
// later placement.
void CSuRe_Image::mouseMoveEvent(QMouseEvent* e)
{
    m_ptMouse = e->position().toPoint();
    quint32 flags = 0;
    if (m_uiDragMode == 1) {
        SetDragPicTranslation(m_ptMouse);
        flags |= kRenderView;
    } else if (m_uiDragMode == 2) {
        SetRadarPicTranslation(m_ptMouse);
        flags |= kRenderView;
    } else if (ShowZoom()) {
        flags |= kPlaceZoom;
    }
    if (flags)
        Update(flags);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent* e)
{
    m_ptMouse = e->position().toPoint();
    quint32 flags = 0;
    if (m_uiDragMode != 0) {
        m_uiDragMode = 0;
        flags |= kRenderView;
    }
    // Placed in the same Update as the view, which is rendered first, so the magnifier returns
    // after a drag with the new section of the picture.
    if (ShowZoom())
        flags |= kPlaceZoom;
    Update(flags);
}

// Goes back to the initial centre. The base class would treat the second press like a normal one;
// this override does not, so no drag begins.
void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent* e)
{
    m_ptMouse = e->position().toPoint();
    if (!IsHittingMainFrame(m_ptMouse) || (ShowRadar() && IsHittingRadar(m_ptMouse)))
        return;
    SetPicCenterPos(QPointF(fINITIAL_PIC_CENTER_POS, fINITIAL_PIC_CENTER_POS));
    Update(kRenderView);
}

void CSuRe_Image::leaveEvent(QEvent* e)
{
    std::cout << "CSuRe_Image::leaveEvent()" << std::endl;
    // The magnifier is hidden, not switched off: the next move over the picture shows it again.
    if (ShowZoom() && HideZoomFrame())
        Update(kRepaint);
    QWidget::leaveEvent(e);
}

// --- The window ---------------------------------------------------------------------------

QSize CSRCompareWindow::WindowSizeForScreen(const QRect& screen)
{
    return QSize(static_cast<int>(static_cast<float>(screen.width()) * fWINDOW_SCALE),
                 static_cast<int>(static_cast<float>(screen.height()) * fWINDOW_SCALE));
}

CSRCompareWindow::CSRCompareWindow(QWidget* pParent, const QRect& screen)
    : GUI::CDialog(pParent)
{
    m_Size = WindowSizeForScreen(GUI::ScreenOrPrimary(screen));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_Size);
    setWindowOpacity(1.0);
    auto* column = new QVBoxLayout(this);
    GUI::AdjustLayout(column);
    m_pTopControls = new CSuRe_TopControls(this);
    column->addWidget(m_pTopControls);
    m_pInfoAera = new CSuRe_InfoAera(this);
    column->addWidget(m_pInfoAera);
    m_pImage = new CSuRe_Image(this);
    // The stretch of 1 gives the view the height that the bars leave over.
    column->addWidget(m_pImage, 1);
    m_pPageControls = new CSuRe_PageControls(this);
    column->addWidget(m_pPageControls);
    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoAera, &CSuRe_InfoAera::OnSetInfo);
    Reset();
}

// Blocks until the dialog closes, then drops the images and buffers and passes on the dialog's
// result. The view and the controls are initialised after the data, which the view reads through
// the window.
int CSRCompareWindow::Show(const MP_SRCOMPARE_DATA& data)
{
    Init(data);
    m_pTopControls->Init();
    m_pImage->Init();
    std::cout << "CSRCompareWindow::Show() -> original " << data.sourceWidth << " x " << data.sourceHeight
              << ", processed " << data.enlargedWidth << " x " << data.enlargedHeight << std::endl;
    const int result = GUI::CDialog::Show();
    m_pImage->Exit();
    return result;
}

// Copies the record but not what its pointers refer to, so the caller must keep the pictures and
// texts alive until Show has returned.
void CSRCompareWindow::Init(const MP_SRCOMPARE_DATA& data)
{
    setWindowTitle(fromUtf8OrDefault(data.title, QStringLiteral("Compare view")));
    Reset();
    m_Data = data;
}

void CSRCompareWindow::Reset()
{
    m_Data = MP_SRCOMPARE_DATA{};
}

QString CSRCompareWindow::OriginalCaption() const
{
    return fromUtf8OrDefault(m_Data.originalText,
                             QCoreApplication::translate("CSRCompareWindow", "Compare Window Original Image"));
}

QString CSRCompareWindow::ResultCaption() const
{
    return fromUtf8OrDefault(m_Data.resultText,
                             QCoreApplication::translate("CSRCompareWindow", "Compare Window Processed Image"));
}

void CSRCompareWindow::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("SRCompareWindow"));
    m_pTopControls->CreateShortcuts(helper);
}

// The view goes first because it decides whether the radar is useful, and the top bar enables its
// radar button from that.
void CSRCompareWindow::Update(quint32 flags)
{
    m_pImage->Update(flags);
    m_pTopControls->Update(flags);
}

void CSRCompareWindow::OnUpdate(quint32 uiUpdateFlags)
{
    Update(uiUpdateFlags);
}

// Does the full build: the checkerboards and the radar are rendered only here, which suffices
// because the window has a fixed size. The view derives all its rectangles from its own size, so
// the window's size is settled before Update.
void CSRCompareWindow::showEvent(QShowEvent* e)
{
    adjustSize();
    Update(kLayout | kRecordCentre | kCheckerboards | kRenderView | kRenderRadar);
    GUI::CDialog::showEvent(e);
}

void CSRCompareWindow::OnAccept()
{
    std::cout << "CSRCompareWindow::OnAccept()" << std::endl;
    accept();
}

void CSRCompareWindow::OnDiscard()
{
    std::cout << "CSRCompareWindow::OnDiscard()" << std::endl;
    reject();
}
