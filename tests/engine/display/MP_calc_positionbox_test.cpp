#include "MP_calc_positionbox.h"
#include "MP_calc_sp_lines.h"
#include "engine_test_support.h"

#include <algorithm>
#include <vector>

namespace {

class PositionBoxTest : public EngineTest
{
protected:
    std::vector<unsigned> box = std::vector<unsigned>(100 * 100, 0);
    int render(const float* pts, int mode, int type = 0, int colourMode = 0, int diagonal = 0)
    {
        return MP_UI_positionBox(0, 0, nullptr, 100, 100, box.data(), pts, 0x2E00, 0x2E00, 0x2E00, 1, 0, mode == 0,
                                 mode == 1, mode == 2, mode == 3, mode == 4, type, colourMode, diagonal);
    }
    unsigned at(int x, int y) const { return box[y * 100 + x]; }
};

} // namespace

TEST_F(PositionBoxTest, LinesCountTheirPoints)
{
    std::vector<unsigned short> pic(20 * 20 * 3, 0);
    EXPECT_EQ(MP_lineToBuffer(nullptr, 20, 20, 1, 1, 1, 0, 0, 5, 5), -2);
    EXPECT_EQ(MP_lineToBuffer(pic.data(), 20, 20, 7, 7, 7, 5, 5, 5, 5), 0);
    int set = 0;
    for (size_t i = 0; i < pic.size(); i += 3)
        set += pic[i] == 7;
    EXPECT_EQ(set, 1);
    EXPECT_EQ(pic[(5 * 20 + 5) * 3], 7);
    MP_lineToBuffer(pic.data(), 20, 20, 9, 9, 9, 1, 1, 1.9f, 1);
    EXPECT_EQ(pic[(1 * 20 + 1) * 3], 0); // length 0.9: no point
    MP_lineToBuffer(pic.data(), 20, 20, 9, 9, 9, 0, 10, 10.7f, 10); // 10 points
    set = 0;
    for (int x = 0; x < 20; ++x)
        set += pic[(10 * 20 + x) * 3] == 9;
    EXPECT_EQ(set, 10);
    MP_lineToBufferOpacity(pic.data(), 20, 20, 1000, 1000, 1000, 0, 12, 3, 12, 0.25f);
    EXPECT_EQ(pic[(12 * 20 + 1) * 3], 250);
    MP_lineToBuffer3x3(pic.data(), 20, 20, 5, 5, 5, 0, 0, 1, 0);
    EXPECT_EQ(pic[(1 * 20 + 1) * 3], 5);
    EXPECT_EQ(pic[(1 * 20 + 2) * 3], 0);
}

TEST_F(PositionBoxTest, CrosshairAndPoint)
{
    const float pts[12] = {0.5f, 0.5f};
    ASSERT_EQ(render(pts, 0, 0), 0);
    EXPECT_EQ(at(46, 46), 0xFF3F3F3Fu);
    EXPECT_EQ(at(54, 54), 0xFF3F3F3Fu);
    EXPECT_EQ(at(50, 50), 0xFFFFFFFFu);
    EXPECT_EQ(at(50, 43), 0xFFFFFFFFu); // the cross above the square
    EXPECT_EQ(at(43, 50), 0xFFFFFFFFu);
    EXPECT_EQ(at(40, 40), 0xFF2E2E2Eu);
    // A point in the corner is held to (1, 1); pixels outside are skipped.
    const float corner[12] = {0.0f, 0.0f};
    ASSERT_EQ(render(corner, 0, 0), 0);
    EXPECT_EQ(at(5, 5), 0xFF3F3F3Fu);
    EXPECT_EQ(at(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(MP_UI_positionBox(0, 0, nullptr, 100, 100, nullptr, pts, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0), -2);
}

TEST_F(PositionBoxTest, EqualLinePointsDrawOnlyThePoints)
{
    const float pts[12] = {0.3f, 0.3f, 0.3f, 0.3f};
    ASSERT_EQ(render(pts, 1), 0);
    EXPECT_EQ(at(30, 30), 0xFFFFFFFFu);
    EXPECT_EQ(at(70, 70), 0xFF2E2E2Eu);
    const float line[12] = {0.2f, 0.5f, 0.8f, 0.5f};
    render(line, 1);
    EXPECT_EQ(at(1, 50), 0xFFCBCBCBu); // the guide reaches beyond both points
}

TEST_F(PositionBoxTest, ColourTrianglesAndGradation)
{
    const float pts[12] = {0.5f, 0.5f, 1.0f, 0.0f, 0.5f};
    ASSERT_EQ(render(pts, 4), 0);
    EXPECT_EQ(at(10, 20), 0xFFFF007Fu);
    EXPECT_EQ(at(0, 30), 0xFFFF007Fu);
    EXPECT_NE(at(16, 16), 0xFFFF007Fu); // x + y > 30
    EXPECT_EQ(at(99, 99), 0xFFFF007Fu);

    const float flat[12] = {0.0f, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 0.5f, 1.0f, 0.5f};
    ASSERT_EQ(render(flat, 3, 0, 0, 0), 0);
    const std::vector<unsigned> plain = box;
    EXPECT_EQ(at(30, 50), 0xFFCBCBCBu); // the curve at half height
    render(flat, 3, 0, 0, 1);
    int lightened = 0;
    for (int y = 17; y <= 22; ++y)
        lightened += at(80, y) > plain[y * 100 + 80];
    EXPECT_EQ(lightened, 1) << "the diagonal passes there once";
    // Overshooting curves are drawn in the warm colour.
    const float over[12] = {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 1.4f, 0.6f, 1.4f, 0.8f, 0.5f, 1.0f, 1.0f};
    render(over, 3);
    EXPECT_EQ(at(50, 0), 0xFFCB553Eu);
}

// Points as a curve file may hold them: x out of order, values beyond 0..1
// up to the largest floats. The curve and its points are drawn at the box's
// edge, every pixel of the box stays written and nothing lands outside it.
TEST_F(PositionBoxTest, CurvesFarBeyondTheBoxDrawAtItsEdge)
{
    const float wild[][12] = {
        {0.0f, 0.0f, 0.5f, 1.5f, 0.45f, -0.25f, 0.6f, 0.6f, 0.1f, 0.5f, 1.0f, 1.0f},
        {0.0f, -3e38f, 0.2f, 3e38f, 0.4f, -3e38f, 0.6f, 0.5f, 0.8f, 0.5f, 1.0f, 1.0f},
        {-1e30f, 0.5f, 1e30f, 0.5f, 0.4f, -1e30f, 0.6f, 1e30f, 0.8f, 0.5f, 2.0f, -1e30f},
    };
    for (const auto& pts : wild) {
        std::fill(box.begin(), box.end(), 0u);
        ASSERT_EQ(render(pts, 3), 0);
        int unwritten = 0;
        for (unsigned v : box)
            unwritten += (v >> 24) != 0xFFu;
        EXPECT_EQ(unwritten, 0) << pts[3];
    }
    // The first curve rises above the box between its points.
    render(wild[0], 3);
    int warm = 0;
    for (int x = 0; x < 100; ++x)
        warm += at(x, 0) == 0xFFCB553Eu;
    EXPECT_GT(warm, 0);
    // The second overflows the spline: no number anywhere, which the kernel
    // applies as black. The box draws it so, clipped below, along its
    // bottom in every column the points leave free.
    render(wild[1], 3);
    int black = 0;
    for (int x = 0; x < 100; ++x)
        black += at(x, 98) == 0xFF3E3ECBu;
    EXPECT_GE(black, 80);
}
