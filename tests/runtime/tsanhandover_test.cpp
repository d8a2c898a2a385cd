// The hand-overs named to the thread sanitizer around a thread's end: Qt
// reads a finishing thread object's meta-object after run() to queue its
// finished() signal, and the object is deleted after QThread::wait. With the
// hand-over named that is no race; without it, the read is still reported,
// so nothing in the suppressions hides a thread object freed too early.
#include "tsanhandover.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <memory>

// Named outside an anonymous namespace, as the program's thread classes are,
// so that its frames read as theirs do in a report.
class FinishingThread : public QThread
{
    Q_OBJECT
public:
    int m_iResult = 0;

protected:
    void run() override
    {
        const TsanHandOverOnReturn handOver{this};
        m_iResult = 42;
    }
};

namespace {

// A receiver of finished() on the test's thread: the signal is queued to it,
// which is what makes Qt read the sender's meta-object as the thread ends.
int finishAndDelete(bool nameTheHandOver)
{
    static int argc = 1;
    static char name[] = "test_runtime";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    QObject receiver;
    auto* thread = new FinishingThread();
    QObject::connect(thread, &QThread::finished, &receiver, [] {}, Qt::QueuedConnection);
    if (nameTheHandOver)
        TsanHandOverAfterFinished(thread);
    thread->start();
    thread->wait();
    TsanTakeOver(thread);
    const int result = thread->m_iResult;
    delete thread;
    QCoreApplication::processEvents();
    return result;
}

constexpr char kChildVariable[] = "LUMETRA_UNNAMED_HAND_OVER_CHILD";

TEST(ThreadHandOver, AThreadObjectDeletedAfterItsWaitIsNoRaceWithItsEnd)
{
    // Under the thread sanitizer a race here fails the run at its exit.
    EXPECT_EQ(finishAndDelete(true), 42);
}

TEST(ThreadHandOver, AMetaObjectReadWithoutItsHandOverIsStillReported)
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        finishAndDelete(false);
        return;
    }
#if !defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "needs the thread sanitizer build (scripts/test-tsan.sh)";
#else
    // The same program again, with the suppressions it runs with: the report
    // ends it with the sanitizer's exit code.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildVariable, "1");
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral("/proc/self/exe"),
                {QStringLiteral("--gtest_filter=ThreadHandOver.AMetaObjectReadWithoutItsHandOverIsStillReported")});
    ASSERT_TRUE(child.waitForFinished(300000));
    const QByteArray report = child.readAllStandardError();
    EXPECT_NE(child.exitCode(), 0) << report.constData();
    EXPECT_TRUE(report.contains("ThreadSanitizer: data race")) << report.constData();
    EXPECT_TRUE(report.contains("FinishingThread::metaObject")) << report.constData();
#endif
}

} // namespace

#include "tsanhandover_test.moc"
