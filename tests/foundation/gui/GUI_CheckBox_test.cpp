/*
 * Checks when the check box reports a change and how it marks a value that is not neutral, then
 * how the opacity label repaints, takes a style sheet and draws. Signal spies count what the box
 * reports, and a subclass of the label counts paint events. The drawing test renders the label
 * into an image and looks at the grey values, so it needs no window on the screen.
 */
#include "GUI_CheckBox.h"
#include "GUI_OpacityLabel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(CheckBox, SilentChangesAreNeverReportedLater)
{
    GUI::CCheckBox box(nullptr);
    QSignalSpy spy(&box, &GUI::CCheckBox::SigValueChanged);
    // The second argument makes the change silent. The value still counts as known, so setting it
    // again with reporting on sends nothing.
    box.SetValue(true, true);
    EXPECT_EQ(spy.count(), 0);
    box.SetValue(true, false); // already passed over
    EXPECT_EQ(spy.count(), 0);
    box.SetValue(false, false);
    EXPECT_EQ(spy.count(), 1);
    box.SetValue(false, false); // unchanged
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(box.GetValue());
}

TEST(CheckBox, UserToggleReportsOncePerChange)
{
    GUI::CCheckBox box(nullptr);
    QSignalSpy spy(&box, &GUI::CCheckBox::SigValueChanged);
    // click() toggles the box as a user would, without going through SetValue.
    box.click();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(box.GetValue());
    box.click();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_FALSE(box.GetValue());
}

TEST(CheckBox, NeutralMarkingColoursTheIndicatorInBothStates)
{
    GUI::CCheckBox box(nullptr);
    box.SetNeutralValueEnabled(true);
    box.SetNeutralValue(false);
    box.SetModifiedColor(QColor(Qt::blue));
    EXPECT_TRUE(box.HasNeutralValue());
    EXPECT_EQ(box.styleSheet(), QString()); // no restyle before the next Update
    box.click();
    EXPECT_FALSE(box.HasNeutralValue());
    // Qt::blue is written as #0000ff. The sheet has a rule for each state, so the mark shows
    // whether the box is checked or not; back at the neutral value the sheet is empty again.
    EXPECT_EQ(box.styleSheet(), QStringLiteral("QCheckBox::indicator:checked { background: #0000ff; }"
                                               "QCheckBox::indicator:unchecked { background: #0000ff; }"));
    box.click();
    EXPECT_EQ(box.styleSheet(), QString());

    // Without SetNeutralValueEnabled there is no neutral value to differ from, so a checked box
    // stays unmarked.
    GUI::CCheckBox plain(nullptr);
    plain.SetValue(true, true);
    EXPECT_FALSE(plain.HasNeutralValue());
    EXPECT_EQ(plain.styleSheet(), QString());
}

// Counts paint events, to see whether SetOpacity repaints.
class CountingLabel : public GUI::COpacityLabel
{
public:
    CountingLabel() : GUI::COpacityLabel(QStringLiteral("Text"), nullptr) {}
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        ++paints;
        GUI::COpacityLabel::paintEvent(e);
    }
};

TEST(OpacityLabel, RepaintsOnlyOnARealChange)
{
    CountingLabel label;
    label.resize(80, 20);
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    // Taken after the window is exposed, because showing it paints a number of times that is not
    // known beforehand.
    const int before = label.paints;
    // The label already has this opacity, so nothing is painted.
    label.SetOpacity(1.0f);
    EXPECT_EQ(label.paints, before);
    label.SetOpacity(0.5f);
    // No event loop runs between the call and this check, so the repaint has to happen inside
    // SetOpacity; one that was merely queued would not be counted yet.
    EXPECT_EQ(label.paints, before + 1);
    EXPECT_FLOAT_EQ(label.GetOpacity(), 0.5f);
}

TEST(OpacityLabel, StyleSheetWaitsForTheNextShow)
{
    GUI::COpacityLabel label(QStringLiteral("Text"), nullptr);
    label.show();
    // SetStyleSheet only stores the text, and it is applied when the label is shown. The label is
    // visible already, so it takes a hide and a show.
    label.SetStyleSheet(QStringLiteral("font: 9px;"));
    EXPECT_EQ(label.styleSheet(), QString());
    label.hide();
    label.show();
    EXPECT_EQ(label.styleSheet(), QStringLiteral("font: 9px;"));
}

TEST(OpacityLabel, PaintsTextLeftAlignedWhateverTheAlignment)
{
    GUI::COpacityLabel label(QStringLiteral("WWWW"), nullptr);
    label.setAlignment(Qt::AlignRight);
    // This is Qt's own setter, which acts at once. Black on white keeps the grey values
    // independent of the desktop theme.
    label.setStyleSheet(QStringLiteral("color: black; background: white;"));
    label.resize(200, 30);
    label.SetOpacity(0.5f);
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image);
    // Both start at white, so a half without text stays at 255.
    int darkestLeft = 255;
    int darkestRight = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            // Splits the 200 pixels in the middle. The four letters have to fit into the left 100.
            if (x < 100)
                darkestLeft = std::min(darkestLeft, g);
            else
                darkestRight = std::min(darkestRight, g);
        }
    }
    EXPECT_LT(darkestLeft, 255);   // text on the left
    EXPECT_EQ(darkestRight, 255);  // nothing on the right
    // Black at half opacity over white comes to about 128, so a limit of 60 leaves room for
    // differences in drawing.
    EXPECT_GT(darkestLeft, 60);    // half transparent: never full black
}

} // namespace
