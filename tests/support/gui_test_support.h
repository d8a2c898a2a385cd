// Helpers for tests of widgets and settings files: one application object for
// the whole test program, a home folder of its own for each test, and an
// outside INI reader (Python's configparser) to check the files we write.
#pragma once

#include "wait_until.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <string>

namespace TestSupport {

// The application object widgets need; made once, never destroyed while
// tests run. QT_QPA_PLATFORM=offscreen is set by the test harness.
inline QApplication* ensureApplication()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return app;
    // The test harness sets this too, but a test binary run by hand must not
    // try to reach a display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "lumetra-test";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
}

// Reads an INI file with Python's configparser (no interpolation, keys keep
// their case) and returns {"section": {"key": "raw text"}}; a key outside
// any section lands in "General" as the settings library writes it. An
// unreadable file gives an object with the single key "error".
inline QJsonObject readIniWithPython(const QString& path)
{
    static const char* script = R"PY(
import configparser, json, sys
p = configparser.RawConfigParser(interpolation=None, strict=True)
p.optionxform = str
try:
    with open(sys.argv[1], encoding="utf-8") as f:
        p.read_file(f)
except Exception as e:
    print(json.dumps({"error": str(e)})); sys.exit(0)
print(json.dumps({s: dict(p.items(s)) for s in p.sections()}))
)PY";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!python.waitForFinished(20000))
        return QJsonObject{{QStringLiteral("error"), QStringLiteral("python3 did not finish")}};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Minimises a shown top-level window and restores it, as the user does from
// the task bar. Qt hands the restore to the window as a spontaneous show
// event (offscreen too); the number of those is returned, so that a test can
// make sure the restore really took that path.
inline int minimiseAndRestore(QWidget* window)
{
    struct Counter : QObject
    {
        int shows = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Show && event->spontaneous())
                ++shows;
            return false;
        }
    } counter;
    window->installEventFilter(&counter);
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
    QCoreApplication::processEvents();
    window->showNormal();
    QCoreApplication::processEvents();
    window->removeEventFilter(&counter);
    return counter.shows;
}

// Points HOME at a fresh temporary folder for one test.
class TemporaryHomeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(m_home.isValid());
        if (const char* old = std::getenv("HOME"))
            m_oldHome = old;
        setenv("HOME", m_home.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override { setenv("HOME", m_oldHome.c_str(), 1); }

    QString home() const { return m_home.path(); }
    QString userFolder() const { return m_home.path() + QStringLiteral("/Zarod Lumetra 6 Pro/"); }

    QTemporaryDir m_home;
    std::string m_oldHome;
};

} // namespace TestSupport
