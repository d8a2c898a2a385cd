// Times opening a picture in the main window, off screen, until its first
// preview is shown: checking the file, building the series (loading,
// rescaling, conversion, the loading options' steps, the HDR step) and the
// first run of the operator chain. Each file is opened with the loading
// options' steps off, and with the alignment (shift and rotation), the
// latitude optimisation and the de-ghosting on.
//
//     lumetra-bench-first-preview [--repeat N] FILE...
//
// One warm-up opening first (it loads the texture set, which only the first
// picture of a session pays for); then one line per file and setting with
// the median of N openings (default 3) and the picture's size.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdrrawdevelopmentwindow.h"
#include "options.h"
#include "private_home.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The loading options' steps, as the window's check boxes set them.
void setSteps(HDRRAWDevelopmentWindow& raw, bool on)
{
    raw.m_pAlignmentGroupBox->setChecked(on);
    raw.m_pAlignmentDisplacementCheckBox->setChecked(on);
    raw.m_pAlignmentRotateCheckBox->setChecked(on);
    raw.m_pOptimizeGroupBox->setChecked(on);
    raw.m_pOptimizeExposureCheckBox->setChecked(on);
    raw.m_pDeGhostGroupBox->setChecked(on);
}

} // namespace

int main(int argc, char** argv)
{
    int repeat = 3;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == "--repeat" && i + 1 < argc)
            repeat = std::max(1, atoi(argv[++i]));
        else
            files << QFileInfo(a).absoluteFilePath();
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: lumetra-bench-first-preview [--repeat N] FILE...\n");
        return 1;
    }
    QTemporaryDir home;
    if (!Bench::UsePrivateHome(home)) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    QApplication app(argc, argv);
    MP_UI_Init("", QThread::idealThreadCount());
    int rc = 0;
    {
        COptions::getInstance();
        HDRMainWindow window(-1, QString(), "Linux (x64 Client)");
        HDRRAWDevelopmentWindow& raw = *window.m_pRAWDevelopmentWindow;
        // Each opening replaces the picture before: the question whether to
        // save it is answered "no" instead of waiting for a user.
        HDRMainWindow::s_ProjectSaveQuestion = [](bool) { return 0; };
        const auto open = [&](const QString& file) {
            QElapsedTimer clock;
            clock.start();
            window.loadImage(file);
            const double ms = clock.nsecsElapsed() / 1e6;
            return window.m_pExposureSeries && !window.m_pImagePreview->IsEmpty() ? ms : -1.0;
        };
        setSteps(raw, false);
        window.TakeRawLoadingOptions();
        open(files.first());
        for (const QString& file : files) {
            for (bool on : {false, true}) {
                setSteps(raw, on);
                window.TakeRawLoadingOptions();
                std::vector<double> times;
                for (int r = 0; r < repeat; ++r)
                    times.push_back(open(file));
                if (*std::min_element(times.begin(), times.end()) < 0) {
                    std::fprintf(stderr, "%s did not open\n", qPrintable(file));
                    rc = 2;
                    continue;
                }
                const CExposureSeries* s = window.m_pExposureSeries;
                std::printf("%s %dx%d, loading options' steps %s: %.0f ms median of %d to the first preview\n",
                            qPrintable(QFileInfo(file).fileName()), s->m_iWidth, s->m_iHeight, on ? "on " : "off",
                            median(times), repeat);
                std::fflush(stdout);
            }
        }
        HDRMainWindow::s_ProjectSaveQuestion = nullptr;
    }
    COptions::destroy();
    return rc;
}
