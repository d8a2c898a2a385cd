// The two small picker windows: the gradient presets (eight per row, the
// clicked one's index) and the tone-mapping styles (three, then two; the
// clicked picture's number). Every showing starts with no choice.
#include "hdrgradientwindow.h"
#include "hdrtmstylewindow.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include "gui_test_support.h"

namespace {

using PickerWindows = TestSupport::TemporaryHomeTest;

template <typename Window> int runAndDo(Window& w, const std::function<void()>& action)
{
    QTimer::singleShot(20, &w, action);
    w.exec();
    return 0;
}

TEST_F(PickerWindows, GradientWindowReportsTheClickedPresetOrNone)
{
    HDRGradientWindow window(nullptr);
    EXPECT_EQ(window.m_apGradientButtons[0]->size(), QSize(72, 72));
    // Seven rows of eight: the ninth button starts the second row.
    window.adjustSize();
    EXPECT_EQ(window.m_apGradientButtons[8]->x(), window.m_apGradientButtons[0]->x());
    EXPECT_GT(window.m_apGradientButtons[8]->y(), window.m_apGradientButtons[7]->y());
    struct Case
    {
        int button; // -1: "Schließen", -2: the program's reset
        int expected;
    };
    for (const Case c : {Case{0, 0}, Case{-1, -1}, Case{55, 55}, Case{-2, -1}}) {
        runAndDo(window, [&] {
            if (c.button >= 0)
                window.m_apGradientButtons[c.button]->click();
            else if (c.button == -1)
                window.m_pCloseButton->click();
            else
                window.CloseControlled();
        });
        EXPECT_EQ(window.m_iSelectedGradient, c.expected) << c.button;
    }
}

TEST_F(PickerWindows, StyleWindowReportsTheClickedPictureOrNone)
{
    HDRTMStyleWindow window(nullptr);
    window.adjustSize();
    // The fourth picture opens the second row.
    EXPECT_GT(window.m_apStyleButtons[3]->y(), window.m_apStyleButtons[2]->y());
    EXPECT_EQ(window.m_apStyleButtons[0]->size(), QSize(370, 250));
    for (const auto& [button, expected] : {std::pair{3, 3}, std::pair{-1, -1}, std::pair{0, 0}, std::pair{-2, -1}}) {
        runAndDo(window, [&, b = button] {
            if (b >= 0)
                window.m_apStyleButtons[b]->click();
            else if (b == -1)
                window.close();
            else
                window.CloseControlled();
        });
        EXPECT_EQ(window.m_iSelectedStyle, expected) << button;
    }
}

} // namespace
