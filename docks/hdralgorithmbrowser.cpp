/*
 * Shows a set of pictures in a grid that can be zoomed and panned, and lets the user mark, remove
 * or pick one. The view widget turns mouse input into signals, whose handlers mostly change target
 * values, visibility or the reference index. A timer started in showEvent calls calcView, which
 * moves the current values toward their targets, lays out and draws one frame, and records the
 * picture under the pointer. Clicks, deletion and selection act on that recorded index, so they
 * refer to the last drawn frame. RunVariants ties one use together: pictures first, then the
 * amount, then the modal run, and done() stops the timer before the pictures are forgotten.
 */
#include "hdralgorithmbrowser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "GUI_AppServices.h"
#include "MP_calc.h"
#include "MP_settings.h"
#include "hdrcursor.h"
#include "shortcuthelper.h"

namespace {

// One row of a grid table. GridFor takes the first row that is large enough, so rows must stay in
// ascending order of iUpTo, and iColumns times iRows must not be less than iUpTo.
struct SGridStep
{
    int iUpTo;
    int iColumns;
    int iRows;
};

// Grids by number of visible variants: chosen so the cells of landscape
// pictures (and of portrait ones, below) fill a view twice as wide as high.
constexpr SGridStep kLandscapeGrid[] = {
    {1, 1, 1},     {2, 2, 1},     {4, 2, 2},     {6, 3, 2},     {8, 4, 2},     {12, 4, 3},    {15, 5, 3},
    {18, 6, 3},    {20, 5, 4},    {24, 6, 4},    {30, 6, 5},    {35, 7, 5},    {40, 8, 5},    {45, 9, 5},
    {48, 8, 6},    {54, 9, 6},    {60, 10, 6},   {66, 11, 6},   {72, 12, 6},   {84, 12, 7},   {98, 14, 7},
    {105, 15, 7},  {120, 15, 8},  {128, 16, 8},  {136, 17, 8},  {144, 18, 8},  {162, 18, 9},  {171, 19, 9},
    {180, 20, 9},  {210, 21, 10}, {220, 22, 10}, {242, 22, 11}, {253, 23, 11}, {300, 25, 12}, {312, 26, 12},
    {338, 26, 13}, {351, 27, 13}, {378, 27, 14}, {392, 28, 14}, {450, 30, 15}, {512, 32, 16},
};

// The last row ends at kMaxImages although its 42 x 13 grid has 546 cells, so a full set of 512
// leaves 34 cells empty.
constexpr SGridStep kPortraitGrid[] = {
    {1, 1, 1},     {2, 2, 1},     {3, 3, 1},     {4, 4, 1},     {8, 4, 2},     {10, 5, 2},    {12, 6, 2},
    {14, 7, 2},    {21, 7, 3},    {24, 8, 3},    {27, 9, 3},    {30, 10, 3},   {40, 10, 4},   {48, 12, 4},
    {56, 14, 4},   {60, 15, 4},   {75, 15, 5},   {80, 16, 5},   {90, 18, 5},   {120, 20, 6},  {175, 25, 7},
    {200, 25, 8},  {270, 30, 9},  {315, 35, 9},  {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12},
    {512, 42, 13},
};

// The tags make Qt treat the tip as rich text. The text is inserted unescaped, so markup inside a
// translation takes effect too.
QString Tooltip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

QColor StyleColorOr(const QString& code, QColor fallback)
{
    bool ok = false;
    const QColor c = GUI::StyleColor(code, &ok);
    return ok ? c : fallback;
}

// Tells an untouched variant from one marked for removal: shortcutDelete marks with 99.999, which
// already fails this test.
bool IsFull(float v)
{
    return v >= 100.0f;
}

} // namespace

// ---- view widgets -----------------------------------------------------------

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // Restarting the drag here makes the first move report its distance from this press, not
        // from an older pointer position.
        m_posLast = pos;
        // A second press without a release seen keeps the first press as the
        // place a click is measured from.
        if (!m_bLeftDown) {
            m_posPress = pos;
            m_bLeftDown = true;
        }
        emit mousePressed(pos.x(), pos.y());
    } else if (event->button() == Qt::RightButton) {
        m_bRightDown = true;
    }
    QScrollArea::mousePressEvent(event);
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_bLeftDown = false;
        // Up to 4 pixels of movement on each axis still counts as a click. Pressed at (100, 100),
        // a release at (104, 97) is a click and one at (105, 100) is the end of a drag.
        if (std::abs(pos.x() - m_posPress.x()) <= 4 && std::abs(pos.y() - m_posPress.y()) <= 4)
            emit mouseReferenceReleased(pos.x(), pos.y());
    } else if (event->button() == Qt::RightButton) {
        m_bRightDown = false;
    }
    QScrollArea::mouseReleaseEvent(event);
}

// Qt delivers the second press of a double click here instead of to mousePressEvent, so m_posPress
// still holds the first press. That first click has normally already made the hovered picture the
// reference.
void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Recorded with or without a button held, because calcView compares this position with the
    // picture rectangles on every frame.
    m_posCurrent = pos;
    if (m_bLeftDown) {
        // The difference is last minus current, so a move to the right gives a negative X.
        // cursorDrag subtracts it again, which makes the pictures follow the pointer.
        emit cursorDrag(m_posLast.x() - pos.x(), m_posLast.y() - pos.y());
        emit mousePressed(pos.x(), pos.y());
    }
    m_posLast = m_posCurrent;
    QScrollArea::mouseMoveEvent(event);
}

void algorithmviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // The wheel zooms; it never scrolls the view, and a drag under way
    // keeps the zoom still.
    if (!(QApplication::mouseButtons() & Qt::LeftButton))
        emit wheelZoom(event->angleDelta().y());
    // Accepted even when the zoom is held still, so the event is not passed on to a parent widget.
    event->accept();
}

void algorithmviewQScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
}

algorithmviewQLabel::algorithmviewQLabel(QWidget* parent)
    : QLabel(parent)
{
    setMouseTracking(false);
}

void algorithmviewQLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pm = pixmap();
    if (pm.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(0, 0, width(), height()), pm, QRect(0, 0, pm.width(), pm.height()));
}

// ---- browser ------------------------------------------------------------------

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent)
    : HDRInfoDialog(parent)
{
    m_fFrameTime = 1.0f;
    m_fMaxZoom = 2.2f;
    m_fHalfCellX = 0.1f;
    m_fHalfCellY = 0.1f;

    QRect screen(0, 0, 1280, 1024);
    if (QScreen* s = QGuiApplication::primaryScreen())
        screen = s->geometry();
    // The view is twice as wide as high and starts at 90 % of the screen width, for example 1152 x
    // 576 on 1280 x 1024.
    float f = 0.9f;
    m_iViewWidth = static_cast<int>(f * static_cast<float>(screen.width()));
    m_iViewHeight = static_cast<int>(f * static_cast<float>(screen.width()) * 0.5f);
    // On very wide screens half the width can exceed the screen height, so the width shrinks in
    // steps of 5 %. On 5120 x 1440 the height falls from 2304 to about 1408 after seven steps. The
    // limit of 17 steps keeps f above zero.
    for (int i = 0; i < 17 && m_iViewHeight >= screen.height(); ++i) {
        f -= 0.05f;
        m_iViewWidth = static_cast<int>(f * static_cast<float>(screen.width()));
        m_iViewHeight = static_cast<int>(f * static_cast<float>(screen.width()) * 0.5f);
    }
    // Both sizes are used as divisors in cursorDrag and as frame dimensions in calcView, so they
    // must not be zero.
    m_iViewWidth = std::max(1, m_iViewWidth);
    m_iViewHeight = std::max(1, m_iViewHeight);

    setWindowTitle(tr("Varianten-Browser"));
    auto* layout = new QVBoxLayout;
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);

    m_pView = new algorithmviewQScrollArea(this);
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setMouseTracking(true);
    m_pView->setCursor(HDRCursor::OpenHand);
    m_pView->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pView->setAlignment(Qt::AlignCenter);
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pViewLabel = new algorithmviewQLabel(m_pView);
    // The label has the same size as the frameless view, so a pointer position in the view is also
    // a pixel position in the frame that calcView draws.
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewLabel->setMouseTracking(true);
    m_pViewLabel->setScaledContents(true);
    m_pView->setWidget(m_pViewLabel);
    // Moves over the label reach the view, which tracks the pointer.
    m_pViewLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_pView);

    auto* row = new QHBoxLayout;
    auto* hint = new QLabel(tr("Taste [Entf] zum Entfernen einer Variante"), this);
    row->addWidget(hint, 0, Qt::AlignLeft | Qt::AlignBottom);
    auto makeButton = [this](const QString& text, const QString& tip) {
        auto* b = new QPushButton(text, this);
        b->setFixedSize(136, 34);
        b->setToolTip(Tooltip(tip));
        return b;
    };
    m_pCompressButton = makeButton(tr("Komprimieren"), tr("tooltip VariantenBrowser komprimieren"));
    m_pResetButton = makeButton(tr("Zurücksetzen"), tr("tooltip VariantenBrowser zurücksetzen"));
    m_pExitButton = makeButton(tr("Browser schließen"), tr("tooltip VariantenBrowser schließen"));
    m_pCompressButton->setEnabled(false);
    row->addWidget(m_pCompressButton, 0, Qt::AlignRight | Qt::AlignBottom);
    row->addWidget(m_pResetButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    layout->addLayout(row);

    // The right button has no signal of its own: calcView reads m_bRightDown from the view
    // directly.
    connect(m_pView, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pView, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pView, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pView, &algorithmviewQScrollArea::mousePressed, this, &HDRAlgorithmBrowser::mousePressed);
    connect(m_pView, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);
    connect(m_pCompressButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::compressClicked);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::resetClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);
    m_iReferenceIndex = 0;
    // A variant counts as visible only above 0.5, so this value marks every slot as hidden until
    // SetImageAmount runs.
    for (float& v : m_fVisibility)
        v = 0.5f;
    for (float& a : m_fAppearScale)
        a = 0.05f;
}

// Stores the pointer without copying. A null pointer also zeroes the size, and calcView then draws
// a placeholder. Resetting the appear scale makes the picture grow in again from 5 % of its size;
// an index out of range is ignored.
void HDRAlgorithmBrowser::SetImageBufferPointer(unsigned char* pData, int iIndex, int iWidth, int iHeight)
{
    if (iIndex < 0 || iIndex >= kMaxImages)
        return;
    m_pImageBuffers[iIndex] = pData;
    m_iImageWidth[iIndex] = pData ? iWidth : 0;
    m_iImageHeight[iIndex] = pData ? iHeight : 0;
    m_fAppearScale[iIndex] = 0.05f;
}

// Makes the first iImageAmount slots fully visible and hides the rest, which also undoes removals
// from an earlier use. An amount of 600 is cut to 512.
void HDRAlgorithmBrowser::SetImageAmount(int iImageAmount)
{
    m_iImageAmount = std::clamp(iImageAmount, 0, kMaxImages);
    for (int i = 0; i < kMaxImages; ++i)
        m_fVisibility[i] = i < m_iImageAmount ? 100.0f : 0.5f;
}

// The list may be shorter than the number of pictures; calcView draws no caption for an index
// beyond its end.
void HDRAlgorithmBrowser::SetOperatorNames(const QStringList& names)
{
    m_lOperatorNames = names;
}

int HDRAlgorithmBrowser::GetVisibleImageAmount() const
{
    int n = 0;
    for (int i = 0; i < kMaxImages; ++i)
        if (m_fVisibility[i] > 0.5f)
            ++n;
    return n;
}

// The amount and the visibility stay as they are, so a frame drawn afterwards would show
// placeholders instead of reading old memory. Calling it twice does no harm, as happens when
// done() and then RunVariants clear the buffers.
void HDRAlgorithmBrowser::ClearImageBuffers()
{
    for (int i = 0; i < kMaxImages; ++i) {
        m_pImageBuffers[i] = nullptr;
        m_iImageWidth[i] = 0;
        m_iImageHeight[i] = 0;
    }
}

void HDRAlgorithmBrowser::CloseControlled()
{
    // done() leaves this value alone, so RunVariants still finds -2 after exec() returns. The next
    // opening sets it back to -1.
    m_iSelectedIndex = -2;
    reject();
}

// Slots are filled in the order of the list, so the returned index is also the position in
// variants. Entries beyond kMaxImages are not shown and cannot be picked. The vectors must stay
// unchanged until this returns, because the slots point into them.
int HDRAlgorithmBrowser::RunVariants(const std::vector<IOptimizerMainWindow::SVariant>& variants,
                                     const QStringList& names, int reference)
{
    ClearImageBuffers();
    const int count = std::min(static_cast<int>(variants.size()), kMaxImages);
    for (int i = 0; i < count; ++i) {
        const IOptimizerMainWindow::SVariant& v = variants[static_cast<size_t>(i)];
        // calcView reads width * 3 bytes per row without padding, so a shorter buffer would be
        // read past its end. A 200 x 100 picture needs 60000 bytes. The product is formed in
        // size_t to avoid overflowing int.
        const bool whole = !v.rgb.empty() && v.width > 0 && v.height > 0 &&
            v.rgb.size() >= static_cast<size_t>(v.width) * static_cast<size_t>(v.height) * 3;
        // The cast only fits the parameter type; the browser draws from the buffer and does not
        // write to it.
        SetImageBufferPointer(whole ? const_cast<unsigned char*>(v.rgb.data()) : nullptr, i, v.width, v.height);
    }
    SetImageAmount(count);
    SetOperatorNames(names);
    // A reference outside the list leaves the previous index in place. calcView checks the index
    // against the count before it reads that picture.
    if (reference >= 0 && reference < count)
        m_iReferenceIndex = reference;
    exec();
    ClearImageBuffers();
    return m_iSelectedIndex;
}

void HDRAlgorithmBrowser::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("HDRAlgorithmBrowser"));
    const std::pair<const char*, void (HDRAlgorithmBrowser::*)()> table[] = {
        {"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},
        {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
        {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft},
        {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
        {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},
        {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
        {"toStart", &HDRAlgorithmBrowser::shortcutToStart},
        {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
        {"select", &HDRAlgorithmBrowser::shortcutSelect},
        {"delete", &HDRAlgorithmBrowser::shortcutDelete},
        {"compress", &HDRAlgorithmBrowser::compressClicked},
        {"reset", &HDRAlgorithmBrowser::resetClicked},
    };
    // A shortcut the helper does not supply is skipped. The compress and reset entries call the
    // button slots directly, which is why compressClicked checks the button state itself.
    for (const auto& [name, slot] : table)
        if (QShortcut* s = helper->CreateShortcut(this, QString::fromLatin1(name), CShortcutHelper::eNONE))
            connect(s, &QShortcut::activated, this, slot);
}

// Picks the smallest listed grid that holds the visible variants. Seven landscape pictures get the
// row for 8, a 4 x 2 grid with one empty cell; zero gets 1 x 1.
void HDRAlgorithmBrowser::GridFor(int visible, bool portrait, int& columns, int& rows)
{
    const SGridStep* begin = portrait ? std::begin(kPortraitGrid) : std::begin(kLandscapeGrid);
    const SGridStep* end = portrait ? std::end(kPortraitGrid) : std::end(kLandscapeGrid);
    for (const SGridStep* s = begin; s != end; ++s)
        if (visible <= s->iUpTo) {
            columns = s->iColumns;
            rows = s->iRows;
            return;
        }
    columns = (end - 1)->iColumns;
    rows = (end - 1)->iRows;
}

void HDRAlgorithmBrowser::showEvent(QShowEvent* event)
{
    // Each opening starts at the whole grid with nothing picked; restoring
    // the minimised browser keeps the user's zoom and place, and its timer.
    if (!event->spontaneous()) {
        m_iHoverIndex = -1;
        m_iSelectedIndex = -1;
        // If the window closed with the right button held, the view may not have seen the release,
        // and the next opening would start in compare mode.
        m_pView->m_bRightDown = false;
        m_fMaxZoom = 2.2f;
        // Current and target values are set together, so the window opens at rest instead of
        // gliding from the last position.
        m_fZoomTarget = m_fZoom = 1.0f;
        m_fPanTargetX = m_fPanX = 0.5f;
        m_fPanTargetY = m_fPanY = 0.5f;

        // One frame is drawn before the measurement and five are timed. Their average plus a
        // reserve of one half becomes the raw frame time.
        calcView();
        const double start = MP_UI_GetActualTime();
        for (int i = 0; i < 5; ++i)
            calcView();
        m_fFrameTime = static_cast<float>(MP_UI_CalcTimeDifference(start) / 5.0 * 1.5);
        const bool verbose = MP_UI_GetShowExecuteKernelOutput() != 0;
        if (verbose)
            std::printf("Synctime %f", static_cast<double>(m_fFrameTime));
        // Rounds up to a fixed timer step. An average of 12 gives 18 with the reserve and so
        // 33.33; anything from 65 upwards gets 100.
        if (m_fFrameTime < 16.0f)
            m_fFrameTime = 16.66f;
        else if (m_fFrameTime < 32.0f)
            m_fFrameTime = 33.33f;
        else if (m_fFrameTime < 49.0f)
            m_fFrameTime = 50.0f;
        else if (m_fFrameTime < 65.0f)
            m_fFrameTime = 66.66f;
        else
            m_fFrameTime = 100.0f;
        if (verbose) {
            std::printf(" to %f\n", static_cast<double>(m_fFrameTime));
            std::fflush(stdout);
        }
        // A dialog shown again without passing through done() would still have its old timer, and
        // two timers would run the animation at double pace.
        delete m_pRefreshTimer;
        m_pRefreshTimer = new QTimer(this);
        connect(m_pRefreshTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
        m_pRefreshTimer->start(static_cast<int>(m_fFrameTime));
    }
    QDialog::showEvent(event);
}

void HDRAlgorithmBrowser::done(int r)
{
    // The timer goes first, so no further tick can draw once the picture pointers are cleared.
    // QDialog's accept() and reject() both lead through done().
    delete m_pRefreshTimer;
    m_pRefreshTimer = nullptr;
    // The caller frees its pictures once the window has closed.
    ClearImageBuffers();
    QDialog::done(r);
}

// Draws one frame and advances every animation by one step. Time is taken as m_fFrameTime per call
// and not measured, so late ticks slow the motion down. Without a buffer, zoom and pan still move,
// but fading, hover and the grid keep their last state.
void HDRAlgorithmBrowser::calcView()
{
    const int W = m_iViewWidth;
    const int H = m_iViewHeight;
    const float T = m_fFrameTime;
    void* buffer = MP_UpdateBuffer(static_cast<size_t>(W) * static_cast<size_t>(H) * 4);

    // Each call closes a fixed share of the remaining gap, so motion starts fast and ends softly.
    // At a frame time of 16.66 the share is about 17 % for zoom and 27 % for pan; longer frames
    // take a larger share.
    m_fZoom += 2.0f * 0.005f * T * (m_fZoomTarget - m_fZoom);
    m_fPanX += 2.0f * 0.008f * T * (m_fPanTargetX - m_fPanX);
    m_fPanY += 2.0f * 0.008f * T * (m_fPanTargetY - m_fPanY);

    if (buffer) {
        // The image wraps the buffer without copying, four bytes per pixel and no row padding,
        // matching the size requested above.
        QImage frame(static_cast<uchar*>(buffer), W, H, W * 4, QImage::Format_RGB32);
        frame.fill(StyleColorOr(QStringLiteral("STYLE_BACKGROUND+1"), QColor(46, 46, 46)));
        const QColor border = StyleColorOr(QStringLiteral("STYLE_BORDERCOLOR"), QColor(0, 0, 0));

        const int count = m_iImageAmount;
        int visible = 0;
        for (int n = 0; n < count; ++n)
            if (m_fVisibility[n] > 0.5f)
                ++visible;
        bool portrait = false;
        // The first picture present decides the orientation for the whole grid, even if it is
        // hidden, so removing variants does not switch tables.
        for (int n = 0; n < count; ++n)
            if (m_pImageBuffers[n]) {
                portrait = m_iImageWidth[n] < m_iImageHeight[n];
                break;
            }
        GridFor(visible, portrait, m_iColumns, m_iRows);
        const int C = m_iColumns;
        const int R = m_iRows;
        // Half a cell is the margin cursorDrag and PanStep keep, so the view centre stays between
        // the centres of the outer cells. Four columns give 0.125 and a pan range of 0.125 to
        // 0.875.
        m_fHalfCellX = 0.5f / static_cast<float>(std::max(1, C));
        m_fHalfCellY = 0.5f / static_cast<float>(std::max(1, R));

        const QPoint pointer = m_pView->m_posCurrent;
        const int previousHover = m_iHoverIndex;
        int hover = -1;
        QPainter painter(&frame);
        // k counts occupied cells while n is the slot. Hidden slots do not advance k, so later
        // pictures move up and close the gap.
        int k = 0;
        for (int n = 0; n < count; ++n) {
            float& v = m_fVisibility[n];
            if (v <= 0.5f)
                continue;
            // Visibility doubles as state. Values from 25 to below 100 are marked for removal and
            // sink toward 25 without passing it, so the picture stays dimly visible. Below 25 it
            // loses a tenth per frame; from 24.999 it drops under 0.5 and out of the grid after 38
            // frames.
            if (v >= 25.0f && v < 100.0f)
                v -= 0.1f * (v - 25.0f);
            else if (v < 25.0f)
                v *= 0.9f;
            // Takes the cell centre as a fraction of the grid, measures it from the pan point and
            // zooms around the view centre. With W = 1000, four columns and pan 0.5, the second
            // column lies at 375 for zoom 1 and at 250 for zoom 2. A larger pan value moves the
            // pictures right.
            const float cx = static_cast<float>(W) *
                (0.5f + m_fZoom * ((static_cast<float>(k % C) + 0.5f) / static_cast<float>(C) - (1.0f - m_fPanX)));
            const float cy = static_cast<float>(H) *
                (0.5f + m_fZoom * ((static_cast<float>(k / C) + 0.5f) / static_cast<float>(R) - (1.0f - m_fPanY)));
            ++k;
            const int pw = m_iImageWidth[n];
            const int ph = m_iImageHeight[n];
            // Placeholders leave the loop before the hover test, so they cannot be picked, deleted
            // or made the reference.
            if (!m_pImageBuffers[n] || pw <= 0 || ph <= 0) {
                // A placeholder the size of a cell at the current zoom.
                const float cw = static_cast<float>(W) / static_cast<float>(C) * m_fZoom * 0.9f;
                const float ch = static_cast<float>(H) / static_cast<float>(R) * m_fZoom * 0.9f;
                const QRect r(static_cast<int>(cx - cw / 2), static_cast<int>(cy - ch / 2), static_cast<int>(cw),
                              static_cast<int>(ch));
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                painter.setOpacity(0.1);
                painter.fillRect(r, Qt::black);
                painter.setOpacity(1.0);
                painter.setPen(border);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
                continue;
            }
            // The scale that fits the picture into its cell. A 500 x 250 picture in a 250 x 250
            // cell gets min(0.5, 1.0) = 0.5.
            const float s = std::min(std::floor(static_cast<float>(W / C)) / static_cast<float>(pw),
                                     std::floor(static_cast<float>(H / R)) / static_cast<float>(ph));
            // At this zoom a picture pixel covers one screen pixel, about 2.1 for a scale of 0.5.
            // The cap on q below keeps pictures from being enlarged further. The last picture
            // processed sets the limit for the next zoom input.
            m_fMaxZoom = 1.0f / (0.95f * s);
            const float q = std::min(1.0f, 0.95f * s * m_fZoom);
            float& a = m_fAppearScale[n];
            // Pictures grow in one after another: the root term is 1 for the first slot and
            // smaller for later ones. At 16.66 the first gains about 0.05 per frame and is full
            // size after some 20 frames, while the last of 512 gains about 0.014.
            a = std::min(1.0f, std::max(0.05f, a + std::pow(static_cast<float>(count - n) / static_cast<float>(count),
                                                            0.2f) * T * 0.002f * 1.5f));
            const int dw = static_cast<int>(static_cast<float>(pw) * a * q);
            const int dh = static_cast<int>(static_cast<float>(ph) * a * q);
            const int left = static_cast<int>(cx - static_cast<float>(dw) / 2);
            const int top = static_cast<int>(cy - static_cast<float>(dh) / 2);
            const int right = static_cast<int>(cx + static_cast<float>(dw) / 2);
            const int bottom = static_cast<int>(cy + static_cast<float>(dh) / 2);
            const bool hovered = left <= pointer.x() && pointer.x() < right && top <= pointer.y() && pointer.y() < bottom;
            if (hovered)
                hover = n;
            // Skipped only here, after the fade, the appear scale and the zoom limit have been
            // updated, so pictures outside the view keep pace with the rest.
            if (right < 0 || left > W || bottom < 0 || top > H)
                continue;
            // While the right button is held, the reference is drawn in place of the hovered
            // picture and inside the same rectangle. It relies on the hover of the previous frame,
            // so it starts one frame after the pointer arrives.
            const bool compare = m_pView->m_bRightDown && n == previousHover && m_iReferenceIndex >= 0 &&
                m_iReferenceIndex < count && m_iReferenceIndex != n && m_pImageBuffers[m_iReferenceIndex];
            const int shown = compare ? m_iReferenceIndex : n;
            // The row length must be given, since QImage otherwise expects rows padded to four
            // bytes.
            const QImage picture(m_pImageBuffers[shown], m_iImageWidth[shown], m_iImageHeight[shown],
                                 m_iImageWidth[shown] * 3, QImage::Format_RGB888);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setOpacity(v / 100.0f);
            painter.drawImage(QRect(left, top, dw, dh), picture);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            if (n == m_iReferenceIndex && !compare) {
                QPen pen(QColor(128, 255, 128), 2, Qt::DashLine);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.setOpacity(0.5);
                painter.drawRect(QRect(QPoint(left - 4, top - 4), QPoint(left + dw + 3, top + dh + 3)));
            }
            float b = 0.0f;
            int grey = 176;
            if (hovered) {
                painter.setPen(QPen(Qt::white, 2));
                painter.setBrush(Qt::NoBrush);
                painter.setOpacity(0.75);
                painter.drawRect(QRect(left, top, dw, dh));
                // Caption size follows the picture width: 350 pixels add 5 to the base, which is 5
                // for a view 1200 wide. The higher limit for the hovered picture only shows above
                // 840 pixels.
                b = std::min(14.0f, static_cast<float>(dw) / 70.0f);
                grey = 255;
            } else {
                b = std::min(12.0f, static_cast<float>(dw) / 70.0f);
            }
            const QString caption = shown < m_lOperatorNames.size() ? m_lOperatorNames[shown] : QString();
            if (!caption.isEmpty()) {
                QFont font(QStringLiteral("Arial"));
                font.setPointSize(std::max(1, static_cast<int>(static_cast<float>(W) / 240.0f + b)));
                font.setStyleStrategy(QFont::NoAntialias);
                painter.setFont(font);
                painter.setOpacity(v / 100.0f);
                // The box is centred on the picture's column and sits near its upper edge, but is
                // far wider than a cell, so long captions are not clipped to it.
                const QRect textRect(static_cast<int>(cx) - static_cast<int>(static_cast<float>(W) * 0.4f),
                                     static_cast<int>(cy - 0.45f * static_cast<float>(dh)) -
                                         static_cast<int>(static_cast<float>(H) * 0.05f),
                                     static_cast<int>(static_cast<float>(W) * 0.8f),
                                     static_cast<int>(static_cast<float>(H) * 0.1f));
                painter.setPen(QColor(16, 16, 16));
                painter.drawText(textRect.translated(2, 2), Qt::AlignCenter, caption);
                painter.setPen(compare ? QColor(128, 255, 128) : QColor(grey, grey, grey));
                painter.drawText(textRect, Qt::AlignCenter, caption);
            }
            painter.setOpacity(1.0);
        }
        painter.end();
        // Published only after the loop, because the compare test above needs the old value
        // throughout the frame.
        m_iHoverIndex = hover;
        // fromImage makes the label's own copy, so the buffer can be reused for the next frame.
        m_pViewLabel->setPixmap(QPixmap::fromImage(frame));
    }

    bool fading = false;
    for (int n = 0; n < m_iImageAmount; ++n)
        if (m_fVisibility[n] >= 25.0f && m_fVisibility[n] < 100.0f)
            fading = true;
    m_pCompressButton->setEnabled(fading);
}

// Sends every marked variant into its final fade. The grid closes up only when calcView has taken
// them below the visible limit.
void HDRAlgorithmBrowser::compressClicked()
{
    if (!m_pCompressButton->isEnabled())
        return;
    bool referenceGone = false;
    for (int n = 0; n < m_iImageAmount; ++n)
        if (m_fVisibility[n] >= 25.0f && m_fVisibility[n] < 100.0f) {
            // Just under 25, which moves the variant from the dimming branch of calcView to the
            // one that fades it out.
            m_fVisibility[n] = 24.999f;
            if (n == m_iReferenceIndex)
                referenceGone = true;
        }
    // The reference should not vanish with the removed variants, so the first unmarked one takes
    // over. If there is none, the index stays.
    if (referenceGone)
        for (int n = 0; n < m_iImageAmount; ++n)
            if (IsFull(m_fVisibility[n])) {
                m_iReferenceIndex = n;
                break;
            }
}

// Brings back compressed variants as well, since their picture pointers were kept. They return at
// full size because the appear scale is not reset.
void HDRAlgorithmBrowser::resetClicked()
{
    for (int n = 0; n < m_iImageAmount; ++n)
        m_fVisibility[n] = 100.0f;
    shortcutToStart();
}

void HDRAlgorithmBrowser::exitClicked()
{
    m_iSelectedIndex = -1;
    reject();
}

void HDRAlgorithmBrowser::doubleClick()
{
    shortcutSelect();
}

void HDRAlgorithmBrowser::wheelZoom(qint32 iDelta)
{
    // A usual wheel notch of 120 changes the target by about 0.2 at a frame time of 16.66. The
    // inner max keeps the clamp range valid when small pictures give a limit below 1.
    m_fZoomTarget = std::clamp(m_fZoomTarget + static_cast<float>(iDelta) * m_fFrameTime * 0.0001f, 1.0f,
                               std::max(1.0f, m_fMaxZoom));
}

// Dividing by view size and zoom keeps the pictures under the pointer. At zoom 2 in a view 1000
// wide, 100 pixels change the pan by 0.05, which calcView turns back into 100 pixels. With one
// column the range shrinks to 0.5 and the pan is fixed.
void HDRAlgorithmBrowser::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    const float zoom = m_fZoom > 0.0f ? m_fZoom : 1.0f;
    m_fPanTargetX = std::clamp(m_fPanTargetX - static_cast<float>(iDeltaX) / static_cast<float>(m_iViewWidth) / zoom,
                               m_fHalfCellX, 1.0f - m_fHalfCellX);
    m_fPanTargetY = std::clamp(m_fPanTargetY - static_cast<float>(iDeltaY) / static_cast<float>(m_iViewHeight) / zoom,
                               m_fHalfCellY, 1.0f - m_fHalfCellY);
}

void HDRAlgorithmBrowser::mousePressed(qint32, qint32) {}

void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32)
{
    // A click beside the pictures or on a placeholder keeps the current reference.
    if (m_iHoverIndex >= 0)
        m_iReferenceIndex = m_iHoverIndex;
}

void HDRAlgorithmBrowser::ZoomStep(float direction)
{
    // Two steps cover the whole zoom range, or four with more than 150 pictures. With a limit of
    // 2.2 the targets are 1.6 and then 2.2.
    const float step = (m_fMaxZoom - 1.0f) * (m_iImageAmount > 150 ? 0.25f : 0.5f);
    m_fZoomTarget = std::clamp(m_fZoomTarget + direction * step, 1.0f, std::max(1.0f, m_fMaxZoom));
}

// Moves the target by whole cells. A positive dx shifts the pictures right and so shows what lies
// further left, which is why shortcutMoveLeft passes +1.
void HDRAlgorithmBrowser::PanStep(float dx, float dy)
{
    m_fPanTargetX = std::clamp(m_fPanTargetX + dx / static_cast<float>(std::max(1, m_iColumns)), m_fHalfCellX,
                               1.0f - m_fHalfCellX);
    m_fPanTargetY = std::clamp(m_fPanTargetY + dy / static_cast<float>(std::max(1, m_iRows)), m_fHalfCellY,
                               1.0f - m_fHalfCellY);
}

void HDRAlgorithmBrowser::shortcutZoomIn() { ZoomStep(1.0f); }
void HDRAlgorithmBrowser::shortcutZoomOut() { ZoomStep(-1.0f); }
void HDRAlgorithmBrowser::shortcutMoveLeft() { PanStep(1.0f, 0.0f); }
void HDRAlgorithmBrowser::shortcutMoveRight() { PanStep(-1.0f, 0.0f); }
void HDRAlgorithmBrowser::shortcutMoveUp() { PanStep(0.0f, 1.0f); }
void HDRAlgorithmBrowser::shortcutMoveDown() { PanStep(0.0f, -1.0f); }

void HDRAlgorithmBrowser::shortcutToStart()
{
    // Only targets are set, so the view glides back over the next frames.
    m_fZoomTarget = 1.0f;
    shortcutToCenter();
}

void HDRAlgorithmBrowser::shortcutToCenter()
{
    m_fPanTargetX = 0.5f;
    m_fPanTargetY = 0.5f;
}

void HDRAlgorithmBrowser::shortcutSelect()
{
    // With nothing hovered this stores -1 and the window stays open. Otherwise the index must be
    // set before accept(), because RunVariants returns it once the window has closed.
    m_iSelectedIndex = m_iHoverIndex;
    if (m_iSelectedIndex >= 0)
        accept();
}

// Toggles the removal mark of the hovered variant; the picture itself stays until compressClicked
// runs.
void HDRAlgorithmBrowser::shortcutDelete()
{
    const int n = m_iHoverIndex;
    if (n < 0 || n >= m_iImageAmount)
        return;
    int full = 0;
    for (int i = 0; i < m_iImageAmount; ++i)
        if (IsFull(m_fVisibility[i]))
            ++full;
    float& v = m_fVisibility[n];
    // Marking needs two unmarked variants, so the last one cannot be removed. With fewer than two,
    // a marked variant can still be restored to 100. The exact comparison works because 100 is
    // always assigned as a literal.
    if (full >= 2)
        v = v == 100.0f ? 99.999f : 100.0f;
    else if (v < 100.0f)
        v = 100.0f;
}
