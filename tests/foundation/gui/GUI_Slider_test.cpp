/*
 * Checks the composite slider, made of labels, an inner slider and an optional spin box, and then
 * the inner slider and the spin box on their own. Values go in through setters, steps, drags, keys
 * or the spin box and have to agree in all parts afterwards. Two signals are counted: one for a
 * changed value and one for the end of an operation. Silent setters bring a widget into a known
 * state first, so that the counts belong to the action under test.
 */
#include "GUI_OpacityLabel.h"
#include "GUI_OpacitySlider.h"
#include "GUI_Slider.h"
#include "GUI_SpinBoxExt.h"

#include <gtest/gtest.h>

#include <QLayout>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

namespace {

TEST(CSlider, ConstructionWithSpinBox)
{
    // The texts for both ends are empty, so the labels show the limits of the range instead.
    GUI::CSlider slider(nullptr, "Stärke", "", "", "%", -50, 50, 40);
    EXPECT_EQ(slider.MinLabel()->text(), QStringLiteral("-50"));
    EXPECT_EQ(slider.MaxLabel()->text(), QStringLiteral("50"));
    // The start value is the middle of the range: 0 for -50..50, 50 for 0..100 and 5 for 0..10 in
    // the tests further down.
    EXPECT_EQ(slider.GetValue(), 0);
    EXPECT_EQ(slider.Slider()->GetValue(), 0);
    EXPECT_EQ(slider.SpinBox()->GetValue(), 0);
    EXPECT_EQ(slider.Slider()->singleStep(), 5);
    // Laid out at the width asked for, which "-50" fits.
    slider.layout()->activate();
    EXPECT_EQ(slider.SpinBox()->width(), 40);
    EXPECT_EQ(slider.SpinBox()->buttonSymbols(), QAbstractSpinBox::NoButtons);

    // Without a unit and a range there is neither a spin box nor a unit label, so callers have to
    // expect null from both getters.
    GUI::CSlider plain(nullptr, "Deckkraft", "0", "100");
    EXPECT_EQ(plain.SpinBox(), nullptr);
    EXPECT_EQ(plain.UnitLabel(), nullptr);
    EXPECT_EQ(plain.GetValue(), 50);
}

TEST(CSlider, SingleStepTable)
{
    struct Case
    {
        int min, max, step;
    };
    // The rows sit at the edges of the table: a width of 29 gives step 1 and 30 gives 2, 59 still
    // gives 2 and 60 gives 5. The last row is a reversed range, which falls back to step 1.
    const Case cases[] = {{0, 255, 10},   {0, 359, 25},     {0, 29, 1},     {0, 30, 2},    {0, 60, 5},
                          {0, 59, 2},    {0, 150, 10},     {0, 750, 50},   {0, 1500, 100}, {0, 3000, 250},
                          {0, 7500, 500}, {0, 15000, 1000}, {10, -10, 1}};
    for (const Case& c : cases) {
        GUI::CSlider slider(nullptr, "t", "", "", "", c.min, c.max, -1);
        // The range is added to the message because all rows share this line, and a failure would
        // not show which one it was.
        EXPECT_EQ(slider.CalcSingleStep(), c.step) << c.min << ".." << c.max;
    }
    GUI::CSlider slider(nullptr, "t", "", "", "", 0, 100, -1);
    // Steps above 1000 are cut to 1000. A step of 0 ends at 5, the step that a range 100 wide gets
    // by itself.
    slider.SetSingleStep(5000);
    EXPECT_EQ(slider.Slider()->singleStep(), 1000);
    slider.SetSingleStep(0);
    EXPECT_EQ(slider.Slider()->singleStep(), 5);
}

TEST(CSlider, SetValueClampsAndReportsOnce)
{
    GUI::CSlider slider(nullptr, "t", "", "", "", 0, 100, -1);
    QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
    QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
    // The value is cut to 100 and passed to both the inner slider and the spin box, but listeners
    // must hear of it once. Setting the same value again reports nothing.
    slider.SetValue(500, false);
    EXPECT_EQ(slider.GetValue(), 100);
    EXPECT_EQ(slider.SpinBox()->GetValue(), 100);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    slider.SetValue(100, false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FLOAT_EQ(slider.GetValueFloat(), 1.0f);
    // A quarter of the range 0..100 is 25.
    slider.SetValueFloat(0.25f, false);
    EXPECT_EQ(slider.GetValue(), 25);
}

TEST(CSlider, SilentSetPassesOverAndTheNextUserStepReportsOnce)
{
    GUI::CSlider slider(nullptr, "t", "", "", "", 0, 100, -1);
    QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
    QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
    slider.SetValue(40, true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(finished.count(), 0);
    // The silent set must not leave its silence behind: this step from 40 to 45 has to be
    // reported, and once only.
    slider.SingleStepPlus(); // a user step of 5
    EXPECT_EQ(slider.GetValue(), 45);
    EXPECT_EQ(slider.SpinBox()->GetValue(), 45);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
}

TEST(CSlider, DragReportsAtReleaseOrEveryStepWithSmoothUpdate)
{
    for (bool smooth : {false, true}) {
        GUI::CSlider slider(nullptr, "t", "", "", "", 0, 100, -1);
        // The start value is set before the spies exist and differs from the first drag position,
        // so each of the three moves is a real change.
        slider.SetValue(10, true);
        slider.SetSmoothUpdate(smooth);
        QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
        QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
        GUI::COpacitySlider* inner = slider.Slider();
        // Setting the slider down and moving its position is what a mouse drag does to a
        // QAbstractSlider, but without depending on pixels.
        inner->setSliderDown(true);
        for (int v : {20, 30, 60})
            inner->setSliderPosition(v);
        EXPECT_EQ(changed.count(), smooth ? 3 : 0);
        EXPECT_EQ(finished.count(), 0);
        inner->setSliderDown(false);
        EXPECT_EQ(slider.GetValue(), 60);
        // With smooth updates the moves to 20, 30 and 60 were already reported and the release
        // adds nothing. Without them the release reports the final 60 once. The end of the
        // operation is reported once in both modes.
        EXPECT_EQ(changed.count(), smooth ? 3 : 1);
        EXPECT_EQ(finished.count(), 1);
    }
}

TEST(CSlider, SpinBoxEntryCommitsReportsAndFinishes)
{
    GUI::CSlider slider(nullptr, "t", "", "", "", 0, 100, -1);
    QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
    QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
    // The value goes from the spin box to the inner slider. The echo of that update must not cause
    // a second report.
    slider.SpinBox()->setValue(77);
    EXPECT_EQ(slider.GetValue(), 77);
    EXPECT_EQ(slider.Slider()->GetValue(), 77);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
}

TEST(CSlider, ReturnInTheSpinBoxMovesTheFocusAndStopsThere)
{
    QWidget dialog;
    auto* slider = new GUI::CSlider(&dialog, "t", "", "", "", 0, 100, -1);
    dialog.show();
    // A widget gets the keyboard focus only in an active window, so the dialog is shown and
    // activated first. The ASSERT lines end the test early, because without focus the key press
    // would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    slider->SpinBox()->setFocus();
    ASSERT_TRUE(slider->SpinBox()->hasFocus());
    testing::internal::CaptureStdout();
    QTest::keyClick(slider->SpinBox(), Qt::Key_Return);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CSlider::event() -> Focus of spinbox removed.\n");
    EXPECT_TRUE(slider->Slider()->hasFocus());
}

TEST(CSlider, OpacityOnlyWithoutSpinBoxAndFloatOfEmptyRange)
{
    GUI::CSlider plain(nullptr, "t", "0", "100");
    plain.SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(plain.Slider()->GetOpacity(), 0.3f);
    EXPECT_FLOAT_EQ(plain.TitleLabel()->GetOpacity(), 0.3f);
    GUI::CSlider withSpin(nullptr, "t", "", "", "", 0, 100, -1);
    // With a spin box the call has no effect on the inner slider, which stays fully opaque at 1.0.
    withSpin.SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(withSpin.Slider()->GetOpacity(), 1.0f);

    // In the range 7..7 the relative value would be 0 / 0, so 0 is expected instead.
    GUI::CSlider flat(nullptr, "t", "", "", "", 7, 7, -1);
    EXPECT_EQ(flat.GetValueFloat(), 0.0f);
}

TEST(OpacitySlider, QuantisedFirstStepFromTheMinimum)
{
    GUI::COpacitySlider slider(-7, 50, nullptr);
    slider.setSingleStep(5);
    slider.SetQuantisationEnabled(true);
    slider.SetValue(-7, true);
    // A plain step would lead from -7 to -2. With quantisation the first step from the minimum
    // lands on 0, a multiple of 5. From -2 the step is plain again: -2 + 5 = 3.
    slider.SingleStepPlus();
    EXPECT_EQ(slider.GetValue(), 0);
    slider.SetValue(-2, true);
    slider.SingleStepPlus();
    EXPECT_EQ(slider.GetValue(), 3);
    slider.setEnabled(false);
    slider.SingleStepPlus();
    EXPECT_EQ(slider.GetValue(), 3);
}

TEST(OpacitySlider, NeutralMarkingStyle)
{
    GUI::COpacitySlider slider(0, 10, nullptr);
    slider.SetNeutralValueEnabled(true);
    slider.SetNeutralValue(0);
    slider.SetStyleSheet("stop:0 #3f3f3f, stop:1 #bfbfbf");
    slider.SetValue(0, true);
    slider.show();
    const QString base = QStringLiteral(
        "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3f3f3f, stop:1 "
        "#bfbfbf); }");
    EXPECT_EQ(slider.styleSheet(), base);
    // At the neutral value 0 the sheet holds the groove alone. One step away from it the rules for
    // the red handle and its lighter hover colour are added behind it.
    slider.SetValue(1, true);
    EXPECT_EQ(slider.styleSheet(), base + "QSlider::handle:horizontal { background: #ff0000; }"
                                          "QSlider::handle:horizontal:hover { background: " +
                                       QColor(255, 0, 0).lighter(130).name() + "; }");
}

TEST(OpacitySlider, DoubleClickOnTheHandleResetsAndItsPressDoesNotDrag)
{
    GUI::COpacitySlider slider(0, 100, nullptr);
    slider.resize(200, 20);
    slider.SetResetValue(20);
    slider.SetValue(80, true);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy changed(&slider, &GUI::COpacitySlider::SigValueChanged);
    // The style is asked where the handle lies for value 80, so the click hits it under whichever
    // style is active. IsOnHandle confirms this before the click.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.minimum = 0;
    option.maximum = 100;
    option.sliderPosition = 80;
    option.sliderValue = 80;
    option.orientation = Qt::Horizontal;
    const QPoint handle =
        slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).center();
    ASSERT_TRUE(slider.IsOnHandle(handle));
    QTest::mouseDClick(&slider, Qt::LeftButton, Qt::NoModifier, handle);
    EXPECT_EQ(slider.GetValue(), 20);
    // A double click contains ordinary presses as well. One single change, from 80 to 20, shows
    // that these presses moved nothing, and the slider must not be left in the pressed state.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(slider.isSliderDown());
}

TEST(OpacitySlider, HeldArrowUpIsLimitedLeftAndRightAreNot)
{
    GUI::COpacitySlider slider(0, 100, nullptr);
    slider.SetValue(50, true);
    // Of three quick presses only the first counts, 50 to 51, because the others fall into the
    // delay. Left and right have no such limit, so two presses lead to 53.
    QTest::keyClick(&slider, Qt::Key_Up);
    QTest::keyClick(&slider, Qt::Key_Up);
    QTest::keyClick(&slider, Qt::Key_Up);
    EXPECT_EQ(slider.GetValue(), 51);
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.GetValue(), 53);
    // Sleeping alone is not enough: a QTimer fires from the event loop, so pending events have to
    // be processed before the next press counts.
    QThread::msleep(120);
    QCoreApplication::processEvents(); // the delay timer runs out
    QTest::keyClick(&slider, Qt::Key_Up);
    EXPECT_EQ(slider.GetValue(), 54);
}

TEST(OpacitySlider, WheelReachesTheParentWhileUnfocused)
{
    GUI::COpacitySlider slider(0, 100, nullptr);
    GUI::CSpinBoxExt spin(nullptr, 0, 100);
    QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    for (QWidget* w : {static_cast<QWidget*>(&slider), static_cast<QWidget*>(&spin)}) {
        // Both widgets get the same event object. The flag is set again before each delivery, so a
        // false afterwards comes from the widget just tested.
        wheel.setAccepted(true);
        QCoreApplication::sendEvent(w, &wheel);
        EXPECT_FALSE(wheel.isAccepted());
    }
    EXPECT_EQ(slider.GetValue(), 50);
    EXPECT_EQ(spin.GetValue(), 50);
}

TEST(SpinBoxExt, ResetNeutralAndModifiedStyle)
{
    GUI::CSpinBoxExt spin(nullptr, 0, 10);
    QSignalSpy changed(&spin, &GUI::CSpinBoxExt::SigValueChanged);
    EXPECT_EQ(spin.GetValue(), 5);
    // Both values lie outside 0..10 and are cut to the nearest limit: the reset value becomes 10
    // and the neutral value 0, as the checks below show.
    spin.SetResetValue(99);
    spin.SetNeutralValue(-4);
    spin.SetNeutralValueEnabled(true);
    spin.show();
    EXPECT_FALSE(spin.HasNeutralValue());
    EXPECT_TRUE(spin.styleSheet().endsWith("QSpinBox { color: #ff0000; }"));
    EXPECT_TRUE(spin.SetValue(0, false));
    EXPECT_TRUE(spin.HasNeutralValue());
    EXPECT_TRUE(spin.styleSheet().startsWith("QSpinBox::up-button"));
    EXPECT_FALSE(spin.styleSheet().contains("color"));
    EXPECT_EQ(changed.count(), 1);
    // -3 is cut to 0, which is already the current value. So the call returns false and the change
    // count stays at 1.
    EXPECT_FALSE(spin.SetValue(-3, false));
    spin.Reset(false);
    EXPECT_EQ(spin.GetValue(), 10);
    EXPECT_TRUE(spin.HasResetValue());
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
