// What the progress window costs a chain run: the main window off screen
// runs one operator on a picture at full size, in turn with the progress
// display "ProgressBar Nie" (no scope, no window), "ProgressBar Immer" (the
// scope, its window shown at once with the stop button, the shown result
// kept aside for a stop, the window served while the engine works), and
// "Nie" once more with the engine's waits woken as under the window:
//   lumetra-bench-progress PICTURE [KERNEL [RUNS]]
// KERNEL defaults to MP_calcPixelDeNoiseLumUHD at its catalogue defaults,
// RUNS (per setting) to 3. Prints every run, the medians and the
// fastest runs with their differences; exit 0 when every run produced the
// same picture. The run-to-run spread of a busy machine is larger than the
// machinery's cost, so its parts are also timed alone and added up.
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "chainprogress.h"
#include "hdrprogresswindow.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"
#include "private_home.h"

#include "MP_settings.h"
#include "kernelthreads.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

QListWidgetItem* catalogueItem(HDRPostProcessingDockWidget* dock, const QString& kernel)
{
    const COperatorCatalogue& c = dock->Catalogue();
    for (int i = 0; i < c.Count(); ++i)
        if (c.Entry(i).record.Kernel == kernel)
            return dock->m_vlOperatorItems[static_cast<size_t>(i)];
    return nullptr;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0);
}

// The program's progress window, counting the reports it is sent.
std::atomic<int> s_iReports{0};

class CCountingWindow : public HDRProgressWindow
{
public:
    void receiveMessage(SMessage message, f32 overall) override
    {
        ++s_iReports;
        HDRProgressWindow::receiveMessage(message, overall);
    }
};

// Mean milliseconds of `n` calls of `f`.
template <typename F>
double meanMs(int n, F&& f)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < n; ++i)
        f(i);
    return clock.nsecsElapsed() / 1e6 / n;
}

quint64 resultChecksum()
{
    const QSize size = CPostProcessing::GetBufferSize();
    const auto* bytes = reinterpret_cast<const char*>(CPostProcessing::GetBuffer());
    return bytes ? qHash(QByteArrayView(bytes, qsizetype(size.width()) * size.height() * 6)) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: lumetra-bench-progress PICTURE [KERNEL [RUNS]]\n");
        return 1;
    }
    const QString picture = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString kernel = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("MP_calcPixelDeNoiseLumUHD");
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    QTemporaryDir home;
    if (!Bench::UsePrivateHome(home)) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    QApplication app(argc, argv);
    HDRProgressThread::SetWindowFactory([] { return std::make_unique<CCountingWindow>(); });

    int rc = 1;
    {
        COptions::getInstance();
        HDRMainWindow window(-1, QString(), "Linux (x64 Client)");
        window.show();
        MP_UI_SetShowExecuteKernelOutput(0);
        window.loadImage(picture);
        HDRImagePreview* preview = window.m_pImagePreview;
        if (!window.m_pExposureSeries || !preview) {
            std::fprintf(stderr, "%s did not load\n", argv[1]);
            return 1;
        }
        if (COptions::getInstance().m_bPreviewMode)
            preview->m_pPreviewModeButton->toggle();
        QListWidgetItem* item = catalogueItem(window.m_pPostProcessingDockWidget, kernel);
        if (!item || !window.m_pPostProcessingDockWidget->addNewOperator(item)) {
            std::fprintf(stderr, "no operator %s\n", argv[2]);
            return 1;
        }
        const QSize size = CPostProcessing::GetBufferSize();
        QComboBox* display = window.m_pOptionsWindow->m_pProgressBarComboBox;
        std::vector<double> without, with, waking;
        quint64 first = 0;
        bool same = true;
        // Three settings in turn: no window; the window; no window, but the
        // waits for the stripes wake as they do under a window, which tells
        // the waiting apart from the window's own work.
        const char* const names[] = {"none", "window", "waking"};
        int reportsInRuns = 0;
        std::vector<double>* const times[] = {&without, &with, &waking};
        for (int i = 0; i < 3 * runs; ++i) {
            const int mode = i % 3;
            display->setCurrentIndex(mode == 1 ? 3 : 0);
            CKernelThreads::SetWaitCallback(mode == 2 ? CKernelThreads::WaitCallback([] {}) : nullptr);
            QElapsedTimer clock;
            clock.start();
            // The refresh button: the whole chain again, as the user starts it.
            window.refreshClicked();
            const double ms = clock.nsecsElapsed() / 1e6;
            CKernelThreads::SetWaitCallback(nullptr);
            times[mode]->push_back(ms);
            if (mode == 1)
                reportsInRuns += s_iReports.exchange(0);
            else
                s_iReports = 0;
            const quint64 sum = resultChecksum();
            if (i == 0)
                first = sum;
            same = same && sum == first;
            std::printf("run %d %-6s %10.1f ms\n", i / 3 + 1, names[mode], ms);
        }
        // The fastest run is the one least disturbed by the rest of the
        // machine; both figures are given.
        const double a = median(without), b = median(with);
        const double a0 = *std::min_element(without.begin(), without.end());
        const double b0 = *std::min_element(with.begin(), with.end());
        std::printf("%s %dx%d, %d runs each: median %.1f ms without the window, %.1f ms with it (%+.2f %%); "
                    "fastest %.1f ms and %.1f ms (%+.2f %%)\n",
                    kernel.toLatin1().constData(), size.width(), size.height(), runs, a, b, (b - a) / a * 100.0, a0,
                    b0, (b0 - a0) / a0 * 100.0);
        const double c = median(waking), c0 = *std::min_element(waking.begin(), waking.end());
        std::printf("without the window, waking waits: median %.1f ms (%+.2f %%), fastest %.1f ms (%+.2f %%)\n", c,
                    (c - a) / a * 100.0, c0, (c0 - a0) / a0 * 100.0);
        if (!same)
            std::printf("the runs gave different pictures\n");

        // The machinery's own work, each part timed alone: a scope with its
        // window opened and closed, one report, and one serving of the
        // window while the engine's stripes run (every 50 ms of a wait).
        const int reports = reportsInRuns / runs;
        display->setCurrentIndex(3);
        HDRPostProcessingDockWidget* dock = window.m_pPostProcessingDockWidget;
        // Where a scope's time goes: building its window, showing it (an
        // application-modal window blocks every other window of the
        // program, which the toolkit tells each of their widgets), its first
        // paint, hiding it (the same, back).
        double built = 0, show = 0, paint = 0, hide = 0;
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer c;
            c.start();
            CCountingWindow w;
            built += c.nsecsElapsed() / 1e6;
            c.restart();
            w.show();
            show += c.nsecsElapsed() / 1e6;
            c.restart();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            paint += c.nsecsElapsed() / 1e6;
            c.restart();
            w.hide();
            hide += c.nsecsElapsed() / 1e6;
        }
        std::printf("window: built %.2f ms, shown %.2f ms, painted %.2f ms, hidden %.2f ms\n", built / 20, show / 20,
                    paint / 20, hide / 20);
        const double scopeMs = meanMs(20, [dock](int) { const CChainProgressScope scope(dock, 0); });
        double reportMs = 0.0, serveMs = 0.0;
        {
            const CChainProgressScope scope(dock, 0);
            reportMs = meanMs(2000, [](int i) { HDRProgressThread::AddMessage(5, static_cast<float>(i) / 2000.0f); });
            serveMs = meanMs(2000, [](int) { QCoreApplication::processEvents(QEventLoop::AllEvents); });
        }
        const double wakes = a / CKernelThreads::kWaitCallbackMs;
        const double machinery = scopeMs + reports * reportMs + wakes * serveMs;
        std::printf("machinery: scope with window %.2f ms, %d reports of %.3f ms, at most %.0f servings of %.3f ms: "
                    "%.1f ms, %.2f %% of the run without the window\n",
                    scopeMs, reports, reportMs, wakes, serveMs, machinery, machinery / a * 100.0);
        rc = same ? 0 : 1;
    }
    return rc;
}
