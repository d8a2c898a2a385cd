/*
 * Runs the canvas of the crop window: it fits the picture area into the widget, feeds mouse and
 * keyboard input to the selection object and paints the pixmap with the caption and selection on
 * top. The crop settings stay in the window and are reached through references, so a write here is
 * seen there at once. Input handlers follow one pattern: check for a pixmap, let the selection
 * change, then emit SigUpdate so the window can render. Until SetImageFrameRel has supplied a
 * frame, the selection ignores that input.
 */
#include "croplabel.h"

#include "GUI_Helper.h"
#include "cropselection.h"
#include "cropwindow.h"
#include "shortcuthelper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSignalMapper>

// The selection is built while this label is still under construction; its constructor only keeps
// the pointer, so nothing of the label is used early.
CCropLabel::CCropLabel(CCropWindow* window)
    : GUI::CBaseLabel(window)
    , m_pWindow(window)
    , m_pSelection(new CCropSelection(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_MouseTracking, true);
    setMouseTracking(true);
    Reset();
}

CCropLabel::~CCropLabel()
{
    delete m_pSelection;
}

void CCropLabel::Reset()
{
    // Emptying the selection's frame is what lets the next SetImageFrameRel take effect, because
    // SetFrame ignores a new frame while it holds one.
    m_pSelection->Reset();
    m_rImageFrame = Helper::SRangedRect<int>();
}

void CCropLabel::SetImageFrameRel(const Helper::SRangedRectRel& rel)
{
    // The border leaves room for handles that sit on the picture's edge; paintEvent offsets the
    // pixmap by the same amount, so both must change together.
    const int margin = BorderSize();
    Helper::SRangedRect<int> area;
    area.SetRange(Helper::SRange<int>(margin, width() - margin), Helper::SRange<int>(margin, height() - margin));
    area.Maximise();
    m_rImageFrame = Helper::CombineRects(area, rel);
    m_pSelection->SetFrame(m_rImageFrame);
}

void CCropLabel::Update()
{
    m_pSelection->Update();
}

bool CCropLabel::HasSelection() const
{
    return m_pSelection->HasSelection();
}

bool CCropLabel::HasDefaultSelection() const
{
    return m_pSelection->HasDefaultSelection();
}

SCropData& CCropLabel::GetCropData() const
{
    return m_pWindow->m_sCropData;
}

CAspectRatio& CCropLabel::AspectRatio() const
{
    return m_pWindow->m_sCropData.aspectRatio;
}

int CCropLabel::HandleSize() const
{
    return std::max(m_pWindow->HandleSize(), 3);
}

bool CCropLabel::hasPixmap() const
{
    const QPixmap pm = pixmap();
    return GUI::IsPixmapValid(&pm);
}

void CCropLabel::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("CropWindow"));
    static const char* const actions[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    auto* mapper = new QSignalMapper(this);
    for (int modifier = 0; modifier < 3; ++modifier) {
        for (int action = 0; action < 4; ++action) {
            QShortcut* shortcut = helper->CreateShortcut(this, QString::fromLatin1(actions[action]),
                                                         static_cast<CShortcutHelper::EModifier>(modifier));
            if (!shortcut)
                continue;
            shortcut->setAutoRepeat(false);
            connect(shortcut, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
            // The id packs both loop indices: modifier 1 with moveUp gives 2 + 4 = 6, which
            // OnMoveSelection unpacks as steps[1] = 5 and QPoint(0, -5).
            mapper->setMapping(shortcut, action + 4 * modifier);
        }
    }
    connect(mapper, &QSignalMapper::mappedInt, this, &CCropLabel::OnMoveSelection);
}

void CCropLabel::OnMoveSelection(int id)
{
    if (!hasPixmap())
        return;
    // Plain keys step one pixel, Shift five, Ctrl ten.
    static constexpr int steps[3] = {1, 5, 10};
    QPoint step;
    if (id >= 0 && id < 12) {
        const int n = steps[id / 4];
        switch (id % 4) {
        case 0: step = QPoint(-n, 0); break;
        case 1: step = QPoint(n, 0); break;
        case 2: step = QPoint(0, -n); break;
        default: step = QPoint(0, n); break;
        }
    }
    // An id outside 0 to 11 leaves a null step, which the selection ignores.
    m_pSelection->OnMoveSelection(step);
    emit SigUpdate(0);
}

void CCropLabel::mousePressEvent(QMouseEvent* event)
{
    if (hasPixmap() && IsMouseInRange(event)) {
        m_pSelection->OnMousePressEvent(event);
        emit SigUpdate(3);
    }
    QLabel::mousePressEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (hasPixmap() && IsMouseInRange(event)) {
        m_pSelection->OnMouseMoveEvent(event);
        emit SigUpdate(0);
    }
    QLabel::mouseMoveEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (hasPixmap()) {
        m_pSelection->OnMouseReleaseEvent(event);
        emit SigUpdate(3);
    }
    QLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (hasPixmap() && m_pSelection->IsHitting(event->position().toPoint())) {
        // Reset also drops the frame, so the selection stays inert until the frame is laid out
        // again.
        m_pSelection->Reset();
        emit SigUpdate(3);
    }
    QWidget::mouseDoubleClickEvent(event);
}

void CCropLabel::leaveEvent(QEvent* event)
{
    if (hasPixmap()) {
        m_pSelection->OnLeaveEvent(event);
        emit SigUpdate(3);
    }
    QWidget::leaveEvent(event);
}

void CCropLabel::paintEvent(QPaintEvent*)
{
    if (!hasPixmap())
        return;
    QPainter painter(this);
    // Source mode copies the pixmap's alpha instead of blending it; SourceOver has to return
    // before the caption and the translucent guides.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int margin = BorderSize();
    painter.drawPixmap(margin, margin, pixmap());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_pWindow->Mode() == CCropWindow::eMODE_RESULT_IMAGE)
        DrawText(painter, Helper::CombineRects(m_rImageFrame, m_pSelection->GetRel()), GetCropData(), true);
    m_pSelection->OnPaint(painter);
}

void CCropLabel::DrawText(QPainter& painter, const Helper::SRangedRect<int>& rect, const SCropData& data,
                          bool drawBand) const
{
    CropData::DrawText(painter, rect, data, drawBand);
}
