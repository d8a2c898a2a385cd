/*
 * Checks how the application object treats events while the engine is busy, how it ends after an
 * exception, and how a global receiver takes over mouse clicks. Events are sent or posted through
 * Qt, so they pass the application's own dispatch before a button or test object gets them. The
 * busy state lives in global engine modes and the crash hooks are static members, so both must be
 * put back after use.
 */
#include "globalstate.h"
#include "hdrapplication.h"

#include "MP_settings.h"

#include "app_test_support.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

namespace {

// The modes set by a test outlive it, so they are reset on both sides; a mode left on would make
// the next test start busy.
class InputBlocking : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppTest::application();
        MP_ResetSettingsToStaticValues();
    }
    void TearDown() override { MP_ResetSettingsToStaticValues(); }
};

TEST_F(InputBlocking, WhatIsSwallowedWhileBusy)
{
    struct Case
    {
        QEvent::Type type;
        bool swallowed;
    };
    // Painting, layout, timers and queued calls must go on while busy; mouse, wheel, focus, drop
    // and key release are held back. KeyPress is missing here because its result depends on the
    // key.
    const Case cases[] = {
        {QEvent::Paint, false},          {QEvent::Resize, false},          {QEvent::Move, false},
        {QEvent::Close, false},          {QEvent::Leave, false},           {QEvent::UpdateRequest, false},
        {QEvent::HoverLeave, false},     {QEvent::Timer, false},           {QEvent::MetaCall, false},
        {QEvent::MouseButtonPress, true}, {QEvent::MouseButtonRelease, true}, {QEvent::MouseMove, true},
        {QEvent::Wheel, true},           {QEvent::KeyRelease, true},       {QEvent::FocusIn, true},
        {QEvent::Drop, true},            {QEvent::ContextMenu, true},
    };
    for (const Case& c : cases) {
        // A bare QEvent carries no position or key, so these rows can be decided by the type
        // alone.
        QEvent e(c.type);
        EXPECT_EQ(HDRApplication::SwallowWhileBusy(&e), c.swallowed) << int(c.type);
    }
    // An ordinary key press is let through and leaves no trace. Escape is swallowed, but sets the
    // engine's key-pressed mode to 1.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(HDRApplication::SwallowWhileBusy(&other));
    EXPECT_EQ(MP_UI_GetKeyPressedMode(), 0);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(HDRApplication::SwallowWhileBusy(&escape));
    EXPECT_EQ(MP_UI_GetKeyPressedMode(), 1);
}

TEST_F(InputBlocking, BusyFollowsTheEngineModes)
{
    EXPECT_FALSE(HDRApplication::IsBusy());
    MP_UI_SetAnimMode(1);
    EXPECT_TRUE(HDRApplication::IsBusy());
    // Switched off first, so that the preview mode alone must account for the busy state below.
    MP_UI_SetAnimMode(0);
    MP_UI_SetShowPreviewGenerationMode(2);
    EXPECT_TRUE(HDRApplication::IsBusy());
}

TEST_F(InputBlocking, ClicksAreHeldBackButTimersRunWhileBusy)
{
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    MP_UI_SetShowPreviewGenerationMode(1);
    const QPointF centre(5, 5);
    // A button emits clicked on the release that follows a press inside it, so both events are
    // sent.
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &press);
    QCoreApplication::sendEvent(&button, &release);
    EXPECT_EQ(clicks, 0);

    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    // Ends the event loop started on the next line after 200 ms; the zero timer above has to fire
    // before that.
    QTimer::singleShot(200, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_TRUE(fired) << "timers and queued calls must still be served";

    // The same two events now produce a click, which shows that the busy mode had held them back.
    MP_UI_SetShowPreviewGenerationMode(0);
    QCoreApplication::sendEvent(&button, &press);
    QCoreApplication::sendEvent(&button, &release);
    EXPECT_EQ(clicks, 1);
}

// Throws out of its event handler when it gets a User event, choosing the exception by the flag;
// other events take the normal path.
class Thrower : public QObject
{
public:
    bool outOfMemory = false;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            if (outOfMemory)
                throw std::bad_alloc();
            throw std::runtime_error("broken");
        }
        return QObject::event(e);
    }
};

TEST_F(InputBlocking, AnExceptionEndsTheLoopWithAMessageAndANonZeroCode)
{
    QString message;
    int saves = 0;
    // Captures the text in place of showing a message.
    HDRApplication::s_ShowCrashMessage = [&message](const QString& text) { message = text; };
    HDRApplication::s_RecoverySaver = [&saves](const QString&) {
        ++saves;
        throw std::runtime_error("the save breaks too");
        // Cannot be reached, but gives the lambda its bool return type.
        return true;
    };
    Thrower thrower;
    thrower.setObjectName("thrower");
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    // Stops a loop that the exception failed to end; code 99 then makes the comparison below fail.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), HDRApplication::kCrashExitCode);
    EXPECT_TRUE(message.contains("Client Version: V6.63.03376 (64-Bit)")) << message.toStdString();
    EXPECT_TRUE(message.contains("Ein schwerwiegender Fehler ist aufgetreten"));
    EXPECT_FALSE(message.contains("Projektdatei wurde gespeichert"));
    EXPECT_EQ(saves, 0) << "without a main window nothing is saved";

    // The second round checks the separate memory text, which also names the receiving object,
    // hence the object name set above.
    thrower.outOfMemory = true;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    EXPECT_EQ(QCoreApplication::exec(), HDRApplication::kCrashExitCode);
    EXPECT_TRUE(message.contains("Speicherfehler"));
    EXPECT_TRUE(message.contains("to object thrower")) << message.toStdString();
    // Both hooks refer to local variables of this test and must be cleared before those go out of
    // scope.
    HDRApplication::s_ShowCrashMessage = nullptr;
    HDRApplication::s_RecoverySaver = nullptr;
}

// Counts the calls it gets. The result of eventFilter works the other way round from Qt's usual
// filters: false keeps the click from the button, true ends the takeover and lets the event
// through.
struct Receiver : IGlobalStateReceiver
{
    int activated = 0;
    int deactivated = 0;
    int seen = 0;
    bool endOnNext = false;
    void eventActivate() override { ++activated; }
    void eventDeactivate() override { ++deactivated; }
    bool eventFilter(QObject*, QEvent*) override
    {
        ++seen;
        return endOnNext;
    }
};

TEST_F(InputBlocking, GlobalTakeoverSeesClicksFirst)
{
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    const QPointF centre(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, centre, centre, Qt::NoButton, Qt::NoButton, Qt::NoModifier);

    Receiver first, second;
    CGlobalState::Activate(&first);
    QCoreApplication::sendEvent(&button, &move);
    EXPECT_EQ(first.seen, 0) << "movement is not forwarded";
    QCoreApplication::sendEvent(&button, &press);
    QCoreApplication::sendEvent(&button, &release);
    EXPECT_EQ(first.seen, 2);
    EXPECT_EQ(clicks, 0);

    CGlobalState::Activate(&second);
    EXPECT_EQ(first.deactivated, 1) << "a replaced receiver ends its takeover";
    EXPECT_EQ(second.activated, 1);
    second.endOnNext = true;
    // The second receiver sees this press and ends its takeover, and the button gets the press as
    // well. The release then goes straight to the button and completes the one click counted
    // below.
    QCoreApplication::sendEvent(&button, &press);
    EXPECT_EQ(second.deactivated, 1);
    QCoreApplication::sendEvent(&button, &release);
    EXPECT_EQ(second.seen, 1) << "the takeover ended with the press";
    EXPECT_EQ(clicks, 1) << "the ending press reached the button";
    CGlobalState::DeleteInstance();
    EXPECT_EQ(CGlobalState::instance(), nullptr);
}

} // namespace
