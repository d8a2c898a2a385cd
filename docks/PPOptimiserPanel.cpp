/*
 * Builds the optimiser group and keeps three floats per correction: the chain's last estimate, the
 * user's offset from it (the trend) and the learned trend. A user action changes switches, trends
 * or sliders first and then calls Recompute(), whose run reads them through State(). The chain
 * answers through SetOptimizeSliderValueF(), which re-centres a slider on the new estimate plus
 * the trend. OptimizerDataToSettings() appends the current state to the trend store and reads the
 * learned trends back. A file-wide pointer to the main window, replaced by a do-nothing fallback
 * while null, decides whether the type browser can be used.
 */
#include "PPOptimiserPanel.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "GUI_ComboBox.h"
#include "GUI_MessageBox.h"
#include "MP_calc.h"
#include "MP_settings.h"
#include "PPParameterControls.h"
#include "PPVariantBrowsing.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"
#include "usagecounter.h"

namespace {

// Not owned and null until SetMainWindow() registers a window; code that calls into the window
// goes through mainWindow() instead.
IOptimizerMainWindow* s_pMainWindow = nullptr;
// The live panels, whose type-browser buttons follow the window registered.
std::vector<PPOptimiserPanel*> s_Panels;

// Spares callers the null check: with no window registered they get the interface's default
// answers, such as no variant browser and post-processing view off.
IOptimizerMainWindow& mainWindow()
{
    // Can be instantiated because the interface gives its virtual methods default bodies; a pure
    // virtual added there would break this line.
    static IOptimizerMainWindow none;
    return s_pMainWindow ? *s_pMainWindow : none;
}

// One row of the table from which the constructor builds a switch and its slider. The texts are
// untranslated keys, looked up when the widgets are built.
struct SCorrection
{
    const char* button;
    const char* icon;
    const char* buttonTip;
    const char* left;
    const char* right;
    const char* sliderTip;
    // Typed member pointers let connect() take the slot straight from the table, so the loop in
    // the constructor needs no case per correction.
    void (PPOptimiserPanel::*buttonSlot)();
    void (PPOptimiserPanel::*sliderSlot)();
};

// Rows must stand in EOptimizer order: the constructor pairs row i with m_aOptimizer[i], while the
// slots name their enumerator themselves. A row out of place would make a button act on another
// correction's entry.
const SCorrection kCorrections[eOptimizerCount] = {
    {QT_TRANSLATE_NOOP("PPOptimiserPanel", "optimale Entrauschung"), "OptimizerEntrauschen",
     QT_TRANSLATE_NOOP("PPOptimiserPanel", "tooltip Entrauschen Optimal"),
     QT_TRANSLATE_NOOP("PPOptimiserPanel", "schwächer"), QT_TRANSLATE_NOOP("PPOptimiserPanel", "stärker"),
     QT_TRANSLATE_NOOP("PPOptimiserPanel", "tooltip Entrauschen Slider"),
     &PPOptimiserPanel::optimizeDenoiseButtonClicked, &PPOptimiserPanel::optimizeDenoiseSliderChanged},
    {QT_TRANSLATE_NOOP("PPOptimiserPanel", "optimaler Tonwert"), "OptimizerTonwert",
     QT_TRANSLATE_NOOP("PPOptimiserPanel", "tooltip Gamma Optimal"), QT_TRANSLATE_NOOP("PPOptimiserPanel", "dunkel"),
     QT_TRANSLATE_NOOP("PPOptimiserPanel", "hell"), QT_TRANSLATE_NOOP("PPOptimiserPanel", "tooltip Gamma Slider"),
     &PPOptimiserPanel::optimizeGammaButtonClicked, &PPOptimiserPanel::optimizeGammaSliderChanged},
    {QT_TRANSLATE_NOOP("PPOptimiserPanel", "optimale Klarheit"), "OptimizerKlarheity",
     QT_TRANSLATE_NOOP("PPOptimiserPanel", "tooltip Klarheit Optimal"),
     QT_TRANSLATE_NOOP("PPOptimiserPanel", "schwach"), QT_TRANSLATE_NOOP("PPOptimiserPanel", "stark"),
     QT_TRANSLATE_NOOP("PPOptimiserPanel", "tooltip Klarheit Slider"),
     &PPOptimiserPanel::optimizeContrastButtonClicked, &PPOptimiserPanel::optimizeContrastSliderChanged},
    {QT_TRANSLATE_NOOP("PPOptimiserPanel", "optimale Dynamik"), "OptimizerColor",
     QT_TRANSLATE_NOOP("PPOptimiserPanel", "tooltip Farbdynamik Optimal"),
     QT_TRANSLATE_NOOP("PPOptimiserPanel", "gering"), QT_TRANSLATE_NOOP("PPOptimiserPanel", "hoch"),
     QT_TRANSLATE_NOOP("PPOptimiserPanel", "tooltip Farbdynamik Slider"),
     &PPOptimiserPanel::optimizeColorButtonClicked, &PPOptimiserPanel::optimizeColorSliderChanged},
    {QT_TRANSLATE_NOOP("PPOptimiserPanel", "optimale Schärfe"), "OptimizerScharf",
     QT_TRANSLATE_NOOP("PPOptimiserPanel", "tooltip Schärfen Optimal"),
     QT_TRANSLATE_NOOP("PPOptimiserPanel", "gering"), QT_TRANSLATE_NOOP("PPOptimiserPanel", "hoch"),
     QT_TRANSLATE_NOOP("PPOptimiserPanel", "tooltip Schärfen Slider"),
     &PPOptimiserPanel::optimizeSharpenButtonClicked, &PPOptimiserPanel::optimizeSharpenSliderChanged},
};

// The position is the type's index in the combo box, which State() passes to the chain as iType,
// so reordering the names changes which type a choice selects.
const char* const kTypeNames[] = {
    QT_TRANSLATE_NOOP("PPOptimiserPanel", "Optimierungstyp: natürlich"),
    QT_TRANSLATE_NOOP("PPOptimiserPanel", "Optimierungstyp: natürlich kühl"),
    QT_TRANSLATE_NOOP("PPOptimiserPanel", "Optimierungstyp: natürlich warm"),
    QT_TRANSLATE_NOOP("PPOptimiserPanel", "Optimierungstyp: weich"),
    QT_TRANSLATE_NOOP("PPOptimiserPanel", "Optimierungstyp: fein"),
    QT_TRANSLATE_NOOP("PPOptimiserPanel", "Optimierungstyp: brillant"),
    QT_TRANSLATE_NOOP("PPOptimiserPanel", "Optimierungstyp: intensiv"),
    QT_TRANSLATE_NOOP("PPOptimiserPanel", "Optimierungstyp: gedeckte Farben"),
    QT_TRANSLATE_NOOP("PPOptimiserPanel", "Optimierungstyp: Farbenfroh"),
    QT_TRANSLATE_NOOP("PPOptimiserPanel", "Optimierungstyp: High Key"),
    QT_TRANSLATE_NOOP("PPOptimiserPanel", "Optimierungstyp: Low Key"),
    QT_TRANSLATE_NOOP("PPOptimiserPanel", "Optimierungstyp: Low Key Farbenfroh"),
};

// Uses the same context string as the QT_TRANSLATE_NOOP marks; with another one the lookup would
// miss the translation and return the key.
QString tip(const char* key)
{
    return PPParameterControls::ToolTip(QCoreApplication::translate("PPOptimiserPanel", key));
}

// The button belongs to `parent`. An icon the theme lacks falls back to an empty one, leaving a
// button without a picture rather than failing.
QPushButton* themedButton(QWidget* parent, const char* icon, const char* tooltip)
{
    auto* b = new QPushButton(parent);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    b->setToolTip(tip(tooltip));
    return b;
}

QString stop(float at, const char* colour)
{
    return QString::asprintf(", stop:%f %s", static_cast<double>(at), colour);
}

} // namespace

// The learned trends are read before any widget exists, which works because that step touches just
// the floats and the store. Registration as the chain's display comes last, when the sliders it
// will move are in place.
PPOptimiserPanel::PPOptimiserPanel(HDRPostProcessingDockWidget* dock, const QString& storePath)
    : QGroupBox(tr("Optimierungs-Assistent"), dock), m_pDock(dock), m_TrendStore(storePath)
{
    // The corrections start at the learned trends, centred on 0.5 until the
    // chain hands in its first estimates.
    OptimizerAllTrendsFromSettings();
    for (SOptimizer& o : m_aOptimizer) {
        o.fAutoValue = 0.5f;
        o.fTrend = o.fLearnedTrend;
    }

    setObjectName(QStringLiteral("m_pOptimizeGroupBox"));
    setMinimumWidth(285);
    setMaximumWidth(285);
    setToolTip(tip("tooltip Optimierungs-Assistent"));
    auto* layout = new QVBoxLayout(this);

    auto* typeRow = new QHBoxLayout;
    m_pOptimizeTypBrowserButton =
        themedButton(this, "HDRBrowser", QT_TRANSLATE_NOOP("PPOptimiserPanel", "Tooltip OptimizerVarianten Browser Button"));
    m_pOptimizeTypBrowserButton->setFixedSize(32, 26);
    m_pOptimizeTypBrowserButton->setCheckable(false);
    m_pOptimizeTypBrowserButton->setFlat(false);
    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &PPOptimiserPanel::optimizeTypBrowserButtonClicked);
    typeRow->addWidget(m_pOptimizeTypBrowserButton);
    // Needs the browser button to exist already. Joining the list catches windows registered
    // later; the update that follows covers one registered before this panel was built.
    s_Panels.push_back(this);
    UpdateTypeBrowserButton();
    m_pOptimizeTypComboBox = new GUI::CComboBox(this);
    m_pOptimizeTypComboBox->setToolTip(tip(QT_TRANSLATE_NOOP("PPOptimiserPanel", "Tooltip OptimizeType Combobox")));
    m_pOptimizeTypComboBox->setFixedHeight(26);
    m_pOptimizeTypComboBox->addItems(TypeNames());
    m_pOptimizeTypComboBox->setCurrentIndex(0);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    // Connected after the items and the index are set, since filling an empty combo box changes
    // its index and would otherwise start a recompute during construction.
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &PPOptimiserPanel::optimizeTypComboBoxChanged);
    typeRow->addWidget(m_pOptimizeTypComboBox);
    layout->addLayout(typeRow);

    auto* allRow = new QHBoxLayout;
    m_pOptimizeResetButton =
        themedButton(this, "ResetOptimizer", QT_TRANSLATE_NOOP("PPOptimiserPanel", "Tooltip Optimizer Reset"));
    m_pOptimizeResetButton->setFixedSize(18, 18);
    m_pOptimizeResetButton->setCheckable(false);
    m_pOptimizeResetButton->setFlat(true);
    m_pOptimizeResetButton->setEnabled(false);
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this, &PPOptimiserPanel::optimizeResetButtonClicked);
    allRow->addWidget(m_pOptimizeResetButton);
    m_pOptimizeAllActiveButton = new QPushButton(tr("Alle aktivieren"), this);
    m_pOptimizeAllActiveButton->setToolTip(tip(QT_TRANSLATE_NOOP("PPOptimiserPanel", "tooltip Optimize Alle aktivieren")));
    m_pOptimizeAllInActiveButton = new QPushButton(tr("Alle abschalten"), this);
    m_pOptimizeAllInActiveButton->setToolTip(
        tip(QT_TRANSLATE_NOOP("PPOptimiserPanel", "tooltip Optimize Alles abschalten")));
    // Checkable so that the pair can show the overall state. A click toggles the clicked button by
    // itself, so the handlers set both again through SetAllActiveInactiveButtonState().
    for (QPushButton* b : {m_pOptimizeAllActiveButton, m_pOptimizeAllInActiveButton}) {
        b->setFixedHeight(20);
        b->setCheckable(true);
        b->setFlat(true);
        allRow->addWidget(b);
    }
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this, &PPOptimiserPanel::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &PPOptimiserPanel::optimizeAllInActiveButtonClicked);
    layout->addLayout(allRow);

    m_pOptimizeOpacitySlider = new HDRSlider(this, tr("Deckkraft"), QStringLiteral("-"), QStringLiteral("+"),
                                             QStringLiteral("%"), 0, 100, 10, 1, false,
                                             QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pOptimizeOpacitySlider->setToolTip(tip(QT_TRANSLATE_NOOP("PPOptimiserPanel", "tooltip OptimizerOpacity Slider")));
    m_pOptimizeOpacitySlider->hide();
    // 1.0 is the neutral opacity: EnableOptimizerResetButton() treats a deviation from it as
    // something to reset, and OptimizeReset() returns the slider to this centre.
    m_pOptimizeOpacitySlider->SetCenterValueF(1.0f);
    m_pOptimizeOpacitySlider->SetValueF(1.0f);
    PPParameterControls::UsePanelKeyInterval(m_pOptimizeOpacitySlider);
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this, &PPOptimiserPanel::optimizeOpacitySliderChanged);
    layout->addWidget(m_pOptimizeOpacitySlider);

    // The index ties together the table row, the entry in m_aOptimizer and the enumerator that
    // State() and the reset use.
    for (int i = 0; i < eOptimizerCount; ++i) {
        const SCorrection& c = kCorrections[i];
        SOptimizer& o = m_aOptimizer[i];
        o.pButton = themedButton(this, c.icon, c.buttonTip);
        o.pButton->setText(tr(c.button));
        o.pButton->setFixedHeight(32);
        o.pButton->setCheckable(true);
        connect(o.pButton, &QPushButton::clicked, this, c.buttonSlot);
        layout->addWidget(o.pButton);
        o.pSlider = new HDRSlider(this, tr(c.left), tr(c.right));
        o.pSlider->SetStyleSheet(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        o.pSlider->setToolTip(tip(c.sliderTip));
        // Stays hidden until its button is checked; SetupOptimizeSlidersByButtons() keeps the two
        // in step.
        o.pSlider->hide();
        o.pSlider->SetCenterValueF(0.5f);
        o.pSlider->SetValueF(0.5f);
        PPParameterControls::UsePanelKeyInterval(o.pSlider);
        // Connected after the starting value is set, so the placeholder 0.5 cannot reach
        // OptimizerSliderChanged() and overwrite the learned trend just taken over.
        connect(o.pSlider, &HDRSlider::valueUpdated, this, c.sliderSlot);
        layout->addWidget(o.pSlider);
    }
    // No correction is checked yet, so this marks "Alle abschalten" as the current state.
    SetAllActiveInactiveButtonState();
    CPostProcessing::SetOptimizerDisplay(this);
}

// Leaves the list so that SetMainWindow() cannot reach a dead panel. The chain's display is
// cleared just when it is still this panel; one registered in the meantime stays.
PPOptimiserPanel::~PPOptimiserPanel()
{
    s_Panels.erase(std::remove(s_Panels.begin(), s_Panels.end(), this), s_Panels.end());
    if (CPostProcessing::OptimizerDisplay() == this)
        CPostProcessing::SetOptimizerDisplay(nullptr);
}

// Keeps the bare pointer, so a window has to be unregistered with null before it is destroyed.
// Panels already built and the dock's tool buttons are refreshed at once, because both may have
// been set up before the window was known.
void PPOptimiserPanel::SetMainWindow(IOptimizerMainWindow* mainWindow)
{
    s_pMainWindow = mainWindow;
    for (PPOptimiserPanel* panel : s_Panels)
        panel->UpdateTypeBrowserButton();
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->UpdateToolButtons();
}

// May return null, unlike the file's own mainWindow(), so callers have to check.
IOptimizerMainWindow* PPOptimiserPanel::MainWindow()
{
    return s_pMainWindow;
}

void PPOptimiserPanel::UpdateTypeBrowserButton()
{
    m_pOptimizeTypBrowserButton->setEnabled(mainWindow().HasVariantBrowser());
}

// Translates on each call, so the names follow the translator installed at that moment; the order
// stays that of the table.
QStringList PPOptimiserPanel::TypeNames()
{
    QStringList names;
    for (const char* n : kTypeNames)
        names << QCoreApplication::translate("PPOptimiserPanel", n);
    return names;
}

// Hands on the trend, not the slider position, which also contains the last estimate. Trends of
// switched-off corrections are included, so abActive must be consulted before using them.
SOptimizerDockState PPOptimiserPanel::State() const
{
    SOptimizerDockState s;
    for (int i = 0; i < eOptimizerCount; ++i) {
        s.abActive[i] = m_aOptimizer[i].pButton->isChecked();
        s.afTrend[i] = m_aOptimizer[i].fTrend;
    }
    s.fOpacity = m_pOptimizeOpacitySlider->GetValueF();
    s.iType = m_pOptimizeTypComboBox->currentIndex();
    return s;
}

// ---- Values from the chain ----------------------------------------------------------------------------------

void PPOptimiserPanel::SetOptimizeSliderValueF(EOptimizer optimizer, float x)
{
    SOptimizer& o = m_aOptimizer[optimizer];
    // Without a slider the estimate is dropped, not kept for later.
    if (!o.pSlider)
        return;
    o.fAutoValue = x;
    // Estimate 0.6 with trend 0.1 puts the slider at 0.7; estimate 0.95 would give 1.05 and is
    // held at 1.0. The clamp acts on the sum, not on the stored trend.
    o.pSlider->SetValueF(std::clamp(x + o.fTrend, 0.0f, 1.0f));
    o.pSlider->SetCenterValueF(x);
    // Keeps both marks far enough from the ends for the stops placed 0.001 beside them: an
    // estimate of 1.0 is drawn at 0.99 with its outer stop at 0.991, still before the closing stop
    // at 1.
    const float v = std::clamp(o.pSlider->GetValueF(), 0.01f, 0.99f);
    const float c = std::clamp(o.fAutoValue, 0.01f, 0.99f);
    o.pSlider->SetStyleSheet(CalcOptimizeSliderStylesheet(c, v));
    EnableOptimizerResetButton();
}

// Draws a band between the estimate `a` and the value `b`, bright when the value lies above the
// estimate and darker when below. For a = 0.5 and b = 0.7 the colour jumps at 0.499/0.5 and falls
// back at 0.7/0.701. Each branch begins with the smaller position so that the stops ascend. Both
// arguments must keep more than 0.001 distance from 0 and 1.
QString PPOptimiserPanel::CalcOptimizeSliderStylesheet(float a, float b)
{
    // Width of the edge on each side of the band; with equal positions it leaves a narrow peak
    // 0.002 wide.
    const float d = 0.001f;
    QString s = QStringLiteral("stop:0 #5f5f5f");
    if (a == b)
        s += stop(a - d, "#5f5f5f") + stop(a, "#bfbfbf") + stop(b + d, "#5f5f5f");
    else if (b > a)
        s += stop(a - d, "#5f5f5f") + stop(a, "#bfbfbf") + stop(b, "#bfbfbf") + stop(b + d, "#5f5f5f");
    else
        s += stop(b - d, "#5f5f5f") + stop(b, "#9f9f9f") + stop(a, "#9f9f9f") + stop(a + d, "#5f5f5f");
    return s + QStringLiteral(", stop:1 #5f5f5f");
}

// ---- Switches and trends ------------------------------------------------------------------------------------

bool PPOptimiserPanel::IsOptimizerPass1Active() const
{
    return m_aOptimizer[eOptimizerDeNoise].pButton->isChecked();
}

bool PPOptimiserPanel::IsOptimizerPass2Active() const
{
    // Relies on the enumerators from gamma to sharpen being consecutive, with denoising outside
    // that range.
    for (int i = eOptimizerGamma; i <= eOptimizerSharpen; ++i)
        if (m_aOptimizer[i].pButton->isChecked())
            return true;
    return false;
}

// The common end of the panel's changes. State must be complete before the call, as the run reads
// it through State(); without a dock nothing happens.
void PPOptimiserPanel::Recompute()
{
    if (m_pDock)
        m_pDock->UpdatePostProcessing(true, true);
}

// Qt has already toggled the button when clicked arrives, so isChecked() is the new state. The
// type browser also calls this directly after setChecked(), which emits no clicked.
void PPOptimiserPanel::OptimizerButtonClicked(EOptimizer optimizer)
{
    SOptimizer& o = m_aOptimizer[optimizer];
    // Switching off keeps the trend; switching on starts from the learned one.
    if (o.pButton->isChecked())
        o.fTrend = o.fLearnedTrend;
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
    Recompute();
}

void PPOptimiserPanel::OptimizerSliderChanged(EOptimizer optimizer)
{
    SOptimizer& o = m_aOptimizer[optimizer];
    // With estimate 0.6 and the slider moved to 0.75 the trend becomes 0.15. If the next estimate
    // is 0.4, the slider then goes to 0.55: the user's offset survives, not the absolute position.
    o.fTrend = o.pSlider->GetValueF() - o.fAutoValue;
    Recompute();
}

// Opacity applies to the corrections together, so its slider shows as soon as one of them is on.
// Callers change the buttons first and call this afterwards.
void PPOptimiserPanel::SetupOptimizeSlidersByButtons()
{
    bool any = false;
    for (SOptimizer& o : m_aOptimizer) {
        o.pSlider->setVisible(o.pButton->isChecked());
        any = any || o.pButton->isChecked();
    }
    m_pOptimizeOpacitySlider->setVisible(any);
    EnableOptimizerResetButton();
}

// "Alle aktivieren" is marked as soon as one correction is on, not when all are. setChecked()
// emits no clicked, so this cannot trigger the two handlers.
void PPOptimiserPanel::SetAllActiveInactiveButtonState()
{
    bool any = false;
    for (const SOptimizer& o : m_aOptimizer)
        any = any || o.pButton->isChecked();
    m_pOptimizeAllActiveButton->setChecked(any);
    m_pOptimizeAllInActiveButton->setChecked(!any);
}

// Learned trends count too, because a reset also empties the store, and so do trends of
// switched-off corrections. A trend of 0.005 is below the limit and does not enable the button;
// 0.02 in either direction does.
void PPOptimiserPanel::EnableOptimizerResetButton()
{
    bool enable = std::fabs(1.0f - m_pOptimizeOpacitySlider->GetValueF()) > 0.001f;
    for (const SOptimizer& o : m_aOptimizer)
        enable = enable || std::fabs(o.fTrend) >= 0.01f || std::fabs(o.fLearnedTrend) >= 0.01f;
    m_pOptimizeResetButton->setEnabled(enable);
}

// Replaces the current trend with the learned one even for corrections that were already on. No
// recompute happens here; that is left to the caller.
void PPOptimiserPanel::SetAllOptimizerButtonsActive()
{
    for (SOptimizer& o : m_aOptimizer) {
        o.pButton->setChecked(true);
        o.fTrend = o.fLearnedTrend;
    }
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
}

// The trends stay as they are, so switched-off corrections can still keep the reset button
// enabled.
void PPOptimiserPanel::SetAllOptimizerButtonsInActive()
{
    for (SOptimizer& o : m_aOptimizer)
        o.pButton->setChecked(false);
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
}

void PPOptimiserPanel::AllButtonClicked()
{
    SetAllActiveInactiveButtonState();
    // Sliders have just been shown or hidden, which changes the height the group needs.
    if (isVisible())
        adjustSize();
    Recompute();
}

void PPOptimiserPanel::optimizeAllActiveButtonClicked()
{
    // Also checks this button again if the click landed on it while it was already checked and so
    // unchecked it.
    SetAllOptimizerButtonsActive();
    Helper::CountUsageEvent(QStringLiteral("0452_OptimizerOn"));
    AllButtonClicked();
}

void PPOptimiserPanel::optimizeAllInActiveButtonClicked()
{
    SetAllOptimizerButtonsInActive();
    Helper::CountUsageEvent(QStringLiteral("0453_OptimizerOff"));
    AllButtonClicked();
}

// The index is not needed: the run started here reads the combo box through State().
void PPOptimiserPanel::optimizeTypComboBoxChanged(int)
{
    std::printf("HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()\n");
    Helper::CountUsageEvent(QStringLiteral("0451_OptimizerTypeChanged"));
    Recompute();
}

void PPOptimiserPanel::optimizeOpacitySliderChanged()
{
    Helper::CountUsageEvent(QStringLiteral("0455_OptimizerOpacity"));
    // No copy of the opacity is kept in the panel; State() takes it from the slider.
    Recompute();
}

// ---- Reset --------------------------------------------------------------------------------------------------

void PPOptimiserPanel::optimizeResetButtonClicked()
{
    // Declining leaves trends, store and usage count untouched. The question is asked here and not
    // in OptimizeReset(), which can therefore be called without a dialog.
    if (!GUI::SecurityQuery(this, tr("Alle Trends löschen?"), tr("Sollen alle Trends gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    Helper::CountUsageEvent(QStringLiteral("0454_OptimizerReset"));
    OptimizeReset();
}

// Clears the stored, learned and current trends and restores full opacity, but leaves the switches
// and the chosen type alone.
void PPOptimiserPanel::OptimizeReset()
{
    m_TrendStore.Reset();
    // Must come before the sliders are placed: with a trend of 0 each one lands exactly on its
    // last estimate.
    for (SOptimizer& o : m_aOptimizer) {
        o.fTrend = 0.0f;
        o.fLearnedTrend = 0.0f;
    }
    for (int i = 0; i < eOptimizerCount; ++i)
        SetOptimizeSliderValueF(static_cast<EOptimizer>(i), m_aOptimizer[i].fAutoValue);
    m_pOptimizeOpacitySlider->SetToCenterValue();
    // Needed once more, since the calls made inside the loop above still saw the old opacity.
    EnableOptimizerResetButton();
    // With the view off, or no window registered, the reset changes the settings without computing
    // a picture. Otherwise previews are stopped before the run and created again after it, so they
    // reflect the cleared trends.
    if (mainWindow().IsPostProcessingActChecked()) {
        if (g_pHDRPresetsDockWidget)
            g_pHDRPresetsDockWidget->StopAllPreviews();
        Recompute();
        if (g_pHDRPresetsDockWidget)
            g_pHDRPresetsDockWidget->CreateAllPreviews(true);
    }
}

// ---- Batch processing ---------------------------------------------------------------------------------------

void PPOptimiserPanel::RememberOptimizerForBatchProcessing()
{
    // There is one place per correction, so a second call overwrites the first. Opacity and type
    // are not remembered.
    for (SOptimizer& o : m_aOptimizer) {
        o.bRememberActive = o.pButton->isChecked();
        o.fRememberTrend = o.fTrend;
        o.fRememberLearnedTrend = o.fLearnedTrend;
    }
}

// Expects an earlier RememberOptimizerForBatchProcessing(); without one the defaults apply, which
// means all switches off and trends 0. The trend store is not touched, and setChecked() starts no
// recompute.
void PPOptimiserPanel::RecoverOptimizerForBatchProcessing()
{
    for (SOptimizer& o : m_aOptimizer) {
        o.pButton->setChecked(o.bRememberActive);
        o.fTrend = o.fRememberTrend;
        o.fLearnedTrend = o.fRememberLearnedTrend;
    }
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
}

// ---- Trend store --------------------------------------------------------------------------------------------

void PPOptimiserPanel::OptimizerDataToSettings()
{
    // Switched-off corrections are passed along with their trends; the flags let the store tell
    // them apart.
    bool active[eOptimizerCount];
    float trends[eOptimizerCount];
    for (int i = 0; i < eOptimizerCount; ++i) {
        active[i] = m_aOptimizer[i].pButton->isChecked();
        trends[i] = m_aOptimizer[i].fTrend;
    }
    // A store that cannot be written is not reported: the result save goes on.
    m_TrendStore.Append(active, trends, static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()));
    // Read again so that the learned trends take the new entry into account. The current trends do
    // not change; a learned one is taken over when a correction is next switched on.
    OptimizerAllTrendsFromSettings();
}

// Sets the learned trends alone; whether they also become the current ones is decided by the
// caller, as the constructor does.
void PPOptimiserPanel::OptimizerAllTrendsFromSettings()
{
    for (int i = 0; i < eOptimizerCount; ++i)
        m_aOptimizer[i].fLearnedTrend =
            GetSingleTrendFromSettings(COptimizerTrendStore::GroupName(static_cast<EOptimizer>(i)));
}

float PPOptimiserPanel::GetSingleTrendFromSettings(const QString& group) const
{
    return m_TrendStore.LearnedTrend(group);
}

// ---- Type browser -------------------------------------------------------------------------------------------

void PPOptimiserPanel::optimizeTypBrowserButtonClicked()
{
    SOptimizer& gamma = m_aOptimizer[eOptimizerGamma];
    SOptimizer& contrast = m_aOptimizer[eOptimizerContrast];
    bool switchOn = false;
    // One missing correction is enough to ask, and a refusal cancels the browsing altogether.
    if (!gamma.pButton->isChecked() || !contrast.pButton->isChecked()) {
        if (!GUI::SecurityQuery(this, tr("Optimierungen einschalten?"),
                                tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten "
                                   "sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese "
                                   "Optimierungen aktivieren?"),
                                tr("Ja"), tr("Nein"), true, false))
            return;
        switchOn = true;
    }
    Helper::CountUsageEvent(QStringLiteral("0450_OptimizerBrowser"));
    const QStringList types = TypeNames();
    PPVariantBrowsing::SEntries entries;
    entries.count = static_cast<int>(types.size());
    entries.current = m_pOptimizeTypComboBox->currentIndex();
    // Holds its own copy of the names, so it stays valid independently of the local list.
    entries.text = [types](int k) { return types[k]; };
    entries.select = [this](int k) { m_pOptimizeTypComboBox->SetCurrentIndex(k, true); };
    // Differs from `select` in the explicit Recompute(), which produces the picture for type k.
    entries.compute = [this](int k) {
        m_pOptimizeTypComboBox->SetCurrentIndex(k, true);
        Recompute();
    };
    entries.recompute = [this] { Recompute(); };
    // Switched on at preview size, so the switch computes no full-size picture.
    if (switchOn)
        entries.beforeVariants = [this] {
            // A correction that is already on is skipped, because OptimizerButtonClicked() would
            // replace the user's trend with the learned one. For the others it has to be called by
            // hand, as setChecked() alone updates neither trend nor sliders.
            for (EOptimizer o : {eOptimizerGamma, eOptimizerContrast})
                if (!m_aOptimizer[o].pButton->isChecked()) {
                    m_aOptimizer[o].pButton->setChecked(true);
                    OptimizerButtonClicked(o);
                }
            if (g_pHDRPresetsDockWidget)
                g_pHDRPresetsDockWidget->StopAllPreviews();
        };
    PPVariantBrowsing::Compare(entries);
}

// Width and height are filled in even when no picture can be copied, so an empty `rgb` is what
// marks a missing one.
IOptimizerMainWindow::SVariant IOptimizerMainWindow::SVariant::FromCurrentResult()
{
    SVariant v;
    const unsigned short* result = CPostProcessing::GetBuffer();
    const QSize size = CPostProcessing::GetBufferSize();
    v.width = size.width();
    v.height = size.height();
    if (result && !size.isEmpty()) {
        // Widened before multiplying: 40000 x 30000 x 3 is 3.6 billion, more than a 32-bit int can
        // hold.
        const size_t count = static_cast<size_t>(size.width()) * static_cast<size_t>(size.height()) * 3;
        // A failed allocation costs this variant its picture but does not end the browsing; the
        // entry still exists and keeps its index.
        try {
            v.rgb.resize(count);
            // Keeps the high byte of each 16-bit channel: 65535 becomes 255, 32768 becomes 128,
            // and values below 256 become 0.
            for (size_t k = 0; k < count; ++k)
                v.rgb[k] = static_cast<unsigned char>(result[k] >> 8);
        } catch (const std::bad_alloc&) {
            v.rgb.clear(); // registered without a picture
        }
    }
    return v;
}
