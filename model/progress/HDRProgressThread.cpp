#include "progress/HDRProgressThread.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <iostream>

#include "MP_calc.h"
#include "MP_settings.h"
#include "MP_tasks.h"
#include "tsanhandover.h"

const float ProgressCategoryWeights[kProgressCategoryCount] = {
    1.0f, 1.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, //  0 ..  9
    1.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, // 10 .. 19
    1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, // 20 .. 29
    1.0f, 1.0f, 0.5f, 1.5f, 4.0f, 0.25f, 0.25f, 1.0f, 1.0f,     // 30 .. 38
};

std::atomic<HDRProgressThread*> HDRProgressThread::s_pInstance{nullptr};

namespace {

// The option reader and the window factory are set once by the application
// before the first scope; scopes and reports only read them.
HDRProgressThread::OptionReader& optionReader()
{
    static HDRProgressThread::OptionReader reader;
    return reader;
}

ProgressWindowFactory& windowFactory()
{
    static ProgressWindowFactory factory;
    return factory;
}

int currentOption()
{
    const auto& reader = optionReader();
    return reader ? reader() : HDRProgressThread::kNoOptionsWindow;
}

// Lets the reporting thread deliver the queued window updates: on the GUI
// thread that is what keeps the window current during a long operation.
void processPendingEvents(QEventLoop::ProcessEventsFlags flags)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(flags);
}

void engineMessageHandler(int category, float progress)
{
    // The engine has already stored the global calculation progress and
    // filtered negative categories.
    HDRProgressThread::AddMessage(static_cast<unsigned int>(category), progress);
}

float loadProgress(const HDRProgressThread::SCategory& c)
{
    return std::atomic_ref<float>(const_cast<float&>(c.progress)).load(std::memory_order_relaxed);
}

} // namespace

bool HDRProgressThread::DisplayOff()
{
    return currentOption() == 0;
}

unsigned int HDRProgressThread::EffectiveDelay(unsigned int requestedMs)
{
    switch (currentOption()) {
    case kNoProgressComboBox:
    case 1:
        return 500;
    case 2:
        return 1000;
    default: // no options dialog yet, or "ProgressBar Immer"
        return requestedMs;
    }
}

void HDRProgressThread::SetOptionReader(OptionReader reader)
{
    optionReader() = std::move(reader);
}

void HDRProgressThread::SetWindowFactory(ProgressWindowFactory factory)
{
    windowFactory() = std::move(factory);
}

bool HDRProgressThread::TakesUserInput() const
{
    if (!m_pWindow)
        return false;
    const QObject* receiver = m_pWindow->receiver();
    return receiver && QThread::currentThread() == receiver->thread() && m_pWindow->TakesUserInput();
}

// A long kernel reports only between its bands, seconds apart on a large
// picture. While the window's thread waits for the stripes, the window
// still appears when its delay has passed, and a window with a stop button
// gets the user's click. Nothing else is served here: the engine is in the
// middle of an operation.
void HDRProgressThread::ServeWindowWhileWaiting()
{
    HDRProgressThread* scope = s_pInstance.load();
    if (!scope || !scope->m_pWindow)
        return;
    if (scope->TakesUserInput())
        processPendingEvents(QEventLoop::AllEvents);
    else if (scope->m_bShowPending.exchange(false))
        processPendingEvents(QEventLoop::ExcludeUserInputEvents);
}

float HDRProgressThread::GetCategoryWeight(unsigned int id)
{
    return id < kProgressCategoryCount ? ProgressCategoryWeights[id] : 1.0f;
}

HDRProgressThread::HDRProgressThread(unsigned int expectedCategories, unsigned int delayMs)
{
    if (DisplayOff())
        return;
    Init(expectedCategories, tr("Fortschritt"), delayMs);
}

HDRProgressThread::HDRProgressThread(unsigned int expectedCategories, const QString& title, unsigned int delayMs)
{
    if (DisplayOff())
        return;
    Init(expectedCategories, title, delayMs);
}

void HDRProgressThread::Init(unsigned int expectedCategories, const QString& title, unsigned int delayMs)
{
    if (DisplayOff() || s_pInstance.load() != nullptr)
        return;

    // Reporting threads may read the list while the operation opens
    // categories; reserving keeps their addresses stable for a scope's
    // usual handful of categories.
    m_Categories.reserve(kProgressCategoryCount);
    m_uiExpectedCategories = expectedCategories;
    m_bLocked = false;
    m_bQuit = false;
    m_bContinue = false;
    m_uiDelay = EffectiveDelay(delayMs);
    s_pInstance.store(this);

    qRegisterMetaType<SMessage>("SMessage");
    qRegisterMetaType<f32>("f32");
    C_SetMessageHandler(&engineMessageHandler);

    if (const auto& factory = windowFactory())
        m_pWindow = factory();
    if (m_pWindow) {
        IProgressWindow* window = m_pWindow.get();
        QObject* receiver = window->receiver();
        window->SetWindowTitle(title);
        window->SetWindowStyleSheet(QStringLiteral("QWidget { background-color: #STYLE_BACKGROUND; }"));
        connect(this, &HDRProgressThread::showWindow, receiver, [window] { window->showWindow(); }, Qt::QueuedConnection);
        connect(this, &HDRProgressThread::repaintWindow, receiver, [window] { window->repaintWindow(); }, Qt::QueuedConnection);
        connect(this, &HDRProgressThread::sendMessage, receiver,
                [window](SMessage message, f32 overall) { window->receiveMessage(message, overall); }, Qt::QueuedConnection);
        connect(this, &HDRProgressThread::updateWindowTitle, receiver,
                [window](QString text) { window->updateWindowTitle(text); }, Qt::QueuedConnection);
        window->SetContinueHandler([this] { QMetaObject::invokeMethod(this, &HDRProgressThread::continueClicked, Qt::QueuedConnection); });
        if (receiver && QThread::currentThread() == receiver->thread())
            CKernelThreads::SetWaitCallback(&HDRProgressThread::ServeWindowWhileWaiting);

        if (m_uiDelay == 0) {
            emit showWindow();
            QTimer::singleShot(500, receiver, [window] { window->repaintWindow(); });
            processPendingEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }

    start(QThread::InheritPriority);
}

HDRProgressThread::~HDRProgressThread()
{
    if (s_pInstance.load() != this)
        return; // an inert scope: nothing was started or shown

    Quit();
    s_pInstance.store(nullptr);
    if (m_pWindow && m_pWindow->receiver() && QThread::currentThread() == m_pWindow->receiver()->thread())
        CKernelThreads::SetWaitCallback(nullptr);
    const double hideStart = MP_UI_GetActualTime();
    if (m_pWindow)
        m_pWindow->hideWindow();
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "ProgressBar->hide(): " << MP_UI_CalcTimeDifference(hideStart) << " ms" << std::endl;
    // Releasing the window discards the messages still queued for it.
    m_pWindow.reset();
}

void HDRProgressThread::AddCategory(unsigned int id)
{
    if (DisplayOff() || s_pInstance.load() == nullptr)
        return;
    const bool present = std::any_of(m_Categories.begin(), m_Categories.end(),
                                     [id](const SCategory& c) { return c.id == id; });
    if (!present)
        m_Categories.push_back(SCategory{id, 0.0f});
}

std::optional<HDRProgressThread::SCategory> HDRProgressThread::GetCategory(unsigned int id) const
{
    if (DisplayOff() || s_pInstance.load() == nullptr)
        return std::nullopt;
    for (const SCategory& c : m_Categories)
        if (c.id == id)
            return SCategory{c.id, loadProgress(c)};
    return std::nullopt;
}

float HDRProgressThread::OverallProgress() const
{
    float weighted = 0.0f;
    float total = 0.0f;
    for (const SCategory& c : m_Categories) {
        const float w = GetCategoryWeight(c.id);
        weighted += w * loadProgress(c);
        total += w;
    }
    // Categories announced but not yet opened count at weight 1.0, so the
    // bar does not jump back when they open.
    if (m_Categories.size() < m_uiExpectedCategories)
        total += static_cast<float>(m_uiExpectedCategories - m_Categories.size());
    return std::clamp(weighted / std::max(0.001f, total), 0.0f, 1.0f);
}

void HDRProgressThread::OpenCategory(unsigned int id, bool lock)
{
    HDRProgressThread* scope = s_pInstance.load();
    if (DisplayOff() || scope == nullptr || scope->m_bLocked)
        return;
    scope->AddCategory(id);
    scope->m_bLocked = lock;
}

void HDRProgressThread::AddMessage(const SMessage& message)
{
    HDRProgressThread* scope = s_pInstance.load();
    if (DisplayOff() || scope == nullptr)
        return;

    SCategory* category = nullptr;
    for (SCategory& c : scope->m_Categories)
        if (c.id == message.category) {
            category = &c;
            break;
        }
    if (category == nullptr)
        return; // not open, or kept closed by a lock: dropped, text included

    std::atomic_ref<float> progress(category->progress);
    if (message.progress >= 0.0f && message.progress >= progress.load(std::memory_order_relaxed))
        progress.store(message.progress, std::memory_order_relaxed);

    emit scope->sendMessage(message, scope->OverallProgress());
    emit scope->repaintWindow();
    processPendingEvents(scope->TakesUserInput() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void HDRProgressThread::AddMessage(unsigned int category, const QString& text, unsigned int level, float progress)
{
    AddMessage(SMessage{category, text, level, progress});
}

void HDRProgressThread::AddMessage(unsigned int category, float progress)
{
    AddMessage(SMessage{category, QString(), 0, progress});
}

void HDRProgressThread::AddMessage(unsigned int category, const QString& text, unsigned int level)
{
    AddMessage(SMessage{category, text, level, -1.0f});
}

void HDRProgressThread::SetTitle(const QString& text)
{
    HDRProgressThread* scope = s_pInstance.load();
    if (DisplayOff() || scope == nullptr)
        return;
    emit scope->updateWindowTitle(text);
    emit scope->repaintWindow();
}

void HDRProgressThread::ForcedQuit()
{
    HDRProgressThread* scope = s_pInstance.load();
    if (DisplayOff() || scope == nullptr)
        return;
    scope->Quit();
}

void HDRProgressThread::ReleaseContinueWait()
{
    if (HDRProgressThread* scope = s_pInstance.load())
        scope->continueClicked();
}

void HDRProgressThread::continueClicked()
{
    QMutexLocker locker(&m_Mutex);
    m_bContinue = false;
    m_WaitCondition.wakeAll();
}

void HDRProgressThread::Quit()
{
    if (DisplayOff() || s_pInstance.load() != this)
        return;

    m_Mutex.lock();
    m_bQuit = true;
    if (m_pWindow && m_pWindow->HighestLevel() > 1) {
        m_pWindow->EnableContinueButton();
        m_bContinue = true;
    }
    m_WaitCondition.wakeAll();
    m_Mutex.unlock();

    // The user's "Fortfahren" click arrives as an event on this thread, so
    // keep delivering events, user input included, until it has come.
    for (;;) {
        m_Mutex.lock();
        const bool waiting = m_bContinue && isRunning();
        if (waiting)
            TsanConditionWait(m_WaitCondition, &m_Mutex, 50);
        m_Mutex.unlock();
        if (!waiting)
            break;
        processPendingEvents(QEventLoop::AllEvents);
    }
    wait();
    // The scope is freed (or its stack frame reused) right after this.
    TsanTakeOver(this);
}

void HDRProgressThread::run()
{
    // Quit's wait orders this body, down to the unlock of the mutex at its
    // end, before the scope is freed.
    const TsanHandOverOnReturn handOver{this};
    if (DisplayOff() || s_pInstance.load() == nullptr)
        return;

    QMutexLocker locker(&m_Mutex);
    if (m_bQuit && !m_bContinue)
        return;
    if (!m_bQuit)
        TsanConditionWait(m_WaitCondition, &m_Mutex, m_uiDelay);
    if (m_bQuit && !m_bContinue)
        return; // the operation ended before the delay ran out

    emit showWindow();
    m_bShowPending = true;
    while (!m_bQuit)
        TsanConditionWait(m_WaitCondition, &m_Mutex, 250);
    while (m_bContinue)
        TsanConditionWait(m_WaitCondition, &m_Mutex, 250);
}
