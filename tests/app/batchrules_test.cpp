/*
 * Checks the batch rules through their return values alone: folder scans, series and file names,
 * progress lines, layout heights and preview progress. Most tests walk a table of inputs with
 * expected results and print the row's text or input when a comparison fails. The scan and
 * free-name tests work on real files, which they create in a temporary folder of their own.
 */
#include "batchrules.h"

#include "app_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Missing parent folders are made first, so a name such as sub/IMG_0004.jpg works. A failed ASSERT
// leaves just this helper; the calling test runs on.
void touch(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Without a slash lastIndexOf gives -1, so mid(0) keeps the whole string.
QStringList names(const QStringList& paths)
{
    QStringList result;
    for (const QString& p : paths)
        result << p.mid(p.lastIndexOf('/') + 1);
    return result;
}

TEST(BatchScan, OrderAndFilters)
{
    AppTest::application();
    QTemporaryDir dir;
    const QString d = dir.path();
    for (const char* name : {"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG", "readme.txt", "noext", "PHOTO.NEF",
                             "scan.tif32", "b.Png", "sub/IMG_0004.jpg"})
        touch(d + "/" + name);
    struct Case
    {
        const char* what;
        bool recursive;
        int bits;
        const char* filter;
        QStringList expected;
    };
    // Names sort descending without regard to case: b.Png comes after IMG_0001.JPG, although a
    // lower-case b has the higher character code. The filter ignores case too, as "/img" finds the
    // IMG files.
    const Case cases[] = {
        {"all pictures, newest name first", false, BatchRules::eAll, "",
         {"scan.tif32", "PHOTO.NEF", "IMG_0003.JPG", "IMG_0002.JPG", "IMG_0001.JPG", "b.Png"}},
        {"Jpeg with 0002", false, BatchRules::eJPEG, "0002", {"IMG_0002.JPG"}},
        {"the filter starts at the slash", false, BatchRules::eJPEG, "/img",
         {"IMG_0003.JPG", "IMG_0002.JPG", "IMG_0001.JPG"}},
        {"a name inside the path is not compared", false, BatchRules::eJPEG, "sub", {}},
        {"camera RAW", false, BatchRules::eRAW, "", {"PHOTO.NEF"}},
        {"HDR formats take no .tif32", false, BatchRules::eHDR, "", {}},
        {"TIFF takes .tif32", false, BatchRules::eTIFF, "", {"scan.tif32"}},
        {"sub-folders", true, BatchRules::eJPEG, "",
         {"IMG_0004.jpg", "IMG_0003.JPG", "IMG_0002.JPG", "IMG_0001.JPG"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(BatchRules::ScanFolder(d, c.recursive, c.bits, c.filter)), c.expected) << c.what;
    EXPECT_TRUE(BatchRules::ScanFolder(QString(), false, BatchRules::eAll, "").isEmpty());
}

TEST(BatchNames, SeriesTitles)
{
    struct Case
    {
        const char* file;
        bool extension;
        const char* title;
    };
    // Only the last dot separates the extension, so a.b.jpg gives a.b; a wanted extension is
    // joined with an underscore.
    const Case cases[] = {{"/a/IMG_0815.CR2", false, "IMG_0815"},
                          {"/a/IMG_0815.CR2", true, "IMG_0815_CR2"},
                          {"/a/a.b.jpg", false, "a.b"},
                          {"/a/a.b.jpg", true, "a.b_jpg"},
                          {"/a/noext", false, "noext"}};
    for (const Case& c : cases)
        EXPECT_EQ(BatchRules::SeriesTitle(c.file, c.extension), c.title) << c.file;
}

TEST(BatchNames, FreeFilePaths)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    // A free name comes back without a number. Once it is taken, numbers count up from 0: with
    // Bild.jpg and Bild_0.jpg present the next is Bild_1.jpg.
    EXPECT_EQ(BatchRules::FreeFilePath(d, "Bild", ".jpg"), d + "/Bild.jpg");
    touch(d + "/Bild.jpg");
    touch(d + "/Bild_0.jpg");
    EXPECT_EQ(BatchRules::FreeFilePath(d, "Bild", ".jpg"), d + "/Bild_1.jpg");
    touch(d + "/Bild.exr");
    EXPECT_EQ(BatchRules::FreeFilePath(d, "Bild", ".exr"), d + "/Bild_0.exr");
    // Another extension is another name.
    EXPECT_EQ(BatchRules::FreeFilePath(d, "Bild", ".png"), d + "/Bild.png");
}

TEST(BatchNames, StatusLines)
{
    struct Case
    {
        int done, checked;
        double ms;
        const char* line;
    };
    // The estimate is the average time per finished series times the series left: 75000 ms / 2 x 3
    // = 112500 ms, cut to 112 s, or 1 minute 52 seconds. Zero seconds are dropped but the blank
    // after the minutes stays. Under one second, or with nothing left, no estimate appears.
    const Case cases[] = {
        {2, 5, 75000.0, "2/5 abgeschlossen - geschätze Restzeit: 1 Minute 52 Sekunden"},
        {1, 2, 61000.0, "1/2 abgeschlossen - geschätze Restzeit: 1 Minute 1 Sekunde"},
        {1, 3, 90000.0, "1/3 abgeschlossen - geschätze Restzeit: 3 Minuten "},
        {1, 2, 500.0, "1/2 abgeschlossen"},
        {5, 5, 75000.0, "5/5 abgeschlossen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BatchRules::StatusLine(c.done, c.checked, c.ms), QString::fromUtf8(c.line)) << c.line;
}

// The time left in French, with the space French puts before the colon (a
// run's log shows it only after a series that took a second or more).
TEST(BatchNames, FrenchStatusLinesPutASpaceBeforeTheColon)
{
    AppTest::application();
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral(LUMETRA_BUILD_DIR "/translations/vezurizere_fr_FR.qm")));
    QCoreApplication::installTranslator(&french);
    EXPECT_EQ(BatchRules::StatusLine(2, 5, 75000.0).toStdString(), "2/5 terminé - temps restant estimé : 1 minute 52 secondes");
    // The translator is application-wide; left installed, it would turn the German texts other
    // tests expect into French.
    QCoreApplication::removeTranslator(&french);
}

TEST(BatchNames, ResortNames)
{
    struct Case
    {
        const char* mask;
        int series, picture;
        const char* file;
        const char* name;
    };
    // The first run of # takes the series and the second the picture, zero-padded to the run's
    // length; further runs become 0. A number wider than its run is kept whole (123 in ##). A
    // missing run is appended, as _012 for the series and _03 for the picture. An empty mask keeps
    // the file's own name.
    const Case cases[] = {
        {"Name_###_##", 1, 2, "IMG_1.jpg", "Name_001_02.jpg"},
        {"Name_###_##", 3, 1, "IMG_1.jpg", "Name_003_01.jpg"},
        {"Serie#", 4, 7, "x.tif", "Serie4_07.tif"},
        {"Bild", 12, 3, "x.png", "Bild_012_03.png"},
        {"", 12, 3, "IMG_0001.JPG", "IMG_0001.JPG"},
        {"#_#_#_#_#_#_#", 5, 6, "x.jpg", "5_6_0_0_0_0_0.jpg"},
        {"##", 123, 4, "noext", "123_04"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BatchRules::ResortFileName(c.mask, c.series, c.picture, c.file), c.name) << c.mask;
    EXPECT_EQ(BatchRules::SanitiseMask("a/b%c"), "a_b_c");
    EXPECT_EQ(BatchRules::SanitiseMask("Name_#&$ (1)+-"), "Name_#&$ (1)+-");
}

TEST(BatchLayout, SeriesAreaAndPreviewProgress)
{
    struct Height
    {
        bool browser, compact;
        int main, area;
    };
    // Compact holds the area at 120 even in a window of 1000, where the normal layout gives 410.
    const Height heights[] = {{true, false, 700, 265},  {false, false, 700, 120}, {true, false, 1000, 530},
                              {false, false, 1000, 410}, {false, true, 1000, 120}};
    for (const Height& h : heights)
        EXPECT_EQ(BatchRules::SeriesAreaHeight(h.browser, h.compact, h.main), h.area) << h.main;
    // The picture index counts from 0, so 9 of 10 is the last one and must reach exactly 100.
    EXPECT_EQ(BatchRules::PreviewProgress(100, 0, 10), 82);
    EXPECT_EQ(BatchRules::PreviewProgress(100, 9, 10), 100);
    EXPECT_EQ(BatchRules::PreviewProgress(100, 249, 250), 100);
}

} // namespace
