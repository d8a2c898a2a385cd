/*
 * Builds the dialog in which the settings for loading RAW images are chosen, and turns its
 * controls into an SRawLoadingOptions record. The constructor creates the groups, connects the
 * signals, applies the defaults and then reads the stored settings, in that order. The white
 * balance has three inputs, a list, a colour bar and a number, which meet in
 * updateWhiteBalanceColorLabel() and share m_fTemperature, where -1 means automatic. De-ghosting
 * values go both ways between this window and the fusion dock, when there is one. Closing the
 * window stores the settings and then emits closed().
 */
#include "hdrrawdevelopmentwindow.h"

#include "GUI_AppServices.h"
#include "GUI_ComboBox.h"
#include "hdrslider.h"
#include "hdrwhitebalancespinbox.h"

#include "MP_calc_painters.h"
#include "MP_calc_sp_draw.h"
#include "MP_settings.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdio>

// Null until a constructor has built all controls and applied the defaults, so code that finds it
// set can read the controls.
HDRRAWDevelopmentWindow* g_pRAWDevelopment = nullptr;

namespace {

// The colour bar's width is derived from this: 320 - 50 = 270 pixels.
constexpr int kGroupWidth = 320;
// The number field's range and the two labels at the bar's ends repeat 1000 and 16500 as literals
// in BuildWhiteBalanceGroup(); change them together with these two constants.
constexpr float kLowestKelvin = 1000.0f;
constexpr float kHighestKelvin = 16500.0f;
// The bar is painted small and stretched to the label.
constexpr int kBarWidth = 100;
constexpr int kBarHeight = 30;

QString Tip(const QString& text)
{
    // The tags make Qt treat the tip as rich text, which it wraps over several lines. The text
    // goes in unescaped, so markup characters in a translation take effect.
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

QCheckBox* CheckBox(QWidget* parent, const QString& text, const QString& tip)
{
    auto* box = new QCheckBox(text, parent);
    box->setToolTip(Tip(tip));
    return box;
}

QPushButton* QualityButton(QWidget* parent, const QString& text, const QString& tip)
{
    auto* button = new QPushButton(text, parent);
    // Checkable, but not exclusive by itself: denoiseQualityClicked() and alignQualityClicked()
    // keep one button of a row down.
    button->setCheckable(true);
    button->setFixedHeight(22);
    button->setToolTip(Tip(tip));
    return button;
}

QGroupBox* Group(QWidget* parent, const QString& title, const QString& tip, bool checkable)
{
    auto* group = new QGroupBox(title, parent);
    group->setToolTip(Tip(tip));
    // Qt disables the children of a checkable group while it is unchecked, so the title's check
    // mark switches the whole group.
    group->setCheckable(checkable);
    group->setFixedWidth(kGroupWidth);
    return group;
}

// The spin box's look while the balance is automatic (number hidden) or
// manual; both without arrow buttons.
QString WhiteBalanceSpinStyle(bool hidden)
{
    // The #STYLE_ codes are placeholders, not valid style sheet colours. The result has to pass
    // through GUI::ReplaceStyleSheetCodes() before it is set, as whiteBalanceSelected() does.
    return QStringLiteral("QSpinBox { ") + (hidden ? QStringLiteral("color: transparent;") : QStringLiteral("color: #STYLE_TEXTCOLOR;"))
         + QStringLiteral(" } QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; "
                          "height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                          "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }");
}

} // namespace

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    // -1 stands for the automatic balance; defaultClicked() below arrives at the same value
    // through the list's first row.
    m_fTemperature = -1.0f;
    setWindowIcon(QIcon::fromTheme(QStringLiteral("rawdevelopment")));
    setWindowTitle(tr("RAW-Entwicklung color"));
    // Keeps the dialog at the size its layout asks for. Hidden groups take no room, and the user
    // cannot resize the window.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto* layout = new QVBoxLayout;
    m_pMainLayout->addLayout(layout);
    auto* typeRow = new QHBoxLayout;
    typeRow->setAlignment(Qt::AlignLeft);
    layout->addLayout(typeRow);
    BuildImageTypeGroup(typeRow);

    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->setAlignment(Qt::AlignTop);
    right->setAlignment(Qt::AlignTop);
    columns->addLayout(left);
    columns->addLayout(right);
    // The order of these calls is the order of the groups in their column.
    BuildScaleGroup(left);
    BuildColorspaceGroup(left);
    BuildWhiteBalanceGroup(left);
    left->addSpacing(6);
    BuildRAWOptionsGroup(left);
    BuildDenoiseGroup(right);
    BuildOptimizeGroup(right);
    BuildAlignmentGroup(right);
    BuildDeGhostGroup(right);
    BuildBottomRow(layout);

    // Needs the controls of all groups to exist, and comes before the defaults so that the
    // handlers already follow the changes made there.
    ConnectControls();

    // Comes before FromSettings(), so that the controls stand on defined values even if reading
    // the settings fails.
    defaultClicked();
    adjustSize();
    g_pRAWDevelopment = this;
    m_pContinueButton->setFocus();
    CreateInfoArea();
    // Last, because a failure opens a message box with this window as its parent.
    if (!FromSettings(QStringLiteral("rawdev")))
        ReportSettingsError();
}

// --- Construction --------------------------------------------------------------------------

void HDRRAWDevelopmentWindow::BuildImageTypeGroup(QHBoxLayout* row)
{
    m_pImageTypeGroupBox = new QGroupBox(tr("ImageType"), this);
    m_pImageTypeGroupBox->setToolTip(Tip(tr("Tooltip Groupbox ImageType")));
    row->addWidget(m_pImageTypeGroupBox);
    auto* buttons = new QHBoxLayout(m_pImageTypeGroupBox);
    // Parallel to members below: entry i describes button i + 1. For example, entry 2, the night
    // shot, becomes m_pTyp3Button. A new type needs a place in both arrays, in ImageTypeButton()
    // and in the loops that run from 1 to 9.
    const std::array<std::pair<const char*, QString>, 9> types = {{
        {"ImageType_01_Landschaft", tr("Tooltip ImageType Landschaft")},
        {"ImageType_02_Architektur", tr("Tooltip ImageType Architektur")},
        {"ImageType_03_Nachtaufnahme", tr("Tooltip ImageType Nachtaufnahme")},
        {"ImageType_04_Portrait", tr("Tooltip ImageType Portrait")},
        {"ImageType_05_Gewoelbe", tr("Tooltip ImageType alteGewölbe")},
        {"ImageType_06_Innenraum", tr("Tooltip ImageType Innenaufnahmen")},
        {"ImageType_07_Botanik", tr("Tooltip ImageType Botanik")},
        {"ImageType_08_Gewaesser", tr("Tooltip ImageType Gewaesser")},
        {"ImageType_09_Makroaufnahme", tr("Tooltip ImageType Makroaufnahme")},
    }};
    QPushButton** members[] = {&m_pTyp1Button, &m_pTyp2Button, &m_pTyp3Button, &m_pTyp4Button, &m_pTyp5Button,
                               &m_pTyp6Button, &m_pTyp7Button, &m_pTyp8Button, &m_pTyp9Button};
    for (std::size_t i = 0; i < types.size(); ++i) {
        auto* button = new QPushButton(m_pImageTypeGroupBox);
        // The buttons are independent for Qt; imageTypeClicked() releases the others when one is
        // pressed.
        button->setCheckable(true);
        button->setFixedSize(50, 34);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(types[i].first)));
        button->setToolTip(Tip(types[i].second));
        buttons->addWidget(button);
        *members[i] = button;
    }
    // Hidden, not left out, because the loops over ImageTypeButton(1) to ImageTypeButton(9) use
    // the pointers without a null test. These three stay hidden even if the group is shown, since
    // Qt keeps an explicitly hidden child hidden.
    m_pTyp3Button->hide();
    m_pTyp7Button->hide();
    m_pTyp8Button->hide();
    m_pImageTypeGroupBox->hide();
}

void HDRRAWDevelopmentWindow::BuildScaleGroup(QVBoxLayout* column)
{
    m_pScaleGroupBox = Group(this, tr("Skalierung"), tr("RAW Skalierung Groupbox"), false);
    column->addWidget(m_pScaleGroupBox);
    auto* row = new QHBoxLayout(m_pScaleGroupBox);
    m_pScaleSpinBox = new QDoubleSpinBox(m_pScaleGroupBox);
    m_pScaleSpinBox->setPrefix(QStringLiteral(" "));
    m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
    m_pScaleSpinBox->setDecimals(0);
    // In percent: 100 keeps the size. The value leaves the window unchanged as m_dScalePercent.
    m_pScaleSpinBox->setRange(10.0, 900.0);
    m_pScaleSpinBox->setSingleStep(10.0);
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setFixedSize(80, 24);
    m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScaleSpinBox->setToolTip(Tip(tr("RAW Skalierung Spinbox")));
    row->addWidget(m_pScaleSpinBox);
    m_pScaleComboBox = new GUI::CComboBox(m_pScaleGroupBox);
    // The index is handed out as m_iScaleMethod, so the order matters and new entries belong at
    // the end. The default, index 4, is the O-Spline.
    m_pScaleComboBox->addItems({tr("1st order BSpline"), tr("bilinear"), tr("cubic bspline"), tr("cubic"),
                                tr("O-Spline"), tr("sinc filter")});
    m_pScaleComboBox->setFixedSize(195, 24);
    m_pScaleComboBox->setMaxVisibleItems(6);
    m_pScaleComboBox->setToolTip(Tip(tr("RAW Skalierung Methode")));
    row->addWidget(m_pScaleComboBox);
}

void HDRRAWDevelopmentWindow::BuildColorspaceGroup(QVBoxLayout* column)
{
    m_pColorspaceGroupBox = Group(this, tr("Farbraum"), tr("RAW Farbraum Groupbox"), true);
    column->addWidget(m_pColorspaceGroupBox);
    auto* row = new QHBoxLayout(m_pColorspaceGroupBox);
    m_pColorspaceComboBox = new GUI::CComboBox(m_pColorspaceGroupBox);
    // The index order is the contract with the conversion's colour-space
    // tables.
    m_pColorspaceComboBox->addItems(
        {tr("Colorspace sRGB"), tr("Colorspace Adobe RGB"), tr("Colorspace ProPhoto RGB"), tr("Colorspace Apple RGB"),
         tr("Colorspace Best RGB"), tr("Colorspace Wide Gamut RGB"), tr("Colorspace Colormatch RGB"),
         tr("Colorspace NTSC RGB"), tr("Colorspace PAL/SECAM RGB"), tr("Colorspace Beta RGB"),
         tr("Colorspace Bruce RGB"), tr("Colorspace CIE RGB"), tr("Colorspace Don RGB 4"), tr("Colorspace ECI RGB"),
         tr("Colorspace Ekta Space PS5"), tr("Colorspace SMPTE-C RGB"), tr("Colorspace sRGB-D65"),
         tr("Colorspace Adobe RGB-D65"), tr("Colorspace Apple RGB-D65"), tr("Colorspace Bruce RGB-D65"),
         tr("Colorspace PAL/SECAM RGB-D65"), tr("Colorspace SMPTE-C RGB-D65"), tr("Colorspace NTSC RGB-C"),
         tr("Colorspace CIE RGB-E")});
    // Lets the open list show its entries without a scroll bar.
    m_pColorspaceComboBox->setMaxVisibleItems(kColorspaceCount);
    m_pColorspaceComboBox->setFixedWidth(300);
    m_pColorspaceComboBox->setToolTip(Tip(tr("RAW Farbraum")));
    row->addWidget(m_pColorspaceComboBox);
}

void HDRRAWDevelopmentWindow::BuildWhiteBalanceGroup(QVBoxLayout* column)
{
    // The check mark of this group is reported separately from the temperature, as
    // m_bWhiteBalanceGroup, so switching the group off does not lose the chosen value.
    m_pWhiteBalanceGroupBox = Group(this, tr("Weißabgleich"), tr("RAW WhiteBalance Groupbox"), true);
    column->addWidget(m_pWhiteBalanceGroupBox);
    auto* layout = new QVBoxLayout(m_pWhiteBalanceGroupBox);

    m_pWhiteBalanceListWidget = new QListWidget(m_pWhiteBalanceGroupBox);
    m_pWhiteBalanceListWidget->setFixedHeight(250);
    m_pWhiteBalanceListWidget->setToolTip(Tip(tr("RAW WhiteBalance Listbox")));
    layout->addWidget(m_pWhiteBalanceListWidget);
    // Each row holds its name and its temperature in kelvin. Two positions have a fixed meaning in
    // the handlers: the first row is automatic, with -1, and the last is the manual one. New
    // presets go between them and within 1000 to 16500.
    const std::array<std::pair<QString, int>, 15> rows = {{
        {tr("automatisch"), -1},
        {tr("Kerzenschein"), 1500},
        {tr("Glühbirne 60 Watt"), 2680},
        {tr("Glühbirne 100 Watt"), 2800},
        {tr("Glühbirne 200 Watt"), 3000},
        {tr("Halogenlampe"), 3200},
        {tr("Leuchtstofflampe"), 4000},
        {tr("Morgen-/Abendsonne"), 5000},
        {tr("Vor-/Nachmittagssonne"), 5500},
        {tr("Mittagssonne"), 5700},
        {tr("bedeckter Himmel"), 7000},
        {tr("Nebel"), 8000},
        {tr("Blauer Himmel (Schatten)"), 9000},
        {tr("nördliches Himmelslicht"), 15000},
        // The manual row: current whenever the temperature comes from the
        // bar or the number, so that no preset looks chosen.
        {QStringLiteral("###invisible###"), 0},
    }};
    for (const auto& row : rows)
        m_pWhiteBalanceListWidget->addItem(createListWidgetItem(row.first, row.second));
    // With the 15 rows above this is 14, the manual row. It is hidden from the user but can still
    // be made current by code.
    const int last = m_pWhiteBalanceListWidget->count() - 1;
    m_pWhiteBalanceListWidget->item(last)->setHidden(true);
    // Starts at 1 because the automatic row has no temperature to derive a colour from.
    for (int i = 1; i <= last; ++i) {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_UI_GetRGBFromTemperatur(&r, &g, &b, static_cast<float>(rows[static_cast<std::size_t>(i)].second));
        // The colour parts are scaled from 0..1 to 0..255, so 0.5 gives 127. Alpha 64 is about a
        // quarter opaque, which leaves the row's text readable on the tint.
        m_pWhiteBalanceListWidget->item(i)->setBackground(
            QColor(static_cast<int>(255.0f * r), static_cast<int>(255.0f * g), static_cast<int>(255.0f * b), 64));
    }

    auto* panel = new QWidget(m_pWhiteBalanceGroupBox);
    panel->setStyleSheet(QStringLiteral("background-color: transparent;"));
    // At least 75 pixels: more where the temperature's name takes two
    // lines.
    panel->setMinimumHeight(75);
    // The fixed vertical policy keeps the panel at its size hint, so spare height in the group
    // does not stretch it.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(panel);
    auto* grid = new QGridLayout(panel);
    m_pWhiteBalanceMinLabel = new QLabel(QStringLiteral("%1K").arg(1000), panel);
    grid->addWidget(m_pWhiteBalanceMinLabel, 0, 0, Qt::AlignLeft);
    m_pWhiteBalanceTextLabel = new QLabel(tr("Farbtemperatur"), panel);
    m_pWhiteBalanceTextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceTextLabel->setMinimumWidth(100);
    // Between the range ends and the value box a longer translation wraps
    // onto a second line instead of being cut.
    m_pWhiteBalanceTextLabel->setWordWrap(true);
    grid->addWidget(m_pWhiteBalanceTextLabel, 0, 1);
    // Adding it to the grid makes it a child of panel, whatever parent is given here, so it is
    // disabled together with the white balance group.
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(this);
    m_pWhiteBalanceSpinBox->setFixedWidth(45);
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // QSpinBox limits what it is given to this range. The automatic value -1 therefore becomes
    // 1000 in the field, which is why the number is hidden in that state.
    m_pWhiteBalanceSpinBox->setRange(1000, 16500);
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pWhiteBalanceSpinBox->setToolTip(Tip(tr("RAW WhiteBalance Temperatur Slider")));
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2);
    m_pWhiteBalanceMaxLabel = new QLabel(QStringLiteral("%1K").arg(16500), panel);
    grid->addWidget(m_pWhiteBalanceMaxLabel, 0, 3, Qt::AlignRight);
    m_pWhiteBalanceColorLabel = new HDRWhiteBalanceLabel(this);
    // Stretches the 100 x 30 picture made by updateWhiteBalanceColorLabel() to the label's width
    // of 270.
    m_pWhiteBalanceColorLabel->setScaledContents(true);
    m_pWhiteBalanceColorLabel->setFixedSize(kGroupWidth - 50, 30);
    m_pWhiteBalanceColorLabel->setStyleSheet(
        QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
    // Second row of the grid, across its four columns: both range labels, the name and the number
    // field.
    grid->addWidget(m_pWhiteBalanceColorLabel, 1, 0, 1, 4);
}

void HDRRAWDevelopmentWindow::BuildRAWOptionsGroup(QVBoxLayout* column)
{
    // Not checkable: the four boxes apply independently and have no common switch.
    m_pRAWOptionsGroupBox = Group(this, tr("RAW-Optionen"), tr("RAW Optionen Groupbox"), false);
    column->addWidget(m_pRAWOptionsGroupBox);
    auto* layout = new QVBoxLayout(m_pRAWOptionsGroupBox);
    layout->setSpacing(4);
    m_pRAWNormalizeCheckBox =
        CheckBox(m_pRAWOptionsGroupBox, tr("automatische Farb-Normalisierung"), tr("tooltip RAW auto-Normalize "));
    m_pRAWjpgprvlumCheckBox = CheckBox(m_pRAWOptionsGroupBox, tr("Kameradislay Anpassung"), tr("tooltip RAW ajpgprvlum"));
    m_pRAWOptimizeCheckBox =
        CheckBox(m_pRAWOptionsGroupBox, tr("automatische Optimieren"), tr("tooltip RAW auto-Optimize "));
    m_pOrientationCheckBox = CheckBox(m_pRAWOptionsGroupBox, tr("automatische Drehung"),
                                      tr("RAW Exif Orientation Automatic Rotate"));
    for (QCheckBox* box : {m_pRAWNormalizeCheckBox, m_pRAWjpgprvlumCheckBox, m_pRAWOptimizeCheckBox,
                           m_pOrientationCheckBox})
        layout->addWidget(box);
}

void HDRRAWDevelopmentWindow::BuildDenoiseGroup(QVBoxLayout* column)
{
    // The whole group is hidden at the end, but its controls must be created, since
    // defaultClicked() sets them and GetRawLoadingOptions() reads them.
    m_pDenoiseGroupBox = Group(this, tr("Entrauschen"), tr("RAW DeNoise Groupbox"), true);
    column->addWidget(m_pDenoiseGroupBox);
    auto* layout = new QVBoxLayout(m_pDenoiseGroupBox);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pDenoiseQualityButton1 =
        QualityButton(m_pDenoiseGroupBox, tr("Qualität normal"), tr("Tooltip DeNoise Quality normal"));
    m_pDenoiseQualityButton2 = QualityButton(m_pDenoiseGroupBox, tr("Qualität hoch"), tr("Tooltip DeNoise Quality hoch"));
    m_pDenoiseQualityButton3 =
        QualityButton(m_pDenoiseGroupBox, tr("Qualität ultra"), tr("Tooltip DeNoise Quality ultra"));
    for (QPushButton* button : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        row->addWidget(button);
    // The centre value set below is also the default: defaultClicked() goes back to it through
    // SetToCenterValue().
    m_pDenoiseSlider = new HDRSlider(m_pDenoiseGroupBox, tr("Schärfe"), tr("scharf"), tr("weich"), QStringLiteral("%"),
                                     1, 100, 5, 1, false, QStringLiteral(" "), false);
    // 25 exactly: the relative form 24/99 would truncate to 24 here.
    m_pDenoiseSlider->SetCenterValueInt(25);
    m_pDenoiseSlider->setToolTip(Tip(tr("RAW DeNoise Slider Schärfe")));
    layout->addWidget(m_pDenoiseSlider);
    m_pDenoiseDarkCheckBox =
        CheckBox(m_pDenoiseGroupBox, tr("dunkle Bilder stärker entrauschen"), tr("RAW DeNoise dunklere Bilder"));
    m_pDenoiseHotPixelCheckBox = CheckBox(m_pDenoiseGroupBox, tr("Hotpixel korrigieren"), tr("RAW DeNoise HotPixel"));
    layout->addWidget(m_pDenoiseDarkCheckBox);
    layout->addWidget(m_pDenoiseHotPixelCheckBox);
    // The controls are hidden one by one as well as with their group, so showing only the group
    // would bring up an empty frame. Code that shows it must show the wanted controls too.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDenoiseQualityButton1, m_pDenoiseQualityButton2,
                                                      m_pDenoiseQualityButton3, m_pDenoiseSlider,
                                                      m_pDenoiseDarkCheckBox, m_pDenoiseHotPixelCheckBox})
        w->hide();
    m_pDenoiseGroupBox->hide();
}

void HDRRAWDevelopmentWindow::BuildOptimizeGroup(QVBoxLayout* column)
{
    m_pOptimizeGroupBox = Group(this, tr("Optimierung der Belichtung"), tr("RAW Optimize Groupbox"), true);
    column->addWidget(m_pOptimizeGroupBox);
    auto* layout = new QVBoxLayout(m_pOptimizeGroupBox);
    m_pOptimizeExposureCheckBox =
        CheckBox(m_pOptimizeGroupBox, tr("Belichtung optimieren"), tr("RAW Optimize Belichtung optimieren"));
    m_pOptimizeDarkGreyCheckBox =
        CheckBox(m_pOptimizeGroupBox, tr("dunkle Bereiche farblich optimieren"), tr("RAW Optimize Darkgrey"));
    m_pOptimizeLightsCheckBox =
        CheckBox(m_pOptimizeGroupBox, tr("Details in Lichtern extrahieren"), tr("RAW Optimize Lights"));
    m_pOptimizeUseSensorDataCheckBox =
        CheckBox(m_pOptimizeGroupBox, tr("original Sensordaten verwenden (RAW)"), tr("RAW Optimize SensorData"));
    for (QCheckBox* box : {m_pOptimizeExposureCheckBox, m_pOptimizeDarkGreyCheckBox, m_pOptimizeLightsCheckBox,
                           m_pOptimizeUseSensorDataCheckBox})
        layout->addWidget(box);
    // m_pOptimizeDarkGreyCheckBox is not in this list, so it is the one control that appears if
    // the group is shown.
    m_pOptimizeExposureCheckBox->hide();
    m_pOptimizeLightsCheckBox->hide();
    m_pOptimizeUseSensorDataCheckBox->hide();
    m_pOptimizeGroupBox->hide();
}

void HDRRAWDevelopmentWindow::BuildAlignmentGroup(QVBoxLayout* column)
{
    m_pAlignmentGroupBox = Group(this, tr("Ausrichtung"), tr("RAW Alignment Groupbox"), true);
    column->addWidget(m_pAlignmentGroupBox);
    auto* layout = new QVBoxLayout(m_pAlignmentGroupBox);
    auto* qualityRow = new QHBoxLayout;
    layout->addLayout(qualityRow);
    // Buttons 1 to 5 stand for the qualities 0 to 4 that GetAlignQualityByCheckdState() returns.
    m_pAlignmentQualityButton1 =
        QualityButton(m_pAlignmentGroupBox, tr("Qualität schnell"), tr("Tooltip Align Quality low"));
    m_pAlignmentQualityButton2 =
        QualityButton(m_pAlignmentGroupBox, tr("Qualität normal"), tr("Tooltip Align Quality normal"));
    m_pAlignmentQualityButton3 = QualityButton(m_pAlignmentGroupBox, tr("Qualität hoch"), tr("Tooltip Align Quality high"));
    m_pAlignmentQualityButton4 =
        QualityButton(m_pAlignmentGroupBox, tr("Qualität ultra"), tr("Tooltip Align Quality Ultra"));
    m_pAlignmentQualityButton5 =
        QualityButton(m_pAlignmentGroupBox, tr("Qualität ultra PLUS"), tr("Tooltip Align Quality Ultra plus"));
    for (QPushButton* button : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                                m_pAlignmentQualityButton4, m_pAlignmentQualityButton5})
        qualityRow->addWidget(button);

    auto* spacerTop = new QWidget(m_pAlignmentGroupBox);
    spacerTop->setFixedSize(5, 5);
    // The leading dot limits the rule to plain QWidget objects, so derived widgets do not take the
    // transparent background.
    spacerTop->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
    layout->addWidget(spacerTop);

    m_pAlignmentMTBsizeComboBox = new GUI::CComboBox(m_pAlignmentGroupBox);
    // SetMTBsizeByComboBoxIndex() translates the indices 0, 1 and 2 into the sizes 2, 4 and 6;
    // keep the order in step with it.
    m_pAlignmentMTBsizeComboBox->addItems({tr("MTB Size 2"), tr("MTB Size 4"), tr("MTB Size 6")});
    m_pAlignmentMTBsizeComboBox->setToolTip(Tip(tr("RAW tooltip Ausrichtung MTBsize")));
    layout->addWidget(m_pAlignmentMTBsizeComboBox);
    m_pAlignmentAutoCropCheckBox = CheckBox(m_pAlignmentGroupBox, tr("automatischer Beschnitt ausgerichteter Bilder"),
                                            tr("RAW automatischer Beschnitt"));
    layout->addWidget(m_pAlignmentAutoCropCheckBox);
    m_pAlignmentReduceArtifactsComboBox = new GUI::CComboBox(m_pAlignmentGroupBox);
    // The index is handed out as m_iAlignmentInterpolation, where 0 is no interpolation, so the
    // order must stay.
    m_pAlignmentReduceArtifactsComboBox->addItems(
        {tr("Interpolation keine"), tr("Interpolation linear"), tr("Interpolation quadratisch"),
         tr("Interpolation kubisch"), tr("Interpolation S-Kurve"), tr("Interpolation S-Kurve quadratisch"),
         tr("Interpolation S-Kurve kubisch")});
    m_pAlignmentReduceArtifactsComboBox->setToolTip(Tip(tr("RAW tooltip Ausrichtungsartefakte reduzieren")));
    layout->addWidget(m_pAlignmentReduceArtifactsComboBox);
    // These five boxes decide whether the genetic algorithm box below can be used; see
    // alignmentAlgorithmSelected().
    m_pAlignmentDisplacementCheckBox =
        CheckBox(m_pAlignmentGroupBox, tr("Verschiebung korrigieren"), tr("RAW Align Verschiebung"));
    m_pAlignmentRotateCheckBox = CheckBox(m_pAlignmentGroupBox, tr("Kamerarotation korrigieren"), tr("RAW Align Rotate"));
    m_pAlignmentZoomCheckBox = CheckBox(m_pAlignmentGroupBox, tr("Kamerazoom korrigieren"), tr("RAW Align Zoom"));
    m_pAlignmentDetailCheckBox = CheckBox(m_pAlignmentGroupBox, tr("Bewegung/ Scherung/ Drehung korrigieren"),
                                          tr("RAW Align Ghosting/Details"));
    m_pAlignmentMicroDetailsCheckBox =
        CheckBox(m_pAlignmentGroupBox, tr("Mikrodetails korrigieren"), tr("RAW Align Mikrodetails"));
    for (QCheckBox* box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                           m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        layout->addWidget(box);
    m_pAlignmentAccuracySlider = new HDRSlider(m_pAlignmentGroupBox, tr("Genauigkeit"), tr("gering"), tr("hoch"),
                                               QStringLiteral("%"), 1, 100, 5, 1, false, QStringLiteral(" "), false);
    // Given as a fraction of the slider's range, unlike the denoise slider, whose centre is set as
    // a whole number.
    m_pAlignmentAccuracySlider->SetCenterValueF(0.5f);
    m_pAlignmentAccuracySlider->setToolTip(Tip(tr("RAW Align Genauigkeit Slider")));
    layout->addWidget(m_pAlignmentAccuracySlider);
    m_pAlignmentSearchRadiusSlider = new HDRSlider(m_pAlignmentGroupBox, tr("Suchradius"), tr("gering"), tr("hoch"),
                                                   QStringLiteral("px"), 0, 100, 5, 1, false, QStringLiteral(" "), false);
    m_pAlignmentSearchRadiusSlider->SetCenterValueF(0.5f);
    m_pAlignmentSearchRadiusSlider->setToolTip(Tip(tr("RAW Align Suchradius Slider")));
    layout->addWidget(m_pAlignmentSearchRadiusSlider);
    m_pAlignmentAlignGeneticCheckBox =
        CheckBox(m_pAlignmentGroupBox, tr("genetischen Algorithmus verwenden"), tr("RAW genetischer Algorithmus"));
    layout->addWidget(m_pAlignmentAlignGeneticCheckBox);

    auto* spacerBottom = new QWidget(m_pAlignmentGroupBox);
    spacerBottom->setFixedSize(5, 5);
    spacerBottom->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
    layout->addWidget(spacerBottom);

    // Only direct children are hidden. Hiding deeper ones would also mark the inner parts of
    // sliders and combo boxes as hidden, and these would stay missing when the control itself is
    // shown again.
    for (QWidget* w : m_pAlignmentGroupBox->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
    m_pAlignmentGroupBox->hide();
}

void HDRRAWDevelopmentWindow::BuildDeGhostGroup(QVBoxLayout* column)
{
    m_pDeGhostGroupBox = Group(this, tr("Geisterbildkorrektur"), tr("RAW DeGhost Groupbox"), true);
    column->addWidget(m_pDeGhostGroupBox);
    auto* layout = new QVBoxLayout(m_pDeGhostGroupBox);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pDeGhostLocalCheckBox = CheckBox(m_pDeGhostGroupBox, tr("use local MTB"), tr("tooltip use local MTB"));
    row->addWidget(m_pDeGhostLocalCheckBox);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox);
    // The index is handed out as m_iDeGhostMethod; the default, 2, is the entry for people and
    // animals.
    m_pDeGhostLocalComboBox->addItems(
        {tr("Landschaft/Himmel"), tr("Straßen/Gebäude"), tr("Menschen/Tiere"), tr("Sportwagen/Feuer")});
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    m_pDeGhostLocalComboBox->setToolTip(Tip(tr("LocalMTB Method")));
    row->addWidget(m_pDeGhostLocalComboBox);
    m_pDeGhostBlendSlider = new HDRSlider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"),
                                          QStringLiteral("%"), 0, 200, 5, 1, false, QStringLiteral(" "), false);
    m_pDeGhostBlendSlider->SetCenterValueF(0.5f);
    m_pDeGhostBlendSlider->setToolTip(Tip(tr("RAW DeGhost Slider Intensität")));
    layout->addWidget(m_pDeGhostBlendSlider);
    m_pDeGhostSlider = new HDRSlider(m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"),
                                     1, 100, 5, 1, false, QStringLiteral(" "), false);
    m_pDeGhostSlider->SetCenterValueF(0.5f);
    m_pDeGhostSlider->setToolTip(Tip(tr("RAW DeGhost Slider Schärfe")));
    layout->addWidget(m_pDeGhostSlider);
    m_pDeGhostPanoramaCheckBox =
        CheckBox(m_pDeGhostGroupBox, tr("panorama checkbox"), tr("tooltip panorama checkbox"));
    layout->addWidget(m_pDeGhostPanoramaCheckBox);
    // These six controls, with the group itself, are the set that DeGhostControls() bundles for
    // the exchange with the dock, so they are needed although they are not visible here.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
                                                      m_pDeGhostBlendSlider, m_pDeGhostSlider,
                                                      m_pDeGhostPanoramaCheckBox})
        w->hide();
    m_pDeGhostGroupBox->hide();
}

void HDRRAWDevelopmentWindow::BuildBottomRow(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    m_pDefaultButton->setToolTip(Tip(tr("RAW auf Standardwerte zurücksetzen")));
    row->addWidget(m_pDefaultButton);
    m_pShowAgainCheckBox = CheckBox(this, tr("Fenster immer anzeigen"), tr("Tooltip Fenster immer anzeigen"));
    row->addWidget(m_pShowAgainCheckBox);
    m_pContinueButton = new QPushButton(this);
    m_pContinueButton->setFixedSize(34, 34);
    m_pContinueButton->setIcon(QIcon::fromTheme(QStringLiteral("Continue")));
    m_pContinueButton->setToolTip(Tip(tr("RAW Bestätigen")));
    row->addWidget(m_pContinueButton);
    // Return in a field goes on with what was typed, as Continue does.
    SetReturnButton(m_pContinueButton);
}

void HDRRAWDevelopmentWindow::ConnectControls()
{
    // clicked() comes from the user but not from setChecked(), so defaultClicked() can set the
    // buttons without running the handlers of these three button sets.
    for (int n = 1; n <= 9; ++n)
        connect(ImageTypeButton(n), &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
    for (QPushButton* button : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
    for (QPushButton* button : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                                m_pAlignmentQualityButton4, m_pAlignmentQualityButton5})
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
    // toggled() also fires when code changes a box, so the enabled state follows changes made by
    // defaultClicked() too.
    for (QCheckBox* box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                           m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        connect(box, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
    // Code that sets these two boxes has to call deGhostLocalClicked() itself, as defaultClicked()
    // does, because setChecked() does not emit clicked().
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    connect(m_pContinueButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);

    // Fires for changes made by code as well. whiteBalanceSelected() has an int form for list rows
    // and an f32 form for temperatures, so the overload is named here and at the colour bar below.
    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    // The typed number is taken only when editing ends, with Return or on leaving the field; a
    // half-typed number does not move the bar.
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceColorLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<f32>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    // Focus and value changes only switch the field to its readable look and leave the temperature
    // alone.
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
}

QListWidgetItem* HDRRAWDevelopmentWindow::createListWidgetItem(const QString& text, int value)
{
    // Made without a parent; the list widget takes ownership in addItem(). The value under
    // Qt::UserRole is what whiteBalanceSelected(int) reads back.
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, value);
    return item;
}

QPushButton* HDRRAWDevelopmentWindow::ImageTypeButton(int n) const
{
    QPushButton* const buttons[] = {m_pTyp1Button, m_pTyp2Button, m_pTyp3Button, m_pTyp4Button, m_pTyp5Button,
                                    m_pTyp6Button, m_pTyp7Button, m_pTyp8Button, m_pTyp9Button};
    // n counts from 1 to 9 and is not checked, so ImageTypeButton(1) gives m_pTyp1Button.
    // getImageTypeIndex() returns 0 for no type, and that must not be passed in here.
    return buttons[n - 1];
}

// --- What loading reads ----------------------------------------------------------------------

SRawLoadingOptions HDRRAWDevelopmentWindow::GetRawLoadingOptions() const
{
    // A copy of the present state, not tied to the controls afterwards. The values of an unchecked
    // group are filled in as well, so its group flag has to be looked at before they are used. The
    // MTB size is not set here; SetMTBsizeByComboBoxIndex() gives it to the engine directly.
    SRawLoadingOptions o;
    o.m_bDenoiseGroup = m_pDenoiseGroupBox->isChecked();
    o.m_fDenoiseSlider = m_pDenoiseSlider->GetValueF();
    o.m_bDenoiseDark = m_pDenoiseDarkCheckBox->isChecked();
    o.m_bDenoiseHotPixel = m_pDenoiseHotPixelCheckBox->isChecked();
    o.m_iDenoiseQuality = GetDenoiseQualityByCheckdState();
    o.m_bOptimizeGroup = m_pOptimizeGroupBox->isChecked();
    o.m_bOptimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
    o.m_bOptimizeDarkGrey = m_pOptimizeDarkGreyCheckBox->isChecked();
    o.m_bWhiteBalanceGroup = m_pWhiteBalanceGroupBox->isChecked();
    // Taken from the member, not from the number field: the field cannot hold -1 and would give
    // 1000 for the automatic balance.
    o.m_fTemperature = m_fTemperature;
    o.m_bColorspaceGroup = m_pColorspaceGroupBox->isChecked();
    // The combo boxes can stand on no item; the record always names one.
    o.m_iColorspace = std::clamp(m_pColorspaceComboBox->currentIndex(), 0, kColorspaceCount - 1);
    o.m_bAlignmentGroup = m_pAlignmentGroupBox->isChecked();
    o.m_bAlignmentDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    o.m_bAlignmentZoom = m_pAlignmentZoomCheckBox->isChecked();
    o.m_bAlignmentRotate = m_pAlignmentRotateCheckBox->isChecked();
    o.m_bAlignmentDetail = m_pAlignmentDetailCheckBox->isChecked();
    o.m_bAlignmentMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    o.m_fAlignmentRadius = m_pAlignmentSearchRadiusSlider->GetValueF();
    o.m_fAlignmentAccuracy = m_pAlignmentAccuracySlider->GetValueF();
    o.m_bAlignmentAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
    // With no current item the index is -1, which becomes 0, no interpolation.
    o.m_iAlignmentInterpolation =
        std::clamp(m_pAlignmentReduceArtifactsComboBox->currentIndex(), 0, kInterpolationCount - 1);
    o.m_bAlignmentMultiPass = m_pAlignmentAlignGeneticCheckBox->isChecked();
    o.m_iAlignmentQuality = GetAlignQualityByCheckdState();
    o.m_bDeGhostGroup = m_pDeGhostGroupBox->isChecked();
    o.m_bDeGhostLocal = m_pDeGhostLocalCheckBox->isChecked();
    o.m_iDeGhostMethod = std::clamp(m_pDeGhostLocalComboBox->currentIndex(), 0, kDeGhostMethodCount - 1);
    o.m_bDeGhostPanorama = m_pDeGhostPanoramaCheckBox->isChecked();
    o.m_fDeGhostStrength = m_pDeGhostSlider->GetValueF();
    o.m_fDeGhostBlend = m_pDeGhostBlendSlider->GetValueF();
    o.m_bRAWjpgprvlum = m_pRAWjpgprvlumCheckBox->isChecked();
    o.m_bRAWNormalize = m_pRAWNormalizeCheckBox->isChecked();
    o.m_bRAWOptimize = m_pRAWOptimizeCheckBox->isChecked();
    o.m_bOrientation = m_pOrientationCheckBox->isChecked();
    // In percent as shown in the field, not as a factor: 50 means half size.
    o.m_dScalePercent = m_pScaleSpinBox->value();
    o.m_iScaleMethod = std::clamp(m_pScaleComboBox->currentIndex(), 0, kScaleMethodCount - 1);
    return o;
}

int HDRRAWDevelopmentWindow::GetAlignQualityByCheckdState() const
{
    // Each later test overrides the earlier ones, so the highest checked button wins: with buttons
    // 1 and 4 down the result is 3. With none down it is 1, the normal quality.
    int quality = m_pAlignmentQualityButton1->isChecked() ? 0 : 1;
    if (m_pAlignmentQualityButton2->isChecked())
        quality = 1;
    if (m_pAlignmentQualityButton3->isChecked())
        quality = 2;
    if (m_pAlignmentQualityButton4->isChecked())
        quality = 3;
    if (m_pAlignmentQualityButton5->isChecked())
        quality = 4;
    return quality;
}

int HDRRAWDevelopmentWindow::GetDenoiseQualityByCheckdState() const
{
    // Tested from the highest down, so the best checked quality wins. With no button down the
    // result is 1, high quality, while the default state has button 1 down and gives 0.
    if (m_pDenoiseQualityButton3->isChecked())
        return 2;
    if (m_pDenoiseQualityButton2->isChecked())
        return 1;
    if (m_pDenoiseQualityButton1->isChecked())
        return 0;
    return 1;
}

int HDRRAWDevelopmentWindow::getImageTypeIndex() const
{
    // Returns the first checked button's number, counted from 1, so that 0 is free to mean that no
    // type is chosen.
    for (int n = 1; n <= 9; ++n)
        if (ImageTypeButton(n)->isChecked())
            return n;
    return 0;
}

void HDRRAWDevelopmentWindow::SetMTBsizeByComboBoxIndex()
{
    // Set first as the fallback: index 1 and a box without a current item both end at 4, and only
    // indices 0 and 2 replace it.
    MP_UI_SetAlignMTBSize(4);
    const int index = m_pAlignmentMTBsizeComboBox->currentIndex();
    if (index == 0)
        MP_UI_SetAlignMTBSize(2);
    else if (index == 2)
        MP_UI_SetAlignMTBSize(6);
}

// --- Group states ------------------------------------------------------------------------------

void HDRRAWDevelopmentWindow::rememberGroupboxStates()
{
    // There is one saved state per group, so a second call before recoverGroupboxStates()
    // overwrites the first. Call this before disableAllGroupboxStates(), otherwise only unchecked
    // states are saved.
    m_bColorspaceGroupBoxState = m_pColorspaceGroupBox->isChecked();
    m_bWhiteBalanceGroupBoxState = m_pWhiteBalanceGroupBox->isChecked();
    m_bDenoiseGroupBoxState = m_pDenoiseGroupBox->isChecked();
    m_bOptimizeGroupBoxState = m_pOptimizeGroupBox->isChecked();
    m_bAlignmentGroupBoxState = m_pAlignmentGroupBox->isChecked();
    m_bDeGhostGroupBoxState = m_pDeGhostGroupBox->isChecked();
}

void HDRRAWDevelopmentWindow::disableAllGroupboxStates()
{
    // Unchecks the groups only. The settings inside them keep their values, so checking a group
    // again brings back what was chosen.
    for (QGroupBox* group : {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pDenoiseGroupBox, m_pOptimizeGroupBox,
                             m_pAlignmentGroupBox, m_pDeGhostGroupBox})
        group->setChecked(false);
}

void HDRRAWDevelopmentWindow::recoverGroupboxStates()
{
    // Puts back what the last rememberGroupboxStates() saved, and needs that call to have come
    // first.
    m_pColorspaceGroupBox->setChecked(m_bColorspaceGroupBoxState);
    m_pWhiteBalanceGroupBox->setChecked(m_bWhiteBalanceGroupBoxState);
    m_pDenoiseGroupBox->setChecked(m_bDenoiseGroupBoxState);
    m_pOptimizeGroupBox->setChecked(m_bOptimizeGroupBoxState);
    m_pAlignmentGroupBox->setChecked(m_bAlignmentGroupBoxState);
    m_pDeGhostGroupBox->setChecked(m_bDeGhostGroupBoxState);
}

// --- White balance ---------------------------------------------------------------------------

void HDRRAWDevelopmentWindow::updateWhiteBalanceColorLabel(float kelvin)
{
    // Maps the range to 0..1: 5000 K gives 4000 / 15500, about 0.26. The automatic value -1 gives
    // about -0.06, a position just outside the bar.
    const float position = (kelvin - kLowestKelvin) / (kHighestKelvin - kLowestKelvin);
    QImage bar(kBarWidth, kBarHeight, QImage::Format_ARGB32);
    // The painter gets the row length in pixels, not bytes: ARGB32 has 4 bytes per pixel, so 400
    // bytes per line make 100.
    MP_UI_paintColorTemperatur(reinterpret_cast<unsigned int*>(bar.bits()), kBarWidth, kBarHeight,
                               static_cast<int>(bar.bytesPerLine() / 4), kLowestKelvin, kHighestKelvin, position);
    m_pWhiteBalanceColorLabel->setPixmap(QPixmap::fromImage(bar));
    // The painter hands back lowest + range x position, which float rounding
    // can put a hair below the chosen value (4999.9995 for 5000), and the
    // number field truncates: the chosen value itself is kept.
    m_fTemperature = kelvin < 0.0f ? -1.0f : kelvin;
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    // Leaves out the case of no current row and the manual row. The other handlers make the manual
    // row current, which emits currentRowChanged() and ends up here; without this test its stored
    // 0 would replace the temperature just chosen.
    if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1)
        return;
    const float kelvin = static_cast<float>(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toInt());
    // Comes first because it sets m_fTemperature, which the next line shows. For the automatic row
    // kelvin is -1 and stays -1.
    updateWhiteBalanceColorLabel(kelvin);
    // setValue() emits valueChanged() but not editingFinished(), so the list stays on the chosen
    // preset and does not jump to the manual row.
    m_pWhiteBalanceSpinBox->setValue(static_cast<int>(m_fTemperature));
    // Set after the value: the value change has just set the manual look.
    m_pWhiteBalanceSpinBox->setStyleSheet(GUI::ReplaceStyleSheetCodes(WhiteBalanceSpinStyle(row == 0)));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 fValue)
{
    // Values from the bar are limited to the range the field and the bar can show: 500 becomes
    // 1000 and 20000 becomes 16500. This form therefore cannot select the automatic balance.
    fValue = std::clamp(fValue, kLowestKelvin, kHighestKelvin);
    updateWhiteBalanceColorLabel(fValue);
    // Runs whiteBalanceSelected(int) for the manual row, which returns at once and leaves the
    // temperature as set above.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    // The field shows whole kelvin, so 5432.7 appears as 5432 while m_fTemperature keeps the
    // fraction.
    m_pWhiteBalanceSpinBox->setValue(static_cast<int>(m_fTemperature));
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    // No limit is needed, because the spin box keeps its value between 1000 and 16500. The field
    // itself already shows the number, so only the bar and the list have to follow.
    updateWhiteBalanceColorLabel(static_cast<float>(m_pWhiteBalanceSpinBox->value()));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    // Replaces the whole style sheet, so the rules that remove the arrow buttons have to be
    // repeated. It makes a number hidden by the automatic look readable as soon as the field is
    // entered or its value changes.
    m_pWhiteBalanceSpinBox->setStyleSheet(
        QStringLiteral("QSpinBox { color: black; } QSpinBox::up-button { width: 0px; height: 0px; } "
                       "QSpinBox::down-button { width: 0px; height: 0px; }"));
}

// --- Button groups -------------------------------------------------------------------------

void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    // The pressed button is left as the click put it. Clicking the chosen type again releases it,
    // and then no type is selected and getImageTypeIndex() gives 0.
    for (int n = 1; n <= 9; ++n)
        if (ImageTypeButton(n) != sender())
            ImageTypeButton(n)->setChecked(false);
}

void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    // Unlike with the image types, the clicked button ends up down in every case, so a second
    // click cannot leave the row empty. Called directly, without a signal, sender() is null and
    // all three buttons are released.
    auto* clicked = qobject_cast<QPushButton*>(sender());
    for (QPushButton* button : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        button->setChecked(false);
    if (clicked)
        clicked->setChecked(true);
}

void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    // A click toggles the button before this runs. Clicking button 5 while it is already chosen
    // finds it released here, so the warning is not repeated, and the button is set again below.
    if (clicked == m_pAlignmentQualityButton5 && m_pAlignmentQualityButton5->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Achtung: Lange Berechnungszeit"),
                          tr("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."), QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
        // Waits until the box is closed. It only informs: whatever the user does with it, the
        // clicked quality is set afterwards.
        box.exec();
    }
    for (QPushButton* button : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                                m_pAlignmentQualityButton4, m_pAlignmentQualityButton5})
        button->setChecked(false);
    if (clicked)
        clicked->setChecked(true);
}

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    // The box can be used as long as at least one of the five corrections is on. Only the enabled
    // state changes; an existing tick is kept and is still read by GetRawLoadingOptions().
    m_pAlignmentAlignGeneticCheckBox->setEnabled(
        m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentRotateCheckBox->isChecked()
        || m_pAlignmentZoomCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked()
        || m_pAlignmentMicroDetailsCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked()
{
    // Goes through the shared control bundle, so this window uses the same rule for enabling the
    // method as other users of SDeGhostControls.
    DeGhostControls().EnableMethod();
}

// --- Defaults, showing and closing -----------------------------------------------------------

void HDRRAWDevelopmentWindow::defaultClicked()
{
    // Changes only the controls. Nothing is stored until the window closes or
    // ResetToDefaultValues() saves.
    m_pScaleSpinBox->setValue(100.0);
    m_pScaleComboBox->setCurrentIndex(4);
    for (int n = 1; n <= 9; ++n)
        ImageTypeButton(n)->setChecked(false);
    m_pColorspaceGroupBox->setChecked(false);
    // Adobe RGB, the second entry. It has no effect on its own, as the group is unchecked one line
    // above.
    m_pColorspaceComboBox->setCurrentIndex(1);
    m_pWhiteBalanceGroupBox->setChecked(false);
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    // setCurrentRow() emits its signal only when the row changes. Calling the handler directly
    // resets the bar, the field and m_fTemperature even when row 0 was current already.
    whiteBalanceSelected(0);

    m_pDenoiseGroupBox->setChecked(false);
    // The buttons are set one by one because denoiseQualityClicked() does not run for changes made
    // by code. This state reads back as quality 0.
    m_pDenoiseQualityButton1->setChecked(true);
    m_pDenoiseQualityButton2->setChecked(false);
    m_pDenoiseQualityButton3->setChecked(false);
    m_pDenoiseSlider->SetToCenterValue();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);

    m_pOptimizeGroupBox->setChecked(false);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);

    m_pAlignmentGroupBox->setChecked(false);
    m_pAlignmentQualityButton1->setChecked(false);
    // Exactly one of the five is set, which reads back as quality 1, normal.
    m_pAlignmentQualityButton2->setChecked(true);
    m_pAlignmentQualityButton3->setChecked(false);
    m_pAlignmentQualityButton4->setChecked(false);
    m_pAlignmentQualityButton5->setChecked(false);
    // Index 1 is MTB size 4, the same size SetMTBsizeByComboBoxIndex() falls back to.
    m_pAlignmentMTBsizeComboBox->setCurrentIndex(1);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(0);
    for (QCheckBox* box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                           m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox,
                           m_pAlignmentAlignGeneticCheckBox, m_pAlignmentAutoCropCheckBox})
        box->setChecked(false);
    // toggled() only fires on a change; the enabled state must hold also
    // when the boxes were unchecked already.
    alignmentAlgorithmSelected();
    m_pAlignmentAccuracySlider->SetToCenterValue();
    m_pAlignmentSearchRadiusSlider->SetToCenterValue();

    m_pRAWNormalizeCheckBox->setChecked(true);
    m_pRAWjpgprvlumCheckBox->setChecked(true);
    m_pRAWOptimizeCheckBox->setChecked(true);
    m_pOrientationCheckBox->setChecked(false);

    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostBlendSlider->SetToCenterValue();
    m_pDeGhostSlider->SetToCenterValue();
    m_pShowAgainCheckBox->setChecked(false);
    // Must come after the group and the local box are set above, since setChecked() does not emit
    // clicked() and the method's enabled state would otherwise stay as it was.
    deGhostLocalClicked();
}

void HDRRAWDevelopmentWindow::ResetToDefaultValues()
{
    // The defaults have to be in the controls before they are saved and passed on. Unlike the
    // default button, this also stores them at once and updates the dock.
    defaultClicked();
    if (!ToSettings(QStringLiteral("rawdev")))
        ReportSettingsError();
    if (m_pOperatorDock)
        m_pOperatorDock->SetDeGhostValuesFromRAWDevelopment();
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    // The mode is handed to the engine here because only Continue applies it; when the window is
    // dismissed another way, the next opening shows the engine's unchanged mode again.
    MP_UI_SetPainterPanoramaMode(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    // Set before close(), so that whoever receives closed() can tell Continue from a mere
    // dismissal.
    m_bConfirmed = true;
    if (m_pOperatorDock)
        m_pOperatorDock->SetDeGhostValuesFromRAWDevelopment();
    close();
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* e)
{
    // Restoring the minimised window is no new opening: taking the info
    // dock's text again would save this window's own help as the user's, and
    // reading the engine's mode again would drop the box the user just ticked.
    if (!e->spontaneous()) {
        // There may be no main window, so both uses below are guarded. The text must be read
        // before UpdateInfoDockText() replaces it, as done() puts it back later.
        GUI::IMainWindowServices* mainWindow = GUI::MainWindowServices();
        if (mainWindow)
            m_sSavedInfoText = mainWindow->InfoDockHtml();
        // Cleared at each opening, so a Continue from an earlier one does not count for this one.
        m_bConfirmed = false;
        if (mainWindow)
            mainWindow->UpdateInfoDockText(tr("HDRRAWDevelopmentWindow color Topic") + tr("HDRRAWDevelopmentWindow color")
                                           + tr("HDRRAWDevelopmentWindow AllowScaling")
                                           + tr("HDRRAWDevelopmentWindow Exif-Orientation"));
        m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetPainterPanoramaMode() == 1);
    }
    // The base class gets the event in both cases, also when a minimised window is restored.
    HDRInfoDialog::showEvent(e);
}

void HDRRAWDevelopmentWindow::done(int r)
{
    // Gives the info dock back the text saved by showEvent().
    if (GUI::IMainWindowServices* mainWindow = GUI::MainWindowServices())
        mainWindow->UpdateInfoDockText(m_sSavedInfoText);
    HDRInfoDialog::done(r);
    // Runs however the dialog is finished, so changes are stored even when the user did not press
    // Continue. A failure is reported but does not keep the window open.
    if (!ToSettings(QStringLiteral("rawdev")))
        ReportSettingsError();
    if (m_pOperatorDock)
        m_pOperatorDock->SetDeGhostValuesFromRAWDevelopment();
    // Comes last, so that receivers find the settings written, if that succeeded, and the dock up
    // to date.
    emit closed();
}

void HDRRAWDevelopmentWindow::ReportSettingsError()
{
    // Callers come here straight after a failed FromSettings() or ToSettings(), while
    // m_sLastSettingsError still describes that failure. Writing to stderr as well leaves a trace
    // when nobody sees the box.
    std::fprintf(stderr, "HDRRAWDevelopmentWindow: %s\n", qPrintable(m_sLastSettingsError));
    // Not modal: the report must not stop a load or the program's start.
    auto* box = new HDRMessageBox(this, QMessageBox::Warning, tr("RAW-Entwicklung color"), m_sLastSettingsError,
                                  QString(), tr("Ok"));
    // The box outlives this function, so it is created on the heap and deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("rawdev_settings_error"));
    // open() returns at once, where exec() would hold up the caller until the box is closed.
    box->open();
}

// --- De-ghosting exchange with the fusion dock ---------------------------------------------

SDeGhostControls HDRRAWDevelopmentWindow::DeGhostControls() const
{
    // Built anew at each call from the member pointers and owns nothing. The order must match the
    // members of SDeGhostControls: the group, the local box, the method, the blend slider, the
    // sharpness slider and the panorama box.
    return {m_pDeGhostGroupBox,    m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
            m_pDeGhostBlendSlider, m_pDeGhostSlider,        m_pDeGhostPanoramaCheckBox};
}

SDeGhostValues HDRRAWDevelopmentWindow::DeGhostValues() const
{
    return DeGhostControls().Read();
}

void HDRRAWDevelopmentWindow::SetDeGhostValuesFromHDROperator()
{
    // Without a dock the controls keep their present values.
    if (!m_pOperatorDock)
        return;
    // The opposite direction to SetDeGhostValuesFromRAWDevelopment(): here the dock's values
    // overwrite those in this window.
    DeGhostControls().Write(m_pOperatorDock->DeGhostValues());
}
