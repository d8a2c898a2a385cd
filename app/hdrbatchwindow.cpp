/*
 * Builds the batch dialog in code and runs its session: showing it by program stores several
 * global processing settings and replaces them with batch values, and leaving it puts them back.
 * One window serves as batch processor or image browser, depending on m_iWindowMode, while
 * m_iHDRMode decides between the HDR formats and the post-processing formats and controls. Choices
 * in the controls go to slots that write global settings, bring the operator dock into line or
 * start a new preview. The chosen save format is kept in an ini file, separately for the two HDR
 * modes. DoShowBatchWindowActions and DoLeaveBatchWindowActions must run as a pair, with the
 * global batch flag marking that a session is open.
 */
#include "hdrbatchwindow.h"

#include "batchrules.h"
#include "hdrbatchexposurewidget.h"
#include "hdrmainwindow.h"

#include "GUI_AppServices.h"
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "hdrinfodockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "PPOptimiserPanel.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrrawdevelopmentwindow.h"
#include "postprocessing/CPostProcessing.h"
#include "progress/HDRProgressThread.h"

#include "MP_settings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <iostream>

unsigned HDRBatchWindow::s_uiCurrentPPPresetIdx = 0;
HDRBatchExposureWidget* HDRBatchWindow::s_pCurrentlyCutBatchExposure = nullptr;
HDRExposureLabel* HDRBatchWindow::s_pCurrentlyCutExposureLabel = nullptr;
// Shared by the class, but the label belongs to the window constructed last. The destructor resets
// the pointer only when the label sits in the window being destroyed, so a newer window keeps its
// own.
QLabel* HDRBatchWindow::s_pPreviewLabel = nullptr;
HDRExposureLabel* HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
bool HDRBatchWindow::s_bContextMenuOpen = false;
unsigned HDRBatchWindow::s_uiNumExposuresPerSeries = 0;
unsigned HDRBatchWindow::s_uiNumExposureSeries = 0;
// When set, selectTarget calls this with the title and start folder instead of opening the Qt
// folder dialog. An empty function means the normal dialog.
std::function<QString(const QString&, const QString&)> HDRBatchWindow::s_DirectoryQuestion;

namespace {

// The tags make Qt show the tooltip as rich text. Callers pass text that is already translated,
// and it is inserted without escaping, so a "<" in a translation would be read as markup.
QString richTip(const QString& key)
{
    return QStringLiteral("<H3><p>") + key + QStringLiteral("</p></H3><p></p>");
}

// The text is the untranslated source string, because static tables are set up before a translator
// can be installed. FillFormatComboBox translates it when it fills the list and stores the
// extension as item data.
struct SFormat
{
    const char* text;
    const char* extension;
};

// The ini file stores a position in this table, not an extension, so reordering or inserting
// entries changes what a saved number means. Position 1, the 8-bit Jpeg, is also the fallback in
// SaveFormatFromSettings.
const SFormat kPPFormats[] = {{QT_TRANSLATE_NOOP("HDRBatchWindow", "TIF 8-Bit (*.tif)"), ".tif"},
                              {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 8-Bit (*.jpg)"), ".jpg"},
                              {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 16-Bit (*.tiff)"), ".tiff"},
                              {QT_TRANSLATE_NOOP("HDRBatchWindow", "PNG 16-Bit (*.png)"), ".png"},
                              {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 16-Bit (*.jp2)"), ".jp2"}};
// Saved by position as well, under a key of its own. Position 0, Radiance, is the fallback when
// nothing has been saved.
const SFormat kHDRFormats[] = {{QT_TRANSLATE_NOOP("HDRBatchWindow", "Radiance RGBE (*.hdr)"), ".hdr"},
                               {QT_TRANSLATE_NOOP("HDRBatchWindow", "Open EXR (*.exr)"), ".exr"},
                               {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 32-Bit (*.tif32)"), ".tif32"},
                               {QT_TRANSLATE_NOOP("HDRBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"), ".pfm"}};

QLabel* rowLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The rows line up at 125 pixels; a longer translated text widens its
    // label instead of being cut, and keeps a gap before the field beside
    // it (the rows have no spacing of their own).
    label->setMinimumWidth(125);
    label->setContentsMargins(0, 0, 6, 0);
    return label;
}

// The parent layout takes ownership of the new row, so callers just fill the returned pointer and
// need not delete it.
QHBoxLayout* addRow(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft);
    layout->addLayout(row);
    return row;
}

// Creating the layout with the box as parent installs it on the box. Spacing is zero, so gaps
// between fields come from addSpacing calls and from the margin in rowLabel.
QVBoxLayout* groupLayout(QGroupBox* box)
{
    auto* layout = new QVBoxLayout(box);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSpacing(0);
    return layout;
}

// Takes the plain translated tip and wraps it here, so callers must not pass it through richTip
// themselves. The size is fixed, so a long translation does not widen the button.
QPushButton* button(const QString& text, int w, int h, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setFixedSize(w, h);
    b->setToolTip(richTip(tip));
    return b;
}

} // namespace

// Either dock may be null, and the code tests for that wherever it uses one. The controls are
// built and filled before the connections are made, so filling them here does not run the slots.
// The format list is the exception and is filled last, on purpose with its slot connected.
HDRBatchWindow::HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock, HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent)
    , m_pHDROperatorDock(operatorDock)
    , m_pPresetsDock(presetsDock)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("batch"), QIcon()));
    setWindowTitle(tr("Stapelverarbeitung"));
    setMouseTracking(true);
    // Room for 4096 entries up front, so the vector does not move its contents while it grows to
    // that size.
    m_vecBatchExposures.reserve(4096);

    auto* main = new QVBoxLayout();
    main->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    main->setSpacing(8);
    // Position 0 puts this content above whatever the base dialog has already placed in its main
    // layout.
    m_pMainLayout->insertLayout(0, main);

    // Source and output side by side.
    auto* top = new QHBoxLayout();
    main->addLayout(top);
    auto* sourceGroup = new QGroupBox(tr("Quelldaten"), this);
    auto* sourceLayout = groupLayout(sourceGroup);
    top->addWidget(sourceGroup);
    m_pOutputGroupBox = new QGroupBox(tr("Ausgabedaten"), this);
    auto* outputLayout = groupLayout(m_pOutputGroupBox);
    top->addWidget(m_pOutputGroupBox);
    main->addSpacing(10);

    QHBoxLayout* row = addRow(sourceLayout);
    row->addWidget(rowLabel(tr("Quellordner:"), sourceGroup));
    m_pSourceLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eNONE, QString(), sourceGroup);
    m_pSourceLineEdit->setFixedSize(200, 24);
    row->addWidget(m_pSourceLineEdit);
    row->addSpacing(8);
    m_pSourceButton = button(QStringLiteral("..."), 64, 24, tr("Tooltip Quellpfad auswählen"), sourceGroup);
    row->addWidget(m_pSourceButton);
    row = addRow(sourceLayout);
    QLabel* matchLabel = rowLabel(tr("Zuordnung:"), sourceGroup);
    matchLabel->hide();
    row->addWidget(matchLabel);
    m_pMatchModeComboBox = new GUI::CComboBox(sourceGroup);
    m_pMatchModeComboBox->setFixedWidth(200);
    m_pMatchModeComboBox->setToolTip(richTip(tr("Zuordnungsverfahren wählen")));
    // The item data equals the position in this list: 0 for automatic, 1 for single images, and 2
    // to 9 for the group size. defaultClicked relies on this order when it selects index 1 to get
    // single images.
    m_pMatchModeComboBox->addItem(tr("Automatische Zuordnung"), 0);
    m_pMatchModeComboBox->addItem(tr("Einzelbilder"), 1);
    for (int n = 2; n <= 9; ++n)
        m_pMatchModeComboBox->addItem(tr("%1-Bilder Gruppierung").arg(n), n);
    m_pMatchModeComboBox->hide();
    row->addWidget(m_pMatchModeComboBox);
    row = addRow(sourceLayout);
    row->addWidget(rowLabel(QStringLiteral(" "), sourceGroup));
    m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), sourceGroup);
    m_pRecursiveCheckBox->setToolTip(richTip(tr("Checkbox rekursiv")));
    row->addWidget(m_pRecursiveCheckBox);

    row = addRow(outputLayout);
    row->addWidget(rowLabel(tr("Zielordner:"), m_pOutputGroupBox));
    m_pTargetLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eNONE, QString(), m_pOutputGroupBox);
    m_pTargetLineEdit->setFixedSize(200, 24);
    row->addWidget(m_pTargetLineEdit);
    row->addSpacing(8);
    m_pTargetButton = button(QStringLiteral("..."), 64, 24, tr("Tooltip Ausgabepfad auswählen"), m_pOutputGroupBox);
    row->addWidget(m_pTargetButton);
    row = addRow(outputLayout);
    m_pTargetFormatLabel = rowLabel(tr("Zielformat:"), m_pOutputGroupBox);
    row->addWidget(m_pTargetFormatLabel);
    m_pTargetFormatComboBox = new GUI::CComboBox(m_pOutputGroupBox);
    m_pTargetFormatComboBox->setFixedWidth(200);
    m_pTargetFormatComboBox->setToolTip(richTip(tr("Speicherformat wählen")));
    row->addWidget(m_pTargetFormatComboBox);
    row = addRow(outputLayout);
    // Blank labels of the usual row width push the check boxes below the input fields. Slot 0
    // belongs to this row, while checkRow fills slots 1 and 2.
    m_pResortIndentLabels[0] = rowLabel(QStringLiteral(" "), m_pOutputGroupBox);
    m_pResortIndentLabels[0]->hide();
    row->addWidget(m_pResortIndentLabels[0]);
    m_pResortCheckBox = new QCheckBox(tr("Dateien auf Festplatte umsortieren"), m_pOutputGroupBox);
    m_pResortCheckBox->setToolTip(richTip(tr("tooltip Dateien auf Festplatte umsortieren")));
    m_pResortCheckBox->hide();
    row->addWidget(m_pResortCheckBox);
    row = addRow(outputLayout);
    m_pRenameMaskLabel = rowLabel(tr("Namensmaske:"), m_pOutputGroupBox);
    m_pRenameMaskLabel->hide();
    row->addWidget(m_pRenameMaskLabel);
    m_pRenameMaskLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eNONE, QString(), m_pOutputGroupBox);
    m_pRenameMaskLineEdit->setFixedWidth(200);
    m_pRenameMaskLineEdit->setToolTip(richTip(tr("tooltip Namensmaske LineEdit")));
    m_pRenameMaskLineEdit->hide();
    row->addWidget(m_pRenameMaskLineEdit);
    m_pRenameMaskDefaultButton = button(QString(), 18, 18, tr("Tooltip RenameMask Default Button"), m_pOutputGroupBox);
    m_pRenameMaskDefaultButton->setFlat(true);
    m_pRenameMaskDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("BatchMaskDefault"), QIcon()));
    row->addWidget(m_pRenameMaskDefaultButton);
    // Adds an indented check box row and stores the new box through the reference, so the member
    // pointer is set by the call. Label and box start hidden because they matter only for
    // resorting; SetResortOptionsVisible shows them together.
    auto checkRow = [&](int indent, QCheckBox*& box, const QString& text, const QString& tip, bool checked) {
        QHBoxLayout* r = addRow(outputLayout);
        m_pResortIndentLabels[indent] = rowLabel(QStringLiteral(" "), m_pOutputGroupBox);
        m_pResortIndentLabels[indent]->hide();
        r->addWidget(m_pResortIndentLabels[indent]);
        box = new QCheckBox(text, m_pOutputGroupBox);
        box->setToolTip(richTip(tip));
        box->setChecked(checked);
        box->hide();
        r->addWidget(box);
    };
    // The two indent numbers must match the label slots that SetResortOptionsVisible switches.
    // Deleting the originals starts unchecked, so the user has to ask for it.
    checkRow(1, m_pDeleteOriginalsCheckBox, tr("Originaldateien löschen"), tr("tooltip Originaldateien löschen"), false);
    checkRow(2, m_pSubfolderPerSeriesCheckBox, tr("Unterverzeichnis pro Sequenz anlegen"),
             tr("tooltip Unterverzeichnis anlegen"), true);

    // File filter.
    m_pFileFilterGroupBox = new QGroupBox(tr("Dateifilter"), this);
    auto* filterRow = new QHBoxLayout(m_pFileFilterGroupBox);
    filterRow->setAlignment(Qt::AlignLeft);
    filterRow->addWidget(rowLabel(tr("Dateityp:"), m_pFileFilterGroupBox));
    m_pFileTypeComboBox = new GUI::CComboBox(m_pFileFilterGroupBox);
    m_pFileTypeComboBox->setFixedSize(200, 22);
    m_pFileTypeComboBox->setToolTip(richTip(tr("tooltip Dateiextension Filter wählen")));
    // The item data are bit values. The single entries use one bit each, and 63 has the six lowest
    // bits set, so it contains 1, 2, 4, 8 and 16 and thereby each of the other choices.
    m_pFileTypeComboBox->addItem(tr("alle Bilder"), 63);
    m_pFileTypeComboBox->addItem(tr("Kamera RAW"), 8);
    m_pFileTypeComboBox->addItem(tr("Jpeg"), 1);
    m_pFileTypeComboBox->addItem(tr("Tif"), 2);
    m_pFileTypeComboBox->addItem(tr("Png"), 16);
    m_pFileTypeComboBox->addItem(tr("HDR-Formate"), 4);
    filterRow->addWidget(m_pFileTypeComboBox);
    auto* gap = new QLabel(m_pFileFilterGroupBox);
    gap->setFixedWidth(97);
    filterRow->addWidget(gap);
    filterRow->addWidget(rowLabel(tr("Textfilter:"), m_pFileFilterGroupBox));
    m_pTextFilterLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eNONE, QString(), m_pFileFilterGroupBox);
    m_pTextFilterLineEdit->setFixedSize(200, 22);
    m_pTextFilterLineEdit->setToolTip(richTip(tr("tooltip Textfilter eingeben")));
    m_pTextFilterLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    filterRow->addWidget(m_pTextFilterLineEdit);
    m_strTextFilter = m_pTextFilterLineEdit->text();
    main->addWidget(m_pFileFilterGroupBox);
    main->addSpacing(5);

    // Processing.
    m_pProcessingGroupBox = new QGroupBox(tr("Verarbeitung"), this);
    auto* processing = new QVBoxLayout(m_pProcessingGroupBox);
    auto* processingRow = new QHBoxLayout();
    processingRow->setAlignment(Qt::AlignLeft);
    processing->addLayout(processingRow);
    m_pHDRPresetComboBox = new GUI::CComboBox(m_pProcessingGroupBox);
    m_pHDRPresetComboBox->setFixedWidth(200);
    m_pHDRPresetComboBox->setMaxVisibleItems(15);
    m_pHDRPresetComboBox->setToolTip(richTip(tr("Batch HDR Preset")));
    // Names are copied from the dock once, at construction. Later code matches the two lists by
    // text rather than by index, so they may differ in order or length.
    if (m_pHDROperatorDock && m_pHDROperatorDock->m_pHDRPresetComboBox)
        for (int i = 0; i < m_pHDROperatorDock->m_pHDRPresetComboBox->count(); ++i)
            m_pHDRPresetComboBox->addItem(m_pHDROperatorDock->m_pHDRPresetComboBox->itemText(i));
    m_pHDRPresetComboBox->hide();
    processingRow->addWidget(m_pHDRPresetComboBox);
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pProcessingGroupBox);
    m_pPanoramaCheckBox->setToolTip(richTip(tr("tooltip 360 Grad Panorama mode")));
    processingRow->addWidget(m_pPanoramaCheckBox);
    processingRow->addSpacing(18);
    m_pPPPresetLabel = rowLabel(tr("PP Voreinstellung Zarod/Ferrane:"), m_pProcessingGroupBox);
    processingRow->addWidget(m_pPPPresetLabel);
    m_pPPPresetComboBox = new GUI::CComboBox(m_pProcessingGroupBox);
    // 200 pixels, wider where a preset's translated name needs more.
    m_pPPPresetComboBox->setMinimumWidth(200);
    m_pPPPresetComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pPPPresetComboBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pPPPresetComboBox->setMaxVisibleItems(15);
    m_pPPPresetComboBox->setToolTip(richTip(tr("Batch PostProcessing Preset")));
    processingRow->addWidget(m_pPPPresetComboBox);
    m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"), m_pProcessingGroupBox);
    m_pOptimizerCheckBox->setToolTip(richTip(tr("tooltip automatische Bildoptimierung")));
    processing->addWidget(m_pOptimizerCheckBox);
    processing->addSpacing(8);
    main->addWidget(m_pProcessingGroupBox);
    main->addSpacing(10);

    // The series list, newest on top.
    m_strImagesTitle = tr("Bilder");
    m_pImagesGroupBox = new QGroupBox(m_strImagesTitle, this);
    m_pImagesGroupBox->setToolTip(richTip(tr("Batch Einzelbildbereich")));
    auto* imagesLayout = new QVBoxLayout(m_pImagesGroupBox);
    m_pSeriesScrollArea = new QScrollArea(m_pImagesGroupBox);
    m_pSeriesScrollArea->setAlignment(Qt::AlignTop);
    m_pSeriesScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSeriesScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSeriesScrollArea->setMinimumWidth(802);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A first height from the screen: 1080 pixels give 405 and 768 give 120, as does a missing
    // screen. setWindowSize replaces it once a window mode is set.
    m_pSeriesScrollArea->setFixedHeight(screen && screen->geometry().height() > 899 ? 405 : 120);
    m_pSeriesContainer = new QWidget();
    m_pSeriesContainer->setContentsMargins(-6, 5, 11, 5);
    m_pSeriesLayout = new QVBoxLayout(m_pSeriesContainer);
    m_pSeriesLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps the container at the size its layout asks for, so it grows with the series added and
    // the scroll area can tell how far to scroll.
    m_pSeriesLayout->setSizeConstraint(QLayout::SetFixedSize);
    // With this direction a widget appended at the end of the layout appears at the top, so adding
    // in the usual way gives the newest-first order.
    m_pSeriesLayout->setDirection(QBoxLayout::BottomToTop);
    // The container was created without a parent; the scroll area takes ownership here. Its layout
    // has to be installed before this call, otherwise Qt may not show the contents.
    m_pSeriesScrollArea->setWidget(m_pSeriesContainer);
    imagesLayout->addWidget(m_pSeriesScrollArea);
    main->addWidget(m_pImagesGroupBox);
    main->addSpacing(8);

    m_pStatusLabel = new QLabel(this);
    main->addWidget(m_pStatusLabel);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
    main->addWidget(m_pProgressBar);

    auto* buttons = new QHBoxLayout();
    main->addLayout(buttons);
    m_pDefaultButton = button(QString(), 34, 34, tr("Stapelverarbeitung auf Standardwerte zurücksetzen"), this);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault"), QIcon()));
    buttons->addWidget(m_pDefaultButton);
    m_pCancelButton = button(tr("Abbrechen"), 106, 34, tr("Stapelverarbeitung Abbrechen"), this);
    buttons->addWidget(m_pCancelButton);
    buttons->addSpacing(12);
    // Created without text; defaultClicked writes the caption when the window is opened.
    m_pStartButton = button(QString(), 106, 34, tr("Stapelverarbeitung starten"), this);
    buttons->addWidget(m_pStartButton);
    m_pCloseBrowserButton = button(tr("Batchbutton Beenden"), 106, 34, tr("Browser beenden"), this);
    m_pCloseBrowserButton->hide();
    buttons->addWidget(m_pCloseBrowserButton);
    if (g_pHDRMainWindow) {
        g_pHDRMainWindow->SetButtonStyleCancel(m_pCancelButton);
        g_pHDRMainWindow->SetButtonStyleApply(m_pStartButton);
    }

    CreateInfoArea();
    s_pPreviewLabel = new QLabel(this);
    // A placeholder of one pixel, so the label takes practically no room in the info area until
    // there is a preview. It is a child of this window even if there is no info layout to put it
    // in.
    s_pPreviewLabel->setFixedSize(1, 1);
    if (m_pInfoLayout)
        m_pInfoLayout->addWidget(s_pPreviewLabel);

    // Source and target share one slot, so a change to either path is handled in the same place.
    // Text set by the program also emits textChanged, which lets a dropped folder act like a typed
    // one.
    connect(m_pSourceLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pSourceButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);
    connect(m_pMatchModeComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::matchModeSelected);
    // The check boxes use clicked, which Qt does not emit for setChecked, so resetting them in
    // code leaves the slots alone. The combo boxes use currentIndexChanged, which also fires for
    // changes by code; places that must stay quiet therefore block signals.
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
    connect(m_pTargetLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pTargetButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);
    connect(m_pTargetFormatComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::formatComboBoxIndexChanged);
    connect(m_pResortCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::resortOnlyClicked);
    connect(m_pRenameMaskLineEdit, &GUI::CLineEdit::SigEditingFinished, this,
            &HDRBatchWindow::resortMaskLineEditTextChanged);
    connect(m_pRenameMaskDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::resortMaskDefaultButtonClicked);
    connect(m_pFileTypeComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::extensionSelected);
    connect(m_pTextFilterLineEdit, &GUI::CLineEdit::SigEditingFinished, this, &HDRBatchWindow::filterTextChanged);
    connect(m_pHDRPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::operatorSelected);
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::panoramaModeClicked);
    connect(m_pPPPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pCloseBrowserButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);

    // Has to come after the connections, because selecting the saved format is meant to reach
    // formatComboBoxIndexChanged.
    FillFormatComboBox();
    // The RAW development window belongs to the main window and is not created here, so the main
    // window must already have it for this connection to be made. Qt drops the connection when
    // this dialog is destroyed.
    if (g_pHDRMainWindow && g_pHDRMainWindow->m_pRAWDevelopmentWindow)
        connect(g_pHDRMainWindow->m_pRAWDevelopmentWindow, &HDRRAWDevelopmentWindow::closed, this,
                &HDRBatchWindow::rawDevelopmentClosed);
}

// Background work is ended before the exposures are cleared, so that none of it can outlast them.
HDRBatchWindow::~HDRBatchWindow()
{
    stopPreviewCalculation();
    stopImageLoading();
    if (m_pProcessThread) {
        // The request is set before waiting, so that the thread can stop early. The wait has no
        // time limit, and it must come before the delete because destroying a running QThread
        // aborts the program.
        m_bCancelRequested = true;
        m_pProcessThread->wait();
        delete m_pProcessThread;
        m_pProcessThread = nullptr;
    }
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    clearBatchExposures();
    // Qt deletes the label itself as a child of this window; only the shared pointer has to be
    // reset, and only if it refers to this window's label.
    if (s_pPreviewLabel && s_pPreviewLabel->window() == this)
        s_pPreviewLabel = nullptr;
}

bool HDRBatchWindow::caseInsensitiveGreaterThan(const QString& a, const QString& b)
{
    return BatchRules::CaseInsensitiveGreaterThan(a, b);
}

// Mode 0 is batch processing, and another value means the browser. The mode is stored first
// because setWindowSize reads it at the end. In the browser the output group disappears, so the
// source field grows from 200 to 627 pixels.
void HDRBatchWindow::setWindowMode(int mode)
{
    m_iWindowMode = mode;
    const bool browser = mode != 0;
    setWindowTitle(browser ? tr("Bilddaten-Browser") : tr("Stapelverarbeitung"));
    m_pSourceLineEdit->setFixedWidth(browser ? 627 : 200);
    m_pProcessingGroupBox->setVisible(!browser);
    m_pOutputGroupBox->setVisible(!browser);
    m_pStatusLabel->show();
    m_pDefaultButton->setVisible(!browser);
    m_pCancelButton->setVisible(!browser);
    m_pStartButton->setVisible(!browser);
    m_pCloseBrowserButton->setVisible(browser);
    m_pSeriesLayout->setSpacing(browser ? 19 : 12);
    setWindowSize(false);
}

// Mode 0 stands for post-processing and shows its preset, panorama and optimiser controls. The
// format list is not refilled here; that happens in FillFormatComboBox when the window is next
// opened.
void HDRBatchWindow::setHDRMode(int mode)
{
    m_iHDRMode = mode;
    const bool pp = mode == 0;
    m_pPPPresetLabel->setVisible(pp);
    m_pPPPresetComboBox->setVisible(pp);
    m_pPanoramaCheckBox->setVisible(pp);
    m_pOptimizerCheckBox->setVisible(pp);
    SetResortOptionsVisible();
}

void HDRBatchWindow::setWindowSize(bool bCompact)
{
    // Without a main window the height counts as 0, and BatchRules decides what height the list
    // gets from that.
    const int height = g_pHDRMainWindow ? g_pHDRMainWindow->height() : 0;
    m_pSeriesScrollArea->setFixedHeight(BatchRules::SeriesAreaHeight(m_iWindowMode != 0, bCompact, height));
}

// ---------------------------------------------------------------- formats

QString HDRBatchWindow::SaveFormatFilePath()
{
    // The folder need not exist yet. Reading checks for the file first, and SaveFormatToSettings
    // creates the folder before it writes.
    return QDir::homePath() + QStringLiteral("/Zarod Lumetra 6 Pro/batchsaveformat.ini");
}

void HDRBatchWindow::FillFormatComboBox()
{
    // Qt selects entry 0 by itself when the first item enters an empty list. With signals on, that
    // would write 0 over the saved format before it has been read.
    m_pTargetFormatComboBox->blockSignals(true);
    m_pTargetFormatComboBox->clear();
    if (m_iHDRMode != 0)
        for (const SFormat& f : kHDRFormats)
            m_pTargetFormatComboBox->addItem(QIcon(), tr(f.text), QString::fromLatin1(f.extension));
    else
        for (const SFormat& f : kPPFormats)
            m_pTargetFormatComboBox->addItem(QIcon(), tr(f.text), QString::fromLatin1(f.extension));
    m_pTargetFormatComboBox->blockSignals(false);
    // Selected with the signals on: a changed entry is printed and written
    // back like a choice of the user.
    m_pTargetFormatComboBox->setCurrentIndex(SaveFormatFromSettings());
}

// Falls back to 0 in the HDR modes and to 1 for post-processing when the file or the key is
// missing. Each kind has its own key because the same number means a different format in the other
// table. A stored text that is not a number reads as 0.
int HDRBatchWindow::SaveFormatFromSettings() const
{
    const bool hdr = m_iHDRMode != 0;
    int result = hdr ? 0 : 1;
    const QString path = SaveFormatFilePath();
    if (QFileInfo::exists(path)) {
        QSettings settings(path, QSettings::IniFormat);
        const QString key = hdr ? QStringLiteral("saveformat_fusion") : QStringLiteral("saveformat_pp");
        if (settings.contains(key))
            result = settings.value(key).toInt();
    }
    return result;
}

void HDRBatchWindow::SaveFormatToSettings(int index) const
{
    // QSettings is given a plain file path, so its folder is made first; mkpath also succeeds when
    // the folder is already there.
    QDir().mkpath(QFileInfo(SaveFormatFilePath()).absolutePath());
    QSettings settings(SaveFormatFilePath(), QSettings::IniFormat);
    settings.setValue(m_iHDRMode != 0 ? QStringLiteral("saveformat_fusion") : QStringLiteral("saveformat_pp"), index);
}

// The default here is the format saved last, not a fixed one. If it is already selected, Qt emits
// no signal and nothing is written.
void HDRBatchWindow::SetFormatComboBoxIndexToDefault()
{
    m_pTargetFormatComboBox->setCurrentIndex(SaveFormatFromSettings());
}

void HDRBatchWindow::formatComboBoxIndexChanged(int index)
{
    std::cout << "index: " << index << std::endl;
    // An index of -1 means that no entry is selected. Skipping it keeps the last real choice in
    // the file.
    if (index >= 0)
        SaveFormatToSettings(index);
}

// Runs for the button, but also from DoShowBatchWindowActions and done, so it must work at both
// ends of a session. Some of the changes reach slots: the path fields emit textChanged, and the
// preset list may start a preview.
void HDRBatchWindow::defaultClicked()
{
    m_pSourceLineEdit->setText(QString());
    // Falls back to unchecked when the options window or its check box does not exist.
    m_pRecursiveCheckBox->setChecked(g_pOptionsWindow && g_pOptionsWindow->m_pBatchRecsursiveCheckBox &&
                                     g_pOptionsWindow->m_pBatchRecsursiveCheckBox->isChecked());
    m_pMatchModeComboBox->setCurrentIndex(1);
    m_pTargetLineEdit->setText(QString());
    SetFormatComboBoxIndexToDefault();
    if (m_pHDROperatorDock && m_pHDROperatorDock->m_pHDRPresetComboBox) {
        GUI::CComboBox* dockCombo = m_pHDROperatorDock->m_pHDRPresetComboBox;
        // Blocked so that taking over the dock's choice does not run operatorSelected and start a
        // preview. If the dock's text is not in the list, findText gives -1 and the selection is
        // cleared.
        m_pHDRPresetComboBox->blockSignals(true);
        m_pHDRPresetComboBox->setCurrentIndex(m_pHDRPresetComboBox->findText(dockCombo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        m_pHDRPresetComboBox->blockSignals(false);
        const int found = dockCombo->findText(m_pHDRPresetComboBox->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found >= 0) {
            // Holds back the signals of the dock widget itself; its combo box still emits its own.
            // The former state is restored afterwards, so a block set by a caller stays in place.
            const bool blocked = m_pHDROperatorDock->blockSignals(true);
            dockCombo->setCurrentIndex(found);
            m_pHDROperatorDock->blockSignals(blocked);
        }
    }
    if (m_pPresetsDock) {
        // The combo box holds just the visible tiles, so the position is counted over those and
        // not taken from the tile index. With tiles 0 and 2 visible, 1 hidden and the preview
        // calculated for 2, chosen becomes 1. If several tiles have a preview the last one wins,
        // and with none it stays 0.
        int position = 0, listed = 0, chosen = 0;
        for (int i = 0; i < m_pPresetsDock->PresetCount(); ++i) {
            HDRPresetGroupBox* tile = m_pPresetsDock->GetPresetGroupBox(i);
            if (!tile || !tile->m_bVisible)
                continue;
            if (tile->m_bPreviewCalculated)
                chosen = position;
            ++position;
            ++listed;
        }
        // With no visible tile the list is left alone, as there is nothing to select.
        if (listed > 0)
            m_pPPPresetComboBox->setCurrentIndex(chosen);
    }
    m_pPanoramaCheckBox->setChecked(false);
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    m_pResortCheckBox->setChecked(false);
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    clearPreviewLabel();
    // setChecked above emits no clicked signal, so the dependent rows have to be brought into line
    // by hand.
    SetResortOptionsVisible();
    m_bStartRequested = false;
}

// ---------------------------------------------------------------- show and leave

void HDRBatchWindow::showEvent(QShowEvent* event)
{
    // Only an opening by the program saves the user's settings and resets the
    // controls. A spontaneous show (the window restored from minimised, or
    // re-shown by the window system) is the same session going on: running
    // the actions again would save the batch values over the user's and
    // throw away the folders and series already chosen.
    if (!event->spontaneous())
        DoShowBatchWindowActions();
    HDRInfoDialog::showEvent(event);
}

// Global values are read into members before they are replaced, and DoLeaveBatchWindowActions
// writes them back. A new override for the batch session needs both halves, otherwise the batch
// value stays in force after closing.
void HDRBatchWindow::DoShowBatchWindowActions()
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << std::string(62, '-') << "\nHDRBatchWindow::DoShowBatchWindowActions()" << std::endl;
    MP_UI_SetIsBatchMode(1);
    // Textures are loaded up front, before previews or a run are started from this window.
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->LoadAllTexturesIfNeeded();
    // A batch runs without the structure assistant's type; the user's type
    // comes back when the window is left.
    if (g_pHDRPostProcessingDockWidget) {
        m_iSavedStructureType = g_pHDRPostProcessingDockWidget->getStructureType();
        g_pHDRPostProcessingDockWidget->setStructureType(0);
    }
    // Read after the log line above, which still depends on the user's setting, and then switched
    // off for the session.
    m_iSavedKernelOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);
    m_iSavedTonemappingMultipleMode = MP_UI_GetTonemappingMultipleMode();
    MP_UI_SetTonemappingMultipleMode(0);
    // The optimiser buttons must be remembered before optimizerModeClicked sets them all to one
    // state, or the user's selection would be lost.
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->RememberOptimizerForBatchProcessing();
    optimizerModeClicked();

    setStyleSheet(GUI::ReplaceStyleSheetCodes(QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }")));
    if (s_pPreviewLabel)
        s_pPreviewLabel->setStyleSheet(GUI::ReplaceStyleSheetCodes(
            QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));
    // The saved text goes back into the info dock in done, so it has to be taken before the batch
    // text replaces it.
    if (g_pInfoDockWidget) {
        g_pInfoDockWidget->m_sSavedText = g_pInfoDockWidget->m_sText;
        g_pInfoDockWidget->UpdateText(m_iWindowMode != 0 ? tr("HDRBatchWindowBrowser Infotext color")
                                                         : tr("HDRBatchWindow Infotext color"));
    }

    m_pPPPresetComboBox->blockSignals(true);
    m_pPPPresetComboBox->clear();
    if (m_pPresetsDock)
        for (int i = 0; i < m_pPresetsDock->PresetCount(); ++i) {
            HDRPresetGroupBox* tile = m_pPresetsDock->GetPresetGroupBox(i);
            // The item data is the tile index, which differs from the list position once a tile is
            // hidden: with tiles 0 and 2 visible, position 1 carries 2. presetSelected reads this
            // data.
            if (tile && tile->m_bVisible)
                m_pPPPresetComboBox->addItem(tile->title(), i);
        }
    // Filling the list leaves entry 0 selected. Going back to -1 makes the selection in
    // defaultClicked a real change even when it picks 0, so presetSelected runs and the preset
    // index is set.
    m_pPPPresetComboBox->setCurrentIndex(-1);
    m_pPPPresetComboBox->blockSignals(false);
    // A static member, so the option applies to the exposure widgets as a class and is read again
    // at each opening.
    HDRBatchExposureWidget::s_bAddExtension = g_pOptionsWindow && g_pOptionsWindow->m_pBatchAutoAddExtensionCheckBox &&
                                              g_pOptionsWindow->m_pBatchAutoAddExtensionCheckBox->isChecked();

    // Placed after the preset list is filled, since it selects an entry there, and before the
    // folder is entered, since it empties the source field.
    defaultClicked();

    QString folder;
    if (m_iWindowMode == 1 && g_pOptionsWindow && g_pOptionsWindow->m_pBatchAutoLoadCheckBox &&
        g_pOptionsWindow->m_pBatchAutoLoadCheckBox->isChecked() && g_pHDRMainWindow) {
        folder = g_pHDRMainWindow->pathfromFolderSettings(QStringLiteral("lastDialogPath"));
        if (!g_pOptionsWindow->GetPath(1).isEmpty())
            folder = g_pOptionsWindow->GetPath(2);
    }
    // A dropped folder takes precedence over the automatic one. It is cleared once used, so the
    // next opening does not load it again.
    if (!m_strDragDropFolder.isEmpty()) {
        folder = m_strDragDropFolder;
        m_strDragDropFolder.clear();
    }
    if (!folder.isEmpty())
        m_pSourceLineEdit->setText(folder);
    m_vecSeriesToOpen.clear();
    m_lstSelectedFiles.clear();
    // Still the user's value at this point: defaultClicked only unticked the box, and that does
    // not run panoramaModeClicked. For the same reason the global mode has to be set to 0
    // explicitly below.
    m_iSavedPanoramaMode = MP_UI_GetPanoramaMode();
    m_pPanoramaCheckBox->setChecked(false);
    MP_UI_SetPanoramaMode(0);
    // The HDR mode may have changed since the list was last filled, so the formats are built again
    // for the current one.
    FillFormatComboBox();
    SetResortOptionsVisible();
}

void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    // closeEvent and reject both call this, so one closing can come through twice. The batch flag
    // lets the first call restore the settings and makes later ones return at once.
    if (MP_UI_GetIsBatchMode() == 0)
        return;
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << std::string(62, '-') << "\nHDRBatchWindow::DoLeaveBatchWindowActions()" << std::endl;
    MP_UI_SetShowExecuteKernelOutput(m_iSavedKernelOutput);
    MP_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->setStructureType(m_iSavedStructureType);
    MP_UI_SetTonemappingMultipleMode(m_iSavedTonemappingMultipleMode);
    // Counterpart of RememberOptimizerForBatchProcessing; it undoes the uniform button state set
    // by optimizerModeClicked.
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->RecoverOptimizerForBatchProcessing();
    // Cleared at the end, which closes the session and arms the check at the top for repeated
    // calls.
    MP_UI_SetIsBatchMode(0);
}

void HDRBatchWindow::closeEvent(QCloseEvent* event)
{
    if (m_pProcessThread || m_pProgressThread) {
        // A run in progress ends through its own progress window.
        event->ignore();
        return;
    }
    // Settings are restored before the base class handles the event, so they are back in place by
    // the time the dialog closes.
    DoLeaveBatchWindowActions();
    HDRInfoDialog::closeEvent(event);
}

// Qt dialogs also get here directly, for example with the Escape key, without a close event. The
// test for a run in progress and the restoring are therefore repeated here.
void HDRBatchWindow::reject()
{
    if (m_pProcessThread || m_pProgressThread)
        return;
    DoLeaveBatchWindowActions();
    HDRInfoDialog::reject();
}

void HDRBatchWindow::cancelClicked()
{
    // Used by the cancel button and by the browser's close button. It goes through closeEvent, so
    // it has no effect while a process or progress thread exists.
    close();
}

void HDRBatchWindow::done(int result)
{
    // Puts back the text that DoShowBatchWindowActions took from the info dock. prepare and
    // rawDevelopmentClosed keep that saved text intact in the meantime.
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->UpdateText(g_pInfoDockWidget->m_sSavedText);
    defaultClicked();
    MP_UI_SetAnimCount(0);
    HDRInfoDialog::done(result);
}

// ---------------------------------------------------------------- switches

void HDRBatchWindow::panoramaModeClicked()
{
    // Reached by user clicks only; code that changes the box has to set the global mode itself.
    MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0);
}

// Also called directly on opening, so that the panel matches the check box without a click. It
// sets the buttons as a whole, so a selection of single ones does not survive it.
void HDRBatchWindow::optimizerModeClicked()
{
    if (!g_pHDRPostProcessingDockWidget || !g_pHDRPostProcessingDockWidget->OptimiserPanel())
        return;
    if (m_pOptimizerCheckBox->isChecked())
        g_pHDRPostProcessingDockWidget->OptimiserPanel()->SetAllOptimizerButtonsActive();
    else
        g_pHDRPostProcessingDockWidget->OptimiserPanel()->SetAllOptimizerButtonsInActive();
}

void HDRBatchWindow::presetSelected(int)
{
    // The mutex is recursive, so methods called from here may lock it again on the same thread
    // without blocking themselves.
    QMutexLocker<QRecursiveMutex> lock(&m_Mutex);
    // Takes the tile index from the item data, not the list position. With no entry selected the
    // data is invalid and toUInt gives 0.
    s_uiCurrentPPPresetIdx = m_pPPPresetComboBox->currentData().toUInt();
    startPreviewCalculation(-1, -1, false);
}

void HDRBatchWindow::operatorSelected(int)
{
    QMutexLocker<QRecursiveMutex> lock(&m_Mutex);
    if (m_pHDROperatorDock && m_pHDROperatorDock->m_pHDRPresetComboBox) {
        GUI::CComboBox* dockCombo = m_pHDROperatorDock->m_pHDRPresetComboBox;
        const int found =
            dockCombo->findText(m_pHDRPresetComboBox->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        // If the dock has no preset of this name, its selection stays as it was, but the preview
        // is still started below.
        if (found >= 0) {
            const bool blocked = m_pHDROperatorDock->blockSignals(true);
            dockCombo->setCurrentIndex(found);
            m_pHDROperatorDock->blockSignals(blocked);
        }
    }
    startPreviewCalculation(-1, -1, true);
}

// ---------------------------------------------------------------- RAW options

void HDRBatchWindow::prepare()
{
    // Kept while the RAW development window is open. rawDevelopmentClosed writes it back, so done
    // still finds the text from before the batch session.
    if (g_pInfoDockWidget)
        m_strSavedInfoText = g_pInfoDockWidget->m_sSavedText;
    if (g_pHDRMainWindow && g_pHDRMainWindow->m_pRAWDevelopmentWindow)
        g_pHDRMainWindow->m_pRAWDevelopmentWindow->setVisible(true);
}

void HDRBatchWindow::rawDevelopmentClosed()
{
    // The signal comes from a window shared with the main window, so it can arrive while this
    // dialog is not on screen; then nothing here may change.
    if (!isVisible())
        return;
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->m_sSavedText = m_strSavedInfoText;
    GUI::IMainWindowServices* mainWindow = GUI::MainWindowServices();
    if (!mainWindow)
        return;
    mainWindow->SetInfoDockVisible(false);
    const bool showInfo = mainWindow->IsShowInfoActChecked();
    // Brings this dialog's info button and view into line with the main window's menu entry.
    // Resize runs only when the state really differs, so the layout is otherwise left alone.
    if (m_pInfoButton && m_pInfoView && m_pInfoButton->isChecked() != showInfo) {
        m_pInfoButton->setChecked(showInfo);
        m_pInfoView->setVisible(showInfo);
        Resize(false);
    }
}

// ---------------------------------------------------------------- target folder

void HDRBatchWindow::selectTarget()
{
    // The start folder is the one already in the field. If that is empty, the result folder from
    // the options is used, and failing that the folder of the last dialog.
    QString start = m_pTargetLineEdit->text();
    const QString results = g_pOptionsWindow ? g_pOptionsWindow->GetPath(3) : QString();
    if (start.isEmpty()) {
        if (g_pHDRMainWindow)
            start = g_pHDRMainWindow->pathfromFolderSettings(QStringLiteral("lastDialogPath"));
        if (!results.isEmpty())
            start = results;
    }
    const QString answer = s_DirectoryQuestion
                               ? s_DirectoryQuestion(tr("Zielpfad auswählen"), start)
                               : QFileDialog::getExistingDirectory(this, tr("Zielpfad auswählen"), start,
                                                                   QFileDialog::ShowDirsOnly);
    // An empty answer means the user cancelled; the field and the remembered folder stay as they
    // are.
    if (answer.isEmpty())
        return;
    // The choice is remembered as the last dialog folder only if the options name no result
    // folder, because otherwise that folder is the starting point.
    if (results.isEmpty() && g_pHDRMainWindow)
        g_pHDRMainWindow->pathToFolderSettings(answer, QStringLiteral("lastDialogPath"), false);
    // QLineEdit emits textChanged only for a different text. Emptying the field first makes
    // pathChanged run even when the same folder is picked again.
    m_pTargetLineEdit->setText(QString());
    m_pTargetLineEdit->setText(answer);
}

// ---------------------------------------------------------------- resort options

void HDRBatchWindow::SetResortOptionsVisible()
{
    // Resorting moves files instead of converting them, so the mask and its options take the place
    // of the target format and the processing group. The processing group also needs window mode
    // 0, so the browser keeps it hidden either way.
    const bool resort = m_pResortCheckBox->isChecked();
    m_pRenameMaskLabel->setVisible(resort);
    m_pRenameMaskLineEdit->setVisible(resort);
    m_pRenameMaskDefaultButton->setVisible(resort);
    m_pResortIndentLabels[1]->setVisible(resort);
    m_pResortIndentLabels[2]->setVisible(resort);
    m_pDeleteOriginalsCheckBox->setVisible(resort);
    m_pSubfolderPerSeriesCheckBox->setVisible(resort);
    m_pTargetFormatLabel->setVisible(!resort);
    m_pTargetFormatComboBox->setVisible(!resort);
    m_pProcessingGroupBox->setVisible(m_iWindowMode == 0 && !resort);
}

void HDRBatchWindow::resortOnlyClicked()
{
    // The warning appears only when the user ticks the box, since a reset by code does not emit
    // clicked. It has a single button and the result is not read, so it informs but does not offer
    // a way back.
    if (m_pResortCheckBox->isChecked())
    {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Batch Dateisortierung wurde aktiviert."),
                          QString(), tr("Ok"));
        box.exec();
    }
    SetResortOptionsVisible();
}

void HDRBatchWindow::resortMaskLineEditTextChanged()
{
    const QString mask = BatchRules::SanitiseMask(m_pRenameMaskLineEdit->text());
    // Writing the cleaned mask back must not start this slot again, so signals are held for the
    // moment. Restoring the former state rather than simply unblocking respects a block set
    // elsewhere.
    const bool blocked = m_pRenameMaskLineEdit->blockSignals(true);
    m_pRenameMaskLineEdit->setText(mask);
    m_pRenameMaskLineEdit->blockSignals(blocked);
}

void HDRBatchWindow::resortMaskDefaultButtonClicked()
{
    // Replaces a typed mask without asking. The text is a plain literal and not translated, so the
    // default mask is the same in each language.
    m_pRenameMaskLineEdit->setText(QStringLiteral("Name_###_##"));
}
