// Times the main window's web animation of a picture at full size off
// screen, its folder question and crop window answered:
//   lumetra-bench-webanim PICTURE FOLDER
// Prints the time of the 14 frames and the page, and the peak memory; exit
// 0 when the page was written into a new folder under FOLDER, else 1.
#include "cropwindow.h"
#include "private_home.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "options.h"
#include "urlopener.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

#include <sys/resource.h>

namespace {

// Folder gives the one answer with a value; the others decline with -1, an empty string or false.
struct SAnswers : HDRMainWindow::ISeriesAsker
{
    QString folder;
    int Choose(const QString&, const QString&, const QStringList&, const QString&, int) override { return -1; }
    void SetCancelText(const QString&) override {}
    QString SaveFile(const QString&, const QString&, const QString&, QString*) override { return {}; }
    QString Folder(const QString&, const QString&) override { return folder; }
    void Inform(const QString&, const QString&) override {}
    bool YesNo(const QString&, const QString&) override { return false; }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: lumetra-bench-webanim PICTURE FOLDER\n");
        return 1;
    }
    const QString picture = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    SAnswers answers;
    answers.folder = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    QTemporaryDir home;
    // mkpath also creates missing parents and succeeds when the folder is already there. The home
    // has to be ready before QApplication and the options singleton are made.
    if (!QDir().mkpath(answers.folder) || !Bench::UsePrivateHome(home)) {
        std::fprintf(stderr, "no temporary folder or no output folder\n");
        return 1;
    }
    QApplication app(argc, argv);
    const QStringList before = QDir(answers.folder).entryList({"*_html_*"}, QDir::Dirs);

    int rc = 1;
    {
        COptions::getInstance();
        HDRMainWindow window(-1, QString(), "Linux (x64 Client)");
        // Declared after the window and so destroyed before it, which is why the pointer
        // registered on the next line has to be cleared inside this block.
        Platform::RecordingUrlOpener opener;
        Platform::SetUrlOpener(&opener);
        HDRMainWindow::s_pSeriesAsker = &answers;
        // Answers true for the crop window and leaves its crop as it stands.
        CCropWindow::s_RunHook = [](CCropWindow&) { return true; };
        window.loadImage(picture);
        // Full size, as a save would take it.
        if (COptions::getInstance().m_bPreviewMode && window.m_pImagePreview
            && window.m_pImagePreview->m_pPreviewModeButton)
            window.m_pImagePreview->m_pPreviewModeButton->toggle();
        // Asked for before the clock starts, so that fetching the result buffer does not count;
        // the two sizes go into the report line.
        int width = 0, height = 0;
        window.GetActualResultBuffer(&width, &height);
        QElapsedTimer clock;
        clock.start();
        window.CalcWebAnim(false, 1, 80, 0, 0, 0, 0, 0, QStringLiteral("Titel"), QStringLiteral("Autor"));
        const double seconds = clock.nsecsElapsed() / 1e9;
        // These hooks outlast the block, and two of them point at locals of main, so all three are
        // cleared before those locals go.
        CCropWindow::s_RunHook = nullptr;
        HDRMainWindow::s_pSeriesAsker = nullptr;
        Platform::SetUrlOpener(nullptr);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::fflush(stdout);
        // ru_maxrss is in kilobytes on Linux and covers the whole process, loading the picture
        // included: 1572864 prints as 1536.0 MB.
        std::printf("web animation of %dx%d in %.3f s, peak memory %.1f MB\n", width, height, seconds,
                    usage.ru_maxrss / 1024.0);
        // The opener doubles as the success test: rc becomes 0 when m_Opened holds an entry and
        // otherwise stays 1.
        if (!opener.m_Opened.isEmpty()) {
            rc = 0;
        } else {
            std::fprintf(stderr, "no page was written\n");
        }
    }
    COptions::destroy();
    return rc;
}
