// Showing a 24-megapixel 16-bit result in the central preview: alone, and
// after the histogram pair that the main window draws after every result
// (the dock's 270 x 160 picture and the 32 x 28 icon of its action, drawn
// whether the dock is shown or not). Both are the result's rendering into
// the display image, its border colour and its pixmap, on the calling
// thread. Beside them ImageMagick turns the same 16-bit picture into 8-bit
// display pixels, as a whole command (start, reading the raw 16-bit file,
// writing 8-bit BGRA), with one thread. Figures in megapixels per second
// (the "MP" rate counter).
//
//   build/bin/lumetra-bench-display [--benchmark_filter=ResultShown]
#include "bench_image.h"

#include "postprocessing/CPostProcessing.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

void setRate(benchmark::State& state)
{
    state.counters["MP"] = benchmark::Counter(static_cast<double>(kWidth) * kHeight / 1e6 * state.iterations(),
                                              benchmark::Counter::kIsRate);
}

void showResult(benchmark::State& state)
{
    const QPixmap shown = CPostProcessing::CreatePixmap(true, false);
    if (shown.width() != kWidth)
        state.SkipWithError("the result was not shown");
    benchmark::DoNotOptimize(shown.cacheKey());
}

// As the main window redraws it: the dock's picture is still held while the
// icon is drawn, and both become pixmaps.
void drawHistogramPair()
{
    const QImage dock = CPostProcessing::CreateHistogram(270, 160, true, true, true, true, false);
    const QImage icon = CPostProcessing::CreateHistogram(32, 28, true, true, true, true, false);
    const QPixmap dockPixmap = QPixmap::fromImage(dock);
    const QPixmap iconPixmap = QPixmap::fromImage(icon);
    benchmark::DoNotOptimize(dockPixmap.cacheKey() + iconPixmap.cacheKey());
}

void resultAlone(benchmark::State& state)
{
    for (auto _ : state)
        showResult(state);
    setRate(state);
}

void resultAfterHistogramPair(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        drawHistogramPair();
        state.ResumeTiming();
        showResult(state);
    }
    setRate(state);
}

void imageMagickTo8Bit(benchmark::State& state, const QString& raw)
{
    const QString size = QStringLiteral("%1x%2").arg(kWidth).arg(kHeight);
    const QStringList args = {"-limit", "thread", "1", "-size", size, "-depth", "16", "-endian", "LSB",
                              "rgb:" + raw, "-depth", "8", "bgra:/dev/null"};
    for (auto _ : state) {
        QProcess convert;
        convert.start(QStringLiteral("/usr/bin/convert"), args);
        if (!convert.waitForFinished(600000) || convert.exitStatus() != QProcess::NormalExit
            || convert.exitCode() != 0) {
            state.SkipWithError("ImageMagick's convert failed");
            break;
        }
    }
    setRate(state);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const Bench::SImage picture = Bench::MakeTestPicture(kWidth, kHeight);
    const QSize size(kWidth, kHeight);
    if (!CPostProcessing::InitBuffer(picture.pixels.data(), size, size, false)) {
        std::fprintf(stderr, "no memory for the result buffer\n");
        return 2;
    }
    QTemporaryDir folder;
    const QString raw = folder.path() + QStringLiteral("/picture.rgb48");
    QFile file(raw);
    const qint64 bytes = static_cast<qint64>(picture.pixels.size() * sizeof(unsigned short));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(picture.pixels.data()), bytes) != bytes) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(raw));
        return 2;
    }
    file.close();

    benchmark::RegisterBenchmark("ResultShown/Alone", resultAlone)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(1.0);
    benchmark::RegisterBenchmark("ResultShown/AfterHistogramPair", resultAfterHistogramPair)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(1.0);
    benchmark::RegisterBenchmark("ImageMagickTo8Bit/threads:1",
                                 [raw](benchmark::State& s) { imageMagickTo8Bit(s, raw); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(1.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
