// The presets dock's gallery page: the shown presets rendered one by one,
// written as JPEG files and listed on an HTML page, read back by Python's
// html.parser and ImageMagick's identify as a browser and a viewer would.
#include "presets_test_support.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonValue>
#include <QRegularExpression>

#include "GUI_AppServices.h"
#include "PPOptimiserPanel.h"
#include "urlopener.h"
#include "readonly_folder.h"

namespace {

using namespace PresetsTest;

// The main window as the gallery sees it: a 40 x 30 master picture, and a
// result whose grey level is the number of the preset last applied.
struct GalleryWindow : IOptimizerMainWindow
{
    // The two pictures differ in size on purpose: the master JPEG must read back as 40 x 30 and a
    // preset's as 32 x 24, so a picture written from the wrong buffer shows up in identify's
    // answer.
    GalleryWindow() : master(40 * 30 * 3, 20000), result(32 * 24 * 3, 0) {}
    bool IsPreviewMode() const override { return preview; }
    // Counts as well as flips, so a test can tell a mode that was never touched (0) from one
    // switched on and back again (2), which ends in the same state.
    void TogglePreviewModeButton() override
    {
        preview = !preview;
        ++toggles;
    }
    void SetPreviewImagePosition(QPoint) override { ++restoredPositions; }
    // Without a picture the size is 0 x 0 and the pointer null, the state the last but one gallery
    // test relies on.
    const unsigned short* MasterPicture(int& width, int& height) override
    {
        width = hasPicture ? 40 : 0;
        height = hasPicture ? 30 : 0;
        return hasPicture ? master.data() : nullptr;
    }
    // The pointer leads straight into `result`, so the vector must keep its 32 * 24 * 3 values;
    // applying a preset overwrites them in place.
    const unsigned short* ResultPicture(int& width, int& height) override
    {
        width = 32;
        height = 24;
        return result.data();
    }
    QString MasterCameraModel() const override { return camera; }
    int MasterIsoSpeed() const override { return iso; }
    // Comes back as the start folder of the folder dialog, where the preview-mode test compares
    // it.
    QString LastDialogPath() const override { return QStringLiteral("/last/folder"); }
    QString HomepageUrl() const override { return homepage; }

    bool preview = true;
    bool hasPicture = true;
    int toggles = 0;
    int restoredPositions = 0;
    QString camera;
    int iso = 0;
    QString homepage;
    std::vector<unsigned short> master;
    std::vector<unsigned short> result;
};

struct SecurityQueries : GUI::IOptionsServices
{
    // Tests flip `on` between runs; it decides whether the preview-mode question may be asked.
    bool IsSecurityQueryChecked() const override { return on; }
    bool on = true;
};

// What a reader of the page finds: the elements used, the cells of each
// table, each image's link target resolved against the page (whether it
// stays inside the gallery folder and exists), the captions, and the text
// of the camera and footer lines.
const char* const kPageReader = R"PY(
import html.parser, json, os, sys, urllib.parse
page = sys.argv[1]
folder = os.path.realpath(os.path.dirname(page))
class Reader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.tags, self.tables, self.links, self.captions = set(), [], [], []
        self.inside_caption, self.paragraphs, self.paragraph, self.footer_links = False, [], None, []
        self.previous = None
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        self.tags.add(tag)
        if tag == "table": self.tables.append(0)
        if tag == "td": self.tables[-1] += 1
        if tag == "p": self.paragraph = ""
        for key in ("href", "src"):
            if key in a:
                if self.paragraph is not None:
                    self.footer_links.append(a[key]); continue
                target = os.path.realpath(os.path.join(folder, urllib.parse.unquote(a[key])))
                self.links.append({"link": a[key], "inside": target.startswith(folder + os.sep),
                                   "exists": os.path.isfile(target), "file": target})
        if tag == "a" and "href" in a and self.paragraph is None and self.previous == "br":
            self.inside_caption = True; self.captions.append("")
        self.previous = tag
    def handle_endtag(self, tag):
        if tag == "a": self.inside_caption = False
        if tag == "p" and self.paragraph is not None:
            self.paragraphs.append(self.paragraph); self.paragraph = None
    def handle_data(self, data):
        if self.inside_caption: self.captions[-1] += data
        if self.paragraph is not None: self.paragraph += data
r = Reader()
r.feed(open(page, encoding="utf-8").read())
print(json.dumps({"tags": sorted(r.tags), "tables": r.tables, "links": r.links, "captions": r.captions,
                  "paragraphs": r.paragraphs, "footer_links": r.footer_links}))
)PY";

// Runs the reader with the page as its first argument. A missing python3, a run of over 20 seconds
// or a script error gives an empty object, so callers check for that before they trust a count of
// zero.
QJsonObject readPage(const QString& page)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(kPageReader), page});
    if (!python.waitForFinished(20000) || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// "JPEG w h" of each file, as ImageMagick reads it.
QString identify(const QString& path)
{
    // A file that cannot be read gives an empty string, which matches none of the expected "JPEG w
    // h" texts and so fails the comparison.
    QProcess im;
    im.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h"), path});
    return im.waitForFinished(20000) && im.exitCode() == 0 ? QString::fromUtf8(im.readAllStandardOutput()) : QString();
}

// Searches subfolders too, because the page lies in a gallery folder of its own below the chosen
// one.
QStringList pagesIn(const QString& folder)
{
    QStringList pages;
    QDirIterator it(folder, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pages << it.next();
    return pages;
}

// Puts recording fakes in place of the main window, the browser, the options and the three
// dialogs, so a whole gallery run goes through without anyone at the screen. The tests set the
// answers in the fields below and then compare what was recorded.
class PresetGallery : public PresetsFixture
{
protected:
    void SetUp() override
    {
        PresetsFixture::SetUp();
        PPOptimiserPanel::SetMainWindow(&window);
        Platform::SetUrlOpener(&opener);
        GUI::SetOptionsServices(&queries);
        // The three hooks are static and outlive a test, so their old values are kept here before
        // they are replaced and go back in TearDown.
        oldQuestion = HDRPresetsDockWidget::s_Question;
        oldFolder = HDRPresetsDockWidget::s_FolderDialog;
        oldReport = HDRPresetsDockWidget::s_ReportBox;
        // The title picks the answer: "Vorschaumodus?" gets previewAnswer, every other question
        // cancelAnswer. The lambda holds `this`, so it must not stay installed after the fixture
        // is gone.
        HDRPresetsDockWidget::s_Question = [this](QWidget*, const QString& title, const QString&) {
            questions << title;
            return title == QLatin1String("Vorschaumodus?") ? previewAnswer : cancelAnswer;
        };
        // Title and start folder are recorded as one text, "title @ start". `chosen` is read when
        // the dialog is called, so a test may change it between two runs on the same dock.
        HDRPresetsDockWidget::s_FolderDialog = [this](QWidget*, const QString& title, const QString& start) {
            folderDialogs << title + QStringLiteral(" @ ") + start;
            return chosen;
        };
        HDRPresetsDockWidget::s_ReportBox = [this](QWidget*, const QString& title, const QString&) {
            reports << title;
        };
        chosen = home() + QStringLiteral("/out");
        ASSERT_TRUE(QDir().mkpath(chosen));
    }
    // The window, opener and option fakes are members of this fixture; the global pointers to them
    // have to be cleared before the members are destroyed.
    void TearDown() override
    {
        HDRPresetsDockWidget::s_Question = oldQuestion;
        HDRPresetsDockWidget::s_FolderDialog = oldFolder;
        HDRPresetsDockWidget::s_ReportBox = oldReport;
        GUI::SetOptionsServices(nullptr);
        Platform::SetUrlOpener(nullptr);
        PPOptimiserPanel::SetMainWindow(nullptr);
        PresetsFixture::TearDown();
    }
    // `count` user presets, shown alone under "Benutzer"; applying one sets
    // the result's grey level to its number, and may press Escape.
    void makeDock(int count)
    {
        // Preset i carries the TimeStamp 100 + i, from which the handler below finds its number
        // again. The files are written before the dock is created, as the dock reads its presets
        // when it is built.
        QJsonArray presets;
        for (int i = 1; i <= count; ++i)
            presets.append(preset(userPath(i), QStringLiteral("Galerie %1").arg(i), QStringLiteral("user"), 100 + i));
        ASSERT_TRUE(writePresets(presets));
        dock = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("Voreinstellungen"), nullptr);
        // Stands in for the main window's calculation: the gallery asks for a preset through this
        // signal and afterwards takes the picture from ResultPicture.
        QObject::connect(dock.get(),
                         qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                         [this](CPostProcessing*, HDRPresetGroupBox* tile) {
                             // TimeStamp 103 gives number 3.
                             const int number = static_cast<int>(tile->m_pPostProcessing->m_uiTimeStamp) - 100;
                             // Preset 3 gives the grey level 12000. Up to number 16 (64000) the
                             // value fits 16 bits; from 17 on it would wrap around.
                             std::fill(window.result.begin(), window.result.end(),
                                       static_cast<unsigned short>(number * 4000));
                             // As the main window marks what it applied.
                             dock->resetCalculatedStates();
                             // Has to follow the reset, which would otherwise take this mark away
                             // with the others.
                             tile->m_bCalculated = true;
                             applied << number;
                             // The presets count from 1, so the default of -1 never presses the
                             // key.
                             if (number == escapeAt)
                                 MP_UI_SetKeyPressedMode(1);
                         });
        // Button 1 is "Benutzer", which leaves the system presets out of the gallery.
        dock->SelectFilterButton(1);
        // Whatever was applied while the dock was being set up does not count for the test.
        applied.clear();
    }
    // Gives the path of the page just written, or an empty string when there is none or more than
    // one. `chosen` must therefore hold no page from an earlier run.
    QString runGallery()
    {
        dock->galleryButtonClicked();
        const QStringList pages = pagesIn(chosen);
        return pages.size() == 1 ? pages.front() : QString();
    }

    GalleryWindow window;
    Platform::RecordingUrlOpener opener;
    SecurityQueries queries;
    // Declared after the window, the opener and the options, so it is destroyed before them.
    std::unique_ptr<HDRPresetsDockWidget> dock;
    // What the folder dialog returns; an empty string stands for a cancelled dialog.
    QString chosen;
    bool previewAnswer = false;
    bool cancelAnswer = false;
    // Number of the preset during which Escape is pressed; -1 for no key.
    int escapeAt = -1;
    // Titles in the order they appeared; the folder dialogs also with their start folder.
    QStringList questions, folderDialogs, reports;
    QList<int> applied;
    std::function<bool(QWidget*, const QString&, const QString&)> oldQuestion;
    std::function<QString(QWidget*, const QString&, const QString&)> oldFolder;
    std::function<void(QWidget*, const QString&, const QString&)> oldReport;
};

// Rows of four: 3, 4 and 5 presets give 4, 5 and 6 images; the master
// picture first, then the presets in dock order, all readable as JPEG at
// the size of their buffers; the page opens in the browser.
TEST_F(PresetGallery, LaysOutRowsOfFourAndWritesEveryImageAsJpeg)
{
    struct Case
    {
        int presets;
        // One entry for each table on the page, holding its number of cells.
        QList<int> cellsPerTable;
    };
    // The master picture takes the first cell: 3 presets fill one row exactly and must not leave
    // an empty second table, while 5 presets make 6 cells, split 4 and 2.
    for (const Case& c : {Case{3, {4}}, Case{4, {4, 1}}, Case{5, {4, 2}}}) {
        SCOPED_TRACE(c.presets);
        // Both folders are emptied so that neither presets nor a page of the case before are
        // counted again.
        QDir(userFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(userFolder()));
        QDir(chosen).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(chosen));
        opener.m_Opened.clear();
        makeDock(c.presets);
        const QString page = runGallery();
        ASSERT_FALSE(page.isEmpty());
        const QString category = dock->GetActiveCategoryName();
        EXPECT_EQ(QFileInfo(page).fileName(), category + QStringLiteral(".html"));
        // The folder name ends in eight digits, an underscore and six digits.
        EXPECT_TRUE(QFileInfo(page).dir().dirName().contains(QRegularExpression(QStringLiteral(" Gallery \\d{8}_\\d{6}$"))))
            << QFileInfo(page).dir().dirName().toStdString();
        // Exactly one address was opened. The folder name contains spaces, so the comparison uses
        // the encoded form, with %20 in their place.
        EXPECT_EQ(opener.m_Opened, QStringList{QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded)});

        const QJsonObject read = readPage(page);
        ASSERT_FALSE(read.isEmpty());
        QList<int> cells;
        for (const QJsonValue v : read["tables"].toArray())
            cells << v.toInt();
        EXPECT_EQ(cells, c.cellsPerTable);
        QStringList captions;
        for (const QJsonValue v : read["captions"].toArray())
            captions << v.toString();
        QStringList expected{QStringLiteral("Originalbild")};
        // The user presets stand behind the system presets, so preset i is the tile at systemCount
        // + i - 1.
        for (int i = 1; i <= c.presets; ++i)
            expected << dock->GetPresetGroupBox(static_cast<unsigned>(systemCount + i - 1))
                            ->m_pPostProcessing->GetDisplayNameWithCategory();
        EXPECT_EQ(captions, expected);
        // Every image twice (thumbnail and caption link) plus its picture.
        const QJsonArray links = read["links"].toArray();
        // With 3 presets there are 4 images and so 12 links.
        ASSERT_EQ(links.size(), 3 * (c.presets + 1));
        // Steps from image to image and looks at the first of its three links; index 0 is the
        // master picture.
        for (int i = 0; i < links.size(); i += 3) {
            const QJsonObject link = links[i].toObject();
            EXPECT_TRUE(link["inside"].toBool()) << link["link"].toString().toStdString();
            EXPECT_EQ(identify(link["file"].toString()),
                      i == 0 ? QStringLiteral("JPEG 40 30") : QStringLiteral("JPEG 32 24"));
            EXPECT_EQ(QFileInfo(link["file"].toString()).dir().path(),
                      QFileInfo(page).dir().filePath(QStringLiteral("images/") + category));
        }
        QList<int> expectedApplied;
        for (int i = 1; i <= c.presets; ++i)
            expectedApplied << i;
        // Only the first entries are compared, because the run may apply a preset once more when
        // it restores the earlier selection.
        EXPECT_EQ(applied.mid(0, c.presets), expectedApplied);
        EXPECT_EQ(MP_UI_GetShowPreviewGenerationMode(), 0);
    }
}

// A display name made of markup and a parent-folder path stays text: no
// element of its own, no file outside the gallery; the camera model too.
TEST_F(PresetGallery, NamesStayTextAndFilesStayInTheGallery)
{
    // Model, address and display name each hold characters that would break out of the HTML if
    // they were written as they are.
    window.camera = QStringLiteral("<script>alert(1)</script>");
    window.homepage = QStringLiteral("https://www.zarod-lumetra.example/?a=1&b=\"2\"");
    const QString evil = QStringLiteral("<b>\"x\"</b>/../y");
    // The name is changed in memory after the dock has read its files, so the preset file keeps
    // the plain one.
    makeDock(2);
    // As a rename on the tile would leave it.
    dock->GetPresetGroupBox(static_cast<unsigned>(systemCount))->m_pPostProcessing->m_strDisplayName = evil;
    const QString page = runGallery();
    ASSERT_FALSE(page.isEmpty());
    const QJsonObject read = readPage(page);
    ASSERT_FALSE(read.isEmpty());
    QStringList tags;
    for (const QJsonValue v : read["tags"].toArray())
        tags << v.toString();
    // The list is exact and sorted, as the reader returns it: a "b" or "script" let through would
    // add an entry. An element newly used by the page has to be added here in its alphabetical
    // place.
    EXPECT_EQ(tags, (QStringList{"a", "body", "br", "font", "h1", "head", "hr", "html", "img", "meta", "p", "table",
                                 "td", "title", "tr"}));
    for (const QJsonValue v : read["links"].toArray()) {
        const QJsonObject link = v.toObject();
        EXPECT_TRUE(link["inside"].toBool()) << link["link"].toString().toStdString();
        EXPECT_TRUE(link["exists"].toBool()) << link["link"].toString().toStdString();
    }
    // Caption 0 is the master picture, so 1 is the renamed preset. Only the end is compared, as
    // the category stands before the name.
    EXPECT_TRUE(read["captions"].toArray().at(1).toString().endsWith(evil));
    const QJsonArray paragraphs = read["paragraphs"].toArray();
    // The camera line and the footer.
    ASSERT_EQ(paragraphs.size(), 2);
    EXPECT_EQ(paragraphs[0].toString(), QStringLiteral("Kamera: ") + window.camera);
    // The parser undoes the HTML escaping, so the link reads back as the plain encoded address,
    // with "&" as it is and the quotes as %22.
    EXPECT_EQ(read["footer_links"].toArray(),
              QJsonArray{QString::fromUtf8(QUrl(window.homepage).toEncoded())});
    // Nothing was written beside the gallery folder.
    QStringList outside;
    // Hidden files count too, as a name starting with a dot would otherwise go unnoticed.
    QDirIterator it(chosen, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // The closing slash keeps a neighbouring folder whose name merely begins the same from
        // passing as the gallery.
        if (!f.startsWith(QFileInfo(page).dir().path() + QStringLiteral("/")))
            outside << f;
    }
    EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char(' ')).toStdString();
}

TEST_F(PresetGallery, CameraLineOnlyWithAModelOrAnIsoRating)
{
    struct Case
    {
        const char* model;
        int iso;
        const char* line; // nullptr: no camera line
    };
    makeDock(1);
    int run = 0;
    // The model "X" counts as no model, and an ISO of 0 or below as no rating. With both present
    // they are joined by " - "; with one alone there is no separator.
    for (const Case& c : {Case{"", 0, nullptr}, Case{"X", 0, nullptr}, Case{"X", -1, nullptr},
                          Case{"EOS 5", 0, "Kamera: EOS 5"}, Case{"", 200, "Kamera: ISO 200"},
                          Case{"EOS 5", 800, "Kamera: EOS 5 - ISO 800"}}) {
        SCOPED_TRACE(c.model);
        SCOPED_TRACE(c.iso);
        window.camera = QString::fromLatin1(c.model);
        window.iso = c.iso;
        // A new folder for each case, so that runGallery finds one page only.
        chosen = home() + QStringLiteral("/camera%1").arg(run++);
        ASSERT_TRUE(QDir().mkpath(chosen));
        const QString page = runGallery();
        ASSERT_FALSE(page.isEmpty());
        const QJsonObject read = readPage(page);
        // A page that could not be read gives no paragraphs and fails below, where at least the
        // footer is expected.
        const QJsonArray paragraphs = read["paragraphs"].toArray();
        // Without a home page the footer names the program without a link.
        EXPECT_TRUE(read["footer_links"].toArray().isEmpty());
        if (c.line) {
            ASSERT_EQ(paragraphs.size(), 2);
            EXPECT_EQ(paragraphs[0].toString(), QString::fromLatin1(c.line));
        } else {
            EXPECT_EQ(paragraphs.size(), 1);
        }
    }
}

// Escape during the second preset: "Nein" goes on with all presets, "Ja"
// ends after the image just written and the page lists what was written.
TEST_F(PresetGallery, EscapeAsksAndStopsOnlyWhenConfirmed)
{
    makeDock(4);
    // The key is pressed while preset 2 is applied, so its image is still written: master picture,
    // preset 1 and preset 2 make the 3 images of the "Ja" case, against 5 for the whole run.
    escapeAt = 2;
    struct Case
    {
        bool stop;
        int images;
    };
    int run = 0;
    for (const Case& c : {Case{false, 5}, Case{true, 3}}) {
        SCOPED_TRACE(c.stop);
        cancelAnswer = c.stop;
        questions.clear();
        chosen = home() + QStringLiteral("/escape%1").arg(run++);
        ASSERT_TRUE(QDir().mkpath(chosen));
        const QString page = runGallery();
        ASSERT_FALSE(page.isEmpty());
        // Asked once even when the run goes on for two more presets: a key press answered with
        // "Nein" must not bring the question back. Preview mode is on here, so its own question
        // does not appear.
        EXPECT_EQ(questions, QStringList{QStringLiteral("Berechnung abbrechen?")});
        EXPECT_EQ(readPage(page)["captions"].toArray().size(), c.images);
        // The files on disk must agree in number with the captions on the page.
        EXPECT_EQ(QDir(QFileInfo(page).dir().filePath(QStringLiteral("images/") + dock->GetActiveCategoryName()))
                      .entryList(QDir::Files)
                      .size(),
                  c.images);
        EXPECT_EQ(MP_UI_GetShowPreviewGenerationMode(), 0);
    }
}

// The preview-mode question comes only with the safety questions on and the
// preview mode off; a cancelled folder dialog writes nothing and puts the
// mode back; after a run the tile selected before is selected again.
TEST_F(PresetGallery, PreviewModeQuestionCancelAndSelectionRestored)
{
    makeDock(3);
    HDRPresetGroupBox* second = dock->GetPresetGroupBox(static_cast<unsigned>(systemCount + 1));
    struct Case
    {
        bool safety;
        bool preview;
        bool answer;
        bool cancel;
        bool asked;
        // 2 means switched on for the run and back off afterwards, 0 means left alone.
        int toggles;
    };
    int run = 0;
    // The first case says yes to the preview mode and then cancels the folder dialog: two toggles
    // and nothing written. The second says no, which leaves the mode alone but still leads to the
    // folder dialog. With the safety questions off the mode stays off unasked, whatever the
    // prepared answer.
    for (const Case& c : {Case{true, false, true, true, true, 2}, Case{true, false, false, true, true, 0},
                          Case{true, true, true, true, false, 0}, Case{false, false, true, true, false, 0},
                          Case{true, false, true, false, true, 2}, Case{false, false, true, false, false, 0}}) {
        SCOPED_TRACE(run);
        queries.on = c.safety;
        window.preview = c.preview;
        window.toggles = 0;
        window.restoredPositions = 0;
        previewAnswer = c.answer;
        questions.clear();
        folderDialogs.clear();
        chosen = c.cancel ? QString() : home() + QStringLiteral("/mode%1").arg(run);
        if (!c.cancel) {
            ASSERT_TRUE(QDir().mkpath(chosen));
        }
        ++run;
        // Selecting the tile may apply its preset, hence the clearing before the run itself is
        // measured.
        dock->LabelClicked(second);
        applied.clear();
        // Called directly, since a cancelled run has no page for runGallery to find.
        dock->galleryButtonClicked();
        EXPECT_EQ(questions.contains(QStringLiteral("Vorschaumodus?")), c.asked);
        EXPECT_EQ(folderDialogs, QStringList{QStringLiteral("Speicherpfad auswählen @ /last/folder")});
        EXPECT_EQ(window.toggles, c.toggles);
        // Whatever was answered, the mode ends as it began.
        EXPECT_EQ(window.preview, c.preview);
        if (c.cancel) {
            EXPECT_TRUE(applied.isEmpty());
            // The picture position is put back only after a run that changed the picture, and then
            // once.
            EXPECT_EQ(window.restoredPositions, 0);
        } else {
            EXPECT_EQ(pagesIn(chosen).size(), 1);
            EXPECT_EQ(dock->GetSelectedPresetGroupBox(), second);
            EXPECT_EQ(window.restoredPositions, 1);
        }
    }
    // The default folder from SetUp is never the chosen one in this test, so anything in it was
    // written to the wrong place.
    EXPECT_TRUE(QDir(home() + QStringLiteral("/out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(PresetGallery, WithoutAPictureNothingIsAskedOrWritten)
{
    makeDock(2);
    window.hasPicture = false;
    dock->galleryButtonClicked();
    // The missing picture is reported before any dialog opens or any preset is applied.
    EXPECT_EQ(reports.size(), 1);
    EXPECT_TRUE(folderDialogs.isEmpty());
    EXPECT_TRUE(applied.isEmpty());
    EXPECT_TRUE(opener.m_Opened.isEmpty());
}

// A folder that takes no files: the failure is reported once and no page
// that was never written is opened in the browser.
TEST_F(PresetGallery, AFolderThatTakesNothingIsReportedAndNoPageOpens)
{
    makeDock(2);
    TestSupport::ReadOnlyFolder locked(chosen);
    // Where the lock has no effect the writes would succeed and the checks below would mean
    // nothing.
    if (!locked.Usable())
        GTEST_SKIP() << "this file system lets root write into a read-only folder";
    dock->galleryButtonClicked();
    locked.Release();
    // Images that cannot be written do not end the run; both presets are still applied.
    EXPECT_EQ(applied.mid(0, 2), (QList<int>{1, 2}));
    // The error kept at the end names the page, not one of the images.
    EXPECT_TRUE(dock->LastWriteError().contains(QStringLiteral(".html"))) << dock->LastWriteError().toStdString();
    EXPECT_TRUE(pagesIn(chosen).isEmpty());
    EXPECT_TRUE(opener.m_Opened.isEmpty());
}

// Calls a static function, so it needs neither a dock nor the fixture.
TEST(PresetGalleryNames, SafeFileNamesNeverLeaveTheFolder)
{
    struct Case
    {
        QString in;
        QString out;
    };
    // Each forbidden character, line break and tab becomes one underscore, so the seven in the
    // markup example give seven. A name of dots alone gets one underscore more than it has dots
    // (".." gives three, an empty name one), while dots between letters stay. Longer names are cut
    // at 100 characters.
    for (const Case& c : {Case{"Natürlich Abend", "Natürlich Abend"}, Case{"a/b\\c", "a_b_c"}, Case{"..", "___"},
                          Case{".", "__"}, Case{"", "_"}, Case{"x..y", "x..y"}, Case{"<b>\"x\"</b>", "_b__x___b_"},
                          Case{QString("a\nb\tc:d*e?f|g"), "a_b_c_d_e_f_g"}, Case{QString(300, 'n'), QString(100, 'n')}})
        EXPECT_EQ(HDRPresetsDockWidget::SafeFileName(c.in), c.out) << c.in.toStdString();
}

} // namespace
