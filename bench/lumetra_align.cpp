// lumetra-align: aligns pictures to a reference as the series alignment does
// and writes them out, for measuring the alignment on real brackets.
//
//   lumetra-align [--quality 0..4] [--steps shift,rotate,zoom,detail,micro]
//                 [--merge FILE] REF IN... OUTDIR
//
// Every IN is loaded as the program loads files (RAW too), aligned to REF
// in its own job (job index = its place among the inputs, at most 32 at
// once) through the chosen steps in the order of the chained alignment job
// (shift, a second shift unless the first found nothing better, rotation,
// zoom), then detail and micro detail. OUTDIR/0.tif is REF, 1.tif ... the
// aligned inputs in argument order, 16-bit TIFFs of REF's size. One line per
// frame and step:
//   frame=N step=NAME code=C before=B after=A dx=X dy=Y angle=DEG zoom=F ms=T
// --merge writes the mean of REF and the aligned frames (the engine's fusion
// sums) as a 16-bit TIFF. Exit 0 when every frame ran (codes 0, -3, -4, -5),
// else 2 with a message naming the frame.
//
//   lumetra-align --series [--weights MODE] [--deghost S] [--latitude] ...
//
// builds an exposure series as batch processing does: REF becomes the
// master, the INs (at most two) join it, and the series' own alignment runs
// with the chosen steps and quality, in several passes, without crop; then
// the latitude optimisation, the de-ghosting weights with strength S (0..1)
// and the global weight mode (0..4) when given. Step lines carry the pass:
//   frame=N pass=P step=NAME code=C before=B after=A dx=X dy=Y angle=DEG zoom=F
// then one line per picture, its last alignment message and global weight:
//   picture=N file=NAME weight=W result=TEXT
// the series' names: camera=, profile= and merged=, and the times:
//   ms align=T latitude=T deghost=T weights=T passes=P
#include "bench_image.h"

#include "MP_calc.h"
#include "MP_calc_align.h"
#include "MP_calc_hdr.h"
#include "MP_settings.h"
#include "MP_zoom.h"
#include "exposure.h"
#include "exposureseries.h"
#include "imagefileaccess.h"
#include "modelsettings.h"

#include <FreeImage.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Settings of the series alignment: the search radius at its slider's full
// extent (a hand-held bracket may be shifted by a few percent of its width),
// the accuracy (0..1) at its slider's middle, and linear interpolation.
constexpr float kRadius = 1.0f;
constexpr float kAccuracy = 0.5f;
constexpr float kDetailThreshold = 0.9f;
constexpr int kDetailGrid = 64;
constexpr int kInterpolation = 1;
constexpr int kMaxJobs = 32;

enum EStep
{
    eShift,
    eRotate,
    eZoom,
    eDetail,
    eMicro,
    eStepCount
};
const char* const kStepNames[eStepCount] = {"shift", "rotate", "zoom", "detail", "micro"};

struct SOptions
{
    int quality = 1;
    bool steps[eStepCount] = {true, true, true, true, true};
    std::string merge;
    bool series = false;
    int weights = -1;
    float deghost = -1.0f;
    bool latitude = false;
    std::string reference;
    std::vector<std::string> inputs;
    std::string outdir;
};

int usage(const std::string& message)
{
    if (!message.empty())
        std::fprintf(stderr, "lumetra-align: %s\n", message.c_str());
    std::fprintf(stderr, "usage: lumetra-align [--quality 0..4] [--steps shift,rotate,zoom,detail,micro]\n"
                         "                     [--merge FILE] REF IN... OUTDIR\n"
                         "       lumetra-align --series [--weights 0..4] [--deghost 0..1] [--latitude]\n"
                         "                     [--quality 0..4] [--steps ...] [--merge FILE] REF IN [IN] OUTDIR\n");
    return 2;
}

bool parseSteps(const std::string& list, bool* steps)
{
    std::fill(steps, steps + eStepCount, false);
    std::stringstream in(list);
    std::string name;
    bool any = false;
    while (std::getline(in, name, ',')) {
        const auto* at = std::find(kStepNames, kStepNames + eStepCount, name);
        if (at == kStepNames + eStepCount)
            return false;
        steps[at - kStepNames] = true;
        any = true;
    }
    return any;
}

// The picture as the program loads it: the file access of the series, then
// the conversion to 16-bit RGB rows from the top.
bool loadPicture(const std::string& path, Bench::SImage& out, std::string& error)
{
    float luminance = -1.0f;
    FIBITMAP* bitmap =
        CImageFileAccess::LoadImageToFiBitmap(QString::fromLocal8Bit(path.c_str()), &luminance, ModelSettings().m_Raw);
    if (!bitmap) {
        error = "cannot read " + path;
        return false;
    }
    out.width = FreeImage_GetWidth(bitmap);
    out.height = FreeImage_GetHeight(bitmap);
    out.pixels.assign(static_cast<size_t>(out.width) * out.height * 3, 0);
    const bool ok = CExposure::own_FreeImage_ConvertToRGB16(bitmap, out.pixels.data(), true, false);
    FreeImage_Unload(bitmap);
    if (!ok)
        error = "cannot convert " + path + " to 16-bit RGB";
    return ok;
}

struct SFrame
{
    Bench::SImage image;
    std::vector<std::string> lines;
    bool ran = true;
    std::string failure;
};

bool acceptable(int code)
{
    return code == MP_ALIGN_OK || code == MP_ALIGN_NOINFO || code == MP_ALIGN_CONGRUENT || code == MP_ALIGN_NOIMPROVE;
}

void alignFrame(int number, int job, SFrame& frame, const Bench::SImage& reference, const unsigned char* refBitmap,
                const SOptions& o)
{
    const int w = static_cast<int>(reference.width), h = static_cast<int>(reference.height);
    std::vector<unsigned char> work(static_cast<size_t>(w) * h * 8);
    unsigned short* picture = frame.image.pixels.data();
    auto run = [&](EStep step) {
        float before = 0.0f, after = 0.0f;
        int l = 0, t = 0, r = w, b = h;
        const auto start = std::chrono::steady_clock::now();
        int code = 0;
        switch (step) {
        case eShift:
            code = MP_UI_buildAlignmentScroll(job, work.data(), reference.pixels.data(), picture, w, h, kAccuracy,
                                              kRadius, &before, &after, &l, &t, &r, &b, refBitmap);
            break;
        case eRotate:
            code = MP_UI_buildAlignmentRotate(1, job, work.data(), reference.pixels.data(), picture, w, h,
                                              kInterpolation, &before, &after, &l, &t, &r, &b, refBitmap);
            break;
        case eZoom:
            code = MP_UI_buildAlignmentZoom(1, job, work.data(), reference.pixels.data(), picture, w, h,
                                            kInterpolation, &before, &after, &l, &t, &r, &b, refBitmap);
            break;
        case eDetail:
            code = MP_UI_buildAlignmentDetail(job, work.data(), reference.pixels.data(), picture, w, h, kAccuracy,
                                              kRadius, kDetailThreshold, kInterpolation, kDetailGrid, &before,
                                              &after, refBitmap);
            break;
        case eMicro:
            code = MP_UI_buildAlignmentMicroDetail(job, work.data(), reference.pixels.data(), picture, w, h,
                                                   kInterpolation, &before, &after, refBitmap);
            break;
        default:
            break;
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        MP_AlignCandidate found{};
        MP_UI_GetLastAlignCandidate(&found);
        // A step that did not search leaves the neutral values; `after` is
        // then the congruence before.
        if (code != MP_ALIGN_OK && code != MP_ALIGN_NOIMPROVE)
            after = before;
        char line[256];
        std::snprintf(line, sizeof line, "frame=%d step=%s code=%d before=%.4f after=%.4f dx=%d dy=%d angle=%.3f "
                                         "zoom=%.5f ms=%.1f",
                      number, kStepNames[step], code, before, after, found.dx, found.dy, found.angle, found.zoom, ms);
        frame.lines.emplace_back(line);
        if (!acceptable(code) && frame.ran) {
            frame.ran = false;
            frame.failure = std::string("step ") + kStepNames[step] + " returned " + std::to_string(code);
        }
        return code;
    };
    if (o.steps[eShift] && run(eShift) != MP_ALIGN_NOIMPROVE)
        run(eShift);
    for (EStep step : {eRotate, eZoom, eDetail, eMicro})
        if (o.steps[step])
            run(step);
}

// Sends standard output to /dev/null while it lives: the engine and the
// series print their tables and timings there, and the runner's standard
// output carries only its result lines.
class CQuietStdout
{
public:
    CQuietStdout()
    {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
            close(devNull);
        }
    }
    ~CQuietStdout()
    {
        std::fflush(stdout);
        if (m_saved >= 0) {
            dup2(m_saved, STDOUT_FILENO);
            close(m_saved);
        }
    }
    CQuietStdout(const CQuietStdout&) = delete;
    CQuietStdout& operator=(const CQuietStdout&) = delete;

private:
    int m_saved = -1;
};

// The picture of a file as a series holds it; null with the reason in error.
CExposure* loadExposure(const std::string& path, std::string& error)
{
    float luminance = -1.0f;
    const QString file = QString::fromLocal8Bit(path.c_str());
    FIBITMAP* bitmap = CImageFileAccess::LoadImageToFiBitmap(file, &luminance, ModelSettings().m_Raw);
    if (!bitmap) {
        error = "cannot read " + path;
        return nullptr;
    }
    auto* picture = new CExposure;
    if (!picture->Load(file, bitmap) || !picture->Prepare(bitmap, luminance)) {
        delete picture;
        error = "cannot prepare " + path + " as a picture of a series";
        return nullptr;
    }
    return picture;
}

const char* alignmentText(int code)
{
    switch (code) {
    case MP_ALIGN_OK: return "wurde erfolgreich ausgerichtet";
    case MP_ALIGN_NOIMPROVE: return "erreichte keine Verbesserung";
    case MP_ALIGN_CONGRUENT: return "benötigt keine Ausrichtung";
    case MP_ALIGN_NOINFO: return "enthält zu wenig Information";
    case -2: return "enthält einen Leerzeiger";
    case -1: return "nicht genug freier Speicher verfügbar";
    default: return "";
    }
}

int runSeries(const SOptions& o)
{
    if (o.inputs.size() > 2)
        return usage("--series takes REF and at most two INs (a series from files holds three pictures)");
    std::string error;
    std::vector<CExposure*> pictures;
    CExposureSeries series;
    for (const std::string& path : [&] {
             std::vector<std::string> all{o.reference};
             all.insert(all.end(), o.inputs.begin(), o.inputs.end());
             return all;
         }()) {
        CExposure* picture = nullptr;
        {
            CQuietStdout quiet;
            picture = loadExposure(path, error);
        }
        if (!picture) {
            std::fprintf(stderr, "lumetra-align: frame %zu: %s\n", pictures.size(), error.c_str());
            return 2;
        }
        if (!pictures.empty()
            && (picture->m_iWidth != pictures.front()->m_iWidth || picture->m_iHeight != pictures.front()->m_iHeight)) {
            std::fprintf(stderr, "lumetra-align: frame %zu: %s is %dx%d, the reference %dx%d\n", pictures.size(),
                         path.c_str(), picture->m_iWidth, picture->m_iHeight, pictures.front()->m_iWidth,
                         pictures.front()->m_iHeight);
            delete picture;
            return 2;
        }
        pictures.push_back(picture);
        series.AddExposure(picture);
    }
    CExposure* master = pictures.front();
    series.SetMaster(master);
    master->GetExif();

    ModelSettings().m_Raw.m_iAlignmentQuality = o.quality;
    const float slider = SRawLoadingOptions::AlignSliderValue(0.5f);
    double ms[4] = {0.0, 0.0, 0.0, 0.0};
    {
        CQuietStdout quiet;
        auto timed = [&](int slot, auto&& work) {
            const auto start = std::chrono::steady_clock::now();
            work();
            ms[slot] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        };
        timed(0, [&] {
            series.Align(2, o.steps[eShift], o.steps[eRotate], o.steps[eZoom], o.steps[eDetail], o.steps[eMicro],
                         slider, slider, false, kInterpolation, true, nullptr, false);
        });
        if (o.latitude)
            timed(1, [&] { series.OptimizeLatitudeExpose_ByGammaCorrection(); });
        if (o.deghost >= 0.0f)
            timed(2, [&] { series.CalcDeGhostWeights(o.deghost); });
        if (o.weights >= 0)
            timed(3, [&] { series.CalcGlobalHDRWeights(o.weights); });
    }

    auto frameOf = [&](const CExposure* p) {
        return static_cast<int>(std::find(pictures.begin(), pictures.end(), p) - pictures.begin());
    };
    static const EStep kSeriesSteps[] = {eRotate, eShift, eZoom, eDetail, eMicro};
    int status = 0;
    for (const CExposureSeries::SAlignPictureReport& report : series.m_LastAlign.m_vecPictures) {
        const int frame = frameOf(report.m_pExposure);
        for (const CExposureSeries::SAlignStepResult& step : report.m_vecSteps) {
            std::printf("frame=%d pass=%d step=%s code=%d before=%.4f after=%.4f dx=%d dy=%d angle=%.3f zoom=%.5f\n",
                        frame, step.m_iPass, kStepNames[kSeriesSteps[step.m_iStep]], step.m_iCode, step.m_fBefore,
                        step.m_fAfter, step.m_iDx, step.m_iDy, step.m_fAngle, step.m_fZoom);
            if (!acceptable(step.m_iCode)) {
                std::fprintf(stderr, "lumetra-align: frame %d: step %s returned %d\n", frame,
                             kStepNames[kSeriesSteps[step.m_iStep]], step.m_iCode);
                status = 2;
            }
        }
    }
    for (const CExposure* p : pictures) {
        const char* result = "Masterbild";
        for (const CExposureSeries::SAlignPictureReport& report : series.m_LastAlign.m_vecPictures)
            if (report.m_pExposure == p)
                result = report.m_vecSteps.isEmpty() ? "" : alignmentText(report.m_vecSteps.back().m_iCode);
        std::printf("picture=%d file=%s weight=%.4f result=%s\n", frameOf(p), p->m_strFileName.toUtf8().constData(),
                    p->m_fGlobalWeight, result);
    }
    std::printf("camera=%s\n", series.GetMakerAndCameraName(true).toUtf8().constData());
    std::printf("profile=%s\n", series.GetProfileName(true).toUtf8().constData());
    std::printf("merged=%s\n", series.GetMergedFilename(30).toUtf8().constData());
    std::printf("ms align=%.1f latitude=%.1f deghost=%.1f weights=%.1f passes=%d\n", ms[0], ms[1], ms[2], ms[3],
                series.m_LastAlign.m_iPasses);
    std::fflush(stdout);

    const unsigned w = static_cast<unsigned>(series.m_iWidth), h = static_cast<unsigned>(series.m_iHeight);
    const size_t values = static_cast<size_t>(w) * h * 3;
    QDir().mkpath(QString::fromLocal8Bit(o.outdir.c_str()));
    std::vector<std::vector<unsigned short>> out;
    for (size_t i = 0; i < pictures.size(); ++i) {
        out.emplace_back(pictures[i]->m_pBuffer, pictures[i]->m_pBuffer + values);
        if (!Bench::SaveRGB48Tiff(o.outdir + "/" + std::to_string(i) + ".tif", w, h, out.back(), error)) {
            std::fprintf(stderr, "lumetra-align: %s\n", error.c_str());
            return 2;
        }
    }
    if (!o.merge.empty()) {
        std::vector<unsigned short*> images;
        for (std::vector<unsigned short>& v : out)
            images.push_back(v.data());
        std::vector<unsigned short> mean(values);
        const int code = MP_MT_calcFusionSums_Average(images.data(), mean.data(), static_cast<int>(w),
                                                      static_cast<int>(h), static_cast<int>(images.size()));
        if (code != MP_SUCCESS || !Bench::SaveRGB48Tiff(o.merge, w, h, mean, error)) {
            std::fprintf(stderr, "lumetra-align: merge failed (%d) %s\n", code, error.c_str());
            return 2;
        }
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SOptions o;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quality" && i + 1 < argc) {
            char* end = nullptr;
            o.quality = static_cast<int>(std::strtol(argv[++i], &end, 10));
            if (*end || o.quality < 0 || o.quality > 4)
                return usage("--quality takes 0 to 4");
        } else if (a == "--steps" && i + 1 < argc) {
            if (!parseSteps(argv[++i], o.steps))
                return usage("unknown step in --steps");
        } else if (a == "--merge" && i + 1 < argc) {
            o.merge = argv[++i];
        } else if (a == "--series") {
            o.series = true;
        } else if (a == "--weights" && i + 1 < argc) {
            char* end = nullptr;
            o.weights = static_cast<int>(std::strtol(argv[++i], &end, 10));
            if (*end || o.weights < 0 || o.weights > 4)
                return usage("--weights takes 0 to 4");
        } else if (a == "--deghost" && i + 1 < argc) {
            char* end = nullptr;
            o.deghost = std::strtof(argv[++i], &end);
            if (*end || !(o.deghost >= 0.0f && o.deghost <= 1.0f))
                return usage("--deghost takes 0 to 1");
        } else if (a == "--latitude") {
            o.latitude = true;
        } else if (a.rfind("--", 0) == 0) {
            return usage("unknown option " + a);
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() < 3)
        return usage("needs REF, at least one IN and OUTDIR");
    o.reference = positional.front();
    o.outdir = positional.back();
    o.inputs.assign(positional.begin() + 1, positional.end() - 1);

    if ((o.weights >= 0 || o.deghost >= 0.0f || o.latitude) && !o.series)
        return usage("--weights, --deghost and --latitude need --series");

    const int threads = std::max(1, QThread::idealThreadCount());
    {
        CQuietStdout quiet;
        MP_UI_Init("", threads);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    if (o.series)
        return runSeries(o);
    MP_UI_SetAlignQualityValues(static_cast<unsigned>(o.quality));
    MP_UI_CalcZoomTable(kInterpolation);

    std::string error;
    Bench::SImage reference;
    if (!loadPicture(o.reference, reference, error)) {
        std::fprintf(stderr, "lumetra-align: frame 0: %s\n", error.c_str());
        return 2;
    }
    const int w = static_cast<int>(reference.width), h = static_cast<int>(reference.height);
    std::vector<SFrame> frames(o.inputs.size());
    for (size_t i = 0; i < o.inputs.size(); ++i) {
        if (!loadPicture(o.inputs[i], frames[i].image, error)) {
            std::fprintf(stderr, "lumetra-align: frame %zu: %s\n", i + 1, error.c_str());
            return 2;
        }
        if (frames[i].image.width != reference.width || frames[i].image.height != reference.height) {
            std::fprintf(stderr, "lumetra-align: frame %zu: %s is %ux%u, the reference %dx%d\n", i + 1,
                         o.inputs[i].c_str(), frames[i].image.width, frames[i].image.height, w, h);
            return 2;
        }
    }

    // The reference bitmap, built once and shared by every job.
    std::vector<unsigned char> refBitmap(static_cast<size_t>(w) * h), scratch(refBitmap.size());
    MP_convertToMTB(-1, reference.pixels.data(), refBitmap.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(-1, 2, w, h, refBitmap.data(), scratch.data());
    scratch = {};

    for (size_t first = 0; first < frames.size(); first += kMaxJobs) {
        std::vector<std::thread> jobs;
        for (size_t i = first; i < std::min(frames.size(), first + kMaxJobs); ++i)
            jobs.emplace_back([&, i] {
                alignFrame(static_cast<int>(i + 1), static_cast<int>(i - first), frames[i], reference,
                           refBitmap.data(), o);
            });
        for (std::thread& t : jobs)
            t.join();
    }

    int status = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        for (const std::string& line : frames[i].lines)
            std::printf("%s\n", line.c_str());
        if (!frames[i].ran) {
            std::fprintf(stderr, "lumetra-align: frame %zu (%s): %s\n", i + 1, o.inputs[i].c_str(),
                         frames[i].failure.c_str());
            status = 2;
        }
    }
    std::fflush(stdout);

    QDir().mkpath(QString::fromLocal8Bit(o.outdir.c_str()));
    auto save = [&](const std::string& path, const std::vector<unsigned short>& pixels) {
        if (!Bench::SaveRGB48Tiff(path, reference.width, reference.height, pixels, error)) {
            std::fprintf(stderr, "lumetra-align: %s\n", error.c_str());
            return false;
        }
        return true;
    };
    if (!save(o.outdir + "/0.tif", reference.pixels))
        return 2;
    for (size_t i = 0; i < frames.size(); ++i)
        if (!save(o.outdir + "/" + std::to_string(i + 1) + ".tif", frames[i].image.pixels))
            return 2;
    if (!o.merge.empty()) {
        std::vector<unsigned short*> images{reference.pixels.data()};
        for (SFrame& f : frames)
            images.push_back(f.image.pixels.data());
        std::vector<unsigned short> mean(reference.pixels.size());
        const int code = MP_MT_calcFusionSums_Average(images.data(), mean.data(), w, h, static_cast<int>(images.size()));
        if (code != MP_SUCCESS) {
            std::fprintf(stderr, "lumetra-align: merge failed with code %d\n", code);
            return 2;
        }
        if (!save(o.merge, mean))
            return 2;
    }
    return status;
}
