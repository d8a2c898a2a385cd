// The dock groups of the two work stages, the information docks, full
// screen and the application-wide event filter.
#include "hdrmainwindow.h"

#include "comparelabel.h"
#include "hdrcomparedockwidget.h"
#include "modelsettings.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrtimelinedockwidget.h"
#include "hdrwelcomewindow.h"

#include "enginelock.h"
#include "exposureseries.h"
#include "postprocessing/CPostProcessing.h"
#include "progress/HDRProgressThread.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QWindow>
#include <QToolBar>

#include <iostream>

// Switches the docks between the fusion stage and the post-processing stage, keeps the toggle
// actions in step with their docks, and handles full screen, the options dialog and
// application-wide events. The checked state of postProcessingAct marks the stage: it is set here
// and read by the options dialog and the compare sources. A dock that becomes visible comes back
// here through dockVisibilityChanged(), which is why the docks' signals are blocked meanwhile.
// Full screen records what was visible in members and restores it on leaving. Until all four stage
// docks exist, a stage change does nothing.
void HDRMainWindow::updateDockWidgets(EDockWidget w)
{
    if (!m_pExposureSeriesDock || !m_pHDROperatorDock || !m_pPresetsDockWidget || !m_pPostProcessingDockWidget)
        return;
    // Showing or raising a dock emits its visibility signal, which would start another stage
    // change from within this one. The blockers last until the method returns, so they cover the
    // raise() calls too.
    const QSignalBlocker b1(m_pExposureSeriesDock);
    const QSignalBlocker b2(m_pHDROperatorDock);
    const QSignalBlocker b3(m_pPresetsDockWidget);
    const QSignalBlocker b4(m_pPostProcessingDockWidget);
    // A stage shows its two docks together; the exact value of w only decides which one is raised
    // or highlighted. A value in neither group would hide all four.
    const bool exposureStage = w == DOCK_EXPOSURE || w == DOCK_HDROPERATOR;
    const bool postStage = w == DOCK_PRESETS || w == DOCK_POSTPROCESSING;
    m_pExposureSeriesDock->setVisible(exposureStage);
    m_pHDROperatorDock->setVisible(exposureStage);
    m_pPresetsDockWidget->setVisible(postStage);
    m_pPostProcessingDockWidget->setVisible(postStage);
    if (w == DOCK_HDROPERATOR)
        m_pHDROperatorDock->raise();
    m_pPresetsDockWidget->SetHighlighted(w == DOCK_PRESETS);
    if (w == DOCK_PRESETS)
        m_pPresetsDockWidget->raise();
    m_pPostProcessingDockWidget->SetHighlighted(w == DOCK_POSTPROCESSING);
    if (w == DOCK_POSTPROCESSING)
        m_pPostProcessingDockWidget->raise();
    postProcessingAct->setChecked(postStage);
    m_pHDROperatorDock->UpdateHDRContrastLabel();
}

void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    // A dock also reports false when another tab covers it. Only the dock that comes to the front
    // decides the stage.
    if (!visible)
        return;
    // sender() is set only while a signal is being delivered, so a direct call finds no dock and
    // changes nothing.
    QObject* s = sender();
    if (s == m_pExposureSeriesDock)
        updateDockWidgets(DOCK_EXPOSURE);
    else if (s == m_pHDROperatorDock)
        updateDockWidgets(DOCK_HDROPERATOR);
    else if (s == m_pPresetsDockWidget)
        updateDockWidgets(DOCK_PRESETS);
    else if (s == m_pPostProcessingDockWidget)
        updateDockWidgets(DOCK_POSTPROCESSING);
}

void HDRMainWindow::highlightPresetsDockWidget()
{
    // Without this check a highlight request in the fusion stage would switch the window to
    // post-processing.
    if (postProcessingAct->isChecked())
        updateDockWidgets(DOCK_PRESETS);
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    // Goes by the dock's visibility and not by the action, so a hidden dock is not brought up.
    if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible())
        updateDockWidgets(DOCK_POSTPROCESSING);
}

// The docks are used without null checks, so this may run only once all of them have been created.
void HDRMainWindow::hideAllSubWindows()
{
    m_pExposureSeriesDock->raise();
    m_pExposureSeriesDock->hide();
    m_pHDROperatorDock->hide();
    {
        // Resetting the values must not reach the dock's listeners as if the user had changed
        // them.
        const QSignalBlocker blocker(m_pHDROperatorDock);
        m_pHDROperatorDock->ResetAllValues();
    }
    m_pPresetsDockWidget->raise();
    m_pPresetsDockWidget->hide();
    m_pPostProcessingDockWidget->hide();
    // Only the pointer is cleared; nothing is deleted here.
    m_pCurrentPostProcessing = nullptr;
    m_pExifDock->hide();
    m_pHistogramDock->hide();
    m_pImagePreview->hide();
    toolBarImage->hide();
    m_pCompareDock->hide();
    m_pTimelineDock->hide();
}

void HDRMainWindow::showInfoClicked()
{
    // Full screen disables the action, so the dock stays hidden there even when the action gets
    // checked.
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::SetShowInfoActChecked(bool checked)
{
    {
        // With the signal blocked, the dock is updated exactly once, by the call below, and also
        // when the checked state was already right.
        const QSignalBlocker blocker(showInfoAct);
        showInfoAct->setChecked(checked);
    }
    showInfoClicked();
}

bool HDRMainWindow::IsShowInfoActChecked() const
{
    return showInfoAct && showInfoAct->isChecked();
}

QString HDRMainWindow::InfoDockHtml() const
{
    return m_pInfoDockWidget ? m_pInfoDockWidget->m_pTextBrowser->toHtml() : QString();
}

void HDRMainWindow::UpdateInfoDockText(const QString& html)
{
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->UpdateText(html);
}

void HDRMainWindow::SetInfoDockVisible(bool visible)
{
    // Changes the dock alone; the action keeps its state.
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->setVisible(visible);
}

void HDRMainWindow::showInfoClickedExternal(bool checked)
{
    // setChecked() emits toggled() on a change but not triggered(), so only slots on toggled()
    // follow.
    showInfoAct->setChecked(checked);
}

void HDRMainWindow::infoDockClosed()
{
    showInfoAct->setChecked(false);
}

void HDRMainWindow::showExifClicked()
{
    // Only opening is counted, not closing.
    if (showExifAct->isChecked()) {
        HandleValue(QStringLiteral("m_iExifViewed"), 1);
        OnlineStatisticCallCounter(QStringLiteral("0205_ExifWindow"));
    }
    m_pExifDock->setVisible(showExifAct->isChecked());
}

void HDRMainWindow::exifDockClosed()
{
    showExifAct->setChecked(false);
}

void HDRMainWindow::showHistogramClicked()
{
    // Two actions control the same dock. The one that sent the signal holds the new state, which
    // is copied to the other; calls from elsewhere are ignored.
    QObject* s = sender();
    if (s == showHistogramAct) {
        showHistogramMenuAct->setChecked(showHistogramAct->isChecked());
        m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    } else if (s == showHistogramMenuAct) {
        showHistogramAct->setChecked(showHistogramMenuAct->isChecked());
        m_pHistogramDock->setVisible(showHistogramMenuAct->isChecked());
    } else {
        return;
    }
    // Asks the dock and not the action, so nothing is counted while the dock is not really on
    // screen.
    if (m_pHistogramDock->isVisible()) {
        HandleValue(QStringLiteral("m_iHistogramViewed"), 1);
        OnlineStatisticCallCounter(QStringLiteral("0208_Histogram"));
    }
}

void HDRMainWindow::histogramDockClosed()
{
    showHistogramAct->setChecked(false);
    showHistogramMenuAct->setChecked(false);
}

void HDRMainWindow::OnCompareWindowAct()
{
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (m_pCompareDock->isVisible()) {
        HandleValue(QStringLiteral("m_iCompareWindowViewed"), 1);
        OnlineStatisticCallCounter(QStringLiteral("0207_CompareWindow"));
    }
}

void HDRMainWindow::OnCompareWindowClosed()
{
    compareWindowAct->setChecked(false);
}

void HDRMainWindow::UpdateCompareWindow()
{
    // The compare window shows the two pictures of a work stage: the
    // pictures and their fusion, or the fusion and its processed result.
    const bool workStage = (m_pHDROperatorDock && m_pHDROperatorDock->isVisible()) ||
                           (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible());
    // Refresh() runs only in a work stage, as the conditions are evaluated from left to right; the
    // output appears only when it returns true.
    if (workStage && m_pCompareDock && m_pCompareDock->Refresh())
        std::cout << "m_pCompareDock->Refresh()" << std::endl;
    // The post-processing dock's magnifier shows the new result at its
    // position.
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
}

void HDRMainWindow::OnTimelineWindowAct()
{
    m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
}

void HDRMainWindow::OnTimelineWindowClosed()
{
    timelineWindowAct->setChecked(false);
}

void HDRMainWindow::SetTimelineVisibleByEntryAmount()
{
    // The dock follows the number of entries: none hides it, one or more show it, whatever the
    // user had chosen before.
    const bool entries = m_pTimelineDock->GetEntryAmount() > 0;
    timelineWindowAct->setChecked(entries);
    m_pTimelineDock->setVisible(entries);
}

void HDRMainWindow::GetTimeLineImageSize(int* width, int* height) const
{
    // A third of the screen height, in the picture's 4:3 proportion.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 1050 stands in when there is no screen. It gives a width of 350 and a height of 350 * 3 / 4
    // = 262; a screen height of 1080 gives 360 x 270.
    const int screenHeight = screen ? screen->geometry().height() : 1050;
    *width = screenHeight / 3;
    *height = *width * 3 / 4;
}

void HDRMainWindow::properties()
{
    HandleValue(QStringLiteral("m_iOptionsOpened"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0501_Settings"));
    // A lambda, so that the stage is read afresh at each use: the dialog and the recalculation run
    // between the two.
    const auto postProcessingStage = [this] { return postProcessingAct && postProcessingAct->isChecked(); };
    // The previews stop before the settings can change and are created again at the end of the
    // method.
    if (m_pExposureSeries && postProcessingStage() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    m_pOptionsWindow->exec();
    // Without a picture series nothing has to be recalculated.
    if (!m_pExposureSeries)
        return;
    if (m_pOptionsWindow->m_bApplied) {
        // The engine has the applied settings (quality, sample rate,
        // superquadric, luminance weights, preview size): the picture is
        // calculated with them at once.
        AutoDeleteTimeline(false);
        {
            // The inner block ends the lock and the progress display before the windows are
            // updated. The lock is declared last and so is released first.
            HDRProgressThread progress(1, getProgressThreadDelay());
            QMutexLocker<QRecursiveMutex> lock(&EngineLock());
            m_pExposureSeries->HasStateChanged(true);
            m_pExposureSeries->HDR(false, true);
        }
        // The visible exposure dock stands for the fusion stage; otherwise the post-processing
        // result is renewed.
        if (m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible()) {
            updateExposureDisplay(true, true, false);
        } else {
            // Remembered because updateCurrentPostProcessing() may change the member. The flag
            // makes the chain calculate even though its own settings are unchanged.
            CPostProcessing* chain = m_pCurrentPostProcessing;
            if (chain)
                chain->m_bForceRecalc = true;
            updateCurrentPostProcessing();
            // The flag is taken back only if the same chain is still current. Otherwise the old
            // object may be gone, and only its address is compared.
            if (chain && chain == m_pCurrentPostProcessing)
                chain->m_bForceRecalc = false;
            if (m_pImagePreview)
                m_pImagePreview->SetRefreshButtonEnabled(false);
        }
        // Checked again because the updates above may have ended with no series, and the previews
        // need one.
        if (!m_pExposureSeries)
            return;
    }
    // Also reached when the dialog was left without applying, since the previews were stopped
    // before it opened.
    if (postProcessingStage() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}

void HDRMainWindow::showFullscreenClicked()
{
    // Entry i here belongs to entry i of the flags below. A new dock needs a place in both arrays,
    // and the sizes and loop limits have to grow with them.
    QWidget* remembered[10] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                               m_pPostProcessingDockWidget, m_pHistogramDock, m_pExifDock,
                               m_pInfoDockWidget, toolBar, m_pCompareDock, m_pTimelineDock};
    bool* flags[10] = {&m_bVisibleExposureDock, &m_bVisibleHDROperatorDock, &m_bVisiblePresetsDock,
                       &m_bVisiblePostProcessingDock, &m_bVisibleHistogramDock, &m_bVisibleExifDock,
                       &m_bVisibleInfoDock, &m_bVisibleToolBar, &m_bVisibleCompareDock, &m_bVisibleTimelineDock};
    // Disabled in full screen so that the user cannot bring docks back meanwhile; leaving would
    // then overwrite that with the recorded state.
    QAction* actions[6] = {postProcessingAct, showInfoAct, showExifAct, showHistogramAct, showHistogramMenuAct,
                           restoreDefaultWindowStateAct};
    // The direction comes from the action, so its state has to be set before the call. Entering
    // and leaving must alternate, as a second entry would record the docks as hidden.
    if (showFullscreenAct->isChecked()) {
        // Read before showFullScreen(), which changes both values.
        m_NormalGeometry = geometry();
        m_bWasMaximized = isMaximized();
        showFullScreen();
        // A toggle, not a click: the picture fits the screen as the window
        // takes it, not the window it leaves.
        if (!m_pImagePreview->m_pFitButton->isChecked())
            m_pImagePreview->m_pFitButton->toggle();
        // All ten states are recorded before the first dock is hidden, so hiding one cannot alter
        // what is remembered for another.
        for (int i = 0; i < 10; ++i)
            *flags[i] = remembered[i]->isVisible();
        for (QWidget* w : remembered)
            w->hide();
        for (QAction* a : actions)
            a->setEnabled(false);
    } else {
        setGeometry(m_NormalGeometry);
        if (m_bWasMaximized)
            showMaximized();
        else
            showNormal();
        // The fit belongs to full screen only; back in the window the picture is shown at actual
        // size.
        m_pImagePreview->actualSizeClicked();
        for (int i = 0; i < 10; ++i)
            remembered[i]->setVisible(*flags[i]);
        for (QAction* a : actions)
            a->setEnabled(true);
    }
}

void HDRMainWindow::SetFullscreenTo(bool fullscreen)
{
    if (!showFullscreenAct)
        return;
    // setChecked() does not emit triggered(), so the switch is made by the explicit call.
    showFullscreenAct->setChecked(fullscreen);
    showFullscreenClicked();
}

bool HDRMainWindow::IsFullscreen() const
{
    // The event filter asks this for events of the whole application, so a null action has to
    // count as not full screen.
    return showFullscreenAct && showFullscreenAct->isChecked();
}

// Returning true swallows the event before its receiver gets it; the rest goes on to QMainWindow.
// While the post-processing dock does not exist, its null pointer matches no watched object and
// the dock steps are skipped.
bool HDRMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The post-processing dock shows at the width the user gave it, or at
    // its default width when the user gave none: the restored window state
    // alone would hand a dock that may grow all the room the picture does
    // not take yet when it is shown. After a start without a picture the
    // hidden preview left that room to the dock, which then took about
    // four fifths of the window.
    if (event->type() == QEvent::Hide && watched == m_pPostProcessingDockWidget &&
        !m_pPostProcessingDockWidget->isFloating())
        m_iPostProcessingDockWidth = m_pPostProcessingDockWidget->width();
    // Queued, so the resize runs after the show event has been dealt with and the dock has its
    // place in the layout.
    if (event->type() == QEvent::Show && watched == m_pPostProcessingDockWidget)
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because the dock may have been hidden or floated before the queued
                // call runs.
                if (!m_pPostProcessingDockWidget || !m_pPostProcessingDockWidget->isVisible() ||
                    m_pPostProcessingDockWidget->isFloating())
                    return;
                // With a remembered width of 420 the dock gets 420; with 0 nothing has been
                // remembered and the minimum width serves.
                const int width = m_iPostProcessingDockWidth > 0 ? m_iPostProcessingDockWidth
                                                                 : m_pPostProcessingDockWidget->minimumWidth();
                resizeDocks({m_pPostProcessingDockWidget}, {width}, Qt::Horizontal);
            },
            Qt::QueuedConnection);
    // Where no window manager hands the activation back, a dialog or tool
    // window that goes while it is active leaves the program without an
    // active window: its keys reach nothing and the first click on the menu
    // bar only activates the window. The window behind it takes over.
    if (event->type() == QEvent::Hide && watched != this && watched->isWidgetType()) {
        // The cast is valid because isWidgetType() was tested above.
        const auto* closed = static_cast<QWidget*>(watched);
        // Only the window that has the focus as it hides counts; one without a native window has
        // no handle to compare. Popups, tool tips and splash screens come and go without taking
        // over the activation.
        if (closed->isWindow() && closed->windowHandle() && QGuiApplication::focusWindow() == closed->windowHandle() &&
            !(closed->windowType() == Qt::Popup || closed->windowType() == Qt::ToolTip ||
              closed->windowType() == Qt::SplashScreen))
            QMetaObject::invokeMethod(this, &HDRMainWindow::activateAfterWindowClosed, Qt::QueuedConnection);
    }
    // One check box governs the tool tips of the whole program, because the filter sees the events
    // of every widget.
    if (event->type() == QEvent::ToolTip && m_pOptionsWindow &&
        m_pOptionsWindow->m_pToolTipsCheckBox->checkState() != Qt::Checked)
        return true;
    // Scrolling across a combo box would otherwise change its value unnoticed. inherits() compares
    // class names through the meta-object, so the exempt class need not be included here.
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched) &&
        !watched->inherits("GUI::CComboBox")) {
        std::cout << "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught." << std::endl;
        return true;
    }
    // Key presses are caught before the focused widget sees them, so Escape leaves full screen
    // wherever the focus is. Outside full screen the key passes through.
    if (IsFullscreen() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        SetFullscreenTo(false);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void HDRMainWindow::activateAfterWindowClosed()
{
    // A modal window that showed meanwhile (the file dialog after the crop
    // window) has the activation, or gets it as it shows: it is not taken.
    const QWindow* focus = QGuiApplication::focusWindow();
    // This runs queued, so another window may have the focus by now. The main window steps in only
    // if it is visible itself, no visible window has the focus and no modal one is open.
    if (!isVisible() || (focus && focus->isVisible()) || QApplication::activeModalWidget())
        return;
    // This sets Qt's own idea of the active window; activateWindow() then asks the window system
    // for it.
    QApplication::setActiveWindow(this);
    activateWindow();
}

void HDRMainWindow::showWelcomeWindow()
{
    if (m_bWelcomeWindowShown)
        return;
    // Set before showing and not reset here, so later calls do nothing even after the welcome
    // window has been closed.
    m_bWelcomeWindowShown = true;
    // Not modal, so the main window can be used while the welcome window is open.
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
}

void HDRMainWindow::pushToFront()
{
    activateWindow();
    raise();
}

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags without URLs, such as plain text, are not accepted.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void HDRMainWindow::ClearAllSelectedExposureDockStates()
{
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->ClearAllSelectedStates(m_pExposureSeries);
}

namespace {
// The compare dock's two pictures: master against HDR result in the fusion
// stage, HDR result against the post-processed one in post-processing.
class CMainWindowCompareSources : public ICompareSources
{
public:
    // Keeps a plain pointer, so the window has to outlive this object.
    explicit CMainWindowCompareSources(HDRMainWindow* window) : m_pWindow(window) {}

    const unsigned short* GetLeftBuffer(int& width, int& height) const override
    {
        // The HDR result is the right picture in the fusion stage and moves to the left in
        // post-processing. The stage is read at each call, so one object serves both.
        return IsPostProcessing() ? m_pWindow->GetActualHDRBuffer(&width, &height)
                                  : m_pWindow->GetActualMasterBuffer(&width, &height);
    }
    const unsigned short* GetRightBuffer(int& width, int& height) const override
    {
        return IsPostProcessing() ? m_pWindow->GetActualPPBuffer(&width, &height)
                                  : m_pWindow->GetActualHDRBuffer(&width, &height);
    }
    bool GetLeftShowGamma() const override { return ModelSettings().m_bViewGamma; }
    // The left picture follows the gamma view setting in both stages, the right one only during
    // fusion: the post-processed result is shown without it.
    bool GetRightShowGamma() const override { return !IsPostProcessing() && ModelSettings().m_bViewGamma; }

private:
    bool IsPostProcessing() const
    {
        // Without the action the fusion stage is assumed.
        return m_pWindow->postProcessingAct && m_pWindow->postProcessingAct->isChecked();
    }

    HDRMainWindow* m_pWindow;
};
} // namespace

std::unique_ptr<ICompareSources> HDRMainWindow::CreateCompareSources()
{
    // The caller owns the returned object and must drop it before this window goes.
    return std::make_unique<CMainWindowCompareSources>(this);
}
