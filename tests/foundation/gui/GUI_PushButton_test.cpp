/*
 * Checks labels, push buttons, context-menu buttons and button groups through their public calls,
 * style sheets and Qt signals. Events are built by hand and delivered with sendEvent, so the
 * result can be read as soon as the call returns. The group tests share a fixture with three
 * checkable buttons, and each test wraps its own group around them. Signal spies are attached
 * before the action they watch, because they record nothing that happened earlier.
 */
#include "GUI_BaseLabel.h"
#include "GUI_ButtonGroup.h"
#include "GUI_ContextMenuPushButton.h"
#include "GUI_PushButton.h"
#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(BaseLabel, RectanglesAndRelativePositions)
{
    GUI::CBaseLabel label(nullptr);
    label.resize(20, 10);
    // A negative border is not stored: it reads back as 0.
    label.SetBorderSize(-3);
    EXPECT_EQ(label.GetBorderSize(), 0.0f);
    label.SetBorderSize(5);
    EXPECT_EQ(label.SafeContentsRect(), QRectF(0, 0, 0, 0)); // height exactly twice the border
    // One more pixel of height is enough: 20 - 2 * 5 = 10 wide and 11 - 2 * 5 = 1 high, starting
    // at (5, 5).
    label.resize(20, 11);
    EXPECT_EQ(label.SafeContentsRect(), QRectF(5, 5, 10, 1));
    EXPECT_EQ(label.PixmapRect(), QRectF(0, 0, 0, 0));

    label.resize(200, 100);
    // Each axis is divided by its own length: 100 / 200 = 0.5 and 25 / 100 = 0.25. Positions
    // outside the label are limited to 0..1.
    EXPECT_EQ(label.MousePosToRel(QPointF(100, 25)), QPointF(0.5, 0.25));
    EXPECT_EQ(label.MousePosToRel(QPoint(500, 300)), QPointF(1.0, 1.0));
    EXPECT_EQ(label.MousePosToRel(QPoint(-5, -1)), QPointF(0.0, 0.0));
    // A label without size gives no divisor, so the expected answer is (0, 0) and not infinity or
    // NaN.
    label.resize(0, 0);
    EXPECT_EQ(label.MousePosToRel(QPoint(5, 5)), QPointF(0.0, 0.0));

    GUI::iCBaseLabel ilabel(nullptr);
    ilabel.resize(20, 11);
    ilabel.iSetBorderSize(-3);
    EXPECT_EQ(ilabel.iGetBorderSize(), 0);
    ilabel.iSetBorderSize(5);
    EXPECT_EQ(ilabel.iSafeContentsRect(), QRect(5, 5, 10, 1));
    ilabel.resize(20, 10);
    EXPECT_TRUE(ilabel.iSafeContentsRect().isNull());
    ilabel.resize(200, 100);
    // The axes are limited separately: 50 / 200 stays 0.25, while 250 / 100 = 2.5 becomes 1.0.
    EXPECT_EQ(ilabel.iMousePosToRel(QPoint(50, 250)), QPointF(0.25, 1.0));
}

TEST(BaseLabel, StyleColoursComeFromTheMainWindowOrAreBlack)
{
    GUI::CBaseLabel label(nullptr);
    EXPECT_EQ(label.BackgroundColor(), QColor(Qt::black)); // no main window: codes do not resolve
    // The label from above is asked again and must now give another colour, so an earlier answer
    // may not be kept. The fake window turns STYLE_BACKGROUND into 0a0b0c.
    GuiTest::ScopedMainWindow main;
    EXPECT_EQ(label.BackgroundColor(), QColor(0x0a, 0x0b, 0x0c));
    EXPECT_EQ(label.ForegroundColor(), QColor(0x44, 0x55, 0x66));
    GUI::iCBaseLabel ilabel(nullptr);
    EXPECT_EQ(ilabel.iBackgroundColor(), QColor(0x0a, 0x0b, 0x0c));

    label.resize(6, 4);
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    label.DrawBorder(painter);
    painter.end();
    // Two opposite corners carry the border colour 00ff00 of the fake window, while an inner pixel
    // keeps the white fill: the border is drawn without painting over the inside.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(5, 3), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
}

TEST(PushButton, ModifiedBorderIsSetOnlyOnChange)
{
    GUI::CPushButton button(nullptr);
    button.SetModified(false);
    EXPECT_EQ(button.styleSheet(), QString());
    button.SetModified(true);
    EXPECT_EQ(button.styleSheet(), QStringLiteral("QPushButton { border: 2px solid #ff0000; }"));
    // The button is already marked as modified here. The second SetModified(true) must still
    // rewrite the sheet, because the colour has changed in between.
    button.SetModifiedColor(Qt::blue);
    button.SetModified(true);
    EXPECT_EQ(button.styleSheet(), QStringLiteral("QPushButton { border: 2px solid #0000ff; }"));
    button.SetModified(false);
    EXPECT_EQ(button.styleSheet(), QString());
    EXPECT_FALSE(button.autoDefault());
}

TEST(PushButton, DisabledIconFollowsTheEnabledState)
{
    QPixmap red(8, 8);
    red.fill(Qt::red);
    QPixmap grey(8, 8);
    grey.fill(Qt::gray);
    // Copies of a QIcon share its cacheKey, so the comparisons below tell which of the two icons
    // is in use without looking at pixels.
    const QIcon normal(red);
    const QIcon disabled(grey);

    GUI::CPushButton button(nullptr);
    button.SetIcon(normal, disabled);
    button.show();
    EXPECT_EQ(button.icon().cacheKey(), normal.cacheKey());
    button.setEnabled(false);
    EXPECT_EQ(button.icon().cacheKey(), disabled.cacheKey());
    button.setEnabled(true);
    EXPECT_EQ(button.icon().cacheKey(), normal.cacheKey());

    GUI::CPushButton onlyDisabled(nullptr);
    onlyDisabled.setIcon(normal);
    // With an empty normal icon the pair does not take over: the icon set through setIcon stays,
    // even once the button is disabled.
    onlyDisabled.SetIcon(QIcon(), disabled);
    onlyDisabled.setEnabled(false);
    EXPECT_EQ(onlyDisabled.icon().cacheKey(), normal.cacheKey());
}

TEST(PushButton, SilentCheckAndHoverSignals)
{
    GUI::CPushButton button(nullptr);
    button.setCheckable(true);
    QSignalSpy toggled(&button, &QPushButton::toggled);
    // The second argument silences the change: the button becomes checked, but toggled is not
    // emitted. With false the signal comes through as usual.
    button.SetChecked(true, true);
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(toggled.count(), 0);
    button.SetChecked(false, false);
    EXPECT_EQ(toggled.count(), 1);

    QSignalSpy enter(&button, &GUI::CPushButton::SigEnter);
    QSignalSpy leave(&button, &GUI::CPushButton::SigLeave);
    QHoverEvent in(QEvent::HoverEnter, QPointF(1, 1), QPointF(1, 1), QPointF(-1, -1));
    QHoverEvent out(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(1, 1));
    QCoreApplication::sendEvent(&button, &in);
    QCoreApplication::sendEvent(&button, &out);
    // The enter event is sent a second time to the disabled button. The count of SigEnter must
    // stay at 1.
    button.setEnabled(false);
    QCoreApplication::sendEvent(&button, &in);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
}

TEST(PushButton, ToolTipSuppressedAndWheelPassedOnWhileDisabled)
{
    GUI::CPushButton button(nullptr, true);
    button.setToolTip("Hilfe");
    button.SetTooltipEnabled(false);
    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    // The event starts out ignored, so the accepted flag checked below can only come from its
    // delivery. An accepted help event goes no further, and that is how the tooltip is held back.
    help.ignore();
    EXPECT_TRUE(QCoreApplication::sendEvent(&button, &help));
    EXPECT_TRUE(help.isAccepted());

    button.setEnabled(false);
    QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&button, &wheel);
    // The disabled button must leave the event unaccepted, since Qt hands an unaccepted wheel
    // event on to the parent widget.
    EXPECT_FALSE(wheel.isAccepted());
}

TEST(ContextMenuButton, ReportsOnlyWithIdEnabledAndChecked)
{
    GUI::CContextMenuPushButton button(nullptr);
    button.setCheckable(true);
    QSignalSpy spy(&button, &GUI::CContextMenuPushButton::SigContextMenu);
    // The local position (2, 3) and the global one (102, 203) differ on purpose: the signal has to
    // carry the global one. The return value tells whether the button kept the event.
    auto rightClick = [&button]() {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 3), QPoint(102, 203));
        QCoreApplication::sendEvent(&button, &e);
        return e.isAccepted();
    };
    EXPECT_FALSE(rightClick()); // id -1; the event travels on
    // The conditions are met one after the other: first the id, then the checked state, then the
    // enabled state. The signal may come only when the last one is in place.
    button.SetContextMenuId(4);
    button.SetCheckedOnly(true);
    rightClick();
    EXPECT_EQ(spy.count(), 0);
    button.setChecked(true);
    button.setEnabled(false);
    rightClick();
    EXPECT_EQ(spy.count(), 0);
    button.setEnabled(true);
    // Even a reported click leaves the event unaccepted.
    EXPECT_FALSE(rightClick());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 4);
    EXPECT_EQ(spy.at(0).at(1).toPoint(), QPoint(102, 203));
}

// GoogleTest builds a new fixture for each test, so the buttons start unchecked and belong to no
// group. The panel is their parent and deletes them. The groups are locals of the test bodies and
// are gone before that happens.
class ButtonGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new GUI::CPushButton(&panel);
            buttons[i]->setCheckable(true);
        }
    }
    QWidget panel;
    GUI::CPushButton* buttons[3] = {};
};

TEST_F(ButtonGroupTest, AddButtonRejectsDuplicatesAndNegativeIds)
{
    GUI::CButtonGroup group(false, nullptr);
    // Of these five calls one succeeds. The others fail on a used id, a negative id, a button that
    // is already in the group, and a null pointer.
    group.AddButton(buttons[0], 3);
    group.AddButton(buttons[1], 3);
    group.AddButton(buttons[1], -1);
    group.AddButton(buttons[0], 4);
    group.AddButton(nullptr, 5);
    EXPECT_EQ(group.Count(), 1);
    group.AddButton(buttons[1], 7);
    // The lookups return an index and not an id: id 7 sits at index 1. The value -1 stands for
    // "not found" and also for "no button enabled".
    EXPECT_EQ(group.FindButtonById(7), 1);
    EXPECT_EQ(group.FindButtonByPtr(buttons[2]), -1);
    EXPECT_EQ(group.GetEnabledIdx(), -1);
}

TEST_F(ButtonGroupTest, ProgramSelectionReportsTheIdPassedIn)
{
    GUI::CButtonGroup group(false, nullptr);
    // The ids are 0, 10 and 20, so an index cannot be mistaken for an id: id 10 is index 1.
    for (int i = 0; i < 3; ++i)
        group.AddButton(buttons[i], i * 10);
    QSignalSpy pressed(&group, &GUI::CButtonGroup::SigButtonPressed);
    group.SetEnabledButtonById(10, true);
    EXPECT_EQ(group.GetEnabledIdx(), 1);
    EXPECT_EQ(pressed.count(), 0);
    // No button has the id 7. The selection is cleared, yet the signal still carries the 7 that
    // was passed in and not -1.
    group.SetEnabledButtonById(7, false);
    EXPECT_EQ(group.GetEnabledIdx(), -1);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 7);
}

TEST_F(ButtonGroupTest, UserClicksKeepOneCheckedUnlessNoneIsAllowed)
{
    GUI::CButtonGroup strict(false, nullptr);
    for (int i = 0; i < 3; ++i)
        strict.AddButton(buttons[i], i + 1);
    QSignalSpy pressed(&strict, &GUI::CButtonGroup::SigButtonPressed);
    buttons[0]->click();
    buttons[2]->click();
    EXPECT_FALSE(buttons[0]->isChecked());
    EXPECT_TRUE(buttons[2]->isChecked());
    ASSERT_EQ(pressed.count(), 2);
    // The second click reports button index 2 under its id, 2 + 1 = 3.
    EXPECT_EQ(pressed.at(1).at(0).toInt(), 3);
    testing::internal::CaptureStdout();
    // Clicking a checked, checkable button makes Qt uncheck it first, so the group has to check it
    // again, and it must do so without a third signal. The console text is part of the expected
    // behaviour.
    buttons[2]->click(); // unchecking the checked button is refused
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CButtonGroup::OnButtonClicked(): -1\n"
              "CButtonGroup::OnButtonClicked(): -> Button cannot be disabled.\n");
    EXPECT_TRUE(buttons[2]->isChecked());
    EXPECT_EQ(pressed.count(), 2);
}

TEST_F(ButtonGroupTest, AllowNoneLetsTheUserUncheck)
{
    GUI::CButtonGroup loose(true, nullptr);
    for (int i = 0; i < 3; ++i)
        loose.AddButton(buttons[i], i + 1);
    QSignalSpy pressed(&loose, &GUI::CButtonGroup::SigButtonPressed);
    buttons[1]->click();
    // The second click unchecks the button. The signal is still sent, with -1 instead of the id 2.
    buttons[1]->click();
    EXPECT_EQ(loose.GetEnabledIdx(), -1);
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed.at(1).at(0).toInt(), -1);
}

} // namespace
