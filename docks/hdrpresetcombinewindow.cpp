/*
 * Lets the user pick two presets from the presets dock, previews both and their combination, and
 * stores the combination under a chosen name. Each showing reserves one result file in
 * showEvent(). presetSelected() rewrites that file whenever a picker changes, passing the two
 * chains through temporary files. confirmClicked() saves the result under its final name and hands
 * the path to the dock. Closing ends in done(), which removes the temporary files and, unless the
 * preset was confirmed, the result file too.
 */
#include "hdrpresetcombinewindow.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

#include "GUI_AppServices.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "postprocessing/CPostProcessing.h"
#include "usagecounter.h"
#include "userfolders.h"

// The name goes in as the suggestion and comes back as the user's text. On false it is untouched.
// The tr() calls sit inside the lambda, so they run when the dialog opens and not during static
// initialisation, when no translator is installed yet.
std::function<bool(QWidget*, QString&)> HDRPresetCombineWindow::s_NameDialog = [](QWidget* parent, QString& name) {
    HDRInputDialog dialog(parent, HDRPresetCombineWindow::tr("Voreinstellungen kombinieren"),
                          HDRPresetCombineWindow::tr("Vergeben sie einen Namen:"), name,
                          HDRPresetCombineWindow::tr("OK"), HDRPresetCombineWindow::tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = dialog.textValue();
    return true;
};

namespace {

QString Tooltip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

// Makes a tile for display alone. Passing false leaves out the save, rename, delete and tag
// buttons, and HideAllButtons() hides the rest. SetSettingsPath() shows the favourite button
// again, so the buttons must be hidden again after each call to it.
HDRPresetGroupBox* PreviewTile(QWidget* parent, const QString& tooltip)
{
    auto* tile = new HDRPresetGroupBox(parent, false);
    tile->setToolTip(Tooltip(tooltip));
    tile->m_pLabel->m_bKeepChecked = false;
    // Ignored clicks, not a disabled label: that would draw the preview grey.
    tile->m_pLabel->m_bIgnoreClicks = true;
    tile->HideAllButtons();
    return tile;
}

} // namespace

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent)
    , m_pPresetsDock(presetsDock)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("PresetCombine"), QIcon()));
    setWindowTitle(tr("Voreinstellungen kombinieren"));
    auto* column = new QVBoxLayout;
    // Position 0 puts the tabs and buttons above whatever the base dialog has in its main layout.
    m_pMainLayout->insertLayout(0, column);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
    column->addWidget(m_pTabWidget);

    auto* page = new QWidget(m_pTabWidget);
    page->setObjectName(QStringLiteral("combine_addition"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);
    pageLayout->setSpacing(20);
    page->setStyleSheet(GUI::ReplaceStyleSheetCodes(QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }")));

    auto* first = new QHBoxLayout;
    // Builds one picker with its tile below and appends both to the row. The references make it
    // fill the members directly, so the same code serves sides A and B.
    auto side = [&](QComboBox*& picker, HDRPresetGroupBox*& tile, const QString& pickerTip, const QString& tileTip) {
        auto* col = new QVBoxLayout;
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        picker = new QComboBox(page);
        picker->setToolTip(Tooltip(pickerTip));
        picker->setMaxVisibleItems(15);
        connect(picker, qOverload<int>(&QComboBox::currentIndexChanged), this, &HDRPresetCombineWindow::presetSelected);
        row->addWidget(picker);
        col->addLayout(row);
        tile = PreviewTile(page, tileTip);
        col->addWidget(tile);
        first->addLayout(col);
    };
    side(m_pPresetComboBoxA, m_pPresetGroupBoxA, tr("PostProcessing Preset A"), tr("tooltip Preset Groupbox A"));
    first->addSpacing(10);
    auto* plus = new QLabel(page);
    plus->setPixmap(QIcon::fromTheme(QStringLiteral("PresetCombineAdd"), QIcon()).pixmap(32, 32));
    plus->setAlignment(Qt::AlignCenter);
    plus->setScaledContents(false);
    first->addWidget(plus);
    first->addSpacing(10);
    side(m_pPresetComboBoxB, m_pPresetGroupBoxB, tr("PostProcessing Preset B"), tr("tooltip Preset Groupbox B"));
    pageLayout->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setAlignment(Qt::AlignHCenter);
    m_pPresetGroupBoxResult = PreviewTile(page, tr("tooltip Preset Groupbox Result"));
    m_pPresetGroupBoxResult->m_pLabel->SetFixedSize(596, 320);
    second->addWidget(m_pPresetGroupBoxResult);
    pageLayout->addLayout(second);

    m_pTabWidget->addTab(page, tr("Addieren"));
    // Connected after addTab(), because adding the first page makes it current and would otherwise
    // call tabChanged() during construction.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);

    auto* buttons = new QHBoxLayout;
    // The empty widget takes up the spare width, which pushes the two fixed-size buttons to the
    // right.
    buttons->addWidget(new QWidget(this));
    m_pConfirmButton = new QPushButton(tr("Kombinieren"), this);
    m_pConfirmButton->setFixedSize(106, 34);
    m_pConfirmButton->setToolTip(Tooltip(tr("Kombinieren ausführen")));
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(106, 34);
    m_pCancelButton->setToolTip(Tooltip(tr("Kombinieren abbrechen")));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    buttons->addWidget(m_pConfirmButton);
    buttons->addWidget(m_pCancelButton);
    column->addLayout(buttons);
    m_pConfirmButton->setFocus();
    CreateInfoArea();
}

// Appends the name without a separator, so the folder has to end with one. The names are fixed: a
// new selection overwrites the files of the last one.
QString HDRPresetCombineWindow::TempPath(const char* name)
{
    return Platform::userDataFolder() + QString::fromLatin1(name);
}

void HDRPresetCombineWindow::showEvent(QShowEvent* event)
{
    // Only the program's opening starts a new combination. Restoring the
    // minimised window goes on with the one in hand: reserving another file
    // there would leave the first one behind in the user's presets, and
    // refilling the pickers would undo the user's choice.
    if (!event->spontaneous()) {
        GUI::IMainWindowServices* services = GUI::MainWindowServices();
        // Must be read before tabChanged() replaces the text; done() puts it back.
        m_strSavedInfoText = services ? services->InfoDockHtml() : QString();
        // Setting an index that is already current sends no signal, so in that case tabChanged()
        // is called directly.
        if (m_pTabWidget->currentIndex() != 0)
            m_pTabWidget->setCurrentIndex(0);
        else
            tabChanged(0);
        // The result file is reserved for this showing: only it is ever deleted
        // or rewritten here.
        m_strResultPath = m_pPresetsDock ? m_pPresetsDock->createNewPresetFilePath() : QString();
        m_bPresetCreated = false;
        {
            // Filling the lists would otherwise call presetSelected() for half-filled pickers. The
            // block ends with this scope, and one explicit call follows.
            const QSignalBlocker blockA(m_pPresetComboBoxA);
            const QSignalBlocker blockB(m_pPresetComboBoxB);
            m_pPresetComboBoxA->clear();
            m_pPresetComboBoxB->clear();
            int selected = 0;
            for (int i = 0; m_pPresetsDock && i < m_pPresetsDock->PresetCount(); ++i) {
                HDRPresetGroupBox* tile = m_pPresetsDock->GetPresetGroupBox(static_cast<unsigned>(i));
                // Presets with a missing effect are not offered, so picker positions can differ
                // from dock positions. The dock index is therefore stored as item data: with three
                // presets, the second of them incomplete, the pickers hold two entries with data 0
                // and 2.
                if (tile->m_bMissingEffect)
                    continue;
                // The count before adding is the position the highlighted preset is about to get.
                // Picker A starts there, while B stays on its first entry.
                if (tile->IsLabelHighlighted())
                    selected = m_pPresetComboBoxA->count();
                m_pPresetComboBoxA->addItem(tile->title(), i);
                m_pPresetComboBoxB->addItem(tile->title(), i);
            }
            m_pPresetComboBoxA->setCurrentIndex(m_pPresetComboBoxA->count() > 0 ? selected : -1);
        }
        presetSelected();
        m_pPresetComboBoxA->setFixedWidth(m_pPresetGroupBoxA->width());
        m_pPresetComboBoxB->setFixedWidth(m_pPresetGroupBoxB->width());
    }
    HDRInfoDialog::showEvent(event);
}

// Does nothing without a dock, a choice in both pickers and a reserved file, so it is harmless
// when the dock has no usable presets.
void HDRPresetCombineWindow::presetSelected()
{
    if (!m_pPresetsDock || m_pPresetComboBoxA->currentIndex() < 0 || m_pPresetComboBoxB->currentIndex() < 0 ||
        m_strResultPath.isEmpty())
        return;
    // The pickers may have been filled some time ago, so the stored indices are checked against
    // the dock's present count.
    const int a = m_pPresetComboBoxA->currentData().toInt();
    const int b = m_pPresetComboBoxB->currentData().toInt();
    if (a < 0 || b < 0 || a >= m_pPresetsDock->PresetCount() || b >= m_pPresetsDock->PresetCount())
        return;
    CPostProcessing* chainA = m_pPresetsDock->GetPresetGroupBox(static_cast<unsigned>(a))->m_pPostProcessing;
    CPostProcessing* chainB = m_pPresetsDock->GetPresetGroupBox(static_cast<unsigned>(b))->m_pPostProcessing;
    const QString tempA = TempPath("_tempA.ini");
    const QString tempB = TempPath("_tempB.ini");
    // Writes the chains as the dock's tiles hold them in memory, so changes not yet saved there
    // enter the combination. The tiles here load their own copies from these files.
    chainA->ToSettings(tempA, false);
    chainB->ToSettings(tempB, false);
    m_pPresetGroupBoxA->SetSettingsPath(tempA);
    m_pPresetGroupBoxA->HideAllButtons();
    m_pPresetsDock->ComputeTilePreview(m_pPresetGroupBoxA);
    m_pPresetGroupBoxB->SetSettingsPath(tempB);
    m_pPresetGroupBoxB->HideAllButtons();
    m_pPresetsDock->ComputeTilePreview(m_pPresetGroupBoxB);

    CPostProcessing combined;
    // Both files are read into the same chain, so the order of the two calls sets the order of the
    // operators. If A has two and B three, A's take positions 0 and 1 and B's follow at 2 to 4.
    combined.FromSettings(tempA);
    combined.FromSettings(tempB);
    combined.SetDisplayName(chainA->GetDisplayName() + QStringLiteral(" + ") + chainB->GetDisplayName());
    combined.SetCategory(QStringLiteral("user"));
    // Rewrites the file reserved for this showing; nothing else.
    combined.ToSettings(m_strResultPath, false);
    // The result tile reads the file just written. confirmClicked() later works with this tile's
    // chain, not with the local one, which ends with this method.
    m_pPresetGroupBoxResult->SetSettingsPath(m_strResultPath);
    m_pPresetGroupBoxResult->HideAllButtons();
    m_pPresetsDock->ComputeTilePreview(m_pPresetGroupBoxResult);
}

void HDRPresetCombineWindow::tabChanged(int index)
{
    GUI::IMainWindowServices* services = GUI::MainWindowServices();
    if (index == 0 && services)
        services->UpdateInfoDockText(tr("HDRPresetCombineWindow Addition"));
    // Runs after the dock text is updated, because the window's own view copies it. Without
    // services the view is emptied.
    if (m_pInfoView)
        m_pInfoView->setHtml(services ? services->InfoDockHtml() : QString());
}

void HDRPresetCombineWindow::confirmClicked()
{
    if (m_strResultPath.isEmpty() || m_pPresetComboBoxA->count() == 0)
        return; // no combination exists
    QString name = m_pPresetGroupBoxResult->m_pPostProcessing->GetDisplayName();
    if (!s_NameDialog(this, name))
        return;
    // This chain's settings path is the reserved file, so saving without a path writes there. If
    // that fails, the window stays open and the user can try again.
    CPostProcessing* chain = m_pPresetGroupBoxResult->m_pPostProcessing;
    chain->SetDisplayName(name);
    if (!chain->ToSettings(false)) {
        if (m_pPresetsDock)
            m_pPresetsDock->reportWriteFailure(tr("Die Voreinstellung konnte nicht gespeichert werden: %1").arg(m_strResultPath));
        return;
    }
    // Must be set before close(): done() would otherwise delete the file just saved.
    m_bPresetCreated = true;
    // A copy is needed because done() clears the member while the window closes.
    const QString path = m_strResultPath;
    close();
    Helper::CountUsage(QStringLiteral("m_iPresetCreated"));
    if (m_pPresetsDock)
        m_pPresetsDock->createNewPresetFromFilePath(path);
}

void HDRPresetCombineWindow::cancelClicked()
{
    close();
}

// Calls reject() directly, so done() cleans up here without a close event.
void HDRPresetCombineWindow::CloseControlled()
{
    reject();
}

// The common end of confirming, cancelling and closing. All clean-up belongs here.
void HDRPresetCombineWindow::done(int result)
{
    GUI::IMainWindowServices* services = GUI::MainWindowServices();
    // Tested before the base call, which hides the window. A window that is not showing leaves the
    // info text alone.
    if (services && isVisible())
        services->UpdateInfoDockText(m_strSavedInfoText);
    QFile::remove(TempPath("_tempA.ini"));
    QFile::remove(TempPath("_tempB.ini"));
    if (!m_bPresetCreated && !m_strResultPath.isEmpty())
        QFile::remove(m_strResultPath);
    // With an empty path, a repeated call deletes no preset, and presetSelected() and
    // confirmClicked() do nothing until the next showing reserves a new file.
    m_strResultPath.clear();
    HDRInfoDialog::done(result);
}
