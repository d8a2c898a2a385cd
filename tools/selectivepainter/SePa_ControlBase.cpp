/*
 * Implements the shared behaviour of the painter's control pages: the rule that enables them,
 * scroll positions that survive disabling, and the stack of pages per mask type. A page's Update
 * asks SePa_IsPageEnabled and passes the answer to setEnabled, which in the scroll area also
 * stores or restores the position. The stack keeps the wanted index apart from the page on view,
 * and its pages colour themselves to match the group box behind them.
 */
#include "SePa_ControlBase.h"

#include "SePa_CentralControls.h"
#include "SePa_Painter.h"
#include "selectivepainter.h"

#include "GUI_AppServices.h"
#include "GUI_Helper.h"
#include "Helper_Math.h"
#include "Helper_Trace.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

// Without a window a page counts as disabled. With one, its painter and central controls must
// already exist, as both are used directly.
bool SePa_IsPageEnabled(const CSelectivePainter* painter)
{
    if (!painter)
        return false;
    if (painter->GetPainter()->IsPickMaskMode())
        return false;
    return painter->GetCentralControls()->IsImageActive();
}

// The header only forward-declares the window class, and turning its pointer into a QWidget
// pointer needs the full type, which is known here. The page template can therefore pass its
// parent on without including the window's header.
QWidget* SePa_Window(CSelectivePainter* painter)
{
    return painter;
}

// The text goes into the markup unescaped, so tags within a translation take effect.
QString SePa_ToolTip(const QString& translated)
{
    return QStringLiteral("<H3><p>") + translated + QStringLiteral("</p></H3><p></p>");
}

// --- Scroll area ------------------------------------------------------------------

CSePa_ScrollArea::CSePa_ScrollArea(QWidget* parent) : GUI::CScrollArea(parent, true)
{
    ClearVisibleRegion();
    // A position stored for the old range may point at different content in a new one, so a range
    // change discards it.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

void CSePa_ScrollArea::setEnabled(bool enabled)
{
    if (isEnabled() == enabled)
        return;
    Helper::TraceLine(QStringLiteral("CSePa_ScrollArea::setEnabled(): %1").arg(enabled ? 1 : 0));
    // Read before the state changes, so that the value is the one the user left.
    if (!enabled)
        StoreVisibleRegion();
    QWidget::setEnabled(enabled);
    RestoreVisibleRegion();
}

void CSePa_ScrollArea::StoreVisibleRegion()
{
    m_iVisibleRegion = verticalScrollBar()->value();
}

// Does nothing without a stored value, which is marked by -1, or if that value lies outside the
// bar's range or is already set. With 120 stored and a range of 0 to 400, a bar standing at 0 goes
// back to 120. The stored value is kept afterwards.
void CSePa_ScrollArea::RestoreVisibleRegion()
{
    Helper::TraceLine(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion()"));
    QScrollBar* bar = verticalScrollBar();
    if (!IsVisibleRegionAvailable() || !Helper::MathIsInRange(m_iVisibleRegion, bar->minimum(), bar->maximum())
        || m_iVisibleRegion == bar->value())
        return;
    bar->setValue(m_iVisibleRegion);
    Helper::TraceLine(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored."));
}

void CSePa_ScrollArea::VerticalRangeChanged(int, int)
{
    Helper::TraceLine(QStringLiteral("CSePa_ScrollArea::VerticalRangeChanged()"));
    ClearVisibleRegion();
}

// --- Page controls ----------------------------------------------------------------

CSePa_PageControls::CSePa_PageControls(CSelectivePainter* painter)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(painter)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 14, 12, 18);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setObjectName(QStringLiteral("sepa_close"));
    m_pCloseButton->setFixedSize(330, 34);
    m_pCloseButton->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Close")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignHCenter);
    connect(m_pCloseButton, &QPushButton::clicked, painter, &CSelectivePainter::OnClose);
}

// --- Type stack -------------------------------------------------------------------

CSePa_TypeControlStack::CNestedTypeControl::CNestedTypeControl(QGroupBox* groupBox)
    : QWidget(groupBox), m_pGroupBox(groupBox)
{
}

// Works out which part of the box's height the page covers and takes the two gradient colours at
// those points. In a box 400 high, a page at y = 100 with height 200 runs from 0.25 to 0.75. The
// box must be an ancestor of the page for mapTo; the empty page has none and stays unpainted.
void CSePa_TypeControlStack::CNestedTypeControl::SetBackground()
{
    if (!m_pGroupBox)
        return;
    // The box's height is the divisor below, so its layout is brought up to date first.
    m_pGroupBox->adjustSize();
    const int H = m_pGroupBox->height();
    if (H <= 0)
        return;
    const float y = static_cast<float>(mapTo(m_pGroupBox, QPoint(0, 0)).y());
    const float h = static_cast<float>(height());
    const float fStart = y / static_cast<float>(H);
    const float fEnd = (y + h) / static_cast<float>(H);
    bool ok1 = false, ok2 = false;
    const QColor top = GUI::StyleColor(QStringLiteral("STYLE_BOXCOLOR+1"), &ok1);
    const QColor bottom = GUI::StyleColor(QStringLiteral("STYLE_BOXCOLOR"), &ok2);
    // If either style colour is missing, the page keeps the style sheet it had.
    if (!ok1 || !ok2)
        return;
    const QColor start = Helper::MathLerp<QColor>(top, bottom, fStart).darker(115);
    const QColor end = Helper::MathLerp<QColor>(top, bottom, fEnd).darker(115);
    // The selector matches by object name, so a page needs the name TypeControl to get the
    // gradient. The # before each placeholder stays and becomes the prefix of the hex value.
    QString sheet = QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                                   "#ColorStart, stop: 1 #ColorEnd); }");
    sheet.replace(QStringLiteral("ColorStart"), GUI::RGBToHexString(start.red(), start.green(), start.blue(), 1.0f));
    sheet.replace(QStringLiteral("ColorEnd"), GUI::RGBToHexString(end.red(), end.green(), end.blue(), 1.0f));
    setStyleSheet(sheet);
}

void CSePa_TypeControlStack::CNestedTypeControl::resizeEvent(QResizeEvent* e)
{
    SetBackground();
    QWidget::resizeEvent(e);
}

void CSePa_TypeControlStack::CNestedTypeControl::showEvent(QShowEvent* e)
{
    SetBackground();
    QWidget::showEvent(e);
}

CSePa_TypeControlStack::CSePa_TypeControlStack(QWidget* parent) : QStackedWidget(parent)
{
    // Page 0 is an empty page for "nothing to show", which shifts the type pages up by one.
    auto* empty = new CNestedTypeControl(nullptr);
    empty->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    empty->setObjectName(QStringLiteral("TypeControl"));
    auto* layout = new QVBoxLayout(empty);
    layout->setContentsMargins(0, 0, 0, 0);
    addWidget(empty);
}

// Shows the page for m_iCurrentIndex, or the empty one. Index 2 means stack page 3, and -1 leads
// to the empty page. A target beyond the pages added so far leaves the view unchanged.
void CSePa_TypeControlStack::ShowCurrentIndex(bool show)
{
    const int target = show ? m_iCurrentIndex + 1 : 0;
    if (target == currentIndex() || target < 0 || target >= count())
        return;
    setCurrentIndex(target);
    // A stacked widget normally takes the size of its largest page. Ignored pages drop out of that
    // calculation, so the stack shrinks to the page on view.
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding,
                                 i == target ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

void CSePa_TypeControlStack::enterEvent(QEnterEvent* e)
{
    // Compares the wanted index, not the stack's own, which would be 4 for this page.
    if (m_iCurrentIndex == 3)
        emit SigEnter();
    QStackedWidget::enterEvent(e);
}

void CSePa_TypeControlStack::leaveEvent(QEvent* e)
{
    if (m_iCurrentIndex == 3)
        emit SigLeave();
    QStackedWidget::leaveEvent(e);
}
