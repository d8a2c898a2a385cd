// The three composite controls of the value controls panel.
#include "rawmodulecontrols.h"

#include "GUI_AppServices.h"
#include "Helper_Math.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace
{
using G = CRawModuleGroupData;

// Builds a flat icon button owned by the parent. It is unchecked before the caller connects
// toggled, so construction triggers no slot.
GUI::CPushButton* pickButton(QWidget* parent, int w, int h, const QString& icon, const QString& tip, bool checkable)
{
    auto* b = new GUI::CPushButton(parent);
    b->setFixedSize(w, h);
    b->setIcon(QIcon::fromTheme(icon));
    b->setFlat(true);
    b->setCheckable(checkable);
    b->setChecked(false);
    b->setToolTip(RawModuleToolTip(tip));
    return b;
}

QWidget* gap(QWidget* parent, int w)
{
    auto* g = new QWidget(parent);
    g->setFixedSize(w, 0);
    return g;
}

// A pick button follows the panel silently; only the user's own toggle is
// passed on.
template<typename Emit>
void followPickButton(GUI::CPushButton* button, QObject* sender, bool bState, const Emit& emitPick)
{
    // A button already in the wanted state is left alone. Otherwise setChecked would emit toggled
    // and call the running slot again, so signals are blocked; the earlier blocking state is put
    // back in place of a plain false.
    if (button->isChecked() != bState) {
        const bool blocked = button->blockSignals(true);
        button->setChecked(bState);
        button->blockSignals(blocked);
    }
    // After a click the button is the sender and already has bState, so only the emit runs. A call
    // by the panel has another sender, or null when made directly, and so only moves the button.
    if (sender == button)
        emitPick();
}
} // namespace

// ---- Colour field ----

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls* controls, int iGroupIdx,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(controls, iGroupIdx, desc)
    , m_pControls(controls)
{
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);
    m_pPickButton = pickButton(this, 22, 22, QStringLiteral("Pipette"),
                               tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"), true);
    row->addWidget(m_pPickButton, 0, Qt::AlignRight);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
    row->addWidget(gap(this, 22), 0, Qt::AlignRight);
    m_pResetButton = pickButton(this, 22, 22, QStringLiteral("Reset"),
                                tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"), false);
    row->addWidget(m_pResetButton, 0, Qt::AlignRight);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
    row->addWidget(gap(this, 10), 0, Qt::AlignRight);
    // CreateSpinBox may give null, in which case that channel has no box and the rest still works.
    // setParent moves the box into this control, and a change of any box is announced through
    // OnControlUpdated.
    for (G::EItem item : {G::eITEM_WHITEBALANCE_RED, G::eITEM_WHITEBALANCE_GREEN, G::eITEM_WHITEBALANCE_BLUE}) {
        if (CRawModuleSpinBox* box = controls->CreateSpinBox(item, iGroupIdx)) {
            box->setParent(this);
            row->addWidget(box, 0, Qt::AlignRight);
            connect(box, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
        }
    }
    row->addWidget(gap(this, 5), 0, Qt::AlignRight);
    m_pColorLabel = new QLabel(this);
    m_pColorLabel->setFixedSize(20, 20);
    // Stretches the 4 x 4 pixmap over the label, so one fill is enough to recolour it.
    m_pColorLabel->setScaledContents(true);
    m_pColorLabel->setStyleSheet(
        GUI::ReplaceStyleSheetCodes(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
    row->addWidget(m_pColorLabel);
    m_pColorPixmap = new QPixmap(4, 4);
    // Forced, so that the label gets its first pixmap whatever m_Color holds.
    SetColorField(QColor(0, 0, 0, 255), true);
    // Reset comes before the pipette in the tab order, opposite to their order in the row.
    setTabOrder(m_pResetButton, m_pPickButton);
}

// A QPixmap is no QObject and has no parent to delete it, unlike the widgets.
CRawModuleColorPicker::~CRawModuleColorPicker() { delete m_pColorPixmap; }

GUI::CSpinBoxExt* CRawModuleColorPicker::Box(G::EItem item) const
{
    // Looked up on every call rather than stored. Null when there is no such control or it is no
    // spin box; the callers then skip that channel.
    return dynamic_cast<GUI::CSpinBoxExt*>(m_pControls->FindControlPrivate(item));
}

void CRawModuleColorPicker::SetColorField(const QColor& colour, bool bForce)
{
    if (colour == m_Color && !bForce)
        return;
    m_pColorPixmap->fill(colour);
    m_pColorLabel->setPixmap(*m_pColorPixmap);
    m_Color = colour;
}

void CRawModuleColorPicker::Update()
{
    // A missing box leaves its channel at 0 and has no say in atReset. With 255, 255, 200 and a
    // reset value of 255, the third box clears atReset and the reset button is enabled; with no
    // box at all it is disabled.
    int rgb[3] = {0, 0, 0};
    bool atReset = true;
    const G::EItem items[3] = {G::eITEM_WHITEBALANCE_RED, G::eITEM_WHITEBALANCE_GREEN, G::eITEM_WHITEBALANCE_BLUE};
    for (int i = 0; i < 3; ++i) {
        if (GUI::CSpinBoxExt* box = Box(items[i])) {
            rgb[i] = box->GetValue();
            atReset = atReset && box->HasResetValue();
        }
    }
    SetColorField(QColor(rgb[0], rgb[1], rgb[2], 255), false);
    m_pResetButton->setEnabled(!atReset);
}

// Serves both as the slot of the button and as the call with which the panel sets the state;
// followPickButton tells them apart by sender().
void CRawModuleColorPicker::OnPickColor(bool bState)
{
    followPickButton(m_pPickButton, sender(), bState, [this, bState] { emit SigPickColor(bState); });
}

void CRawModuleColorPicker::OnSetColor(QColor colour)
{
    const int rgb[3] = {colour.red(), colour.green(), colour.blue()};
    const G::EItem items[3] = {G::eITEM_WHITEBALANCE_RED, G::eITEM_WHITEBALANCE_GREEN, G::eITEM_WHITEBALANCE_BLUE};
    for (int i = 0; i < 3; ++i)
        if (GUI::CSpinBoxExt* box = Box(items[i]))
            box->SetValue(rgb[i], true);
    // Announces the new colour explicitly, so listeners hear of it even if no box was found.
    OnControlUpdated();
}

void CRawModuleColorPicker::OnResetColor()
{
    for (G::EItem item : {G::eITEM_WHITEBALANCE_RED, G::eITEM_WHITEBALANCE_GREEN, G::eITEM_WHITEBALANCE_BLUE})
        if (GUI::CSpinBoxExt* box = Box(item); box && !box->HasResetValue())
            box->Reset(true);
    OnControlUpdated();
}

void CRawModuleColorPicker::OnControlUpdated() { emit SigControlUpdate(); }

// ---- Grid ----

const bool CRawModuleGridControl::bDEFAULT_ENABLE = false;
const float CRawModuleGridControl::fDEFAULT_SIZE_REL = 0.5f;
const float CRawModuleGridControl::fDEFAULT_OPACITY_REL = 0.5f;

CRawModuleGridControl::CRawModuleGridControl(CRawModuleControls* controls, int iGroupIdx,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(controls, iGroupIdx, desc)
    , m_pControls(controls)
{
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    row->addLayout(left);
    row->addLayout(right);
    m_pGridButton = pickButton(this, 30, 60, QStringLiteral("RAWadjust_grid"), tr("tooltip Raw Adjust Window Grid"),
                               true);
    left->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pGridButton, &QPushButton::toggled, this, &CRawModuleGridControl::OnGridEnable);
    // Adds one indented slider line to the right column. Both lines come from here, so size and
    // opacity share look, reset position and smooth updating.
    auto makeSlider = [this, right](const QString& title, const QString& tip) {
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        right->addLayout(line);
        auto* g = new QWidget(this);
        g->setFixedSize(26, 0);
        line->addWidget(g, 0, Qt::AlignLeft);
        auto* s = new GUI::CSlider(this, title, tr("-"), tr("+"));
        s->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        // Same number as fDEFAULT_SIZE_REL and fDEFAULT_OPACITY_REL; change them together, or a
        // reset slider would no longer match the state set by Init.
        s->SetResetValueFloat(0.5f);
        s->SetValueFloat(0.5f, true);
        s->SetSmoothUpdate(true);
        s->setToolTip(RawModuleToolTip(tip));
        line->addWidget(s);
        return s;
    };
    m_pSizeSlider = makeSlider(tr("Größe"), tr("tooltip Raw Adjust Window Grid Size"));
    m_pOpacitySlider = makeSlider(tr("Sichtbarkeit"), tr("tooltip Raw Adjust Window Grid Visibility"));
    // Connected after makeSlider has set the start value, so OnGridSize and OnGridOpacity don't
    // run during construction.
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);
}

// Sets the members only. Update has to follow to bring button and sliders in line with them.
void CRawModuleGridControl::Init()
{
    m_bEnable = bDEFAULT_ENABLE;
    m_fSizeRel = fDEFAULT_SIZE_REL;
    m_fOpacityRel = fDEFAULT_OPACITY_REL;
}

void CRawModuleGridControl::Update()
{
    // Without the block, setChecked would reach OnGridEnable and send SigUpdate for a change that
    // did not come from the user.
    if (m_pGridButton->isChecked() != m_bEnable) {
        const bool blocked = m_pGridButton->blockSignals(true);
        m_pGridButton->setChecked(m_bEnable);
        m_pGridButton->blockSignals(blocked);
    }
    // Size and opacity can be changed only while the grid is on; their values are kept when it is
    // off.
    m_pSizeSlider->SetEnabled(m_bEnable);
    m_pOpacitySlider->SetEnabled(m_bEnable);
    m_pSizeSlider->SetValueFloat(m_fSizeRel, true);
    m_pOpacitySlider->SetValueFloat(m_fOpacityRel, true);
}

void CRawModuleGridControl::OnGridEnable(bool bState)
{
    // Stored before the emit, since a directly connected receiver runs inside it and may read the
    // state. The sliders are enabled or disabled at the next Update.
    m_bEnable = bState;
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridSize()
{
    m_fSizeRel = m_pSizeSlider->GetValueFloat();
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridOpacity()
{
    m_fOpacityRel = m_pOpacitySlider->GetValueFloat();
    emit SigUpdate(4);
}

// ---- Horizon picker ----

const bool CRawModuleRotatePicker::bDEFAULT_ROTATE_VALID_SPAN_ENABLE = true;

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModuleControls* controls, int iGroupIdx,
                                               const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(controls, iGroupIdx, desc)
    , m_pControls(controls)
{
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_pPickButton = pickButton(this, 22, 22, QStringLiteral("RAWhorizon"),
                               tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"), true);
    row->addWidget(m_pPickButton, 0, Qt::AlignLeft);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    row->addWidget(gap(this, 15), 0, Qt::AlignLeft);
    // The rotation slider sits inside this control between the two gaps. Without it the two
    // buttons still work and OnSetRotate moves nothing.
    if (CRawModuleSlider* slider = controls->CreateSlider(G::eITEM_DISTORTION_ROTATE, iGroupIdx)) {
        slider->setParent(this);
        row->addWidget(slider);
        connect(slider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    row->addWidget(gap(this, 15), 0, Qt::AlignRight);
    m_pValidSpanButton = pickButton(this, 22, 22, QStringLiteral("RAWShowAngle"),
                                    tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"), true);
    row->addWidget(m_pValidSpanButton, 0, Qt::AlignRight);
    connect(m_pValidSpanButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
}

void CRawModuleRotatePicker::Init()
{
    m_bRotateValidSpanEnable = bDEFAULT_ROTATE_VALID_SPAN_ENABLE;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect();
    // Both sides must exceed the limit: 2560 x 1440 gives 3, while 1920 x 1080 and 3840 x 1080
    // give 1. Without a screen the empty rectangle has width 0 and gives 1 too.
    m_iRotateLineThickness = (g.width() > 1920 && g.height() > 1080) ? 3 : 1;
}

void CRawModuleRotatePicker::Update()
{
    // The button is built unchecked while Init's default is on, so the first Update after Init
    // checks it, with signals blocked to keep OnRotateCircle out.
    if (m_pValidSpanButton->isChecked() != m_bRotateValidSpanEnable) {
        const bool blocked = m_pValidSpanButton->blockSignals(true);
        m_pValidSpanButton->setChecked(m_bRotateValidSpanEnable);
        m_pValidSpanButton->blockSignals(blocked);
    }
}

void CRawModuleRotatePicker::OnPickRotate(bool bState)
{
    // Same split as in the colour picker: a click emits, a call by the panel only sets the button.
    followPickButton(m_pPickButton, sender(), bState, [this, bState] { emit SigPickRotate(bState); });
}

void CRawModuleRotatePicker::OnSetRotate(int iRotate)
{
    if (auto* slider = dynamic_cast<GUI::CSlider*>(m_pControls->FindControlPrivate(G::eITEM_DISTORTION_ROTATE)))
        slider->SetValue(iRotate, true);
    OnControlUpdated();
}

void CRawModuleRotatePicker::OnRotateCircle(bool bState)
{
    std::cout << "CRawModuleRotatePicker::OnRotateCircle: " << (bState ? 1 : 0) << std::endl;
    m_bRotateValidSpanEnable = bState;
    emit SigUpdate(4);
}

void CRawModuleRotatePicker::OnControlUpdated() { emit SigControlUpdate(); }
