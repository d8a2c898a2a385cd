// Runs the batch window off screen as a user does: the source folder, the
// preset tile (by its file name without ".ini"), the save format, the target
// folder and "Starten", nothing asked. Prints one line per saved file and at
// the end the images per minute and the peak memory.
//   lumetra-bench-batch [--hdr] [--preset NAME]... [--format EXT] SOURCE TARGET
// Several presets run one after the other in the same window, as a user
// picks the next tile, the source folder again and starts once more; the
// files of preset NAME go to TARGET/NAME, and each run prints "preset NAME"
// before its lines.
// Exit 0 when every checked series was saved, 1 when the run logged an error
// or saved fewer files, 2 on bad arguments or a choice the mode does not offer.
#include "hdrbatchexposurewidget.h"
#include "private_home.h"
#include "hdrbatchwindow.h"
#include "hdrmainwindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "options.h"

#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "postprocessing/CPostProcessing.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

#include <sys/resource.h>

namespace {

constexpr int kBadArguments = 2;

int usage(const char* why)
{
    if (why)
        std::fprintf(stderr, "%s\n", why);
    std::fprintf(stderr, "usage: lumetra-bench-batch [--hdr] [--preset NAME]... [--format EXT] SOURCE TARGET\n");
    return kBadArguments;
}

struct SArguments
{
    bool hdr = false;
    QStringList presets;
    QString format;
    QString source;
    QString target;
};

// Empty when the arguments are sound, else the reason.
QString parse(int argc, char** argv, SArguments& a)
{
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--hdr")) {
            a.hdr = true;
        } else if (arg == QLatin1String("--preset") || arg == QLatin1String("--format")) {
            if (i + 1 >= argc)
                return arg + QStringLiteral(" needs a value");
            const QString value = QString::fromLocal8Bit(argv[++i]);
            if (arg == QLatin1String("--preset"))
                a.presets << value;
            else
                a.format = value;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return QStringLiteral("unknown option ") + arg;
        } else {
            paths << arg;
        }
    }
    if (paths.size() != 2)
        return QStringLiteral("a source and a target folder are needed");
    if (a.hdr && !a.presets.isEmpty())
        return QStringLiteral("--preset has no meaning with --hdr (no preset runs on a fusion)");
    a.source = QFileInfo(paths[0]).absoluteFilePath();
    a.target = QFileInfo(paths[1]).absoluteFilePath();
    if (!QFileInfo(a.source).isDir())
        return QStringLiteral("no source folder ") + a.source;
    if (!QFileInfo(a.target).isDir())
        return QStringLiteral("no target folder ") + a.target;
    if (!a.format.isEmpty() && !a.format.startsWith(QLatin1Char('.')))
        a.format.prepend(QLatin1Char('.'));
    return QString();
}

bool waitFor(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return true;
}

// The combo entry of the preset tile read from NAME.ini, or -1.
int presetEntry(const HDRBatchWindow& batch, const QString& name, QStringList& offered)
{
    if (!batch.m_pPresetsDock)
        return -1;
    int found = -1;
    for (int k = 0; k < batch.m_pPPPresetComboBox->count(); ++k) {
        const int tileIndex = batch.m_pPPPresetComboBox->itemData(k).toInt();
        HDRPresetGroupBox* tile = batch.m_pPresetsDock->GetPresetGroupBox(static_cast<unsigned>(tileIndex));
        if (!tile || !tile->m_pPostProcessing)
            continue;
        const QString base = QFileInfo(tile->m_pPostProcessing->m_strSettingsPath).completeBaseName();
        offered << base;
        if (base == name)
            found = k;
    }
    return found;
}

int formatEntry(const HDRBatchWindow& batch, const QString& extension, QStringList& offered)
{
    int found = -1;
    for (int k = 0; k < batch.m_pTargetFormatComboBox->count(); ++k) {
        const QString e = batch.m_pTargetFormatComboBox->itemData(k).toString();
        offered << e;
        if (e.compare(extension, Qt::CaseInsensitive) == 0)
            found = k;
    }
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    SArguments args;
    const QString problem = parse(argc, argv, args);
    if (!problem.isEmpty())
        return usage(problem.toLocal8Bit().constData());

    QTemporaryDir home;
    if (!Bench::UsePrivateHome(home)) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    QApplication app(argc, argv);

    int rc = 1;
    {
        COptions::getInstance();
        HDRMainWindow window(-1, QString(), "Linux (x64 Client)");
        // No folder dialog opens: the folders come from the arguments.
        HDRBatchWindow::s_DirectoryQuestion = [](const QString&, const QString&) { return QString(); };
        // The RAW loading options that come before the batch window keep
        // what they hold: confirmed as they open, as a user would.
        QTimer confirmRawOptions;
        QObject::connect(&confirmRawOptions, &QTimer::timeout, &window, [&window, &confirmRawOptions] {
            HDRRAWDevelopmentWindow* raw = window.m_pRAWDevelopmentWindow;
            if (raw && raw->isVisible() && QApplication::activeModalWidget() == raw) {
                confirmRawOptions.stop();
                raw->m_pContinueButton->click();
            }
        });
        confirmRawOptions.start(20);
        HDRMainWindow::s_BatchWindowRun = [&](HDRBatchWindow& batch) {
            batch.show();
            QCoreApplication::processEvents();
            // Titles as the files are named, without their extension.
            HDRBatchExposureWidget::s_bAddExtension = false;
            // Every tile is looked up before the first run, so a wrong name
            // writes nothing.
            QList<int> entries;
            for (const QString& preset : args.presets) {
                QStringList offered;
                const int entry = presetEntry(batch, preset, offered);
                if (entry < 0) {
                    std::fprintf(stderr, "no preset tile %s; offered: %s\n", preset.toLocal8Bit().constData(),
                                 offered.join(QLatin1Char(' ')).toLocal8Bit().constData());
                    rc = kBadArguments;
                    batch.close();
                    return;
                }
                entries << entry;
            }
            if (!entries.isEmpty())
                batch.m_pPPPresetComboBox->setCurrentIndex(entries[0]);
            if (!args.format.isEmpty()) {
                QStringList offered;
                const int entry = formatEntry(batch, args.format, offered);
                if (entry < 0) {
                    std::fprintf(stderr, "the %s mode offers no format %s; offered: %s\n",
                                 args.hdr ? "HDR" : "preset", args.format.toLocal8Bit().constData(),
                                 offered.join(QLatin1Char(' ')).toLocal8Bit().constData());
                    rc = kBadArguments;
                    batch.close();
                    return;
                }
                batch.m_pTargetFormatComboBox->setCurrentIndex(entry);
            }
            QElapsedTimer clock;
            clock.start();
            batch.m_pSourceLineEdit->setText(args.source);
            waitFor([&] { return !batch.m_bLoading && batch.m_bPreviewsReady; });
            const double scanSeconds = clock.nsecsElapsed() / 1e9;
            int checked = 0;
            for (HDRBatchExposureWidget* w : batch.m_vecBatchExposures)
                checked += w && w->isChecked() && !w->isHidden() ? 1 : 0;
            std::printf("%d series found, previews ready in %.2f s\n", checked, scanSeconds);
            std::fflush(stdout);
            if (checked == 0) {
                std::fprintf(stderr, "no picture to process in %s\n", args.source.toLocal8Bit().constData());
                batch.close();
                return;
            }

            bool ended = false;
            int saved = 0;
            bool failed = false;
            QObject::connect(&batch, &HDRBatchWindow::batchFileSaved, &batch, [](const QString& path) {
                std::printf("saved %s\n", path.toLocal8Bit().constData());
                std::fflush(stdout);
            });
            QObject::connect(&batch, &HDRBatchWindow::batchRunEnded, &batch, [&](int s, bool f) {
                ended = true;
                saved = s;
                failed = f;
            });
            // One run without a preset (the tile the window offers first),
            // or one per preset.
            const int runs = std::max<int>(1, static_cast<int>(entries.size()));
            rc = 0;
            for (int run = 0; run < runs; ++run) {
                QString target = args.target;
                if (entries.size() > 1) {
                    const QString& preset = args.presets[run];
                    std::printf("preset %s\n", preset.toLocal8Bit().constData());
                    std::fflush(stdout);
                    target = QDir(args.target).filePath(preset);
                    QDir().mkpath(target);
                }
                if (run > 0) {
                    // A run takes its series off the list: the next one
                    // chooses its tile and the folder again.
                    batch.m_pPPPresetComboBox->setCurrentIndex(entries[run]);
                    batch.m_pSourceLineEdit->setText(QString());
                    batch.m_pSourceLineEdit->setText(args.source);
                    waitFor([&] { return !batch.m_bLoading && batch.m_bPreviewsReady; });
                }
                ended = false;
                batch.m_pTargetLineEdit->setText(target);
                clock.restart();
                batch.startClicked();
                waitFor([&] { return ended; });
                const double runSeconds = clock.nsecsElapsed() / 1e9;

                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%d of %d series saved in %.2f s: %.2f images per minute (%.2f with scan and previews), "
                            "peak memory %.1f MB\n",
                            saved, checked, runSeconds, runSeconds > 0 ? saved * 60.0 / runSeconds : 0.0,
                            saved * 60.0 / (runSeconds + scanSeconds), usage.ru_maxrss / 1024.0);
                std::fflush(stdout);
                if (failed)
                    std::fprintf(stderr, "the run logged an error\n");
                if (failed || saved != checked)
                    rc = 1;
            }
            batch.close();
        };
        if (args.hdr)
            window.batchProcessingHDR32();
        else
            window.batchProcessing();
        HDRMainWindow::s_BatchWindowRun = nullptr;
        HDRBatchWindow::s_DirectoryQuestion = nullptr;
    }
    COptions::destroy();
    return rc;
}
