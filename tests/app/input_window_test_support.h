// A main window for the tests that drive it with keys and the mouse: shown
// at a size where the docks have room, the save question switched on as the
// engine's start-up leaves it, and the modal windows it opens answered from
// inside their loops.
#pragma once

#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"

#include "input_test_support.h"
#include "urlopener.h"
#include "window_test_support.h"

#include <QScrollArea>

#include <memory>

namespace AppTest {

class InputWindowTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetAskForSaveProjectMode(1);
        window->resize(1500, 1000);
        // Its timer needs the application, which the base made.
        answers = std::make_unique<Input::ModalAnswers>();
    }
    void TearDown() override
    {
        answers.reset();
        WindowTest::TearDown();
    }
    // A key with Ctrl, or as given, whose handler may open modal windows.
    void press(int key, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        // A closed dialog hands the activation back to the window.
        ASSERT_TRUE(Input::showActive(window.get()));
        Input::key(window.get(), key, mods);
        QCoreApplication::processEvents();
    }
    // A photo opened as the user opens one: Ctrl+L, and its name typed into
    // the file dialog.
    void openPhotoWithCtrlL()
    {
        const QString photo = photoPath();
        ASSERT_FALSE(photo.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
        ASSERT_TRUE(Input::showActive(window.get()));
        answers->chooseFile(photo);
        press(Qt::Key_L);
        ASSERT_TRUE(answers->Done());
        ASSERT_NE(window->m_pExposureSeries, nullptr) << errors.join("; ").toStdString();
    }
    HDRPresetGroupBox* tile(int index) { return window->m_pPresetsDockWidget->GetPresetGroupBox(unsigned(index)); }
    // A click on a widget of a tile (its picture by default), the tile
    // scrolled into view first as the user would.
    void clickOnTile(HDRPresetGroupBox* t, QWidget* target = nullptr)
    {
        for (QWidget* p = t->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) {
                area->ensureWidgetVisible(t, 0, 0);
                break;
            }
        QCoreApplication::processEvents();
        ASSERT_TRUE(Input::showActive(window.get()));
        Input::click(target ? target : t->m_pLabel);
        QCoreApplication::processEvents();
    }
    void choosePreset(int index)
    {
        ASSERT_NO_FATAL_FAILURE(clickOnTile(tile(index)));
        ASSERT_EQ(window->m_pCurrentPostProcessing, tile(index)->m_pPostProcessing)
            << "the click did not reach tile " << index;
    }

    std::unique_ptr<Input::ModalAnswers> answers;
};

// The same, with the addresses the program hands to the desktop recorded
// instead of opened.
class OpenerWindowTest : public InputWindowTest
{
protected:
    void SetUp() override
    {
        InputWindowTest::SetUp();
        Platform::SetUrlOpener(&opener);
    }
    void TearDown() override
    {
        Platform::SetUrlOpener(nullptr);
        InputWindowTest::TearDown();
    }
    Platform::RecordingUrlOpener opener;
};

} // namespace AppTest
