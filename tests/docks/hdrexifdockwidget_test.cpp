/*
 * Checks the EXIF dock against what exiftool reads from the same file: the values in its tables,
 * the sections it shows and their heights, and the map address behind its GPS button. Each test
 * loads a picture as the master of a new series, passes it to the dock and then hides and shows
 * the dock, since the button follows the position only at a show. A recording opener takes the
 * place of the real one, so a click leaves an address to inspect. One test reads installed phone
 * photos and is skipped without them; the other makes its own tagged pictures with convert and
 * exiftool.
 */
#include "exposure.h"
#include "exposureseries.h"
#include "hdrcollapsible.h"
#include "hdrexifdockwidget.h"
#include "MP_settings.h"
#include "urlopener.h"

#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <cmath>
#include <memory>

namespace {

const char* kPhoneFolder = "/usr/share/forensics-samples/original-files/";

// Returns the trimmed output, or a null string if the program does not start, takes longer than 30
// seconds or ends with a code other than 0. A successful run that prints nothing also gives an
// empty result.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The file goes last, after the options. An empty result means that the tag is absent or that the
// run failed.
QString exiftool(const QString& path, const QStringList& args)
{
    return run(QStringLiteral("exiftool"), QStringList(args) << path);
}

// The value cell of a tag's row in a category table, unescaped.
QString cellValue(const QString& table, const QString& key)
{
    // The key is escaped because it is matched as plain text. The value may hold no raw angle
    // bracket, so a cell whose text was not escaped by the dock does not match and yields a null
    // string.
    const QRegularExpression row(QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">([^<]*)</TD>")
                                     .arg(QRegularExpression::escape(key)));
    const auto m = row.match(table);
    if (!m.hasMatch())
        return QString();
    QString v = m.captured(1);
    v.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // The ampersand is restored last. Done first, it would turn a literal &amp;lt; into &lt; and
    // then into a bracket that the tag never held.
    v.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return v;
}

double leadingNumber(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("^[^0-9.]+")));
    return text.toDouble();
}

struct ExifDockTest : ::testing::Test
{
    void SetUp() override
    {
        TestSupport::ensureApplication();
        Platform::SetUrlOpener(&opener);
    }
    void TearDown() override
    {
        // The opener is a member of this fixture, so the global pointer to it is cleared before it
        // goes away.
        Platform::SetUrlOpener(nullptr);
        series.reset();
    }

    // A series whose master is the picture (the dock reads the master's GPS).
    CExposure* load(const QString& path)
    {
        // Not deleted here: the picture goes with the series it is appended to, so the returned
        // pointer is valid only until the next load or reset of the series.
        auto* picture = new CExposure;
        picture->SetFilePath(path);
        picture->m_bMaster = true;
        // The old series goes first: its destructor clears the global series.
        series.reset();
        series = std::make_unique<CExposureSeries>();
        series->m_vecExposures.append(picture);
        series->m_pMaster = picture;
        return picture;
    }

    // Every visible section open: 17 x rows + 67; closed: 50. Visible are
    // exactly the categories with a title.
    void checkSections(const HDRExifDockwidget& dock, const QString& what)
    {
        for (int i = 0; i < HDRExifDockwidget::kSections; ++i) {
            const HDRCollapsible* section = dock.m_pCategories[i];
            // Tables are numbered from 1, the section array from 0.
            const QString table = dock.ShownTable(static_cast<unsigned>(i + 1));
            if (section->isHidden())
                continue;
            // Counted without regard to case, so a row tag in either spelling that came in through
            // a tag text would count too. The name cells counted below are only those the dock
            // writes, and the two numbers would then differ.
            const int rows = static_cast<int>(table.count(QStringLiteral("<tr>"), Qt::CaseInsensitive));
            // Tag texts cannot add rows: every row opened has its own name cell.
            EXPECT_EQ(rows, static_cast<int>(table.count(QStringLiteral("<TD width=\"125\">"))))
                << what.toStdString() << " section " << i + 1;
            // An open section with 10 rows is 17 * 10 + 67 = 237 high.
            EXPECT_EQ(section->height(), section->IsOpened() ? 17 * rows + 67 : 50)
                << what.toStdString() << " section " << i + 1;
        }
    }

    Platform::RecordingUrlOpener opener;
    std::unique_ptr<CExposureSeries> series;
};

TEST_F(ExifDockTest, PhoneJpegsShowTheirValuesAndMapAddress)
{
    if (!QFileInfo::exists(QString::fromLatin1(kPhoneFolder)))
        GTEST_SKIP() << "forensics-samples-files is not installed";
    const QStringList photos = {QStringLiteral("pic1/IMG_20200827_231612.jpg"), QStringLiteral("pic1/IMG_1054.JPG"),
                                QStringLiteral("pic2/IMG_20200124_231153.jpg")};
    HDRExifDockwidget dock(QStringLiteral("Exif"), nullptr);
    dock.show();
    for (const QString& name : photos) {
        const QString path = QString::fromLatin1(kPhoneFolder) + name;
        CExposure* picture = load(path);
        dock.UpdateExif(picture);
        // The button's visibility is brought up to date when the dock is shown, so it has to be
        // hidden and shown again after each update.
        dock.hide();
        dock.show();
        checkSections(dock, name);
        EXPECT_FALSE(dock.m_pCategories[0]->isHidden()) << name.toStdString();
        EXPECT_TRUE(dock.m_pCategories[6]->isHidden()) << name.toStdString();
        const QString main = dock.ShownTable(1);
        const QString advanced = dock.ShownTable(2);
        EXPECT_EQ(cellValue(main, QStringLiteral("Make")), exiftool(path, {QStringLiteral("-s3"), QStringLiteral("-Make")}));
        // The file's text may end in blanks, which exiftool leaves out.
        EXPECT_EQ(cellValue(main, QStringLiteral("Model")).trimmed(),
                  exiftool(path, {QStringLiteral("-s3"), QStringLiteral("-Model")}));
        // Both print the f-number rounded to one decimal.
        EXPECT_NEAR(leadingNumber(cellValue(advanced, QStringLiteral("FNumber"))),
                    exiftool(path, {QStringLiteral("-s3"), QStringLiteral("-FNumber")}).toDouble(), 1e-9);
        // The same value under two names: the dock lists it as ISOSpeedRatings, exiftool as ISO.
        EXPECT_EQ(cellValue(advanced, QStringLiteral("ISOSpeedRatings")),
                  exiftool(path, {QStringLiteral("-s3"), QStringLiteral("-ISO")}));

        const QString lat = exiftool(path, {QStringLiteral("-n"), QStringLiteral("-s3"), QStringLiteral("-GPSLatitude")});
        const bool hasGps = !lat.isEmpty();
        // A GPS directory may hold no position (the camera had no fix).
        const bool hasGpsTags = !exiftool(path, {QStringLiteral("-s3"), QStringLiteral("-GPS:all")}).isEmpty();
        // The section depends on any GPS tag being there, the button on an actual position. A
        // photo with GPS tags but no fix must show the first and not the second.
        EXPECT_EQ(!dock.m_pCategories[2]->isHidden(), hasGpsTags) << name.toStdString();
        EXPECT_EQ(dock.m_pGPSButton->isVisible(), hasGps) << name.toStdString();
        opener.m_Opened.clear();
        // The click is sent in both cases; without a position it must open nothing.
        QTest::mouseClick(dock.m_pGPSButton, Qt::LeftButton);
        if (!hasGps) {
            EXPECT_TRUE(opener.m_Opened.isEmpty());
            continue;
        }
        ASSERT_EQ(opener.m_Opened.size(), 1);
        const QString lon = exiftool(path, {QStringLiteral("-n"), QStringLiteral("-s3"), QStringLiteral("-GPSLongitude")});
        // The address has to end in zoom level 17, latitude and longitude, each as a decimal
        // number with an optional minus sign.
        const QRegularExpression fragment(QStringLiteral("#map=17/(-?[0-9.]+)/(-?[0-9.]+)$"));
        const auto m = fragment.match(opener.m_Opened.first());
        ASSERT_TRUE(m.hasMatch()) << opener.m_Opened.first().toStdString();
        EXPECT_TRUE(opener.m_Opened.first().startsWith(QString::fromLatin1(HDRExifDockwidget::kDefaultMapBaseAddress)));
        // 1e-5 degrees of latitude is about one metre on the ground.
        EXPECT_NEAR(m.captured(1).toDouble(), lat.toDouble(), 1e-5);
        EXPECT_NEAR(m.captured(2).toDouble(), lon.toDouble(), 1e-5);
    }
}

// Owns the folder of the generated pictures, which is deleted with it, so it must outlive every
// use of the paths that make returns.
struct Fixture
{
    QTemporaryDir dir;
    QString make(const QString& name, const QStringList& tags)
    {
        const QString path = dir.filePath(name);
        // Convert prints nothing when it succeeds, so an empty result alone is no failure; only if
        // the file is missing as well does make give up.
        if (run(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("64x48"), QStringLiteral("xc:gray50"),
                                            path})
                .isNull() &&
            !QFileInfo::exists(path))
            return QString();
        QStringList args = tags;
        // Without this option exiftool would leave a backup copy of the untagged picture in the
        // folder.
        args << QStringLiteral("-overwrite_original") << path;
        QProcess p;
        p.start(QStringLiteral("exiftool"), args);
        p.waitForFinished(30000);
        return p.exitCode() == 0 ? path : QString();
    }
};

TEST_F(ExifDockTest, TaggedFixtures)
{
    Fixture f;
    // Holds formatting, a link and a table row, so that unescaped text would show up as a changed
    // value, a live link or an extra row.
    const QString markup = QStringLiteral("<b>bold</b> <a href=\"https://example.org/\">link</a> <tr><td>x</td></tr>");
    const QString tagged = f.make(
        QStringLiteral("tagged.jpg"),
        {QStringLiteral("-Make=Maker <i>Inc</i>"), QStringLiteral("-Model=Cam 1"), QStringLiteral("-FNumber=5.6"),
         QStringLiteral("-ISO=400"), QStringLiteral("-ImageDescription=") + markup,
         QStringLiteral("-GPSLatitude=33.8688"), QStringLiteral("-GPSLatitudeRef=S"),
         QStringLiteral("-GPSLongitude=151.2093"), QStringLiteral("-GPSLongitudeRef=W")});
    const QString plain = f.make(QStringLiteral("plain.jpg"), {QStringLiteral("-Make=Plain"), QStringLiteral("-Model=P")});
    ASSERT_FALSE(tagged.isEmpty());
    ASSERT_FALSE(plain.isEmpty());

    HDRExifDockwidget dock(QStringLiteral("Exif"), nullptr);
    dock.show();
    CExposure* picture = load(tagged);
    dock.UpdateExif(picture);
    dock.hide();
    dock.show();
    checkSections(dock, QStringLiteral("tagged"));
    const QString main = dock.ShownTable(1);
    EXPECT_EQ(cellValue(main, QStringLiteral("Make")), QStringLiteral("Maker <i>Inc</i>"));
    // The text comes back unchanged only if the dock escaped all of it, because cellValue stops at
    // a raw bracket.
    EXPECT_EQ(cellValue(main, QStringLiteral("ImageDescription")), markup);
    // The markup shows as text in the browser and makes no link.
    const QString shown = dock.m_pCategoryTexts[0]->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("<tr><td>x</td></tr>"))) << shown.toStdString();
    // The quotes of text that was merely escaped are not written this way in the browser's HTML,
    // so a match would mean a real link.
    EXPECT_FALSE(dock.m_pCategoryTexts[0]->toHtml().contains(QStringLiteral("href=\"https://example.org/\"")));
    // The maker note header (if any) is plain text.
    for (const HDRCollapsible* section : dock.m_pCategories)
        EXPECT_EQ(section->TitleLabel()->textFormat(), Qt::PlainText);

    // Signs of S and W; the numbers as exiftool reads them.
    ASSERT_TRUE(dock.m_pGPSButton->isVisible());
    // The diagnostic output is a global setting, so it is on only for this one click and off again
    // before any check that could end the test.
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    QTest::mouseClick(dock.m_pGPSButton, Qt::LeftButton);
    const std::string log = testing::internal::GetCapturedStdout();
    MP_UI_SetShowExecuteKernelOutput(0);
    ASSERT_EQ(opener.m_Opened.size(), 1);
    // The diagnostic line names the map page, never the position.
    EXPECT_NE(log.find(std::string("OpenURL: ") + HDRExifDockwidget::kDefaultMapBaseAddress + "\n"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("#map="), std::string::npos) << log;
    // Only the first digits are searched, so a position printed with fewer decimals would be found
    // as well.
    EXPECT_EQ(log.find("33.86"), std::string::npos) << log;
    EXPECT_EQ(log.find("151.2"), std::string::npos) << log;
    // Here the minus signs are required: the tags hold 33.8688 and 151.2093 without a sign, and
    // only the references S and W make them negative.
    const QRegularExpression fragment(QStringLiteral("#map=17/(-[0-9.]+)/(-[0-9.]+)$"));
    const auto m = fragment.match(opener.m_Opened.first());
    ASSERT_TRUE(m.hasMatch()) << opener.m_Opened.first().toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(),
                exiftool(tagged, {QStringLiteral("-n"), QStringLiteral("-s3"), QStringLiteral("-GPSLatitude")}).toDouble(),
                1e-5);
    EXPECT_NEAR(m.captured(2).toDouble(),
                exiftool(tagged, {QStringLiteral("-n"), QStringLiteral("-s3"), QStringLiteral("-GPSLongitude")}).toDouble(),
                1e-5);

    // Without GPS tags: no GPS section, and no button at the next show.
    CExposure* second = load(plain);
    dock.UpdateExif(second);
    // The section disappears with the update itself, while the button is checked only after the
    // next show.
    EXPECT_TRUE(dock.m_pCategories[2]->isHidden());
    dock.hide();
    dock.show();
    EXPECT_FALSE(dock.m_pGPSButton->isVisible());

    // The shown picture goes away; collapsing a section afterwards reads only
    // the dock's own copy.
    series.reset();
    // Taken while the section is open; the later comparison with 50 makes sure that the click
    // really changed the height.
    const int before = dock.m_pCategories[0]->height();
    QTest::mouseClick(dock.m_pCategories[0]->Header(), Qt::LeftButton);
    EXPECT_FALSE(dock.m_pCategories[0]->IsOpened());
    EXPECT_EQ(dock.m_pCategories[0]->height(), 50);
    EXPECT_NE(before, 50);
    QTest::mouseClick(dock.m_pCategories[0]->Header(), Qt::LeftButton);
    // Reopening must give the full height for the same rows, now that no picture is left to read
    // them from.
    checkSections(dock, QStringLiteral("after delete"));
    // A project reset forgets the tables; sizes stay until the next update.
    dock.ClearExif();
    dock.ShowDefaultCategories();
    EXPECT_TRUE(dock.ShownTable(1).isEmpty());
}

} // namespace
