// A main window in a temporary home, with the settings reset around it and
// load errors collected instead of shown in a box.
#pragma once

#include "hdrmainwindow.h"
#include "options.h"

#include "MP_settings.h"

#include "app_test_support.h"

#include <QStringList>

#include <memory>

namespace AppTest {

class WindowTest : public HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        COptions::getInstance();
        HDRMainWindow::s_LoadErrorReport = [this](const QString&, const QString& text) { errors << text; };
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
        // Opening a picture loads the texture set; these tests do not look
        // at it, so the slots stay black instead of decoding ~500 files.
        window->m_sProgramTextureFolder = window->m_sUserFolder + "no-program-textures/";
    }
    void TearDown() override
    {
        window.reset();
        HDRMainWindow::s_LoadErrorReport = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }

    std::unique_ptr<HDRMainWindow> window;
    QStringList errors;
};

} // namespace AppTest
