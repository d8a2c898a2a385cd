// The RAW loading options under the pointer: the image-type buttons, the
// Continue and close buttons, and dragging on the colour-temperature bar.
#include "hdrrawdevelopmentwindow.h"

#include "../raw_test_support.h"
#include "gui_test_support.h"
#include "hdrwhitebalancespinbox.h"

#include "MP_settings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

// Each test gets a new window and its own home folder. The home is declared before the window and
// so outlives it, which matters because closing the window can write settings there.
class RawDevelopmentWindowGuiTest : public ::testing::Test
{
protected:
    void SetUp() override { m_window = std::make_unique<HDRRAWDevelopmentWindow>(nullptr); }
    void TearDown() override
    {
        m_window.reset();
        // Cleared once the window is gone, so that no pointer to it carries over into the next
        // test.
        g_pRAWDevelopment = nullptr;
    }
    ScopedHome m_home;
    std::unique_ptr<HDRRAWDevelopmentWindow> m_window;
};

TEST_F(RawDevelopmentWindowGuiTest, ASecondClickOnTheCheckedImageTypeClearsIt)
{
    HDRRAWDevelopmentWindow& w = *m_window;
    // The group box is shown explicitly because a click needs a visible button.
    w.m_pImageTypeGroupBox->show();
    w.show();
    QTest::mouseClick(w.m_pTyp2Button, Qt::LeftButton);
    EXPECT_EQ(w.getImageTypeIndex(), 2);
    QTest::mouseClick(w.m_pTyp5Button, Qt::LeftButton);
    EXPECT_EQ(w.getImageTypeIndex(), 5);
    EXPECT_FALSE(w.m_pTyp2Button->isChecked());
    // The buttons exclude each other, yet a click on the checked one clears it and the index falls
    // back to 0, meaning no type is chosen. A plain exclusive button group in Qt would keep it
    // checked.
    QTest::mouseClick(w.m_pTyp5Button, Qt::LeftButton);
    EXPECT_EQ(w.getImageTypeIndex(), 0);
}

TEST_F(RawDevelopmentWindowGuiTest, ContinueConfirmsAndTheCloseButtonDoesNot)
{
    HDRRAWDevelopmentWindow& w = *m_window;
    // The panorama mode belongs to the engine and outlasts the window, so the test sets it at the
    // start and puts it back to 0 at the end.
    MP_UI_SetPainterPanoramaMode(0);
    w.show();
    w.m_pDeGhostPanoramaCheckBox->setChecked(true);
    // Closing without Continue leaves the engine's mode alone, but the options file is there
    // afterwards.
    w.close();
    EXPECT_FALSE(w.m_bConfirmed);
    EXPECT_EQ(MP_UI_GetPainterPanoramaMode(), 0);
    EXPECT_TRUE(QFileInfo::exists(m_home.DataFolder() + QStringLiteral("rawdev.ini")));

    w.show();
    EXPECT_FALSE(w.m_pDeGhostPanoramaCheckBox->isChecked()); // follows the engine's mode
    w.m_pDeGhostPanoramaCheckBox->setChecked(true);
    QTest::mouseClick(w.m_pContinueButton, Qt::LeftButton);
    EXPECT_TRUE(w.m_bConfirmed);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(MP_UI_GetPainterPanoramaMode(), 1);

    // Every show starts unconfirmed.
    w.show();
    EXPECT_FALSE(w.m_bConfirmed);
    w.close();
    MP_UI_SetPainterPanoramaMode(0);
}

// Restoring the minimised window keeps the box the user ticked, so Continue
// hands it to the engine.
TEST_F(RawDevelopmentWindowGuiTest, RestoringTheMinimisedWindowKeepsTheTickedBox)
{
    HDRRAWDevelopmentWindow& w = *m_window;
    MP_UI_SetPainterPanoramaMode(0);
    w.show();
    w.m_pDeGhostPanoramaCheckBox->setChecked(true);
    // The window system causes a spontaneous show, unlike a call of show(). An ordinary show reads
    // the box from the engine's mode, still 0 here, and would clear the tick.
    ASSERT_EQ(TestSupport::minimiseAndRestore(&w), 1) << "the restore must arrive as a spontaneous show";
    EXPECT_TRUE(w.m_pDeGhostPanoramaCheckBox->isChecked());
    QTest::mouseClick(w.m_pContinueButton, Qt::LeftButton);
    EXPECT_TRUE(w.m_bConfirmed);
    EXPECT_EQ(MP_UI_GetPainterPanoramaMode(), 1);
    MP_UI_SetPainterPanoramaMode(0);
}

TEST_F(RawDevelopmentWindowGuiTest, ADragOnTheBarMovesTheMarkerAndSelectsTheManualRow)
{
    HDRRAWDevelopmentWindow& w = *m_window;
    // Qt disables the children of an unchecked checkable group box, and a disabled bar would
    // ignore the mouse.
    w.m_pWhiteBalanceGroupBox->setChecked(true);
    w.show();
    HDRWhiteBalanceLabel* bar = w.m_pWhiteBalanceColorLabel;
    // The figures below depend on this width. The temperature is 1000 + x / 270 * 15500, so x = 27
    // gives 2550 and x = 135 gives 8750.
    ASSERT_EQ(bar->width(), 270);
    const QImage before = bar->pixmap().toImage();

    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(27, 15));
    EXPECT_FLOAT_EQ(w.m_fTemperature, 2550.0f);
    // The event is built by hand to state that the left button is held during the move, which
    // makes it a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(135, 5), bar->mapToGlobal(QPointF(135, 5)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    EXPECT_FLOAT_EQ(w.m_fTemperature, 8750.0f);
    // A position beyond the bar is held at its right end: 1000 + 15500 = 16500.
    QMouseEvent beyond(QEvent::MouseMove, QPointF(600, 5), bar->mapToGlobal(QPointF(600, 5)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &beyond);
    // By the same formula x = 269 would give about 16443, so the unchanged 16500 shows that the
    // release sets no new value.
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(269, 15));
    EXPECT_FLOAT_EQ(w.m_fTemperature, 16500.0f);
    EXPECT_EQ(w.m_pWhiteBalanceSpinBox->value(), 16500);
    EXPECT_EQ(w.m_pWhiteBalanceListWidget->currentRow(), w.m_pWhiteBalanceListWidget->count() - 1);
    // The manual row is the last one. It is selected although hidden from the list.
    EXPECT_TRUE(w.m_pWhiteBalanceListWidget->item(w.m_pWhiteBalanceListWidget->count() - 1)->isHidden());

    // The marker (an inverted column) now stands at the right end of the
    // 100-pixel bar; automatic showed none.
    const QImage after = bar->pixmap().toImage();
    ASSERT_EQ(after.width(), 100);
    EXPECT_NE(after.pixel(99, 15), before.pixel(99, 15));
    // The first press at 27 of 270 put the marker at column 10 of 100. Equal pixels there show
    // that the old marker was removed when the new one was drawn.
    EXPECT_EQ(after.pixel(10, 15), before.pixel(10, 15));
    EXPECT_FLOAT_EQ(w.GetRawLoadingOptions().m_fTemperature, 16500.0f);
    w.close();
}

TEST_F(RawDevelopmentWindowGuiTest, TypingATemperatureMakesItTheChosenOne)
{
    HDRRAWDevelopmentWindow& w = *m_window;
    w.show();
    // The offscreen platform activates no window, so the focus arrives as
    // the event itself.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w.m_pWhiteBalanceSpinBox, &focus);
    EXPECT_TRUE(w.m_pWhiteBalanceSpinBox->styleSheet().contains(QStringLiteral("color: black;")));
    w.m_pWhiteBalanceSpinBox->setValue(6500);
    // Setting the value by code does not emit this signal, so it is sent by hand, as Enter or
    // leaving the box would do. The typed value is then taken over and the manual row selected.
    emit w.m_pWhiteBalanceSpinBox->editingFinished();
    EXPECT_FLOAT_EQ(w.m_fTemperature, 6500.0f);
    EXPECT_EQ(w.m_pWhiteBalanceListWidget->currentRow(), w.m_pWhiteBalanceListWidget->count() - 1);
    w.close();
}

} // namespace
