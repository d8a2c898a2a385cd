// The views' renderers on one 24-megapixel picture, as the views call them:
// one line per measurement with its milliseconds (fastest of the repeats).
//   lumetra-bench-views [PHOTO]
// Without a photo ImageMagick makes a 6000 x 4000 picture. The panorama
// frame is timed beside OpenCV's remap of the same view (bench/views_remap.py).
#include "bench_image.h"

#include "MP_calc.h"
#include "MP_calc_toolviews.h"
#include "MP_calc_views.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

double fastest(int repeat, const std::function<void()>& run)
{
    double best = 1e30;
    for (int i = 0; i < repeat; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    return best;
}

void line(const char* what, double ms, const char* extra = "")
{
    std::printf("%-44s %9.2f ms%s\n", what, ms, extra);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    std::string path = argc > 1 ? argv[1] : "";
    if (path.empty()) {
        path = (folder.path() + QStringLiteral("/views.tif")).toStdString();
        const int rc = QProcess::execute(QStringLiteral("convert"),
                                         {QStringLiteral("-size"), QStringLiteral("6000x4000"),
                                          QStringLiteral("plasma:fractal"), QStringLiteral("-depth"),
                                          QStringLiteral("16"), QString::fromStdString(path)});
        if (rc != 0) {
            std::fprintf(stderr, "ImageMagick could not make the picture\n");
            return 1;
        }
    }
    Bench::SImage picture;
    std::string error;
    if (!Bench::LoadRGB48(path, picture, error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    const int pw = static_cast<int>(picture.width), ph = static_cast<int>(picture.height);
    const unsigned short* rgb = picture.pixels.data();
    std::printf("picture %d x %d (%.1f MP)\n", pw, ph, pw * static_cast<double>(ph) / 1e6);
    // A second version of the picture, darker, as the other side of the compares.
    std::vector<unsigned short> other(picture.pixels.size());
    std::transform(picture.pixels.begin(), picture.pixels.end(), other.begin(),
                   [](unsigned short v) { return static_cast<unsigned short>(v / 2); });
    const int repeat = 5;

    // Compare dock: one composition per mouse move, the dock's 640 x 427 view.
    {
        std::vector<unsigned int> view(640 * 427);
        line("compare compose per mouse move (640x427)", fastest(repeat, [&] {
                 MP_UI_previewCompareViewLumMode(640, 427, view.data(), pw, ph, rgb, 0.0f, 0.0f, 1.0f, 1.0f, 0.25f,
                                                 0.45f, other.data(), 0, 0, 0, 2, 1);
             }));
    }
    // Sequence player: the blend of one pair into its picture area on a
    // 1920 x 1080 screen, against the player's 50 ms between pictures.
    {
        const int vw = 1500, vh = 1000;
        std::vector<unsigned int> view(static_cast<size_t>(vw) * vh);
        std::vector<unsigned short> weights(static_cast<size_t>(pw) * ph, 0x8000);
        std::vector<short> manual(static_cast<size_t>(pw) * ph, 0);
        const double ms = fastest(repeat, [&] {
            MP_UI_previewSequenceBlend(pw, ph, rgb, weights.data(), manual.data(), other.data(), 0.4f, 0.75f,
                                       weights.data(), manual.data(), vw, vh, view.data(), 1);
        });
        char budget[64];
        std::snprintf(budget, sizeof budget, "   (budget 50 ms: %s)", ms <= 50.0 ? "kept" : "exceeded");
        line("sequence blend (1500x1000)", ms, budget);
    }
    // The film strip of 10 and 50 pictures (the same buffer stands for each).
    for (int count : {10, 50}) {
        const int sw = 1500, sh = 67;
        std::vector<unsigned int> strip(static_cast<size_t>(sw) * sh);
        std::vector<const unsigned short*> frames(static_cast<size_t>(count), rgb);
        char what[64];
        std::snprintf(what, sizeof what, "sequence strip, %d pictures (1500x67)", count);
        line(what, fastest(3, [&] {
                 MP_UI_previewSequenceTimeline(pw, ph, sw, sh, count, frames.data(), strip.data(), 1);
             }));
    }
    // Super-resolution compare: one pan step re-renders the visible part at
    // one pixel per pixel (1600 x 800 of the window on a 1920 x 1080 screen).
    {
        const int vw = 1600, vh = 800;
        std::vector<unsigned int> view(static_cast<size_t>(vw) * vh);
        std::vector<unsigned short> small(static_cast<size_t>(pw / 2) * (ph / 2) * 3, 0x4000);
        MP_SRCOMPARE_DATA d{};
        d.source = small.data();
        d.sourceWidth = pw / 2;
        d.sourceHeight = ph / 2;
        d.enlarged = rgb;
        d.enlargedWidth = pw;
        d.enlargedHeight = ph;
        d.output = view.data();
        d.outputWidth = vw;
        d.outputHeight = vh;
        d.divider = vw / 2;
        d.mode = 1;
        int step = 0;
        line("super-resolution pan step (1600x800)", fastest(repeat, [&] {
                 d.left = 0.3f + 0.001f * static_cast<float>(++step);
                 d.right = d.left + static_cast<float>(vw) / static_cast<float>(pw);
                 d.top = 0.3f;
                 d.bottom = d.top + static_cast<float>(vh) / static_cast<float>(ph);
                 MP_UI_CalcSRCompareViewBitmap(&d);
             }));
    }
    // Panorama: one frame of the view on a 1920 x 1080 screen.
    const int vw = 1728, vh = 864;
    std::vector<unsigned int> view(static_cast<size_t>(vw) * vh);
    const double ours = fastest(repeat, [&] {
        MP_MT_CalcPanoramaView(vw, vh, vw, pw, ph, rgb, 0.6f, 0.2f, 1.0f, view.data());
    });
    line("panorama frame (1728x864)", ours);
    const QString tiff = folder.path() + QStringLiteral("/panorama.tif");
    if (!Bench::SaveRGB48Tiff(tiff.toStdString(), picture.width, picture.height, picture.pixels, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    QProcess python;
    const QString script = QStringLiteral(LUMETRA_BENCH_SOURCE_DIR "/views_remap.py");
    python.start(QStringLiteral("/usr/bin/python3"), {script, tiff, QString::number(vw), QString::number(vh),
                                                       QStringLiteral("0.6"), QStringLiteral("0.2"),
                                                       QStringLiteral("1.0"), QString::number(repeat)});
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        std::fprintf(stderr, "OpenCV remap failed: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    const double theirs = python.readAllStandardOutput().trimmed().toDouble();
    char ratio[64];
    std::snprintf(ratio, sizeof ratio, "   (ours / OpenCV: %.2f)", theirs > 0.0 ? ours / theirs : 0.0);
    line("OpenCV remap of the same view (1728x864)", theirs, ratio);
    return 0;
}
