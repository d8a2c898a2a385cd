// The alignment searches on generated pairs with a known answer, their
// result codes and rectangles, cancellation, and parallel jobs.
#include "align_test_support.h"
#include "ppm_test_support.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <thread>

namespace {

constexpr int W = 320, H = 240;

class AlignSearchTest : public AlignTest
{
};

// What a search returned and left behind.
struct Outcome
{
    int code = 99;
    float before = -1, after = -1;
    int rect[4] = {-9, -9, -9, -9};
    MP_AlignCandidate found{};
    Picture picture;
};

enum class Step
{
    Shift,
    Rotate,
    Zoom,
    Detail,
    Micro
};

Outcome runStep(Step step, const Picture& reference, const Bitmap& refBitmap, Picture picture, int job = -1,
                float radius = 1.0f, bool ownBuffer = false)
{
    Outcome o;
    std::vector<unsigned char> work(ownBuffer ? static_cast<size_t>(W) * H * 8 : 0);
    unsigned char* wb = ownBuffer ? work.data() : nullptr;
    int* r = o.rect;
    switch (step) {
    case Step::Shift:
        o.code = MP_UI_buildAlignmentScroll(job, wb, reference.data(), picture.data(), W, H, 0.5f, radius, &o.before,
                                            &o.after, &r[0], &r[1], &r[2], &r[3], refBitmap.data());
        break;
    case Step::Rotate:
        o.code = MP_UI_buildAlignmentRotate(1, job, wb, reference.data(), picture.data(), W, H, 1, &o.before,
                                            &o.after, &r[0], &r[1], &r[2], &r[3], refBitmap.data());
        break;
    case Step::Zoom:
        o.code = MP_UI_buildAlignmentZoom(1, job, wb, reference.data(), picture.data(), W, H, 1, &o.before, &o.after,
                                          &r[0], &r[1], &r[2], &r[3], refBitmap.data());
        break;
    case Step::Detail:
        o.code = MP_UI_buildAlignmentDetail(job, wb, reference.data(), picture.data(), W, H, 0.5f, radius, 0.9f, 1,
                                            32, &o.before, &o.after, refBitmap.data());
        break;
    case Step::Micro:
        o.code = MP_UI_buildAlignmentMicroDetail(job, wb, reference.data(), picture.data(), W, H, 1, &o.before,
                                                 &o.after, refBitmap.data());
        break;
    }
    MP_UI_GetLastAlignCandidate(&o.found);
    o.picture = std::move(picture);
    return o;
}

// The scene turned by `degrees` about the middle, or zoomed by `zoom`.
Picture turned(double degrees)
{
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    return renderScene(W, H, [=](double x, double y, double* sx, double* sy) {
        const double dx = x - W / 2.0, dy = y - H / 2.0;
        *sx = W / 2.0 + c * dx - s * dy;
        *sy = H / 2.0 + s * dx + c * dy;
    });
}

Picture zoomed(double factor)
{
    return renderScene(W, H, [=](double x, double y, double* sx, double* sy) {
        *sx = W / 2.0 + (x - W / 2.0) / factor;
        *sy = H / 2.0 + (y - H / 2.0) / factor;
    });
}

TEST_F(AlignSearchTest, ShiftIsFoundAndTheRectangleFollowsIt)
{
    const Picture ref = renderScene(W, H);
    const Bitmap refBitmap = referenceBitmap(ref, W, H);
    // The picture shows at (x + 3, y - 2) what the reference shows at (x, y),
    // two stops darker.
    const Picture shifted = renderScene(
        W, H, [](double x, double y, double* sx, double* sy) { *sx = x - 3; *sy = y + 2; }, 0.6);
    const Outcome o = runStep(Step::Shift, ref, refBitmap, shifted);
    ASSERT_EQ(o.code, MP_ALIGN_OK);
    EXPECT_EQ(o.found.dx, 3);
    EXPECT_EQ(o.found.dy, -2);
    EXPECT_EQ(o.rect[0], -3);
    EXPECT_EQ(o.rect[1], 2);
    EXPECT_EQ(o.rect[2], W - 3);
    EXPECT_EQ(o.rect[3], H + 2);
    EXPECT_GT(o.after, o.before + 0.001f);
    // Inside the border the aligned picture equals the darker render of the
    // reference itself.
    const Picture expected = renderScene(W, H, 0.6);
    for (int y = 10; y < H - 10; y += 7)
        for (int x = 10; x < W - 10; x += 7)
            ASSERT_EQ(o.picture[(y * W + x) * 3 + 1], expected[(y * W + x) * 3 + 1]) << x << "," << y;
}

struct CodeCase
{
    const char* name;
    Step step;
    std::function<Picture()> picture;
    float radius;
    int code;
};

TEST_F(AlignSearchTest, ResultCodesOfGeneratedPairs)
{
    const Picture ref = renderScene(W, H);
    const Bitmap refBitmap = referenceBitmap(ref, W, H);
    const auto shifted = [] {
        return renderScene(W, H, [](double x, double y, double* sx, double* sy) { *sx = x - 3; *sy = y + 2; });
    };
    const CodeCase cases[] = {
        {"identical shift", Step::Shift, [&] { return ref; }, 1.0f, MP_ALIGN_CONGRUENT},
        {"identical rotate", Step::Rotate, [&] { return ref; }, 1.0f, MP_ALIGN_CONGRUENT},
        {"identical zoom", Step::Zoom, [&] { return ref; }, 1.0f, MP_ALIGN_CONGRUENT},
        {"identical detail", Step::Detail, [&] { return ref; }, 1.0f, MP_ALIGN_CONGRUENT},
        {"black shift", Step::Shift, [] { return uniformPicture(W, H, 0, 0, 0); }, 1.0f, MP_ALIGN_NOINFO},
        {"black rotate", Step::Rotate, [] { return uniformPicture(W, H, 0, 0, 0); }, 1.0f, MP_ALIGN_NOINFO},
        {"flat shift", Step::Shift, [] { return uniformPicture(W, H, 9000, 9000, 9000); }, 1.0f, MP_ALIGN_NOINFO},
        {"radius 0", Step::Shift, shifted, 0.0f, MP_ALIGN_NOIMPROVE},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture p = c.picture();
        const Outcome o = runStep(c.step, ref, refBitmap, p, 5, c.radius);
        EXPECT_EQ(o.code, c.code);
        // The picture changes only on success.
        EXPECT_EQ(o.picture, p);
    }
}

TEST_F(AlignSearchTest, MissingPicturesAndBuffers)
{
    const Picture ref = renderScene(W, H);
    const Bitmap refBitmap = referenceBitmap(ref, W, H);
    Picture p = renderScene(W, H, 0.7);
    int l = 5, t = 5, r = 5, b = 5;
    float before = -1;
    EXPECT_EQ(MP_UI_buildAlignmentScroll(-1, nullptr, ref.data(), nullptr, W, H, 0.5f, 1.0f, &before, nullptr, &l, &t,
                                         &r, &b, refBitmap.data()),
              MP_ALIGN_NOPICTURE);
    // The rectangle is preset before the pictures are checked.
    EXPECT_EQ(r, W);
    EXPECT_EQ(MP_UI_buildAlignmentRotate(1, -1, nullptr, nullptr, p.data(), W, H, 1, &before, nullptr, &l, &t, &r,
                                         &b, refBitmap.data()),
              MP_ALIGN_NOPICTURE);
    EXPECT_EQ(MP_UI_buildAlignmentZoom(1, -1, nullptr, ref.data(), p.data(), W, H, 1, &before, nullptr, &l, &t, &r,
                                       &b, nullptr),
              MP_ALIGN_NOBUFFER);
    EXPECT_EQ(MP_UI_buildAlignmentDetail(-1, nullptr, ref.data(), p.data(), W, H, 0.5f, 1.0f, 0.9f, 1, 32, &before,
                                         nullptr, nullptr),
              MP_ALIGN_NOBUFFER);
    // A failed allocation of the own work buffers.
    MP_SetAllocationFailureAfter(0);
    EXPECT_EQ(MP_UI_buildAlignmentScroll(-1, nullptr, ref.data(), p.data(), W, H, 0.5f, 1.0f, &before, nullptr, &l,
                                         &t, &r, &b, refBitmap.data()),
              MP_ALIGN_NOBUFFER);
    MP_SetAllocationFailureAfter(-1);
    // Null before and after are allowed everywhere (a local takes them).
    const Picture shifted = renderScene(W, H, [](double x, double y, double* sx, double* sy) { *sx = x + 4; *sy = y; });
    Picture q = shifted;
    EXPECT_EQ(MP_UI_buildAlignmentScroll(2, nullptr, ref.data(), q.data(), W, H, 0.5f, 1.0f, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, refBitmap.data()),
              MP_ALIGN_OK);
    Picture z = zoomed(1.02);
    EXPECT_EQ(MP_UI_buildAlignmentZoom(1, 2, nullptr, ref.data(), z.data(), W, H, 1, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, refBitmap.data()),
              MP_ALIGN_OK);
}

TEST_F(AlignSearchTest, RotationAndZoomAreFound)
{
    const Picture ref = renderScene(W, H);
    const Bitmap refBitmap = referenceBitmap(ref, W, H);

    const Outcome rot = runStep(Step::Rotate, ref, refBitmap, turned(1.8), 3);
    ASSERT_EQ(rot.code, MP_ALIGN_OK);
    EXPECT_NEAR(std::abs(rot.found.angle), 1.8f, 0.35f);
    EXPECT_GT(rot.after, rot.before + 0.02f);
    EXPECT_GT(rot.rect[0], 0);
    EXPECT_LT(rot.rect[2], W);

    // The picture shows the scene 1 % larger: the aligned picture shows a
    // larger area of it (factor above 1), and borders without content appear.
    const Outcome zin = runStep(Step::Zoom, ref, refBitmap, zoomed(1.01), 4);
    ASSERT_EQ(zin.code, MP_ALIGN_OK);
    EXPECT_NEAR(zin.found.zoom, 1.01f, 0.004f);
    EXPECT_GT(zin.rect[0], 0);
    EXPECT_LT(zin.rect[3], H);
    // 2 % smaller: a smaller source area (factor below 1); the rectangle is
    // not touched.
    const Outcome zout = runStep(Step::Zoom, ref, refBitmap, zoomed(1.0 / 1.02), 4);
    ASSERT_EQ(zout.code, MP_ALIGN_OK);
    EXPECT_NEAR(zout.found.zoom, 1.0f / 1.02f, 0.004f);
    EXPECT_EQ(zout.rect[0], -9);
}

TEST_F(AlignSearchTest, DetailFollowsALocalWarp)
{
    const Picture ref = renderScene(W, H);
    const Bitmap refBitmap = referenceBitmap(ref, W, H);
    // A smooth bulge of up to 3 pixels in the middle, none at the borders.
    const Picture warped = renderScene(W, H, [](double x, double y, double* sx, double* sy) {
        const double bump = std::sin(M_PI * x / W) * std::sin(M_PI * y / H);
        *sx = x + 3.0 * bump;
        *sy = y - 2.0 * bump;
    });
    const Outcome detail = runStep(Step::Detail, ref, refBitmap, warped, 6);
    ASSERT_EQ(detail.code, MP_ALIGN_OK);
    EXPECT_GT(detail.after, detail.before + 0.02f);
    const Outcome micro = runStep(Step::Micro, ref, refBitmap, detail.picture, 6);
    EXPECT_TRUE(micro.code == MP_ALIGN_OK || micro.code == MP_ALIGN_NOIMPROVE || micro.code == MP_ALIGN_CONGRUENT);
    // Mesh of corner nodes only: nothing can move.
    const int w = 12, h = 10;
    Picture small = renderScene(w, h), smallRef = renderScene(w, h, 0.8);
    const Bitmap smallBitmap = referenceBitmap(smallRef, w, h);
    Picture before = small;
    const int code = MP_UI_buildAlignmentDetail(-1, nullptr, smallRef.data(), small.data(), w, h, 0.5f, 1.0f, 0.9f, 1,
                                                64, nullptr, nullptr, smallBitmap.data());
    EXPECT_TRUE(code == MP_ALIGN_NOIMPROVE || code == MP_ALIGN_CONGRUENT);
    EXPECT_EQ(small, before);
}

// The picture shows at (x + 3, y - 2) what the reference shows at (x, y).
// The inner nodes all find that move, so the cells between them are a pure
// whole-pixel shift and the warp must give the reference back exactly; the
// mesh rows fall between pixel rows (every 34.29 rows here), and a warp that
// took a cell's first row for its top node sampled the cell up to a pixel
// too low, blending rows.
TEST_F(AlignSearchTest, DetailWarpOfAWholePixelMoveIsExact)
{
    const Picture ref = renderScene(W, H);
    const Bitmap refBitmap = referenceBitmap(ref, W, H);
    const Picture shifted =
        renderScene(W, H, [](double x, double y, double* sx, double* sy) { *sx = x - 3; *sy = y + 2; });
    const Outcome o = runStep(Step::Detail, ref, refBitmap, shifted, 6);
    ASSERT_EQ(o.code, MP_ALIGN_OK);
    // The cells between node columns 2 and 3 and node rows 2 and 5 (nodes
    // every 45.71 x 34.29 pixels), whose nodes moved by (3, -2) exactly.
    int worst = 0;
    for (int y = 69; y < 171; ++y)
        for (int x = 92; x < 137; ++x)
            for (int k = 0; k < 3; ++k) {
                const size_t i = (static_cast<size_t>(y) * W + x) * 3 + k;
                worst = std::max(worst, std::abs(static_cast<int>(o.picture[i]) - static_cast<int>(ref[i])));
            }
    // Bilinear weights of positions a rounding error off whole pixels.
    EXPECT_LE(worst, 16);
}

// A real photo, re-exposed (two stops down, or two up with clipping) and
// with noise, cut out at a known offset from where the reference was cut:
// the shift search finds that offset exactly, and the aligned picture inside
// the border is the reference's own cut of the re-exposed photo.
TEST_F(AlignSearchTest, RealPhotoCutAtAKnownOffsetIsFoundAtEveryExposure)
{
    const QString photo = QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG");
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    QTemporaryDir dir;
    if (!QFile::exists(photo) || convert.isEmpty() || !dir.isValid())
        GTEST_SKIP() << "needs the forensics sample photo (forensics-samples-files) and ImageMagick";
    // The reference is cut at (10, 10) of a 340 x 260 copy of the photo.
    auto cut = [&](const QString& name, const QString& multiply, int ox, int oy, Ppm& out) {
        const QString path = dir.filePath(name);
        QProcess p;
        p.start(convert, {photo, QStringLiteral("-resize"), QStringLiteral("340x260!"), QStringLiteral("-evaluate"),
                          QStringLiteral("multiply"), multiply, QStringLiteral("-seed"), QStringLiteral("7"),
                          QStringLiteral("-attenuate"), QStringLiteral("0.3"), QStringLiteral("+noise"),
                          QStringLiteral("Gaussian"), QStringLiteral("-crop"),
                          QStringLiteral("%1x%2+%3+%4").arg(W).arg(H).arg(ox).arg(oy), QStringLiteral("+repage"),
                          QStringLiteral("-depth"), QStringLiteral("16"), QStringLiteral("ppm:") + path});
        return p.waitForFinished(60000) && p.exitCode() == 0 && readPpm16(path, out) && out.width == W &&
               out.height == H;
    };
    Ppm reference;
    ASSERT_TRUE(cut(QStringLiteral("ref.ppm"), QStringLiteral("1"), 10, 10, reference));
    const Bitmap refBitmap = referenceBitmap(reference.samples, W, H);
    struct Case
    {
        const char* multiply;
        int ox, oy;
    } cases[] = {{"0.25", 13, 8}, {"4", 5, 14}, {"1", 18, 3}};
    for (const Case& c : cases) {
        Ppm frame, expected;
        ASSERT_TRUE(cut(QStringLiteral("frame.ppm"), QLatin1String(c.multiply), c.ox, c.oy, frame));
        ASSERT_TRUE(cut(QStringLiteral("expected.ppm"), QLatin1String(c.multiply), 10, 10, expected));
        // The frame shows at (x + dx, y + dy) what the reference shows at (x, y).
        const int dx = 10 - c.ox, dy = 10 - c.oy;
        const Outcome o = runStep(Step::Shift, reference.samples, refBitmap, frame.samples);
        ASSERT_EQ(o.code, MP_ALIGN_OK) << c.multiply;
        EXPECT_EQ(o.found.dx, dx) << c.multiply;
        EXPECT_EQ(o.found.dy, dy) << c.multiply;
        EXPECT_EQ(std::vector<int>(o.rect, o.rect + 4), std::vector<int>({-dx, -dy, W - dx, H - dy})) << c.multiply;
        EXPECT_GT(o.after, o.before + 0.001f) << c.multiply;
        for (int y = 20; y < H - 20; ++y)
            for (int x = 20; x < W - 20; ++x)
                ASSERT_EQ(o.picture[(y * W + x) * 3], expected.samples[(y * W + x) * 3])
                    << c.multiply << " at " << x << "," << y;
    }
}

TEST_F(AlignSearchTest, CancelLeavesThePictureAsItWas)
{
    const Picture ref = renderScene(W, H);
    const Bitmap refBitmap = referenceBitmap(ref, W, H);
    const Picture shifted = renderScene(W, H, [](double x, double y, double* sx, double* sy) { *sx = x - 5; *sy = y; });
    for (Step step : {Step::Shift, Step::Rotate, Step::Zoom, Step::Detail}) {
        MP_UI_SetIsCalculatingCancelRequest(1);
        const Outcome o = runStep(step, ref, refBitmap, shifted, 9);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(o.code, MP_ALIGN_CANCELLED);
        EXPECT_EQ(o.picture, shifted);
    }
}

// 32 jobs at once, each on its own task list, give what the calling thread
// gives alone for each of them.
TEST_F(AlignSearchTest, ThirtyTwoParallelJobsEqualSerialRuns)
{
    const Picture ref = renderScene(W, H);
    const Bitmap refBitmap = referenceBitmap(ref, W, H);
    std::vector<Picture> inputs;
    for (int i = 0; i < 32; ++i) {
        const double dx = (i % 7) - 3, dy = (i % 5) - 2, gain = 0.5 + 0.03 * i;
        inputs.push_back(renderScene(
            W, H, [=](double x, double y, double* sx, double* sy) { *sx = x + dx; *sy = y + dy; }, gain));
    }
    const Step steps[] = {Step::Shift, Step::Rotate, Step::Zoom, Step::Micro};
    auto chain = [&](int i, int job) {
        Picture p = inputs[static_cast<size_t>(i)];
        std::vector<int> codes;
        for (Step s : steps) {
            Outcome o = runStep(s, ref, refBitmap, std::move(p), job, 1.0f, true);
            codes.push_back(o.code);
            p = std::move(o.picture);
        }
        return std::pair{codes, p};
    };
    std::vector<std::pair<std::vector<int>, Picture>> serial(32), parallel(32);
    for (int i = 0; i < 32; ++i)
        serial[static_cast<size_t>(i)] = chain(i, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < 32; ++i)
        threads.emplace_back([&, i] { parallel[static_cast<size_t>(i)] = chain(i, i); });
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(serial[i].first, parallel[i].first) << i;
        EXPECT_TRUE(serial[i].second == parallel[i].second) << i;
    }
    EXPECT_EQ(serial[0].first[0], MP_ALIGN_OK);
}

} // namespace
