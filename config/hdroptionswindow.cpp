/*
 * Builds the settings dialog with its five tab pages and moves the values between the widgets,
 * options.ini in the per-user folder, and the calculation engine with the picture model's record.
 * applyClicked carries the widgets to the file and the engine; FromSettings carries the file back
 * to the widgets, which is also how Cancel drops edits. Most controls report to anythingChanged,
 * which refreshes dependent displays and the model record and arms the Apply button. A few
 * handlers send their value to the engine at once, without waiting for Apply. The constructor
 * depends on its order: pages, buttons, defaults, file, then one apply.
 */
#include "hdroptionswindow.h"

#include "GUI_ComboBox.h"
#include "GUI_Helper.h"
#include "GUI_LineEdit.h"
#include "hdrslider.h"
#include "inifile.h"
#include "modelsettings.h"
#include "options.h"
#include "userfolders.h"

#include "progress/HDRProgressThread.h"

#include "MP_calc.h"
#include "MP_calc_painters.h"
#include "MP_math.h"
#include "MP_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QShowEvent>
#include <QSpacerItem>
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

// Null while no options window exists. The constructor sets it once the widgets are built but
// before defaults and file are loaded, and the destructor clears it only if it still names the
// window being destroyed.
HDROptionsWindow* g_pOptionsWindow = nullptr;

namespace {

// The progress-display choice as progress scopes on worker threads read it:
// a copy of the combo box's index, kept current on the GUI thread, so that no
// worker touches the widget itself.
std::atomic<int> g_progressBarIndex{HDRProgressThread::kNoOptionsWindow};

// Indexed like m_pSampleRateButtons, so entry i belongs to button i. The file stores the rate
// itself, not the index, and FromSettings finds the button again with a tolerance of 0.01. The
// closest two entries are 0.2 apart, so at most one can match. Changing a number here makes files
// that hold the old one fall back to the normal rate.
constexpr float kSampleRates[6] = {0.45f, 0.65f, 1.0f, 1.7f, 2.5f, 3.9f};
// Index into kSampleRates, here 0.65. It serves as factory default, as the rate applied when no
// button is pressed, and as the fallback for a stored rate that matches no entry.
constexpr int kSampleRateNormal = 1;
// The argument setPerPixelModeFromCheckBox hands to the engine for a ticked box; an unticked one
// sends 0.
constexpr int kPerPixelLuminanceOn = 0x2221;

// Position i must stay the PATH_ kind i, in the same order as the labels and tips in
// createProgramPage. applyClicked and FromSettings pair key and field by index alone, so a swapped
// entry would load one folder into the field of another.
const char* const kPathKeys[HDROptionsWindow::PATH_COUNT] = {"paths/projects", "paths/series", "paths/single",
                                                              "paths/results", "paths/presets"};
// One key per program slot, in slot order. The selected slot is stored as a plain number under
// external/index, so reordering this list would leave that number pointing at a different program.
const char* const kEditorKeys[HDROptionsWindow::EXTERNAL_COUNT] = {
    "external/editor",  "external/editor_cs6", "external/editor_lr4", "external/editor_ele11",
    "external/editor5", "external/editor6",    "external/editor7",    "external/editor8",
    "external/editor9", "external/editor10",   "external/editor11",   "external/editor12"};
// Runs parallel to kEditorKeys: entry i holds the display name of the slot whose program path is
// under kEditorKeys[i]. Both lists are sized by EXTERNAL_COUNT and must grow together with it.
const char* const kEditorNameKeys[HDROptionsWindow::EXTERNAL_COUNT] = {
    "external/editorname",  "external/editorname_cs6", "external/editorname_lr4", "external/editorname_ele11",
    "external/editorname5", "external/editorname6",    "external/editorname7",    "external/editorname8",
    "external/editorname9", "external/editorname10",   "external/editorname11",   "external/editorname12"};

// Settings keys are plain ASCII literals. In the INI format the part before the slash becomes the
// section, so "paths/projects" is the entry projects in the section [paths].
QString key(const char* k)
{
    return QString::fromLatin1(k);
}

// The object name is more than a label for style sheets: the boxes of the automatics page are
// stored under "automatics/" plus this name. Renaming such a box therefore loses the value users
// have saved for it.
QCheckBox* makeCheckBox(const QString& text, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The entries go in before a caller connects anything. Filling an empty combo box moves its index
// from -1 to 0, and that first change should not count as an edit by the user.
QComboBox* makeCombo(const QStringList& items, const char* name, QWidget* parent)
{
    auto* combo = new GUI::CComboBox(parent, false);
    combo->addItems(items);
    combo->setObjectName(QString::fromLatin1(name));
    return combo;
}

// The kit's slider with the options' usual set-up: the automatic single step
// unless one is given, value step 1, updates on release unless tracking.
HDRSlider* makeSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
                      const QString& unit, int minimum, int maximum, int centre, const char* objectName,
                      const QString& gradient = QString(), int step = 5, bool tracking = false)
{
    // The centre is set first and the slider then moved onto it, so the centre doubles as the
    // starting value. Callers connect valueUpdated only after this returns, so building a slider
    // reaches none of the handlers. The centre need not be the middle of the range: the JPEG
    // quality slider runs from 10 to 100 with its centre at 95.
    auto* slider = new HDRSlider(parent, name, left, right, unit, minimum, maximum, step, 1, tracking, gradient, false);
    slider->SetCenterValueInt(centre);
    slider->SetToCenterValue();
    slider->setObjectName(QString::fromLatin1(objectName));
    slider->setMinimumWidth(320);
    return slider;
}

// Shared by the pages and their group boxes. Both are fixed to it, so the frames line up on each
// tab whatever the length of the translated texts inside.
constexpr int kPageWidth = 798;

// Tool tips are rich text around a translated key.
QString tip(const QString& text)
{
    // The tags make Qt treat the text as rich text, which a tool tip wraps onto several lines;
    // plain text would stay on one long line.
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

// A tab page: a column of group boxes of one width.
QWidget* makePage(const char* name)
{
    // The page has no parent yet; adding it to the tab widget later gives it one. The size
    // constraint makes the page exactly as large as its contents ask for. The create functions
    // cast page->layout() to QVBoxLayout without a check, so the layout type chosen here must not
    // change alone.
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(20);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    page->setFixedWidth(kPageWidth);
    return page;
}

QGroupBox* makeGroup(const QString& title, QWidget* page)
{
    // Only the parent is set here. The group does not enter the page's column until the caller
    // adds it to the page layout, which each create function does after filling it. The layout has
    // to be a QVBoxLayout because addRow relies on that type.
    auto* group = new QGroupBox(title, page);
    group->setFixedWidth(kPageWidth);
    auto* layout = new QVBoxLayout(group);
    // Room below the title, which the style draws inside the frame.
    layout->setContentsMargins(12, 22, 12, 8);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return group;
}

// Appends a row to a group made by makeGroup.
QHBoxLayout* addRow(QGroupBox* group)
{
    // The cast is unchecked, so the group must come from makeGroup; a box with a horizontal
    // layout, like the one on the export page, must not be passed here. The row belongs to the
    // group's layout once added and needs no deletion.
    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    static_cast<QVBoxLayout*>(group->layout())->addLayout(row);
    return row;
}

// A label that shows one of the engine's small pictures.
QLabel* makePictureLabel(QWidget* page, int width, int height, const QString& toolTip)
{
    // The picture is shown pixel for pixel and centred, not stretched. Painters that should fill
    // the label use its width and height for their buffer, while qualityChanged draws smaller
    // pictures and relies on the centring. In the style sheet one argument fills the three %1
    // places, so 46 gives the grey rgb(46,46,46).
    auto* label = new QLabel(page);
    label->setFixedSize(width, height);
    label->setAlignment(Qt::AlignCenter);
    label->setScaledContents(false);
    label->setToolTip(tip(toolTip));
    // Without a main window the style codes stay unresolved: no frame then.
    const QString sheet = GUI::ReplaceStyleSheetCodes(
        QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                       "background: rgb(%1,%1,%1);")
            .arg(46));
    if (!sheet.contains(QLatin1String("STYLE_")))
        label->setStyleSheet(sheet);
    return label;
}

} // namespace

// Takes over the warnings that notice() would show. While it is empty, a message box opens and
// waits for the user. Like the other three hooks it is static, so one assignment holds for every
// instance.
std::function<void(const QString&, const QString&)> HDROptionsWindow::s_Notice;
// Gets the folder now in the field and returns the chosen one. An empty result means that nothing
// was chosen, and the field keeps its text. While the hook is empty, the system's folder dialog is
// used.
std::function<QString(const QString&)> HDROptionsWindow::s_ChooseFolder;
// Gets the program path now in the slot and returns the chosen file, or an empty string for no
// choice. The result still passes through ExternalProgramProblem, exactly like a path from the
// file dialog.
std::function<QString(const QString&)> HDROptionsWindow::s_ChooseProgram;
// Gets the slot's present name, writes the new one through the pointer and returns whether the
// user accepted. With false the written name is ignored.
std::function<bool(const QString&, QString*)> HDROptionsWindow::s_RenameExternal;

// The name is appended directly, so the folder string must already end with a separator. The
// constructor, applyClicked and FromSettings all go through this function and so work on the same
// file.
QString HDROptionsWindow::OptionsFilePath()
{
    return Platform::userDataFolder() + QStringLiteral("options.ini");
}

// Up to the creation of m_pApplyButton the window only builds widgets, and anythingChanged returns
// at once because that pointer is still null. After that, changes are handled in full, so every
// widget anythingChanged touches must exist before the Apply button does. Loading comes last:
// defaults, then the file over them, then an apply that brings engine and file into line.
HDROptionsWindow::HDROptionsWindow(QWidget* parent)
    : HDRInfoDialog(parent)
{
    setObjectName(QStringLiteral("options_window"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("properties")));
    setWindowTitle(tr("Einstellungen"));

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    // The pages are created before the tab widget that will own them, and between them they create
    // the members that applyClicked and FromSettings access without null checks. Leaving out a
    // page, or a hidden group on one, would break both.
    m_pProgramPage = createProgramPage();
    m_pExportPage = createExportPage();
    m_pCalcPage = createCalcPage();
    m_pFileFormatPage = createFileFormatPage();
    m_pAutomaticsPage = createAutomaticsPage();

    m_pTabWidget = new QTabWidget(this);
    column->addWidget(m_pTabWidget);
    // tabChanged picks its help text by tab position, 0 to 4 in this order. Inserting or moving a
    // tab means changing its switch as well.
    m_pTabWidget->addTab(m_pProgramPage, tr("Programm"));
    m_pTabWidget->addTab(m_pExportPage, tr("Export"));
    m_pTabWidget->addTab(m_pCalcPage, tr("Berechnung"));
    m_pTabWidget->addTab(m_pFileFormatPage, tr("Speicherformate"));
    m_pTabWidget->addTab(m_pAutomaticsPage, tr("Automatiken"));
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    // Connected after the tabs are in place: adding the first one already makes it current, and
    // tabChanged should not write help text while the window is still under construction.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    m_pDefaultButton = new QPushButton(QIcon::fromTheme(QStringLiteral("SetDefault")), QString(), this);
    m_pDefaultButton->setObjectName(QStringLiteral("m_pDefaultButton"));
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(tip(tr("Einstellungen auf Standardwerte zurücksetzen")));
    buttons->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    buttons->addStretch(1);
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(106, 34);
    m_pOkButton->setToolTip(tip(tr("Einstellungen Bestätigen")));
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(106, 34);
    m_pCancelButton->setToolTip(tip(tr("Einstellungen Abbrechen")));
    // From here on anythingChanged no longer returns early. Creating this button sooner would let
    // signals from half-built pages run through code that reads controls of later pages.
    m_pApplyButton = new QPushButton(tr("Übernehmen"), this);
    m_pApplyButton->setObjectName(QStringLiteral("m_pApplyButton"));
    m_pApplyButton->setFixedSize(106, 34);
    m_pApplyButton->setToolTip(tip(tr("Einstellungen Übernehmen")));
    buttons->addWidget(m_pOkButton);
    buttons->addWidget(m_pCancelButton);
    buttons->addWidget(m_pApplyButton);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    connect(m_pOkButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);

    // Other code can reach the window from here on through this pointer and the options services.
    // The widgets exist at this point, but they hold their starting values until the defaults and
    // the file have been loaded below.
    g_pOptionsWindow = this;
    GUI::SetOptionsServices(this);
    // Mirrors the combo box into the atomic whenever its signal gets through.
    // defaultClickedSelective and FromSettings block the combo's signals while they set it, so
    // those two write the atomic themselves.
    connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, [](int index) { g_progressBarIndex = index; });
    // The reader captures nothing and looks only at the atomic, so it stays valid after this
    // window is gone. The destructor then leaves kNoOptionsWindow there for any worker that still
    // asks.
    HDRProgressThread::SetOptionReader([] { return g_progressBarIndex.load(); });

    // The factory defaults are the values of a first start and of every key
    // missing from the file, so they go in before the file is read.
    defaultClickedSelective(true, false, false, false, false);
    defaultClickedSelective(false, true, false, false, false);
    defaultClickedSelective(false, false, true, false, false);
    defaultClickedSelective(false, false, false, true, false);
    defaultClickedSelective(false, false, false, false, true);
    Config::CheckIniFile(OptionsFilePath());
    // On a first start the defaults just entered are written out, so the FromSettings call that
    // follows finds a complete file instead of an absent one.
    if (!QFile::exists(OptionsFilePath()))
        applyClicked();
    FromSettings();
    // FromSettings fills widgets and only partly informs the engine; this apply sends the
    // remaining values, such as quality, sample rate and gamma. It also rewrites the file, so keys
    // that an older file lacked are present afterwards with their default values.
    applyClicked();
    m_pOkButton->setFocus(Qt::OtherFocusReason);
    // Return in a field confirms what was typed, as OK does.
    SetReturnButton(m_pOkButton);
    CreateInfoArea();
}

// Each global is released only if it still refers to this window. If a second window has
// registered itself in the meantime, destroying the first must not cut that one off.
HDROptionsWindow::~HDROptionsWindow()
{
    if (GUI::OptionsServices() == this)
        GUI::SetOptionsServices(nullptr);
    if (g_pOptionsWindow == this) {
        g_pOptionsWindow = nullptr;
        // Worker threads may still ask for the progress choice after the window is gone; this
        // value tells them that there is no window instead of leaving the last index standing.
        g_progressBarIndex = HDRProgressThread::kNoOptionsWindow;
    }
}

// Some groups here are built and then hidden. Their widgets must stay, because saving, loading and
// resetting use them like visible ones; a hidden value therefore survives a round trip through the
// file. Widgets are created with the page as parent or handed to it by their layout, so nothing
// needs deleting here.
QWidget* HDROptionsWindow::createProgramPage()
{
    QWidget* page = makePage("properties_program");
    auto* layout = static_cast<QVBoxLayout*>(page->layout());

    auto* pathsBox = makeGroup(tr("Standardpfade"), page);
    auto* pathsRow = new QHBoxLayout;
    pathsRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pathsBox->layout()->addItem(pathsRow);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(6);
    pathsRow->addLayout(rows);
    pathsRow->addSpacing(100);
    const QString pathLabels[PATH_COUNT] = {tr("Projekte"), tr("Belichtungsreihen"), tr("Einzelbilder"),
                                            tr("Ergebnisbilder"), tr("Voreinstellungen")};
    const QString pathTips[PATH_COUNT] = {tr("PATH_PROJECTS"), tr("PATH_SERIES"), tr("PATH_SINGLE"),
                                          tr("PATH_RESULTS"), tr("PATH_PRESETS")};
    // The index i is the PATH_ kind for label, tip, field and button alike, and the same index
    // selects the entry in kPathKeys. selectPathClicked later finds its row by comparing the
    // sender with these buttons.
    for (int i = 0; i < PATH_COUNT; ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(pathLabels[i], page);
        label->setFixedWidth(194);
        m_pPathLineEdit[i] = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), page);
        m_pPathLineEdit[i]->setFixedSize(400, 24);
        m_pPathLineEdit[i]->setContextMenuPolicy(Qt::NoContextMenu);
        m_pPathLineEdit[i]->setToolTip(tip(pathTips[i]));
        connect(m_pPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        m_pPathButton[i] = new QPushButton(QStringLiteral("..."), page);
        m_pPathButton[i]->setFlat(true);
        m_pPathButton[i]->setFixedSize(64, 24);
        m_pPathButton[i]->setToolTip(tip(tr("Pfad auswählen")));
        connect(m_pPathButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
        row->addWidget(label);
        row->addWidget(m_pPathLineEdit[i]);
        row->addWidget(m_pPathButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
        rows->addLayout(row);
        // The exposure-series folder is kept and stored, but not offered.
        if (i == PATH_SERIES) {
            label->setVisible(false);
            m_pPathLineEdit[i]->setVisible(false);
            m_pPathButton[i]->setVisible(false);
        }
    }
    layout->addWidget(pathsBox);

    // Kept and stored, not shown.
    auto* gammaBox = makeGroup(tr("Gamma Optionen"), page);
    {
        auto* row = addRow(gammaBox);
        auto* label = new QLabel(tr("HDR Gamma-Wert"), page);
        label->setFixedWidth(157);
        // The range also guards the stored value: a spin box clamps what it is given, so a gamma
        // of 0 read from the file becomes 0.1 and one of 12 becomes 9.9 before applyClicked passes
        // it to the engine.
        m_pGammaSpinBox = new QDoubleSpinBox(this);
        m_pGammaSpinBox->setDecimals(1);
        m_pGammaSpinBox->setRange(0.1, 9.9);
        m_pGammaSpinBox->setSingleStep(0.1);
        m_pGammaSpinBox->setAccelerated(true);
        m_pGammaSpinBox->setFixedSize(50, 24);
        m_pGammaSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
        m_pGammaSpinBox->setToolTip(tip(tr("Tooltip HDR Gamma Wert")));
        connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        m_pGammaViewCheckBox = makeCheckBox(tr("HDR-Gamma in der Bildanzeige"), "m_pGammaViewCheckBox", page);
        m_pGammaViewCheckBox->setToolTip(tip(tr("Tooltip HDR Gamma View")));
        connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        m_pGammaViewCheckBox->setVisible(false);
        row->addWidget(label);
        row->addWidget(m_pGammaSpinBox);
        row->addSpacing(107);
        row->addWidget(new QLabel(tr("Wird nur bei Fließkomma-Bildformaten genutzt."), page));
        row->addWidget(m_pGammaViewCheckBox);
    }
    gammaBox->setVisible(false);
    layout->addWidget(gammaBox);

    auto* languageBox = makeGroup(tr("Sprache"), page);
    {
        auto* row = addRow(languageBox);
        auto* label = new QLabel(tr("Anzeigesprache"), page);
        label->setFixedWidth(160);
        auto* combo = new GUI::CComboBox(page, false);
        m_pLanguageComboBox = combo;
        m_pLanguageComboBox->setObjectName(QStringLiteral("m_pLanguageComboBox"));
        m_pLanguageComboBox->setFixedWidth(150);
        // Only the languages the program has a translation for, in the order
        // of the locale table.
        static const char* const languageNames[] = {QT_TR_NOOP("Deutsch"),  QT_TR_NOOP("English GB"),
                                                    QT_TR_NOOP("English US"), QT_TR_NOOP("French"),
                                                    QT_TR_NOOP("Italian"),  QT_TR_NOOP("Espanol"),
                                                    QT_TR_NOOP("Japanese"), QT_TR_NOOP("Russian")};
        // The row number of the locale table also selects the display name, so languageNames must
        // follow the table's order and be at least as long; a ninth locale needs a name here
        // first. The locale is kept as item data because unavailable languages are skipped, so the
        // combo's index does not match the table's row.
        const COptions* options = COptions::getInstancePtr();
        for (int i = 0; i < COptions::LocaleTable().size(); ++i) {
            const QString& locale = COptions::LocaleTable().at(i);
            if (options && options->IsLocaleAvailable(locale))
                m_pLanguageComboBox->addItem(tr(languageNames[i]), locale);
        }
        // Keeps the list from being empty. Otherwise currentData() in applyClicked would yield an
        // empty locale and pass it on as the user's choice.
        if (m_pLanguageComboBox->count() == 0)
            m_pLanguageComboBox->addItem(tr("English GB"), QStringLiteral("en_GB"));
        // The language in use before anything applies the options: applying
        // the combo's first entry would store that language for the next start.
        FromLocale();
        connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(label);
        row->addWidget(m_pLanguageComboBox);
        row->addSpacing(10);
        row->addWidget(new QLabel(tr("Erfordert einen Neustart des Programms."), page));
    }
    layout->addWidget(languageBox);

    auto* gpuBox = makeGroup(tr("GPU Beschleunigung"), page);
    {
        auto* row = addRow(gpuBox);
        m_pGPUAccelerationCheckBox = makeCheckBox(tr("OpenCL verwenden"), "m_pGPUAccelerationCheckBox", page);
        m_pGPUAccelerationCheckBox->setToolTip(tip(tr("OpenCL aktivieren/deaktivieren")));
        // Only a usable GPU mode makes the choice meaningful; otherwise the
        // program calculates on the CPU whatever the box says.
        m_pGPUAccelerationCheckBox->setEnabled(MP_UI_GetCalcForceMode() == 0 && MP_UI_GetMaxMemAllocSize(3) > 0.0);
        connect(m_pGPUAccelerationCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pGPUAccelerationCheckBox);
        if (!m_pGPUAccelerationCheckBox->isEnabled()) {
            gpuBox->setTitle(gpuBox->title() + QStringLiteral(" (") + tr("OpenCL nicht verfügbar") +
                             QStringLiteral(")"));
            gpuBox->setVisible(false);
        }
    }
    layout->addWidget(gpuBox);

    auto* tipsBox = makeGroup(tr("Groupbox ToolTips"), page);
    {
        auto* row = addRow(tipsBox);
        m_pToolTipsCheckBox = makeCheckBox(tr("ToolTips Aktivieren"), "m_pToolTipsCheckBox", page);
        m_pToolTipsCheckBox->setChecked(true);
        m_pToolTipsCheckBox->setToolTip(tip(tr("ToolTips aktivieren/deaktivieren")));
        connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pToolTipsCheckBox);
    }
    layout->addWidget(tipsBox);

    auto* progressBox = makeGroup(tr("Fortschrittsanzeige"), page);
    {
        auto* row = addRow(progressBox);
        auto* label = new QLabel(tr("Fortschrittsbalken:"), page);
        label->setFixedWidth(160);
        // The position of an entry is what the file stores and what progress scopes on worker
        // threads read. New entries may only go to the end. Position 3, the last one, is the
        // default here, in defaultClickedSelective and for a file without the key.
        m_pProgressBarComboBox = makeCombo({tr("ProgressBar Nie"), tr("ProgressBar nach 1/2 Sekunden"),
                                            tr("ProgressBar nach 1 Sekunden"), tr("ProgressBar Immer")},
                                           "m_pProgressBarComboBox", page);
        m_pProgressBarComboBox->setFixedWidth(250);
        m_pProgressBarComboBox->setToolTip(tip(tr("tooltip ProgressBar ComboBox")));
        m_pProgressBarComboBox->setCurrentIndex(3);
        connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(label);
        row->addWidget(m_pProgressBarComboBox);
    }
    layout->addWidget(progressBox);

    auto* projectBox = makeGroup(tr("Projekte"), page);
    {
        auto* row = addRow(projectBox);
        auto* label = new QLabel(tr("Kompression"), page);
        label->setFixedWidth(157);
        // Whole levels from 0 to 5. CompressionLevelChanged turns the slider's fraction back into
        // a level by multiplying with 5, so a different maximum here needs the same change there
        // and in applyClicked.
        m_pCompressionSlider = new HDRSlider(page, tr("Stufe"), tr("aus"), tr("hoch"), QStringLiteral(" "), 0, 5, 1,
                                             1, true, QStringLiteral("stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"),
                                             false);
        m_pCompressionSlider->setObjectName(QStringLiteral("m_pCompressionSlider"));
        m_pCompressionSlider->SetCenterValueInt(2);
        m_pCompressionSlider->setFixedWidth(220);
        m_pCompressionSlider->setToolTip(tip(tr("Tooltip Projektkompression")));
        connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
        auto* gap = new QLabel(page);
        gap->setFixedWidth(40);
        m_pMultithreadCompressionCheckBox =
            makeCheckBox(tr("alle Prozessorkerne nutzen"), "m_pMultithreadCompressionCheckBox", page);
        m_pMultithreadCompressionCheckBox->setToolTip(tip(tr("Tooltip MultithreadCompressionCheckBox")));
        connect(m_pMultithreadCompressionCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(label);
        row->addWidget(m_pCompressionSlider);
        row->addWidget(gap);
        row->addWidget(m_pMultithreadCompressionCheckBox);
        row->addSpacing(107);
    }
    layout->addWidget(projectBox);

    auto* undoBox = makeGroup(tr("Undo"), page);
    {
        auto* row = addRow(undoBox);
        // The labels of both rows keep their columns; a longer translation
        // wraps onto a second line instead of being cut.
        auto* label = new QLabel(tr("Undo-Speicherung"), page);
        label->setFixedWidth(157);
        GUI::WrapLabel(label);
        m_pUndoSaveCheckBox = makeCheckBox(tr("Undo Stufen in Projekten speichern"), "m_pUndoSaveCheckBox", page);
        m_pUndoSaveCheckBox->setChecked(true);
        m_pUndoSaveCheckBox->setToolTip(tip(tr("Tooltip Undo in Projekten speichern")));
        // The signal is clicked, which only user action raises, not setChecked. Code that changes
        // the box itself has to inform the engine on its own, as FromSettings does by calling
        // UndoSaveChanged.
        connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
        row->addWidget(label);
        row->addWidget(m_pUndoSaveCheckBox);
        row->addSpacing(107);

        auto* row2 = addRow(undoBox);
        auto* gap = new QLabel(page);
        gap->setFixedWidth(157);
        auto* amountLabel = new QLabel(tr("maximale Undo-Stufen"), page);
        amountLabel->setFixedWidth(152);
        GUI::WrapLabel(amountLabel);
        // The file keeps the position, not the number of steps: 0 stands for one step, 3 for
        // twenty and 5 for no limit. An entry inserted in the middle would change the meaning of
        // saved settings.
        m_pUndoMaxAmount = makeCombo({tr("1"), tr("5"), tr("10"), tr("20"), tr("50"), tr("beliebig")},
                                     "m_pUndoMaxAmount", page);
        m_pUndoMaxAmount->setFixedWidth(115);
        m_pUndoMaxAmount->setToolTip(tip(tr("tooltip m_pUndoMaxAmount")));
        connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        auto* gap2 = new QLabel(page);
        gap2->setFixedWidth(20);
        auto* memLabel = new QLabel(tr("minimal freier Speicherplatz"), page);
        memLabel->setFixedWidth(197);
        GUI::WrapLabel(memLabel);
        m_pUndoSafetyMemSpinBox = new QDoubleSpinBox(page);
        m_pUndoSafetyMemSpinBox->setFixedSize(70, 24);
        m_pUndoSafetyMemSpinBox->setDecimals(0);
        m_pUndoSafetyMemSpinBox->setSingleStep(1.0);
        m_pUndoSafetyMemSpinBox->setAccelerated(true);
        m_pUndoSafetyMemSpinBox->setSuffix(GUI::GigabyteUnit());
        m_pUndoSafetyMemSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
        m_pUndoSafetyMemSpinBox->setToolTip(tip(tr("Tooltip UndoSafetySpeicherplatz")));
        // A tenth of the volume that holds the per-user folder; a failed
        // query leaves 1 GB as the only value.
        double total = -1.0, freeSpace = -1.0;
        MP_UI_GetDiskSpaceInformationInGB(QFile::encodeName(Platform::userDataFolder()).constData(), &total,
                                          &freeSpace);
        // A volume of 465.8 GB gives a range of 1 to 465 and a starting value of 46. On one of 5
        // GB the tenth truncates to 0, which the spin box raises to its minimum of 1. The range
        // must be set first, or the value would be clamped to the spin box's initial limits.
        m_pUndoSafetyMemSpinBox->setRange(1.0, total >= 1.0 ? std::trunc(total) : 1.0);
        if (total > 0.0)
            m_pUndoSafetyMemSpinBox->setValue(std::trunc(total / 10.0));
        connect(m_pUndoSafetyMemSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        row2->addWidget(gap);
        row2->addWidget(amountLabel);
        row2->addWidget(m_pUndoMaxAmount);
        row2->addWidget(gap2);
        row2->addWidget(memLabel);
        row2->addWidget(m_pUndoSafetyMemSpinBox);
    }
    layout->addWidget(undoBox);

    auto* previewBox = makeGroup(tr("Groupbox Previewgröße"), page);
    {
        auto* row = addRow(previewBox);
        auto* label = new QLabel(tr("Previewgröße"), page);
        label->setFixedWidth(157);
        m_pPreviewSizeFullButton = new QPushButton(tr("1:1 Pixel"), this);
        m_pPreviewSizeFastButton = new QPushButton(tr("schnell"), this);
        m_pPreviewSizeFullButton->setToolTip(tip(tr("Tooltip 1:1 Pixel")));
        m_pPreviewSizeFastButton->setToolTip(tip(tr("Tooltip Schnell")));
        // These two are not an exclusive button group, because having neither pressed is a valid
        // state: the size then comes from the spin box. previewSizeClicked keeps them from being
        // pressed together, and applyClicked turns the pair into mode 0 for neither, 1 for full
        // and 2 for fast.
        for (QPushButton* b : {m_pPreviewSizeFullButton, m_pPreviewSizeFastButton}) {
            b->setCheckable(true);
            b->setFixedSize(120, 18);
            connect(b, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
        }
        m_pPreviewSizeSpinBox = new QDoubleSpinBox(this);
        m_pPreviewSizeSpinBox->setToolTip(tip(tr("Tooltip HDR Preview Size")));
        m_pPreviewSizeSpinBox->setFixedSize(150, 24);
        m_pPreviewSizeSpinBox->setDecimals(2);
        m_pPreviewSizeSpinBox->setRange(0.3, 2.5);
        m_pPreviewSizeSpinBox->setSingleStep(0.1);
        m_pPreviewSizeSpinBox->setAccelerated(true);
        m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
        m_pPreviewSizeSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
        connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(label);
        row->addWidget(m_pPreviewSizeFullButton);
        row->addWidget(m_pPreviewSizeFastButton);
        row->addSpacing(30);
        row->addWidget(m_pPreviewSizeSpinBox);
    }
    layout->addWidget(previewBox);
    return page;
}

// Export format, file name parts and the program slots. The group box is built by hand with a
// horizontal layout, so addRow, which expects a vertical one, cannot be used on it; the rows go
// into a column of their own instead.
QWidget* HDROptionsWindow::createExportPage()
{
    QWidget* page = makePage("properties_program");
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    auto* box = new QGroupBox(tr("Externe Programme"), page);
    box->setFixedWidth(kPageWidth);
    auto* outer = new QHBoxLayout(box);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* rows = new QVBoxLayout;
    outer->addLayout(rows);
    // The rows take the width their fixed parts need (a program row is
    // wider than the group less a 100-pixel margin); what is left stays
    // empty at the right.
    outer->addStretch();

    auto* formatRow = new QHBoxLayout;
    formatRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* formatLabel = new QLabel(tr("Exportformat:"), page);
    formatLabel->setFixedWidth(208);
    m_pSaveFormatComboBox = new GUI::CComboBox(page, false);
    m_pSaveFormatComboBox->setObjectName(QStringLiteral("m_pSaveFormatComboBox"));
    // The position of each format is stored in the file and is also the index into the extensions
    // list in anythingChanged, which has the same order: .tif, .jpg, .tiff. All of these have to
    // change together.
    m_pSaveFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QStringLiteral(".tif"));
    m_pSaveFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QStringLiteral(".jpg"));
    m_pSaveFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QStringLiteral(".tiff"));
    m_pSaveFormatComboBox->setCurrentIndex(2);
    m_pSaveFormatComboBox->setFixedWidth(155);
    m_pSaveFormatComboBox->setToolTip(tip(tr("tooltip Exportformat")));
    connect(m_pSaveFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    m_pUseOriginalPathCheckBox =
        makeCheckBox(tr("Exportdateien im Originalpfad speichern"), "m_pUseOriginalPathCheckBox", page);
    m_pUseOriginalPathCheckBox->setToolTip(tip(tr("Tooltip im Originalpfad speichern")));
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    formatRow->addWidget(formatLabel);
    formatRow->addWidget(m_pSaveFormatComboBox);
    formatRow->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    formatRow->addWidget(m_pUseOriginalPathCheckBox);
    rows->addLayout(formatRow);
    rows->addSpacing(10);

    auto* nameRow = new QHBoxLayout;
    nameRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The two labels keep their column; a longer translation wraps onto a
    // second line instead of being cut.
    m_pExportPrefixLabel = new QLabel(tr("Datei-Prefix:"), page);
    m_pExportPrefixLabel->setFixedWidth(90);
    GUI::WrapLabel(m_pExportPrefixLabel);
    m_pExportPrefixLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), page);
    m_pExportPrefixLineEdit->setObjectName(QStringLiteral("m_pExportPrefixLineEdit"));
    m_pExportPrefixLineEdit->setFixedSize(130, 24);
    m_pExportPrefixLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pExportPrefixLineEdit->setToolTip(tip(tr("Prefix eingeben")));
    m_pExportPrefixLineEdit->setText(QStringLiteral("Export"));
    m_pExportSuffixLabel = new QLabel(tr("Datei-Suffix:"), page);
    m_pExportSuffixLabel->setFixedWidth(90);
    GUI::WrapLabel(m_pExportSuffixLabel);
    m_pExportSuffixLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), page);
    m_pExportSuffixLineEdit->setObjectName(QStringLiteral("m_pExportSuffixLineEdit"));
    m_pExportSuffixLineEdit->setFixedSize(130, 24);
    m_pExportSuffixLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pExportSuffixLineEdit->setToolTip(tip(tr("Suffix eingeben")));
    // Its column keeps its width; a longer name (a typed prefix) wraps
    // onto a second line instead of being cut.
    m_pExportFileNameLabel = new QLabel(page);
    m_pExportFileNameLabel->setFixedWidth(230);
    GUI::WrapLabel(m_pExportFileNameLabel);
    m_pExportFileNameLabel->setToolTip(tip(tr("Suffix Extend on FileExist")));
    connect(m_pExportPrefixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pExportSuffixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    nameRow->addWidget(m_pExportPrefixLabel);
    nameRow->addWidget(m_pExportPrefixLineEdit);
    nameRow->addSpacing(20);
    nameRow->addWidget(m_pExportSuffixLabel);
    nameRow->addWidget(m_pExportSuffixLineEdit);
    nameRow->addSpacing(20);
    nameRow->addWidget(m_pExportFileNameLabel);
    rows->addLayout(nameRow);
    rows->addSpacing(10);

    // The names must be filled before the loop below, which passes them to the check boxes as
    // their texts. defaultClickedSelective holds the same list for the reset.
    m_sExternalNames[0] = tr("Bildbearbeiter");
    m_sExternalNames[1] = tr("Bildbearbeiter CS6");
    m_sExternalNames[2] = tr("Bildbearbeiter LR4");
    m_sExternalNames[3] = tr("Bildbearbeiter ELE11");
    for (int i = 4; i < EXTERNAL_COUNT; ++i)
        m_sExternalNames[i] = QStringLiteral("---");
    auto* slotRows = new QVBoxLayout;
    slotRows->setSpacing(0);
    // The index i is the slot number for check box, rename button, path field and select button.
    // The handlers recover it by comparing sender() with these arrays, so one handler per kind of
    // button serves all slots.
    for (int i = 0; i < EXTERNAL_COUNT; ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->setContentsMargins(0, 0, 0, 0);
        m_pExternalCheckBox[i] = new QCheckBox(m_sExternalNames[i], page);
        m_pExternalCheckBox[i]->setFixedWidth(234);
        // Connected to clicked so that only the user triggers it. The handler switches the other
        // boxes with setChecked, which would call it again and again if toggled were used.
        connect(m_pExternalCheckBox[i], &QCheckBox::clicked, this, &HDROptionsWindow::selectExternalCheckboxClicked);
        // The three host slots keep their names.
        const bool fixedName = i >= 1 && i <= 3;
        // A fixed slot gets a disabled button with its own icon and tip. Disabling it is what
        // protects the name, since selectRenameExternalClicked does not look at the slot number.
        m_pExternalRenameButton[i] = new QPushButton(
            QIcon::fromTheme(fixedName ? QStringLiteral("RenameExternalEditorNo") : QStringLiteral("RenameExternalEditor")),
            QString(), page);
        m_pExternalRenameButton[i]->setFixedSize(24, 24);
        m_pExternalRenameButton[i]->setEnabled(!fixedName);
        m_pExternalRenameButton[i]->setToolTip(tip(fixedName ? tr("tooltip Externe Anwendung kann nicht umbenannt werden")
                                                             : tr("tooltip Externe Anwendung umbenennen")));
        connect(m_pExternalRenameButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectRenameExternalClicked);
        m_pExternalLineEdit[i] = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), page);
        m_pExternalLineEdit[i]->setFixedSize(342, 24);
        m_pExternalLineEdit[i]->setContextMenuPolicy(Qt::NoContextMenu);
        connect(m_pExternalLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        m_pExternalSelectButton[i] = new QPushButton(QStringLiteral("..."), page);
        m_pExternalSelectButton[i]->setFixedSize(64, 24);
        m_pExternalSelectButton[i]->setToolTip(tip(tr("Programm auswählen")));
        connect(m_pExternalSelectButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);
        row->addWidget(m_pExternalCheckBox[i]);
        row->addWidget(m_pExternalRenameButton[i], 0, Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(m_pExternalLineEdit[i]);
        row->addWidget(m_pExternalSelectButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
        slotRows->addLayout(row);
    }
    m_pExternalLineEdit[0]->setToolTip(tip(tr("EXTERNAL_EDITOR")));
    rows->addLayout(slotRows);
    layout->addWidget(box);
    return page;
}

// Two of the groups are built but hidden. The sliders are placed on their centres before their
// signals are connected, so no preview is painted here; that happens when the constructor loads
// the calculation defaults, which calls the painting handlers directly.
QWidget* HDROptionsWindow::createCalcPage()
{
    QWidget* page = makePage("properties_calc");
    auto* layout = static_cast<QVBoxLayout*>(page->layout());

    auto* quality = makeGroup(tr("Qualität"), page);
    {
        auto* outer = addRow(quality);
        auto* column = new QVBoxLayout;
        outer->addLayout(column);
        outer->addSpacing(131);
        auto* warning = new QLabel(tr("Warnung CalcOptions"), page);
        warning->setWordWrap(true);
        column->addWidget(warning);
        auto* row = new QHBoxLayout;
        column->addLayout(row);
        auto* sliders = new QVBoxLayout;
        m_pQualitySlider = makeSlider(page, tr("Berechnungsqualität"), tr("minimal"), tr("maximal"), QStringLiteral("%"), 1, 200, 100, "m_pQualitySlider", QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
        m_pQualitySlider->setToolTip(tip(tr("m_pQualitySlider")));
        m_pSuperquadricSlider = makeSlider(page, tr("Superquadrik"), tr("klein"), tr("groß"), QStringLiteral("%"), 1, 100, 50, "m_pSuperquadricSlider", QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
        m_pSuperquadricSlider->setToolTip(tip(tr("m_pSuperquadricSlider")));
        connect(m_pQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        connect(m_pSuperquadricSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        sliders->addWidget(m_pQualitySlider);
        sliders->addWidget(m_pSuperquadricSlider);
        row->addLayout(sliders);
        row->addSpacing(10);
        m_pQualityLabel = makePictureLabel(page, 101, 101, tr("m_pQualityLabel"));
        row->addWidget(m_pQualityLabel);
        row->addSpacing(10);
        auto* rates = new QVBoxLayout;
        rates->setSpacing(13);
        auto* ratesLabel = new QLabel(tr("Abtastrate"), page);
        ratesLabel->setFixedSize(160, 18);
        rates->addWidget(ratesLabel, 0, Qt::AlignTop);
        const QString rateNames[6] = {tr("niedrig"), tr("normal"), tr("hoch"), tr("ultra"), tr("extrem"), tr("ultimativ")};
        // Button i stands for kSampleRates[i]. The buttons are checkable and independent of each
        // other; sampleRateClicked makes them behave as a group in which one is pressed.
        for (int i = 0; i < 6; ++i) {
            m_pSampleRateButtons[i] = new QPushButton(rateNames[i], page);
            m_pSampleRateButtons[i]->setCheckable(true);
            m_pSampleRateButtons[i]->setFixedSize(181, 18);
            m_pSampleRateButtons[i]->setToolTip(tip(tr("Tooltip Abtastrate low")));
            connect(m_pSampleRateButtons[i], &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
            rates->addWidget(m_pSampleRateButtons[i]);
        }
        // The two highest levels are kept for stored files but not offered.
        for (int i = 4; i < 6; ++i) {
            m_pSampleRateButtons[i]->setFlat(true);
            m_pSampleRateButtons[i]->setVisible(false);
        }
        row->addLayout(rates);
    }
    layout->addWidget(quality);

    // Kept, not shown: the smoothing mode, the exposure curve and the
    // iterations are not stored in the file.
    auto* hdr = makeGroup(tr("HDR Optionen"), page);
    {
        auto* row = addRow(hdr);
        auto* label = new QLabel(tr("Glättungsmodus"), page);
        label->setFixedWidth(160);
        m_pBlurModeComboBox = new GUI::CComboBox(page, false);
        m_pBlurModeComboBox->setObjectName(QStringLiteral("m_pBlurModeComboBox"));
        const QString modes[4] = {tr("Linear"), tr("Bilinear"), tr("Trilinear"), tr("Quadlinear")};
        for (int i = 0; i < 4; ++i)
            m_pBlurModeComboBox->addItem(modes[i], i);
        m_pBlurModeComboBox->setFixedWidth(150);
        m_pBlurModeComboBox->setToolTip(tip(tr("m_pBlurModeComboBox")));
        connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(label);
        row->addWidget(m_pBlurModeComboBox);
        auto* curveRow = addRow(hdr);
        m_pOptimizeSlider = makeSlider(page, tr("Belichtungskurve"), tr("dunkel"), tr("hell"), QStringLiteral("%"), -100, 100, 0, "m_pOptimizeSlider", QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"));
        m_pOptimizeSlider->setToolTip(tip(tr("m_pOptimizeSlider")));
        connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged);
        m_pOptimizeLabel = makePictureLabel(page, 101, 51, tr("m_pOptimizeLabel"));
        curveRow->addWidget(m_pOptimizeSlider);
        curveRow->addSpacing(10);
        curveRow->addWidget(m_pOptimizeLabel);
    }
    hdr->setVisible(false);
    layout->addWidget(hdr);

    auto* tonemapping = makeGroup(tr("Tonemapping Optionen"), page);
    // The maximum of 20 is matched by the factor 20 in TM3dChanged, which turns the slider's
    // fraction back into a number of iterations.
    m_pTM3dRSlider = makeSlider(page, tr("Iterationen"), tr("keine"), tr("maximal"), QStringLiteral(" "), 0, 20, 0, "m_pTM3dRSlider", QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"), 1);
    m_pTM3dRSlider->setToolTip(tip(tr("Tooltip Options m_pTM3dRSlider")));
    connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged);
    addRow(tonemapping)->addWidget(m_pTM3dRSlider);
    tonemapping->setVisible(false);
    layout->addWidget(tonemapping);

    auto* luminance = makeGroup(tr("Luminanzkonvertierung"), page);
    {
        auto* boxes = addRow(luminance);
        // Both boxes are hidden but stay in force: the defaults tick the first one, and in that
        // state SetLuminanceElementsEnabled locks the preset list and the three weight sliders on
        // this page.
        m_pLuminanceAutoCheckBox = makeCheckBox(tr("SCA (Smart Colorspace Adaption) verwenden"),
                                                "m_pLuminanceAutoCheckBox", page);
        m_pLuminanceAutoCheckBox->setToolTip(tip(tr("Tooltip SCA (Smart Colorspace Adaption) verwenden")));
        m_pLuminanceAutoPerPixelCheckBox = makeCheckBox(tr("Supersampling (erhöhte Berechnungszeit)"),
                                                        "m_pLuminanceAutoPerPixelCheckBox", page);
        m_pLuminanceAutoPerPixelCheckBox->setToolTip(tip(tr("Tooltip Supersampling")));
        m_pLuminanceAutoCheckBox->setVisible(false);
        m_pLuminanceAutoPerPixelCheckBox->setVisible(false);
        connect(m_pLuminanceAutoCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::luminanceAutoCheckBoxClicked);
        connect(m_pLuminanceAutoPerPixelCheckBox, &QCheckBox::clicked, this,
                &HDROptionsWindow::luminanceAutoPerPixelCheckBoxClicked);
        boxes->addWidget(m_pLuminanceAutoCheckBox);
        boxes->addWidget(m_pLuminanceAutoPerPixelCheckBox);

        auto* presets = addRow(luminance);
        auto* presetsLabel = new QLabel(tr("Voreinstellungen"), page);
        presetsLabel->setFixedWidth(160);
        m_pLuminancePresetsComboBox = new GUI::CComboBox(page, false);
        m_pLuminancePresetsComboBox->setObjectName(QStringLiteral("m_pLuminancePresetsComboBox"));
        // Position and item data are different numbers. The position goes to the file and decides
        // about "Benutzer", which is position 0; the data is the type the engine is asked for.
        // Choosing SDTV, for instance, stores 2 but requests type 3. Reordering the entries would
        // change the meaning of saved positions.
        m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
        m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
        m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
        m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
        m_pLuminancePresetsComboBox->setFixedWidth(150);
        m_pLuminancePresetsComboBox->setToolTip(tip(tr("m_pLuminancePresetsComboBox")));
        connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::luminancePresetSelected);
        presets->addWidget(presetsLabel);
        presets->addWidget(m_pLuminancePresetsComboBox);

        auto* weights = addRow(luminance);
        auto* sliders = new QVBoxLayout;
        m_pLuminanceRSlider = makeSlider(page, tr("Rot"), QString(), QString(), QStringLiteral("%"), 0, 100, 50, "m_pLuminanceRSlider", QStringLiteral("stop:0 #080000, stop:1 #f80000"));
        m_pLuminanceGSlider = makeSlider(page, tr("Grün"), QString(), QString(), QStringLiteral("%"), 0, 100, 50, "m_pLuminanceGSlider", QStringLiteral("stop:0 #000800, stop:1 #00f800"));
        m_pLuminanceBSlider = makeSlider(page, tr("Blau"), QString(), QString(), QStringLiteral("%"), 0, 100, 50, "m_pLuminanceBSlider", QStringLiteral("stop:0 #000008, stop:1 #0000f8"));
        m_pLuminanceRSlider->setToolTip(tip(tr("m_pLuminanceRSlider")));
        m_pLuminanceGSlider->setToolTip(tip(tr("m_pLuminanceGSlider")));
        m_pLuminanceBSlider->setToolTip(tip(tr("m_pLuminanceBSlider")));
        // The three sliders share one handler, because moving any of them changes the other two so
        // that the weights keep adding up to the whole.
        for (HDRSlider* s : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider}) {
            connect(s, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
            sliders->addWidget(s);
        }
        weights->addLayout(sliders);
        weights->addSpacing(10);
        m_pLuminanceColorLabel = makePictureLabel(page, 101, 101, tr("m_pLuminanceColorLabel"));
        weights->addWidget(m_pLuminanceColorLabel);
        weights->addSpacing(10);
        m_pLuminanceArrowLabel = new QLabel(page);
        m_pLuminanceArrowLabel->setFixedSize(34, 101);
        m_pLuminanceArrowLabel->setAlignment(Qt::AlignCenter);
        m_pLuminanceArrowLabel->setPixmap(QIcon::fromTheme(QStringLiteral("PfeilRechts")).pixmap(32, 16));
        weights->addWidget(m_pLuminanceArrowLabel);
        weights->addSpacing(10);
        m_pLuminanceGrayLabel = makePictureLabel(page, 101, 101, tr("m_pLuminanceGrayLabel"));
        weights->addWidget(m_pLuminanceGrayLabel);
    }
    layout->addWidget(luminance);
    return page;
}

// The choices on this page travel between widgets and file only; applyClicked makes no engine call
// for them. The combo boxes are stored by position, so the order of their entries is part of the
// file format.
QWidget* HDROptionsWindow::createFileFormatPage()
{
    QWidget* page = makePage("properties_fileformat");
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    // Makes a new spacer on each call, since a layout takes ownership of what is added to it and
    // one item cannot stand in two places.
    auto gap = [] { return new QSpacerItem(10, 1, QSizePolicy::Expanding, QSizePolicy::Fixed); };

    auto* jpeg = makeGroup(QStringLiteral("Jpeg"), page);
    {
        auto* row = addRow(jpeg);
        // The centre of 95 is the default quality, not the middle of the range, and
        // defaultClickedSelective returns to it with SetToCenterValue. Unlike most sliders it
        // moves in steps of 1 and reports while it is being dragged.
        m_pFFjpgQualitySlider = makeSlider(page, tr("Qualität"), tr("kleine Datei"), tr("hoch"), QStringLiteral("%"), 10, 100, 95, "m_pFFjpgQualitySlider", QStringLiteral("stop:0 #bf3f3f, stop:1 #3fbf3f"), 1, true);
        m_pFFjpgQualitySlider->setMinimumWidth(0);
        m_pFFjpgQualitySlider->setFixedWidth(250);
        m_pFFjpgQualitySlider->setToolTip(tip(tr("Tooltip jpg qualität")));
        connect(m_pFFjpgQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
        m_pFFjpgOptimizeCheckBox = makeCheckBox(tr("Optimiertes Jpeg"), "m_pFFjpgOptimizeCheckBox", page);
        m_pFFjpgOptimizeCheckBox->setToolTip(tip(tr("Tooltip Jpeg optimize")));
        m_pFFjpgProgressiveCheckBox = makeCheckBox(tr("Progressive Jpeg speichern"), "m_pFFjpgProgressiveCheckBox", page);
        m_pFFjpgProgressiveCheckBox->setToolTip(tip(tr("Tooltip Jpeg progressive")));
        row->addWidget(m_pFFjpgQualitySlider);
        row->addSpacerItem(gap());
        row->addWidget(m_pFFjpgOptimizeCheckBox);
        row->addSpacerItem(gap());
        row->addWidget(m_pFFjpgProgressiveCheckBox);
        row->addSpacerItem(gap());
    }
    layout->addWidget(jpeg);
    auto* tiff = makeGroup(QStringLiteral("Tiff"), page);
    {
        auto* row = addRow(tiff);
        m_pFFtifCompressionLabel = new QLabel(tr("Kompression"), page);
        m_pFFtifCompressionLabel->setFixedWidth(120);
        m_pFFtifCompressionComboBox = makeCombo(
            {tr("nicht komprimiert"), QStringLiteral("Packbits"), QStringLiteral("Deflate"), QStringLiteral("LZW")},
            "m_pFFtifCompressionComboBox", page);
        m_pFFtifCompressionComboBox->setFixedWidth(200);
        m_pFFtifCompressionComboBox->setToolTip(tip(tr("Tooltip Fileformat Tif Compression Type")));
        row->addWidget(m_pFFtifCompressionLabel);
        row->addWidget(m_pFFtifCompressionComboBox);
    }
    layout->addWidget(tiff);
    auto* png = makeGroup(QStringLiteral("Png"), page);
    {
        auto* row = addRow(png);
        m_pFFpngCompressionLabel = new QLabel(tr("Kompression"), page);
        m_pFFpngCompressionLabel->setFixedWidth(120);
        m_pFFpngCompressionComboBox = makeCombo({tr("nicht komprimiert"), tr("png compress schnell"),
                                                 tr("png compress normal"), tr("png compress maximal")},
                                                "m_pFFpngCompressionComboBox", page);
        m_pFFpngCompressionComboBox->setFixedWidth(200);
        m_pFFpngCompressionComboBox->setToolTip(tip(tr("Tooltip Fileformat Png Compression Type")));
        m_pFFpngInterlaceCheckBox = makeCheckBox(tr("Interlaced"), "m_pFFpngInterlaceCheckBox", page);
        m_pFFpngInterlaceCheckBox->setToolTip(tip(tr("Tooltip png interlace")));
        row->addWidget(m_pFFpngCompressionLabel);
        row->addWidget(m_pFFpngCompressionComboBox);
        row->addSpacerItem(gap());
        row->addWidget(m_pFFpngInterlaceCheckBox);
        row->addSpacerItem(gap());
    }
    layout->addWidget(png);
    // Connected after the pages' widgets are filled, in one place for both kinds. For the check
    // boxes toggled is used, so a change made by code arms the Apply button too, not only a click.
    for (QCheckBox* box : {m_pFFjpgOptimizeCheckBox, m_pFFjpgProgressiveCheckBox, m_pFFpngInterlaceCheckBox})
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    for (QComboBox* combo : {m_pFFtifCompressionComboBox, m_pFFpngCompressionComboBox})
        connect(combo, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    return page;
}

// Every option here except the first-image list is a plain check box whose storage key comes from
// its object name. A new box must also be added to the lists in applyClicked and FromSettings, or
// it is neither saved nor loaded, and to defaultClickedSelective for its default.
QWidget* HDROptionsWindow::createAutomaticsPage()
{
    QWidget* page = makePage("properties_automatics");
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    // Takes the address of the member pointer so that one call can create the box, fill the member
    // and return the box for the row. The name passed in becomes the object name and thereby the
    // storage key under "automatics/".
    auto box = [this, page](QCheckBox** member, const char* name, const QString& text, const QString& tooltip) {
        *member = makeCheckBox(text, name, page);
        (*member)->setToolTip(tip(tooltip));
        connect(*member, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        return *member;
    };

    auto* first = makeGroup(tr("Primäre Anzeige"), page);
    {
        auto* row = addRow(first);
        m_pAutoFirstImageLabel = new QLabel(tr("Erste Bildanzeige:"), page);
        m_pAutoFirstImageLabel->setFixedWidth(150);
        m_pAutoFirstImageComboBox = makeCombo({tr("HDR-Bild"), tr("Tonemapping/Post-Processing")},
                                              "m_pAutoFirstImageComboBox", page);
        m_pAutoFirstImageComboBox->setFixedWidth(300);
        m_pAutoFirstImageComboBox->setToolTip(tip(tr("Tooltip AutoFirstImage ComboBox")));
        connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pAutoFirstImageLabel);
        row->addWidget(m_pAutoFirstImageComboBox);
    }
    first->setVisible(false);
    layout->addWidget(first);

    auto* grain = makeGroup(tr("Post-Processing Automatik Groupbox"), page);
    addRow(grain)->addWidget(box(&m_pResetGrainEngineCheckBox, "m_pResetGrainEngineCheckBox",
                                 tr("Körnungs-Engine auf Standardwerte zurücksetzen"),
                                 tr("tooltip Körnungs-Engine zurücksetzen")));
    layout->addWidget(grain);

    auto* safety = makeGroup(tr("Sicherheitsabfragen"), page);
    safety->layout()->setSpacing(20);
    addRow(safety)->addWidget(box(&m_pAutoSafeBoxCheckBox, "m_pAutoSafeBoxCheckBox", tr("Sicherheitsabfragen immer anzeigen"),
                                  tr("Tooltip Sicherheitsabfragen CheckBox")));
    addRow(safety)->addWidget(box(&m_pAutoInfoBoxCheckBox, "m_pAutoInfoBoxCheckBox", tr("Informationsdialoge immer anzeigen"),
                                  tr("Tooltip Informationsdialoge CheckBox")));
    layout->addWidget(safety);

    auto* undo = makeGroup(tr("automatische Undo-Punkte"), page);
    undo->layout()->setSpacing(20);
    addRow(undo);
    addRow(undo)->addWidget(box(&m_pAutoUndoRAWCheckBox, "m_pAutoUndoRAWCheckBox",
                                tr("automatischen Undo-Punkt vor der RAW-Entwicklung"), tr("Tooltip AutoUndoRAW CheckBox")));
    addRow(undo)->addWidget(box(&m_pAutoUndoHDRpaintCheckBox, "m_pAutoUndoHDRpaintCheckBox",
                                tr("automatischen Undo-Punkt vor dem HDR-Painter"), tr("Tooltip AutoUndoHDRpaint CheckBox")));
    addRow(undo)->addWidget(box(&m_pAutoUndoStencilCheckBox, "m_pAutoUndoStencilCheckBox",
                                tr("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"),
                                tr("Tooltip AutoUndoStencil CheckBox")));
    addRow(undo)->addWidget(box(&m_pAutoUndoSelectivePaintCheckBox, "m_pAutoUndoSelectivePaintCheckBox",
                                tr("automatischen Undo-Punkt vor dem selektiven Zeichnen"),
                                tr("Tooltip AutoUndoSelectivePaint CheckBox")));
    addRow(undo)->addWidget(box(&m_pAutoUndoColorModuleCheckBox, "m_pAutoUndoColorModuleCheckBox",
                                tr("automatischen Undo-Punkt vor dem Farbmodul"), tr("Tooltip AutoUndoColorModule CheckBox")));
    // Hidden, yet still saved, loaded and reset with the others, so a value already in a user's
    // file is kept.
    m_pAutoUndoHDRpaintCheckBox->setVisible(false);
    m_pAutoUndoColorModuleCheckBox->setVisible(false);
    layout->addWidget(undo);

    auto* preparation = makeGroup(tr("Bildvorbereitung"), page);
    addRow(preparation)->addWidget(box(&m_pAutoRawDevOnImportCheckBox, "m_pAutoRawDevOnImportCheckBox",
                                       tr("Bildvorbereitung bei Import anzeigen"),
                                       tr("Tooltip BildvorbereitungImport CheckBox")));
    layout->addWidget(preparation);

    auto* saving = makeGroup(tr("Bildspeicherung"), page);
    saving->layout()->setSpacing(20);
    addRow(saving)->addWidget(box(&m_pAutoSaveImagePreviewModeCheckBox, "m_pAutoSaveImagePreviewModeCheckBox",
                                  tr("Beim Speichern PreviewMode Frage stellen"),
                                  tr("Tooltip AutoSaveImagePreviewModeCheckBox CheckBox")));
    addRow(saving)->addWidget(box(&m_pAutoSaveImageCropWindowCheckBox, "m_pAutoSaveImageCropWindowCheckBox",
                                  tr("Beim Speichern CropWindow anzeigen"),
                                  tr("Tooltip AutoSaveImageCropWindowCheckBox CheckBox")));
    saving->setVisible(true);
    layout->addWidget(saving);

    auto* poi = makeGroup(tr("Point of Interest"), page);
    addRow(poi)->addWidget(box(&m_pAutoPOIFullsizeCheckBox, "m_pAutoPOIFullsizeCheckBox",
                               tr("bei Aktivierung automatisch volle Auflösung aktivieren"),
                               tr("Tooltip AutoPOIFullsize CheckBox")));
    layout->addWidget(poi);

    auto* batch = makeGroup(tr("Bilddatenbrowser / Stapelverarbeitung"), page);
    batch->layout()->setSpacing(20);
    addRow(batch)->addWidget(box(&m_pBatchAutoLoadCheckBox, "m_pBatchAutoLoadCheckBox",
                                 tr("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten"),
                                 tr("Tooltip BatchAutoLoad CheckBox")));
    addRow(batch)->addWidget(box(&m_pBatchRecsursiveCheckBox, "m_pBatchRecsursiveCheckBox",
                                 tr("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren"),
                                 tr("Tooltip BatchRecursive CheckBox")));
    addRow(batch)->addWidget(box(&m_pBatchAutoAddExtensionCheckBox, "m_pBatchAutoAddExtensionCheckBox",
                                 tr("automatisch die Datenextension hinzufügen"),
                                 tr("Tooltip AutoAddExtension CheckBox")));
    layout->addWidget(batch);
    return page;
}

// Reads the widget, not the file, so a change counts from the moment the box is clicked, even
// before it is applied.
bool HDROptionsWindow::IsSecurityQueryChecked() const
{
    return m_pAutoSafeBoxCheckBox->isChecked();
}

// An empty field is returned as it is, so the caller can tell that no folder is set. A folder that
// no longer exists, say on a removed drive, is replaced by the current working directory, while
// the text in the field stays untouched. A kind outside the range gives an empty string.
QString HDROptionsWindow::GetPath(int kind) const
{
    if (kind < 0 || kind >= PATH_COUNT)
        return QString();
    const QString text = m_pPathLineEdit[kind]->text();
    if (!text.isEmpty() && !QFileInfo(text).isDir())
        return QDir::currentPath();
    return text;
}

// An empty result can mean a slot number out of range or a slot without a program. The text is
// returned unchecked, including one typed by hand and not yet applied.
QString HDROptionsWindow::GetExternal(int slot) const
{
    if (slot < 0 || slot >= EXTERNAL_COUNT)
        return QString();
    // Sending checks the program again when it starts it, and names it
    // when it refuses.
    return m_pExternalLineEdit[slot]->text();
}

// Returns the first problem found as a translated text, or an empty string if there is none. The
// checks run from general to specific, so a missing file is reported as missing and not as not
// executable. Relative paths are refused first, since they would depend on the working directory
// at the time of sending.
QString HDROptionsWindow::ExternalProgramProblem(const QString& path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return tr("Der Programmpfad muss vollständig angegeben werden.");
    const QFileInfo info(path);
    if (!info.exists())
        return tr("Das Programm existiert nicht.");
    if (info.isDir())
        return tr("Der Pfad ist ein Ordner, kein Programm.");
    if (!info.isFile() || !info.isExecutable())
        return tr("Die Datei ist nicht ausführbar.");
    // Sending the result to this program itself would start a second
    // instance on its own output, over and over.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    // Canonical paths have their links resolved, so a symbolic link to this program is recognised
    // too. The test for an empty path matters: if neither path could be resolved, two empty
    // strings would count as equal.
    if (!self.isEmpty() && info.canonicalFilePath() == self)
        return tr("Unzulässiger Export exe Pfad gefunden");
    return QString();
}

// Replaces each character outside the list with an underscore and keeps the length, so "Größe/1"
// becomes "Gr__e_1". Path separators and dots are not in the list and so cannot reach a file name
// this way. The underscore itself is in the list, so cleaning a clean text changes nothing;
// anythingChanged depends on that to stop calling itself.
QString HDROptionsWindow::CleanExportNamePart(const QString& text)
{
    static const QString allowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
    QString cleaned = text;
    for (QChar& c : cleaned) {
        if (!allowed.contains(c, Qt::CaseSensitive))
            c = QLatin1Char('_');
    }
    return cleaned;
}

// With an unsigned parameter one comparison covers both ends: a -1 from a caller turns into a huge
// number and is ignored. Switching the boxes here raises no clicked signal, so the selection
// handler does not run and Apply is not armed.
void HDROptionsWindow::SetExternalCheckboxByIndex(unsigned slot)
{
    if (slot >= unsigned(EXTERNAL_COUNT))
        return;
    m_iExternalIndex = int(slot);
    for (int i = 0; i < EXTERNAL_COUNT; ++i)
        m_pExternalCheckBox[i]->setChecked(i == m_iExternalIndex);
}

// m_sExternalNames is the master copy and the box texts only show it. Code that changes a name
// writes to the array and then comes here, directly or through anythingChanged.
void HDROptionsWindow::CopyExternalNamesToCheckboxes()
{
    for (int i = 0; i < EXTERNAL_COUNT; ++i)
        m_pExternalCheckBox[i]->setText(m_sExternalNames[i]);
}

// The language comes from COptions and not from options.ini; applyClicked hands it back there in
// the same way. If COptions does not exist, or its locale is not in the list, the present
// selection stays.
void HDROptionsWindow::FromLocale()
{
    const COptions* options = COptions::getInstancePtr();
    if (!options)
        return;
    const int index = m_pLanguageComboBox->findData(options->locale());
    // The language in use is no change of the user's: no restart notice.
    const QSignalBlocker blocker(m_pLanguageComboBox);
    if (index >= 0)
        m_pLanguageComboBox->setCurrentIndex(index);
}

// Goes to the engine at once. The Apply path has its own call, which also refuses weights that add
// up to nothing and reads the result back.
void HDROptionsWindow::SetLuminanceRGBBySliderValues()
{
    MP_UI_SetLuminanzConvRGB(m_pLuminanceRSlider->GetValueF(), m_pLuminanceGSlider->GetValueF(),
                             m_pLuminanceBSlider->GetValueF());
}

// Sets weights from outside the dialog's own controls. The sliders come first because the next two
// steps read their numbers from them: engine and model record thus get what the sliders hold after
// rounding to their steps, not the raw arguments.
void HDROptionsWindow::SetLuminanceRGBSliderValues(float r, float g, float b)
{
    m_pLuminanceRSlider->SetValueF(r);
    m_pLuminanceGSlider->SetValueF(g);
    m_pLuminanceBSlider->SetValueF(b);
    SetLuminanceRGBBySliderValues();
    updateModelSettings();
}

void HDROptionsWindow::SetLuminanceAutoMode(bool automatic, bool perPixel)
{
    m_pLuminanceAutoCheckBox->setChecked(automatic);
    m_pLuminanceAutoPerPixelCheckBox->setChecked(perPixel);
    SetLuminanceElementsEnabled();
    updateModelSettings();
}

// In automatic mode the weights are fixed to the Linear preset and the manual controls are locked;
// otherwise they are released with whatever values they hold. The per-pixel box works the other
// way round, as it only has meaning in automatic mode. The closing call repaints the grey circle
// for the weights now in force.
void HDROptionsWindow::SetLuminanceElementsEnabled()
{
    const bool automatic = m_pLuminanceAutoCheckBox->isChecked();
    if (automatic) {
        m_pLuminancePresetsComboBox->setCurrentIndex(1);
        // Called by hand because setCurrentIndex raises no signal if the list already stands at
        // Linear. The sliders could hold other weights at that moment and would then be locked
        // with them.
        luminancePresetSelected();
    }
    m_pLuminanceAutoPerPixelCheckBox->setEnabled(automatic);
    m_pLuminancePresetsComboBox->setEnabled(!automatic);
    for (HDRSlider* s : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
        s->SetEnabled(!automatic);
    m_pLuminanceColorLabel->setEnabled(!automatic);
    m_pLuminanceGrayLabel->setEnabled(!automatic);
    luminanceUpdated();
}

// Reaches the engine immediately. FromSettings calls it after reading the box, so cancelling the
// dialog also takes the engine back to the saved mode.
void HDROptionsWindow::setPerPixelModeFromCheckBox()
{
    MP_UI_SetAdaptiveLumPerPixelMode(m_pLuminanceAutoPerPixelCheckBox->isChecked() ? kPerPixelLuminanceOn : 0);
}

void HDROptionsWindow::luminanceAutoCheckBoxClicked()
{
    // Per-pixel mode depends on automatic mode, so leaving the latter switches it off in the
    // engine as well. This has to be done here, because SetLuminanceElementsEnabled only greys the
    // box out and would leave it ticked.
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

// Position 0 is "Benutzer", which stands for the weights as they are, and -1 means no selection;
// both leave the sliders alone. For the others the engine supplies the three weights belonging to
// the type in the item data.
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
    luminanceUpdated();
}

// Keeps the three weights adding up to the whole when one of them is moved. Any manual move also
// switches the preset list to "Benutzer", because the weights no longer come from a preset. The
// moved slider is found through sender(), so a direct call from outside a signal ends without
// touching the weights.
void HDROptionsWindow::luminanceSliderUpdated()
{
    {
        // "Benutzer" changes no slider.
        const QSignalBlocker blocker(m_pLuminancePresetsComboBox);
        m_pLuminancePresetsComboBox->setCurrentIndex(0);
    }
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
    // The other two share what is left in their old proportion. With red moved to 0.4 while green
    // is 0.3 and blue 0.1, their sum is 0.4 and the shares are 0.75 and 0.25; of the remaining 0.6
    // green gets 0.45 and blue 0.15. If both are practically zero there is no proportion, and each
    // gets half, which also avoids a division by zero.
    const float sum = f1 + f2;
    const float share1 = sum > 0.01f ? f1 / sum : 0.5f;
    const float share2 = sum > 0.01f ? f2 / sum : 0.5f;
    first->SetValueF((1.0f - a) * share1);
    second->SetValueF((1.0f - a) * share2);
    // Works in whole slider steps and gives any rounding error to the moved slider. With red at 65
    // the others should get 17.5 each; if both round up to 18, red becomes 64 and the total stays
    // 100.
    moved->SetValueInt(moved->maximum() - (first->value() - first->minimum()) - (second->value() - second->minimum()));
    luminanceUpdated();
}

// Sets every button by comparing it with the one clicked. Clicking the pressed button would
// release it, but the loop presses it again, so one rate always stays chosen after a click. The
// two highest levels show a warning first.
void HDROptionsWindow::sampleRateClicked()
{
    QObject* clicked = sender();
    for (QPushButton* button : m_pSampleRateButtons)
        button->setChecked(button == clicked);
    if (clicked == m_pSampleRateButtons[4])
        notice(QString(), tr("Achtung: Abtastdichte Stufe 5"));
    else if (clicked == m_pSampleRateButtons[5])
        notice(QString(), tr("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

// The image only wraps the caller's buffer, with rows of width times four bytes and no padding.
// Converting it to a pixmap makes a copy, so the buffer may be freed as soon as this returns; the
// handlers pass local vectors on that basis. The pixels are 32-bit ARGB values, not premultiplied.
void HDROptionsWindow::showPixels(QLabel* label, const unsigned int* pixels, int width, int height)
{
    const QImage image(reinterpret_cast<const uchar*>(pixels), width, height, width * 4, QImage::Format_ARGB32);
    label->setPixmap(QPixmap::fromImage(image));
}

// Repaints the kernel picture for both quality sliders. One sets the size of the picture and the
// other its shape. The values reach the engine only with applyClicked; here they drive the preview
// alone.
void HDROptionsWindow::qualityChanged()
{
    const float q = m_pQualitySlider->GetValueF();
    const float s = m_pSuperquadricSlider->GetValueF();
    // A q of 0.5 gives a scale of 0.675, so the 101-pixel label gets a picture 68 pixels wide. The
    // clamp keeps the size between 5 pixels and the label's own, so the buffer is never empty and
    // the picture never cut off.
    const float scale = 0.4f + 0.55f * q;
    const int w = MP_iclamp(int(float(m_pQualityLabel->width()) * scale), 5, m_pQualityLabel->width());
    const int h = MP_iclamp(int(float(m_pQualityLabel->height()) * scale), 5, m_pQualityLabel->height());
    std::vector<unsigned int> pixels(size_t(w) * size_t(h));
    // The exponent must be the same expression that applyClicked sends to the engine, or the
    // preview would show another kernel than the one used. For s = 0.5 both give 3.5.
    MP_UI_argb_paintSuperquadricKernel(pixels.data(), w, h, w, 7.0f * (1.0f - s));
    showPixels(m_pQualityLabel, pixels.data(), w, h);
    anythingChanged();
}

// The exponent falls as the slider rises: 4.0 for a = 0, 2.125 for a = 0.5 and 0.25 for a = 1.
// Here it goes to the painter alone, to draw the curve in the small label.
void HDROptionsWindow::optimizeChanged()
{
    const float a = m_pOptimizeSlider->GetValueF();
    const int w = m_pOptimizeLabel->width();
    const int h = m_pOptimizeLabel->height();
    std::vector<unsigned int> pixels(size_t(w) * size_t(h));
    MP_UI_argb_paintOptimizeLatitudeExponent(pixels.data(), w, h, w, 0.25f + 3.75f * (1.0f - a));
    showPixels(m_pOptimizeLabel, pixels.data(), w, h);
    anythingChanged();
}

// Informs the engine at once, since applyClicked does not send this value. The factor 20 is the
// slider's maximum, so a fraction of 0.5 means 10 iterations.
void HDROptionsWindow::TM3dChanged()
{
    MP_UI_SetTM3dIterations(int(m_pTM3dRSlider->GetValueF() * 20.0f));
    anythingChanged();
}

void HDROptionsWindow::luminanceUpdated()
{
    const int w = m_pLuminanceColorLabel->width();
    const int h = m_pLuminanceColorLabel->height();
    // The colour circle does not depend on the weights, so it is painted once, and a filled buffer
    // marks it as done. The label has a fixed size, so the picture stays valid. The grey version
    // below is painted anew on each call, because it shows how the present weights turn the
    // colours into brightness.
    if (m_pLuminanceColorCircleBuffer.empty()) {
        m_pLuminanceColorCircleBuffer.resize(size_t(w) * size_t(h));
        MP_UI_argb_paintColorCircle(m_pLuminanceColorCircleBuffer.data(), w, h, w);
        showPixels(m_pLuminanceColorLabel, m_pLuminanceColorCircleBuffer.data(), w, h);
    }
    std::vector<unsigned int> grey(size_t(w) * size_t(h));
    MP_UI_argb_paintColorCircleGreyscale(grey.data(), w, h, w, m_pLuminanceRSlider->GetValueF(),
                                         m_pLuminanceGSlider->GetValueF(), m_pLuminanceBSlider->GetValueF());
    showPixels(m_pLuminanceGrayLabel, grey.data(), w, h);
    anythingChanged();
}

// Pressing one button releases the other, and pressing the active one again releases both. Only in
// that last case does the spin box decide the size, so it is enabled exactly then. applyClicked
// and FromSettings express the same three states as mode 0, 1 and 2.
void HDROptionsWindow::previewSizeClicked()
{
    QObject* clicked = sender();
    if (clicked == m_pPreviewSizeFullButton)
        m_pPreviewSizeFastButton->setChecked(false);
    else if (clicked == m_pPreviewSizeFastButton)
        m_pPreviewSizeFullButton->setChecked(false);
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreviewSizeFullButton->isChecked() && !m_pPreviewSizeFastButton->isChecked());
    anythingChanged();
}

// Finds the row through the button that sent the signal; without a matching sender it works on row
// 0, the projects folder. An empty answer means the user cancelled and leaves the field alone.
// Setting the text raises textChanged, which arms Apply, so no further call is needed.
void HDROptionsWindow::selectPathClicked()
{
    int row = 0;
    for (int i = 0; i < PATH_COUNT; ++i) {
        if (sender() == m_pPathButton[i])
            row = i;
    }
    const QString start = m_pPathLineEdit[row]->text();
    const QString folder = s_ChooseFolder ? s_ChooseFolder(start)
                                          : QFileDialog::getExistingDirectory(this, tr("Pfad auswählen"), start,
                                                                              QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        m_pPathLineEdit[row]->setText(folder);
}

// Makes the check boxes act like radio buttons. A click on the selected box has already unticked
// it when this runs, which is why it is ticked again below. Without a matching sender slot 0 is
// selected.
void HDROptionsWindow::selectExternalCheckboxClicked()
{
    int slot = 0;
    for (int i = 0; i < EXTERNAL_COUNT; ++i) {
        if (sender() == m_pExternalCheckBox[i])
            slot = i;
    }
    for (int i = 0; i < EXTERNAL_COUNT; ++i) {
        if (i != slot)
            m_pExternalCheckBox[i]->setChecked(false);
    }
    m_iExternalIndex = slot;
    // Exactly one slot stays selected.
    m_pExternalCheckBox[slot]->setChecked(true);
    anythingChanged();
}

// Changes the name in m_sExternalNames only; anythingChanged then copies it to the check box.
// Listeners are told straight away, before the name is saved. That is why cancelClicked, which
// restores the old names from the file, emits the same signal again.
void HDROptionsWindow::selectRenameExternalClicked()
{
    int slot = -1;
    for (int i = 0; i < EXTERNAL_COUNT; ++i) {
        if (sender() == m_pExternalRenameButton[i])
            slot = i;
    }
    if (slot < 0)
        return;
    QString name;
    bool accepted = false;
    if (s_RenameExternal) {
        accepted = s_RenameExternal(m_pExternalCheckBox[slot]->text(), &name);
    } else {
        HDRInputDialog dialog(this, tr("Exportfeld umbenennen"), tr("Vergeben Sie einen Namen:"),
                              m_pExternalCheckBox[slot]->text(), tr("OK"), tr("Abbrechen"));
        dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
        accepted = dialog.exec() == 1;
        name = dialog.textValue();
    }
    if (!accepted)
        return;
    m_sExternalNames[slot] = name;
    anythingChanged();
    emit externalNamesChanged();
}

// Serves the slot whose "..." button was pressed, or else the ticked slot if the call comes from
// elsewhere. A chosen program must pass ExternalProgramProblem before it enters the field; if it
// fails, the user sees the path with the reason, and the field keeps its former content.
void HDROptionsWindow::selectExternalClicked()
{
    int slot = -1;
    for (int i = 0; i < EXTERNAL_COUNT; ++i) {
        if (sender() == m_pExternalSelectButton[i])
            slot = i;
    }
    // Runs only when no button matched, since the loop condition also requires slot to be
    // negative; it stops at the first ticked box.
    for (int i = 0; slot < 0 && i < EXTERNAL_COUNT; ++i) {
        if (m_pExternalCheckBox[i]->isChecked())
            slot = i;
    }
    // Neither a button nor a selected slot: there is nothing to choose for.
    if (slot < 0)
        return;
    const QString start = m_pExternalLineEdit[slot]->text();
    const QString program = s_ChooseProgram ? s_ChooseProgram(start)
                                            : QFileDialog::getOpenFileName(this, tr("Programm auswählen"), start);
    if (program.isEmpty())
        return;
    const QString problem = ExternalProgramProblem(program);
    if (!problem.isEmpty()) {
        notice(tr("Warnung"), program + QStringLiteral(": ") + problem);
        return;
    }
    m_pExternalLineEdit[slot]->setText(QDir::toNativeSeparators(program));
}

// The first two tabs share one help text. With a main window the text goes to its info area first
// and is then read back, so the dialog's own view shows the same content; without one the text is
// shown directly. m_pInfoView is checked because it need not exist yet.
void HDROptionsWindow::tabChanged(int index)
{
    QString text;
    switch (index) {
    case 0:
    case 1:
        text = tr("HDROptionsWindow Programm color") + tr("HDROptionsWindow ToolTips") +
               tr("HDROptionsWindow Compression") + tr("HDROptionsWindow Undo") + tr("HDROptionsWindow Previewsize");
        break;
    case 2:
        text = tr("HDROptionsWindow Berechnung color");
        break;
    case 3:
        text = tr("HDROptionsWindow Fileformat");
        break;
    case 4:
        text = tr("HDROptionsWindow Automatics");
        break;
    default:
        return;
    }
    GUI::IMainWindowServices* main = GUI::MainWindowServices();
    if (main)
        main->UpdateInfoDockText(text);
    if (m_pInfoView)
        m_pInfoView->setHtml(main ? main->InfoDockHtml() : text);
}

// Gives the main window back the info text that showEvent saved when the dialog was opened, since
// tabChanged has replaced it in the meantime. This happens before the base class ends the dialog.
void HDROptionsWindow::done(int result)
{
    if (GUI::IMainWindowServices* main = GUI::MainWindowServices())
        main->UpdateInfoDockText(m_sRememberedInfoText);
    HDRInfoDialog::done(result);
}

// The message box blocks until it is closed, so callers go on only after the user has answered.
// With the hook set, no box appears and the call returns as soon as the hook does.
void HDROptionsWindow::notice(const QString& title, const QString& text)
{
    if (s_Notice) {
        s_Notice(title, text);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Warning, title, text, QString(), tr("Ok"));
    box.exec();
}

// Sends the level at once instead of waiting for Apply. The slider delivers a fraction: the
// default of 0.2 times 5 is level 1. FromSettings calls this after loading, so Cancel also
// restores the level in the engine.
void HDROptionsWindow::CompressionLevelChanged()
{
    MP_UI_SetCompressionLevel(int(m_pCompressionSlider->GetValueF() * 5.0f));
    anythingChanged();
}

// Takes effect in the engine immediately, 1 for saving the undo steps with a project and 0 for
// not. As the box is connected to clicked, FromSettings has to call this itself after ticking it.
void HDROptionsWindow::UndoSaveChanged()
{
    MP_UI_SetSaveTimeLineMode(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
}

// anythingChanged calls this on each edit, so the model sees luminance and gamma choices before
// they are applied. FromSettings ends with the same call, which puts the saved values back when
// the dialog is cancelled.
void HDROptionsWindow::updateModelSettings()
{
    // The picture model reads the luminance choice from its own record.
    SModelSettings& model = ModelSettings();
    model.m_bLuminanceAuto = m_pLuminanceAutoCheckBox->isChecked();
    model.m_fLuminanceR = m_pLuminanceRSlider->GetValueF();
    model.m_fLuminanceG = m_pLuminanceGSlider->GetValueF();
    model.m_fLuminanceB = m_pLuminanceBSlider->GetValueF();
    model.m_bViewGamma = m_pGammaViewCheckBox->isChecked();
}

void HDROptionsWindow::anythingChanged()
{
    // Runs for nearly every control, also while the constructor builds and
    // fills the pages: the later controls may not exist yet.
    if (!m_pApplyButton)
        return;
    // sender() is null when this is reached by a plain call outside any signal, as from the
    // constructor's loading steps; the comparisons then fail and no message appears. FromLocale
    // blocks the language list while it sets it, so the restart message follows only a choice made
    // in the list.
    QObject* from = sender();
    if (from && from == m_pLanguageComboBox)
        notice(QString(), tr("Messagebox Erfordert einen Neustart des Programms."));
    // The warning is limited to a visible window, so that loading a file in which the safety
    // questions are switched off does not open a message box during start-up.
    if (from && from == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked() && isVisible())
        notice(QString(), tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));
    updateExportNameFields();

    // Writing a cleaned text back runs this handler once more, with a text
    // that is already clean.
    for (QLineEdit* edit : {m_pExportPrefixLineEdit, m_pExportSuffixLineEdit}) {
        const QString cleaned = CleanExportNamePart(edit->text());
        if (cleaned != edit->text())
            edit->setText(cleaned);
    }
    // Read again after the cleaning, so that the sample name shows what will really be used and
    // not what was typed.
    const QString prefix = m_pExportPrefixLineEdit->text();
    const QString suffix = m_pExportSuffixLineEdit->text();
    static const char* const extensions[3] = {".tif", ".jpg", ".tiff"};
    const int format = m_pSaveFormatComboBox->currentIndex();
    // The underscores appear only beside a part that exists: prefix "a", suffix "b" and format 2
    // give "a_Dateiname_b.tiff", while two empty parts with format 1 give "Dateiname.jpg". A list
    // without a selection has index -1 and yields a name without extension.
    const QString name = (prefix.isEmpty() ? QString() : prefix + QStringLiteral("_")) + tr("Dateiname") +
                         (suffix.isEmpty() ? QString() : QStringLiteral("_") + suffix) +
                         (format >= 0 && format < 3 ? QString::fromLatin1(extensions[format]) : QString());
    GUI::SetWrappedText(m_pExportFileNameLabel, QStringLiteral("-> <b>") + name + QStringLiteral("</b>"));
    CopyExternalNamesToCheckboxes();

    // A program field naming this program itself is cleared: sending the
    // result to it would start the program on its own output.
    bool cleared = false;
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    // Catches paths typed or pasted by hand, which do not pass through selectExternalClicked.
    // Clearing a field raises textChanged and runs this handler again; empty fields are skipped,
    // so that inner run leaves the cleared field alone and the recursion ends.
    for (QLineEdit* edit : m_pExternalLineEdit) {
        if (!self.isEmpty() && !edit->text().isEmpty() && QFileInfo(edit->text()).canonicalFilePath() == self) {
            edit->setText(QString());
            cleared = true;
        }
    }
    if (cleared)
        notice(QString(), tr("Unzulässiger Export exe Pfad gefunden"));

    updateModelSettings();
    // Comes last, after the texts have been corrected. applyClicked and showEvent switch the
    // button off again, so it is lit only while there may be something to save.
    m_pApplyButton->setEnabled(true);
}

// The name parts are shown only while files are saved in the original folder. The box is connected
// to clicked, so code that sets it must see to the update: defaultClickedSelective calls this
// directly, and FromSettings gets here through qualityChanged and anythingChanged.
void HDROptionsWindow::updateExportNameFields()
{
    const bool visible = m_pUseOriginalPathCheckBox->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_pExportPrefixLabel), static_cast<QWidget*>(m_pExportPrefixLineEdit),
                       static_cast<QWidget*>(m_pExportSuffixLabel), static_cast<QWidget*>(m_pExportSuffixLineEdit),
                       static_cast<QWidget*>(m_pExportFileNameLabel)})
        w->setVisible(visible);
}

// Each flag stands for one tab page. The factory values go into the widgets, and the file is left
// alone until applyClicked runs, so a reset in the dialog can still be cancelled. The constructor
// uses the same function to supply values for keys missing from the file.
void HDROptionsWindow::defaultClickedSelective(bool program, bool exportGroup, bool calculation, bool fileFormats,
                                               bool automatics)
{
    if (program) {
        for (QLineEdit* edit : m_pPathLineEdit)
            edit->setText(QString());
        // On where the GPU can be used and off where the box is disabled, so that a disabled box
        // does not claim an acceleration that is not there.
        m_pGPUAccelerationCheckBox->setChecked(m_pGPUAccelerationCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        m_pCompressionSlider->SetValueF(0.2f);
        m_pMultithreadCompressionCheckBox->setChecked(true);
        m_pUndoSaveCheckBox->setChecked(true);
        double total = -1.0, freeSpace = -1.0;
        MP_UI_GetDiskSpaceInformationInGB(QFile::encodeName(Platform::userDataFolder()).constData(), &total,
                                          &freeSpace);
        // If the query fails, total stays at -1 and the spin box keeps its value. Otherwise it is
        // a tenth of the volume in whole gigabytes, the same rule as when the page is built.
        if (total > 0.0)
            m_pUndoSafetyMemSpinBox->setValue(std::trunc(total / 10.0));
        m_pUndoMaxAmount->setCurrentIndex(5);
        m_pPreviewSizeSpinBox->setValue(1.0);
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreviewSizeFullButton->setChecked(false);
        m_pPreviewSizeFastButton->setChecked(false);
        m_pToolTipsCheckBox->setChecked(true);
        // Blocked so that the reset does not count as an edit in this list. That also silences the
        // connection that mirrors the index for worker threads, so the atomic is set by hand right
        // after.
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
        // The list is put on Linear and automatic mode switched on before
        // SetLuminanceElementsEnabled is called, because that function reads the box and then
        // loads the weights and locks the controls to match. The per-pixel mode needs its own
        // call, since setChecked does not raise clicked.
        m_pLuminancePresetsComboBox->setCurrentIndex(1);
        m_pLuminanceAutoCheckBox->setChecked(true);
        m_pLuminanceAutoPerPixelCheckBox->setChecked(false);
        setPerPixelModeFromCheckBox();
        SetLuminanceElementsEnabled();
        // Called directly so that both preview pictures are painted even if no slider reported a
        // change. In the constructor this is the first time they are drawn.
        qualityChanged();
        optimizeChanged();
    }
    if (fileFormats) {
        m_pFFjpgQualitySlider->SetToCenterValue();
        m_pFFjpgOptimizeCheckBox->setChecked(false);
        m_pFFjpgProgressiveCheckBox->setChecked(false);
        // Positions in the lists filled by createFileFormatPage: 3 is LZW for TIFF and 2 the
        // normal level for PNG.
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

// Resets only the page that is open, found by comparing pointers, so it does not depend on the tab
// order. Nothing is saved: the user still has to press Apply or OK, and Cancel brings the stored
// values back.
void HDROptionsWindow::defaultClicked()
{
    QWidget* pages[5] = {m_pProgramPage, m_pExportPage, m_pCalcPage, m_pFileFormatPage, m_pAutomaticsPage};
    QWidget* current = m_pTabWidget->currentWidget();
    for (int i = 0; i < 5; ++i) {
        if (pages[i] == current)
            defaultClickedSelective(i == 0, i == 1, i == 2, i == 3, i == 4);
    }
}

// Unlike the button in the dialog, this saves straight away and passes the values to the engine,
// so there is nothing left to confirm or cancel.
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

// Drops unsaved edits by reading the file again, so it returns to the last apply, not to the state
// in which the dialog was opened. That reload also takes back what some handlers had already sent
// to the engine. The signal tells listeners that slot names they heard about earlier may have been
// withdrawn.
void HDROptionsWindow::cancelClicked()
{
    FromSettings();
    emit externalNamesChanged();
    close();
}

// Neither applies the edits nor reloads the file as cancelClicked does.
void HDROptionsWindow::CloseControlled()
{
    close();
}

void HDROptionsWindow::showEvent(QShowEvent* event)
{
    // A new session starts only when the program opens the dialog. Restoring
    // it from minimised is the same session: forgetting an applied change
    // there would leave the picture uncalculated after the dialog closes, and
    // remembering the info text again would take the dialog's own text for
    // the user's.
    if (!event->spontaneous()) {
        m_bApplied = false;
        // Saved before the tab is selected below, because tabChanged replaces the text in the main
        // window. done() puts it back.
        if (GUI::IMainWindowServices* main = GUI::MainWindowServices())
            m_sRememberedInfoText = main->InfoDockHtml();
        // The dialog opens on the first tab. setCurrentIndex raises a signal only if the index
        // really changes, so when the first tab is already current, its help text is set by a
        // direct call.
        if (m_pTabWidget->currentIndex() != 0)
            m_pTabWidget->setCurrentIndex(0);
        else
            tabChanged(0);
        m_pApplyButton->setEnabled(false);
    }
    HDRInfoDialog::showEvent(event);
}

// Writes every stored option and passes to the engine those it needs, reading both from the
// widgets. Sliders are saved as the fraction they deliver, and conversions to levels or exponents
// happen only on the way to the engine, so loading restores the slider position without inverting
// a formula.
void HDROptionsWindow::applyClicked()
{
    m_bApplied = true;
    // The settings library writes through a save file, so the old file stays
    // whole until the new one is complete.
    QSettings settings(OptionsFilePath(), QSettings::IniFormat);
    // Empties the file's content first, so a key not written below is gone after the next apply. A
    // new option must therefore be saved here, even if only FromSettings seems to need it. It also
    // means that the widgets must hold the loaded values before this runs, as the constructor
    // makes sure.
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
    // The locale comes from the item data, not from the visible name, and goes to COptions;
    // options.ini itself holds no language. This is the counterpart of FromLocale.
    const QString locale = m_pLanguageComboBox->currentData().toString();
    if (COptions* options = COptions::getInstancePtr())
        options->SetLocale(locale);

    // Mode 0 lets the engine use the GPU and 1 keeps it on the CPU. The file gets the check state
    // as a number, 2 for ticked and 0 for not; toBool() in FromSettings reads 2 as true.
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
    // Fast is asked first, then full, and with neither pressed the mode is 0 and the spin box
    // value counts. The value is saved in all three cases, so it is still there when the user
    // releases the button.
    const int previewMode = m_pPreviewSizeFastButton->isChecked() ? 2 : m_pPreviewSizeFullButton->isChecked() ? 1 : 0;
    settings.setValue(QStringLiteral("previewsize/mode"), previewMode);
    MP_UI_SetPreviewScaleMode(previewMode);

    settings.setValue(QStringLiteral("ToolTips/enabled"), int(m_pToolTipsCheckBox->checkState()));
    settings.setValue(QStringLiteral("ProgressBar/m_pProgressBarComboBox"), m_pProgressBarComboBox->currentIndex());

    const float q = m_pQualitySlider->GetValueF();
    // The slider is not passed on linearly: q is squeezed into 0.25 to 1 and then raised to a
    // power. A q of 1 gives 1, 0.5 gives about 0.50 and 0 about 0.13, so the quality never drops
    // to zero. The file keeps q itself.
    MP_UI_SetCalculationQuality(float(std::pow(double(q * 0.75f + 0.25f), 1.464)));
    settings.setValue(QStringLiteral("quality/quality"), QVariant::fromValue(q));
    const float s = m_pSuperquadricSlider->GetValueF();
    MP_UI_SetKernelExponent((1.0f - s) * 7.0f);
    settings.setValue(QStringLiteral("quality/kernelexp"), QVariant::fromValue(s));
    // Starts with the lowest rate if its button is pressed and with the normal one otherwise; the
    // loop then lets any other pressed button override it. With no button pressed the result is
    // therefore 0.65.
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
    // Read back after every apply, not only after refused weights, so that the sliders and the
    // file hold what the engine really uses. This has to come before the three values are stored.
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
    // The same boxes are listed in FromSettings, and the key is built in the same way there. A box
    // missing from one of the two lists would be saved without being loaded, or the reverse.
    for (QCheckBox* box :
         {m_pResetGrainEngineCheckBox, m_pAutoSafeBoxCheckBox, m_pAutoInfoBoxCheckBox, m_pAutoUndoRAWCheckBox,
          m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox, m_pAutoUndoSelectivePaintCheckBox,
          m_pAutoUndoColorModuleCheckBox, m_pAutoRawDevOnImportCheckBox, m_pAutoSaveImagePreviewModeCheckBox,
          m_pAutoSaveImageCropWindowCheckBox, m_pAutoPOIFullsizeCheckBox, m_pBatchRecsursiveCheckBox,
          m_pBatchAutoLoadCheckBox, m_pBatchAutoAddExtensionCheckBox})
        settings.setValue(QStringLiteral("automatics/") + box->objectName(), box->isChecked());

    updateModelSettings();
    // Follows the slider updates above, because any of them that reports a change would light the
    // button again through anythingChanged.
    m_pApplyButton->setEnabled(false);
    // Writes the file now rather than when the settings object goes away, so code that opens the
    // file afterwards finds the new values.
    settings.sync();
}

// Carries the file into the widgets and sends a few values to the engine on the way. A key missing
// from the file mostly leaves the widget as it is, which in the constructor means at its factory
// default. Loading does not arm or clear anything on purpose; the constructor applies afterwards,
// and cancelClicked closes the window.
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
    // A number outside 0 to 11, as in a damaged or edited file, selects slot 0. The limit of 11
    // belongs to the twelve slots and has to move with EXTERNAL_COUNT, since the number is
    // compared with slot indices below.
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
    // Here a missing key means off, instead of keeping the present state as most other options do.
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
        // Needed so that the engine hears about the loaded level whether or not the slider
        // reported a change. UndoSaveChanged below is called for the same reason, as its box
        // reacts to clicks alone.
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
    // Mode 1 presses the full button and mode 2 the fast one, and both lock the spin box; with 0
    // the spin box is released. It is enabled first because an earlier state may have locked it.
    // The engine gets the mode here, while the size in megapixels waits for applyClicked.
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
        // The combo's signals are held back while it is set, so the atomic for the worker threads
        // has to be updated by hand. A file without the key gives position 3.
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
    // Compares with a tolerance because a decimal number from a text file need not equal the
    // constant bit for bit. A stored 0.65 presses the normal button; a value such as 1.2 lies near
    // no entry, releases all buttons and then falls back to normal. Stored rates of the two hidden
    // buttons are still recognised.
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
    // setChecked raises no clicked signal, so the engine is told here. SetLuminanceElementsEnabled
    // follows because it reads the automatic box just loaded and locks or releases the controls
    // accordingly.
    setPerPixelModeFromCheckBox();
    SetLuminanceElementsEnabled();
    // The preset goes first and the weights after it, because selecting a preset loads that
    // preset's weights into the sliders. In the other order the stored numbers would be
    // overwritten. For position 0, "Benutzer", the preset changes nothing and the weights come
    // from the three keys alone.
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
        // The key is rebuilt from the object name exactly as applyClicked writes it. A missing key
        // leaves the box alone, except for the one about information dialogs, which is switched on
        // so that such messages are not suppressed by an incomplete file.
        const QString k = QStringLiteral("automatics/") + box->objectName();
        if (settings.contains(k))
            box->setChecked(settings.value(k).toBool());
        else if (box == m_pAutoInfoBoxCheckBox)
            box->setChecked(true);
    }
    // The two calls repaint the previews from the loaded sliders and pass through anythingChanged,
    // which refreshes the sample file name, the slot names and the visibility of the export
    // fields. During construction this is what brings those displays into line with the file.
    qualityChanged();
    luminanceUpdated();
    updateModelSettings();
}
