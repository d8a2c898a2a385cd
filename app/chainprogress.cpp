/*
 * Sets up the progress display for a chain recalculation and connects its stop button to the
 * cancel request. CChainProgressScope sizes its own scope with CategoryCount, then calls Open only
 * if that scope is the current one. Open and Stoppable both find the window through
 * HDRProgressThread::Instance().
 */
#include "chainprogress.h"

#include "hdrpostprocessingdockwidget.h"
#include "hdrprogresswindow.h"

#include <QCoreApplication>
#include <QPushButton>

#include "MP_settings.h"

namespace {
constexpr unsigned int kChainCategory = 5;
constexpr unsigned int kOptimizerPass1Category = 12;
constexpr unsigned int kOptimizerPass2Category = 13;
} // namespace

namespace ChainProgress {

unsigned int CategoryCount(const HDRPostProcessingDockWidget* dock)
{
    if (!dock)
        return 1;
    // Open tests the same two flags, so they must not change between the two calls, or the
    // categories opened would not match this count.
    return 1 + (dock->IsOptimizerPass1Active() ? 1 : 0) + (dock->IsOptimizerPass2Active() ? 1 : 0);
}

void Open(const HDRPostProcessingDockWidget* dock)
{
    HDRProgressThread::OpenCategory(kChainCategory, false);
    if (dock && dock->IsOptimizerPass1Active())
        HDRProgressThread::OpenCategory(kOptimizerPass1Category, false);
    if (dock && dock->IsOptimizerPass2Active())
        HDRProgressThread::OpenCategory(kOptimizerPass2Category, false);
    HDRProgressThread::AddMessage(kChainCategory, QCoreApplication::translate("HDRMainWindow", "Berechne Post Processing"),
                                  0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
    HDRProgressThread* scope = HDRProgressThread::Instance();
    // Null without a scope or with another kind of window; the categories and title are then set,
    // but no button is shown.
    auto* window = scope ? dynamic_cast<HDRProgressWindow*>(scope->Window()) : nullptr;
    if (!window)
        return;
    QPushButton* stop = window->EnableCancelButton(false);
    // The window is the connection's context object, so the handler is dropped when the window is
    // destroyed.
    QObject::connect(stop, &QPushButton::clicked, window, [stop] {
        if (MP_UI_GetIsCalculatingMode() == 0)
            return;
        MP_UI_SetIsCalculatingCancelRequest(1);
        // Heard: the run ends as soon as its kernels notice.
        stop->setEnabled(false);
    });
}

// Reads the button's enabled state, which a successful click clears, so the answer turns false
// once a stop was requested. Ask before the run, not after it.
bool Stoppable()
{
    HDRProgressThread* scope = HDRProgressThread::Instance();
    auto* window = scope ? dynamic_cast<HDRProgressWindow*>(scope->Window()) : nullptr;
    return window && window->StopButton()->isEnabled();
}

} // namespace ChainProgress

CChainProgressScope::CChainProgressScope(const HDRPostProcessingDockWidget* dock, unsigned int delayMs)
    : m_Scope(ChainProgress::CategoryCount(dock), delayMs)
{
    // Inside another operation's scope this one is inert: the chain reports
    // there, under that operation's categories and title.
    if (HDRProgressThread::Instance() == &m_Scope)
        ChainProgress::Open(dock);
}
