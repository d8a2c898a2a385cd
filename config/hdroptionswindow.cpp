#include "hdroptionswindow.h"

#include "hdrslider.h"
#include "inifile.h"
#include "modelsettings.h"
#include "options.h"
#include "userfolders.h"

#include "progress/HDRProgressThread.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <atomic>
#include <cmath>

HDROptionsWindow* g_pOptionsWindow = nullptr;

namespace {

// The progress-display choice as progress scopes on worker threads read it:
// a copy of the combo box's index, kept current on the GUI thread, so that no
// worker touches the widget itself.
std::atomic<int> g_progressBarIndex{HDRProgressThread::kNoOptionsWindow};

constexpr float kSampleRates[6] = {0.45f, 0.65f, 1.0f, 1.7f, 2.5f, 3.9f};
constexpr int kSampleRateNormal = 1;
constexpr int kPerPixelLuminanceOn = 0x2221;

const char* const kPathKeys[HDROptionsWindow::PATH_COUNT] = {"paths/projects", "paths/series", "paths/single",
                                                              "paths/results", "paths/presets"};
const char* const kEditorKeys[HDROptionsWindow::EXTERNAL_COUNT] = {
    "external/editor",  "external/editor_cs6", "external/editor_lr4", "external/editor_ele11",
    "external/editor5", "external/editor6",    "external/editor7",    "external/editor8",
    "external/editor9", "external/editor10",   "external/editor11",   "external/editor12"};
const char* const kEditorNameKeys[HDROptionsWindow::EXTERNAL_COUNT] = {
    "external/editorname",  "external/editorname_cs6", "external/editorname_lr4", "external/editorname_ele11",
    "external/editorname5", "external/editorname6",    "external/editorname7",    "external/editorname8",
    "external/editorname9", "external/editorname10",   "external/editorname11",   "external/editorname12"};

QString key(const char* k)
{
    return QString::fromLatin1(k);
}

QCheckBox* makeCheckBox(const QString& text, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QComboBox* makeCombo(const QStringList& items, const char* name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->addItems(items);
    combo->setObjectName(QString::fromLatin1(name));
    return combo;
}

// The kit's slider with the options' usual set-up: the automatic single step
// unless one is given, value step 1, updates on release.
HDRSlider* makeSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
                      const QString& unit, int minimum, int maximum, int centre, const char* objectName,
                      const QString& gradient = QString(), int step = 5)
{
    auto* slider = new HDRSlider(parent, name, left, right, unit, minimum, maximum, step, 1, false, gradient, false);
    slider->SetCenterValueInt(centre);
    slider->SetToCenterValue();
    slider->setObjectName(QString::fromLatin1(objectName));
    slider->setMinimumWidth(320);
    return slider;
}

} // namespace

QString HDROptionsWindow::OptionsFilePath()
{
    return Platform::userDataFolder() + QStringLiteral("options.ini");
}

HDROptionsWindow::HDROptionsWindow(QWidget* parent)
    : HDRInfoDialog(parent)
{
    setObjectName(QStringLiteral("options_window"));
    setWindowTitle(tr("Einstellungen"));

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    m_pProgramPage = createProgramPage();
    m_pExportPage = createExportPage();
    m_pCalcPage = createCalcPage();
    m_pFileFormatPage = createFileFormatPage();
    m_pAutomaticsPage = createAutomaticsPage();
    m_pTabWidget->addTab(m_pProgramPage, tr("Programm"));
    m_pTabWidget->addTab(m_pExportPage, tr("Export"));
    m_pTabWidget->addTab(m_pCalcPage, tr("Berechnung"));
    m_pTabWidget->addTab(m_pFileFormatPage, tr("Speicherformate"));
    m_pTabWidget->addTab(m_pAutomaticsPage, tr("Automatiken"));

    m_pDefaultButton = new QPushButton(tr("Standardwerte"), this);
    m_pDefaultButton->setToolTip(tr("Einstellungen auf Standardwerte zurücksetzen"));
    auto* okButton = new QPushButton(tr("OK"), this);
    auto* cancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pApplyButton = new QPushButton(tr("Übernehmen"), this);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    connect(okButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    connect(cancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pDefaultButton);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_pApplyButton);
    auto* layout = new QVBoxLayout;
    layout->addWidget(m_pTabWidget);
    layout->addLayout(buttons);
    m_pMainLayout->addLayout(layout);
    CreateInfoArea();

    g_pOptionsWindow = this;
    GUI::SetOptionsServices(this);
    connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, [](int index) { g_progressBarIndex = index; });
    HDRProgressThread::SetOptionReader([] { return g_progressBarIndex.load(); });

    // The factory defaults are the values of a first start and of every key
    // missing from the file, so they go in before the file is read.
    defaultClickedSelective(true, false, false, false, false);
    defaultClickedSelective(false, true, false, false, false);
    defaultClickedSelective(false, false, true, false, false);
    defaultClickedSelective(false, false, false, true, false);
    defaultClickedSelective(false, false, false, false, true);
    Config::CheckIniFile(OptionsFilePath());
    if (!QFile::exists(OptionsFilePath()))
        applyClicked();
    FromSettings();
    applyClicked();
}

HDROptionsWindow::~HDROptionsWindow()
{
    if (GUI::OptionsServices() == this)
        GUI::SetOptionsServices(nullptr);
    if (g_pOptionsWindow == this) {
        g_pOptionsWindow = nullptr;
        g_progressBarIndex = HDRProgressThread::kNoOptionsWindow;
    }
}

QWidget* HDROptionsWindow::createProgramPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("properties_program"));
    auto* layout = new QVBoxLayout(page);

    auto* pathsBox = new QGroupBox(tr("Standardpfade"), page);
    auto* paths = new QFormLayout(pathsBox);
    const QString pathLabels[PATH_COUNT] = {tr("Projekte"), tr("Belichtungsreihen"), tr("Einzelbilder"),
                                            tr("Ergebnisbilder"), tr("Voreinstellungen")};
    for (int i = 0; i < PATH_COUNT; ++i) {
        m_pPathLineEdit[i] = new QLineEdit(pathsBox);
        paths->addRow(pathLabels[i], m_pPathLineEdit[i]);
    }
    layout->addWidget(pathsBox);

    auto* general = new QGroupBox(tr("Programm"), page);
    auto* form = new QFormLayout(general);
    m_pLanguageComboBox = new QComboBox(general);
    m_pLanguageComboBox->setObjectName(QStringLiteral("m_pLanguageComboBox"));
    // Only the languages the program has a translation for; the names in the
    // order of the locale table.
    static const char* const languageNames[] = {QT_TR_NOOP("Deutsch"),  QT_TR_NOOP("English GB"),
                                                QT_TR_NOOP("English US"), QT_TR_NOOP("French"),
                                                QT_TR_NOOP("Italian"),  QT_TR_NOOP("Espanol"),
                                                QT_TR_NOOP("Japanese"), QT_TR_NOOP("Russian")};
    const COptions* options = COptions::getInstancePtr();
    for (int i = 0; i < COptions::LocaleTable().size(); ++i) {
        const QString& locale = COptions::LocaleTable().at(i);
        if (options && options->IsLocaleAvailable(locale))
            m_pLanguageComboBox->addItem(tr(languageNames[i]), locale);
    }
    if (m_pLanguageComboBox->count() == 0)
        m_pLanguageComboBox->addItem(tr("English GB"), QStringLiteral("en_GB"));
    // The language in use before anything applies the options: applying the
    // combo's first entry would store that language for the next start.
    FromLocale();
    form->addRow(tr("Sprache"), m_pLanguageComboBox);

    m_pGPUAccelerationCheckBox = makeCheckBox(tr("OpenCL verwenden"), "m_pGPUAccelerationCheckBox", general);
    // Only a usable GPU mode makes the choice meaningful; otherwise the
    // program calculates on the CPU whatever the box says.
    m_pGPUAccelerationCheckBox->setEnabled(MP_UI_GetMaxMemAllocSize(3) > 0.0);
    form->addRow(tr("GPU Beschleunigung"), m_pGPUAccelerationCheckBox);

    m_pGammaSpinBox = new QDoubleSpinBox(general);
    m_pGammaSpinBox->setRange(0.1, 9.9);
    m_pGammaSpinBox->setSingleStep(0.1);
    m_pGammaSpinBox->setDecimals(1);
    m_pGammaViewCheckBox = makeCheckBox(tr("HDR-Gamma in der Bildanzeige"), "m_pGammaViewCheckBox", general);
    // The gamma group is kept but not shown.
    m_pGammaSpinBox->setVisible(false);
    m_pGammaViewCheckBox->setVisible(false);

    m_pCompressionSlider = makeSlider(general, tr("Stufe"), tr("aus"), tr("hoch"), QString(), 0, 5, 1, "m_pCompressionSlider", QString(), 1);
    connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
    form->addRow(m_pCompressionSlider);
    m_pMultithreadCompressionCheckBox =
        makeCheckBox(tr("alle Prozessorkerne nutzen"), "m_pMultithreadCompressionCheckBox", general);
    form->addRow(QString(), m_pMultithreadCompressionCheckBox);
    m_pUndoSaveCheckBox = makeCheckBox(tr("Undo Stufen in Projekten speichern"), "m_pUndoSaveCheckBox", general);
    connect(m_pUndoSaveCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::UndoSaveChanged);
    form->addRow(QString(), m_pUndoSaveCheckBox);
    m_pUndoMaxAmount = makeCombo({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"),
                                  QStringLiteral("20"), QStringLiteral("50"), tr("beliebig")},
                                 "m_pUndoMaxAmount", general);
    form->addRow(tr("maximale Undo-Stufen"), m_pUndoMaxAmount);
    m_pUndoSafetyMemSpinBox = new QDoubleSpinBox(general);
    m_pUndoSafetyMemSpinBox->setDecimals(0);
    double total = -1.0, freeSpace = -1.0;
    MP_UI_GetDiskSpaceInformationInGB(QFile::encodeName(Platform::userDataFolder()).constData(), &total, &freeSpace);
    m_pUndoSafetyMemSpinBox->setRange(1.0, total > 1.0 ? std::floor(total) : 1.0);
    m_pUndoSafetyMemSpinBox->setSuffix(QStringLiteral(" GB"));
    form->addRow(tr("minimal freier Speicherplatz"), m_pUndoSafetyMemSpinBox);

    auto* preview = new QHBoxLayout;
    m_pPreviewSizeSpinBox = new QDoubleSpinBox(general);
    m_pPreviewSizeSpinBox->setRange(0.3, 2.5);
    m_pPreviewSizeSpinBox->setSingleStep(0.1);
    m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" MP"));
    m_pPreviewSizeFullButton = new QPushButton(tr("1:1 Pixel"), general);
    m_pPreviewSizeFullButton->setCheckable(true);
    m_pPreviewSizeFastButton = new QPushButton(tr("schnell"), general);
    m_pPreviewSizeFastButton->setCheckable(true);
    // The two mode buttons exclude each other; either one fixes the size.
    connect(m_pPreviewSizeFullButton, &QPushButton::clicked, this, [this](bool on) {
        if (on)
            m_pPreviewSizeFastButton->setChecked(false);
        m_pPreviewSizeSpinBox->setEnabled(!m_pPreviewSizeFullButton->isChecked() && !m_pPreviewSizeFastButton->isChecked());
    });
    connect(m_pPreviewSizeFastButton, &QPushButton::clicked, this, [this](bool on) {
        if (on)
            m_pPreviewSizeFullButton->setChecked(false);
        m_pPreviewSizeSpinBox->setEnabled(!m_pPreviewSizeFullButton->isChecked() && !m_pPreviewSizeFastButton->isChecked());
    });
    preview->addWidget(m_pPreviewSizeSpinBox);
    preview->addWidget(m_pPreviewSizeFullButton);
    preview->addWidget(m_pPreviewSizeFastButton);
    form->addRow(tr("Previewgröße"), preview);

    m_pToolTipsCheckBox = makeCheckBox(tr("ToolTips Aktivieren"), "m_pToolTipsCheckBox", general);
    form->addRow(QString(), m_pToolTipsCheckBox);
    m_pProgressBarComboBox = makeCombo({tr("ProgressBar Nie"), tr("ProgressBar nach 1/2 Sekunden"),
                                        tr("ProgressBar nach 1 Sekunden"), tr("ProgressBar Immer")},
                                       "m_pProgressBarComboBox", general);
    form->addRow(tr("Fortschrittsbalken:"), m_pProgressBarComboBox);
    layout->addWidget(general);
    layout->addStretch(1);
    return page;
}

QWidget* HDROptionsWindow::createExportPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(tr("Export"), page);
    auto* form = new QFormLayout(box);
    m_pUseOriginalPathCheckBox =
        makeCheckBox(tr("Exportdateien im Originalpfad speichern"), "m_pUseOriginalPathCheckBox", box);
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::toggled, this, [this] { updateExportNameFields(); });
    form->addRow(QString(), m_pUseOriginalPathCheckBox);
    m_pSaveFormatComboBox = makeCombo({QStringLiteral("TIF 8-Bit (*.tif)"), QStringLiteral("Jpeg 8-Bit (*.jpg)"),
                                       QStringLiteral("TIFF 16-Bit (*.tiff)")},
                                      "m_pSaveFormatComboBox", box);
    form->addRow(tr("Exportformat:"), m_pSaveFormatComboBox);
    m_pExportPrefixLabel = new QLabel(tr("Datei-Prefix:"), box);
    m_pExportPrefixLineEdit = new QLineEdit(box);
    form->addRow(m_pExportPrefixLabel, m_pExportPrefixLineEdit);
    m_pExportSuffixLabel = new QLabel(tr("Datei-Suffix:"), box);
    m_pExportSuffixLineEdit = new QLineEdit(box);
    form->addRow(m_pExportSuffixLabel, m_pExportSuffixLineEdit);
    m_pExportFileNameLabel = new QLabel(box);
    form->addRow(QString(), m_pExportFileNameLabel);
    layout->addWidget(box);

    auto* externals = new QGroupBox(tr("Externe Programme"), page);
    auto* grid = new QGridLayout(externals);
    for (int i = 0; i < EXTERNAL_COUNT; ++i) {
        m_pExternalCheckBox[i] = new QCheckBox(externals);
        m_pExternalLineEdit[i] = new QLineEdit(externals);
        connect(m_pExternalCheckBox[i], &QCheckBox::clicked, this, [this, i] { SetExternalCheckboxByIndex(i); });
        grid->addWidget(m_pExternalCheckBox[i], i, 0);
        grid->addWidget(m_pExternalLineEdit[i], i, 1);
    }
    layout->addWidget(externals);
    layout->addStretch(1);
    return page;
}

QWidget* HDROptionsWindow::createCalcPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("properties_calc"));
    auto* layout = new QVBoxLayout(page);

    auto* quality = new QGroupBox(tr("Qualität"), page);
    auto* form = new QFormLayout(quality);
    m_pQualitySlider = makeSlider(quality, tr("Berechnungsqualität"), tr("minimal"), tr("maximal"), QStringLiteral("%"), 1, 200, 100, "m_pQualitySlider", QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pSuperquadricSlider = makeSlider(quality, tr("Superquadrik"), tr("klein"), tr("groß"), QStringLiteral("%"), 1, 100, 50, "m_pSuperquadricSlider", QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    form->addRow(m_pQualitySlider);
    form->addRow(m_pSuperquadricSlider);
    auto* rates = new QHBoxLayout;
    const QString rateNames[6] = {tr("niedrig"), tr("normal"), tr("hoch"), tr("ultra"), tr("extrem"), tr("ultimativ")};
    for (int i = 0; i < 6; ++i) {
        m_pSampleRateButtons[i] = new QPushButton(rateNames[i], quality);
        m_pSampleRateButtons[i]->setCheckable(true);
        connect(m_pSampleRateButtons[i], &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
        rates->addWidget(m_pSampleRateButtons[i]);
    }
    // The two highest levels are kept for stored files but not offered.
    m_pSampleRateButtons[4]->setVisible(false);
    m_pSampleRateButtons[5]->setVisible(false);
    form->addRow(tr("Abtastrate"), rates);
    layout->addWidget(quality);

    // Kept, not shown: the smoothing mode, the exposure curve and the
    // iterations are not stored in the file.
    m_pBlurModeComboBox =
        makeCombo({tr("Linear"), tr("Bilinear"), tr("Trilinear"), tr("Quadlinear")}, "m_pBlurModeComboBox", page);
    m_pBlurModeComboBox->setVisible(false);
    m_pOptimizeSlider = makeSlider(page, tr("Belichtungskurve"), tr("dunkel"), tr("hell"), QStringLiteral("%"), -100, 100, 0, "m_pOptimizeSlider", QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"));
    m_pOptimizeSlider->setVisible(false);
    m_pTM3dRSlider = makeSlider(page, tr("Iterationen"), tr("keine"), tr("maximal"), QStringLiteral(" "), 0, 20, 0, "m_pTM3dRSlider", QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"), 1);
    m_pTM3dRSlider->setVisible(false);
    connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this,
            [this] { MP_UI_SetTM3dIterations(int(m_pTM3dRSlider->GetValueF() * 20.0f)); });

    auto* luminance = new QGroupBox(tr("Luminanzkonvertierung"), page);
    auto* lumForm = new QFormLayout(luminance);
    m_pLuminanceAutoCheckBox = makeCheckBox(tr("SCA (Smart Colorspace Adaption) verwenden"),
                                            "m_pLuminanceAutoCheckBox", luminance);
    m_pLuminanceAutoPerPixelCheckBox = makeCheckBox(tr("Supersampling (erhöhte Berechnungszeit)"),
                                                    "m_pLuminanceAutoPerPixelCheckBox", luminance);
    m_pLuminanceAutoCheckBox->setVisible(false);
    m_pLuminanceAutoPerPixelCheckBox->setVisible(false);
    connect(m_pLuminanceAutoCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::luminanceAutoCheckBoxClicked);
    connect(m_pLuminanceAutoPerPixelCheckBox, &QCheckBox::clicked, this,
            &HDROptionsWindow::luminanceAutoPerPixelCheckBoxClicked);
    m_pLuminancePresetsComboBox = new QComboBox(luminance);
    m_pLuminancePresetsComboBox->setObjectName(QStringLiteral("m_pLuminancePresetsComboBox"));
    m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
    m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
    m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
    m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
    connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::luminancePresetSelected);
    lumForm->addRow(tr("Voreinstellungen"), m_pLuminancePresetsComboBox);
    m_pLuminanceRSlider = makeSlider(luminance, tr("Rot"), QString(), QString(), QStringLiteral("%"), 0, 100, 50, "m_pLuminanceRSlider", QStringLiteral("stop:0 #080000, stop:1 #f80000"));
    m_pLuminanceGSlider = makeSlider(luminance, tr("Grün"), QString(), QString(), QStringLiteral("%"), 0, 100, 50, "m_pLuminanceGSlider", QStringLiteral("stop:0 #000800, stop:1 #00f800"));
    m_pLuminanceBSlider = makeSlider(luminance, tr("Blau"), QString(), QString(), QStringLiteral("%"), 0, 100, 50, "m_pLuminanceBSlider", QStringLiteral("stop:0 #000008, stop:1 #0000f8"));
    for (HDRSlider* s : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
        connect(s, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
    lumForm->addRow(m_pLuminanceRSlider);
    lumForm->addRow(m_pLuminanceGSlider);
    lumForm->addRow(m_pLuminanceBSlider);
    layout->addWidget(luminance);
    layout->addStretch(1);
    return page;
}

QWidget* HDROptionsWindow::createFileFormatPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* jpeg = new QGroupBox(QStringLiteral("Jpeg"), page);
    auto* jpegForm = new QFormLayout(jpeg);
    m_pFFjpgQualitySlider = makeSlider(jpeg, tr("Qualität"), tr("kleine Datei"), tr("hoch"), QStringLiteral("%"), 10, 100, 95, "m_pFFjpgQualitySlider", QStringLiteral("stop:0 #bf3f3f, stop:1 #3fbf3f"), 1);
    jpegForm->addRow(m_pFFjpgQualitySlider);
    m_pFFjpgProgressiveCheckBox = makeCheckBox(tr("Progressive Jpeg speichern"), "m_pFFjpgProgressiveCheckBox", jpeg);
    m_pFFjpgOptimizeCheckBox = makeCheckBox(tr("Optimiertes Jpeg"), "m_pFFjpgOptimizeCheckBox", jpeg);
    jpegForm->addRow(QString(), m_pFFjpgProgressiveCheckBox);
    jpegForm->addRow(QString(), m_pFFjpgOptimizeCheckBox);
    layout->addWidget(jpeg);
    auto* tiff = new QGroupBox(QStringLiteral("Tiff"), page);
    auto* tiffForm = new QFormLayout(tiff);
    m_pFFtifCompressionComboBox = makeCombo(
        {tr("nicht komprimiert"), QStringLiteral("Packbits"), QStringLiteral("Deflate"), QStringLiteral("LZW")},
        "m_pFFtifCompressionComboBox", tiff);
    tiffForm->addRow(tr("Kompression"), m_pFFtifCompressionComboBox);
    layout->addWidget(tiff);
    auto* png = new QGroupBox(QStringLiteral("Png"), page);
    auto* pngForm = new QFormLayout(png);
    m_pFFpngCompressionComboBox = makeCombo({tr("nicht komprimiert"), tr("png compress schnell"),
                                             tr("png compress normal"), tr("png compress maximal")},
                                            "m_pFFpngCompressionComboBox", png);
    pngForm->addRow(tr("Kompression"), m_pFFpngCompressionComboBox);
    m_pFFpngInterlaceCheckBox = makeCheckBox(tr("Interlaced"), "m_pFFpngInterlaceCheckBox", png);
    pngForm->addRow(QString(), m_pFFpngInterlaceCheckBox);
    layout->addWidget(png);
    layout->addStretch(1);
    return page;
}

QWidget* HDROptionsWindow::createAutomaticsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    m_pAutoFirstImageComboBox = makeCombo({tr("HDR-Bild"), tr("Tonemapping/Post-Processing")},
                                          "m_pAutoFirstImageComboBox", page);
    form->addRow(tr("Erste Bildanzeige:"), m_pAutoFirstImageComboBox);
    layout->addLayout(form);
    struct Box
    {
        QCheckBox** member;
        const char* name;
        QString text;
    };
    const Box boxes[] = {
        {&m_pResetGrainEngineCheckBox, "m_pResetGrainEngineCheckBox",
         tr("Körnungs-Engine auf Standardwerte zurücksetzen")},
        {&m_pAutoSafeBoxCheckBox, "m_pAutoSafeBoxCheckBox", tr("Sicherheitsabfragen immer anzeigen")},
        {&m_pAutoInfoBoxCheckBox, "m_pAutoInfoBoxCheckBox", tr("Informationsdialoge immer anzeigen")},
        {&m_pAutoUndoRAWCheckBox, "m_pAutoUndoRAWCheckBox",
         tr("automatischen Undo-Punkt vor der RAW-Entwicklung")},
        {&m_pAutoUndoHDRpaintCheckBox, "m_pAutoUndoHDRpaintCheckBox",
         tr("automatischen Undo-Punkt vor dem HDR-Painter")},
        {&m_pAutoUndoStencilCheckBox, "m_pAutoUndoStencilCheckBox",
         tr("automatischen Undo-Punkt vor der Sensorfehlerkorrektur")},
        {&m_pAutoUndoSelectivePaintCheckBox, "m_pAutoUndoSelectivePaintCheckBox",
         tr("automatischen Undo-Punkt vor dem selektiven Zeichnen")},
        {&m_pAutoUndoColorModuleCheckBox, "m_pAutoUndoColorModuleCheckBox",
         tr("automatischen Undo-Punkt vor dem Farbmodul")},
        {&m_pAutoRawDevOnImportCheckBox, "m_pAutoRawDevOnImportCheckBox", tr("Bildvorbereitung bei Import anzeigen")},
        {&m_pAutoSaveImagePreviewModeCheckBox, "m_pAutoSaveImagePreviewModeCheckBox",
         tr("Beim Speichern PreviewMode Frage stellen")},
        {&m_pAutoSaveImageCropWindowCheckBox, "m_pAutoSaveImageCropWindowCheckBox",
         tr("Beim Speichern CropWindow anzeigen")},
        {&m_pAutoPOIFullsizeCheckBox, "m_pAutoPOIFullsizeCheckBox",
         tr("bei Aktivierung automatisch volle Auflösung aktivieren")},
        {&m_pBatchRecsursiveCheckBox, "m_pBatchRecsursiveCheckBox",
         tr("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren")},
        {&m_pBatchAutoLoadCheckBox, "m_pBatchAutoLoadCheckBox",
         tr("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten")},
        {&m_pBatchAutoAddExtensionCheckBox, "m_pBatchAutoAddExtensionCheckBox",
         tr("automatisch die Datenextension hinzufügen")},
    };
    for (const Box& b : boxes) {
        *b.member = makeCheckBox(b.text, b.name, page);
        layout->addWidget(*b.member);
    }
    layout->addStretch(1);
    return page;
}

bool HDROptionsWindow::IsSecurityQueryChecked() const
{
    return m_pAutoSafeBoxCheckBox->isChecked();
}

QString HDROptionsWindow::GetPath(int kind) const
{
    if (kind < 0 || kind >= PATH_COUNT)
        return QString();
    const QString text = m_pPathLineEdit[kind]->text();
    if (!text.isEmpty() && !QFileInfo(text).isDir())
        return QDir::currentPath();
    return text;
}

QString HDROptionsWindow::GetExternal(int slot) const
{
    if (slot < 0 || slot >= EXTERNAL_COUNT)
        return QString();
    return m_pExternalLineEdit[slot]->text();
}

void HDROptionsWindow::SetExternalCheckboxByIndex(unsigned slot)
{
    if (slot >= unsigned(EXTERNAL_COUNT))
        return;
    m_iExternalIndex = int(slot);
    for (int i = 0; i < EXTERNAL_COUNT; ++i)
        m_pExternalCheckBox[i]->setChecked(i == m_iExternalIndex);
}

void HDROptionsWindow::CopyExternalNamesToCheckboxes()
{
    for (int i = 0; i < EXTERNAL_COUNT; ++i)
        m_pExternalCheckBox[i]->setText(m_sExternalNames[i]);
}

void HDROptionsWindow::FromLocale()
{
    const COptions* options = COptions::getInstancePtr();
    if (!options)
        return;
    const int index = m_pLanguageComboBox->findData(options->locale());
    if (index >= 0)
        m_pLanguageComboBox->setCurrentIndex(index);
}

void HDROptionsWindow::SetLuminanceRGBBySliderValues()
{
    MP_UI_SetLuminanzConvRGB(m_pLuminanceRSlider->GetValueF(), m_pLuminanceGSlider->GetValueF(),
                             m_pLuminanceBSlider->GetValueF());
}

void HDROptionsWindow::SetLuminanceRGBSliderValues(float r, float g, float b)
{
    m_pLuminanceRSlider->SetValueF(r);
    m_pLuminanceGSlider->SetValueF(g);
    m_pLuminanceBSlider->SetValueF(b);
    SetLuminanceRGBBySliderValues();
}

void HDROptionsWindow::SetLuminanceAutoMode(bool automatic, bool perPixel)
{
    m_pLuminanceAutoCheckBox->setChecked(automatic);
    m_pLuminanceAutoPerPixelCheckBox->setChecked(perPixel);
    SetLuminanceElementsEnabled();
    updateModelSettings();
}

void HDROptionsWindow::SetLuminanceElementsEnabled()
{
    const bool automatic = m_pLuminanceAutoCheckBox->isChecked();
    if (automatic) {
        m_pLuminancePresetsComboBox->setCurrentIndex(1);
        luminancePresetSelected();
    }
    m_pLuminanceAutoPerPixelCheckBox->setEnabled(automatic);
    m_pLuminancePresetsComboBox->setEnabled(!automatic);
    for (HDRSlider* s : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
        s->SetEnabled(!automatic);
}

void HDROptionsWindow::setPerPixelModeFromCheckBox()
{
    MP_UI_SetAdaptiveLumPerPixelMode(m_pLuminanceAutoPerPixelCheckBox->isChecked() ? kPerPixelLuminanceOn : 0);
}

void HDROptionsWindow::luminanceAutoCheckBoxClicked()
{
    if (!m_pLuminanceAutoCheckBox->isChecked()) {
        m_pLuminanceAutoPerPixelCheckBox->setChecked(false);
        setPerPixelModeFromCheckBox();
    }
    SetLuminanceElementsEnabled();
    anythingChanged();
}

void HDROptionsWindow::luminanceAutoPerPixelCheckBoxClicked()
{
    setPerPixelModeFromCheckBox();
    anythingChanged();
}

void HDROptionsWindow::luminancePresetSelected()
{
    const int index = m_pLuminancePresetsComboBox->currentIndex();
    if (index <= 0)
        return;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanzConvFromType(m_pLuminancePresetsComboBox->itemData(index).toInt(), &r, &g, &b);
    m_pLuminanceRSlider->SetValueF(r);
    m_pLuminanceGSlider->SetValueF(g);
    m_pLuminanceBSlider->SetValueF(b);
    anythingChanged();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    m_pLuminancePresetsComboBox->setCurrentIndex(0);
    HDRSlider* moved = qobject_cast<HDRSlider*>(sender());
    HDRSlider* first = nullptr;
    HDRSlider* second = nullptr;
    if (moved == m_pLuminanceRSlider) {
        first = m_pLuminanceGSlider;
        second = m_pLuminanceBSlider;
    } else if (moved == m_pLuminanceGSlider) {
        first = m_pLuminanceRSlider;
        second = m_pLuminanceBSlider;
    } else if (moved == m_pLuminanceBSlider) {
        first = m_pLuminanceRSlider;
        second = m_pLuminanceGSlider;
    } else {
        return;
    }
    const float a = moved->GetValueF();
    const float f1 = first->GetValueF();
    const float f2 = second->GetValueF();
    const float sum = f1 + f2;
    const float share1 = sum > 0.01f ? f1 / sum : 0.5f;
    const float share2 = sum > 0.01f ? f2 / sum : 0.5f;
    first->SetValueF((1.0f - a) * share1);
    second->SetValueF((1.0f - a) * share2);
    moved->SetValueInt(moved->maximum() - (first->value() - first->minimum()) - (second->value() - second->minimum()));
    anythingChanged();
}

void HDROptionsWindow::sampleRateClicked()
{
    QObject* clicked = sender();
    for (QPushButton* button : m_pSampleRateButtons)
        button->setChecked(button == clicked);
    anythingChanged();
}

void HDROptionsWindow::CompressionLevelChanged()
{
    MP_UI_SetCompressionLevel(int(m_pCompressionSlider->GetValueF() * 5.0f));
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    MP_UI_SetSaveTimeLineMode(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
}

void HDROptionsWindow::updateModelSettings()
{
    // The picture model reads the luminance choice from its own record.
    SModelSettings& model = ModelSettings();
    model.m_bLuminanceAuto = m_pLuminanceAutoCheckBox->isChecked();
    model.m_fLuminanceR = m_pLuminanceRSlider->GetValueF();
    model.m_fLuminanceG = m_pLuminanceGSlider->GetValueF();
    model.m_fLuminanceB = m_pLuminanceBSlider->GetValueF();
}

void HDROptionsWindow::anythingChanged()
{
    updateModelSettings();
    if (m_pApplyButton)
        m_pApplyButton->setEnabled(true);
}

void HDROptionsWindow::updateExportNameFields()
{
    const bool visible = m_pUseOriginalPathCheckBox->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_pExportPrefixLabel), static_cast<QWidget*>(m_pExportPrefixLineEdit),
                       static_cast<QWidget*>(m_pExportSuffixLabel), static_cast<QWidget*>(m_pExportSuffixLineEdit),
                       static_cast<QWidget*>(m_pExportFileNameLabel)})
        w->setVisible(visible);
}

void HDROptionsWindow::defaultClickedSelective(bool program, bool exportGroup, bool calculation, bool fileFormats,
                                               bool automatics)
{
    if (program) {
        for (QLineEdit* edit : m_pPathLineEdit)
            edit->setText(QString());
        m_pGPUAccelerationCheckBox->setChecked(m_pGPUAccelerationCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        m_pCompressionSlider->SetValueF(0.2f);
        m_pMultithreadCompressionCheckBox->setChecked(true);
        m_pUndoSaveCheckBox->setChecked(true);
        double total = -1.0, freeSpace = -1.0;
        MP_UI_GetDiskSpaceInformationInGB(QFile::encodeName(Platform::userDataFolder()).constData(), &total,
                                          &freeSpace);
        if (total > 0.0)
            m_pUndoSafetyMemSpinBox->setValue(std::trunc(total / 10.0));
        m_pUndoMaxAmount->setCurrentIndex(5);
        m_pPreviewSizeSpinBox->setValue(1.0);
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreviewSizeFullButton->setChecked(false);
        m_pPreviewSizeFastButton->setChecked(false);
        m_pToolTipsCheckBox->setChecked(true);
        const QSignalBlocker blocker(m_pProgressBarComboBox);
        m_pProgressBarComboBox->setCurrentIndex(3);
        g_progressBarIndex = m_pProgressBarComboBox->currentIndex();
    }
    if (exportGroup) {
        m_pSaveFormatComboBox->setCurrentIndex(2);
        m_pUseOriginalPathCheckBox->setChecked(true);
        // The Linux build, like the Windows one, names no external program.
        for (QLineEdit* edit : m_pExternalLineEdit)
            edit->setText(QString());
        m_sExternalNames[0] = tr("Bildbearbeiter");
        m_sExternalNames[1] = tr("Bildbearbeiter CS6");
        m_sExternalNames[2] = tr("Bildbearbeiter LR4");
        m_sExternalNames[3] = tr("Bildbearbeiter ELE11");
        for (int i = 4; i < EXTERNAL_COUNT; ++i)
            m_sExternalNames[i] = QStringLiteral("---");
        CopyExternalNamesToCheckboxes();
        int first = 0;
        for (int i = 0; i < EXTERNAL_COUNT; ++i) {
            if (!m_pExternalLineEdit[i]->text().isEmpty()) {
                first = i;
                break;
            }
        }
        SetExternalCheckboxByIndex(unsigned(first));
        m_pExportPrefixLineEdit->setText(QString());
        m_pExportSuffixLineEdit->setText(QStringLiteral("ZAROD Lumetra"));
        updateExportNameFields();
    }
    if (calculation) {
        m_pQualitySlider->SetToCenterValue();
        m_pSuperquadricSlider->SetToCenterValue();
        for (int i = 0; i < 6; ++i)
            m_pSampleRateButtons[i]->setChecked(i == kSampleRateNormal);
        m_pBlurModeComboBox->setCurrentIndex(1);
        m_pOptimizeSlider->SetToCenterValue();
        m_pTM3dRSlider->SetValueF(0.0f);
        m_pLuminancePresetsComboBox->setCurrentIndex(1);
        m_pLuminanceAutoCheckBox->setChecked(true);
        m_pLuminanceAutoPerPixelCheckBox->setChecked(false);
        setPerPixelModeFromCheckBox();
        SetLuminanceElementsEnabled();
    }
    if (fileFormats) {
        m_pFFjpgQualitySlider->SetToCenterValue();
        m_pFFjpgOptimizeCheckBox->setChecked(false);
        m_pFFjpgProgressiveCheckBox->setChecked(false);
        m_pFFtifCompressionComboBox->setCurrentIndex(3);
        m_pFFpngCompressionComboBox->setCurrentIndex(2);
        m_pFFpngInterlaceCheckBox->setChecked(false);
    }
    if (automatics) {
        m_pAutoFirstImageComboBox->setCurrentIndex(1);
        m_pResetGrainEngineCheckBox->setChecked(true);
        m_pAutoSafeBoxCheckBox->setChecked(true);
        m_pAutoInfoBoxCheckBox->setChecked(true);
        for (QCheckBox* box : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                               m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox})
            box->setChecked(false);
        m_pAutoRawDevOnImportCheckBox->setChecked(true);
        m_pAutoSaveImagePreviewModeCheckBox->setChecked(true);
        m_pAutoSaveImageCropWindowCheckBox->setChecked(true);
        m_pAutoPOIFullsizeCheckBox->setChecked(false);
        m_pBatchRecsursiveCheckBox->setChecked(false);
        m_pBatchAutoLoadCheckBox->setChecked(false);
        m_pBatchAutoAddExtensionCheckBox->setChecked(true);
    }
}

void HDROptionsWindow::defaultClicked()
{
    QWidget* pages[5] = {m_pProgramPage, m_pExportPage, m_pCalcPage, m_pFileFormatPage, m_pAutomaticsPage};
    QWidget* current = m_pTabWidget->currentWidget();
    for (int i = 0; i < 5; ++i) {
        if (pages[i] == current)
            defaultClickedSelective(i == 0, i == 1, i == 2, i == 3, i == 4);
    }
}

void HDROptionsWindow::ResetToDefaults(bool program, bool exportGroup, bool calculation, bool fileFormats,
                                       bool automatics)
{
    defaultClickedSelective(program, exportGroup, calculation, fileFormats, automatics);
    applyClicked();
}

void HDROptionsWindow::confirmClicked()
{
    applyClicked();
    close();
}

void HDROptionsWindow::cancelClicked()
{
    FromSettings();
    emit externalNamesRestored();
    close();
}

void HDROptionsWindow::CloseControlled()
{
    close();
}

void HDROptionsWindow::showEvent(QShowEvent* event)
{
    m_bApplied = false;
    HDRInfoDialog::showEvent(event);
}

void HDROptionsWindow::applyClicked()
{
    m_bApplied = true;
    // The settings library writes through a save file, so the old file stays
    // whole until the new one is complete.
    QSettings settings(OptionsFilePath(), QSettings::IniFormat);
    settings.clear();

    for (int i = 0; i < PATH_COUNT; ++i)
        settings.setValue(key(kPathKeys[i]), m_pPathLineEdit[i]->text());

    settings.setValue(QStringLiteral("external/useoriginalpath"), m_pUseOriginalPathCheckBox->isChecked());
    settings.setValue(QStringLiteral("external/saveformat"), m_pSaveFormatComboBox->currentIndex());
    for (int i = 0; i < EXTERNAL_COUNT; ++i)
        settings.setValue(key(kEditorKeys[i]), m_pExternalLineEdit[i]->text());
    for (int i = 0; i < EXTERNAL_COUNT; ++i)
        settings.setValue(key(kEditorNameKeys[i]), m_sExternalNames[i]);
    CopyExternalNamesToCheckboxes();
    settings.setValue(QStringLiteral("external/index"), m_iExternalIndex);
    settings.setValue(QStringLiteral("external/exportprefix"), m_pExportPrefixLineEdit->text());
    settings.setValue(QStringLiteral("external/exportsuffix"), m_pExportSuffixLineEdit->text());

    settings.setValue(QStringLiteral("gamma/value"), m_pGammaSpinBox->value());
    MP_UI_SetHDRGammaValue(float(m_pGammaSpinBox->value()));
    settings.setValue(QStringLiteral("gamma/view"), m_pGammaViewCheckBox->isChecked());
    const QString locale = m_pLanguageComboBox->currentData().toString();
    if (COptions* options = COptions::getInstancePtr())
        options->SetLocale(locale);

    MP_UI_SetCalcForceMode(m_pGPUAccelerationCheckBox->isChecked() ? 0 : 1);
    settings.setValue(QStringLiteral("OpenCL/activated"), int(m_pGPUAccelerationCheckBox->checkState()));

    const float compression = m_pCompressionSlider->GetValueF();
    MP_UI_SetCompressionLevel(int(compression * 5.0f));
    settings.setValue(QStringLiteral("compression/level"), QVariant::fromValue(compression));
    settings.setValue(QStringLiteral("compression/multithreadcompression"),
                      m_pMultithreadCompressionCheckBox->isChecked());
    settings.setValue(QStringLiteral("compression/undosave"), m_pUndoSaveCheckBox->isChecked());
    MP_UI_SetSaveTimeLineMode(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("compression/undoamountindex"), m_pUndoMaxAmount->currentIndex());
    settings.setValue(QStringLiteral("compression/undosafetymem"), m_pUndoSafetyMemSpinBox->value());

    settings.setValue(QStringLiteral("previewsize/value"), m_pPreviewSizeSpinBox->value());
    MP_UI_SetPreviewSize(float(m_pPreviewSizeSpinBox->value()));
    const int previewMode = m_pPreviewSizeFastButton->isChecked() ? 2 : m_pPreviewSizeFullButton->isChecked() ? 1 : 0;
    settings.setValue(QStringLiteral("previewsize/mode"), previewMode);
    MP_UI_SetPreviewScaleMode(previewMode);

    settings.setValue(QStringLiteral("ToolTips/enabled"), int(m_pToolTipsCheckBox->checkState()));
    settings.setValue(QStringLiteral("ProgressBar/m_pProgressBarComboBox"), m_pProgressBarComboBox->currentIndex());

    const float q = m_pQualitySlider->GetValueF();
    MP_UI_SetCalculationQuality(float(std::pow(double(q * 0.75f + 0.25f), 1.464)));
    settings.setValue(QStringLiteral("quality/quality"), QVariant::fromValue(q));
    const float s = m_pSuperquadricSlider->GetValueF();
    MP_UI_SetKernelExponent((1.0f - s) * 7.0f);
    settings.setValue(QStringLiteral("quality/kernelexp"), QVariant::fromValue(s));
    float rate = m_pSampleRateButtons[0]->isChecked() ? kSampleRates[0] : kSampleRates[kSampleRateNormal];
    for (int i = 1; i < 6; ++i) {
        if (m_pSampleRateButtons[i]->isChecked())
            rate = kSampleRates[i];
    }
    MP_UI_SetKernelSampleRate(rate);
    settings.setValue(QStringLiteral("quality/samplerate"), QVariant::fromValue(rate));

    settings.setValue(QStringLiteral("luminance/auto"), m_pLuminanceAutoCheckBox->isChecked());
    settings.setValue(QStringLiteral("luminance/perpixel"), m_pLuminanceAutoPerPixelCheckBox->isChecked());
    settings.setValue(QStringLiteral("luminance/preset"), m_pLuminancePresetsComboBox->currentIndex());
    const float r = m_pLuminanceRSlider->GetValueF();
    const float g = m_pLuminanceGSlider->GetValueF();
    const float b = m_pLuminanceBSlider->GetValueF();
    // Weights that add up to nothing would turn every luminance into 0: the
    // engine keeps the weights it had, and the sliders and the file follow it.
    if (r + g + b > 0.0f)
        MP_UI_SetLuminanzConvRGB(r, g, b);
    float nr = 0.0f, ng = 0.0f, nb = 0.0f;
    MP_UI_GetLuminanzConvRGB(&nr, &ng, &nb);
    m_pLuminanceRSlider->SetValueF(nr);
    m_pLuminanceGSlider->SetValueF(ng);
    m_pLuminanceBSlider->SetValueF(nb);
    settings.setValue(QStringLiteral("luminance/r"), QVariant::fromValue(nr));
    settings.setValue(QStringLiteral("luminance/g"), QVariant::fromValue(ng));
    settings.setValue(QStringLiteral("luminance/b"), QVariant::fromValue(nb));

    settings.setValue(QStringLiteral("fileformat/m_pFFjpgQualitySlider"),
                      QVariant::fromValue(m_pFFjpgQualitySlider->GetValueF()));
    settings.setValue(QStringLiteral("fileformat/m_pFFjpgProgressiveCheckBox"),
                      m_pFFjpgProgressiveCheckBox->isChecked());
    settings.setValue(QStringLiteral("fileformat/m_pFFjpgOptimizeCheckBox"), m_pFFjpgOptimizeCheckBox->isChecked());
    settings.setValue(QStringLiteral("fileformat/m_pFFtifCompressionComboBox"),
                      m_pFFtifCompressionComboBox->currentIndex());
    settings.setValue(QStringLiteral("fileformat/m_pFFpngCompressionComboBox"),
                      m_pFFpngCompressionComboBox->currentIndex());
    settings.setValue(QStringLiteral("fileformat/m_pFFpngInterlaceCheckBox"), m_pFFpngInterlaceCheckBox->isChecked());

    settings.setValue(QStringLiteral("automatics/m_pAutoFirstImageComboBox"), m_pAutoFirstImageComboBox->currentIndex());
    for (QCheckBox* box :
         {m_pResetGrainEngineCheckBox, m_pAutoSafeBoxCheckBox, m_pAutoInfoBoxCheckBox, m_pAutoUndoRAWCheckBox,
          m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox, m_pAutoUndoSelectivePaintCheckBox,
          m_pAutoUndoColorModuleCheckBox, m_pAutoRawDevOnImportCheckBox, m_pAutoSaveImagePreviewModeCheckBox,
          m_pAutoSaveImageCropWindowCheckBox, m_pAutoPOIFullsizeCheckBox, m_pBatchRecsursiveCheckBox,
          m_pBatchAutoLoadCheckBox, m_pBatchAutoAddExtensionCheckBox})
        settings.setValue(QStringLiteral("automatics/") + box->objectName(), box->isChecked());

    updateModelSettings();
    m_pApplyButton->setEnabled(false);
    settings.sync();
}

void HDROptionsWindow::FromSettings()
{
    Config::CheckIniFile(OptionsFilePath());
    QSettings settings(OptionsFilePath(), QSettings::IniFormat);
    auto has = [&settings](const char* k) { return settings.contains(key(k)); };
    auto value = [&settings](const char* k) { return settings.value(key(k)); };

    for (int i = 0; i < PATH_COUNT; ++i)
        m_pPathLineEdit[i]->setText(value(kPathKeys[i]).toString());

    if (has("external/useoriginalpath"))
        m_pUseOriginalPathCheckBox->setChecked(value("external/useoriginalpath").toBool());
    if (has("external/saveformat"))
        m_pSaveFormatComboBox->setCurrentIndex(value("external/saveformat").toInt());
    m_iExternalIndex = 0;
    m_pExternalLineEdit[0]->setText(value(kEditorKeys[0]).toString());
    for (int i = 1; i < EXTERNAL_COUNT; ++i) {
        if (has(kEditorKeys[i]))
            m_pExternalLineEdit[i]->setText(value(kEditorKeys[i]).toString());
    }
    for (int i = 0; i < EXTERNAL_COUNT; ++i) {
        if (has(kEditorNameKeys[i]))
            m_sExternalNames[i] = value(kEditorNameKeys[i]).toString();
    }
    if (has("external/index")) {
        m_iExternalIndex = value("external/index").toInt();
        if (m_iExternalIndex < 0 || m_iExternalIndex > 11)
            m_iExternalIndex = 0;
    }
    for (int i = 0; i < EXTERNAL_COUNT; ++i)
        m_pExternalCheckBox[i]->setChecked(i == m_iExternalIndex);
    if (has("external/exportprefix"))
        m_pExportPrefixLineEdit->setText(value("external/exportprefix").toString());
    if (has("external/exportsuffix"))
        m_pExportSuffixLineEdit->setText(value("external/exportsuffix").toString());

    if (has("gamma/value"))
        m_pGammaSpinBox->setValue(value("gamma/value").toFloat());
    m_pGammaViewCheckBox->setChecked(has("gamma/view") && value("gamma/view").toBool());
    FromLocale();
    if (!m_pGPUAccelerationCheckBox->isEnabled())
        m_pGPUAccelerationCheckBox->setChecked(false);
    else
        m_pGPUAccelerationCheckBox->setChecked(value("OpenCL/activated").toBool());
    if (MP_UI_GetCalcForceMode() == 0 && m_pGPUAccelerationCheckBox->isEnabled())
        m_pGPUAccelerationCheckBox->setChecked(true);

    if (has("compression/level")) {
        m_pCompressionSlider->SetValueF(value("compression/level").toFloat());
        CompressionLevelChanged();
    }
    if (has("compression/multithreadcompression"))
        m_pMultithreadCompressionCheckBox->setChecked(value("compression/multithreadcompression").toBool());
    if (has("compression/undosave")) {
        m_pUndoSaveCheckBox->setChecked(value("compression/undosave").toBool());
        UndoSaveChanged();
    }
    if (has("compression/undoamountindex"))
        m_pUndoMaxAmount->setCurrentIndex(value("compression/undoamountindex").toInt());
    if (has("compression/undosafetymem"))
        m_pUndoSafetyMemSpinBox->setValue(value("compression/undosafetymem").toDouble());

    if (has("previewsize/value"))
        m_pPreviewSizeSpinBox->setValue(value("previewsize/value").toFloat());
    if (has("previewsize/mode")) {
        const int mode = value("previewsize/mode").toInt();
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreviewSizeFullButton->setChecked(mode == 1);
        m_pPreviewSizeFastButton->setChecked(mode == 2);
        if (mode == 1 || mode == 2)
            m_pPreviewSizeSpinBox->setEnabled(false);
        MP_UI_SetPreviewScaleMode(mode);
    }
    if (has("ToolTips/enabled"))
        m_pToolTipsCheckBox->setChecked(value("ToolTips/enabled").toBool());
    {
        const QSignalBlocker blocker(m_pProgressBarComboBox);
        m_pProgressBarComboBox->setCurrentIndex(has("ProgressBar/m_pProgressBarComboBox")
                                                    ? value("ProgressBar/m_pProgressBarComboBox").toInt()
                                                    : 3);
        g_progressBarIndex = m_pProgressBarComboBox->currentIndex();
    }

    if (has("quality/quality"))
        m_pQualitySlider->SetValueF(value("quality/quality").toFloat());
    if (has("quality/kernelexp"))
        m_pSuperquadricSlider->SetValueF(value("quality/kernelexp").toFloat());
    if (has("quality/samplerate")) {
        const float rate = value("quality/samplerate").toFloat();
        bool any = false;
        for (int i = 0; i < 6; ++i) {
            const bool match = std::fabs(rate - kSampleRates[i]) < 0.01f;
            m_pSampleRateButtons[i]->setChecked(match);
            any = any || match;
        }
        if (!any)
            m_pSampleRateButtons[kSampleRateNormal]->setChecked(true);
    }

    if (has("luminance/auto"))
        m_pLuminanceAutoCheckBox->setChecked(value("luminance/auto").toBool());
    m_pLuminanceAutoPerPixelCheckBox->setChecked(has("luminance/perpixel") && value("luminance/perpixel").toBool());
    setPerPixelModeFromCheckBox();
    SetLuminanceElementsEnabled();
    if (has("luminance/preset")) {
        m_pLuminancePresetsComboBox->setCurrentIndex(value("luminance/preset").toInt());
        if (has("luminance/r"))
            m_pLuminanceRSlider->SetValueF(value("luminance/r").toFloat());
        if (has("luminance/g"))
            m_pLuminanceGSlider->SetValueF(value("luminance/g").toFloat());
        if (has("luminance/b"))
            m_pLuminanceBSlider->SetValueF(value("luminance/b").toFloat());
    }

    if (has("fileformat/m_pFFjpgQualitySlider"))
        m_pFFjpgQualitySlider->SetValueF(value("fileformat/m_pFFjpgQualitySlider").toFloat());
    if (has("fileformat/m_pFFjpgProgressiveCheckBox"))
        m_pFFjpgProgressiveCheckBox->setChecked(value("fileformat/m_pFFjpgProgressiveCheckBox").toBool());
    if (has("fileformat/m_pFFjpgOptimizeCheckBox"))
        m_pFFjpgOptimizeCheckBox->setChecked(value("fileformat/m_pFFjpgOptimizeCheckBox").toBool());
    if (has("fileformat/m_pFFtifCompressionComboBox"))
        m_pFFtifCompressionComboBox->setCurrentIndex(value("fileformat/m_pFFtifCompressionComboBox").toInt());
    if (has("fileformat/m_pFFpngCompressionComboBox"))
        m_pFFpngCompressionComboBox->setCurrentIndex(value("fileformat/m_pFFpngCompressionComboBox").toInt());
    if (has("fileformat/m_pFFpngInterlaceCheckBox"))
        m_pFFpngInterlaceCheckBox->setChecked(value("fileformat/m_pFFpngInterlaceCheckBox").toBool());

    if (has("automatics/m_pAutoFirstImageComboBox"))
        m_pAutoFirstImageComboBox->setCurrentIndex(value("automatics/m_pAutoFirstImageComboBox").toInt());
    for (QCheckBox* box :
         {m_pResetGrainEngineCheckBox, m_pAutoSafeBoxCheckBox, m_pAutoInfoBoxCheckBox, m_pAutoUndoRAWCheckBox,
          m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox, m_pAutoUndoSelectivePaintCheckBox,
          m_pAutoUndoColorModuleCheckBox, m_pAutoRawDevOnImportCheckBox, m_pAutoSaveImagePreviewModeCheckBox,
          m_pAutoSaveImageCropWindowCheckBox, m_pAutoPOIFullsizeCheckBox, m_pBatchRecsursiveCheckBox,
          m_pBatchAutoLoadCheckBox, m_pBatchAutoAddExtensionCheckBox}) {
        const QString k = QStringLiteral("automatics/") + box->objectName();
        if (settings.contains(k))
            box->setChecked(settings.value(k).toBool());
        else if (box == m_pAutoInfoBoxCheckBox)
            box->setChecked(true);
    }
    updateModelSettings();
}
