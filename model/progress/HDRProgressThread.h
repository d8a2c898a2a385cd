// The process-wide progress scope. An operation opens it by constructing an
// HDRProgressThread for its duration and closes it by destroying the object;
// work inside is divided into weighted categories, and the overall progress
// is their weighted mean. Reporting code anywhere uses the static operations,
// which do nothing while no scope is open; the engine reports through
// C_AddMessage, whose handler this class registers.
//
// The scope's own thread only times the window: it waits for the delay and
// then asks the window to show. Reports come from the operation's thread.
#pragma once

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "progress/IProgressWindow.h"
#include "progress/SMessage.h"

// Weights of the 39 categories; an id above 38 weighs 1.0.
inline constexpr unsigned int kProgressCategoryCount = 39;
extern const float ProgressCategoryWeights[kProgressCategoryCount];

class HDRProgressThread : public QThread
{
    Q_OBJECT

public:
    struct SCategory
    {
        unsigned int id = 0;
        float progress = 0.0f; // only ever raised; read and written atomically
    };

    // What the progress-display option of the options dialog currently says.
    // The reader returns its combo box index 0..3, or one of these when the
    // dialog or its combo box does not exist.
    static constexpr int kNoOptionsWindow = -1;
    static constexpr int kNoProgressComboBox = -2;
    using OptionReader = std::function<int()>;

    HDRProgressThread(unsigned int expectedCategories, unsigned int delayMs);
    HDRProgressThread(unsigned int expectedCategories, const QString& title, unsigned int delayMs);
    ~HDRProgressThread() override;

    void Init(unsigned int expectedCategories, const QString& title, unsigned int delayMs);
    void AddCategory(unsigned int id);
    std::optional<SCategory> GetCategory(unsigned int id) const;
    void Quit();

    static void OpenCategory(unsigned int id, bool lock);
    static void AddMessage(const SMessage& message);
    static void AddMessage(unsigned int category, const QString& text, unsigned int level, float progress);
    static void AddMessage(unsigned int category, float progress);
    static void AddMessage(unsigned int category, const QString& text, unsigned int level);
    static void SetTitle(const QString& text);
    static void ForcedQuit();
    // The open scope stops waiting for the user's "Fortfahren" after an
    // error, as if it had been clicked: a termination request cannot wait
    // for the user.
    static void ReleaseContinueWait();
    static float GetCategoryWeight(unsigned int id);

    // Registration by the application (and by tests). Without a reader the
    // options dialog counts as not yet existing; without a factory a scope
    // runs its categories and timing but shows nothing.
    static void SetOptionReader(OptionReader reader);
    static void SetWindowFactory(ProgressWindowFactory factory);

    // The open scope, or null.
    static HDRProgressThread* Instance() { return s_pInstance.load(); }
    IProgressWindow* Window() const { return m_pWindow.get(); }
    unsigned int WindowDelay() const { return m_uiDelay; }

public slots:
    void continueClicked();

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage message, f32 overallProgress);
    void updateWindowTitle(QString title);

protected:
    void run() override;

private:
    static bool DisplayOff();
    static unsigned int EffectiveDelay(unsigned int requestedMs);
    static void ServeWindowWhileWaiting();
    float OverallProgress() const;
    bool TakesUserInput() const;

    std::vector<SCategory> m_Categories;
    unsigned int m_uiExpectedCategories = 0;
    bool m_bLocked = false;
    QMutex m_Mutex;
    bool m_bQuit = false;
    bool m_bContinue = false;
    unsigned int m_uiDelay = 0;
    QWaitCondition m_WaitCondition;
    std::unique_ptr<IProgressWindow> m_pWindow;
    // Set once the delay has passed and the window was asked to show.
    std::atomic<bool> m_bShowPending{false};

    static std::atomic<HDRProgressThread*> s_pInstance;
};
