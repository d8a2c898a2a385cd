// Construction of the fusion settings dock and its hidden groups (fusion
// method and sums, de-ghosting, depth map, contrast curve, export area).
// The operators, presets and their handlers are in
// hdroperatordockwidget_operators.cpp, the project section and the HDR
// profiles in hdroperatordockwidget_project.cpp.
#include "hdroperatordockwidget.h"
#include "exportarea.h"

#include "GUI_AppServices.h"
#include "GUI_ComboBox.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdroperatorlistwidget.h"
#include "hdrslider.h"
#include "modelsettings.h"

#include "MP_calc_painters.h"
#include "MP_lumstat.h"
#include "MP_math.h"
#include "MP_settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <iostream>

HDROperatorDockWidget* g_pHDROperatorDockWidget = nullptr;

namespace {

// The dock's tooltips are rich text around a translation key.
QString Tip(const char* key)
{
    // The key is looked up in the translation context of the dock class, which is why this free
    // function calls the class's tr. A key without a translation appears literally in the tooltip.
    return QStringLiteral("<H3><p>") + HDROperatorDockWidget::tr(key) + QStringLiteral("</p></H3><p></p>");
}

QIcon ThemeIcon(const char* name)
{
    // A name missing from the icon theme yields an empty icon instead of an error, so the button
    // then shows no picture.
    return QIcon::fromTheme(QString::fromLatin1(name), QIcon());
}

// The button is checkable, and Qt flips the checked state before it emits clicked. Slots connected
// to such a button therefore read the new state, not the one before the click.
QPushButton* IconButton(QWidget* parent, const char* icon, const char* tip, int width, int height)
{
    auto* button = new QPushButton(parent);
    button->setIcon(ThemeIcon(icon));
    button->setToolTip(Tip(tip));
    button->setFixedSize(width, height);
    button->setCheckable(true);
    button->setChecked(false);
    return button;
}

// The group box takes ownership of the layout through setLayout, so callers only add to the
// returned pointer and do not delete it.
QVBoxLayout* GroupLayout(QGroupBox* group, Qt::Alignment alignment)
{
    auto* layout = new QVBoxLayout;
    layout->setAlignment(alignment);
    group->setLayout(layout);
    return layout;
}

// The STYLE codes are placeholders that SetOperatorStackedWidgetStylesheet replaces before Qt
// parses the sheet. Tool tips get a rule of their own, because the transparent background for
// QWidget would reach them as well.
const char* const kStackedWidgetStyle =
    "QWidget { background-color: transparent; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); color: #STYLE_TEXTCOLOR+1; font: 11px; "
    "font-family: \"Arial\"; border-style: outset; border: 1px solid; border-color: #STYLE_MAINCOLOR+1; "
    "border-radius: STYLE_BORDERRADIUS; }";

} // namespace

// Builds all groups once and hides those not shown at the start; later code only shows, hides and
// fills them. The order of the calls is also the order in the layout from top to bottom. Members
// used by a step must exist by then: BuildPresetGroup places the operator list widget, and the
// curve label needs the slider from BuildSigmoidGroup.
HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    m_uiOperatorCount = 0;
    // Read once and handed to both the list and the pages, so the two are built from the same
    // definitions.
    const std::vector<SOperatorDefinition> operators = ReadOperatorFile(OperatorFilePath());

    // Holds the widget that carries this layout at the layout's size hint, so showing or hiding a
    // group changes its size without a resize by hand.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(14);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);

    InitializeExportArea();
    BuildFusionGroup();
    BuildFusionSumsGroup();
    BuildOperatorList(operators);
    BuildPresetGroup();
    m_pContentLayout->addSpacing(15);

    m_pSmoothingGroupBox = new QGroupBox(QString(), this);
    m_pContentLayout->addWidget(m_pSmoothingGroupBox);
    m_pSmoothingGroupBox->setFixedHeight(50);
    m_pSmoothingGroupBox->setToolTip(Tip("tooltip HDRSmoothing Groupbox"));
    auto* smoothingLayout = new QVBoxLayout;
    smoothingLayout->setContentsMargins(4, 1, 4, 5);
    m_pSmoothingGroupBox->setLayout(smoothingLayout);
    m_pSmoothingComboBox = new GUI::CComboBox(this, false);
    smoothingLayout->addWidget(m_pSmoothingComboBox);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);

    m_pOperatorGroupBox = new QGroupBox(this);
    m_pContentLayout->addWidget(m_pOperatorGroupBox);
    auto* operatorLayout = new QVBoxLayout;
    operatorLayout->setContentsMargins(0, 0, 0, 0);
    m_pOperatorGroupBox->setLayout(operatorLayout);
    m_pOperatorStackedWidget = new QStackedWidget(this);
    operatorLayout->addWidget(m_pOperatorStackedWidget);

    // The row number is used directly as the page index, so list rows and stacked pages must keep
    // the same order. Qt calls slots in the order of connection, so the page has already changed
    // when operatorSelected runs.
    connect(m_pOperatorListWidget, &QListWidget::currentRowChanged, m_pOperatorStackedWidget,
            &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorListWidget, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorListWidget, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorListWidget, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    // Without mouse tracking Qt emits itemEntered only while a mouse button is held, and
    // listItemEntered would miss plain hovering.
    m_pOperatorListWidget->setMouseTracking(true);
    connect(m_pOperatorListWidget, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);

    BuildOperatorPages(operators);
    SetOperatorStackedWidgetStylesheet();

    BuildDeGhostGroup();
    BuildDepthmapGroup();
    BuildSigmoidGroup();

    // Besides drawing the curve this writes the slider's start value into the model's settings, so
    // the record is filled before anyone moves the slider.
    UpdateHDRSigmoidLabel();
    m_pHDRContrastLabel->hide();
    m_pSigmoidGroupBox->hide();
    // The main window receives both signals; a parent without these slots
    // (a test's window) simply gets no connection.
    if (parent && parent->metaObject()->indexOfSlot("operatorUpdated()") >= 0)
        connect(this, SIGNAL(operatorUpdated()), parent, SLOT(operatorUpdated()));
    // The connection by name needs no knowledge of the parent's class, but a wrong name would only
    // show at run time, hence the look-up of the slot first.
    if (parent && parent->metaObject()->indexOfSlot("operatorUpdatedForced()") >= 0)
        connect(this, SIGNAL(operatorUpdatedForced()), parent, SLOT(operatorUpdatedForced()));
    m_pHDRPresetComboBox->setFixedWidth(width() - 40);
    m_pOperatorListWidget->hide();
    m_pSmoothingGroupBox->hide();
    m_pOperatorGroupBox->hide();
    setFixedHeight(kFixedHeight);
    m_pSigmoidGroupBox->hide();
    {
        // The reset reaches the dock's own slots, but the main window hears
        // nothing of it.
        const bool wasBlocked = blockSignals(true);
        ResetAllValues();
        blockSignals(wasBlocked);
    }
    // Published only after the reset, so code that goes through the global pointer does not meet a
    // half-built dock.
    g_pHDROperatorDockWidget = this;
    m_pContentWidget->adjustSize();
}

// Clears the global pointer only if it still names this dock. If a second dock has been built
// meanwhile, destroying the first leaves the newer pointer intact.
HDROperatorDockWidget::~HDROperatorDockWidget()
{
    if (g_pHDROperatorDockWidget == this)
        g_pHDROperatorDockWidget = nullptr;
}

void HDROperatorDockWidget::GetInfoText(QString& text)
{
    // The string passes through tr, so the help text is whatever the translation supplies for this
    // key.
    text = tr("HDROperatorDockWidget color");
}

void HDROperatorDockWidget::InitializeExportArea()
{
    // Each row holds the address of a member pointer, so the loop can create the button and store
    // it in the right member. QT_TR_NOOP only marks a text for the translation tools; the
    // translation itself happens at tr(b.text) in the loop.
    struct SButton
    {
        QPushButton** member;
        const char* text;
        const char* icon;
        const char* tip;
        int height;
        void (HDROperatorDockWidget::*slot)();
    };
    const SButton buttons[] = {
        {&m_pExportCatalogButton, QT_TR_NOOP("Export -> Katalog"), "PluginSendTo",
         "tooltip Abschließen and Export to Catalog", 46, &HDROperatorDockWidget::exportCatalogButtonClicked},
        {&m_pExportEditorButton, QT_TR_NOOP("Export -> Bildeditor"), "PluginSendTo",
         "tooltip Abschließen and Export to Editor", 46, &HDROperatorDockWidget::exportEditorButtonClicked},
        {&m_pExportEditorLiteButton, QT_TR_NOOP("Export -> Bildeditor (kompakt)"), "PluginSendTo",
         "tooltip Abschließen and Export to Editor Lite", 46, &HDROperatorDockWidget::exportEditorLiteButtonClicked},
        {&m_pExportCancelButton, QT_TR_NOOP("Abbrechen"), "PluginCancel", "tooltip Export Abbrechen", 36,
         &HDROperatorDockWidget::exportCancelButtonClicked},
    };
    for (const SButton& b : buttons) {
        auto* button = new QPushButton(this);
        m_pContentLayout->addWidget(button);
        button->setText(QStringLiteral("  ") + tr(b.text));
        button->setIcon(ThemeIcon(b.icon));
        button->setToolTip(Tip(b.tip));
        button->setFlat(true);
        button->setFixedHeight(b.height);
        connect(button, &QPushButton::clicked, this, b.slot);
        *b.member = button;
    }
    // The explicit hide makes isHidden() true for each button. SetExportAreaByImportApplication
    // relies on that when it counts the height of the buttons in use.
    for (const SButton& b : buttons)
        (*b.member)->hide();
}

// The method combo box holds the chosen fusion method, and the two mode buttons are a second view
// of it: a click sets the combo box, and SetHdrFusionButtonState derives the buttons back from it.
// The combo box stays the source of the value even while it is hidden.
void HDROperatorDockWidget::BuildFusionGroup()
{
    m_pHDRFusionGroupBox = new QGroupBox(tr("HDR Methode"), this);
    m_pContentLayout->addWidget(m_pHDRFusionGroupBox);
    QVBoxLayout* layout = GroupLayout(m_pHDRFusionGroupBox, Qt::AlignLeft | Qt::AlignVCenter);
    m_pHDRFusionGroupBox->setToolTip(Tip("tooltip HDRFusion Groupbox"));

    auto* modeRow = new QHBoxLayout;
    layout->addLayout(modeRow);
    m_pHDRMode1Button = IconButton(this, "HDRMode1", "tooltip 32-Bit HDR", 125, 32);
    m_pHDRMode2Button = IconButton(this, "HDRMode2", "tooltip 64-Bit ultra HDR", 125, 32);
    m_pHDRMode2Button->setChecked(true);
    modeRow->addWidget(m_pHDRMode1Button);
    modeRow->addWidget(m_pHDRMode2Button);
    connect(m_pHDRMode1Button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    connect(m_pHDRMode2Button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);

    auto* scenarioRow = new QHBoxLayout;
    layout->addLayout(scenarioRow);
    m_pScenarioLabel = new QLabel(tr("Szenario"), this);
    m_pScenarioLabel->setFixedWidth(80);
    scenarioRow->addWidget(m_pScenarioLabel);
    m_pHDRFusionMetricComboBox = new GUI::CComboBox(this, false);
    // Adding the first entry to an empty combo box selects it and emits currentIndexChanged. The
    // connection follows after the entries, so filling the box starts no calculation and counts no
    // event.
    for (const char* metric :
         {QT_TR_NOOP("Metrik: Tageslicht"), QT_TR_NOOP("Metrik: Landschaft"), QT_TR_NOOP("Metrik: blaue Stunde"),
          QT_TR_NOOP("Metrik: Architektur"), QT_TR_NOOP("Metrik: Innenraum"), QT_TR_NOOP("Metrik: Nachtaufnahme"),
          QT_TR_NOOP("Metrik: Innen & Außen")})
        m_pHDRFusionMetricComboBox->addItem(tr(metric));
    m_pHDRFusionMetricComboBox->setToolTip(Tip("tooltip HDRFusion Metric Combobox"));
    m_pHDRFusionMetricComboBox->setMaxVisibleItems(20);
    scenarioRow->addWidget(m_pHDRFusionMetricComboBox);
    connect(m_pHDRFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);

    m_pHDRFusionComboBox = new GUI::CComboBox(this, false);
    layout->addWidget(m_pHDRFusionComboBox);
    // The position is the meaning: index 0 is the discrete fusion and index 1 the integral one, as
    // hdrFusionButtonClicked and SetHdrFusionButtonState assume. A new entry must not shift these
    // two.
    m_pHDRFusionComboBox->addItem(tr("Diskrete Fusion (standard)"));
    m_pHDRFusionComboBox->addItem(tr("Integrale Fusion (Ultra HDR)"));
    m_pHDRFusionComboBox->setFixedWidth(262);
    m_pHDRFusionComboBox->setCurrentIndex(0);
    m_pHDRFusionComboBox->setToolTip(Tip("tooltip HDRFusion Combobox"));
    m_pHDRFusionComboBox->setMaxVisibleItems(10);
    connect(m_pHDRFusionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);

    // The children are hidden one by one as well as the group. Qt remembers an explicit hide, so
    // showing the group later does not bring them up; each has to be shown itself.
    m_pHDRFusionComboBox->hide();
    m_pScenarioLabel->hide();
    m_pHDRFusionMetricComboBox->hide();
    m_pHDRFusionGroupBox->hide();
}

void HDROperatorDockWidget::BuildFusionSumsGroup()
{
    m_pFusionSumsGroupBox = new QGroupBox(tr("Fusion Sums Groupbox"), this);
    QVBoxLayout* layout = GroupLayout(m_pFusionSumsGroupBox, Qt::AlignLeft | Qt::AlignVCenter);
    m_pContentLayout->addWidget(m_pFusionSumsGroupBox);
    m_pFusionSumsGroupBox->setToolTip(Tip("tooltip Fusion Sums Groupbox"));
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pFusionSumButton = IconButton(this, "FusionSum", "tooltip Fusion Sums Focus Squared", 61, 36);
    m_pFusionSum2Button = IconButton(this, "FusionSum2", "tooltip Fusion Sums Focus Cubed", 61, 36);
    m_pFusionSum3Button = IconButton(this, "FusionSum3", "tooltip Fusion Sums Focus Infinity", 61, 36);
    m_pFusionSharpButton = IconButton(this, "FusionSharp", "tooltip Fusion Razor Sharp", 36, 36);
    row->addWidget(m_pFusionSumButton);
    row->addWidget(m_pFusionSum2Button);
    row->addWidget(m_pFusionSum3Button);
    row->addSpacing(20);
    row->addWidget(m_pFusionSharpButton);
    // One slot serves all four buttons and tells them apart by sender().
    for (QPushButton* b : {m_pFusionSumButton, m_pFusionSum2Button, m_pFusionSum3Button, m_pFusionSharpButton})
        connect(b, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionSumButtonClicked);
    m_pFusionSumsGroupBox->hide();
}

void HDROperatorDockWidget::BuildPresetGroup()
{
    m_pHDRPresetGroupBox = new QGroupBox(tr("HDR Presets"), this);
    m_pContentLayout->addWidget(m_pHDRPresetGroupBox);
    // The operator list goes into the dock's own layout below the group box, not into the box,
    // whose height is fixed at 50.
    m_pContentLayout->addWidget(m_pOperatorListWidget);
    m_pHDRPresetGroupBox->setFixedHeight(50);
    m_pHDRPresetGroupBox->setToolTip(Tip("tooltip HDRPreset Groupbox"));
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(4, 1, 4, 5);
    m_pHDRPresetGroupBox->setLayout(layout);
    m_pHDRPresetComboBox = new GUI::CComboBox(this, false);
    layout->addWidget(m_pHDRPresetComboBox);
    m_pHDRPresetComboBox->setFixedWidth(282);
    FillPresetComboBox();
    m_pHDRPresetComboBox->setMaxVisibleItems(41);
    // Selected before the connection: construction applies no preset here.
    ResetPreset();
    connect(m_pHDRPresetComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::comboBoxIndexChanged);
}

void HDROperatorDockWidget::BuildDeGhostGroup()
{
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), this);
    m_pContentLayout->addWidget(m_pDeGhostGroupBox);
    QVBoxLayout* layout = GroupLayout(m_pDeGhostGroupBox, Qt::AlignHCenter | Qt::AlignTop);
    // While a checkable group box is unchecked, Qt disables its children. The slot hangs on
    // clicked rather than toggled, so it answers the user only: setChecked in code does not emit
    // clicked, which lets the handlers correct the box without calling themselves.
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setToolTip(Tip("RAW DeGhost Groupbox"));
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), this);
    m_pDeGhostLocalCheckBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setToolTip(Tip("tooltip use local MTB"));
    row->addWidget(m_pDeGhostLocalCheckBox);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(this, false);
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    m_pDeGhostLocalComboBox->setToolTip(Tip("LocalMTB Method"));
    for (const char* method : {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"),
                               QT_TR_NOOP("Menschen/Tiere"), QT_TR_NOOP("Sportwagen/Feuer")})
        m_pDeGhostLocalComboBox->addItem(tr(method));
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    // Selected before the connection, so this default does not reach the slot. The box starts
    // disabled; EnableMethod opens it once both the group and the local option are checked.
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostLocalComboBox->setEnabled(false);
    row->addWidget(m_pDeGhostLocalComboBox);
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);

    m_pDeGhostBlendSlider = new HDRSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"),
                                          0, 200, 5, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
                                          false);
    layout->addWidget(m_pDeGhostBlendSlider);
    m_pDeGhostBlendSlider->SetCenterValueF(0.5f);
    m_pDeGhostBlendSlider->setToolTip(Tip("RAW DeGhost Slider Intensität"));
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostBlendSliderValueChanged);

    m_pDeGhostSlider = new HDRSlider(
        this, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100, 5, 1, false,
        QStringLiteral("stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, "
                       "stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, "
                       "stop:0.95 #ffffff, stop:1.00 #3f3f3f"),
        false);
    layout->addWidget(m_pDeGhostSlider);
    m_pDeGhostSlider->SetCenterValueF(0.5f);
    m_pDeGhostSlider->SetToCenterValue();
    m_pDeGhostSlider->setToolTip(Tip("RAW DeGhost Slider Schärfe"));
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostSliderValueChanged);

    m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), this);
    m_pDeGhostPanoramaCheckBox->setChecked(false);
    m_pDeGhostPanoramaCheckBox->setToolTip(Tip("tooltip panorama checkbox"));
    layout->addWidget(m_pDeGhostPanoramaCheckBox);
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);

    // Each control is hidden explicitly, so showing the group box alone would leave it empty.
    m_pDeGhostLocalCheckBox->hide();
    m_pDeGhostLocalComboBox->hide();
    m_pDeGhostGroupBox->hide();
    m_pDeGhostBlendSlider->hide();
    m_pDeGhostSlider->hide();
    m_pDeGhostPanoramaCheckBox->hide();
}

void HDROperatorDockWidget::BuildDepthmapGroup()
{
    m_pDepthmapGroupBox = new QGroupBox(tr("Tiefenkarte"), this);
    QVBoxLayout* layout = GroupLayout(m_pDepthmapGroupBox, Qt::AlignLeft | Qt::AlignVCenter);
    m_pContentLayout->addWidget(m_pDepthmapGroupBox);

    m_pDepthmapInvertButton = new QPushButton(QStringLiteral("  ") + tr("Tiefenkarte invertieren"), this);
    m_pDepthmapInvertButton->setIcon(ThemeIcon("ExposureSeriesInvertOrder"));
    m_pDepthmapInvertButton->setToolTip(Tip("tooltip Tiefenkarte invertieren checkbox"));
    m_pDepthmapInvertButton->setFixedHeight(28);
    m_pDepthmapInvertButton->setCheckable(true);
    m_pDepthmapInvertButton->setChecked(false);
    layout->addWidget(m_pDepthmapInvertButton);
    connect(m_pDepthmapInvertButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapInvertButtonClicked);

    m_pDepthmapSmoothSlider = new HDRSlider(this, tr("Depthmap Glättung"), tr("-"), tr("+"), QStringLiteral("%"), 0,
                                            100, 10, 1, false, QStringLiteral(" "), false);
    m_pDepthmapSmoothSlider->SetStyleSheet(
        QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                       "stop:0.35 #afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, "
                       "stop:0.82 #8f8f8f, stop:1 #6f6f6f"));
    m_pDepthmapSmoothSlider->setToolTip(Tip("Tooltip Depthmap Smooth Slider"));
    // Value and centre are set before the connection, so building the slider requests no
    // calculation. The centre is also what ResetDepthmap goes back to: 0.5 here, 0 for the erode
    // slider below.
    m_pDepthmapSmoothSlider->SetValueF(0.5f);
    m_pDepthmapSmoothSlider->SetCenterValueF(0.5f);
    layout->addWidget(m_pDepthmapSmoothSlider);
    connect(m_pDepthmapSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);

    m_pDepthmapErodeSlider = new HDRSlider(this, tr("Depthmap Erode"), tr("-"), tr("+"), QStringLiteral("%"), 0, 100,
                                           10, 1, false, QStringLiteral(" "), false);
    m_pDepthmapErodeSlider->SetStyleSheet(
        QStringLiteral("stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, "
                       "stop:0.65 #9f9f9f, stop:0.74 #5f5f5f, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, "
                       "stop:0.95 #9f9f9f, stop:1 #5f5f5f"));
    m_pDepthmapErodeSlider->setToolTip(Tip("Tooltip Depthmap Erode Slider"));
    m_pDepthmapErodeSlider->SetValueF(0.0f);
    m_pDepthmapErodeSlider->SetCenterValueF(0.0f);
    layout->addWidget(m_pDepthmapErodeSlider);
    connect(m_pDepthmapErodeSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapErodeSliderValueChanged);

    // SetHost decides whether this button is enabled, since only the host knows if there is a
    // depth map to save.
    m_pDepthmapSaveButton = new QPushButton(tr("Tiefenkarte speichern"), this);
    m_pDepthmapSaveButton->setIcon(ThemeIcon("TiefenkarteSpeichern"));
    m_pDepthmapSaveButton->setToolTip(Tip("tooltip Tiefenkarte speichern button"));
    m_pDepthmapSaveButton->setFixedHeight(30);
    layout->addWidget(m_pDepthmapSaveButton);
    connect(m_pDepthmapSaveButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapSaveButtonClicked);

    m_pDepthmapGroupBox->hide();
}

void HDROperatorDockWidget::BuildSigmoidGroup()
{
    m_pSigmoidGroupBox = new QGroupBox(tr("HDR-Dynamik"), this);
    QVBoxLayout* layout = GroupLayout(m_pSigmoidGroupBox, Qt::AlignLeft | Qt::AlignVCenter);
    m_pContentLayout->addWidget(m_pSigmoidGroupBox);

    m_pSigmoidSlider = new HDRSlider(this, tr("Kompression"), tr("-"), tr("+"), QStringLiteral("%"), -100, 100, 10,
                                     1, false, QStringLiteral(" "), false);
    m_pSigmoidSlider->setToolTip(Tip("HDR Dynamik Slider Tooltip"));
    m_pSigmoidSlider->SetValueF(0.5f);
    m_pSigmoidSlider->SetCenterValueF(0.5f);
    layout->addWidget(m_pSigmoidSlider);
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::sigmoidSliderValueChanged);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    struct SButton
    {
        QPushButton** member;
        const char* text;
        Qt::Alignment alignment;
        int width;
        const char* tip;
        void (HDROperatorDockWidget::*slot)();
    };
    // The three buttons run the same search for a curve value and differ only in the exponent
    // their slots pass on, so a further button needs a row here and a slot with its own exponent.
    const SButton buttons[] = {
        {&m_pSigmoidDarkButton, QT_TR_NOOP("Hochkontrast"), Qt::AlignLeft | Qt::AlignVCenter, 83,
         "Tooltip Sigmoid Hochkontrast Button", &HDROperatorDockWidget::sigmoidDarkButtonClicked},
        {&m_pSigmoidOptimalButton, QT_TR_NOOP("Optimal"), Qt::AlignCenter, 75, "Tooltip Sigmoid Optimal Button",
         &HDROperatorDockWidget::sigmoidOptimalButtonClicked},
        {&m_pSigmoidBrightButton, QT_TR_NOOP("Komprimiert"), Qt::AlignRight | Qt::AlignVCenter, 83,
         "Tooltip Sigmoid Komprimiert Button", &HDROperatorDockWidget::sigmoidBrightButtonClicked},
    };
    for (const SButton& b : buttons) {
        auto* button = new QPushButton(tr(b.text), this);
        button->setFixedSize(b.width, 20);
        button->setToolTip(Tip(b.tip));
        row->addWidget(button, 0, b.alignment);
        connect(button, &QPushButton::clicked, this, b.slot);
        *b.member = button;
    }

    m_pSigmoidLabel = new QLabel(this);
    // UpdateHDRSigmoidLabel paints a picture of exactly 255 by 150 pixels; a change of size here
    // has to be made there too, or the curve is cut or leaves a margin.
    m_pSigmoidLabel->setFixedSize(255, 150);
    m_pSigmoidLabel->setToolTip(Tip("tooltip HDR Dynamik Label Tooltip"));
    layout->addWidget(m_pSigmoidLabel);
    m_pHDRContrastLabel = new QLabel(this);
    m_pHDRContrastLabel->setFixedSize(255, 20);
    m_pHDRContrastLabel->setToolTip(Tip("tooltip HDR Dynamik anzeige"));
    layout->addWidget(m_pHDRContrastLabel);
}

void HDROperatorDockWidget::SetOperatorStackedWidgetStylesheet()
{
    // The style codes are the main window's to fill in; without it the
    // sheet would not parse.
    if (m_pOperatorStackedWidget && GUI::MainWindowServices())
        m_pOperatorStackedWidget->setStyleSheet(GUI::ReplaceStyleSheetCodes(QString::fromLatin1(kStackedWidgetStyle)));
}

// --- Fusion method and sums ------------------------------------------------------------------

void HDROperatorDockWidget::SetHdrFusionButtonState()
{
    // Everything here is derived from the combo box, so the method can be called after any change
    // to it. At index 1 the second button is down and the scenario row shows; at index 0 the first
    // is down and the row is gone. setChecked emits no clicked, so hdrFusionButtonClicked is not
    // entered again.
    const bool discrete = m_pHDRFusionComboBox->currentIndex() == 0;
    m_pHDRMode1Button->setChecked(discrete);
    m_pHDRMode2Button->setChecked(!discrete);
    m_pScenarioLabel->setVisible(!discrete);
    m_pHDRFusionMetricComboBox->setVisible(!discrete);
}

void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    // sender() is only set while a signal is being delivered. A direct call matches neither button
    // and just refreshes their state.
    if (sender() == m_pHDRMode1Button) {
        m_pHDRFusionComboBox->setCurrentIndex(0);
        CountEvent(QStringLiteral("0315_HDRFusionSelected"));
    } else if (sender() == m_pHDRMode2Button) {
        m_pHDRFusionComboBox->setCurrentIndex(1);
        CountEvent(QStringLiteral("0316_ultraHDRFusionSelected"));
    }
    // Needed even if the method stays the same: a click on the button that is already down has
    // released it, and this presses it again. In that case setCurrentIndex sees no change and
    // emits nothing, so no new calculation starts.
    SetHdrFusionButtonState();
}

void HDROperatorDockWidget::CountEvent(const QString& event)
{
    // Counting is optional; without a host the event is dropped and the caller goes on.
    if (m_pHost)
        m_pHost->OnlineStatisticCallCounter(event);
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "fusionComboBoxIndexChanged: " << index << std::endl;
    // The signal carries no index. The number is only logged, and whoever receives the signal has
    // to read the combo box.
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "fusionMetricComboBoxIndexChanged: " << index << std::endl;
    // currentIndexChanged does not tell the user's choice from a change made in code, so both are
    // counted and both request a calculation.
    CountEvent(QStringLiteral("0318_HDRSzenarioComboBox"));
    emit operatorUpdatedForced();
}

// A click has already toggled the button when this runs. With the second sum active, a click on
// the third leaves only the third checked. A second click on the third releases it, the loop then
// leaves the others alone, and no sum is active. The razor-sharp button matches no entry of the
// loop, so it only counts its event and requests the update.
void HDROperatorDockWidget::hdrFusionSumButtonClicked()
{
    QObject* s = sender();
    QPushButton* const sums[] = {m_pFusionSumButton, m_pFusionSum2Button, m_pFusionSum3Button};
    static const char* const kEvents[] = {"0319_FusionSum1Clicked", "0320_FusionSum2Clicked",
                                          "0321_FusionSum3Clicked"};
    if (s == m_pFusionSharpButton)
        CountEvent(QStringLiteral("0323_FusionSharpenClicked"));
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = sums[i];
        if (s != button)
            continue;
        CountEvent(QString::fromLatin1(kEvents[i]));
        // A button that was just released must not clear the others; none of them is checked at
        // this point anyway if the exclusion held before.
        if (!button->isChecked())
            continue;
        // The three sums exclude each other; the razor-sharp button is apart.
        for (QPushButton* other : sums)
            if (other != button)
                other->setChecked(false);
    }
    emit operatorUpdatedForced();
}

// --- Contrast curve --------------------------------------------------------------------------

void HDROperatorDockWidget::UpdateHDRSigmoidLabel()
{
    // The series' HDR step reads the curve value from the model's settings
    // record; every change of the slider passes through here.
    const float value = m_pSigmoidSlider->GetValueF();
    ModelSettings().m_fHDRSigmoid = value;
    // Must equal the fixed size given to the label in BuildSigmoidGroup.
    constexpr int w = 255, h = 150;
    std::vector<unsigned int> pixels(static_cast<size_t>(w) * h);
    // The painter takes its row length as w, the width in pixels, while QImage below wants bytes:
    // 255 pixels of 4 bytes make 1020 per row.
    MP_UI_argb_paintHDRsigmoidCurve(pixels.data(), w, h, w, value);
    // This QImage constructor only wraps the buffer and copies nothing, so the vector has to
    // outlive the image.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), w, h, w * 4, QImage::Format_ARGB32);
    // fromImage copies the pixels, so the buffer may go with this call.
    m_pSigmoidLabel->setPixmap(QPixmap::fromImage(image));
}

// The explicit update keeps the stored value and the drawn curve in step with the slider whether
// or not the slider announces the change itself.
void HDROperatorDockWidget::ResetSigmoidValue()
{
    m_pSigmoidSlider->SetToCenterValue();
    UpdateHDRSigmoidLabel();
}

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    // The value has to be in the model's settings before the signal goes out, because a directly
    // connected receiver may start calculating at once.
    UpdateHDRSigmoidLabel();
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::UpdateHDRContrastLabel()
{
    // Without a series there is no dynamic range, and the label keeps its previous text.
    if (!g_pExposureSeries)
        return;
    // The hint replaces the figure only if preview mode is on and its button is visible; with the
    // button hidden the range is shown in either mode.
    if (m_pHost && m_pHost->IsPreviewMode() && m_pHost->IsPreviewModeButtonVisible()) {
        m_pHDRContrastLabel->setText(tr("Dynamik: nur im Vollbild-Modus"));
        return;
    }
    // The ratio is shown with its exposure steps, the base-2 logarithm of range + 1: a range of
    // 1023 reads 1023:1 and 10.00 EV. The added 1 turns a range of 0 into 0 EV instead of the
    // logarithm of zero.
    const float range = g_pExposureSeries->m_fDynamicRange;
    m_pHDRContrastLabel->setText(tr("Dynamik:") + QString::asprintf(" %.0lf:1 ", static_cast<double>(range))
                                 + QStringLiteral("(") + QString::asprintf("%5.2f", MP_log2(range + 1.0f))
                                 + QStringLiteral(" EV)"));
}

// The host is kept as a plain pointer and not deleted here, so it has to outlive the dock or be
// replaced by null first. Null is allowed: the handlers check for it, and saving the depth map is
// switched off. The save button's state is taken at this moment only, so a later change of
// CanSaveDepthMap needs another call.
void HDROperatorDockWidget::SetHost(IFusionDockHost* host)
{
    m_pHost = host;
    m_pDepthmapSaveButton->setEnabled(host && host->CanSaveDepthMap());
}

// The questions built by AskDock pass through this function object. Replacing it, for example in a
// test, answers them without opening a modal box.
std::function<bool(HDRMessageBox&)> HDROperatorDockWidget::s_RunQuestion = [](HDRMessageBox& box) {
    box.exec();
    return box.YesClicked();
};

namespace {
// The box lives on the stack and is gone after the return, so a replaced s_RunQuestion must not
// keep the reference. The result is true only for Yes; closing the box by other means depends on
// what YesClicked reports.
bool AskDock(QWidget* dock, const QString& title, const QString& text)
{
    HDRMessageBox box(dock, QMessageBox::Question, title, text, HDROperatorDockWidget::tr("Ja"),
                      HDROperatorDockWidget::tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.setModal(true);
    return HDROperatorDockWidget::s_RunQuestion(box);
}
} // namespace

// Searches for a curve value that suits the picture by repetition: measure the mean luminance,
// derive the slider value from it, let the picture be recalculated, and measure again. This is
// needed because the new curve changes the very mean it was derived from. Without a host there is
// neither picture nor recalculation, so nothing happens.
void HDROperatorDockWidget::optimizeSigmoidByValue(float exponent)
{
    if (!m_pHost)
        return;
    // Asked once and kept, so that RememberImagePosition and RecoverImagePosition are called as a
    // pair even if the answer would change during the run.
    const bool preview = m_pHost->HasImagePreview();
    if (preview)
        m_pHost->RememberImagePosition();
    // Records that this run switched preview mode on. Only then is it switched off again at the
    // end; a user who was already in preview mode, or who answered No, keeps the mode as it was.
    bool switchedOn = false;
    if (!m_pHost->IsPreviewMode()
        && AskDock(this, tr("HDR-Dynamik Optimierung"),
                   tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser "
                      "zwischenzeitlich aktiviert werden?"))) {
        m_pHost->TogglePreviewModeButton();
        switchedOn = true;
    }
    // Lies outside the range of a mean, so the first round cannot look settled: against a mean of
    // 0 the difference is already 1.
    float previous = -1.0f;
    for (int round = 1;; ++round) {
        int w = 0, h = 0;
        // Fetched anew in each round, since the recalculation may have moved the buffer or changed
        // its size.
        const unsigned short* picture = m_pHost->GetActualHDRBuffer(&w, &h);
        // Without a picture the mean reads 0 (the engine counts no pixels).
        const float mean = picture && w > 0 && h > 0
                               ? MP_UI_GetAverageLuminanceFull(picture, static_cast<float>(w), static_cast<float>(h))
                               : 0.0f;
        // The base 1 - mean makes a dark picture give a high value and a bright one a low value.
        // With a mean of 0.4 and exponent 2.2 the slider gets 0.6 to the power 2.2, about 0.33.
        // Without a picture the mean 0 gives 1 for any of the exponents.
        m_pSigmoidSlider->SetValueF(std::pow(1.0f - mean, exponent));
        // Recomputes the HDR picture before it returns in real-time mode.
        sigmoidSliderValueChanged();
        // Checked after the slider was set, so the last measurement is used too. Means of 0.40,
        // 0.46 and 0.465 differ by 0.06 and then 0.005, which ends the run in round three. The
        // limit of ten rounds stops a mean that keeps swinging. Without a picture the second round
        // sees 0 again and ends.
        if (std::fabs(previous - mean) <= 0.01f || round >= 10)
            break;
        previous = mean;
    }
    if (switchedOn)
        m_pHost->TogglePreviewModeButton();
    if (preview)
        m_pHost->RecoverImagePosition();
}

// Common path of the three buttons. At a mean of 0.4 the exponent 0.5 gives about 0.77, 2.2 about
// 0.33 and 6 about 0.05, so a larger exponent means a lower slider value. The use is counted
// before the search starts, whatever the user then answers to its question.
void HDROperatorDockWidget::OptimizeSigmoidFromButton(const char* counter, const char* event, float exponent)
{
    if (m_pHost) {
        m_pHost->HandleValue(QString::fromLatin1(counter), 1);
        m_pHost->OnlineStatisticCallCounter(QString::fromLatin1(event));
    }
    optimizeSigmoidByValue(exponent);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    OptimizeSigmoidFromButton("m_iHDRDynamicOptimalUsed", "0305_DynamicNormal", 2.2f);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    OptimizeSigmoidFromButton("m_iHDRDynamicCompressedUsed", "0306_DynamicCompressed", 0.5f);
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    OptimizeSigmoidFromButton("m_iHDRDynamicHighUsed", "0304_DynamicHighContrast", 6.0f);
}

// --- De-ghosting and depth map ---------------------------------------------------------------

SDeGhostValues SDeGhostControls::Read() const
{
    // Reads the controls as they stand, enabled or not, so the local options keep their values in
    // the record while the group is switched off.
    SDeGhostValues v;
    v.m_bGroup = group->isChecked();
    v.m_bLocal = local->isChecked();
    v.m_iMethod = method->currentIndex();
    v.m_fBlend = blend->GetValueF();
    v.m_fSharpness = sharpness->GetValueF();
    v.m_bPanorama = panorama->isChecked();
    return v;
}

// Sets the controls without blocking any signal; a caller that wants no reaction has to block them
// first. The function is const because the structure holds pointers to the controls and changes
// none of them.
void SDeGhostControls::Write(const SDeGhostValues& v) const
{
    group->setChecked(v.m_bGroup);
    local->setChecked(v.m_bLocal);
    // An index outside the list leaves the present choice alone. With the four methods of this
    // dock, 0 to 3 are taken, while -1 or 4 is ignored.
    if (v.m_iMethod >= 0 && v.m_iMethod < method->count())
        method->setCurrentIndex(v.m_iMethod);
    // Must follow the two checks above, since it reads them back from the controls.
    EnableMethod();
    blend->SetValueF(v.m_fBlend);
    sharpness->SetValueF(v.m_fSharpness);
    panorama->setChecked(v.m_bPanorama);
}

void SDeGhostControls::EnableMethod() const
{
    method->setEnabled(group->isChecked() && local->isChecked());
}

SDeGhostControls HDROperatorDockWidget::DeGhostControls() const
{
    // The values are assigned by position, so the order has to match the members of
    // SDeGhostControls; the two sliders share a type, and swapping them would still compile.
    return {m_pDeGhostGroupBox,    m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
            m_pDeGhostBlendSlider, m_pDeGhostSlider,        m_pDeGhostPanoramaCheckBox};
}

void HDROperatorDockWidget::SetDeGhostComboBoxTypeDisabledState()
{
    DeGhostControls().EnableMethod();
}

SDeGhostValues HDROperatorDockWidget::DeGhostValues() const
{
    return DeGhostControls().Read();
}

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    if (!m_pRawDevelopment)
        return;
    // Read before the blockers are set up, so the other side's values are complete before the
    // first control here changes.
    const SDeGhostValues v = m_pRawDevelopment->DeGhostValues();
    // Blocking the dock holds back its own signals, but its slots would still run for changes of
    // its controls. The blockers below stop that; otherwise a changed method alone would start a
    // full de-ghosting in the middle of the transfer. The group box needs none, because only its
    // clicked signal is connected. All blockers end with the function.
    const QSignalBlocker dockBlocker(this);
    const QSignalBlocker b1(m_pDeGhostLocalCheckBox);
    const QSignalBlocker b2(m_pDeGhostLocalComboBox);
    const QSignalBlocker b3(m_pDeGhostBlendSlider);
    const QSignalBlocker b4(m_pDeGhostSlider);
    const QSignalBlocker b5(m_pDeGhostPanoramaCheckBox);
    DeGhostControls().Write(v);
}

void HDROperatorDockWidget::SetDeGhostPanoramaByState(bool state)
{
    // The state comes from elsewhere, so the box follows silently and no handler answers the
    // change.
    const QSignalBlocker blocker(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostPanoramaCheckBox->setChecked(state);
}

void HDROperatorDockWidget::PassDeGhostValuesOn()
{
    // The calculation reads the record; the window shows the same values.
    const SDeGhostValues v = DeGhostValues();
    // A reference into the model's settings, not a copy: the assignments below take effect in the
    // record at once.
    SRawLoadingOptions& raw = ModelSettings().m_Raw;
    raw.m_bDeGhostGroup = v.m_bGroup;
    raw.m_bDeGhostLocal = v.m_bLocal;
    raw.m_iDeGhostMethod = v.m_iMethod;
    raw.m_fDeGhostBlend = v.m_fBlend;
    raw.m_fDeGhostStrength = v.m_fSharpness;
    raw.m_bDeGhostPanorama = v.m_bPanorama;
    // Sent after the whole record is written, so a receiver finds the controls and the record in
    // agreement.
    emit deGhostValuesChanged();
}

// Returns true if the change may go ahead. With security queries switched off in the program no
// question is asked and the answer is yes.
bool HDROperatorDockWidget::ConfirmDeGhostChange(bool activate)
{
    if (!GUI::IsSecurityQueryChecked())
        return true;
    return activate ? AskDock(this, tr("automatische Geisterbildkorrektur aktivieren?"),
                              tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                                 "Geisterbildkorrektur aktiviert werden?"))
                    : AskDock(this, tr("automatische Geisterbildkorrektur deaktivieren?"),
                              tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur "
                                 "deaktiviert werden?"));
}

// Qt has already toggled the box, so the values are passed on first and the question comes after.
// On No the handler has to undo the change in all three places: the box, the method's enabled
// state and the record.
void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    SetDeGhostComboBoxTypeDisabledState();
    PassDeGhostValuesOn();
    // Only a group the user sees asks and starts anything.
    if (!m_pDeGhostGroupBox->isVisible())
        return;
    const bool activate = m_pDeGhostGroupBox->isChecked();
    if (!ConfirmDeGhostChange(activate)) {
        // Emits no clicked, so the handler does not run again and ask a second time.
        m_pDeGhostGroupBox->setChecked(!activate);
        SetDeGhostComboBoxTypeDisabledState();
        PassDeGhostValuesOn();
        return;
    }
    if (!m_pHost)
        return;
    // Switching on starts the full correction, switching off has its result erased. In both cases
    // the record already holds the new state.
    if (activate)
        m_pHost->DeGhostFull(true);
    else
        m_pHost->DeGhostErase(true);
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    // Comes before the call to the host, because the calculation reads the record and would
    // otherwise work with the old option.
    PassDeGhostValuesOn();
    // The group need not be checked here: in an unchecked group box this check box is disabled and
    // cannot be clicked. The result is the same as that of EnableMethod.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
    if (m_pHost)
        m_pHost->DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int)
{
    // The index argument is unused, as PassDeGhostValuesOn reads the method from the combo box
    // together with the other values.
    PassDeGhostValuesOn();
    if (m_pHost)
        m_pHost->DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked()
{
    PassDeGhostValuesOn();
    if (m_pHost)
        m_pHost->DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostSliderValueChanged()
{
    // A change of sharpness asks for the full correction, like the method and the panorama option
    // do.
    PassDeGhostValuesOn();
    if (m_pHost)
        m_pHost->DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    PassDeGhostValuesOn();
    // The intensity takes a different call from the other de-ghosting controls: the host is asked
    // for the HDR step only, not for the full correction.
    if (m_pHost)
        m_pHost->DeGhostHDROnly();
}

// Goes back to the centres set in BuildDepthmapGroup, 0.5 for smoothing and 0 for erosion.
// Unchecking the button in code emits no clicked, so the reset neither counts an inversion nor
// requests a calculation through it.
void HDROperatorDockWidget::ResetDepthmap()
{
    m_pDepthmapSmoothSlider->SetToCenterValue();
    m_pDepthmapErodeSlider->SetToCenterValue();
    m_pDepthmapInvertButton->setChecked(false);
}

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapErodeSliderValueChanged()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapInvertButtonClicked()
{
    if (m_pHost)
        m_pHost->OnlineStatisticCallCounter(QStringLiteral("0313_DepthMapInvert"));
    // Requested with or without a host, since only the counting above depends on it.
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSaveButtonClicked()
{
    // The main window holds the series whose depth map is saved. The button
    // is disabled while the host cannot save; a click queued before that
    // still finds nothing to do.
    if (!m_pHost || !m_pHost->CanSaveDepthMap())
        return;
    // Counted only after the check above, so clicks that save nothing do not appear in the
    // statistics.
    m_pHost->OnlineStatisticCallCounter(QStringLiteral("0314_DepthMapSaved"));
    m_pHost->SaveDepthMap();
}

void HDROperatorDockWidget::bwCheckBoxChanged()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::SetExportAreaByImportApplication(const QString& importApplication,
                                                             const QString& pluginType)
{
    ExportArea::ShowFor(ExportButtons(), importApplication, pluginType);
    // Only the presets group fits the dock's fixed height; the shown buttons
    // get their own room so that nothing scrolls or is cut off.
    int height = kFixedHeight;
    // isHidden() reports the explicit hide of a button, while isVisible() would be false for all
    // of them until the dock itself is on screen. With the layout's spacing of 14, a send button
    // of 46 and the cancel button of 36 add 60 and 50, so the dock grows by 110.
    for (QPushButton* button : ExportButtons())
        if (!button->isHidden())
            height += button->height() + m_pContentLayout->spacing();
    // The sum starts from kFixedHeight on each call, so repeated calls do not pile up and hiding
    // all buttons restores the plain height.
    setFixedHeight(height);
    m_pContentWidget->adjustSize();
}

std::array<QPushButton*, 4> HDROperatorDockWidget::ExportButtons() const
{
    // Same order as the table in InitializeExportArea. The pointers are valid only after that
    // function has run; the dock remains the owner of the buttons.
    return {m_pExportCatalogButton, m_pExportEditorButton, m_pExportEditorLiteButton, m_pExportCancelButton};
}

void HDROperatorDockWidget::SetDynamicStylesheets()
{
    // Hands over the same four buttons whether they are shown or not, so one that appears later is
    // covered by the same call.
    ExportArea::Style(ExportButtons(), parentWidget());
}

// The three send buttons behave alike: the main window sends the result to
// the host it recorded, not to the one a button names.
void HDROperatorDockWidget::exportCatalogButtonClicked()
{
    ExportArea::Send(parentWidget());
}

void HDROperatorDockWidget::exportEditorButtonClicked()
{
    ExportArea::Send(parentWidget());
}

void HDROperatorDockWidget::exportEditorLiteButtonClicked()
{
    ExportArea::Send(parentWidget());
}

// Ends the program without a result for the host and without asking to save.
void HDROperatorDockWidget::exportCancelButtonClicked()
{
    ExportArea::Cancel(parentWidget());
}

