/*
 * Builds the painter's two control bars and turns clicks and slider moves into calls on the shapes
 * held by the canvas. Neither bar stores shapes: each reaches the canvas through
 * m_pPainter->Canvas(), changes it there and then emits a signal. SigUpdate leads to a redraw,
 * while SigUpdateGeometry makes the painter write the shapes to its picker. Update() works the
 * other way and sets the enabled state of buttons and sliders from the canvas. Display mode and
 * strength are the bottom bar's own state, which the painter passes on when the preview is
 * rendered.
 */
#include "geometrycontrols.h"

#include "GUI_ContextMenuPushButton.h"
#include "GUI_Helper.h"
#include "Helper_Math.h"
#include "geometrylabel.h"
#include "geometrypainter.h"
#include "hdrslider.h"
#include "shortcuthelper.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSignalMapper>

#include <algorithm>
#include <cmath>

// While this is empty, GeometryContextMenu runs a real QMenu.
std::function<int(const QStringList&, const QList<bool>&)> CGePaBottomControls::s_MenuHook;

namespace {

// Translates at call time, so the key must be a literal marked with QT_TR_NOOP in the class named
// by context. The tags make Qt treat the tip as rich text.
QString tipText(const char* context, const char* key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate(context, key) + QStringLiteral("</p></H3><p></p>");
}

// A template because the command buttons are plain push buttons while the display buttons need the
// context menu class. An icon name the theme lacks gives an empty icon, so the button then shows
// only its tooltip.
template<typename Button>
Button* iconButton(QWidget* parent, const char* icon, const char* tip)
{
    auto* button = new Button(parent);
    button->setFixedSize(34, 34);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setToolTip(tipText("CGePaBottomControls", tip));
    return button;
}

} // namespace

// --- Top bar -------------------------------------------------------------------

int CGePaTopControls::SliderSpacing(int dialogWidth)
{
    // Scales with the dialog but never drops under 20: a width of 1000 gives 26, while 700 gives
    // 18.2, which rounds to 18 and is raised to 20.
    return std::max(Helper::MathRound(static_cast<float>(dialogWidth) * fSLIDER_SPACER_SCALE), 20);
}

CGePaTopControls::CGePaTopControls(CGeometryPainter* painter)
    : GUI::CGlobalSectionFrame(painter)
    , m_pPainter(painter)
{
    auto* layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setSpacing(20);
    // Expanding spacers before and after the sliders share the spare width, which keeps the group
    // centred.
    layout->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    struct SSliderText
    {
        const char* name;
        const char* left;
        const char* right;
        const char* tip;
    };
    // The row order decides what each slider edits, because SyncSliderControls addresses them by
    // index: 0 is the exponent, 1 the sharpness, 2 the intensity. Reordering the rows means
    // changing that method too.
    static const SSliderText texts[3] = {
        {QT_TR_NOOP("Rundung"), QT_TR_NOOP("Raute"), QT_TR_NOOP("Rechteck"),
         QT_TR_NOOP("tooltip Geometry Window Exponent")},
        {QT_TR_NOOP("Schärfe"), QT_TR_NOOP("Weich"), QT_TR_NOOP("Scharf"),
         QT_TR_NOOP("tooltip Geometry Window Sharpness")},
        {QT_TR_NOOP("Stärke"), QT_TR_NOOP("Gering"), QT_TR_NOOP("Hoch"),
         QT_TR_NOOP("tooltip Geometry Window Intensity")},
    };
    // Read once during construction, so the painter must have its final width before it creates
    // this bar.
    const int spacing = SliderSpacing(painter->width());
    for (int i = 0; i < 3; ++i) {
        auto* slider = new HDRSlider(this, tr(texts[i].name), tr(texts[i].left), tr(texts[i].right), QStringLiteral("%"), 0, 100,
                                     5, 1, true, QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"), true);
        slider->setFixedWidth(200);
        slider->SetValueWidth(28);
        slider->SetCenterValueF(0.5f);
        slider->setToolTip(tipText("CGePaTopControls", texts[i].tip));
        connect(slider, &HDRSlider::controlUpdated, this, &CGePaTopControls::OnSliderControlUpdated);
        connect(slider, &HDRSlider::controlFinished, this, &CGePaTopControls::OnSliderControlFinished);
        // Gaps go only between sliders, so three sliders get two.
        if (i > 0)
            layout->addSpacing(spacing);
        layout->addWidget(slider, 0, Qt::AlignCenter);
        m_apSliders[static_cast<size_t>(i)] = slider;
    }
    layout->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// The sliders edit the selected shape, so without a selection they are disabled.
void CGePaTopControls::Update()
{
    const bool selected = m_pPainter->Canvas()->IsGeometrySelected();
    for (HDRSlider* s : m_apSliders)
        s->SetEnabled(selected);
}

void CGePaTopControls::ResetsDialogControls()
{
    for (HDRSlider* s : m_apSliders)
        s->SetValueF(0.5f);
}

// Copies the three slider values in one direction: true loads them from the selected shape, false
// writes them to it. Without a selection it does nothing, so the sliders keep their last
// positions.
void CGePaTopControls::SyncSliderControls(bool toSliders)
{
    CGeometryLabel* canvas = m_pPainter->Canvas();
    if (!canvas->IsGeometrySelected())
        return;
    if (toSliders) {
        const SGeometryData& d = canvas->GetSelectedData();
        m_apSliders[0]->SetValueF(d.fExponent);
        m_apSliders[1]->SetValueF(d.fSharpness);
        m_apSliders[2]->SetValueF(d.fIntensity);
        return;
    }
    // Takes a full copy and overwrites three fields, so the shape's other data goes back
    // unchanged. The copy also detaches the values from the shared object that GetSelectedData
    // refills on every call.
    SGeometryData d = canvas->GetSelectedData();
    d.fExponent = m_apSliders[0]->GetValueF();
    d.fSharpness = m_apSliders[1]->GetValueF();
    d.fIntensity = m_apSliders[2]->GetValueF();
    canvas->SetSelectedData(d);
}

// Runs while a slider is being changed: the shape follows at once, but the signal emitted here
// asks only for a redraw.
void CGePaTopControls::OnSliderControlUpdated()
{
    SyncSliderControls(false);
    emit SigUpdate();
}

// Runs when the change is complete and emits the signal that takes the shapes to the picker.
void CGePaTopControls::OnSliderControlFinished()
{
    SyncSliderControls(false);
    emit SigUpdateGeometry();
}

// --- Bottom bar ----------------------------------------------------------------

CGePaBottomControls::CGePaBottomControls(CGeometryPainter* painter)
    : GUI::CGlobalSectionFrame(painter)
    , m_pPainter(painter)
{
    // The reset and finish buttons have the same width and stretch on either side of the inner
    // row, which therefore stays in the middle.
    auto* layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setSpacing(20);
    layout->addSpacing(9);

    m_pResetButton = new QPushButton(tr("Reset"), this);
    m_pResetButton->setFixedSize(212, 34);
    m_pResetButton->setToolTip(tipText("CGePaBottomControls", QT_TR_NOOP("tooltip Geometry Window Reset")));
    connect(m_pResetButton, &QPushButton::clicked, painter, &CGeometryPainter::OnReset);
    layout->addWidget(m_pResetButton, 1, Qt::AlignLeft);

    auto* inner = new QHBoxLayout;
    inner->setSpacing(20);
    // Creates a command button, appends it to the inner row and files it under its enum value, so
    // the call order sets the screen order and not the array order. A null slot leaves the button
    // unconnected for the caller to wire up.
    const auto add = [&](EButton b, const char* icon, const char* tip, void (CGePaBottomControls::*slot)()) {
        QPushButton* button = iconButton<QPushButton>(this, icon, tip);
        if (slot)
            connect(button, &QPushButton::clicked, this, slot);
        inner->addWidget(button, 0, Qt::AlignCenter);
        m_apButtons[b] = button;
    };
    add(eADD_POSITIVE, "GeometryAddPositive", QT_TR_NOOP("tooltip Geometry Window Add Positive"),
        &CGePaBottomControls::OnAddPos);
    add(eADD_NEGATIVE, "GeometryAddNegative", QT_TR_NOOP("tooltip Geometry Window Add Negative"),
        &CGePaBottomControls::OnAddNeg);
    inner->addSpacing(GUI::AdjustWidth(10));
    add(eINVERT_SELECTED, "GeometryInvert", QT_TR_NOOP("tooltip Geometry Window Invert Selected"),
        &CGePaBottomControls::OnInvertSelected);
    add(eDUPLICATE, "GeometryDuplicate", QT_TR_NOOP("tooltip Geometry Window Duplicate Selected"),
        &CGePaBottomControls::OnDuplicateSelected);
    add(eDELETE, "GeometrySingleDelete", QT_TR_NOOP("tooltip Geometry Window Delete Selected"),
        &CGePaBottomControls::OnDeleteSelected);
    inner->addSpacing(GUI::AdjustWidth(10));
    add(eINVERT_ALL, "GeometryInvertAll", QT_TR_NOOP("tooltip Geometry Window Invert All"),
        &CGePaBottomControls::OnInvertAll);
    inner->addSpacing(GUI::AdjustWidth(50));

    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    static const char* const displayIcons[3] = {"GeometryShowNone", "GeometryShowSingle", "GeometryShowAll"};
    static const char* const displayTips[3] = {
        QT_TR_NOOP("tooltip Geometry Window Display Geometries None"),
        QT_TR_NOOP("tooltip Geometry Window Display Geometries Single"),
        QT_TR_NOOP("tooltip Geometry Window Display Geometries All")};
    // The loop index is also the group id, and that id becomes the display mode.
    for (int i = 0; i < 3; ++i) {
        auto* button = iconButton<GUI::CContextMenuPushButton>(this, displayIcons[i], displayTips[i]);
        button->setCheckable(true);
        // Button 0 shows no shapes and gets id -1, which OnContextmenu ignores. The other two
        // share id 0, which opens the strength menu.
        button->SetContextMenuId(i == 0 ? -1 : 0);
        button->SetCheckedOnly(true);
        connect(button, &GUI::CContextMenuPushButton::SigContextMenu, this, &CGePaBottomControls::OnContextmenu);
        m_pDisplayGroup->addButton(button, i);
        inner->addWidget(button, 0, Qt::AlignCenter);
        m_apDisplayButtons[static_cast<size_t>(i)] = button;
    }
    // Pressed also fires for a programmatic click(), so the display shortcuts arrive here as well.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CGePaBottomControls::OnDisplayGeometriesChanged);
    inner->addSpacing(GUI::AdjustWidth(50));

    // Both selection buttons share one slot, so the mapper adds the direction: 1 for next, 0 for
    // previous.
    auto* mapper = new QSignalMapper(this);
    add(eSELECT_NEXT, "GeometrySelectNext", QT_TR_NOOP("tooltip Geometry Window Select Next Geometry"), nullptr);
    add(eSELECT_PREVIOUS, "GeometrySelectPrevious", QT_TR_NOOP("tooltip Geometry Window Select Previous Geometry"),
        nullptr);
    connect(m_apButtons[eSELECT_NEXT], &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    connect(m_apButtons[eSELECT_PREVIOUS], &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    mapper->setMapping(m_apButtons[eSELECT_NEXT], 1);
    mapper->setMapping(m_apButtons[eSELECT_PREVIOUS], 0);
    connect(mapper, &QSignalMapper::mappedInt, this, &CGePaBottomControls::OnSelectOther);
    layout->addLayout(inner);

    m_pFinishButton = new QPushButton(tr("Beenden"), this);
    m_pFinishButton->setFixedSize(212, 34);
    m_pFinishButton->setToolTip(tipText("CGePaBottomControls", QT_TR_NOOP("tooltip Geometry Window Beenden")));
    connect(m_pFinishButton, &QPushButton::clicked, painter, &CGeometryPainter::OnFinish);
    layout->addWidget(m_pFinishButton, 1, Qt::AlignRight);
    layout->addSpacing(9);
}

// Derives every enabled state from the canvas, so it has to run after each change to the shapes or
// the selection.
void CGePaBottomControls::Update()
{
    const CGeometryLabel* canvas = m_pPainter->Canvas();
    const bool inUse = canvas->IsGeometryInUse();
    // True while at least one slot is still free, not when the canvas is empty.
    const bool free = canvas->IsGeometryUnused();
    const bool selected = canvas->IsGeometrySelected();
    const bool several = canvas->GetNumGeometries() > 1;
    m_pResetButton->setEnabled(inUse);
    m_apButtons[eINVERT_ALL]->setEnabled(inUse);
    m_apButtons[eADD_POSITIVE]->setEnabled(free);
    m_apButtons[eADD_NEGATIVE]->setEnabled(free);
    m_apButtons[eINVERT_SELECTED]->setEnabled(selected);
    m_apButtons[eDELETE]->setEnabled(selected);
    // A duplicate needs both a source and a free slot to copy into.
    m_apButtons[eDUPLICATE]->setEnabled(selected && free);
    m_apButtons[eSELECT_NEXT]->setEnabled(several);
    m_apButtons[eSELECT_PREVIOUS]->setEnabled(several);
}

// Sets the mode directly because setChecked() does not emit the group's pressed signal. The
// display strength keeps its value.
void CGePaBottomControls::ResetsDialogControls()
{
    m_iDisplayMode = 0;
    m_apDisplayButtons[0]->setChecked(true);
}

// The canvas ignores the call when all slots are taken; the signal is emitted either way.
void CGePaBottomControls::OnAddPos()
{
    m_pPainter->Canvas()->AddGeometry(true);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg()
{
    m_pPainter->Canvas()->AddGeometry(false);
    emit SigUpdateGeometry();
}

// Only the selection moves, so this asks for a redraw and not for a write to the picker.
void CGePaBottomControls::OnSelectOther(int iMode)
{
    m_pPainter->Canvas()->SelectOther(iMode == 1);
    emit SigUpdate();
}

void CGePaBottomControls::OnInvertSelected()
{
    m_pPainter->Canvas()->InvertSelectedGeometry();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected()
{
    m_pPainter->Canvas()->DuplicateSelectedGeometry();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected()
{
    m_pPainter->Canvas()->DeleteSelectedGeometry();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertAll()
{
    m_pPainter->Canvas()->InvertAll();
    emit SigUpdateGeometry();
}

// An id other than 1 or 2 falls back to 0, so the mode stays within 0 to 2.
void CGePaBottomControls::OnDisplayGeometriesChanged(int iButtonId)
{
    m_iDisplayMode = (iButtonId == 1 || iButtonId == 2) ? iButtonId : 0;
    emit SigUpdate();
}

void CGePaBottomControls::OnContextmenu(int iId, const QPoint& rPos)
{
    if (iId == 0)
        GeometryContextMenu(rPos);
}

// Offers three strengths and stores the chosen one. The position must be in global coordinates, as
// QMenu::exec expects.
void CGePaBottomControls::GeometryContextMenu(const QPoint& rPos)
{
    static const char* const texts[3] = {QT_TR_NOOP("Darstellung stark"), QT_TR_NOOP("Darstellung normal"),
                                         QT_TR_NOOP("Darstellung schwach")};
    static constexpr float values[3] = {0.7f, 0.5f, 0.3f};
    QStringList entries;
    QList<bool> checked;
    for (int i = 0; i < 3; ++i) {
        entries << tr(texts[i]);
        // Compares with a tolerance because SetDisplayStrength accepts any float: 0.45 still ticks
        // the middle entry, while 0.9 ticks none.
        checked << (std::fabs(values[i] - m_fDisplayStrength) < 0.1f);
    }
    int chosen = -1;
    if (s_MenuHook) {
        chosen = s_MenuHook(entries, checked);
    } else {
        QMenu menu(this);
        QList<QAction*> actions;
        for (int i = 0; i < 3; ++i) {
            QAction* a = menu.addAction(entries[i]);
            a->setCheckable(true);
            a->setChecked(checked[i]);
            actions << a;
        }
        // Sizes the menu before it is shown, since the position below depends on its height.
        menu.adjustSize();
        // The menu opens above the click, its lower edge at the pointer.
        QAction* a = menu.exec(QPoint(rPos.x(), rPos.y() - menu.height()));
        // A dismissed menu returns a null action, which is not in the list, so indexOf gives -1
        // and the strength stays as it was.
        chosen = static_cast<int>(actions.indexOf(a));
    }
    if (chosen < 0 || chosen > 2)
        return;
    m_fDisplayStrength = values[chosen];
    emit SigUpdate();
}

// Needs the buttons from the constructor, since delete and display shortcuts work by clicking
// them. A null helper leaves the bar without shortcuts.
void CGePaBottomControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("GeometryPainter"));
    // Files the shortcut by slot and starts it with its signals blocked, so it has no effect until
    // EnableShortcuts(true). The helper may return null, which every caller here checks.
    const auto create = [&](int slot, const char* name) {
        QShortcut* s = helper->CreateShortcut(m_pPainter, QString::fromLatin1(name), CShortcutHelper::eNONE);
        m_apShortcuts[static_cast<size_t>(slot)] = s;
        if (s)
            s->blockSignals(true);
        return s;
    };
    // Goes through the button because click() does nothing on a disabled one, so the key is
    // ignored while no shape is selected.
    if (QShortcut* s = create(0, "deleteSelected"))
        connect(s, &QShortcut::activated, m_apButtons[eDELETE], &QPushButton::click);
    // These two call OnSelectOther without passing through the buttons, so a disabled button does
    // not stop them; the canvas copes with having no shapes. The numbers match the button mapping.
    auto* mapper = new QSignalMapper(this);
    if (QShortcut* s = create(1, "selectPrevious")) {
        connect(s, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
        mapper->setMapping(s, 0);
    }
    if (QShortcut* s = create(2, "selectNext")) {
        connect(s, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
        mapper->setMapping(s, 1);
    }
    connect(mapper, &QSignalMapper::mappedInt, this, &CGePaBottomControls::OnSelectOther);
    static const char* const display[3] = {"displayNone", "displaySelected", "displayAll"};
    // Display shortcuts occupy slots 3 to 5, after delete, previous and next.
    for (int i = 0; i < 3; ++i)
        if (QShortcut* s = create(3 + i, display[i]))
            connect(s, &QShortcut::activated, m_apDisplayButtons[static_cast<size_t>(i)], &QPushButton::click);
    m_bShortcutsCreated = true;
}

// Blocks or releases the signals and leaves the shortcuts themselves in place. Slots without a
// shortcut are skipped.
void CGePaBottomControls::EnableShortcuts(bool on)
{
    if (!m_bShortcutsCreated)
        return;
    for (QShortcut* s : m_apShortcuts)
        if (s)
            s->blockSignals(!on);
}
