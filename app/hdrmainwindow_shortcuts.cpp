// The keyboard shortcuts of the main window: one building pass at start-up
// over the shipped "shortcuts.ini" gives the menu actions their keys and
// makes the window-wide shortcuts of the central preview.
#include "hdrmainwindow.h"

#include "rawmodule.h"
#include "srcomparewindow.h"

#include "geometrypainter.h"
#include "stencilpainter.h"

#include "cropwindow.h"
#include "hdralgorithmbrowser.h"
#include "hdrhistoryview.h"
#include "hdrimagepreview.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrshortcutwindow.h"
#include "resourcefolders.h"
#include "selectivepainter.h"
#include "shortcuthelper.h"

#include <QAction>
#include <QShortcut>

// The folder and the file name are joined without a separator, so the folder name has to end in
// one itself.
QString HDRMainWindow::ShortcutFilePath()
{
    return Platform::resourceFolder(QStringLiteral("settings")) + QStringLiteral("shortcuts.ini");
}

// Works only while createShortcuts() runs, because shortcutHelper is null at its end; a later call
// returns without doing anything. The name is looked up in whatever category the helper was last
// given.
void HDRMainWindow::setShortcut(QAction* action, const QString& name)
{
    if (!action || !shortcutHelper)
        return;
    // A name without a key gives an empty sequence, and the action then keeps the key it already
    // had instead of losing it.
    const QKeySequence sequence = shortcutHelper->GetShortcut(name, CShortcutHelper::eNONE);
    if (!sequence.isEmpty())
        action->setShortcut(sequence);
}

// Must run after the menu actions, the preview and the tool windows have been created: null
// pointers are passed over quietly, and their keys are not set by this pass.
void HDRMainWindow::createShortcuts()
{
    CShortcutHelper helper(ShortcutFilePath());
    // setShortcut() reaches the local helper through this member, so its parameter list stays free
    // of it.
    shortcutHelper = &helper;

    helper.SetCategory(QStringLiteral("Menu"));
    // The strings are the lookup names in the "Menu" category and have to match the entries there.
    // Renaming a member does not require a new string, but changing a string loses the key stored
    // under the old one.
    const std::pair<QAction*, const char*> menu[] = {
        {newProjectAct, "newProjectAct"},
        {openProjectAct, "openProjectAct"},
        {saveProjectAct, "saveProjectAct"},
        {saveProjectAsAct, "saveProjectAsAct"},
        {loadImageAct, "loadImageAct"},
        {saveResultImageAct, "saveResultImageAct"},
        {sendResultImageToAct, "sendResultImageToAct"},
        {createExposureSeriesAct, "createExposureSeriesAct"},
        {setUndoAct, "setUndoAct"},
        {timelineWindowAct, "timelineWindowAct"},
        {printResultImageAct, "printResultImageAct"},
        {clipboardResultImageAct, "clipboardResultImageAct"},
        {exitAct, "exitAct"},
        {rawModuleAct, "rawModuleAct"},
        {postProcessingAct, "postProcessingAct"},
        {rawDevelopmentAct, "rawDevelopmentAct"},
        {restoreDefaultWindowStateAct, "restoreDefaultWindowStateAct"},
        {propertiesAct, "propertiesAct"},
        {batchProcessingAct, "batchProcessingAct"},
        {homepageAct, "homepageAct"},
        {aboutAct, "aboutAct"},
        {showInfoAct, "showInfoAct"},
        {showExifAct, "showExifAct"},
        {showHistogramMenuAct, "showHistogramMenuAct"},
        {showFullscreenAct, "showFullscreenAct"},
        {frameColorAct, "frameColorAct"},
    };
    for (const auto& [action, name] : menu)
        setShortcut(action, QString::fromLatin1(name));

    // The paint tool bar's keys belong to the painters; the main window
    // reads none of them.
    helper.SetCategory(QStringLiteral("PaintToolBar"));
    // The category has to change before the first CreateShortcut() below, since the names that
    // follow are looked up under "Other".
    helper.SetCategory(QStringLiteral("Other"));
    zoomInShortcut = helper.CreateShortcut(this, QStringLiteral("zoomIn"), CShortcutHelper::eNONE);
    zoomOutShortcut = helper.CreateShortcut(this, QStringLiteral("zoomOut"), CShortcutHelper::eNONE);
    zoomFitToScreenShortcut = helper.CreateShortcut(this, QStringLiteral("zoomFitToScreen"), CShortcutHelper::eNONE);
    zoomActualSizeShortcut = helper.CreateShortcut(this, QStringLiteral("zoomActualSize"), CShortcutHelper::eNONE);
    realtimeModeShortcut = helper.CreateShortcut(this, QStringLiteral("realtimeMode"), CShortcutHelper::eNONE);
    // Not part of the table below, because its receiver is the post-processing dock and not the
    // preview.
    magnifierLockShortcut = helper.CreateShortcut(this, QStringLiteral("magnifierLock"), CShortcutHelper::eNONE);
    if (HDRImagePreview* preview = m_pImagePreview) {
        // One table works for these five because the slots share a signature: members of the
        // preview without parameters.
        const std::pair<QShortcut*, void (HDRImagePreview::*)()> bindings[] = {
            {zoomInShortcut, &HDRImagePreview::zoomInClicked},
            {zoomOutShortcut, &HDRImagePreview::zoomOutClicked},
            {zoomFitToScreenShortcut, &HDRImagePreview::fitToScreenClicked},
            {zoomActualSizeShortcut, &HDRImagePreview::actualSizeClicked},
            {realtimeModeShortcut, &HDRImagePreview::realTimeModeClicked},
        };
        // With the preview as the receiver, Qt drops the connections by itself when the preview is
        // destroyed. A shortcut that was not created is left out.
        for (const auto& [shortcut, slot] : bindings)
            if (shortcut)
                connect(shortcut, &QShortcut::activated, preview, slot);
    }
    if (m_pPostProcessingDockWidget && magnifierLockShortcut)
        connect(magnifierLockShortcut, &QShortcut::activated, m_pPostProcessingDockWidget,
                &HDRPostProcessingDockWidget::OnRadarLock);
    // The tool windows take their own keys, each under its own category.
    const auto keysOf = [&helper](auto* toolWindow) {
        // The auto parameter lets unrelated window classes share this helper; each needs only a
        // CreateShortcuts() that accepts the helper's address. That address is valid only until
        // this method returns, so no window may keep it.
        if (toolWindow)
            toolWindow->CreateShortcuts(&helper);
    };
    keysOf(m_pGeometryPainter);
    keysOf(m_pStencilPainter);
    keysOf(m_pHistoryView);
    keysOf(m_pRawModule);
    keysOf(m_pSelectivePainter);
    keysOf(m_pAlgorithmBrowser);
    keysOf(m_pCropWindow);
    keysOf(m_pSRCompareWindow);
    // This window builds a text from the helper and takes no keys, so it has its own call; it too
    // must come while the helper is alive.
    if (m_pShortcutWindow)
        m_pShortcutWindow->CreateText(&helper);
    // The helper is destroyed on return. Without this reset, a later setShortcut() would pass its
    // null check and use a dangling pointer.
    shortcutHelper = nullptr;
}

void HDRMainWindow::shortcut()
{
    // The call is counted before the window is checked, so it counts even when there is no window
    // to show.
    OnlineStatisticCallCounter(QStringLiteral("0507_ShowShortcutList"));
    if (m_pShortcutWindow)
        m_pShortcutWindow->exec();
}
