// Floyd-Steinberg dither: levels, error shares and the geometry.
#include "MP_calccl_dither.h"
#include "MP_tasks.h"
#include "tm_test_support.h"

#include <cmath>
#include <set>
#include <vector>

namespace {

class DitherKernel : public KernelTest
{
};

std::vector<float> g_progress;
void recordProgress(int, float progress)
{
    g_progress.push_back(progress);
}

MP_Params dither(float intensity)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = intensity;
    p.p[1][1] = 100.0f;
    return p;
}

Picture inPlace(const Picture& src, int w, int h, MP_Params rec)
{
    Picture p = src;
    EXPECT_EQ(MP_calcPixelDitherFS(w, h, nullptr, p.data(), 6, 6, &rec), MP_SUCCESS);
    return p;
}

} // namespace

TEST_F(DitherKernel, LevelsAndErrors)
{
    const Picture src = testPicture(30, 20, 3);
    // "Intensität" 0: 65,535 levels, no error, the picture up to truncation.
    EXPECT_LE(maxDifference(inPlace(src, 30, 20, dither(0.0f)), src), 1);
    // The default: about 77 levels.
    const Picture out = inPlace(src, 30, 20, dither(0.5f));
    std::set<unsigned short> levels(out.begin(), out.end());
    EXPECT_LE(levels.size(), 80u);
    EXPECT_GE(levels.size(), 40u);
    // Above 512 levels the error truncates to 0: plain quantisation.
    const float s = 0.00005f; // N = (1 - s^0.001) x 65503 + 32, about 700
    const Picture q = inPlace(src, 30, 20, dither(s));
    const float N = (1.0f - std::pow(s, 0.001f)) * 65503.0f + 32.0f;
    ASSERT_GT(N, 512.0f);
    for (size_t i = 0; i < src.size(); ++i) {
        const float v = src[i] * MP_INV65535;
        ASSERT_EQ(q[i], static_cast<unsigned short>(static_cast<int>(
                            static_cast<float>(static_cast<int>(N * v)) / N * 65535.0f)))
            << i;
    }
    // A black neighbour receives no share: a picture of one grey pixel
    // beside black ones keeps its black pixels black.
    Picture spot = uniformPicture(3, 2, 0, 0, 0);
    for (int c = 0; c < 3; ++c)
        spot[c] = 20000;
    const Picture d = inPlace(spot, 3, 2, dither(0.5f));
    for (size_t i = 3; i < d.size(); ++i)
        EXPECT_EQ(d[i], 0) << i;
}

TEST_F(DitherKernel, GeometryAndProgress)
{
    const Picture src = testPicture(40, 30, 9);
    MP_Params rec = dither(0.9f);
    setGeometryEllipse(rec.p[2], 0.2f, 0.2f, 0.5f, 0.5f);
    const Picture out = inPlace(src, 40, 30, rec);
    EXPECT_EQ(out[0], src[0]);
    EXPECT_EQ(out.back(), src.back());
    EXPECT_GT(maxDifference(out, src), 500);
    // 1,024 rows or fewer: one report, at 70 % of the span.
    g_progress.clear();
    C_SetMessageHandler(recordProgress);
    _category = 1;
    _progressstart = 0.0f;
    _progressdelta = 1.0f;
    inPlace(src, 40, 30, dither(0.5f));
    C_SetMessageHandler(nullptr);
    ASSERT_EQ(g_progress.size(), 1u);
    EXPECT_FLOAT_EQ(g_progress[0], 0.7f);
}
