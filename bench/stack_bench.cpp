// Runs the main window's stacking command off screen on the given frames,
// its questions answered (the kind, the frames, the result file, no
// opening), and prints the run's timing summary and the peak memory.
//   lumetra-bench-stack [--kind bias|dark|flat|light] FRAME... OUT
// Exit 0 when OUT was written, else 1 with the reason.
#include "hdrmainwindow.h"
#include "private_home.h"
#include "options.h"

#include "MP_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

namespace {

// Each question of the run gets a fixed answer at once, so nothing waits for a user while the
// clock runs. Main hands this object over as a bare pointer, so it must outlive the stacking call.
struct SAnswers : HDRMainWindow::ISeriesAsker
{
    // An index into the kinds array in main, where bias is 0, dark 1, flat 2 and light 3; a run
    // without --kind therefore stacks light frames.
    int kind = 3;
    QStringList frames;
    QString out;
    int Choose(const QString&, const QString&, const QStringList&, const QString&, int) override { return kind; }
    void SetCancelText(const QString&) override {}
    QStringList OpenFiles(const QString&, const QString&, const QString&) override { return frames; }
    QString SaveFile(const QString&, const QString&, const QString&, QString*) override { return out; }
    void Inform(const QString&, const QString&) override {}
    bool YesNo(const QString&, const QString&) override { return false; }
};

int usage()
{
    std::fprintf(stderr, "usage: lumetra-bench-stack [--kind bias|dark|flat|light] FRAME... OUT\n");
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    SAnswers answers;
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--kind") == 0 && i + 1 < argc) {
            const char* const kinds[] = {"bias", "dark", "flat", "light"};
            // Marks that no name has matched yet: "--kind flat" leaves 2 here, while an unknown
            // name leaves -1 and ends in the usage text.
            answers.kind = -1;
            for (int k = 0; k < 4; ++k)
                if (std::strcmp(argv[i + 1], kinds[k]) == 0)
                    answers.kind = k;
            if (answers.kind < 0)
                return usage();
            ++i;
        } else {
            paths << QString::fromLocal8Bit(argv[i]);
        }
    }
    // One frame and OUT are the least. With a.tif b.tif out.tif, takeLast below removes out.tif
    // and leaves two frames.
    if (paths.size() < 2)
        return usage();
    answers.out = QFileInfo(paths.takeLast()).absoluteFilePath();
    for (const QString& p : paths)
        answers.frames << QFileInfo(p).absoluteFilePath();

    // The private home is set up before QApplication and the options singleton exist, so that
    // neither starts out with the user's own home folder.
    QTemporaryDir home;
    if (!Bench::UsePrivateHome(home)) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    QApplication app(argc, argv);
    // The exit code rests on this file existing after the run, so a result left by an earlier run
    // has to go first.
    QFile::remove(answers.out);

    int rc = 1;
    {
        // The inner block destroys the window before COptions::destroy() below takes the options
        // away.
        COptions::getInstance();
        HDRMainWindow window(-1, QString(), "Linux (x64 Client)");
        HDRMainWindow::s_pSeriesAsker = &answers;
        QElapsedTimer clock;
        clock.start();
        window.CalcLoadAndStackImages();
        const double seconds = clock.nsecsElapsed() / 1e9;
        HDRMainWindow::s_pSeriesAsker = nullptr;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::fflush(stdout);
        // Linux gives ru_maxrss in kilobytes, so 2097152 prints as 2048.0 MB. It is the peak of
        // the whole process.
        std::printf("stacked %lld frames in %.3f s (with saving), peak memory %.1f MB\n",
                    static_cast<long long>(answers.frames.size()), seconds, usage.ru_maxrss / 1024.0);
        if (QFileInfo(answers.out).isFile()) {
            rc = 0;
        } else {
            std::fprintf(stderr, "%s was not written (no readable frame, or the save failed)\n",
                         answers.out.toLocal8Bit().constData());
        }
    }
    COptions::destroy();
    return rc;
}
