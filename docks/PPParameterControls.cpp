#include "PPParameterControls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "GUI_Helper.h"
#include "MP_calc.h"
#include "PPBlendModes.h"

namespace {

// Marks the texture buttons among a page's slider buttons.
const char* const kTextureButton = "textureButton";
const char* const kLayerModeBrowserButton = "layerModeBrowserButton";

QString dockText(const char* key)
{
    return QCoreApplication::translate("HDRPostProcessingDockWidget", key);
}

float clampUnit(float t)
{
    if (!(t > 0.0f))
        return 0.0f;
    return t > 1.0f ? 1.0f : t;
}

} // namespace

// ------------------------------------------------------------ SParameterSet

int SParameterSet::GroupCount() const
{
    return static_cast<int>(vlSliders.size() + vlPositionPickers.size() + vlLinePickers.size() +
                            vlSplinePickers.size() + vlColorPickers.size() + vlComboBoxes.size() +
                            vlGeometryPickers.size());
}

std::vector<unsigned int> SParameterSet::GroupLayout() const
{
    std::vector<unsigned int> layout;
    layout.insert(layout.end(), static_cast<size_t>(vlSliders.size()), eSLIDER);
    layout.insert(layout.end(), static_cast<size_t>(vlPositionPickers.size()), ePOS);
    layout.insert(layout.end(), static_cast<size_t>(vlLinePickers.size()), eLINE);
    layout.insert(layout.end(), static_cast<size_t>(vlSplinePickers.size()), eSPLINE);
    layout.insert(layout.end(), static_cast<size_t>(vlColorPickers.size()), eCOLOR);
    layout.insert(layout.end(), static_cast<size_t>(vlComboBoxes.size()), eCOMBO);
    layout.insert(layout.end(), static_cast<size_t>(vlGeometryPickers.size()), eGEO);
    return layout;
}

namespace PPParameterControls {

bool IsTextureButton(const QPushButton* button)
{
    return button && button->property(kTextureButton).toBool();
}

bool IsLayerModeBrowserButton(const QPushButton* button)
{
    return button && button->property(kLayerModeBrowserButton).toBool();
}

QString ToolTip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

void UsePanelKeyInterval(HDRSlider* slider)
{
    constexpr double kPanelKeyIntervalMs = 400.0;
    slider->Slider()->SetKeyPressInterval(kPanelKeyIntervalMs);
}

namespace {

// A control that shows is left to show with its page. Set visible while the
// page is still hidden, it was polished there and then, with the program's
// style sheet, and so was every control of every operator page as the
// program started: a seventh of the start.
void showWithPage(QWidget* control, bool shown)
{
    if (!shown)
        control->setVisible(false);
}

QPushButton* button(QWidget* page, const char* icon, const char* toolTipKey, QSize size, bool shown)
{
    auto* b = new QPushButton(page);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setToolTip(ToolTip(dockText(toolTipKey)));
    b->setFixedSize(size);
    showWithPage(b, shown);
    return b;
}

void buildCombo(const SControlDefinition& c, QWidget* page, QVBoxLayout* layout, SParameterSet& set)
{
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    QPushButton* browser = button(page, "HDRBrowser", "Tooltip LayerMode Browser Button", QSize(32, 26), c.bShown);
    browser->setFlat(true);
    browser->setCheckable(false);
    browser->setProperty(kLayerModeBrowserButton, true);
    row->addWidget(browser);

    auto* combo = new GUI::CComboBox(page, false);
    row->addWidget(combo);
    // The font before the items: a font change lays out every item of the
    // list again, and the dock builds one of these lists per operator.
    combo->setStyleSheet(QStringLiteral("font: 10px;"));
    PPBlendModes::FillLayerEffectComboBox(combo);
    combo->setToolTip(ToolTip(c.tooltip));
    combo->setMaxVisibleItems(combo->count());
    combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // The page takes the size its rows ask for: the longest blend mode must
    // not widen the row past the page, the list shows it in full all the same.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    showWithPage(combo, c.bShown);

    auto* opacity = new GUI::CDoubleSpinBox(page);
    opacity->setToolTip(ToolTip(dockText("Tooltip LayerEffekt SpinBox")));
    // Wider where "100%" needs it in the spin boxes' font.
    GUI::WidenForText(opacity, 55);
    opacity->setFixedHeight(22);
    opacity->setDecimals(0);
    opacity->setRange(0.0, 100.0);
    opacity->setSingleStep(10.0);
    opacity->setAccelerated(true);
    opacity->setValue(100.0);
    opacity->setSuffix(QStringLiteral("%"));
    opacity->setContextMenuPolicy(Qt::NoContextMenu);
    opacity->setKeyboardTracking(false);
    showWithPage(opacity, c.bShown);
    row->addWidget(opacity);

    set.vlComboBoxes.append(combo);
    set.vlOpacitySpinBoxes.append(opacity);
}

void buildGeometry(const SControlDefinition& c, QWidget* page, QVBoxLayout* layout, SParameterSet& set)
{
    auto* picker = new HDRPositionPicker(HDRPositionPicker::eMODE_GEOMETRY, c.name, page);
    picker->setFixedWidth(253);
    layout->addWidget(picker);
    picker->setToolTip(ToolTip(c.tooltip));
    picker->setVisible(false);
    picker->setEnabled(c.bShown);
    for (unsigned int n = 0; n < 128; ++n)
        picker->SetDefaultValue(0.0f, 0.0f, n);
    picker->ResetToDefaultValues(false);
    set.vlGeometryPickers.append(picker);

    layout->addSpacing(-10);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    QPushButton* edit = button(page, "GeometryEdit", "Tooltip GeometryButton Select", QSize(52, 32), c.bShown);
    QPushButton* copy = button(page, "GeometryCopy", "Tooltip GeometryButtonCopy Select", QSize(32, 32), c.bShown);
    QPushButton* paste = button(page, "GeometryPaste", "Tooltip GeometryButtonPaste Select", QSize(32, 32), c.bShown);
    QPushButton* preset =
        button(page, "GeometryPreset", "Tooltip GeometryButtonPreset Select", QSize(32, 32), c.bShown);
    QPushButton* clear = button(page, "GeometryDelete", "Tooltip GeometryButtonClear Select", QSize(40, 32), c.bShown);
    paste->setEnabled(false);
    row->addWidget(edit, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(copy, 0, Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(paste, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(preset, 0, Qt::AlignCenter);
    row->addWidget(clear, 0, Qt::AlignRight | Qt::AlignVCenter);
    set.vlGeometryEditButtons.append(edit);
    set.vlGeometryCopyButtons.append(copy);
    set.vlGeometryPasteButtons.append(paste);
    set.vlGeometryPresetButtons.append(preset);
    set.vlGeometryClearButtons.append(clear);
    // No negative spacing after the row: the buttons are 32 pixels high, and
    // pulling the next control up laid its texts under them.
}

void buildSlider(const SControlDefinition& c, QWidget* page, QVBoxLayout* layout, SParameterSet& set)
{
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    if (c.bHasTexture) {
        // An add-on's definition may name any range; only the table's slots
        // can be marked.
        for (int slot = std::max(c.iMin, 0); slot <= std::min(c.iMax, 1023); ++slot)
            MP_UI_SetTextureNeeded(slot, 1);
        QPushButton* texture = new QPushButton(page);
        texture->setToolTip(ToolTip(dockText("Tooltip SliderButton Texture Select")));
        texture->setIcon(QIcon::fromTheme(QStringLiteral("TextureSelect")));
        texture->setFixedHeight(51);
        texture->setProperty(kTextureButton, true);
        showWithPage(texture, c.bShown);
        row->addWidget(texture);
        set.vlSliderButtons.append(texture);
        layout->addSpacerItem(new QSpacerItem(10, 16, QSizePolicy::Minimum, QSizePolicy::Minimum));
    }
    // No negative spacing as the controls once had: the composite slider is
    // exactly as high as its two rows, and pulling the next control up by 20
    // pixels laid its texts over this slider's groove.
    if (!c.bHasTexture) {
        QPushButton* play = button(page, "Play", "Tooltip SliderButton Realtime Preview", QSize(14, 18), c.bShown);
        row->addWidget(play);
        set.vlSliderButtons.append(play);
    }
    // The automatic single step, derived from the range; no live update
    // while dragging.
    auto* slider = new HDRSlider(page, c.name, c.low, c.high, c.unit, c.iMin, c.iMax, HDRSlider::kAutomaticSingleStep,
                                 static_cast<unsigned int>(std::max(c.iGrating, 0)), false, c.style, false);
    slider->setFixedWidth(239);
    row->addWidget(slider);
    slider->setToolTip(ToolTip(c.tooltip));
    showWithPage(slider, c.bShown && !c.bHasTexture); // the texture button stands for a texture slider
    slider->SetValueF(clampUnit(c.fDefault));
    slider->SetCenterValueF(clampUnit(c.fDefault));
    slider->m_bIsRadius = c.bIsRadius;
    set.vlSliders.append(slider);
}

HDRPositionPicker* picker(HDRPositionPicker::EMode mode, const SControlDefinition& c, QWidget* page,
                          QVBoxLayout* layout)
{
    auto* p = new HDRPositionPicker(mode, c.name, page,
                                    static_cast<HDRPositionPicker::ESplineMode>(c.uiSplineCategory));
    p->setFixedWidth(253);
    layout->addWidget(p);
    p->setToolTip(ToolTip(c.tooltip));
    if (!c.bShown) {
        p->setVisible(false);
        p->setEnabled(false);
    }
    return p;
}

} // namespace

void BuildPage(const SCatalogueEntry& entry, QWidget* page, QVBoxLayout* layout, SParameterSet& set)
{
    for (const SControlDefinition& c : entry.controls) {
        switch (c.kind) {
        case eControlCombo: buildCombo(c, page, layout, set); break;
        case eControlGeometry: buildGeometry(c, page, layout, set); break;
        case eControlSlider: buildSlider(c, page, layout, set); break;
        case eControlLine: {
            HDRPositionPicker* p = picker(HDRPositionPicker::eMODE_LINE, c, page, layout);
            p->SetDefaultValue(c.fX1, c.fY1, 0u);
            p->SetDefaultValue(c.fX2, c.fY2, 1u);
            p->ResetToDefaultValues(false);
            set.vlLinePickers.append(p);
            break;
        }
        case eControlPosition: {
            HDRPositionPicker* p = picker(HDRPositionPicker::eMODE_POSITION, c, page, layout);
            p->SetPositionType(c.uiPositionType);
            p->SetDefaultValue(c.fX, c.fY, 0u);
            p->ResetToDefaultValues(false);
            set.vlPositionPickers.append(p);
            break;
        }
        case eControlSpline: {
            // The catalogue's preset entry loads the curve and becomes the
            // picker's default.
            HDRPositionPicker* p = picker(HDRPositionPicker::eMODE_SPLINE, c, page, layout);
            p->SetSplineMode(static_cast<HDRPositionPicker::ESplineMode>(c.uiSplineCategory), c.uiSplineDefault);
            p->SetDisplayColorMode(c.uiSplineColor);
            set.vlSplinePickers.append(p);
            break;
        }
        case eControlColor: {
            HDRPositionPicker* p = picker(HDRPositionPicker::eMODE_COLOR, c, page, layout);
            p->SetDefaultValue(c.fR, c.fG, c.fB);
            p->ResetToDefaultValues(false);
            set.vlColorPickers.append(p);
            break;
        }
        }
    }
    if (!entry.bHasParameters) {
        auto* note = new QLabel(dockText("keine Parameter verfügbar"), page);
        note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        note->setStyleSheet(QStringLiteral("font: italic"));
        note->setFixedSize(253, 15);
        layout->addWidget(note);
    }
    layout->addSpacing(15);
}

namespace {

template <typename Source>
std::vector<SParameter> groups(const SParameterSet& set, Source source)
{
    std::vector<SParameter> out;
    auto pickers = [&](const auto& list, unsigned int type) {
        for (HDRPositionPicker* p : list) {
            SParameter g;
            g.eType = type;
            source.picker(p, g.pfValues.data());
            out.push_back(g);
        }
    };
    for (HDRSlider* s : set.vlSliders) {
        SParameter g;
        g.eType = eSLIDER;
        g.pfValues[0] = source.slider(s);
        out.push_back(g);
    }
    pickers(set.vlPositionPickers, ePOS);
    pickers(set.vlLinePickers, eLINE);
    pickers(set.vlSplinePickers, eSPLINE);
    pickers(set.vlColorPickers, eCOLOR);
    for (int k = 0; k < set.vlComboBoxes.size(); ++k) {
        SParameter g;
        g.eType = eCOMBO;
        source.combo(set.vlComboBoxes[k], set.vlOpacitySpinBoxes[k], g.pfValues.data());
        out.push_back(g);
    }
    pickers(set.vlGeometryPickers, eGEO);
    return out;
}

struct DefaultSource
{
    float slider(const HDRSlider* s) const { return s->GetCenterValueF(); }
    void picker(const HDRPositionPicker* p, float* v) const { p->GetDefaultValues(v); }
    void combo(const QComboBox*, const QDoubleSpinBox*, float* v) const
    {
        v[0] = 0.0f;
        v[1] = 100.0f;
    }
};

struct CurrentSource
{
    float slider(const HDRSlider* s) const { return s->GetValueF(); }
    void picker(const HDRPositionPicker* p, float* v) const { p->GetValues(v); }
    void combo(const QComboBox* c, const QDoubleSpinBox* o, float* v) const
    {
        v[0] = static_cast<float>(c->currentData(Qt::UserRole).toInt());
        v[1] = static_cast<float>(o->value());
    }
};

} // namespace

std::vector<SParameter> DefaultGroups(const SParameterSet& set)
{
    return groups(set, DefaultSource{});
}

std::vector<SParameter> CurrentGroups(const SParameterSet& set)
{
    return groups(set, CurrentSource{});
}

namespace {

// An operator's stored value into its picker: the points the mode uses (a
// colour by its exact r, g, b), then the box redrawn.
void loadPicker(HDRPositionPicker* p, const float* v)
{
    switch (p->Mode()) {
    case HDRPositionPicker::eMODE_POSITION: p->SetPos(v[0], v[1], 0); break;
    case HDRPositionPicker::eMODE_LINE:
        for (unsigned i = 0; i < 2; ++i)
            p->SetPos(v[2 * i], v[2 * i + 1], i);
        break;
    case HDRPositionPicker::eMODE_TRIANGLE:
        for (unsigned i = 0; i < 3; ++i)
            p->SetPos(v[2 * i], v[2 * i + 1], i);
        break;
    case HDRPositionPicker::eMODE_SPLINE:
        for (unsigned i = 0; i < 6; ++i)
            p->SetPos(v[2 * i], v[2 * i + 1], i);
        p->UpdateDisplay();
        p->RefreshComboBox();
        break;
    case HDRPositionPicker::eMODE_COLOR: p->SetColor(v[2], v[3], v[4]); break;
    case HDRPositionPicker::eMODE_GEOMETRY:
        for (unsigned i = 0; i < HDRPositionPicker::iNUM_POINTS; ++i)
            p->SetPos(v[2 * i], v[2 * i + 1], i);
        break;
    }
    p->UpdateDisplay();
}

} // namespace

bool LoadGroups(const SOperator& op, const SParameterSet& set)
{
    // A group goes only to the widget the page has at its index, and only
    // when the whole operator has the page's layout: an operator that does
    // not match (more groups than the page, or groups of other kinds, as a
    // foreign preset may hold) loads nothing rather than putting values into
    // the controls of other parameters.
    const std::vector<unsigned int> layout = set.GroupLayout();
    if (op.vParameters.size() != layout.size())
        return false;
    for (size_t k = 0; k < layout.size(); ++k)
        if (op.vParameters[k].eType != layout[k])
            return false;

    int index[7] = {}; // next widget of each kind
    for (const SParameter& g : op.vParameters) {
        const int n = index[g.eType]++;
        switch (g.eType) {
        case eSLIDER: set.vlSliders[n]->SetValueF(clampUnit(g.pfValues[0])); break;
        case ePOS: loadPicker(set.vlPositionPickers[n], g.pfValues.data()); break;
        case eLINE: loadPicker(set.vlLinePickers[n], g.pfValues.data()); break;
        case eSPLINE: loadPicker(set.vlSplinePickers[n], g.pfValues.data()); break;
        case eCOLOR: loadPicker(set.vlColorPickers[n], g.pfValues.data()); break;
        case eGEO: loadPicker(set.vlGeometryPickers[n], g.pfValues.data()); break;
        case eCOMBO: {
            GUI::CComboBox* combo = set.vlComboBoxes[n];
            const QSignalBlocker b1(combo);
            const QSignalBlocker b2(set.vlOpacitySpinBoxes[n]);
            const int entry = PPBlendModes::IndexOfMode(combo, static_cast<int>(g.pfValues[0]));
            combo->setCurrentIndex(entry >= 0 ? entry : 0);
            set.vlOpacitySpinBoxes[n]->setValue(std::clamp(static_cast<double>(g.pfValues[1]), 0.0, 100.0));
            break;
        }
        }
    }
    return true;
}

} // namespace PPParameterControls
