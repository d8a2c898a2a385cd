// The Gaussian and the line blurs give the same bits as their earlier loops,
// on one thread and on all, in place or into a second buffer, with the
// processor's wide rows and with the plain ones.
#include "MP_calccl_blur.h"
#include "MP_calccl_glow.h"
#include "MP_horblur_avx2.h"
#include "exact_test_support.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

void setLine(MP_Params& p, float x1, float y1, float x2, float y2)
{
    p.p[1][0] = x1;
    p.p[1][1] = y1;
    p.p[1][2] = x2;
    p.p[1][3] = y2;
}

// Glow, line and curve of a line blur; blend mode 0 at full opacity unless
// `opacity` says otherwise, which takes the full path.
MP_Params lineRecord(float glow, float x1, float y1, float x2, float y2, bool shapedCurve, float opacity = 100.0f)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = glow;
    setLine(p, x1, y1, x2, y2);
    if (shapedCurve)
        setCurve(p, 2, 0.2f, 0.5f, 1.0f, 0.7f, 0.3f, 0.9f);
    else
        setCurve(p, 2, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    p.p[3][1] = opacity;
    return p;
}

MP_Params gaussRecord(float radius, float opacity)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = radius;
    p.p[1][1] = opacity;
    return p;
}

const exact::ExactCase kCases[] = {
    // The default line (radius 3 here), a longer one with glow and a shaped
    // curve, one longer than the picture (radius limited to width - 1), a
    // line of length 0 and the full path at 60 %.
    {"MP_calcPixelHorBlur", MP_calcPixelHorBlur,
     [](MP_Params& p) { p = lineRecord(0.0f, 0.4f, 0.5f, 0.6f, 0.5f, false); }, false, 0xba66716f2433f995ull},
    {"MP_calcPixelHorBlur", MP_calcPixelHorBlur,
     [](MP_Params& p) { p = lineRecord(0.5f, 0.0f, 0.5f, 1.0f, 0.5f, true); }, false, 0x7874b3efd83a5988ull},
    {"MP_calcPixelHorBlur", MP_calcPixelHorBlur,
     [](MP_Params& p) { p = lineRecord(0.3f, 0.0f, 0.5f, 8.0f, 0.5f, true); }, true, 0x1e57ea1125928aeaull},
    {"MP_calcPixelHorBlur", MP_calcPixelHorBlur,
     [](MP_Params& p) { p = lineRecord(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, true); }, false, 0x3aeaade34cfa12cbull},
    {"MP_calcPixelHorBlur", MP_calcPixelHorBlur,
     [](MP_Params& p) { p = lineRecord(0.4f, 0.1f, 0.5f, 0.9f, 0.5f, true, 60.0f); }, false, 0x106bce0efdb36c13ull},
    // Flat curves: at 1 with glow, and at 0.6 without.
    {"MP_calcPixelHorBlur", MP_calcPixelHorBlur,
     [](MP_Params& p) { p = lineRecord(0.3f, 0.2f, 0.5f, 0.8f, 0.5f, false); }, false, 0x26649237e906955aull},
    {"MP_calcPixelHorBlur", MP_calcPixelHorBlur,
     [](MP_Params& p) {
         p = lineRecord(0.0f, 0.2f, 0.5f, 0.8f, 0.5f, false);
         setCurve(p, 2, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f);
     },
     false, 0x2514585bfd38e0c3ull},
    // The vertical blur shares the mix.
    {"MP_calcPixelVerBlur", MP_calcPixelVerBlur,
     [](MP_Params& p) { p = lineRecord(0.5f, 0.5f, 0.0f, 0.5f, 1.0f, true); }, false, 0x4f6c27f7688098baull},
    // Four box passes of radius 4, written back as the last pass goes and
    // through the full path; two passes of another radius.
    {"MP_calcPixelGaussSmooth", MP_calcPixelGaussSmooth, [](MP_Params& p) { p = gaussRecord(0.5f, 100.0f); }, false,
     0xd5e15c1efcbdd09aull},
    {"MP_calcPixelGaussSmooth", MP_calcPixelGaussSmooth, [](MP_Params& p) { p = gaussRecord(0.5f, 60.0f); }, false,
     0x26226ea1b9bb4b03ull},
    {"MP_calcPixelGaussAura", MP_calcPixelGaussAura,
     [](MP_Params& p) {
         p = baseRecord(1);
         p.p[0][0] = 0.3f;
         p.p[1][0] = 0.5f;
         p.p[3][1] = 100.0f;
     },
     false, 0xb199969b2901532aull},
};

class KernelsExactBlur : public KernelsExactTest
{
protected:
    void TearDown() override
    {
        MP_HorBlurAllowVectorRows(true);
        KernelsExactTest::TearDown();
    }
};

TEST_F(KernelsExactBlur, SameBitsAsBeforeAtEveryThreadCountAndInPlace)
{
    expectSameBits(kCases);
}

TEST_F(KernelsExactBlur, PlainRowsGiveTheSameBits)
{
    MP_HorBlurAllowVectorRows(false);
    expectSameBits(kCases);
}

// A row of 125 pixels ends in a part of eight: the wide rows' last pixels
// are the plain rows' too.
TEST_F(KernelsExactBlur, WideRowsEndLikeThePlainOnesOnAnOddWidth)
{
    std::vector<exact::ExactCase> horizontal;
    std::copy_if(std::begin(kCases), std::end(kCases), std::back_inserter(horizontal),
                 [](const exact::ExactCase& c) { return c.driver == MP_calcPixelHorBlur; });
    const int widths[] = {125};
    expectFormsAgreeOnRaggedWidths(horizontal, widths, MP_HorBlurAllowVectorRows);
}

} // namespace
