/*
 * Checks a colour editor built from up to three number boxes and an optional colour field. Set
 * fills the boxes and the field from a colour without a signal, while an edit in a box goes the
 * other way: it builds a new colour, repaints the field and reports once. The tests that look at a
 * colour field first create a ScopedMainWindow, because an element built without a main window
 * gets no field.
 */
#include "GUI_ColorElement.h"
#include "GUI_SpinBoxExt.h"
#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

// The field is filled with one colour, so its first pixel stands for all of it. The element must
// have a field; the pointer is not checked.
QRgb FieldColour(const GUI::CColorElement& e)
{
    return e.ColorField()->pixmap().toImage().pixel(0, 0);
}

TEST(ColorElement, FieldOnlyWithMainWindowAndRequestedSize)
{
    GUI::CColorElement early(GUI::CColorElement::eRGB, QSize(20, 20), nullptr);
    EXPECT_EQ(early.ColorField(), nullptr); // built before the main window
    EXPECT_TRUE(early.AreComponensValid());

    // Must be created before the elements below and stay alive while they are in use.
    GuiTest::ScopedMainWindow main;
    GUI::CColorElement bare(GUI::CColorElement::eNone, false, nullptr);
    EXPECT_FALSE(bare.AreComponensValid());
    EXPECT_FALSE(bare.IsColorFieldVald());
    // The colour is kept by the element itself, so it works with neither boxes nor a field.
    bare.Set(QColor(1, 2, 3));
    EXPECT_EQ(bare.Get(), QColor(1, 2, 3));
    bare.SetReadOnly(true); // nothing to do

    GUI::CColorElement field(GUI::CColorElement::eNone, true, nullptr);
    ASSERT_TRUE(field.IsColorFieldVald());
    // Passing true instead of a size gives a field of 20 by 20.
    EXPECT_EQ(field.ColorField()->size(), QSize(20, 20));
    field.show();
    EXPECT_EQ(field.ColorField()->styleSheet(), QStringLiteral("border: 2px solid; border-color: #112233;"));
}

TEST(ColorElement, SetFillsComponentsAndFieldWithoutReporting)
{
    GuiTest::ScopedMainWindow main;
    GUI::CColorElement rgb(GUI::CColorElement::eRGB, true, nullptr);
    QSignalSpy spy(&rgb, &GUI::CColorElement::SigValueChanged);
    rgb.Set(QColor(10, 20, 30));
    EXPECT_EQ(rgb.Component(0)->GetValue(), 10);
    EXPECT_EQ(rgb.Component(1)->GetValue(), 20);
    EXPECT_EQ(rgb.Component(2)->GetValue(), 30);
    EXPECT_EQ(FieldColour(rgb), qRgb(10, 20, 30));
    EXPECT_EQ(spy.count(), 0);

    // Disabling paints the field black but keeps the colour, so enabling it again can bring the
    // colour back.
    rgb.SetEnabled(false);
    EXPECT_EQ(FieldColour(rgb), qRgb(0, 0, 0));
    rgb.SetEnabled(true);
    EXPECT_EQ(FieldColour(rgb), qRgb(10, 20, 30));

    GUI::CColorElement hsl(GUI::CColorElement::eHSL, false, nullptr);
    hsl.Set(QColor(128, 128, 128));
    // Grey has no hue and Qt reports -1 for it; the box shows 0 instead.
    EXPECT_EQ(hsl.Component(0)->GetValue(), 0); // hue -1 of grey
    EXPECT_EQ(hsl.Component(2)->GetValue(), 128);
    // Hue is an angle on a circle of 360 degrees, so the last value is 359.
    EXPECT_EQ(hsl.Component(0)->maximum(), 359);
}

TEST(ColorElement, EditedComponentBecomesTheColour)
{
    GuiTest::ScopedMainWindow main;
    GUI::CColorElement rgb(GUI::CColorElement::eRGB, true, nullptr);
    rgb.Set(QColor(10, 20, 30, 40));
    QSignalSpy spy(&rgb, &GUI::CColorElement::SigValueChanged);
    // Qt's plain setter stands in for the user here; unlike Set on the element, it leads to a
    // report.
    rgb.Component(0)->setValue(200); // as typed and confirmed
    // The new colour is built from the three boxes alone, so the alpha of 40 is lost and becomes
    // 255.
    EXPECT_EQ(rgb.Get(), QColor(200, 20, 30, 255));
    EXPECT_EQ(FieldColour(rgb), qRgb(200, 20, 30));
    // One edit gives one signal, however many parts are refreshed along the way.
    EXPECT_EQ(spy.count(), 1);

    GUI::CColorElement hsl(GUI::CColorElement::eHSL, false, nullptr);
    hsl.Set(QColor::fromHsl(120, 200, 100));
    hsl.Component(0)->setValue(240);
    EXPECT_EQ(hsl.Get().hslHue(), 240);
    // After an edit the boxes must agree with the stored colour, so they are compared with what it
    // reports and not with the numbers set above.
    EXPECT_EQ(hsl.Component(0)->GetValue(), hsl.Get().hue());
    EXPECT_EQ(hsl.Component(2)->GetValue(), hsl.Get().lightness());
}

TEST(ColorElement, ComponentStyles)
{
    // The number boxes need no main window, so none is created here.
    GUI::CColorElement rgb(GUI::CColorElement::eRGB, false, nullptr);
    rgb.show();
    EXPECT_EQ(rgb.Component(0)->styleSheet(),
              QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; }QSpinBox::down-button { width: 0px; "
                             "height: 0px; }QSpinBox { border-style: solid; border-width: 2px; }"
                             "QSpinBox:enabled { border-color: #bf2f2f; }"));
    EXPECT_EQ(rgb.Component(0)->width(), 40);
    // Read-only is set on the element and has to reach its boxes; the third one is checked.
    rgb.SetReadOnly(true);
    EXPECT_TRUE(rgb.Component(2)->isReadOnly());
}

} // namespace
