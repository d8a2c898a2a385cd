// Times loading a 24-megapixel 16-bit TIFF and a JPEG into an exposure
// series (parallel load, rescale check, conversion, preview, HDR step), next
// to `vips copy` of the same file into vips' own format, which only decodes
// and writes.
//
//     lumetra-bench-load [--repeat N] [FOLDER]
//
// Makes the two files in FOLDER (a temporary folder by default) with
// ImageMagick when they are missing, and prints one line per file and tool
// with the median time.
#include "exposureseries.h"
#include "silent_progress.h"
#include "modelsettings.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
using Bench::CSilentProgress;

bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int repeat = 3;
    QString folder;
    QTemporaryDir temporary;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--repeat" && i + 1 < args.size())
            repeat = std::max(1, args[++i].toInt());
        else
            folder = args[i];
    }
    if (folder.isEmpty())
        folder = temporary.path();
    const QString tiff = folder + "/load24mp.tif", jpeg = folder + "/load24mp.jpg";
    if (!QFileInfo::exists(tiff)
        && !run("/usr/bin/convert", {"-size", "6000x4000", "plasma:", "-seed", "7", "-depth", "16", tiff})) {
        std::fprintf(stderr, "could not make %s with ImageMagick\n", qPrintable(tiff));
        return 2;
    }
    if (!QFileInfo::exists(jpeg) && !run("/usr/bin/convert", {tiff, "-depth", "8", "-quality", "92", jpeg})) {
        std::fprintf(stderr, "could not make %s with ImageMagick\n", qPrintable(jpeg));
        return 2;
    }
    CSilentProgress silent;
    ModelProgress::SetSink(&silent);
    MP_UI_SetShowExecuteKernelOutput(0);
    const bool haveVips = QFileInfo::exists("/usr/bin/vips");
    for (const QString& file : {tiff, jpeg}) {
        std::vector<double> series, vips;
        for (int r = 0; r < repeat; ++r) {
            QElapsedTimer t;
            t.start();
            {
                CExposureSeries s;
                QVector<SExposure> entries(1);
                entries[0].m_strPath = file;
                s.AddSeries(entries);
                if (s.m_vecExposures.size() != 1) {
                    std::fprintf(stderr, "%s did not load\n", qPrintable(file));
                    return 2;
                }
            }
            series.push_back(t.nsecsElapsed() / 1e6);
            if (haveVips) {
                t.restart();
                if (!run("/usr/bin/vips", {"copy", file, folder + "/copy.v"}))
                    return 2;
                vips.push_back(t.nsecsElapsed() / 1e6);
            }
        }
        const QString name = QFileInfo(file).fileName();
        std::printf("%-14s series load: %9.1f ms median of %d\n", qPrintable(name), median(series), repeat);
        if (haveVips)
            std::printf("%-14s vips copy:   %9.1f ms median of %d\n", qPrintable(name), median(vips), repeat);
    }
    ModelProgress::SetSink(nullptr);
    return 0;
}
