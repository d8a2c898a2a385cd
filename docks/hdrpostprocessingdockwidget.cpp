/*
 * Builds the dock in which operators are picked from two catalogue lists, put into a chain and
 * given their parameters, and switches that dock between a finalise and an expert mode. The
 * constructor makes all sections first, then reads the catalogue and creates one list item, one
 * parameter set and one parameter page per entry, all under the same index. Items carry the
 * operator's id in Qt::UserRole, and lookups go from that id to the catalogue index and from there
 * to item or page. Filter buttons and the search text only hide or show items, after which the
 * headers are counted anew. Changes that affect the picture go through UpdatePostProcessing(),
 * which marks the current chain outdated and emits a signal.
 */
#include "hdrpostprocessingdockwidget.h"

#include "PPToolWindows.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "GUI_AppServices.h"
#include "GUI_Helper.h"
#include "GUI_LineEdit.h"
#include "GUI_MessageBox.h"
#include "MP_calc.h"
#include "MP_catalogue.h"
#include "MP_settings.h"
#include "PPCatalogueLists.h"
#include "PPChainList.h"
#include "PPFilmTypePanel.h"
#include "PPOptimiserPanel.h"
#include "PPSCAPanel.h"
#include "PPColorTonesPanel.h"
#include "PPGrainPanel.h"
#include "PPExpertInfoPanel.h"
#include "PPStencilPanel.h"
#include "PPGreyConversionPanel.h"
#include "PPStructurePanel.h"
#include "PPRadarPanel.h"
#include "PPMultipleTonemappingPanel.h"
#include "hdrcollapsible.h"
#include "hdrslider.h"
#include "modelsettings.h"
#include "userfolders.h"
#include "postprocessing/CPostProcessing.h"
#include "usagecounter.h"

// The dock built last. The constructor sets it and the destructor clears it, so it is null before
// the first dock and after the last one.
HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget = nullptr;

namespace {

// Values above 8 take the colour of entry 8, so a category of 12 still reads inside the table. The
// colour is more than decoration: updateFilterList() compares an item's background with it to find
// the item's category.
QColor categoryColor(unsigned int category)
{
    const auto& c = COperatorCatalogue::s_PPOperatorColors[std::min(category, 8u)];
    return QColor(c[0], c[1], c[2], c[3]);
}

// Counts by the items' own hidden flag, so the number is right even while the list or its whole
// section is not on the screen.
int visibleCount(const QListWidget* list)
{
    int n = 0;
    for (int i = 0; i < list->count(); ++i)
        n += list->item(i)->isHidden() ? 0 : 1;
    return n;
}

} // namespace

// Has to be set before the dock is constructed, as the constructor is where it is asked. While it
// is empty the add-on step is skipped.
std::function<QStringList()> HDRPostProcessingDockWidget::s_AddonXmlNames;

// The order of the steps matters. The filter stack needs the lists and category buttons made
// earlier, the pages need the stacked widget made with the filter stack, and the lists, filters
// and headers need the catalogue items. Sections that append themselves to m_pContentLayout stand
// in the column in the order of these calls.
HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // Every step of the build is timed on the engine's clock; the lines go
    // to the start-up log, which takes the standard output stream.
    double stepStart = MP_UI_GetActualTime();
    // Captures stepStart by reference so that each call both prints the time since the previous
    // one, cut to whole milliseconds, and starts the next measurement.
    const auto stepDone = [&stepStart](const char* label) {
        std::cout << ' ' << int(MP_UI_CalcTimeDifference(stepStart)) << label << std::endl;
        stepStart = MP_UI_GetActualTime();
    };
    // The dock starts at the docks' width, made for the German texts; its
    // English and French texts and the operator pages need more, so the
    // user may widen it. The main window's state ("window.ini") keeps the
    // width.
    setMinimumWidth(minimumWidth());
    setMaximumWidth(QWIDGETSIZE_MAX);
    // A plain widget carrying the dock base's title layout stands in for the
    // dock's title bar, so the editing-mode row is the title bar.
    auto* titleBar = new QWidget(this);
    titleBar->setLayout(m_pTitleLayout);
    setTitleBarWidget(titleBar);
    m_pContentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The content widget is held at its layout's size hint, so the column shrinks and grows as
    // sections are hidden and shown.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(19);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    // Set before any panel is made, so code that runs during the build can already reach the dock;
    // most member widgets do not exist yet at that point.
    g_pHDRPostProcessingDockWidget = this;
    stepDone(" ms - Clear Data");
    // The optimisers' automatic values and learned trends live in their
    // panel, which reads the trends as it is made; it takes its place in the
    // column later.
    m_pOptimiserPanel = new PPOptimiserPanel(this, Platform::userDataFolder() + QStringLiteral("optimizer.ini"));
    stepDone(" ms - SetupOptimizerTrends");

    InitializeEditingMode();
    stepDone(" ms - InitializeEditingMode");
    InitializeExportArea();
    stepDone(" ms - InitializeExportArea");
    InitializeRadarLabel();
    stepDone(" ms - InitializeRadarLabel");
    InitializePointOfInterestArea();
    stepDone(" ms - InitializePointOfInterestArea");
    InitializeExpertInfoArea();
    stepDone(" ms - InitializeExpertInfoArea");
    InitializeSCAArea();
    stepDone(" ms - InitializeSCAArea");
    InitializeTonemappingPostprocessList();
    stepDone(" ms - InitializeTonemappingPostprocessList");
    InitializeGreyConversion();
    stepDone(" ms - InitializeGreyConversion");
    InitializeFilmtypes();
    stepDone(" ms - InitializeFilmtypes");
    InitializeMultipleTonemapping();
    stepDone(" ms - InitializeMultipleTonemapping");
    InitializeStructureDetection();
    stepDone(" ms - InitializeStructureDetection");
    InitializeOptimizerArea();
    stepDone(" ms - InitializeOptimizerArea");
    InitializeColorTones();
    stepDone(" ms - InitializeColorTones");
    InitializeGrainEngine();
    stepDone(" ms - InitializeGrainEngine");
    InitializeSelectivePainter();
    stepDone(" ms - InitializeSelectivePainter");
    InitializeStencilPainter();
    stepDone(" ms - InitializeStencilPainter");
    InitializeWebAnimArea();
    stepDone(" ms - InitializeWebAnimArea");
    InitializeFilterStack();
    stepDone(" ms - InitializeFilterStack");

    // The program's entries are read and given their pages first, so they hold the lowest indices
    // and the add-ons' entries are appended after them.
    m_Catalogue.AddFromResource();
    AddEffectsToStackedWidget();
    stepDone(" ms - AddEffectsToStackedWidget");
    // The operators of the add-ons accepted at start follow the program's.
    if (s_AddonXmlNames) {
        // The folder ends with a separator, as the path of "optimizer.ini" above shows, and
        // chop(1) takes that one character off for AddFromAddon().
        QString folder = Platform::userDataFolder();
        folder.chop(1);
        for (const QString& name : s_AddonXmlNames())
            m_Catalogue.AddFromAddon(folder, name);
        AddEffectsToStackedWidget();
    }
    stepDone(" ms - Addons AddEffectsToStackedWidget");
    // Runs once, after both batches, so that add-on operators are sorted in among the others of
    // their category.
    AddEffectsToListWidgets();
    stepDone(" ms - AddEffectsToListWidgets");
    RecalcExpertInfoArea();
    stepDone(" ms - RecalcExpertInfoArea");
    updateListHeader();
    stepDone(" ms - updateListHeader");
    updateFilterTMList();
    // Restarts the clock, so the time updateFilterTMList() took is not counted as part of the
    // style sheet step.
    stepStart = MP_UI_GetActualTime();
    SetDynamicStyleSheets();
    stepDone(" ms - SetDynamicStyleSheets");
    // Goes through a click and so through updateFilterList(), which is why the effect list has to
    // be filled by now.
    ResetAllFilterButtons();
    stepDone(" ms - ResetAllFilterButtons");
    // The finalise button was created checked, so the dock comes up in that mode.
    SetupDockWidgetByMode();
    stepDone(" ms - SetupDockWidgetByMode");
    UpdateToolButtons();

    m_pPendingOpacityTimer = new QTimer(this);
    // Once started, the timer fires every 50 ms until it is stopped. It is only prepared here, not
    // started.
    m_pPendingOpacityTimer->setInterval(50);
    connect(m_pPendingOpacityTimer, &QTimer::timeout, this, &HDRPostProcessingDockWidget::TakePendingOpacity);
}

// This body runs before Qt deletes the child widgets, so listWidget() still answers correctly.
// Items that sit in a list belong to it and are deleted with it; deleting them here as well would
// be wasted work on objects the list manages.
HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // Items that no list took would outlive the dock otherwise.
    for (QListWidgetItem* item : m_vlOperatorItems)
        if (!item->listWidget())
            delete item;
    // If another dock was built in the meantime, the pointer refers to that one and must stay.
    if (g_pHDRPostProcessingDockWidget == this)
        g_pHDRPostProcessingDockWidget = nullptr;
}

void HDRPostProcessingDockWidget::GetInfoText(QString& text)
{
    // The translated parts are joined anew on each call, so a change of language shows at the next
    // request. The result is kept in the member and also replaces whatever the caller's string
    // held.
    m_strInfoText = tr("HDRPostProcessingDockWidget InfoText") + tr("HDRPostProcessingDockWidget RealtimeAnimMode") +
                    tr("HDRPostProcessingDockWidget PanoramaMode") + QStringLiteral("</br>");
    text = m_strInfoText;
}

QString HDRPostProcessingDockWidget::OperatorDescription(const QString& kernel)
{
    // The description is a translation looked up by a made-up source text: a kernel called X is
    // found as "tooltip X" in the context "PPOperators.xml". Without a translation Qt returns the
    // key itself, so that is what the user would see.
    const QByteArray key = (QStringLiteral("tooltip ") + kernel).toUtf8();
    return QCoreApplication::translate("PPOperators.xml", key.constData());
}

// ---- Construction -------------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    // Both buttons are checkable but stand in no button group; modeButtonClicked() is what keeps
    // exactly one of them checked. The row lands in the title bar because the constructor has
    // given m_pTitleLayout to the title bar widget.
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    m_pFinalizeButton = new QPushButton(tr("Finalisieren"), this);
    m_pFinalizeButton->setCheckable(true);
    m_pFinalizeButton->setChecked(true);
    m_pFinalizeButton->setFixedHeight(24);
    m_pFinalizeButton->setToolTip(PPParameterControls::ToolTip(tr("tooltip Finalisieren Button")));
    m_pExpertButton = new QPushButton(tr("Experte"), this);
    m_pExpertButton->setCheckable(true);
    m_pExpertButton->setFixedHeight(24);
    m_pExpertButton->setToolTip(PPParameterControls::ToolTip(tr("tooltip Expertenmodus Button")));
    row->addWidget(m_pFinalizeButton);
    row->addWidget(m_pExpertButton);
    m_pTitleLayout->addLayout(row);
    connect(m_pFinalizeButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    connect(m_pExpertButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
}

// Builds the two catalogue sections with their importance rows, plus the category buttons and the
// search line. The lists stay empty here, since the catalogue is read later; the signals of the
// lists are connected in InitializeFilterStack().
void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList()
{
    // The start state is set before anything is connected, so creating a button triggers no
    // filtering.
    auto importanceButton = [this](const char* icon, const char* tip, QSize size, bool checked) {
        auto* b = new QPushButton(this);
        b->setFlat(true);
        b->setCheckable(true);
        b->setChecked(checked);
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        b->setToolTip(PPParameterControls::ToolTip(tr(tip)));
        b->setFixedSize(size);
        return b;
    };

    // Minimum and maximum width are the same, which fixes the section at 285 and leaves its height
    // free to follow the content.
    auto section = [this](const QString& header, const QString& tip) {
        auto* c = new HDRCollapsible(this);
        c->SetHeader(header);
        c->setMinimumWidth(285);
        c->setMaximumWidth(285);
        c->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        c->setToolTip(PPParameterControls::ToolTip(tip));
        c->TransferTooltipToTitle();
        m_pContentLayout->addWidget(c);
        return c;
    };
    // An importance row stands in the section; its buttons only hide with it.
    auto importanceRow = [](HDRCollapsible* c, QPushButton* const* buttons, int count, auto* dock, auto slot) {
        // Slot and button count are passed in so that the row of three and the row of four share
        // this code. A layout cannot be hidden itself, hence each button is registered with the
        // section.
        auto* row = new QHBoxLayout;
        for (int i = 0; i < count; ++i) {
            row->addWidget(buttons[i]);
            c->AddWidgetToHideList(buttons[i]);
            QObject::connect(buttons[i], &QPushButton::clicked, dock, slot);
        }
        c->InsertLayout(row, true);
    };

    m_pTonemappingCollapsible = section(tr("Tonemapping"), tr("tooltip Tonemapping groupBox"));
    const QSize tmSize(74, 20);
    // The array index is the importance level, with 0 standing for all levels.
    // updateFilterTMList() uses a kernel's importance directly as the index, so the order must not
    // change. This list starts at level 1.
    m_apFilterTMImportanceButtons[0] =
        importanceButton("FilterListTM_ImportanceAll", "Tooltip gewählteTM priority 0 aktivieren", tmSize, false);
    m_apFilterTMImportanceButtons[1] =
        importanceButton("FilterListTM_Importance1", "Tooltip gewählteTM priority 1 aktivieren", tmSize, true);
    m_apFilterTMImportanceButtons[2] =
        importanceButton("FilterListTM_Importance2", "Tooltip gewählteTM priority 2 aktivieren", tmSize, false);
    importanceRow(m_pTonemappingCollapsible, m_apFilterTMImportanceButtons, 3, this,
                  &HDRPostProcessingDockWidget::filterTMImportanceButtonClicked);
    m_pTonemappingListWidget = new HDRTonemappingListWidget(this);
    m_pTonemappingListWidget->setFixedWidth(256);
    m_pTonemappingListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTonemappingCollapsible->AddWidget(m_pTonemappingListWidget, true, true);
    m_pTonemappingCollapsible->hide();

    m_pPostProcessCollapsible =
        section(tr("Post-Processing Filter"), tr("tooltip Post-Processing Filter groupBox"));
    const QSize ppSize(56, 20);
    // Same indexing as above, up to level 3. The effect list starts with all levels shown, because
    // button 0 is the checked one.
    m_apFilterImportanceButtons[0] =
        importanceButton("FilterList_ImportanceAll", "Tooltip gewählteFilter priority 0 aktivieren", ppSize, true);
    m_apFilterImportanceButtons[1] =
        importanceButton("FilterList_Importance1", "Tooltip gewählteFilter priority 1 aktivieren", ppSize, false);
    m_apFilterImportanceButtons[2] =
        importanceButton("FilterList_Importance2", "Tooltip gewählteFilter priority 2 aktivieren", ppSize, false);
    m_apFilterImportanceButtons[3] =
        importanceButton("FilterList_Importance3", "Tooltip gewählteFilter priority 3 aktivieren", ppSize, false);
    importanceRow(m_pPostProcessCollapsible, m_apFilterImportanceButtons, 4, this,
                  &HDRPostProcessingDockWidget::filterImportanceButtonClicked);

    // The category row is reached through the effect list's context menu;
    // the row itself stands in no layout of the dock.
    m_pFilterButtonLayout = new QHBoxLayout;
    m_pFilterButtonLayout->setContentsMargins(11, 5, 11, 5);
    removeFilterButtonMargins();
    // With an icon the colour index is ignored. Without one the button takes its background from
    // the same table as the list items, so a button and the items it filters match in colour.
    auto categoryButton = [this](int colour, const char* icon, const char* tip, bool checkable) {
        auto* b = new QPushButton(this);
        b->setFixedSize(18, 18);
        b->setCheckable(checkable);
        if (icon) {
            b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        } else {
            const auto& c = COperatorCatalogue::s_PPOperatorColors[colour];
            b->setStyleSheet(QString::asprintf("QPushButton { background: rgba(%i,%i,%i,%i); }", c[0], c[1], c[2],
                                               c[3]));
        }
        if (tip)
            b->setToolTip(PPParameterControls::ToolTip(tr(tip)));
        // A hidden button still reacts to click(), and that is how the entries of the context menu
        // get to filterButtonClicked().
        b->hide();
        m_pFilterButtonLayout->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
        return b;
    };
    m_pFilterAllActiveButton = categoryButton(0, "FilterListAllActive", "alle aktivieren", false);
    m_pFilterMaskButton = categoryButton(eFilterMask, nullptr, "Masken Filter", true);
    m_pFilterEnhanceButton = categoryButton(eFilterEnhance, nullptr, "Kantenfilter", true);
    m_pFilterGeometryButton = categoryButton(eFilterGeometry, nullptr, "Geometriefilter", true);
    m_pFilterExposureButton = categoryButton(eFilterExposure, nullptr, "Belichtungsfilter", true);
    m_pFilterColorizeButton = categoryButton(eFilterColor, nullptr, "Farbfilter", true);
    m_pFilterSmoothButton = categoryButton(eFilterSmooth, nullptr, "Glättungsfilter", true);
    m_pFilterArtisticButton = categoryButton(eFilterArtwork, nullptr, "künstlerische Filter", true);
    m_pFilterPanoramaButton = categoryButton(eFilterPanorama, nullptr, "Panorama Filter", true);
    m_pFilterAllInActiveButton = categoryButton(0, "FilterListAllInActive", "alle deaktivieren", false);

    auto* search = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QStringLiteral("LineeditSearch"), this);
    m_pFilterSearchLineEdit = search;
    search->setToolTip(PPParameterControls::ToolTip(tr("Tooltip PP Effekt Suchfilter")));
    search->setMaxLength(100);
    search->setFixedSize(256, 24);
    search->setContextMenuPolicy(Qt::NoContextMenu);
    m_pPostProcessCollapsible->AddWidget(search, true, true);
    // The slot does not take the text from the signal but reads the line edit again, as it also
    // runs for the category and importance buttons.
    connect(search, &QLineEdit::textChanged, this, &HDRPostProcessingDockWidget::updateFilterList);

    m_pPostProcessListWidget = new HDRPostProcessListWidget(this);
    m_pPostProcessListWidget->setFixedSize(256, 207);
    m_pPostProcessListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPostProcessCollapsible->AddWidget(m_pPostProcessListWidget, true, true);
}

// Builds the chain list with its intensity slider and switches, wires up all three lists and
// creates the stack for the parameter pages. It must run after
// InitializeTonemappingPostprocessList(), whose lists and buttons it connects, and before
// AddEffectsToStackedWidget(), which fills m_pParameterPages.
void HDRPostProcessingDockWidget::InitializeFilterStack()
{
    m_pFilterStackGroup = new QGroupBox(tr("gewählte Filter"), this);
    m_pFilterStackGroup->setMinimumWidth(285);
    m_pFilterStackGroup->setMaximumWidth(285);
    m_pFilterStackGroup->setToolTip(PPParameterControls::ToolTip(tr("tooltip gewählte Filter groupBox")));
    m_pContentLayout->addWidget(m_pFilterStackGroup);
    auto* layout = new QVBoxLayout(m_pFilterStackGroup);
    layout->setContentsMargins(11, 5, 11, 11);
    layout->setSpacing(3);

    // These buttons stay hidden like the category buttons; the context menu of the chain list
    // clicks them.
    auto stackButton = [this](const char* icon, const char* tip) {
        auto* b = new QPushButton(this);
        b->setFixedSize(18, 18);
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        b->setToolTip(PPParameterControls::ToolTip(tr(tip)));
        b->hide();
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
        return b;
    };
    m_pStackAllActiveButton = stackButton("StacklistAllActive", "alle gewählten Filter aktivieren");
    m_pStackUpToThisButton = stackButton("StacklistUptothis", "alle bis zum selektierten Filter einschalten");
    m_pStackOnlyThisButton = stackButton("StacklistOnlythis", "nur selektierten Filter einschalten");
    m_pStackAllInactiveButton = stackButton("StacklistAllInActive", "alle gewählten Filter deaktivieren");

    m_pFilterStackList = new _QListWidget(this);
    layout->addWidget(m_pFilterStackList);
    m_pFilterStackList->setDragEnabled(true);
    m_pFilterStackList->setDragDropMode(QAbstractItemView::InternalMove);
    m_iMaxFilterStackRows = 200;
    // This is the height for the full 200 rows by the formula in updateListHeader(): 200 * 20.9 +
    // 2 = 4182. It holds until that method first fits the list to its real number of rows.
    m_pFilterStackList->setFixedHeight(4182);
    m_pFilterStackList->setFixedWidth(256);
    m_pFilterStackList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Both catalogue lists are handled through the type HDRTonemappingListWidget, so a double
    // click and the context menu's add entry lead to addNewOperator() from either of them.
    for (HDRTonemappingListWidget* list : {static_cast<HDRTonemappingListWidget*>(m_pTonemappingListWidget),
                                           static_cast<HDRTonemappingListWidget*>(m_pPostProcessListWidget)}) {
        connect(list, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
        connect(list, &HDRTonemappingListWidget::contextItemAdd, this, &HDRPostProcessingDockWidget::addNewOperator);
    }
    connect(m_pPostProcessCollapsible, &HDRCollapsible::collapse, this,
            &HDRPostProcessingDockWidget::removeFilterButtonMargins);
    auto* pp = m_pPostProcessListWidget;
    // The menu signals click the buttons instead of calling the slot, because
    // filterButtonClicked() decides by sender(): connected directly, the sender would be the list.
    // The click also flips a checkable button before the slot runs.
    connect(pp, &HDRPostProcessListWidget::contextFilterAll, m_pFilterAllActiveButton, &QPushButton::click);
    connect(pp, &HDRPostProcessListWidget::contextFilterEnhance, m_pFilterEnhanceButton, &QPushButton::click);
    connect(pp, &HDRPostProcessListWidget::contextFilterGeometry, m_pFilterGeometryButton, &QPushButton::click);
    connect(pp, &HDRPostProcessListWidget::contextFilterExposure, m_pFilterExposureButton, &QPushButton::click);
    connect(pp, &HDRPostProcessListWidget::contextFilterColorize, m_pFilterColorizeButton, &QPushButton::click);
    connect(pp, &HDRPostProcessListWidget::contextFilterSmooth, m_pFilterSmoothButton, &QPushButton::click);
    connect(pp, &HDRPostProcessListWidget::contextFilterArtistic, m_pFilterArtisticButton, &QPushButton::click);
    connect(pp, &HDRPostProcessListWidget::contextFilterMask, m_pFilterMaskButton, &QPushButton::click);
    connect(pp, &HDRPostProcessListWidget::contextFilterPanorama, m_pFilterPanoramaButton, &QPushButton::click);
    connect(pp, &HDRPostProcessListWidget::contextFilterNone, m_pFilterAllInActiveButton, &QPushButton::click);

    auto* chain = m_pFilterStackList;
    // With direct connections the slots run inside the list's own emit. An item passed along is
    // therefore still there when the slot starts, which a queued call could not promise, since an
    // earlier call might have removed it.
    connect(chain, &_QListWidget::itemContextRemoveAllClicked, this, &HDRPostProcessingDockWidget::removeAllOperators,
            Qt::DirectConnection);
    connect(chain, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::removeOperator,
            Qt::DirectConnection);
    connect(chain, &_QListWidget::itemContextRemoveClicked, this, &HDRPostProcessingDockWidget::removeOperator,
            Qt::DirectConnection);
    connect(chain, &_QListWidget::itemContextCopyClicked, this, &HDRPostProcessingDockWidget::copyOperator,
            Qt::DirectConnection);
    connect(chain, &_QListWidget::itemContextResetClicked, this, &HDRPostProcessingDockWidget::resetOperator,
            Qt::DirectConnection);
    // Qt emits itemChanged for every change of an item's data, such as text, background or check
    // state, and for changes made by code too. Code that alters chain items without wanting
    // operatorItemChanged() to run has to block the list's signals.
    connect(chain, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged,
            Qt::DirectConnection);
    // Also arrives with row -1 when the list loses its current row, for example when the last item
    // is removed.
    connect(chain, &QListWidget::currentRowChanged, this, &HDRPostProcessingDockWidget::selectOperator,
            Qt::DirectConnection);
    connect(chain, &_QListWidget::orderChanged, this, &HDRPostProcessingDockWidget::operatorOrderChanged,
            Qt::DirectConnection);
    // Forwarded by click() for the same reason as the category buttons: all four share one slot,
    // choosenFilterButtonClicked().
    connect(chain, &_QListWidget::contextFilterAllActivate, m_pStackAllActiveButton, &QPushButton::click);
    connect(chain, &_QListWidget::contextFilterAllToggle, m_pStackUpToThisButton, &QPushButton::click);
    connect(chain, &_QListWidget::contextFilterAllSingle, m_pStackOnlyThisButton, &QPushButton::click);
    connect(chain, &_QListWidget::contextFilterAllDeactivate, m_pStackAllInactiveButton, &QPushButton::click);

    for (QListWidget* list : {static_cast<QListWidget*>(m_pTonemappingListWidget),
                              static_cast<QListWidget*>(m_pPostProcessListWidget),
                              static_cast<QListWidget*>(m_pFilterStackList)}) {
        // Without mouse tracking Qt emits itemEntered only while a mouse button is held, and the
        // tooltips would not follow the pointer.
        list->setMouseTracking(true);
        connect(list, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
    }

    m_pIntensitySlider = new HDRSlider(m_pFilterStackGroup, tr("globale Intensität"), QStringLiteral("-"),
                                       QStringLiteral("+"), QStringLiteral("%"), 0, 200, 10, 1, false,
                                       QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    layout->addWidget(m_pIntensitySlider);
    m_pIntensitySlider->setToolTip(PPParameterControls::ToolTip(tr("tooltip PP Intensität Slider")));
    // The slider is put to its centre before valueUpdated is connected, so setting the start value
    // does not reach PPIntensityChanged().
    m_pIntensitySlider->SetCenterValueF(0.5f);
    m_pIntensitySlider->SetToCenterValue();
    connect(m_pIntensitySlider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::PPIntensityChanged);

    auto* row = new QHBoxLayout;
    m_pPanoramaModeCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pFilterStackGroup);
    m_pPanoramaModeCheckBox->setToolTip(PPParameterControls::ToolTip(tr("tooltip 360 Grad Panorama mode")));
    row->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The signal clicked comes only from the user or from click(), so code may call setChecked()
    // on the box without switching the engine's mode or starting an update.
    connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this, &HDRPostProcessingDockWidget::panoramaModeClicked);
    m_pRadiusDisplayButton = new QPushButton(m_pFilterStackGroup);
    m_pRadiusDisplayButton->setIcon(QIcon::fromTheme(QStringLiteral("RadiusDisplay")));
    m_pRadiusDisplayButton->setToolTip(PPParameterControls::ToolTip(tr("Tooltip Radiusanzeige ein/aus")));
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    row->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::radiusDisplayClicked);
    layout->addLayout(row);
    InitializeCopyToOriginalButton(layout);

    // Takes back 14 of the column's spacing of 19, so the pages stand about 5 below the filter
    // group and read as part of it.
    m_pContentLayout->addSpacing(-14);
    m_pParameterPages = new QStackedWidget(this);
    m_pContentLayout->addWidget(m_pParameterPages);
}

void HDRPostProcessingDockWidget::AddEffectsToStackedWidget()
{
    // Pages exist for the entries read before (the program's own operators
    // when the add-ons' follow); only the new entries get theirs.
    const int n = m_Catalogue.Count();
    // One item exists per entry already handled, so the item count is the first new index. With
    // 120 entries on the first call and 5 added later, the second call runs from 120 to 124.
    const int first = static_cast<int>(m_vlOperatorItems.size());
    // Growing the vector can move the sets, so no reference or pointer to an SParameterSet may be
    // kept across a later call of this method.
    m_vlParameterSets.resize(static_cast<size_t>(n));
    m_vlOperatorItems.reserve(static_cast<size_t>(n));
    for (int i = first; i < n; ++i) {
        const SCatalogueEntry& entry = m_Catalogue.Entry(i);
        // The item is made without a list, and until AddEffectsToListWidgets() hands it to one,
        // this dock has to delete it. Its place in m_vlOperatorItems must equal the catalogue
        // index, because FindOperatorListItem() relies on that.
        auto* item = new QListWidgetItem(entry.record.name);
        item->setData(Qt::UserRole, entry.record.uiID);
        // The category filter reads this colour back from the item, so giving the item another
        // background would take it out of its category.
        item->setBackground(categoryColor(entry.record.eType));
        m_vlOperatorItems.push_back(item);

        // A group box titled with the operator's name; it takes the size its
        // controls ask for. Built in the stack that shows it: moved there
        // once built, every control of every page took its style again,
        // a quarter of the program's start.
        auto* page = new QGroupBox(entry.record.name, m_pParameterPages);
        auto* layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setContentsMargins(9, 0, 10, 11);
        GUI::LeadBelowTitle(page, layout, 5);
        SParameterSet& set = m_vlParameterSets[static_cast<size_t>(i)];
        PPParameterControls::BuildPage(entry, page, layout, set);
        // Pages are added in catalogue order and without gaps, which keeps the page number equal
        // to the entry's index.
        m_pParameterPages->addWidget(page);

        // The signals are connected only after BuildPage() has made the controls, so their start
        // values do not count as parameter changes.
        for (HDRSlider* s : set.vlSliders)
            connect(s, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        for (QPushButton* b : set.vlSliderButtons)
            connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::sliderButtonPressed);
        // The five groups differ in mode but are all HDRPositionPicker objects, so one loop serves
        // them. Their setters emit nothing, so values may be written to them without causing
        // parameterValueChanged().
        for (const auto* pickers : {&set.vlPositionPickers, &set.vlLinePickers, &set.vlSplinePickers,
                                    &set.vlColorPickers, &set.vlGeometryPickers})
            for (HDRPositionPicker* p : *pickers)
                connect(p, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        // Unlike the pickers, a combo box emits this for changes made by code as well. Whoever
        // loads values into the controls must block its signals, or each change counts as the
        // user's.
        for (GUI::CComboBox* c : set.vlComboBoxes)
            connect(c, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        for (GUI::CDoubleSpinBox* s : set.vlOpacitySpinBoxes)
            connect(s, &QDoubleSpinBox::valueChanged, this,
                    &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);
        ConnectToolButtons(set);
        // The search goes through all levels below the page and finds every push button on it, so
        // IsLayerModeBrowserButton() has to sort out the ones meant.
        for (QPushButton* b : page->findChildren<QPushButton*>())
            if (PPParameterControls::IsLayerModeBrowserButton(b)) {
                connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked);
                m_vlLayerModeBrowserButtons.push_back(b);
            }
    }
}

// ---- Frame --------------------------------------------------------------------------------------------------

SPostProcessingDockState HDRPostProcessingDockWidget::DockState() const
{
    // Collects a copy of the current settings from the dock's own controls and from the panels;
    // later changes do not reach it. All panels read here must exist, so it can be called only
    // once the dock is built.
    SPostProcessingDockState state;
    state.bDockExists = true;
    state.fGlobalIntensity = m_pIntensitySlider->GetValueF();
    state.optimizer = m_pOptimiserPanel->State();
    state.iFilmType = m_pFilmTypePanel->SelectedRow();
    state.fFilmIntensity = m_pFilmTypePanel->Intensity();
    state.fFilmGraining = m_pFilmTypePanel->Graining();
    state.bSCADisplay = m_pSCAPanel->IsDisplayOn();
    // The options' "SCA verwenden", which the SCA levels switch.
    state.bUseSCA = ModelSettings().m_bLuminanceAuto;
    m_pGrainPanel->FillState(state);
    m_pColorTonesPanel->FillState(state);
    state.bPositionPickerExists = true;
    // The optimiser button may be missing, in which case the state reports it as off.
    state.bSelectivePainterOptimizer =
        m_pSelectivePainterOptimizerButton && m_pSelectivePainterOptimizerButton->isChecked();
    return state;
}

namespace {

// Reading and writing share these keys, and changing one makes the states users have stored under
// it unreachable.
const char* const kPostProcessCollapsible = "PostProcessingDock/PostProcess";
const char* const kRadarCollapsible = "PostProcessingDock/Radar";

} // namespace

// Restores what CollapsiblesToSettings() has stored. Sections other than these two are left as
// they are.
void HDRPostProcessingDockWidget::CollapsiblesFromSettings()
{
    for (const auto& [key, section] : {std::pair<const char*, HDRCollapsible*>{kPostProcessCollapsible,
                                                                               m_pPostProcessCollapsible},
                                       {kRadarCollapsible, m_pRadarPanel}}) {
        // A section without a stored state keeps its own.
        const QString k = QString::fromLatin1(key);
        if (GUI::CollapsibleValueContainsSettings(k))
            section->Collapse(GUI::CollapsibleValueFromSettings(k));
    }
}

// Stores the opened state, the same sense in which the value is passed to Collapse() when it is
// read back.
void HDRPostProcessingDockWidget::CollapsiblesToSettings()
{
    GUI::CollapsibleValueToSettings(QString::fromLatin1(kPostProcessCollapsible), m_pPostProcessCollapsible->IsOpened());
    GUI::CollapsibleValueToSettings(QString::fromLatin1(kRadarCollapsible), m_pRadarPanel->IsOpened());
}

// bChanged asks for a new result, bRefresh for a new preview. The flags are only ever raised here,
// so a request that is still open is not lost when a later call passes false. Without a current
// chain nothing happens, and no signal is sent either.
void HDRPostProcessingDockWidget::UpdatePostProcessing(bool bChanged, bool bRefresh)
{
    if (!m_pCurrentPostProcessing)
        return;
    if (bChanged)
        m_pCurrentPostProcessing->m_bResultOutdated = true;
    if (bRefresh)
        m_pCurrentPostProcessing->m_bPreviewOutdated = true;
    emit updateCurrentPostProcessing();
}

int HDRPostProcessingDockWidget::FindOperatorListItemIdx(unsigned int id) const
{
    // A negative result, meaning an unknown id, becomes 0, so the caller always gets an index but
    // cannot tell an unknown operator from the first one. Where that matters, IsCatalogueRow() is
    // the one to ask.
    return std::max(0, m_Catalogue.FindOperatorListItemIdx(id));
}

// Null only while there are no items at all. An id the catalogue does not know yields the first
// item, by way of the index 0 from the lookup.
QListWidgetItem* HDRPostProcessingDockWidget::FindOperatorListItem(unsigned int id) const
{
    if (m_vlOperatorItems.empty())
        return nullptr;
    return m_vlOperatorItems[static_cast<size_t>(FindOperatorListItemIdx(id))];
}

// Takes a row of the chain, not of a catalogue list. A row beyond the end gives 0, the same value
// as the first entry.
int HDRPostProcessingDockWidget::FindOperatorListItemIdxByRow(unsigned int row) const
{
    QListWidgetItem* item = m_pFilterStackList->item(static_cast<int>(row));
    return item ? FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt()) : 0;
}

// Uses the catalogue's raw answer instead of this class's wrapper, because only there does an
// unknown id stay negative.
bool HDRPostProcessingDockWidget::IsCatalogueRow(int row) const
{
    QListWidgetItem* item = m_pFilterStackList->item(row);
    return item && m_Catalogue.FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt()) >= 0;
}

void HDRPostProcessingDockWidget::ResetAllFilterButtons()
{
    // A real click is needed, as filterButtonClicked() recognises the button by sender(), which is
    // null in a direct call.
    m_pFilterAllActiveButton->click();
}

bool HDRPostProcessingDockWidget::InExpertMode() const
{
    return m_pExpertButton->isChecked();
}

void HDRPostProcessingDockWidget::ShowPagesByRows()
{
    // The pages show when the chain has rows and the current one, if there is one, is a catalogue
    // operator. An empty chain hides them; three rows with no current row (-1) show them; a
    // current row with an unknown id hides them, since the lookup would otherwise lead to the page
    // of entry 0.
    const int row = m_pFilterStackList->currentRow();
    m_pParameterPages->setVisible(m_pFilterStackList->count() > 0 && (row < 0 || IsCatalogueRow(row)));
}

// Shows and hides the sections for the checked mode. It relies on exactly one of the two buttons
// being checked: with both, the finalise branch would win as the second one, and with none, the
// sections would stay as they were.
void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    if (InExpertMode()) {
        m_pTonemappingCollapsible->hide();
        m_pPostProcessCollapsible->show();
        m_pFilterStackGroup->show();
        // In expert mode the chain decides whether the pages are seen, while finalise mode hides
        // them whatever the chain holds.
        ShowPagesByRows();
        m_pOptimiserPanel->hide();
        m_pFilmTypePanel->hide();
        m_pSCAPanel->hide();
        m_pGrainPanel->hide();
        m_pExpertInfoPanel->show();
        m_pSelectivePainterGroupBox->hide();
        m_pStencilPanel->hide();
        m_pStructurePanel->hide();
        m_pGreyConversionPanel->hide();
        m_pMultipleTonemappingPanel->hide();
    }
    if (m_pFinalizeButton->isChecked()) {
        m_pTonemappingCollapsible->hide();
        m_pPostProcessCollapsible->hide();
        m_pFilterStackGroup->hide();
        m_pParameterPages->hide();
        m_pOptimiserPanel->show();
        m_pFilmTypePanel->show();
        m_pSCAPanel->show();
        m_pGrainPanel->show();
        m_pExpertInfoPanel->hide();
        m_pSelectivePainterGroupBox->show();
        m_pStencilPanel->show();
        m_pStructurePanel->hide();
        m_pGreyConversionPanel->hide();
        m_pMultipleTonemappingPanel->hide();
    }
    // Comes last, so that the content widget is measured with the new set of visible sections.
    Resize();
}

void HDRPostProcessingDockWidget::Resize()
{
    if (m_pContentWidget)
        m_pContentWidget->adjustSize();
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    // Qt flips a checkable button before it emits clicked. A click on the active mode's button
    // therefore arrives here with that button unchecked, and setting it again keeps the mode from
    // being switched off.
    if (sender() == m_pExpertButton) {
        // Checked at this point means the mode has just been entered, so repeated clicks on the
        // active expert button are not counted.
        if (m_pExpertButton->isChecked())
            Helper::CountUsageEvent(QStringLiteral("0701_ExpertMode"));
        m_pExpertButton->setChecked(true);
        m_pFinalizeButton->setChecked(false);
    } else if (sender() == m_pFinalizeButton) {
        m_pExpertButton->setChecked(false);
        m_pFinalizeButton->setChecked(true);
    }
    RecalcExpertInfoArea();
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    // Sets both buttons itself without asking sender(), so it works for any signal and for a
    // direct call.
    m_pExpertButton->setChecked(false);
    m_pFinalizeButton->setChecked(true);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::PPIntensityChanged()
{
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    // The engine gets the mode first, because the update that follows may compute the picture at
    // once and has to find the new setting.
    MP_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    // Must come before UpdateHDR() and UpdatePostProcessing(), as both the fusion and the chain
    // are to work with the new mode.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    // The series' fusion reads the mode as well.
    if (IPPToolWindows* tools = PPToolWindows::Get())
        tools->UpdateHDR();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    // Runs once during the build and again whenever the effect section emits collapse.
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

// ---- Catalogue lists ----------------------------------------------------------------------------------------

bool HDRPostProcessingDockWidget::caseInsensitiveLessThan(const QString& a, const QString& b)
{
    // Folding the case puts "blur" before "Contrast", where a plain comparison would put capitals
    // first. The comparison goes by character code and not by language, so a name starting with
    // "Ä" comes after those with "z".
    return a.toLower() < b.toLower();
}

void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    // Sorting is done within each category, so the effect list is a row of alphabetical blocks in
    // the order of Categories() and not one alphabet.
    for (const QString& category : m_Catalogue.Categories()) {
        std::vector<QListWidgetItem*> items;
        for (int index : m_Catalogue.CategoryEntries(category))
            items.push_back(m_vlOperatorItems[static_cast<size_t>(index)]);
        // Names that differ only in case count as equal, and the stable sort leaves them in
        // catalogue order.
        std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
            return caseInsensitiveLessThan(a->text(), b->text());
        });
        // Only the category called "tonemapping" has a list of its own; the others share the
        // effect list. With addItem() the list takes over ownership of the item.
        QListWidget* list = category == QLatin1String("tonemapping")
                                ? static_cast<QListWidget*>(m_pTonemappingListWidget)
                                : static_cast<QListWidget*>(m_pPostProcessListWidget);
        for (QListWidgetItem* item : items)
            list->addItem(item);
    }
}

QPushButton* HDRPostProcessingDockWidget::FilterButton(int button) const
{
    // Values without a button give null. The loops from eFilterEnhance to eFilterMask use the
    // result unchecked, so every value in that range needs a case here.
    switch (button) {
    case eFilterEnhance: return m_pFilterEnhanceButton;
    case eFilterGeometry: return m_pFilterGeometryButton;
    case eFilterExposure: return m_pFilterExposureButton;
    case eFilterColor: return m_pFilterColorizeButton;
    case eFilterSmooth: return m_pFilterSmoothButton;
    case eFilterArtwork: return m_pFilterArtisticButton;
    case eFilterMask: return m_pFilterMaskButton;
    case eFilterPanorama: return m_pFilterPanoramaButton;
    default: return nullptr;
    }
}

bool HDRPostProcessingDockWidget::IsFilterButtonChecked(int button) const
{
    // A value without a button counts as not checked.
    const QPushButton* b = FilterButton(button);
    return b && b->isChecked();
}

// An effect stays visible only if it passes all filters in turn: the search text, its category's
// button, the panorama button and the importance level. The tests after the category can only hide
// an item, never bring it back.
void HDRPostProcessingDockWidget::updateFilterList()
{
    const QString text = m_pFilterSearchLineEdit->text();
    const bool allImportance = m_apFilterImportanceButtons[0]->isChecked();
    for (int row = 0; row < m_pPostProcessListWidget->count(); ++row) {
        QListWidgetItem* item = m_pPostProcessListWidget->item(row);
        const SOperator& record = m_Catalogue.Entry(FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt())).record;
        // An empty search line is contained in every name, so the text then restricts nothing.
        if (record.name.contains(text, Qt::CaseInsensitive)) {
            const QColor colour = item->background().color();
            // The category is recognised by the item's colour, and the search stops at the first
            // match. Two categories in this range therefore need different colours, or both would
            // follow the button of the first.
            for (int k = eFilterEnhance; k <= eFilterMask; ++k) {
                if (colour == categoryColor(static_cast<unsigned int>(k))) {
                    item->setHidden(!FilterButton(k)->isChecked());
                    break;
                }
            }
            // The panorama button is no category of its own here: when checked it narrows the list
            // to operators with bPano set, whatever their category.
            if (m_pFilterPanoramaButton->isChecked() && !record.bPano)
                item->setHidden(true);
        } else {
            item->setHidden(true);
        }
        // Asks for the importance only where it can change something. With button 1 checked, a
        // kernel of importance 2 is hidden; one whose importance is outside 1 to 3 has no button
        // and stays visible. The range test also keeps the array index valid.
        if (!item->isHidden() && !allImportance) {
            const int importance = MP_UI_getKernelImportance(record.Kernel.toLatin1().constData());
            if (importance >= 1 && importance <= 3 && !m_apFilterImportanceButtons[importance]->isChecked())
                item->setHidden(true);
        }
    }
    // The header shows the number of visible items, so it has to follow every pass of the filter.
    updateListHeader();
}

void HDRPostProcessingDockWidget::filterButtonClicked()
{
    // The two buttons for all and none set every category button in the loop's range to the same
    // state. Any other button has already changed its own state by the click, and only the list
    // needs to be redone.
    const bool all = sender() == m_pFilterAllActiveButton;
    if (all || sender() == m_pFilterAllInActiveButton)
        for (int k = eFilterEnhance; k <= eFilterMask; ++k)
            FilterButton(k)->setChecked(all);
    updateFilterList();
}

void HDRPostProcessingDockWidget::filterImportanceButtonClicked()
{
    // Makes the row behave like radio buttons: the clicked one ends up checked, even if the click
    // had just unchecked it, and the rest are cleared. If the sender is not in the row, the checks
    // stay and the list is merely filtered again.
    if (std::find(std::begin(m_apFilterImportanceButtons), std::end(m_apFilterImportanceButtons), sender()) !=
        std::end(m_apFilterImportanceButtons))
        for (QPushButton* b : m_apFilterImportanceButtons)
            b->setChecked(b == sender());
    updateFilterList();
}

void HDRPostProcessingDockWidget::filterTMImportanceButtonClicked()
{
    // Same exclusive choice as for the effects. Since one button remains checked,
    // updateFilterTMList() can rely on a level being selected.
    if (std::find(std::begin(m_apFilterTMImportanceButtons), std::end(m_apFilterTMImportanceButtons), sender()) !=
        std::end(m_apFilterTMImportanceButtons))
        for (QPushButton* b : m_apFilterTMImportanceButtons)
            b->setChecked(b == sender());
    updateFilterTMList();
}

void HDRPostProcessingDockWidget::updateFilterTMList()
{
    const bool all = m_apFilterTMImportanceButtons[0]->isChecked();
    for (int row = 0; row < m_pTonemappingListWidget->count(); ++row) {
        QListWidgetItem* item = m_pTonemappingListWidget->item(row);
        // Each item is shown first and hidden again only if its level is not selected, so nothing
        // from the previous choice lingers.
        item->setHidden(false);
        if (all)
            continue;
        const SOperator& record = m_Catalogue.Entry(FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt())).record;
        const int importance = MP_UI_getKernelImportance(record.Kernel.toLatin1().constData());
        // Only levels 1 and 2 have buttons in this row; a kernel with any other importance is
        // shown at every setting.
        if ((importance == 1 || importance == 2) && !m_apFilterTMImportanceButtons[importance]->isChecked())
            item->setHidden(true);
    }
    // The list grows with its visible rows so that it needs no scrolling, at 18 per row less 2 and
    // never below 70. Up to four rows give 70 (4 * 18 - 2), five give 88.
    m_pTonemappingListWidget->setFixedHeight(std::max(70, 18 * visibleCount(m_pTonemappingListWidget) - 2));
    updateListHeader();
}

// Has to be called after each change to the filters or the chain, as nothing here is updated by
// itself. The catalogue headers give visible and total items, for example " (12/80)", while the
// chain's title gives checked and total rows.
void HDRPostProcessingDockWidget::updateListHeader()
{
    const QString counts = QStringLiteral(" (%1/%2)");
    m_pTonemappingCollapsible->SetHeader(
        tr("Tonemapping") +
        counts.arg(visibleCount(m_pTonemappingListWidget)).arg(m_pTonemappingListWidget->count()));
    m_pPostProcessCollapsible->SetHeader(
        tr("Post-Processing Filter") +
        counts.arg(visibleCount(m_pPostProcessListWidget)).arg(m_pPostProcessListWidget->count()));
    const int rows = m_pFilterStackList->count();
    int checked = 0;
    for (int i = 0; i < rows; ++i)
        checked += m_pFilterStackList->item(i)->checkState() == Qt::Checked ? 1 : 0;
    m_pFilterStackGroup->setTitle(tr("gewählte Filter") + counts.arg(checked).arg(rows));
    // One row more than the chain holds leaves free space below the last item, up to the limit of
    // 200. Three operators give r = 4, and 4 * 20.9 = 83.6 is cut to 83, so the height is 85.
    const int r = std::max(1, std::min(rows + 1, m_iMaxFilterStackRows));
    m_pFilterStackList->setFixedHeight(static_cast<int>(static_cast<float>(r) * 20.9f) + 2);
}

// Fetches the description only when the pointer enters an item and sets it as the tooltip of the
// whole list, replacing that of the item before. The list is found through sender(), as the two
// catalogue lists and the chain share this slot.
void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item)
{
    auto* list = qobject_cast<QListWidget*>(sender());
    // The test for an empty catalogue is needed because the index lookup returns 0 even then, and
    // there would be no entry 0 to read.
    if (!item || !list || m_Catalogue.Count() == 0)
        return;
    const SOperator& record = m_Catalogue.Entry(FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt())).record;
    list->setToolTip(PPParameterControls::ToolTip(OperatorDescription(record.Kernel)));
}
