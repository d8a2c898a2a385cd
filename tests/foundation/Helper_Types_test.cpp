/*
 * Checks value types that carry their own allowed range and pull whatever is stored into it. The
 * tests go from single values to points and rectangles, then to the relative variants that live on
 * 0 to 1. Most set the range first and the values afterwards, since a default range of [0, 0]
 * turns every value into 0. The last test covers the plain size and rectangle classes, where
 * rounding and inclusive edges matter.
 */
#include "Helper_Types.h"

#include <gtest/gtest.h>

namespace {

using namespace Helper;

TEST(RangedValues, ClampedIntoTheirRangeInEitherOrder)
{
    SRangedValue<int> v;
    v.Set(5);
    EXPECT_EQ(v.Get(), 0); // the default range is [0, 0]
    v.SetRange(SRange<int>(0, 10));
    v.Set(15);
    EXPECT_EQ(v.Get(), 10);
    v = -4;
    EXPECT_EQ(static_cast<int>(v), 0);

    // The bounds may come in either order; 10 and 0 allow the same values as 0 and 10.
    v.SetRange(SRange<int>(10, 0));
    v.Set(15);
    EXPECT_EQ(v.Get(), 10);
    v.Set(-5);
    EXPECT_EQ(v.Get(), 0);

    // A narrower range pulls the stored value in at once.
    v.SetRange(SRange<int>(0, 100));
    v.Set(80);
    v.SetRange(SRange<int>(0, 50));
    EXPECT_EQ(v.Get(), 50);
    EXPECT_EQ(MathClamp(70, SRangeFlat<int> {60, 20}), 60);
}

TEST(RangedValues, PointsCompareValuesOnly)
{
    SRangedPoint<int> p;
    p.SetRange(0, 10, -5, 5);
    p.Set(12, -7);
    EXPECT_EQ(QPoint(p), QPoint(10, -5));

    SRangedPoint<int> q;
    q.SetRange(SRange2D<int>(SRange<int>(0, 20), SRange<int>(-20, 0)));
    q.Set(10, -5);
    // Both hold (10, -5), though their ranges differ: p was clamped there from (12, -7), while q
    // was set to it directly.
    EXPECT_TRUE(p == q);
    EXPECT_EQ(q.GetXRange().Max(), 20);
}

TEST(RangedValues, RelativeVariantsLiveOnZeroToOne)
{
    EXPECT_EQ(SRangedValueRel(1.5f).Get(), 1.0f);
    EXPECT_EQ(SRangedValueRel(-0.5f).Get(), 0.0f);
    SRangedPointRel p(0.25f, 3.0f);
    EXPECT_EQ(p.X(), 0.25f);
    EXPECT_EQ(p.Y(), 1.0f);
    SRangedRectRel r;
    // The order is left, top, right, bottom. Left -1 becomes 0 and right 2 becomes 1.
    r.Set(-1.0f, 0.5f, 2.0f, 0.75f);
    EXPECT_EQ(r.Left(), 0.0f);
    EXPECT_EQ(r.Right(), 1.0f);
    EXPECT_EQ(r.GetYRange().Max(), 1.0f);
}

TEST(RangedRect, WidthHeightAndEmptiness)
{
    SRangedRect<int> r;
    r.SetRange(SRange<int>(0, 100), SRange<int>(0, 100));
    // The width is right minus left: 12 - 2 = 10. A QRect built from the same two corners counts
    // both edge pixels and would report 11.
    r.Set(2, 3, 12, 8);
    EXPECT_EQ(r.Width(), 10);
    EXPECT_EQ(r.Height(), 5);
    EXPECT_FALSE(r.IsEmpty());
    EXPECT_EQ(QRect(r), QRect(QPoint(2, 3), QPoint(12, 8)));

    // The right edge now lies left of the left edge at 2; the width is reported as 0, not as -1.
    r.SetRight(1);
    EXPECT_EQ(r.Width(), 0);
    EXPECT_TRUE(r.IsEmpty());

    r.Set(-10, 20, 500, 30);
    EXPECT_EQ(r.Left(), 0);
    EXPECT_EQ(r.Right(), 100);
}

TEST(RangedRect, RangeOperations)
{
    SRangedRect<int> r;
    r.SetRange(SRange<int>(0, 100), SRange<int>(0, 50));
    r.Set(10, 5, 40, 25);

    SRangedRect<int> copy;
    // Takes over the limits, not the values; those come from the Set below, where 60 is cut to the
    // y limit of 50.
    copy.CopyRange(r);
    copy.Set(-1, 60, 200, 60);
    EXPECT_EQ(copy.Left(), 0);
    EXPECT_EQ(copy.Top(), 50);
    EXPECT_EQ(copy.Right(), 100);
    EXPECT_TRUE(copy != r);

    // The current rectangle becomes the new range, x 10 to 40 and y 5 to 25, so a later SetLeft(0)
    // stops at 10.
    r.InheritRange();
    EXPECT_EQ(r.GetXRange().Min(), 10);
    EXPECT_EQ(r.GetXRange().Max(), 40);
    EXPECT_EQ(r.GetRange().Y().Max(), 25);
    r.SetLeft(0);
    EXPECT_EQ(r.Left(), 10);

    // Spreads the values over the whole range. The copy still has the limits 0 to 100 and 0 to 50,
    // because narrowing r does not reach it.
    copy.Maximise();
    EXPECT_EQ(QRect(copy), QRect(QPoint(0, 0), QPoint(100, 50)));
}

TEST(RangedRect, CombineRectsMapsARelativeRectangle)
{
    SRangedRect<int> rect;
    rect.SetRange(SRange<int>(0, 1000), SRange<int>(0, 1000));
    rect.Set(100, 50, 300, 150);
    SRangedRectRel rel;
    rel.Set(0.25f, 0.5f, 0.75f, 1.0f);

    // The relative edges are scaled by the size and added to the origin: left 100 + 0.25 * 200 =
    // 150, top 50 + 0.5 * 100 = 100. The result keeps the range of rect.
    const SRangedRect<int> out = CombineRects(rect, rel);
    EXPECT_EQ(QRect(out), QRect(QPoint(150, 100), QPoint(250, 150)));
    EXPECT_EQ(out.GetXRange().Max(), 1000);
    EXPECT_EQ(out.GetYRange().Min(), 0);

}

TEST(SizesAndRects, Members)
{
    EXPECT_EQ(CSize(), CSize(-1, -1));
    EXPECT_EQ(CSizeF(2.6, 2.4).ToCSize(true), CSize(3, 2));
    // False drops the fraction towards zero, so -2.6 becomes -2; true rounds, with halves going
    // away from zero.
    EXPECT_EQ(CSizeF(2.6, 2.4).ToCSize(false), CSize(2, 2));
    EXPECT_EQ(CSizeF(-2.5, -2.6).ToCSize(true), CSize(-3, -3));
    EXPECT_EQ(CSizeF(-2.5, -2.6).ToCSize(false), CSize(-2, -2));
    EXPECT_EQ(MathMax(CSize(3, 9), CSize(5, 2)), CSize(5, 9));
    EXPECT_EQ(CRectF(), QRectF(0, 0, 0, 0));

    const CRect r(QPoint(0, 0), QPoint(9, 9));
    // Corners 0 and 9 span ten pixels. That is more than 9 but not more than 10, and both sides
    // must be greater.
    EXPECT_TRUE(r.IsGreater(CSize(9, 9)));
    EXPECT_FALSE(r.IsGreater(CSize(10, 9)));
    EXPECT_TRUE(r.IsGreaterOrEqual(CSize(10, 10)));
    // The width is 4 - 5 + 1 = 0. An empty rectangle is refused even against a size of zero.
    EXPECT_FALSE(CRect(QPoint(5, 0), QPoint(4, 9)).IsGreaterOrEqual(CSize(0, 0)));

    CRect c(QPoint(-5, 3), QPoint(50, 60));
    c.Clamp(QRect(QPoint(0, 0), QPoint(19, 39)));
    EXPECT_EQ(c, QRect(QPoint(0, 3), QPoint(19, 39)));
}

} // namespace
