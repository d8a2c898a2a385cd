// Times the film-type browser of the post-processing dock in the main window
// on a 24-megapixel photo: every shipped film type computed at preview size,
// as a click on the browse button does, until the variant browser shows; the
// runner then closes the browser.
//
//     lumetra-bench-filmbrowser [PHOTO]
//
// Without PHOTO a 6000 x 4000 JPEG is made with ImageMagick. Prints the
// photo's and the preview's size, the number of film types, the time until
// the browser showed and the mean time per film type.
#include "GUI_ComboBox.h"
#include "MP_settings.h"
#include "PPFilmTypePanel.h"
#include "bench_photo.h"
#include "exposureseries.h"
#include "hdralgorithmbrowser.h"
#include "hdrmainwindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "options.h"
#include "private_home.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!Bench::UsePrivateHome(home)) {
        std::fprintf(stderr, "no temporary home\n");
        return 2;
    }
    QApplication app(argc, argv);
    QString photo = argc > 1 ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath() : QString();
    QTemporaryDir temporary;
    photo = Bench::PhotoOrMake(photo, temporary);
    if (photo.isEmpty())
        return 2;

    int rc = 2;
    {
        COptions::getInstance();
        HDRMainWindow window(-1, QString(), "Linux (x64 Client)");
        window.loadImage(photo);
        const CExposureSeries* series = window.m_pExposureSeries;
        const int fullWidth = series ? series->m_iWidth : 0;
        const int fullHeight = series ? series->m_iHeight : 0;
        HDRPostProcessingDockWidget* dock = window.m_pPostProcessingDockWidget;
        PPFilmTypePanel* film = dock ? dock->FilmTypePanel() : nullptr;
        HDRAlgorithmBrowser* browser = window.m_pAlgorithmBrowser;
        if (fullWidth < 1 || !film || !browser || !film->m_pFilmTypBrowserButton->isEnabled()) {
            std::fprintf(stderr, "%s did not load, or the film-type browser is not available\n", qPrintable(photo));
        } else {
            MP_UI_SetShowExecuteKernelOutput(0);
            QElapsedTimer clock;
            double shownMs = -1.0;
            int previewWidth = 0, previewHeight = 0;
            QTimer closer;
            closer.setInterval(5);
            QObject::connect(&closer, &QTimer::timeout, [&] {
                if (!browser->isVisible() || shownMs >= 0.0)
                    return;
                shownMs = clock.nsecsElapsed() / 1e6;
                window.GetActualResultBuffer(&previewWidth, &previewHeight);
                browser->CloseControlled();
            });
            closer.start();
            clock.start();
            film->m_pFilmTypBrowserButton->click();
            closer.stop();
            const int types = film->Table().RowCount();
            std::fflush(stdout);
            std::printf("photo %dx%d (%.1f MP), variants at %dx%d\n", fullWidth, fullHeight,
                        fullWidth * double(fullHeight) / 1e6, previewWidth, previewHeight);
            std::printf("film-type browser: %d types in %.0f ms until the browser showed, %.1f ms per type\n", types,
                        shownMs, types > 0 ? shownMs / types : 0.0);
            rc = shownMs >= 0.0 ? 0 : 1;
        }
    }
    COptions::destroy();
    return rc;
}
