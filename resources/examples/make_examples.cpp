// Makes the three example projects that "Beispiel laden" opens, at build
// time and through the program itself: a main window off screen, in a home
// of its own, opens one of the benchmark's drawn scenes, applies a shipped
// preset as a click on its tile does and saves the work as a project, which
// the program's own writer lays out as every project is.
//
//   lumetra-examplegen FOLDER
//
// writes FOLDER/1.colorLumetra .. 3.colorLumetra with their data folders and
// the scenes they were made from (scene1.png .. scene3.png).
// Status 0 when all three were saved.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"
#include "resourcefolders.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

struct SExample
{
    int scene;          // of the five 512 x 512 scenes side by side in the benchmark's strip
    const char* preset; // the shipped preset's file name
};

// A mountain lake, the city at dusk and the beach huts.
constexpr SExample kExamples[3] = {
    {0, "colorpp_v3_0002_landscape_clearview.ini"},
    {1, "colorpp_v3_0007_lightfx_neonglow.ini"},
    {3, "colorpp_v3_0004_fotostyle_analogfilm.ini"},
};

HDRPresetGroupBox* presetTile(HDRPresetsDockWidget* presets, const char* file)
{
    for (int i = 0; i < presets->PresetCount(); ++i) {
        HDRPresetGroupBox* tile = presets->GetPresetGroupBox(static_cast<unsigned>(i));
        if (tile->m_pPostProcessing->m_strSettingsPath.endsWith(QLatin1Char('/') + QLatin1String(file)))
            return tile;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumetra-examplegen FOLDER\n");
        return 2;
    }
    // The window keeps options, history and undo points under HOME.
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder))
        return 2;

    const QImage strip(QStringLiteral(":/images/Benchmark1.png"));
    if (strip.isNull()) {
        std::fprintf(stderr, "the benchmark's scenes are missing\n");
        return 2;
    }
    // The engine starts as the program's does: its settings decide how the
    // project's picture data are written (packed), and the program reads
    // them back with its own.
    MP_UI_Init(QFile::encodeName(Platform::resourceFolder(QStringLiteral("textures"))).constData(),
               QThread::idealThreadCount());
    int saved = 0;
    {
        COptions::getInstance();
        MP_UI_SetShowExecuteKernelOutput(0);
        HDRMainWindow window(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        // The chosen presets need no texture; the set stays unloaded.
        window.m_sProgramTextureFolder = home.path() + QStringLiteral("/no-textures/");
        for (int n = 0; n < 3; ++n) {
            const SExample& e = kExamples[n];
            // Beside the projects, so that they name a stable picture.
            const QString picture = folder + QStringLiteral("/scene%1.png").arg(n + 1);
            const int side = strip.height();
            if (!strip.copy(e.scene * side, 0, side, side).save(picture)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(picture));
                continue;
            }
            window.loadImage(picture);
            HDRPresetGroupBox* tile = presetTile(window.m_pPresetsDockWidget, e.preset);
            if (!window.m_pExposureSeries || !tile) {
                std::fprintf(stderr, "example %d: no picture or no preset %s\n", n + 1, e.preset);
                continue;
            }
            QMetaObject::invokeMethod(tile, "labelClicked");
            const QString project = folder + QStringLiteral("/%1").arg(n + 1) + QStringLiteral(".colorLumetra");
            if (window.SaveProjectFromFilePath(project))
                ++saved;
            else
                std::fprintf(stderr, "cannot save %s\n", qPrintable(project));
            window.newProjectFromAction();
        }
    }
    COptions::destroy();
    std::printf("%d example projects in %s\n", saved, qPrintable(folder));
    return saved == 3 ? 0 : 1;
}
