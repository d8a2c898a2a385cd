/*
 * Checks the collapsible section and the shared cursors. The section has an open state, a modified
 * flag and a switch that forbids collapsing, and the tests read their combined effect from the
 * arrow icon name, the margins and the visibility of the children. The sections are shown before
 * visibility is checked, because in Qt a child of a hidden widget is never visible.
 */
#include "gui_test_support.h"
#include "hdrcollapsible.h"
#include "hdrcursor.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

TEST(Collapsible, ClosingHidesTheHideListAndShrinksTheMargins)
{
    HDRCollapsible section(nullptr);
    EXPECT_TRUE(section.IsOpened());
    EXPECT_EQ(section.ArrowIconName(), QStringLiteral("CollapsableArrowUp"));
    EXPECT_EQ(section.ContentLayout()->contentsMargins(), QMargins(11, 2, 11, 11));

    auto* hidden = new QLabel("a", &section);
    auto* staying = new QLabel("b", &section);
    // The two labels differ only in the third argument: true puts a widget on the list that is
    // hidden on closing.
    section.AddWidget(hidden, true, true);
    section.AddWidget(staying, true, false);
    auto* row = new QHBoxLayout;
    // Four different numbers show that each side comes back to its own value after reopening.
    row->setContentsMargins(5, 6, 7, 8);
    section.InsertLayout(row, true);
    section.show();

    QSignalSpy collapsed(&section, &HDRCollapsible::collapse);
    section.Collapse(false);
    EXPECT_FALSE(section.IsOpened());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(staying->isVisible());
    EXPECT_EQ(row->contentsMargins(), QMargins(0, 0, 0, 0));
    // Closing reduces only the bottom margin, from 11 to 2. The other three sides keep their
    // values.
    EXPECT_EQ(section.ContentLayout()->contentsMargins(), QMargins(11, 2, 11, 2));
    EXPECT_EQ(section.ArrowIconName(), QStringLiteral("CollapsableArrowDown"));
    section.Collapse(false); // closing twice repeats and reports again
    EXPECT_EQ(collapsed.count(), 2);

    section.Collapse(true);
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_EQ(row->contentsMargins(), QMargins(5, 6, 7, 8));
    EXPECT_EQ(section.ContentLayout()->contentsMargins(), QMargins(11, 2, 11, 11));
}

TEST(Collapsible, HeaderPressTogglesAndModifiedChangesTheArrow)
{
    HDRCollapsible section(nullptr);
    section.show();
    // The right button toggles the section just as the left one does below, and the press alone is
    // enough, without a release.
    QTest::mousePress(section.Header(), Qt::RightButton);
    EXPECT_FALSE(section.IsOpened());
    // The flag changes the icon name at once, without a toggle, and the suffix stays when the
    // arrow turns.
    section.SetModified(true);
    EXPECT_EQ(section.ArrowIconName(), QStringLiteral("CollapsableArrowDown_Changed"));
    QTest::mousePress(section.Header(), Qt::LeftButton);
    EXPECT_TRUE(section.IsOpened());
    EXPECT_EQ(section.ArrowIconName(), QStringLiteral("CollapsableArrowUp_Changed"));
}

TEST(Collapsible, DisabledCollapsingForcesOpenAndRemembers)
{
    // The window has to exist before the section does: the title's style sheet takes its 13px and
    // its hover colour 999999 from the codes the fake replaces.
    GuiTest::ScopedMainWindow main;
    HDRCollapsible section(nullptr);
    section.show();
    EXPECT_EQ(section.TitleLabel()->styleSheet(),
              QStringLiteral("QLabel { font-size: 13px; font-weight: bold; } QLabel:hover { color: #999999; }"));
    // The section is closed first, so that forcing it open really changes something and there is a
    // state to return to.
    section.Collapse(false);
    section.EnableCollapse(false);
    EXPECT_TRUE(section.IsOpened());
    EXPECT_FALSE(section.ArrowLabel()->isVisible());
    // While collapsing is forbidden, the title uses another hover colour: eeeeee instead of
    // 999999.
    EXPECT_EQ(section.TitleLabel()->styleSheet(),
              QStringLiteral("QLabel { font-size: 13px; font-weight: bold; } QLabel:hover { color: #eeeeee; }"));
    // Neither a click nor a direct call may close the section while collapsing is switched off.
    section.collapseClicked();
    section.Collapse(false);
    EXPECT_TRUE(section.IsOpened());

    // Allowing it again brings back the closed state and the arrow without a further call to
    // Collapse.
    section.EnableCollapse(true);
    EXPECT_FALSE(section.IsOpened());
    EXPECT_TRUE(section.ArrowLabel()->isVisible());
}

TEST(Collapsible, TooltipMovesToTheTitle)
{
    HDRCollapsible section(nullptr);
    section.setToolTip("Hilfe");
    section.TransferTooltipToTitle();
    // The text is moved and not copied: the section itself has no tooltip afterwards.
    EXPECT_EQ(section.toolTip(), QString());
    EXPECT_EQ(section.TitleLabel()->toolTip(), QStringLiteral("Hilfe"));
}

TEST(Cursor, DefaultUntilInitThenImagesWithTheirHotSpots)
{
    // The cursors are static objects and keep their images once Init has run. These two checks
    // therefore hold only if nothing in the same process has called Init before.
    EXPECT_EQ(HDRCursor::Cross.shape(), Qt::ArrowCursor);
    EXPECT_TRUE(HDRCursor::Cross.pixmap().isNull());
    HDRCursor::Init();
    const QCursor* all[] = {&HDRCursor::Arrow,      &HDRCursor::Pipette,     &HDRCursor::ClosedHand,
                            &HDRCursor::OpenHand,   &HDRCursor::Cross,       &HDRCursor::Paint,
                            &HDRCursor::PaintStamp, &HDRCursor::Smooth,      &HDRCursor::SmoothStamp,
                            &HDRCursor::DeGhost,    &HDRCursor::Clear,       &HDRCursor::ClearStamp,
                            &HDRCursor::DragDirection, &HDRCursor::Fill};
    for (const QCursor* c : all) {
        EXPECT_EQ(c->shape(), Qt::BitmapCursor);
        EXPECT_EQ(c->pixmap().size(), QSize(32, 32));
    }
    // The hot spot is the pixel that counts as the mouse position. It differs from image to image,
    // so several are checked.
    EXPECT_EQ(HDRCursor::Cross.hotSpot(), QPoint(16, 15));
    EXPECT_EQ(HDRCursor::Pipette.hotSpot(), QPoint(0, 29));
    EXPECT_EQ(HDRCursor::Fill.hotSpot(), QPoint(10, 21));
    EXPECT_EQ(HDRCursor::DragDirection.hotSpot(), QPoint(12, 12));
}

} // namespace
