// The options dialog's tabs, the shortcut overview, the about window, the
// welcome window and the RAW windows as the user opens them. With LUMETRA_SCREENSHOT_DIR set,
// each is saved there as a picture (scripts/screenshot-options-windows.sh).
#include "hdraboutwindow.h"
#include "hdroptionswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrrawformatwindow.h"
#include "hdrshortcutwindow.h"
#include "hdrwelcomewindow.h"
#include "hdrpanoramaview.h"
#include "hdrpresetsdockwidget.h"
#include "sequenceplayer.h"

#include "input_test_support.h"
#include "input_window_test_support.h"
#include "window_test_support.h"

#include "gui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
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

// A value typed into a field of a window with a confirming button and taken
// with Return is confirmed as that button confirms it, never thrown away:
// the options window applies it and closes as OK does, the RAW loading
// options go on as Continue does. Each window is opened from its menu entry
// and worked with the keys only.
TEST_F(WindowsTest, ReturnInAFieldConfirmsWhatWasTyped)
{
    HDRMainWindow& w = *window;
    ASSERT_TRUE(Input::showActive(&w));
    struct Case
    {
        const char* name;
        QAction* action;
        QDialog* dialog;
        QDoubleSpinBox* field;
        const char* file;
        const char* key;
        bool (*confirmed)(HDRMainWindow&);
    };
    HDROptionsWindow* options = w.m_pOptionsWindow;
    HDRRAWDevelopmentWindow* raw = w.m_pRAWDevelopmentWindow;
    const Case cases[] = {
        {"options: free space for undo points", w.propertiesAct, options, options->m_pUndoSafetyMemSpinBox,
         "options.ini", "undosafetymem", [](HDRMainWindow& m) { return m.m_pOptionsWindow->m_bApplied; }},
        {"RAW loading options: scale", w.rawDevelopmentAct, raw, raw->m_pScaleSpinBox, "rawdev.ini",
         "m_pScaleSpinBox", [](HDRMainWindow& m) { return m.m_pRAWDevelopmentWindow->m_bConfirmed; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDoubleSpinBox* field = c.field;
        // A value in the field's range other than the one it shows.
        const int typed = field->value() > field->minimum() ? int(field->minimum()) : int(field->minimum()) + 1;
        ASSERT_LE(typed, field->maximum()) << "the field offers one value only";
        bool stillOpen = false;
        Input::ModalAnswers answers;
        answers.act([&](QWidget* modal) {
            if (modal != c.dialog)
                return false;
            field->setFocus(Qt::TabFocusReason);
            Input::key(modal, Qt::Key_A, Qt::ControlModifier);
            Input::type(modal, QString::number(typed));
            Input::key(modal, Qt::Key_Return);
            QCoreApplication::processEvents();
            stillOpen = modal->isVisible();
            if (stillOpen)
                static_cast<QDialog*>(modal)->reject();
            return true;
        });
        c.action->trigger();
        ASSERT_TRUE(answers.Done()) << "the window did not open";
        EXPECT_FALSE(stillOpen) << "Return left the window open";
        EXPECT_TRUE(c.confirmed(w));
        EXPECT_EQ(int(field->value()), typed);
        const QJsonObject ini = TestSupport::readIniWithPython(userFolder() + c.file);
        QString stored;
        for (const QString& section : ini.keys())
            if (ini.value(section).toObject().contains(c.key))
                stored = ini.value(section).toObject().value(c.key).toString();
        EXPECT_EQ(stored.toDouble(), double(typed)) << c.file << " holds \"" << stored.toStdString() << '"';
    }
}

// The views opened from their menu entries over a photo in the
// post-processing stage: each opening is counted in "statistic.ini", and no
// preset tile is computed while the view is open.
class ViewsOverAPhotoTest : public AppTest::InputWindowTest
{
};

TEST_F(ViewsOverAPhotoTest, EachViewIsCountedAndThePresetTilesWaitWhileItIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(openPhotoWithCtrlL());
    HDRMainWindow& w = *window;
    ASSERT_TRUE(w.postProcessingAct->isChecked());
    struct View
    {
        const char* counter;
        QAction* action;
        QDialog* dialog;
    };
    const View views[] = {
        {"m_iSequencePlayerOpened", w.sequencePlayerAct, w.m_pSequencePlayer},
        {"m_iPanoramaViewerOpened", w.panoramaViewAct, w.m_pPanoramaView},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.counter);
        ASSERT_TRUE(v.action->isEnabled());
        bool tilesRunning = true;
        answers->act([&](QWidget* modal) {
            if (modal != v.dialog)
                return false;
            tilesRunning = w.m_pPresetsDockWidget->IsPreviewTimerActive();
            static_cast<QDialog*>(modal)->reject();
            return true;
        });
        v.action->trigger();
        ASSERT_TRUE(answers->Done()) << "the view did not open";
        EXPECT_FALSE(tilesRunning);
        EXPECT_TRUE(w.m_pPresetsDockWidget->IsPreviewTimerActive()) << "the tiles were not made anew";
        const QJsonObject counters =
            TestSupport::readIniWithPython(userFolder() + "statistic.ini").value("General").toObject();
        EXPECT_EQ(counters.value(v.counter).toString(), "1");
    }
}
