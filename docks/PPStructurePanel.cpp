/*
 * Lets the user pick a structure type and weight its regions with sliders. A static table gives
 * each type its button, region names, groove colours and detection colours; setStructureType
 * copies a row into the widgets. Region values are remembered per type, so switching types first
 * stores the old values and then shows those of the new type, while the smoothing is shared. User
 * changes end in HandOver, which passes the state to the presets dock, followed by a
 * recomputation; the setters alone do neither.
 */
#include "PPStructurePanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "GUI_AppServices.h"
#include "PPParameterControls.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"

namespace {

struct SRegion
{
    const char* name; // null: the fourth slider is hidden for this type
    // Six hex digits without "#", which grooveOf adds; null leaves the slider's present groove.
    const char* groove;
    // The region's colour as 0xRRGGBB, handed to the presets dock; it is kept apart from the
    // groove's colour and mostly differs from it.
    int colour;
};

// One row of the type table. Its index is the type number used for the buttons, the remembered
// values and the project.
struct SType
{
    const char* icon; // null: the text button "-"
    const char* tooltip;
    SRegion regions[PPStructurePanel::kRegionCount];
};

// Marks a text for translation in the panel's context but leaves the plain literal in the static
// table; tip() and setStructureType translate it when it is shown.
#define R(text) QT_TRANSLATE_NOOP("PPStructurePanel", text)
// Row 0 means no structure type. A new row also needs a button: the constructor creates them in
// fixed ranges (0, 1 to 5, 6 to 10), and loops over kTypeCount use every entry of the button
// array. Inserting a row in the middle renumbers the types that projects store.
const SType kTypes[PPStructurePanel::kTypeCount] = {
    {nullptr,
     R("tooltip Struktur Typ keiner"),
     {{R("leer"), nullptr, 0xFFFFFF}, {R("leer"), nullptr, 0xFFFFFF}, {R("leer"), nullptr, 0xFFFFFF},
      {R("leer"), nullptr, 0xFFFFFF}}},
    {"StrukturTyp_01_Wiese",
     R("tooltip Struktur Typ Landschaft"),
     {{R("organisch"), "7fdf7f", 0x1FDF1F}, {R("blauer Himmel"), "7f7fdf", 0x1F1FDF},
      {R("Wolken/Nebel"), "dfdfdf", 0xDFDFDF}, {R("andere"), "df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_02_Altstadt",
     R("tooltip Struktur Typ Altstadt"),
     {{R("Himmel"), "7f7fdf", 0x1F1FDF}, {R("Holz/Steine"), "dfaf7f", 0xDFAF1F},
      {R("Beton/Wolken"), "dfdfdf", 0xDFDFDF}, {R("andere"), "df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_03_Strand",
     R("tooltip Struktur Typ Strand"),
     {{R("Sand"), "dfbf7f", 0xDFBF1F}, {R("Wasser/Himmel"), "7f7fdf", 0x1F1FDF},
      {R("Wolken/Gischt"), "dfdfdf", 0xDFDFDF}, {R("andere"), "df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_04_Blume",
     R("tooltip Struktur Typ Blumen"),
     {{R("Himmel"), "7f7fdf", 0x1F1FDF}, {R("Blüten"), "df7f7f", 0xDF1F1F}, {R("organisch"), "7fdf7f", 0x1FDF1F},
      {R("andere"), "df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_05_Wald",
     R("tooltip Struktur Typ Wald"),
     {{R("grünes Laub"), "7fdf7f", 0x1FDF1F}, {R("Herbstlaub"), "df9f7f", 0xDF5F1F},
      {R("Himmel/Wolken"), "7f7fdf", 0x1F1FDF}, {R("andere"), "df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_06_Wuste",
     R("tooltip Struktur Typ Wüste"),
     {{R("Sand/Steine"), "dfaf7f", 0xDF8F1F}, {R("organisch"), "7fdf7f", 0x1FDF1F},
      {R("Himmel/Wolken"), "7f7fdf", 0x1F1FDF}, {R("andere"), "df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_07_Schneeberg",
     R("tooltip Struktur Typ Schneeberge"),
     {{R("Schnee/Wolken"), "dfdfdf", 0xDFDFDF}, {R("blauer Himmel"), "7f7fdf", 0x1F1FDF},
      {R("organisch"), "7fdf7f", 0x1FDF1F}, {R("andere"), "df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_08_Sharpness",
     R("tooltip Struktur Typ Schärfe"),
     {{R("hohe Schärfe"), "df7f7f", 0xDF1F1F}, {R("mittlere Schärfe"), "7fdf7f", 0x1FDF1F},
      {R("geringe Schärfe"), "7f7fdf", 0x1F1FDF}, {nullptr, "dfdfdf", 0x0F0F0F}}},
    {"StrukturTyp_09_Luminanz",
     R("tooltip Struktur Typ Helligkeit"),
     {{R("Lichter"), "dfdf7f", 0xDFDF7F}, {R("Mitteltöne"), "bfbfbf", 0xBFBFBF}, {R("Schatten"), "7f7fdf", 0x1F1F7F},
      {nullptr, "dfdfdf", 0x0F0F0F}}},
    {"StrukturTyp_10_Saturation",
     R("tooltip Struktur Typ Farbe"),
     {{R("kräftige Farbe"), "df7f7f", 0xDF1F1F}, {R("normale Farbe"), "afaf5f", 0xDFDF7F},
      {R("gringe Farbe"), "afafaf", 0xAFAFAF}, {nullptr, "dfdfdf", 0x0F0F0F}}},
};
#undef R

// Looks the key up in the panel's translation context, so the key has to be marked there, by R()
// or QT_TR_NOOP inside the class.
QString tip(const char* key)
{
    return PPParameterControls::ToolTip(PPStructurePanel::tr(key));
}

// "7fdf7f" becomes "stop:0 #3f3f3f, stop:1 #7fdf7f", a gradient from dark grey to the region's
// colour.
QString grooveOf(const char* colour)
{
    return QStringLiteral("stop:0 #3f3f3f, stop:1 #") + QString::fromLatin1(colour);
}

} // namespace

PPStructurePanel::PPStructurePanel(HDRPostProcessingDockWidget* dock)
    : QGroupBox(tr("Struktur-Assistent"), dock), m_pDock(dock)
{
    // A type that has not been used yet therefore opens with its regions at 100%.
    for (auto& row : m_afStructureRecoverValues)
        row.fill(1.0f);
    setMinimumWidth(285);
    setMaximumWidth(285);
    setToolTip(tip(QT_TR_NOOP("tooltip Struktur-Assistent")));
    auto* layout = new QVBoxLayout(this);

    // Stores the button under its type number, which is how the slot and getStructureType find the
    // type again. The buttons are checkable but in no button group; setStructureType keeps just
    // one of them checked.
    auto typeButton = [this](int type) {
        auto* b = new QPushButton(this);
        if (kTypes[type].icon) {
            b->setIcon(QIcon::fromTheme(QString::fromLatin1(kTypes[type].icon), QIcon()));
            b->setFixedSize(32, 22);
        } else {
            b->setText(QStringLiteral("-"));
            b->setFixedSize(20, 22);
        }
        b->setToolTip(tip(kTypes[type].tooltip));
        b->setCheckable(true);
        m_apStructureTypButtons[static_cast<size_t>(type)] = b;
        connect(b, &QPushButton::clicked, this, &PPStructurePanel::structureTypButtonClicked);
        return b;
    };
    auto smallButton = [this](const char* icon, const char* tooltip, QSize size) {
        auto* b = new QPushButton(this);
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
        b->setToolTip(tip(tooltip));
        b->setFixedSize(size);
        return b;
    };

    auto* first = new QHBoxLayout;
    first->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    first->setSpacing(21);
    layout->insertLayout(0, first);
    first->addWidget(typeButton(0));
    m_apStructureTypButtons[0]->setChecked(true);
    for (int t = 1; t <= 5; ++t)
        first->addWidget(typeButton(t));
    m_pStructureShowButton =
        smallButton("StructureShowDetection", QT_TR_NOOP("tooltip Struktur anzeigen"), QSize(20, 22));
    m_pStructureShowButton->setCheckable(true);
    m_pStructureShowButton->setEnabled(false);
    // Shares the slot of the type buttons. As it is not in their array, the slot finds no clicked
    // type and only hands the state over and recomputes.
    connect(m_pStructureShowButton, &QPushButton::clicked, this, &PPStructurePanel::structureTypButtonClicked);
    first->addWidget(m_pStructureShowButton);

    auto* second = new QHBoxLayout;
    second->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    second->setSpacing(21);
    layout->addLayout(second);
    m_pStructureToZeroButton = smallButton("StrukturSetValue", QT_TR_NOOP("tooltip Struktur Typ Zero"), QSize(20, 18));
    // Disabled like the show button because the panel starts with type 0, which has no regions to
    // set; setStructureType enables them.
    m_pStructureToZeroButton->setEnabled(false);
    connect(m_pStructureToZeroButton, &QPushButton::clicked, this, &PPStructurePanel::structureTypToZeroButtonClicked);
    second->addWidget(m_pStructureToZeroButton);
    for (int t = 6; t <= 10; ++t)
        second->addWidget(typeButton(t));
    m_pStructureToFullButton = smallButton("StrukturSetValue", QT_TR_NOOP("tooltip Struktur Typ Full"), QSize(20, 18));
    m_pStructureToFullButton->setEnabled(false);
    connect(m_pStructureToFullButton, &QPushButton::clicked, this, &PPStructurePanel::structureTypToFullButtonClicked);
    second->addWidget(m_pStructureToFullButton);

    auto line = [this, layout] {
        auto* w = new QWidget(this);
        w->setFixedHeight(2);
        w->setStyleSheet(GUI::ReplaceStyleSheetCodes(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;")));
        w->hide();
        layout->addWidget(w);
        return w;
    };
    m_pStructureLineTop = line();
    // A reference to the pointer, so each new slider is written into the member array.
    for (HDRSlider*& slider : m_apStructureSliders) {
        slider = new HDRSlider(this, QStringLiteral(" "), QStringLiteral("0%"), QStringLiteral("100%"),
                               QStringLiteral("%"), 0, 100, 10, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
                               false);
        slider->setToolTip(tip(QT_TR_NOOP("tooltip Struktur Slider")));
        // Set before the connect, so construction does not reach structureSliderChanged, which
        // would recompute through the dock.
        slider->SetValueF(1.0f);
        PPParameterControls::UsePanelKeyInterval(slider);
        slider->hide();
        connect(slider, &HDRSlider::valueUpdated, this, &PPStructurePanel::structureSliderChanged);
        layout->addWidget(slider);
    }
    m_pStructureLineBottom = line();

    m_pStructureSmoothSlider = new HDRSlider(
        this, tr("Glättung"), QStringLiteral("0%"), QStringLiteral("100%"), QStringLiteral("%"), 0, 100, 10, 1, false,
        QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                       "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
                       "stop:1 #3f3f3f"),
        false);
    m_pStructureSmoothSlider->setToolTip(tip(QT_TR_NOOP("tooltip Struktur Glättung Slider")));
    m_pStructureSmoothSlider->SetValueF(0.25f);
    // The centre equals the starting value of 25%, which LoadProject also sets.
    m_pStructureSmoothSlider->SetCenterValueF(0.25f);
    PPParameterControls::UsePanelKeyInterval(m_pStructureSmoothSlider);
    m_pStructureSmoothSlider->hide();
    connect(m_pStructureSmoothSlider, &HDRSlider::valueUpdated, this, &PPStructurePanel::structureSliderChanged);
    layout->addWidget(m_pStructureSmoothSlider);

    hide();
}

// Shows a type: buttons, visibility, names, grooves and colours. It leaves the slider values alone
// and neither hands over nor recomputes, so callers do that themselves. A number outside the table
// leaves no button checked, and getStructureType then reports 0, while sliders and colours stay as
// they were.
void PPStructurePanel::setStructureType(int type)
{
    // Unchecking all of them first is what makes the types exclusive.
    for (QPushButton* b : m_apStructureTypButtons)
        b->setChecked(false);
    if (type < 0 || type >= kTypeCount)
        return;
    const SType& t = kTypes[type];
    m_apStructureTypButtons[static_cast<size_t>(type)]->setChecked(true);
    const bool on = type != 0;
    // Type 0 has nothing to detect, so the display is switched off and not just disabled;
    // otherwise IsShowDetectionOn would go on reporting true.
    if (!on)
        m_pStructureShowButton->setChecked(false);
    m_pStructureShowButton->setEnabled(on);
    m_pStructureToZeroButton->setEnabled(on);
    m_pStructureToFullButton->setEnabled(on);
    m_pStructureLineTop->setVisible(on);
    m_pStructureLineBottom->setVisible(on);
    m_pStructureSmoothSlider->setVisible(on);
    for (int r = 0; r < kRegionCount; ++r) {
        const SRegion& region = t.regions[r];
        HDRSlider* slider = m_apStructureSliders[static_cast<size_t>(r)];
        // Types 8 to 10 have no fourth name, so they show three sliders; type 0 shows none
        // although its regions are named.
        slider->setVisible(on && region.name);
        slider->SetName(region.name ? tr(region.name) : tr("leer"));
        // Type 0 keeps the grooves of the type before.
        if (region.groove)
            slider->SetStyleSheet(grooveOf(region.groove));
        // HandOver reads the colours from here, so the type has to be set before the state is
        // handed over.
        m_aiStructureColors[static_cast<size_t>(r)] = region.colour;
    }
}

// Type 0 is the fallback when no higher button is checked. Right after a click two buttons can be
// checked, for example 1 and 3; the search from the top then gives 3 until setStructureType has
// cleaned up.
int PPStructurePanel::getStructureType() const
{
    for (int t = kTypeCount - 1; t > 0; --t)
        if (m_apStructureTypButtons[static_cast<size_t>(t)]->isChecked())
            return t;
    return 0;
}

// Sets the sliders with their signals blocked, so nothing is remembered, handed over or
// recomputed; the caller has to follow up where that is needed.
void PPStructurePanel::setStructureSliderValues(float smoothing, float value1, float value2, float value3,
                                                float value4)
{
    const float values[kRegionCount] = {value1, value2, value3, value4};
    for (int r = 0; r < kRegionCount; ++r) {
        const QSignalBlocker blocker(m_apStructureSliders[static_cast<size_t>(r)]);
        m_apStructureSliders[static_cast<size_t>(r)]->SetValueF(values[r]);
    }
    const QSignalBlocker blocker(m_pStructureSmoothSlider);
    m_pStructureSmoothSlider->SetValueF(smoothing);
}

// The region counts from 0 and is not checked; it must be below kRegionCount.
float PPStructurePanel::RegionValue(int region) const
{
    return m_apStructureSliders[static_cast<size_t>(region)]->GetValueF();
}

float PPStructurePanel::Smoothing() const
{
    return m_pStructureSmoothSlider->GetValueF();
}

bool PPStructurePanel::IsShowDetectionOn() const
{
    return m_pStructureShowButton->isChecked();
}

// Copies the region sliders into the given type's row, so it must run while they still show that
// type's values. The smoothing has no place in the row.
void PPStructurePanel::RememberRegionValues(int type)
{
    if (type < 0 || type >= kTypeCount)
        return;
    for (int r = 0; r < kRegionCount; ++r)
        m_afStructureRecoverValues[static_cast<size_t>(type)][static_cast<size_t>(r)] = RegionValue(r);
}

// Passes the widgets' current state on. Only the type comes from the caller, and the colours are
// those of the last setStructureType, so both must belong together. Without a presets dock nothing
// happens.
void PPStructurePanel::HandOver(int type)
{
    if (!g_pHDRPresetsDockWidget)
        return;
    g_pHDRPresetsDockWidget->SetAllStructureData(type, Smoothing(), RegionValue(0), RegionValue(1), RegionValue(2),
                                                 RegionValue(3), IsShowDetectionOn(), m_aiStructureColors[0],
                                                 m_aiStructureColors[1], m_aiStructureColors[2],
                                                 m_aiStructureColors[3]);
}

// Handles a type button or the show button and tells them apart by the sender. With type 1 active,
// a click on 3 leaves both checked: clickedType is 3 and previous is 1, so the sliders' values go
// to row 1 and row 3 is loaded.
void PPStructurePanel::structureTypButtonClicked()
{
    QObject* clicked = sender();
    int type = getStructureType();
    int clickedType = -1;
    int previous = -1;
    for (int t = 0; t < kTypeCount; ++t) {
        QPushButton* b = m_apStructureTypButtons[static_cast<size_t>(t)];
        if (b == clicked)
            clickedType = t;
        else if (b->isChecked())
            previous = t;
    }
    if (previous < 0)
        previous = type;
    if (clickedType >= 0) {
        // Must come before the loop below, which overwrites the sliders.
        RememberRegionValues(previous);
        type = clickedType;
        const auto& row = m_afStructureRecoverValues[static_cast<size_t>(type)];
        for (int r = 0; r < kRegionCount; ++r) {
            // Unblocked, a changed slider could start structureSliderChanged with a half-loaded
            // row, which would be remembered and recomputed region by region.
            const QSignalBlocker blocker(m_apStructureSliders[static_cast<size_t>(r)]);
            m_apStructureSliders[static_cast<size_t>(r)]->SetValueF(row[static_cast<size_t>(r)]);
        }
        // Also checks the button again when the active type was clicked, because that click had
        // just toggled it off.
        setStructureType(type);
    }
    // Follows setStructureType so that the colours passed on are those of the new type.
    HandOver(type);
    // While the detection shows, the previews would only show it too.
    if (IsShowDetectionOn()) {
        m_pDock->UpdatePostProcessing(true, true);
        return;
    }
    m_pDock->RecomputeWithPresetPreviews();
}

// Serves the region sliders and the smoothing slider alike. Remembering at every change keeps the
// active type's row up to date; for the smoothing the region values are simply written again.
void PPStructurePanel::structureSliderChanged()
{
    const int type = getStructureType();
    RememberRegionValues(type);
    HandOver(type);
    m_pDock->RecomputeWithPresetPreviews();
}

// Sets the four regions to one value and skips the recomputation when they already have it.
void PPStructurePanel::SetAllRegions(float value)
{
    bool already = true;
    // Tells only the two ends apart: a value above 0 is tested against full scale, which fits the
    // callers' 0 and 1.
    for (int r = 0; r < kRegionCount; ++r)
        already = already && (value <= 0.0f ? RegionValue(r) == 0.0f : RegionValue(r) >= 1.0f);
    if (already)
        return;
    // Includes the fourth slider where it is hidden, since HandOver passes its value on too.
    for (HDRSlider* slider : m_apStructureSliders)
        slider->SetValueF(value);
    HandOver(getStructureType());
    m_pDock->RecomputeWithPresetPreviews();
}

void PPStructurePanel::structureTypToZeroButtonClicked()
{
    SetAllRegions(0.0f);
}

void PPStructurePanel::structureTypToFullButtonClicked()
{
    SetAllRegions(1.0f);
}

// Writes the active type with its current values and, separately, the remembered values of the
// types.
void PPStructurePanel::SaveProject(QSettings& settings) const
{
    const QString group = QStringLiteral("PostProcessingDock/");
    settings.setValue(group + QStringLiteral("StructureDetectionTyp"), getStructureType());
    settings.setValue(group + QStringLiteral("StructureDetectionValueSmooth"), QVariant::fromValue(Smoothing()));
    for (int r = 0; r < kRegionCount; ++r)
        settings.setValue(group + QStringLiteral("StructureDetectionValue%1").arg(r + 1),
                          QVariant::fromValue(RegionValue(r)));
    // Types count from 0 but values from 1 in the keys: region 0 of type 3 is stored under
    // "StructureDetectionRecoverTyp3/Value1".
    for (int t = 0; t < kTypeCount; ++t)
        for (int r = 0; r < kRegionCount; ++r)
            settings.setValue(group + QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(t).arg(r + 1),
                              QVariant::fromValue(RememberedValue(t, r)));
}

void PPStructurePanel::LoadProject(QSettings&)
{
    // Setting the type does not move the sliders, so their values are set separately. Neither call
    // hands the state over or recomputes.
    setStructureType(0);
    setStructureSliderValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);
}
