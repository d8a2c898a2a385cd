// The options dialog's tabs, the shortcut overview, the about window, the
// welcome window and the RAW windows as the user opens them. With LUMETRA_SCREENSHOT_DIR set,
// each is saved there as a picture (scripts/screenshot-options-windows.sh).
#include "hdraboutwindow.h"
#include "hdroptionswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrrawformatwindow.h"
#include "hdrshortcutwindow.h"
#include "hdrwelcomewindow.h"

#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QSettings>
#include <QTabWidget>
#include <QTextBrowser>

namespace {

class WindowsTest : public AppTest::HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        COptions& options = COptions::getInstance();
        // The pictures for the documentation show the English interface.
        const QString locale = qEnvironmentVariable("LUMETRA_SCREENSHOT_LOCALE");
        if (!locale.isEmpty()) {
            options.SetLocale(options.LoadTranslation(locale));
            QApplication::installTranslator(options.translator());
        }
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    }
    void TearDown() override
    {
        window.reset();
        QApplication::removeTranslator(COptions::getInstance().translator());
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }
    std::unique_ptr<HDRMainWindow> window;
};

void settle()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 200)
        QApplication::processEvents();
}

void save(QWidget* widget, const char* name)
{
    const QString folder = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    settle();
    EXPECT_TRUE(widget->grab().save(folder + "/" + name)) << name;
}

TEST_F(WindowsTest, OptionsShortcutsAboutAndWelcome)
{
    HDRMainWindow& w = *window;
    w.show();
    HDROptionsWindow* options = w.m_pOptionsWindow;
    options->show();
    const char* tabs[5] = {"options-program.png", "options-export.png", "options-calculation.png",
                           "options-fileformats.png", "options-automatics.png"};
    for (int i = 0; i < 5; ++i) {
        options->m_pTabWidget->setCurrentIndex(i);
        EXPECT_FALSE(options->m_pTabWidget->currentWidget()->isHidden());
        save(options, tabs[i]);
    }
    options->close();

    w.m_pShortcutWindow->show();
    EXPECT_FALSE(w.m_pShortcutWindow->Text().isEmpty());
    save(w.m_pShortcutWindow, "shortcut-overview.png");
    w.m_pShortcutWindow->close();

    w.m_pAboutWindow->show();
    EXPECT_TRUE(w.m_pAboutWindow->VersionBrowser()->toPlainText().contains("V6.63.03376"));
    save(w.m_pAboutWindow, "about.png");
    w.m_pAboutWindow->close();

    // The welcome window keeps "Fenster immer anzeigen" in welcome.ini.
    w.showWelcomeWindow();
    EXPECT_TRUE(w.m_pWelcomeWindow->isVisible());
    save(w.m_pWelcomeWindow, "welcome.png");
    w.m_pWelcomeWindow->ShowAlwaysCheckBox()->click();
    EXPECT_FALSE(QSettings(userFolder() + "welcome.ini", QSettings::IniFormat).value("ShowAlways").toBool());
    w.resetWindowState();
    EXPECT_TRUE(QSettings(userFolder() + "welcome.ini", QSettings::IniFormat).value("ShowAlways").toBool());
    w.m_pWelcomeWindow->close();
}

} // namespace

// The RAW loading options and the supported-camera list as the menu opens
// them.
TEST_F(WindowsTest, RawLoadingOptionsAndCameraList)
{
    HDRMainWindow& w = *window;
    w.show();
    w.m_pRAWDevelopmentWindow->show();
    EXPECT_TRUE(w.m_pRAWDevelopmentWindow->isVisible());
    save(w.m_pRAWDevelopmentWindow, "raw-loading-options.png");
    w.m_pRAWDevelopmentWindow->close();

    w.m_pRawformatWindow->show();
    EXPECT_TRUE(w.m_pRawformatWindow->isVisible());
    save(w.m_pRawformatWindow, "camera-list.png");
    w.m_pRawformatWindow->close();
}
