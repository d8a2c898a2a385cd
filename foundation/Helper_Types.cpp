/*
 * Truncates or rounds sizes and compares or confines rectangles.
 */
#include "Helper_Types.h"

namespace Helper {

CSize CSizeF::ToCSize(bool round) const
{
    if (round)
        return CSize(MathRound(static_cast<float>(width())), MathRound(static_cast<float>(height())));
    return CSize(static_cast<int>(width()), static_cast<int>(height()));
}

bool CRect::IsGreater(const CSize& s) const
{
    // A default rectangle is 0 wide and would exceed the default size of -1 without the validity
    // test.
    return isValid() && width() > s.width() && height() > s.height();
}

bool CRect::IsGreaterOrEqual(const CSize& s) const
{
    return isValid() && width() >= s.width() && height() >= s.height();
}

void CRect::Clamp(const QRect& r)
{
    // QRect's setters move one edge each and keep the opposite one.
    setLeft(MathClamp(left(), r.left(), r.right()));
    // A rectangle wholly outside collapses onto the nearer edge: 20..30 held to 0..9 becomes 9..9.
    setRight(MathClamp(right(), r.left(), r.right()));
    setTop(MathClamp(top(), r.top(), r.bottom()));
    setBottom(MathClamp(bottom(), r.top(), r.bottom()));
}

} // namespace Helper
