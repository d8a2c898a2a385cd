/*
 * Drives an HDRSlider through its inner slider, spin box, mouse, keys, wheel and painting, and
 * checks that the value, both inner controls and the signals agree. Values set by code stay
 * silent, while user input is rounded to the value step and reported through valueUpdated, with
 * controlFinished marking the end of an action. Some tests depend on elapsed time, measured on the
 * real clock or on a replaced static one. That clock and the calculation quality outlive a slider,
 * so the tests that change them put them back.
 */
#include "GUI_SpinBox.h"
#include "MP_settings.h"
#include "gui_test_support.h"
#include "hdrslider.h"

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace {

// The caller owns the result, as it has no parent. The key tests count on the single step of 5
// passed here.
HDRSlider* MakeSlider(int min, int max, unsigned valueStep = 1, bool tracking = false)
{
    return new HDRSlider(nullptr, "Stärke", "weich", "hart", "%", min, max, 5, valueStep, tracking, " ", false);
}

// The expected step is no fixed fraction of the range: 0..50 gives 2 but 0..60 gives 5, and 3000
// gives 100 where 30000 gives 2000. A range of one value still needs a step of 1.
TEST(HDRSlider, AutomaticSingleStepFollowsTheRange)
{
    struct Case
    {
        int min, max, step;
    };
    const Case cases[] = {{0, 100, 5},   {0, 10, 1},    {0, 500, 25},      {0, 1000, 50},   {0, 200000, 8000},
                          {0, 0, 1},     {0, 39, 2},    {0, 50, 2},        {-100, 100, 10}, {0, 3000, 100},
                          {10, 10, 1},   {0, 60, 5},    {0, 30000, 2000}};
    for (const Case& c : cases) {
        HDRSlider slider(nullptr, "n", "l", "r", "%", c.min, c.max, false);
        EXPECT_EQ(slider.singleStep(), c.step) << c.min << ".." << c.max;
        EXPECT_EQ(slider.Slider()->singleStep(), c.step);
    }
    // Any other requested step is taken as it is.
    HDRSlider explicitStep(nullptr, "n", "l", "r", "%", 0, 100, 3, 1, false, " ", false);
    EXPECT_EQ(explicitStep.singleStep(), 3);
}

TEST(HDRSlider, ValuesRoundToTheValueStepAndStayInRange)
{
    std::unique_ptr<HDRSlider> slider(MakeSlider(0, 100, 10));
    struct Case
    {
        int in, out;
    };
    // Halves round up (15 to 20, 95 to 100), and input outside the range ends at the nearer limit.
    for (const Case& c : {Case{14, 10}, Case{15, 20}, Case{95, 100}, Case{250, 100}, Case{-7, 0}}) {
        slider->SetValueInt(c.in);
        EXPECT_EQ(slider->GetValueInt(), c.out) << c.in;
        EXPECT_EQ(slider->Slider()->value(), c.out);
        EXPECT_EQ(slider->SpinBox()->value(), c.out);
    }
    // A value step of 0 is replaced by 1, so 37 passes unrounded.
    std::unique_ptr<HDRSlider> zeroStep(MakeSlider(0, 100, 0));
    EXPECT_EQ(zeroStep->GetValueStep(), 1u);
    zeroStep->SetValueInt(37);
    EXPECT_EQ(zeroStep->GetValueInt(), 37);
}

TEST(HDRSlider, RelativeAccessors)
{
    std::unique_ptr<HDRSlider> slider(MakeSlider(0, 100));
    QSignalSpy updated(slider.get(), &HDRSlider::valueUpdated);
    slider->SetValueF(1.0f);
    EXPECT_EQ(slider->GetValueInt(), 100);
    slider->SetValueF(0.5f);
    EXPECT_EQ(slider->GetValueInt(), 50);
    slider->SetValueF(7.0f);
    EXPECT_EQ(slider->GetValueInt(), 100);
    slider->SetValueF(-1.0f);
    EXPECT_EQ(slider->GetValueInt(), 0);
    // 0.255 of 100 is 25.5, which rounds to 26 and therefore reads back as 0.26.
    slider->SetValueFloat(0.255f);
    EXPECT_EQ(slider->GetValueInt(), 26);
    EXPECT_NEAR(slider->GetValueFloat(), 0.26f, 1e-6f);
    EXPECT_EQ(updated.count(), 0); // setters are silent

    // Half of 99 is 49.5, which tells the two relative setters apart: the F form gives 49, the
    // Float form 50.
    std::unique_ptr<HDRSlider> odd(MakeSlider(0, 99));
    odd->SetCenterValueF(0.5f);
    EXPECT_EQ(odd->GetCenterValueInt(), 49);
    odd->SetCenterValueFloat(0.5f);
    EXPECT_EQ(odd->GetCenterValueInt(), 50);
    odd->SetCenterValueInt(500);
    EXPECT_EQ(odd->GetCenterValueInt(), 99);

    // With minimum equal to maximum there is no span to divide by, and the relative getters must
    // return 0.
    HDRSlider single(nullptr, "n", "l", "r", "%", 4, 4, false);
    EXPECT_EQ(single.GetValueF(), 0.0f);
    EXPECT_EQ(single.GetValueFloat(), 0.0f);
    EXPECT_EQ(single.GetCenterValueF(), 0.0f);
}

// Drags the inner slider the way a held mouse does: down, positions, up.
void Drag(QSlider* s, std::initializer_list<int> positions)
{
    // Positions set while the slider is down count as user moves in Qt, which setting the value
    // directly would not imitate.
    s->setSliderDown(true);
    for (int p : positions)
        s->setSliderPosition(p);
    s->setSliderDown(false);
}

TEST(HDRSlider, WithoutTrackingADragReportsOnceAtTheRelease)
{
    std::unique_ptr<HDRSlider> slider(MakeSlider(0, 100));
    QSignalSpy updated(slider.get(), &HDRSlider::valueUpdated);
    QSignalSpy during(slider.get(), &HDRSlider::controlUpdated);
    QSignalSpy finished(slider.get(), &HDRSlider::controlFinished);
    QSlider* inner = slider->Slider();

    inner->setSliderDown(true);
    inner->setSliderPosition(30);
    inner->setSliderPosition(60);
    EXPECT_EQ(slider->SpinBox()->value(), 60); // the number follows ...
    EXPECT_EQ(slider->GetValueInt(), 0);        // ... the value does not
    EXPECT_EQ(updated.count(), 0);
    inner->setSliderDown(false);
    EXPECT_EQ(slider->GetValueInt(), 60);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    // controlUpdated belongs to tracking, so it stays silent here even though the slider moved
    // twice.
    EXPECT_EQ(during.count(), 0);
}

TEST(HDRSlider, WithTrackingEveryDistinctStepIsReported)
{
    std::unique_ptr<HDRSlider> slider(MakeSlider(0, 100, 10, true));
    QSignalSpy updated(slider.get(), &HDRSlider::valueUpdated);
    QSignalSpy during(slider.get(), &HDRSlider::controlUpdated);
    QSignalSpy finished(slider.get(), &HDRSlider::controlFinished);
    // 12 and 14 both round to 10: one report for the two.
    Drag(slider->Slider(), {12, 14, 33});
    EXPECT_EQ(slider->GetValueInt(), 30);
    EXPECT_EQ(updated.count(), 2);
    // controlUpdated counts moves, not distinct values, so 14 is included although it still rounds
    // to 10.
    EXPECT_EQ(during.count(), 3);
    EXPECT_EQ(finished.count(), 1);
}

TEST(HDRSlider, SpinBoxEntryIsRoundedReportedAndFinished)
{
    std::unique_ptr<HDRSlider> slider(MakeSlider(0, 100, 10));
    QSignalSpy updated(slider.get(), &HDRSlider::valueUpdated);
    QSignalSpy finished(slider.get(), &HDRSlider::controlFinished);
    slider->SpinBox()->setValue(47); // editing finished with 47
    EXPECT_EQ(slider->GetValueInt(), 50);
    EXPECT_EQ(slider->Slider()->value(), 50);
    EXPECT_EQ(slider->SpinBox()->value(), 50);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    slider->SpinBox()->setValue(52); // rounds back to the reported 50
    EXPECT_EQ(updated.count(), 1);
    // controlFinished marks the end of each entry, even when rounding leaves the value unchanged.
    EXPECT_EQ(finished.count(), 2);
}

TEST(HDRSlider, SecondPressWithin200msReturnsToTheCentre)
{
    std::unique_ptr<HDRSlider> slider(MakeSlider(0, 100));
    QSignalSpy updated(slider.get(), &HDRSlider::valueUpdated);
    slider->SetValueInt(80);
    QSlider* inner = slider->Slider();
    inner->setSliderDown(true);
    inner->setSliderDown(false); // reports 80
    updated.clear();
    inner->setSliderDown(true);
    // The reset happens on the second press, while its report waits for the release.
    EXPECT_EQ(slider->GetValueInt(), 50);
    inner->setSliderDown(false);
    EXPECT_EQ(updated.count(), 1); // the release reports the centre

    slider->SetValueInt(80);
    slider->m_bResetOnDoubleClick = false;
    inner->setSliderDown(true);
    inner->setSliderDown(false);
    inner->setSliderDown(true);
    inner->setSliderDown(false);
    EXPECT_EQ(slider->GetValueInt(), 80);

    slider->m_bResetOnDoubleClick = true;
    // Both pauses exceed 200 ms. The first separates this press from the one before the flag was
    // set, the second keeps the two presses below from counting as a pair.
    QThread::msleep(230);
    inner->setSliderDown(true);
    inner->setSliderDown(false);
    QThread::msleep(230);
    inner->setSliderDown(true);
    inner->setSliderDown(false);
    EXPECT_EQ(slider->GetValueInt(), 80);
}

TEST(HDRSlider, ReleaseOnTheGrooveJumpsThere)
{
    std::unique_ptr<HDRSlider> slider(MakeSlider(0, 100));
    slider->resize(300, 40);
    slider->show();
    QSlider* inner = slider->Slider();
    QSignalSpy updated(slider.get(), &HDRSlider::valueUpdated);
    QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, QPoint(inner->width() - 1, inner->height() / 2));
    EXPECT_EQ(slider->GetValueInt(), 100);
    EXPECT_EQ(updated.count(), 1);
    QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, QPoint(inner->width() / 2, inner->height() / 2));
    // The middle is a whole pixel and need not map to exactly 50.
    EXPECT_NEAR(slider->GetValueInt(), 50, 1);
}

TEST(HDRSlider, HeldKeysStepAtMostEvery100ms)
{
    std::unique_ptr<HDRSlider> slider(MakeSlider(0, 100));
    slider->show();
    QSlider* inner = slider->Slider();
    inner->setFocus();
    QTest::keyClick(inner, Qt::Key_Right);
    QTest::keyClick(inner, Qt::Key_Right);
    QTest::keyClick(inner, Qt::Key_Right);
    EXPECT_EQ(slider->GetValueInt(), 5);
    // The pause exceeds the 100 ms interval, so the next press counts again and 5 becomes 10. The
    // two dropped presses above are not made up for later.
    QThread::msleep(110);
    QTest::keyClick(inner, Qt::Key_Right);
    EXPECT_EQ(slider->GetValueInt(), 10);
}

// On a clock of the test's own: a key press counts only when the interval has
// passed since the last press that counted (a dropped press does not move
// that reference).
TEST(HDRSlider, KeyPressesAreTakenOncePerKeyInterval)
{
    struct Case
    {
        double interval;
        std::vector<double> pressTimes;
        int steps;
    };
    // In the first row 1000, 1100 and 1200 count, so a gap of exactly the interval is enough. In
    // the third, 1300 is dropped, 1600 counts because it is measured from 1000, and 1900 is only
    // 300 after that: two steps. If dropped presses moved the reference, that row would give one.
    const Case cases[] = {
        {100.0, {1000, 1050, 1100, 1150, 1199, 1200}, 3},
        {400.0, {1000, 1100, 1399, 1400, 1799, 1800}, 3},
        {400.0, {1000, 1300, 1600, 1900}, 2},
        {400.0, {1000, 1399.9}, 1},
    };
    double now = 0.0;
    // The clock is static and the lambda refers to the local variable, so it must be cleared
    // before this test returns.
    _QSlider::s_Clock = [&now] { return now; };
    for (const Case& c : cases) {
        // A new slider for each row starts at 0 and carries over no earlier press time, which
        // matters because the times start again at 1000.
        std::unique_ptr<HDRSlider> slider(MakeSlider(0, 100));
        slider->show();
        _QSlider* inner = slider->Slider();
        EXPECT_DOUBLE_EQ(inner->KeyPressInterval(), 100.0) << "the slider's own interval";
        inner->SetKeyPressInterval(c.interval);
        inner->setFocus();
        for (double t : c.pressTimes) {
            now = t;
            QTest::keyClick(inner, Qt::Key_Right);
        }
        EXPECT_EQ(slider->GetValueInt(), 5 * c.steps) << c.interval << " ms, " << c.pressTimes.size() << " presses";
    }
    _QSlider::s_Clock = nullptr;
}

TEST(HDRSlider, WheelOverAnUnfocusedControlGoesToThePanel)
{
    std::unique_ptr<HDRSlider> slider(MakeSlider(0, 100));
    slider->SetValueInt(50);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    for (QWidget* target : {static_cast<QWidget*>(slider->Slider()), static_cast<QWidget*>(slider->SpinBox()),
                            static_cast<QWidget*>(slider.get())}) {
        // The same event object is sent three times and stays ignored after the first, so without
        // this reset the later checks would pass whatever the target did.
        wheel.setAccepted(true);
        QCoreApplication::sendEvent(target, &wheel);
        EXPECT_FALSE(wheel.isAccepted());
        EXPECT_EQ(slider->GetValueInt(), 50);
    }
}

TEST(HDRSlider, DisabledHidesTheNumber)
{
    std::unique_ptr<HDRSlider> slider(MakeSlider(0, 100));
    slider->show();
    slider->SetEnabled(false);
    EXPECT_FALSE(slider->isEnabled());
    // The number is hidden by a text colour in the style sheet, not by hiding the box, so enabling
    // has to remove that rule and keep the rest of the sheet.
    EXPECT_TRUE(slider->SpinBox()->styleSheet().contains("QSpinBox { color : rgba("));
    slider->SetEnabled(true);
    EXPECT_FALSE(slider->SpinBox()->styleSheet().contains("color"));
    EXPECT_TRUE(slider->SpinBox()->styleSheet().startsWith("QSpinBox::up-button { width: 0px; height: 0px; }"));
}

TEST(HDRSlider, RadiusModeFollowsTheCalculationQuality)
{
    GuiTest::ScopedMainWindow main;
    const float oldQuality = MP_UI_GetCalculationQuality();
    HDRSlider slider(nullptr, "Radius", "klein", "groß", "px", 1, 500, false);
    slider.m_bIsRadius = true;
    slider.SetValueInt(250);
    slider.SetCenterValueInt(101);
    slider.resize(300, 40);
    slider.show();
    // The maximum is adapted while painting, so the window must be visible before repaint is
    // called. Leaving the test here needs no clean-up, as the global quality is still unchanged.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));

    MP_UI_SetCalculationQuality(1.0f);
    testing::internal::CaptureStdout();
    slider.repaint();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SliderMax from 500 to 1000\n");
    EXPECT_EQ(slider.maximum(), 1000);
    EXPECT_EQ(slider.minimum(), 1);
    EXPECT_EQ(slider.Slider()->maximum(), 1000);
    EXPECT_EQ(slider.SpinBox()->maximum(), 1000);
    // The relative position survives the new maximum: 250 in 1..500 is 249/499, about 0.499. One
    // step of the new range is about 0.001, so the tolerance allows for rounding to a whole value.
    EXPECT_NEAR(slider.GetValueF(), 249.0f / 499.0f, 0.002f);
    // The centre is rescaled from the minimum, not just doubled: 100/499 of 999 is about 200.2,
    // plus 1 gives 201, where doubling 101 would give 202.
    EXPECT_EQ(slider.GetCenterValueInt(), 201);
    EXPECT_EQ(main.fake.radiusText, QStringLiteral("Radius"));
    EXPECT_NEAR(MP_UI_GetActualRadiusSize(), static_cast<float>(slider.GetValueInt()), 0.01f);

    MP_UI_SetCalculationQuality(oldQuality);
    slider.repaint();
}

} // namespace
