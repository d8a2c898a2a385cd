// A main window under test whose message boxes are collected instead of
// shown, and an outside reader for the picture files it writes.
#pragma once

#include "hdrmainwindow.h"
#include "options.h"

#include "MP_settings.h"

#include "app_test_support.h"

#include <QProcess>

#include <memory>

namespace AppTest {

// "<width> <height> <depth>" of a picture file as ImageMagick reads it.
inline QString identify(const QString& path)
{
    QProcess p;
    p.start("identify", {"-format", "%w %h %z", path});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

class WindowReportsTest : public HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        COptions::getInstance();
        HDRMainWindow::s_LoadErrorReport = [this](const QString&, const QString& text) { reports << text; };
        HDRMainWindow::s_SendToReport = [this](const QString&, const QString& text) { reports << text; };
    }
    void TearDown() override
    {
        window.reset();
        HDRMainWindow::s_LoadErrorReport = nullptr;
        HDRMainWindow::s_SendToReport = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }
    // A 16-bit gradient picture of the given size made by ImageMagick;
    // empty when it could not be made.
    static QString picture(const QString& path, const char* size = "600x520")
    {
        const int rc = QProcess::execute("convert", {"-size", size, "gradient:red-blue", "-depth", "16", path});
        return rc == 0 ? path : QString();
    }
    QString masterPath() const
    {
        return window && window->m_pExposureSeries && window->m_pExposureSeries->m_pMaster
                   ? window->m_pExposureSeries->m_pMaster->m_strFilePath
                   : QString();
    }

    std::unique_ptr<HDRMainWindow> window;
    QStringList reports;
};

} // namespace AppTest
