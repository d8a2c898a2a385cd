#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrapplication.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"

#include "MP_settings.h"

#include "modal_script_support.h"
#include "recording_program.h"
#include "temporary_tmpdir.h"
#include "window_reports_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QDropEvent>
#include <QFileInfo>
#include <QFile>
#include <QFileOpenEvent>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Counts the close requests a window receives (filter mode ends by one).
class CloseCounter : public QObject
{
public:
    int closes = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Close)
            ++closes;
        return false;
    }
};

class HandOverTest : public AppTest::WindowReportsTest
{
protected:
    void SetUp() override
    {
        WindowReportsTest::SetUp();
        exchange = QDir(home()).filePath("exchange folder äß");
        ASSERT_TRUE(QDir().mkpath(exchange));
    }
    void TearDown() override
    {
        HDRMainWindow::s_UsageEventSeen = nullptr;
        WindowReportsTest::TearDown();
    }
    // "Data.lif" as the plug-in writes it.
    QString handOver(const QString& type, const QString& image, const QString& exportImage, const QString& exportPath,
                     const QString& host = QStringLiteral("HostEditor"))
    {
        auto e = [](const char* name, const QString& text) {
            return QByteArray("<") + name + ">" + text.toHtmlEscaped().toUtf8() + "</" + name + ">\r\n";
        };
        const QString path = exchange + "/Data.lif";
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<?xml version=\"1.0\"?>\r\n<General>\r\n" + e("SourceApplication", host) +
                e("PluginType", type) + e("ImageCount", "1") + e("ImportPath", exchange) + e("SourcePath", "NA") +
                "<ImageList>\r\n" + e("Image0000", image) + "</ImageList>\r\n" + e("ExportPath", exportPath) +
                e("ExportImage", exportImage) + "</General>\r\n");
        return path;
    }
    HDRMainWindow& start(const QString& message)
    {
        window = std::make_unique<HDRMainWindow>(-1, message, "Linux (x64 Client)");
        window->installEventFilter(&closes);
        return *window;
    }
    void drop(const QList<QUrl>& urls)
    {
        auto* mime = new QMimeData;
        mime->setUrls(urls);
        // The drop reaches the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &event);
        delete mime;
    }
    QString exchange;
    CloseCounter closes;
    // The numbered usage events the window's hook received.
    QStringList usageEvents;
};

} // namespace

TEST_F(HandOverTest, AFilterHandOverAtStartLoadsTheImageAndHandsTheResultBack)
{
    ASSERT_FALSE(picture(exchange + "/ColorLumetra.ppm").isEmpty()) << "ImageMagick convert is needed";
    const QString lif = handOver("FILTER", "ColorLumetra.ppm", "ColorLumetra_Processed.ppm", exchange);
    HDRMainWindow& w = start(lif);
    ASSERT_TRUE(reports.isEmpty()) << reports.join("; ").toStdString();
    EXPECT_EQ(w.m_sPluginType, "FILTER");
    EXPECT_EQ(w.m_sImportApplication, "HostEditor");
    EXPECT_EQ(w.m_sExportPath, exchange);
    EXPECT_EQ(w.m_sImportPath, exchange);
    EXPECT_EQ(w.m_sExportImage, "ColorLumetra_Processed.ppm");
    EXPECT_EQ(w.m_sSourcePath, "");
    EXPECT_EQ(masterPath(), exchange + "/ColorLumetra.ppm");

    // Other targets and new pictures are refused in filter mode.
    w.sendResultImageToAction();
    w.sendResultImageToNoAction(1);
    w.sendResultImageToLumetra();
    w.InterpretReceivedMessage(exchange + "/ColorLumetra.ppm", false);
    EXPECT_EQ(reports.size(), 4);
    EXPECT_FALSE(QFile::exists(exchange + "/ColorLumetra_Processed.ppm"));

    // The fusion dock offers this host's send-back button and the cancel button.
    ASSERT_NE(w.m_pHDROperatorDock, nullptr);
    EXPECT_FALSE(w.m_pHDROperatorDock->m_pExportEditorButton->isHidden());
    EXPECT_FALSE(w.m_pHDROperatorDock->m_pExportCancelButton->isHidden());
    EXPECT_TRUE(w.m_pHDROperatorDock->m_pExportCatalogButton->isHidden());

    // An existing result file is overwritten.
    QFile(exchange + "/ColorLumetra_Processed.ppm").open(QIODevice::WriteOnly);
    MP_UI_SetAskForSaveProjectMode(1);
    w.m_pHDROperatorDock->m_pExportEditorButton->click();
    EXPECT_EQ(AppTest::identify(exchange + "/ColorLumetra_Processed.ppm"), "600 520 16");
    EXPECT_EQ(closes.closes, 1) << "the program ends once the result is written";
    EXPECT_EQ(MP_UI_GetAskForSaveProjectMode(), 0) << "leaving asks nothing";
    // The result is the user's alone, as the plug-in's exchange files are,
    // and the history holds no entry of the exchange picture, which the
    // plug-in removes once the host has the result.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(exchange + "/ColorLumetra_Processed.ppm").permissions() & others, QFile::Permissions());
    QStringList projects, pictures;
    w.CreateHistoryLists(&projects, &pictures, true, true, false);
    EXPECT_TRUE(pictures.isEmpty()) << pictures.join(" ").toStdString();
}

// The fusion dock's cancel button ends a filter hand-over: the window closes
// without asking to save and without writing a result for the host.
TEST_F(HandOverTest, TheFusionDocksCancelEndsAFilterHandOverWithoutResultOrQuestion)
{
    ASSERT_FALSE(picture(exchange + "/in.ppm").isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = start(handOver("FILTER", "in.ppm", "in_Processed.ppm", exchange));
    ASSERT_EQ(w.m_sPluginType, "FILTER");
    ASSERT_FALSE(masterPath().isEmpty());
    ASSERT_FALSE(w.m_pHDROperatorDock->m_pExportCancelButton->isHidden());
    // The picture of the dock in filter mode (scripts/screenshot-fusion-dock.sh).
    const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        w.show();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300)
            QCoreApplication::processEvents();
        EXPECT_TRUE(w.m_pHDROperatorDock->grab().save(shots + "/fusion-dock-filter.png"));
    }
    int questions = 0;
    const auto previous = HDRMainWindow::s_ProjectSaveQuestion;
    HDRMainWindow::s_ProjectSaveQuestion = [&questions](bool) {
        ++questions;
        return 0;
    };
    MP_UI_SetAskForSaveProjectMode(1);
    w.m_pHDROperatorDock->m_pExportCancelButton->click();
    HDRMainWindow::s_ProjectSaveQuestion = previous;
    EXPECT_EQ(closes.closes, 1);
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(MP_UI_GetAskForSaveProjectMode(), 0);
    EXPECT_FALSE(QFile::exists(exchange + "/in_Processed.ppm"));
    EXPECT_EQ(QDir(exchange).entryList(QDir::Files).size(), 2) << "only in.ppm and Data.lif";
    EXPECT_TRUE(reports.isEmpty()) << reports.join("; ").toStdString();
}

TEST_F(HandOverTest, FilterModeStaysOpenUnlessThePlugInCanTakeTheResult)
{
    ASSERT_FALSE(picture(exchange + "/in.ppm").isEmpty());
    struct SCase
    {
        const char* what;
        QString exportImage;
        bool exportPath;
        bool blockWithFolder;
    };
    const SCase cases[] = {
        {"unknown extension", "in_Processed.xyz", true, false},
        {"no extension", "in_Processed", true, false},
        {"no export folder", "in_Processed.ppm", false, false},
        {"the write fails", "in_Processed.ppm", true, true},
        {"the picture was enlarged (short side below 500)", "in_Processed.ppm", true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        closes.closes = 0;
        QDir(exchange).removeRecursively();
        QDir().mkpath(exchange);
        picture(exchange + "/in.ppm", QByteArray(c.what).contains("enlarged") ? "300x200" : "600x520");
        HDRMainWindow& w = start(handOver("FILTER", "in.ppm", c.exportImage, c.exportPath ? exchange : QString()));
        ASSERT_EQ(w.m_sPluginType, "FILTER");
        // A folder in the way since the hand-over was read.
        if (c.blockWithFolder)
            QDir(exchange).mkdir(c.exportImage);
        ASSERT_FALSE(masterPath().isEmpty());
        EXPECT_FALSE(w.saveResultImageAndSendTo("/bin/true", false, ".tif"));
        EXPECT_EQ(closes.closes, 0) << "the user's work stays open";
        EXPECT_EQ(reports.size(), 1) << reports.join("; ").toStdString();
        EXPECT_EQ(QDir(exchange).entryList(QDir::Files).size(), 2) << "only in.ppm and Data.lif";
        window.reset();
    }
}

// A host a hand-over names is the same host everywhere: both docks show its
// send button, that button sends the result to the host's external program
// slot, and a hand-over from the catalogue host counts its usage event.
// Names are told apart exactly, case included.
TEST_F(HandOverTest, EachHostIsOneNameForTheDocksTheSendBackAndTheUsageEvent)
{
    // The files sent back go to a temporary folder of this test.
    const TestSupport::TemporaryTmpDir temp;
    ASSERT_TRUE(temp.isValid());
    HDRMainWindow::s_UsageEventSeen = [this](const QString& event) { usageEvents << event; };
    // Slots 1, 2 and 3 of the external programs, one recording program each.
    std::vector<std::unique_ptr<TestSupport::RecordingProgram>> programs;
    for (int slot = 1; slot <= 3; ++slot)
        programs.push_back(std::make_unique<TestSupport::RecordingProgram>(home(), QString("slot%1").arg(slot)));
    struct SCase
    {
        const char* host;
        int button; // of the export row, -1: none
        int slot;   // of the external programs, -1: none
        bool counted;
    };
    const SCase cases[] = {{"HostCatalog", 0, 2, true},
                           {"HostEditor", 1, 1, false},
                           {"HostEditorElements", 2, 3, false},
                           {"hostcatalog", -1, -1, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.host);
        ASSERT_FALSE(picture(exchange + "/in.ppm").isEmpty()) << "ImageMagick convert is needed";
        usageEvents.clear();
        for (const auto& p : programs)
            p->reset();
        HDRMainWindow& w = start(handOver("EXPORT", "in.ppm", "in_Processed.ppm", exchange, c.host));
        ASSERT_FALSE(masterPath().isEmpty());
        EXPECT_EQ(usageEvents.count("0116_ImportFromHostCatalog"), c.counted ? 1 : 0)
            << usageEvents.join(' ').toStdString();
        const std::array<QPushButton*, 3> fusion = {w.m_pHDROperatorDock->m_pExportCatalogButton,
                                                    w.m_pHDROperatorDock->m_pExportEditorButton,
                                                    w.m_pHDROperatorDock->m_pExportEditorLiteButton};
        const std::array<QPushButton*, 3> post = {w.m_pPostProcessingDockWidget->m_pExportCatalogButton,
                                                  w.m_pPostProcessingDockWidget->m_pExportEditorButton,
                                                  w.m_pPostProcessingDockWidget->m_pExportEditorLiteButton};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(!fusion[size_t(i)]->isHidden(), i == c.button) << "fusion dock button " << i;
            EXPECT_EQ(!post[size_t(i)]->isHidden(), i == c.button) << "post-processing dock button " << i;
        }
        for (int slot = 1; slot <= 3; ++slot)
            w.m_pOptionsWindow->m_pExternalLineEdit[slot]->setText(programs[size_t(slot - 1)]->path());
        if (c.button >= 0) {
            post[size_t(c.button)]->click();
            EXPECT_EQ(programs[size_t(c.slot - 1)]->arguments().size(), 1);
        } else {
            w.SendToImportApplication();
        }
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(programs[size_t(slot - 1)]->ran(), slot == c.slot) << "slot " << slot;
        EXPECT_TRUE(reports.isEmpty()) << reports.join("; ").toStdString();
        window.reset();
    }
}

TEST_F(HandOverTest, AFilterHandOverWhileRunningIsRefusedAndOthersLoad)
{
    ASSERT_FALSE(picture(exchange + "/in.ppm").isEmpty());
    HDRMainWindow& w = start(QString());
    EXPECT_FALSE(w.InterpretReceivedMessage(handOver("FILTER", "in.ppm", "out.ppm", exchange), false));
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_TRUE(w.m_sPluginType.isEmpty());

    // Dropped: a stand-alone hand-over loads its images and keeps its fields.
    reports.clear();
    drop({QUrl::fromLocalFile(handOver("EXPORT", "in.ppm", "out.tif", exchange))});
    EXPECT_TRUE(reports.isEmpty()) << reports.join("; ").toStdString();
    EXPECT_EQ(masterPath(), exchange + "/in.ppm");
    EXPECT_EQ(w.m_sPluginType, "EXPORT");
    EXPECT_EQ(w.m_sExportImage, "out.tif");
    EXPECT_EQ(w.m_sImportApplication, "HostEditor");

    // Under a name with a line break in it, too.
    ASSERT_FALSE(picture(exchange + "/in2.ppm").isEmpty());
    const QString renamed = exchange + "/Data\nfrom the host.lif";
    ASSERT_TRUE(QFile::rename(handOver("EXPORT", "in2.ppm", "out2.tif", exchange), renamed));
    drop({QUrl::fromLocalFile(renamed)});
    EXPECT_TRUE(reports.isEmpty()) << reports.join("; ").toStdString();
    EXPECT_EQ(masterPath(), exchange + "/in2.ppm");
    EXPECT_EQ(w.m_sExportImage, "out2.tif");
}

// A file the system asks the program to open, named with a line break:
// before the window stands the request waits as the start's message, and
// either way the name reaches the window whole.
TEST_F(HandOverTest, AFileTheSystemAsksToOpenKeepsALineBreakInItsName)
{
    const QString first = picture(home() + "/harbour\nat night.png");
    const QString second = picture(home() + "/market\nin the morning.png");
    ASSERT_FALSE(second.isEmpty());
    HDRApplication* app = AppTest::application();
    QFileOpenEvent early(first);
    QCoreApplication::sendEvent(app, &early);
    HDRMainWindow& w = start(app->m_sMessage);
    app->m_sMessage.clear();
    EXPECT_EQ(masterPath(), first);
    QFileOpenEvent later(second);
    QCoreApplication::sendEvent(app, &later);
    EXPECT_EQ(masterPath(), second);
    EXPECT_TRUE(reports.isEmpty()) << reports.join("; ").toStdString();
    EXPECT_NE(w.m_pExposureSeries, nullptr);
}

TEST_F(HandOverTest, AHandOverNamingFilesElsewhereLoadsNothing)
{
    ASSERT_FALSE(picture(home() + "/outside.ppm").isEmpty());
    HDRMainWindow& w = start(handOver("FILTER", "../outside.ppm", "out.ppm", exchange));
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_TRUE(w.m_sPluginType.isEmpty());
    EXPECT_TRUE(w.m_sExportPath.isEmpty());
}

TEST_F(HandOverTest, DropsOpenOnePictureAndRefuseTheRest)
{
    const QString first = picture(home() + "/first picture.png");
    ASSERT_FALSE(first.isEmpty());
    HDRMainWindow& w = start(QString());
    EXPECT_TRUE(w.acceptDrops());
    drop({QUrl::fromLocalFile(first)});
    EXPECT_EQ(masterPath(), first);
    EXPECT_TRUE(reports.isEmpty());

    // Not a picture: reported, the picture stays.
    const QString text = home() + "/notes.txt";
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture");
    f.close();
    drop({QUrl::fromLocalFile(text)});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("notes.txt"));
    EXPECT_EQ(masterPath(), first);

    // Two files at once.
    reports.clear();
    const QString second = picture(home() + "/second.png");
    drop({QUrl::fromLocalFile(second), QUrl::fromLocalFile(first)});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], "Bitte nur eine Datei einladen.");
    EXPECT_EQ(masterPath(), first);

    // In filter mode nothing is loaded.
    reports.clear();
    w.m_sPluginType = "FILTER";
    drop({QUrl::fromLocalFile(second)});
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(masterPath(), first);
}

TEST_F(HandOverTest, MessagesLoadImagesAndRestoreTheEngineModes)
{
    const QString path = picture(home() + "/Raw Picture.tif");
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = start(QString());
    MP_UI_SetRawDevOnLoadMode(0);
    MP_UI_SetAskForSaveProjectMode(1);
    MP_UI_SetSuppressAutoSyntheticsMode(0);
    EXPECT_TRUE(w.InterpretReceivedMessage("-rawdevelopment " + path, false));
    EXPECT_EQ(masterPath(), path);
    EXPECT_EQ(MP_UI_GetRawDevOnLoadMode(), 0);
    EXPECT_EQ(MP_UI_GetAskForSaveProjectMode(), 1);
    EXPECT_EQ(MP_UI_GetSuppressAutoSyntheticsMode(), 0);

    // Names that are no picture, project or hand-over load nothing, quietly.
    for (const QString& message : {home() + "/Data.LIF", home() + "/notes.txt"}) {
        SCOPED_TRACE(message.toStdString());
        EXPECT_FALSE(w.InterpretReceivedMessage(message, false));
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join("; ").toStdString();
    // A picture's name that is no file, or a folder (named on the command
    // line, with or without a picture's extension), is named to the user as
    // what it is.
    ASSERT_TRUE(QDir().mkpath(home() + "/folder.jpg"));
    ASSERT_TRUE(QDir().mkpath(home() + "/Album"));
    const QString missing = QStringLiteral("Die Datei existiert nicht oder ist keine Datei: ");
    const QString folder = QStringLiteral("Das ist ein Ordner, keine Bilddatei: ");
    for (const auto& [message, told] : {std::pair{home() + "/gone.jpg", missing}, {home() + "/folder.jpg", folder},
                                        {home() + "/gone.lif", missing}, {home() + "/Album", folder}}) {
        SCOPED_TRACE(message.toStdString());
        reports.clear();
        EXPECT_FALSE(w.InterpretReceivedMessage(message, false));
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0], told + message);
    }
    EXPECT_EQ(masterPath(), path);
    // A later start's picture replaces the edited work (a preset chosen
    // with the mouse) only once the user has said so.
    HDRPresetGroupBox* tile = w.m_pPresetsDockWidget->GetPresetGroupBox(1);
    AppTest::sendMouse(tile->m_pLabel, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    AppTest::sendMouse(tile->m_pLabel, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
    ASSERT_EQ(w.m_pCurrentPostProcessing, tile->m_pPostProcessing);
    AppTest::ModalScript script;
    script.messageBox(QStringLiteral("Nein"));
    w.receiveMessage(path);
    EXPECT_TRUE(script.finished()) << "no question before the work was replaced";
    EXPECT_EQ(script.m_messages.size(), 1);
    EXPECT_EQ(masterPath(), path);
}

TEST_F(HandOverTest, TheResultIsNeverWrittenThroughALinkPutInItsPlace)
{
    ASSERT_FALSE(picture(exchange + "/in.ppm").isEmpty());
    const QString precious = picture(home() + "/precious.ppm", "640x480");
    HDRMainWindow& w = start(handOver("FILTER", "in.ppm", "out.ppm", exchange));
    ASSERT_EQ(w.m_sPluginType, "FILTER");
    // Planted after the hand-over was read and checked.
    ASSERT_TRUE(QFile::link(precious, exchange + "/out.ppm"));
    EXPECT_FALSE(w.saveResultImageAndSendTo(QString(), false, QString()));
    EXPECT_EQ(reports.size(), 1) << reports.join("; ").toStdString();
    EXPECT_EQ(closes.closes, 0);
    EXPECT_EQ(AppTest::identify(precious), "640 480 16");
    EXPECT_TRUE(QFileInfo(exchange + "/out.ppm").isSymLink());
}

namespace {

// A float map as the plug-in's exchange writes it: rows from the top down.
void writeTopDownPfm(const QString& path, int width, int height, const std::function<float(int row)>& value)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("PF\n%1\n%2\n-1\n").arg(width).arg(height).toLatin1());
    std::vector<float> row(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        std::fill(row.begin(), row.end(), value(y));
        f.write(reinterpret_cast<const char*>(row.data()), qint64(row.size() * sizeof(float)));
    }
}

// The first value of each row of a plug-in float map, in file order.
std::vector<float> pfmRowStarts(const QString& path, int width, int height)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (int line = 0; line < 3; ++line)
        f.readLine();
    std::vector<float> starts;
    for (int y = 0; y < height; ++y) {
        const QByteArray row = f.read(qint64(width) * 3 * sizeof(float));
        if (row.size() < qint64(sizeof(float)))
            break;
        float v = 0.0f;
        std::memcpy(&v, row.constData(), sizeof v);
        starts.push_back(v);
    }
    return starts;
}

} // namespace

TEST_F(HandOverTest, AFloatHandOverStandsUprightAndGoesBackTopDown)
{
    // A bright top row over a dark picture, as the host's 32-bit picture
    // reaches the exchange file.
    const int width = 600, height = 520;
    writeTopDownPfm(exchange + "/ColorLumetra.pfm", width, height, [](int y) { return y == 0 ? 1.0f : 0.1f; });
    HDRMainWindow& w = start(handOver("FILTER", "ColorLumetra.pfm", "ColorLumetra_Processed.pfm", exchange));
    ASSERT_TRUE(reports.isEmpty()) << reports.join("; ").toStdString();
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    const CExposure* master = w.m_pExposureSeries->m_pMaster;
    ASSERT_NE(master, nullptr);
    ASSERT_EQ(master->m_iWidth, width);
    const unsigned short* pixels = master->m_pBuffer;
    const size_t lastRow = size_t(height - 1) * size_t(width) * 3;
    EXPECT_GT(pixels[0], pixels[lastRow]) << "the bright row is on top while the picture is edited";

    MP_UI_SetAskForSaveProjectMode(1);
    w.SendToImportApplication();
    const std::vector<float> back = pfmRowStarts(exchange + "/ColorLumetra_Processed.pfm", width, height);
    ASSERT_EQ(back.size(), size_t(height));
    EXPECT_GT(back.front(), back.back()) << "the host reads the bright row first, at the top";
}

// The top-down rows belong to the hand-over's own files: a float map opened
// afterwards in the same run, from a later start, stands upright too.
TEST_F(HandOverTest, AFloatMapOpenedAfterAHandOverIsReadTheRightWayUp)
{
    const int width = 600, height = 520;
    writeTopDownPfm(exchange + "/ColorLumetra.pfm", width, height, [](int y) { return y == 0 ? 1.0f : 0.1f; });
    HDRMainWindow& w = start(handOver("EXPORT", "ColorLumetra.pfm", "ColorLumetra_Processed.tif", exchange));
    ASSERT_TRUE(reports.isEmpty()) << reports.join("; ").toStdString();
    ASSERT_EQ(masterPath(), exchange + "/ColorLumetra.pfm");

    // As every other program writes one: rows from the bottom up, so the
    // bright top row comes last in the file.
    const QString other = home() + "/other.pfm";
    writeTopDownPfm(other, width, height, [](int y) { return y == height - 1 ? 1.0f : 0.1f; });
    AppTest::ModalScript script;
    script.messageBox(QStringLiteral("Nein"));
    w.receiveMessage(other);
    ASSERT_EQ(masterPath(), other);
    const unsigned short* pixels = w.m_pExposureSeries->m_pMaster->m_pBuffer;
    const size_t lastRow = size_t(height - 1) * size_t(width) * 3;
    EXPECT_GT(pixels[0], pixels[lastRow]) << "the bright row is on top";
}
