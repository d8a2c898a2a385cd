// Time per preset tile: every shipped preset previewed from a 24-megapixel
// photo, the way the presets dock computes a tile on a timer tick (the
// series' reduced picture scaled into the 230 x 160 tile, the preset's chain,
// the tile's pixmap), and the same from the full-size picture (the path of a
// series without a reduced picture, or of the selected tile's refresh with
// preview mode off), and the preset applied to the whole full-size picture as
// the batch run and the saved result do.
//
//     lumetra-bench-preset-tiles [--repeat N] [PHOTO]
//
// Without PHOTO a 6000 x 4000 JPEG is made with ImageMagick (from the phone
// photo of the forensics samples when installed, else a plasma picture).
#include "bench_kernel.h"
#include "bench_photo.h"

#include "exposureseries.h"
#include "silent_progress.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "postprocessing/CPostProcessing.h"

#include "MP_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Bench::CSilentProgress;

// Median milliseconds of `repeat` tile computations.
double timeTile(HDRPresetGroupBox& tile, const unsigned short* picture, QSize size, QSize full, int repeat)
{
    std::vector<double> times;
    for (int r = 0; r < repeat; ++r) {
        QElapsedTimer t;
        t.start();
        if (!tile.UpdatePostProcessingInternal(picture, size, full))
            return -1.0;
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    return Bench::Median(times);
}

// Median milliseconds of the tile's chain run on the whole picture.
double timeWhole(HDRPresetGroupBox& tile, CExposureSeries& series, QSize full, int repeat)
{
    std::vector<double> times;
    CPostProcessing& chain = *tile.m_pPostProcessing;
    for (int r = 0; r < repeat; ++r) {
        QElapsedTimer t;
        t.start();
        if (!CPostProcessing::InitBuffer(series.m_pBuffer, full, full, false))
            return -1.0;
        chain.SetAccordingExposureSeries(&series);
        chain.Process(static_cast<unsigned>(full.width()), static_cast<unsigned>(full.height()), false);
        chain.SetAccordingExposureSeries(nullptr);
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    return Bench::Median(times);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int repeat = 5;
    QString photo;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--repeat" && i + 1 < args.size())
            repeat = std::max(1, args[++i].toInt());
        else
            photo = args[i];
    }
    QTemporaryDir temporary;
    photo = Bench::PhotoOrMake(photo, temporary);
    if (photo.isEmpty())
        return 2;
    const QStringList presets = HDRPresetsDockWidget::SystemPresetPaths(HDRPresetsDockWidget::SystemPresetFolder());
    if (presets.isEmpty()) {
        std::fprintf(stderr, "no shipped presets beside the program\n");
        return 2;
    }

    Bench::StartEngine(QThread::idealThreadCount(), false);
    CSilentProgress silent;
    ModelProgress::SetSink(&silent);
    MP_UI_SetShowExecuteKernelOutput(0);

    CExposureSeries series;
    QVector<SExposure> entries(1);
    entries[0].m_strPath = photo;
    series.AddSeries(entries);
    if (series.m_vecExposures.size() != 1 || !series.m_pBuffer) {
        std::fprintf(stderr, "%s did not load\n", qPrintable(photo));
        return 2;
    }
    const QSize full(series.m_iWidth, series.m_iHeight);
    const QSize reduced(series.m_iWidthPrev, series.m_iHeightPrev);
    std::printf("photo %dx%d (%.1f MP), reduced picture %dx%d, %d threads, median of %d\n", full.width(),
                full.height(), full.width() * double(full.height()) / 1e6, reduced.width(), reduced.height(),
                QThread::idealThreadCount(), repeat);
    std::printf("%-44s %16s %16s %16s\n", "preset", "from reduced ms", "from full ms", "whole picture ms");

    double sumReduced = 0.0, sumFull = 0.0, sumWhole = 0.0;
    for (const QString& path : presets) {
        HDRPresetGroupBox tile(nullptr, false);
        tile.SetSettingsPath(path);
        const double r = series.m_pBufferPrev ? timeTile(tile, series.m_pBufferPrev, reduced, full, repeat) : -1.0;
        const double f = timeTile(tile, series.m_pBuffer, full, full, repeat);
        const double whole = timeWhole(tile, series, full, repeat);
        if ((r < 0.0 && series.m_pBufferPrev) || whole < 0.0) {
            std::fprintf(stderr, "%s: the tile could not be computed\n", qPrintable(path));
            return 2;
        }
        sumReduced += std::max(r, 0.0);
        sumFull += f;
        sumWhole += whole;
        std::printf("%-44s %16.1f %16.1f %16.1f\n", qPrintable(QFileInfo(path).completeBaseName()), r, f, whole);
        std::fflush(stdout);
    }
    const double n = presets.size();
    std::printf("%-44s %16.1f %16.1f %16.1f\n", "all tiles", sumReduced, sumFull, sumWhole);
    std::printf("%-44s %16.1f %16.1f %16.1f\n", "mean per tile", sumReduced / n, sumFull / n, sumWhole / n);

    CPostProcessing::DeleteBuffer();
    ModelProgress::SetSink(nullptr);
    Bench::StopEngine();
    return 0;
}
