// The program's benchmark window run whole, off screen, as the user runs it
// from the Extras menu: 26 seconds, then the per-phase ticks, frame times,
// displayed speeds and true megapixels per second, and the score.
//
//   lumetra-bench-benchmark [--device cpu|opencl] [--seconds S]
//
// --device opencl sets up the OpenCL path as the kernel runner does (a GPU
// where there is one, else PoCL's CPU device); kernels without a device form
// run on the CPU as in the program.
#include "bench_kernel.h"
#include "hdrbenchmarkwindow.h"

#include "MP_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    bool device = false;
    int seconds = 26;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--device") == 0 && i + 1 < argc) {
            device = std::strcmp(argv[++i], "opencl") == 0;
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: lumetra-bench-benchmark [--device cpu|opencl] [--seconds S]\n");
            return 2;
        }
    }
    QApplication app(argc, argv);
    Bench::StartEngine(QThread::idealThreadCount(), device);
    {
        HDRBenchmarkWindow window(nullptr);
        window.show();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < qint64(seconds) * 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const auto& phases = window.Phases();
        bool failed = false;
        for (int k = 1; k <= 5; ++k)
            failed = failed || window.PhaseFailed(k);
        std::printf("calculation mode %d, %d threads\n", MP_UI_GetCalcMode(), QThread::idealThreadCount());
        if (failed)
            std::printf("score: none (a phase failed)\n");
        else
            std::printf("score: %.0f%s\n", double(HDRBenchmarkWindow::Score(phases)),
                        qPrintable(HDRBenchmarkWindow::Rating(HDRBenchmarkWindow::Score(phases)).text));
        window.ExitButton()->click();
    }
    Bench::StopEngine();
    return 0;
}
