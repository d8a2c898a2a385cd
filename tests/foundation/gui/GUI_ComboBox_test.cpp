/*
 * Checks the input widgets and containers through the signals they send, their visible state and
 * their style text. Mouse, key and wheel input is simulated, and tests that depend on focus or on
 * list positions wait for the window to be exposed first. Style sheets are read after show(),
 * since the widgets are styled by then. Two tests also capture standard output, because the
 * printed message is part of what they expect.
 */
#include "GUI_ComboBox.h"
#include "GUI_HideCapsule.h"
#include "GUI_LineEdit.h"
#include "GUI_LocalSectionFrame.h"
#include "GUI_ScrollArea.h"
#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// With a null parent the caller owns the box, hence the unique_ptr in the tests. The data differ
// from the visible texts, and "Three" has a capital so that a lookup can show whether case
// matters.
GUI::CComboBox* MakeBox(QWidget* parent)
{
    auto* box = new GUI::CComboBox(parent);
    box->addItem("Eins", QStringLiteral("one"));
    box->addItem("Zwei", QStringLiteral("two"));
    box->addItem("Drei", QStringLiteral("Three"));
    return box;
}

TEST(ComboBox, SilentIndexAndDataLookup)
{
    std::unique_ptr<GUI::CComboBox> box(MakeBox(nullptr));
    // Created after the box is filled, because adding the first entry already moves the current
    // index from -1 to 0.
    QSignalSpy changed(box.get(), &QComboBox::currentIndexChanged);
    // The second argument makes the change silent: the index moves but the spy stays at 0.
    box->SetCurrentIndex(2, true);
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(changed.count(), 0);
    box->SetCurrentIndex(1, false);
    EXPECT_EQ(changed.count(), 1);
    // A lookup without a match leaves the current entry as it is.
    box->SetCurrentIndexByData(QStringLiteral("three"), false); // case-sensitive: no match
    EXPECT_EQ(box->currentIndex(), 1);
    box->SetCurrentIndexByData(QStringLiteral("Three"), true);
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(changed.count(), 1);
}

TEST(ComboBox, UnselectableEntries)
{
    std::unique_ptr<GUI::CComboBox> box(MakeBox(nullptr));
    EXPECT_EQ(box->NumSelectableItems(), 3);
    // Row 5 does not exist, so the call changes nothing.
    box->EnableEntry(5, false);
    EXPECT_EQ(box->NumSelectableItems(), 3);
    box->EnableEntry(1, false);
    EXPECT_FALSE(box->IsItemSelectable(1));
    EXPECT_EQ(box->NumSelectableItems(), 2);
    // -1 is Qt's index for no entry, and it counts as not selectable.
    EXPECT_FALSE(box->IsItemSelectable(-1));
    box->EnableEntry(1, true);
    EXPECT_TRUE(box->IsItemSelectable(1));
}

TEST(ComboBox, PopupReportsHighlightAndOneClose)
{
    std::unique_ptr<GUI::CComboBox> box(MakeBox(nullptr));
    box->SetCurrentIndex(1, true);
    box->show();
    QSignalSpy highlighted(box.get(), &QComboBox::highlighted);
    QSignalSpy closed(box.get(), &GUI::CComboBox::SigListClosed);
    box->showPopup();
    ASSERT_GE(highlighted.count(), 1);
    // Opening the list reports the current row as highlighted. The first at() picks the signal,
    // the second its argument.
    EXPECT_EQ(highlighted.at(0).at(0).toInt(), 1);
    box->hidePopup();
    // The list is closed already, so this second call must not report another close.
    box->hidePopup();
    EXPECT_EQ(closed.count(), 1);
}

TEST(ComboBox, RightClickInTheListReportsTheRowOnly)
{
    std::unique_ptr<GUI::CComboBox> box(MakeBox(nullptr));
    box->show();
    box->showPopup();
    QAbstractItemView* view = box->view();
    // The list opens in a window of its own, and its row positions are needed for the points
    // below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    QSignalSpy menu(box.get(), &GUI::CComboBox::SigContextMenu);
    const QPoint third = view->visualRect(box->model()->index(2, 0)).center();
    // Sent by hand in place of a real right click. The point is the middle of row 2 in the view's
    // coordinates, and the signal turns it into the row number.
    emit view->customContextMenuRequested(third);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toInt(), 2);
    // A point 500 pixels below the list hits no row, so nothing is reported.
    emit view->customContextMenuRequested(QPoint(5, view->viewport()->height() + 500));
    EXPECT_EQ(menu.count(), 1);

    // The right-button release is swallowed: no selection, list stays open.
    QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, third);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_TRUE(view->isVisible());
    box->hidePopup();
}

TEST(ComboBox, WheelOnlyWithFocus)
{
    std::unique_ptr<GUI::CComboBox> box(MakeBox(nullptr));
    // -120 is one notch of a usual mouse wheel turned towards the user, which would normally move
    // a combo box to the next entry.
    QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    testing::internal::CaptureStdout();
    QCoreApplication::sendEvent(box.get(), &wheel);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CComboBox::wheelEvent -> Ignored.\n");
    // An event that is not accepted can go on to the parent, so a surrounding scroll area can
    // still scroll.
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(box->currentIndex(), 0);
}

TEST(LineEdit, ClearButtonFollowsTheText)
{
    GUI::CLineEdit edit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), nullptr);
    // A child counts as visible only while its parents are, so without this the checks on the
    // button would mean nothing.
    edit.show();
    QToolButton* clear = edit.ClearButton();
    ASSERT_NE(clear, nullptr);
    EXPECT_FALSE(clear->isVisible());
    // Real key events are used, so the button has to react to typing.
    QTest::keyClicks(&edit, "a");
    EXPECT_TRUE(clear->isVisible());
    EXPECT_TRUE(clear->isEnabled());
    clear->click();
    EXPECT_EQ(edit.text(), QString());
    EXPECT_FALSE(clear->isVisible());
}

TEST(LineEdit, ReturnAndTabFinishFocusLossDoesNot)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new GUI::CLineEdit(GUI::CLineEdit::eNONE, QString(), &dialog);
    auto* other = new QPushButton("OK", &dialog);
    // Return in a QDialog normally presses the default button. With one present, the test shows
    // that the line edit keeps the key for itself.
    other->setDefault(true);
    layout->addWidget(edit);
    layout->addWidget(other);
    QSignalSpy pressed(other, &QPushButton::clicked);
    QSignalSpy finished(edit, &GUI::CLineEdit::SigEditingFinished);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Focus works within the active window, so the dialog is activated before the edit takes the
    // focus.
    dialog.activateWindow();
    edit->setFocus();
    QTest::keyClicks(edit, "x");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_TRUE(dialog.isVisible());

    QTest::keyClicks(edit, "y");
    // QLineEdit's own editingFinished is also sent when the focus leaves; SigEditingFinished must
    // stay silent here and the count stays at 1.
    other->setFocus(); // the focus simply leaves
    EXPECT_EQ(finished.count(), 1);

    edit->setFocus();
    QTest::keyClicks(edit, "z");
    // Tab moves the focus as well, but as a key it counts as finishing, so the count goes to 2.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(finished.count(), 2);
}

TEST(LineEdit, PaddingsMakeRoomForIconAndButton)
{
    GUI::CLineEdit edit(GUI::CLineEdit::eCLEAR_BUTTON, QStringLiteral("find"), nullptr);
    // The height is set to a known value before the sizes are read: 26 goes with an icon and a
    // button of 24 by 24. The paddings of 32 and 28 are wider than that, so the text stays clear
    // of both.
    edit.setFixedHeight(26);
    edit.show();
    EXPECT_EQ(edit.styleSheet(), QStringLiteral("QLineEdit {padding-left: 32px;padding-right: 28px;}"));
    EXPECT_EQ(edit.IconLabel()->size(), QSize(24, 24));
    EXPECT_EQ(edit.ClearButton()->size(), QSize(24, 24));
}

TEST(SectionFrames, StyledByNameAndBorderColour)
{
    GuiTest::ScopedMainWindow main;
    GUI::CLocalSectionFrame frame(nullptr);
    // The style rule below selects by this name, so the two have to match. A selector by name also
    // keeps the border off child widgets.
    EXPECT_EQ(frame.objectName(), QStringLiteral("LocalFrame"));
    frame.show();
    EXPECT_EQ(frame.styleSheet(), QStringLiteral("#LocalFrame { border: 1px solid; border-color: #00ff00; }"));
    // The second argument asks for the border; without it, as further down, the style sheet stays
    // empty.
    GUI::CScrollArea bordered(nullptr, true);
    bordered.show();
    EXPECT_EQ(bordered.styleSheet(),
              QStringLiteral("QScrollArea { border: 1px solid; border-color: #00ff00; }"));
    GUI::CScrollArea plain(nullptr, false);
    plain.show();
    EXPECT_EQ(plain.styleSheet(), QString());
}

TEST(HideCapsule, PlaceholderPageAndOneActiveObject)
{
    GUI::CPushButtonHideCapsule capsule(nullptr);
    auto* a = new QPushButton("a");
    auto* b = new QPushButton("b");
    // Null is refused with -1 and takes up no index.
    EXPECT_EQ(capsule.AddObject(nullptr), -1);
    EXPECT_EQ(capsule.AddObject(a), 0);
    EXPECT_EQ(capsule.count(), 2); // placeholder + a
    // Object indices leave out the placeholder page, so object 1 sits on page 2.
    EXPECT_EQ(capsule.AddObject(b), 1);
    // Adding the same button again gives its old index and no further page.
    EXPECT_EQ(capsule.AddObject(a), 0);
    EXPECT_EQ(capsule.count(), 3);

    capsule.ShowObject(1);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(capsule.currentIndex(), 2);
    // -1 shows the placeholder on page 0 and disables all objects.
    capsule.ShowObject(-1);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(capsule.currentIndex(), 0);

    // The capture starts before the call so that the message can be compared; an index out of
    // range gives null.
    testing::internal::CaptureStdout();
    EXPECT_EQ(capsule.GetObject(7), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n");
    EXPECT_EQ(capsule.GetObject(1), b);

    GUI::CSliderHideCapsule sliders(nullptr);
    auto* s = new GUI::CSlider(nullptr, "t", "0", "100");
    sliders.AddObject(s);
    // The slider has its own IsEnabled, and the capsule must switch it just as it switches plain
    // buttons.
    sliders.ShowObject(-1);
    EXPECT_FALSE(s->IsEnabled());
    sliders.ShowObject(0);
    EXPECT_TRUE(s->IsEnabled());
}

} // namespace
