// A main window in a temporary home, with the settings reset around it and
// load errors collected instead of shown in a box.
#pragma once

#include "hdrmainwindow.h"
#include "options.h"

#include "MP_settings.h"

#include "app_test_support.h"
#include "userfolders.h"

#include <QDir>
#include <QLocale>
#include <QSettings>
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
        COptions& options = COptions::getInstance();
        if (const char* locale = InterfaceLocale()) {
            // Chosen as the user chooses it: in "language.ini", which the
            // options read and whose catalogue they install before the main
            // window is built.
            QDir().mkpath(Platform::userDataFolder());
            QSettings(COptions::LanguageFilePath(), QSettings::IniFormat)
                .setValue(QStringLiteral("locale"), QString::fromLatin1(locale));
            m_SystemLocale = QLocale();
            options.SetTranslationFolder(QStringLiteral(LUMETRA_BUILD_DIR "/translations/"));
            options.init();
            ASSERT_EQ(options.locale(), QString::fromLatin1(locale));
            options.installTranslators();
        }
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
        if (InterfaceLocale()) {
            if (COptions* options = COptions::getInstancePtr())
                options->removeTranslators();
            QLocale::setDefault(m_SystemLocale);
        }
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }

    // The interface language the program starts in; none is its own German.
    virtual const char* InterfaceLocale() const { return nullptr; }

    std::unique_ptr<HDRMainWindow> window;
    QStringList errors;

private:
    QLocale m_SystemLocale;
};

} // namespace AppTest
