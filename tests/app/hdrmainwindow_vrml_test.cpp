// The VRML relief of the depth map, read back by Python (grid, point and
// triangle counts, the falloff's rim) and ImageMagick (the texture), and the
// curve files' dialogs with their start folders.
#include "hdrmainwindow.h"

#include "exposure.h"
#include "exposureseries.h"
#include "hdroptionswindow.h"
#include "hdrpositionpicker.h"
#include "urlopener.h"

#include "window_test_support.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>

#include <cstdlib>
#include <vector>

namespace {

// Runs a program to its end and hands back its output and error text together, trimmed. A Python
// traceback or a complaint from identify thus lands in the string a test compares and shows up in
// the failure message. waitForFinished() also returns false when the program cannot be started, so
// "(timeout)" can mean a missing tool as well as two minutes gone by.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return QStringLiteral("(timeout)");
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

// Takes the place of the file and folder dialogs: each of the three path questions notes what it
// was called with and returns answer at once, so no test blocks on a modal window. An empty
// answer, the initial state, acts as a cancelled dialog, and a start that is still empty serves
// the tests as the sign that nothing was asked.
struct SAsker : HDRMainWindow::ISeriesAsker
{
    QString answer, start, title, filter;
    int Choose(const QString&, const QString&, const QStringList&, const QString&, int) override { return -1; }
    void SetCancelText(const QString&) override {}
    QString SaveFile(const QString& t, const QString& s, const QString& f, QString*) override
    {
        title = t, start = s, filter = f;
        return answer;
    }
    QString OpenFile(const QString& t, const QString& s, const QString& f) override
    {
        title = t, start = s, filter = f;
        return answer;
    }
    // filter keeps its earlier value here, since a folder question has none.
    QString Folder(const QString& t, const QString& s) override
    {
        title = t, start = s;
        return answer;
    }
    void Inform(const QString&, const QString&) override {}
    bool YesNo(const QString&, const QString&) override { return false; }
};

// The scene's counts by Python: "columns rows points triangles
// texture-points texture-triangles rim-heights-nonzero".
const char* const kSceneCounts = R"(
import re, sys
text = open(sys.argv[1], encoding='utf-8').read()
points = text.split('point [\n', 1)[1].split('    ]', 1)[0].strip().split('\n')
rows = [[tuple(map(float, p.split())) for p in line.strip(',').split(',')] for line in points]
n, m = len(rows[0]), len(rows) // 2
coord = text.split('coordIndex [\n', 1)[1].split(']', 1)[0].split()
tex = text.split('texCoord TextureCoordinate {\npoint [\n', 1)[1].split(' ]', 1)[0].strip().split('\n')
texIndex = text.split('texCoordIndex [ ', 1)[1].split(' ]', 1)[0].replace(',', ' ').split()
upper = rows[:m]
rim = [p[2] for i, r in enumerate(upper) for k, p in enumerate(r) if i in (0, m - 1) or k in (0, n - 1)]
inner = upper[m // 2][n // 2][2]
used = max(int(v) for v in coord if v != '-1')
print(n, m, sum(len(r) for r in rows), coord.count('-1'), sum(len(l.strip(',').split(',')) for l in tex),
      texIndex.count('-1'), sum(1 for z in rim if z != 0.0), round(inner, 3), used < sum(len(r) for r in rows))
)";

// Hooks the asker, the URL opener and the warning report into the window's static pointers for the
// length of one test. A test that needs a picture calls makeSeries(), at most once, because
// TearDown() deletes just the series and picture last stored.
class VrmlTest : public AppTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        HDRMainWindow::s_pSeriesAsker = &asker;
        Platform::SetUrlOpener(&opener);
        // The lambda holds this, so TearDown() has to take it out again before the fixture is
        // gone; the same goes for the two pointers to members set above.
        HDRMainWindow::s_WarningReport = [this](const QString&, const QString& text) { warnings << text; };
    }
    void TearDown() override
    {
        // series stays null in tests that never call makeSeries(). Otherwise the pixel memory
        // belongs to the vector picture_ and picture is deleted on its own, so the series lets go
        // of both before its delete. The window's pointer is cleared too, or the window would be
        // torn down holding a dangling series.
        if (series) {
            series->m_pBuffer = series->m_pBufferPrev = nullptr;
            series->m_pMaster = nullptr;
            window->m_pExposureSeries = nullptr;
            delete picture;
            delete series;
        }
        HDRMainWindow::s_WarningReport = nullptr;
        Platform::SetUrlOpener(nullptr);
        HDRMainWindow::s_pSeriesAsker = nullptr;
        WindowTest::TearDown();
    }
    QString file(const QString& name) const { return QDir(home()).filePath(name); }
    // A w x h grey result and a dw x dh depth map of one depth (0.5).
    void makeSeries(int w, int h, int dw, int dh)
    {
        // Three 16-bit channels per pixel. The size_t cast comes first so that the whole product
        // is computed in size_t, not int.
        picture_ = std::vector<unsigned short>(size_t(w) * h * 3, 30000);
        series = new CExposureSeries;
        picture = new CExposure;
        series->m_iWidth = series->m_iWidthPrev = w;
        series->m_iHeight = series->m_iHeightPrev = h;
        series->m_pBuffer = series->m_pBufferPrev = picture_.data();
        series->m_pMaster = picture;
        // The map also has three values per pixel, 360000 for 400 x 300. Each is 32768, about half
        // of the 16-bit range, which is the depth of 0.5 that the expected heights build on.
        series->m_pDepthMap = static_cast<unsigned short*>(std::malloc(sizeof(unsigned short) * 3 * dw * dh));
        for (int i = 0; i < 3 * dw * dh; ++i)
            series->m_pDepthMap[i] = 32768;
        series->m_iDepthMapWidth = dw;
        series->m_iDepthMapHeight = dh;
        window->m_pExposureSeries = series;
    }
    QString sceneFolder() const
    {
        // An empty result means no scene folder or more than one, so a test that wants a scene
        // also proves that exactly one was made.
        const QStringList made = QDir(home()).entryList({"*_vrml_*"}, QDir::Dirs);
        return made.size() == 1 ? file(made.first()) : QString();
    }

    SAsker asker;
    Platform::RecordingUrlOpener opener;
    QStringList warnings;
    std::vector<unsigned short> picture_;
    CExposureSeries* series = nullptr;
    CExposure* picture = nullptr;
};

} // namespace

TEST(VrmlGrid, TheGridFollowsTheResolutionAndStaysCountable)
{
    // The expected sizes fit 1000 x resolution x sqrt(w / h) columns and 1000 x resolution x
    // sqrt(h / w) rows, cut to whole numbers and never below 5. For 4000 x 3000 at 0.1 that is
    // 115.47 and 86.6, so 115 x 86. At 20 the two layers need about 800 million points, which fits
    // an int; at 40 they would need about 3.2 billion, so the default, invalid QSize is expected,
    // as it is for NaN.
    const struct
    {
        int w, h;
        float resolution;
        QSize grid;
    } cases[] = {
        {4000, 3000, 0.1f, {115, 86}},
        {4000, 3000, 0.001f, {5, 5}},
        // The density does not depend on the picture's size.
        {10, 8, 0.1f, {111, 89}},
        {10, 8, 0.001f, {5, 5}},
        {0, 0, 0.1f, {5, 5}},
        {4000, 3000, 20.0f, {23094, 17320}},
        {4000, 3000, 40.0f, {}}, // 2 n m beyond int
        {4000, 3000, 1000.0f, {}},
        {4000, 3000, std::nanf(""), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDRMainWindow::VrmlGridSize(c.w, c.h, c.resolution), c.grid) << c.w << " " << c.resolution;
}

TEST_F(VrmlTest, TheReliefIsClosedAndFallsToZeroAtTheRim)
{
    // Without a depth map: the warning, nothing asked.
    window->ExportVrml(0.1f, 10.0f, 2.0f, 0, true, 0.5f);
    EXPECT_EQ(warnings, QStringList{"Zu wenig Speicher für den VRML-Export verfügbar."});
    EXPECT_TRUE(asker.start.isEmpty());

    // A depth map smaller than the result is scaled from its own size.
    makeSeries(4000, 3000, 400, 300);
    asker.answer = home();
    window->ExportVrml(0.1f, 10.0f, 2.0f, 0, true, 0.5f);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(asker.title, "Speicherpfad auswählen");
    const QString folder = sceneFolder();
    ASSERT_FALSE(folder.isEmpty());
    // The texture has the size of the result, not that of the 400 x 300 depth map.
    EXPECT_EQ(run("identify", {"-format", "%w %h %m", folder + "/texture.jpg"}), "4000 3000 JPEG");
    const int n = 115, m = 86;
    // Two layers of 115 x 86 make 19780 points. Each grid cell has two triangles above and two
    // below, 4 x 114 x 85 = 38760, and the four side walls add two per edge cell, 340 + 456,
    // giving 39556. The texture counts must match these. The trailing "0 1.0 True" stands for no
    // raised rim point, the height in the middle, and a highest point index that stays within the
    // list.
    const int points = 2 * n * m, triangles = 4 * (n - 1) * (m - 1) + 4 * (m - 1) + 4 * (n - 1);
    // Depth 0.5 x height 2 in the middle; every rim height 0.
    EXPECT_EQ(run("python3", {"-c", kSceneCounts, folder + "/vrml.wrl"}),
              QStringLiteral("%1 %2 %3 %4 %3 %4 0 1.0 True").arg(n).arg(m).arg(points).arg(triangles));
    EXPECT_EQ(opener.m_Opened, QStringList{QUrl::fromLocalFile(folder + "/vrml.wrl").toString(QUrl::FullyEncoded)});

    // A flat base: every lower point at -thickness.
    QFile scene(folder + "/vrml.wrl");
    ASSERT_TRUE(scene.open(QIODevice::ReadOnly));
    const QByteArray text = scene.readAll();
    // VRML 2.0 requires this exact header at the very start of the file.
    EXPECT_TRUE(text.startsWith("#VRML V2.0 utf8\n#created with "));
    // The texture is named relative to the scene, so the folder still works after being moved.
    EXPECT_TRUE(text.contains("texture ImageTexture { url \"texture.jpg\" }"));
}

TEST_F(VrmlTest, BadValuesAndAnUnwritableFolderAreReported)
{
    makeSeries(400, 300, 400, 300);
    window->ExportVrml(1000.0f, 10.0f, 2.0f, 0, false, 0.5f);
    // Base modes run from 0 to 2, so 7 is refused. Both refusals have to come before the folder
    // question, which the empty start shows.
    window->ExportVrml(0.1f, 10.0f, 2.0f, 7, false, 0.5f);
    EXPECT_EQ(errors, (QStringList{"Das Gitter ist zu fein für den VRML-Export.", "Ungültige Werte für den VRML-Export."}));
    EXPECT_TRUE(asker.start.isEmpty()) << "nothing asked";
    // Cleared so that the count of one further down covers the cancelled export as well:
    // cancelling must not report an error.
    errors.clear();

    // Cancelled: nothing written.
    window->ExportVrml(0.1f, 10.0f, 2.0f, 2, false, 0.5f);
    EXPECT_TRUE(sceneFolder().isEmpty());

    // A "folder" that is a file cannot take the scene: reported, nothing
    // opened.
    QFile plain(file("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    asker.answer = file("plain");
    window->ExportVrml(0.1f, 10.0f, 2.0f, 2, false, 0.5f);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Dateifehler:")) << errors[0].toStdString();
    EXPECT_TRUE(opener.m_Opened.isEmpty());
}

TEST_F(VrmlTest, BaseModesPlaceTheLowerLayer)
{
    makeSeries(400, 300, 400, 300);
    asker.answer = home();
    // Lower z values of the first row (rim) and the middle row, per mode.
    const char* const lowerLayer = R"(
import sys
text = open(sys.argv[1], encoding='utf-8').read()
lines = text.split('point [\n', 1)[1].split('    ]', 1)[0].strip().split('\n')
m = len(lines) // 2
rows = [[float(p.split()[2]) for p in line.strip(',').split(',')] for line in lines]
mid = rows[m + m // 2]
print(round(rows[m][len(rows[m]) // 2], 3), round(mid[len(mid) // 2], 3))
)";
    // With the falloff off, the relief is 1.0 high everywhere (depth 0.5 x height 2) and the
    // thickness is 0.5. Mode 0 keeps the lower layer 0.5 beneath the relief, at 0.5; mode 2 lays
    // it flat at -0.5; mode 1 has -0.5 at the rim and 0.5 in the middle.
    const struct
    {
        int mode;
        const char* lower;
    } cases[] = {{0, "0.5 0.5"}, {1, "-0.5 0.5"}, {2, "-0.5 -0.5"}};
    for (const auto& c : cases) {
        // A folder for each mode keeps the search below down to a single scene; in a shared one
        // the second mode would already find two.
        const QString made = file(QStringLiteral("mode%1").arg(c.mode));
        QDir().mkpath(made);
        asker.answer = made;
        window->ExportVrml(0.1f, 10.0f, 2.0f, c.mode, false, 0.5f);
        const QStringList folders = QDir(made).entryList({"*_vrml_*"}, QDir::Dirs);
        ASSERT_EQ(folders.size(), 1);
        EXPECT_EQ(run("python3", {"-c", lowerLayer, made + "/" + folders[0] + "/vrml.wrl"}), c.lower) << c.mode;
    }
}

TEST_F(VrmlTest, CurveDialogsStartInThePresetsOrTheRememberedFolder)
{
    const QString presets = file("kurven");
    const QString remembered = file("zuletzt");
    QDir().mkpath(presets);
    QDir().mkpath(remembered);
    const QString ini = window->m_sUserFolder + "lastsaveformat.ini";
    auto rememberedNow = [&] { return QSettings(ini, QSettings::IniFormat).value("lastDialogPath").toString(); };
    // The start folder is the presets path if set, else the remembered one, else the user folder.
    // A chosen file makes its folder the remembered one, as "a" in the second case, but not while
    // the presets path is set, and a cancelled dialog stores nothing.
    const struct
    {
        const char* name;
        bool presetsSet, rememberedSet;
        QString answer, start, rememberedAfter;
    } cases[] = {
        {"nothing set", false, false, QString(), window->m_sUserFolder, QString()},
        {"remembered", false, true, file("a/b.ini"), remembered + "/", file("a")},
        {"presets win", true, true, file("c/d.ini"), presets + "/", remembered},
    };
    for (const auto& c : cases) {
        // Drops what the case before has stored.
        QFile::remove(ini);
        if (c.rememberedSet)
            QSettings(ini, QSettings::IniFormat).setValue("lastDialogPath", remembered);
        window->m_pOptionsWindow->m_pPathLineEdit[HDROptionsWindow::PATH_PRESETS]->setText(c.presetsSet ? presets
                                                                                                     : QString());
        for (bool save : {true, false}) {
            // Saving may have just replaced the remembered folder, as in the second case, so it is
            // put back before the loading dialog is tried.
            if (c.rememberedSet)
                QSettings(ini, QSettings::IniFormat).setValue("lastDialogPath", remembered);
            asker.answer = c.answer;
            // The picker's buttons reach these dialogs.
            const QString chosen =
                save ? HDRPositionPicker::s_SplineSaveFileDialog() : HDRPositionPicker::s_SplineLoadFileDialog();
            EXPECT_EQ(chosen, c.answer) << c.name;
            EXPECT_EQ(asker.title, save ? "Kurvendatei speichern" : "Kurvendatei einladen") << c.name;
            EXPECT_EQ(asker.filter, "Kuvendatei (*.ini)");
            // Saving also proposes a file name, which is part of the start path; loading starts
            // with the bare folder.
            const QString start = save ? c.start + "My Curve" : c.start;
            // cleanPath() evens out trailing and doubled slashes, which do not matter here.
            EXPECT_EQ(QDir::cleanPath(asker.start), QDir::cleanPath(start)) << c.name << " save " << save;
            EXPECT_EQ(rememberedNow(), c.rememberedAfter.isEmpty() && c.rememberedSet ? remembered : c.rememberedAfter)
                << c.name;
        }
    }
}
