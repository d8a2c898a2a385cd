// The usage counters and their file: name matching, sums and maxima, the file
// written on every call and read back by Python's configparser, first start
// and partial files, two threads counting at once, saturation, and the report.
#include "hdrstatistic.h"

#include "gui_test_support.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <limits>
#include <thread>

namespace {

// Gives each test a temporary folder of its own, so a test begins without a statistic.ini and its
// first HDRStatistic sees a first start unless write() has put a file there before. The assertion
// in SetUp stops the test when the folder could not be made.
class StatisticFile : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // The slash is part of the path: file() and the HDRStatistic constructor both take this as a
    // prefix to which the file name is joined directly.
    QString path() const { return folder.path() + QStringLiteral("/"); }
    QString file() const { return path() + QStringLiteral("statistic.ini"); }
    QJsonObject general() const { return TestSupport::readIniWithPython(file()).value("General").toObject(); }
    // The file's keys as written, read directly: quicker than Python where a
    // table of cases reads it many times.
    QMap<QString, QString> keys() const
    {
        QMap<QString, QString> result;
        QFile f(file());
        // A file that cannot be opened gives an empty map, so it shows up in the test as a failed
        // size or value check.
        if (!f.open(QIODevice::ReadOnly))
            return result;
        for (const QByteArray& line : f.readAll().split('\n')) {
            // The first '=' splits the line: "m_iUndoSaved=4" gives eq 12 and the value "4", and a
            // further '=' would stay in the value. The section line has no '=', gives -1 and is
            // skipped, as is a line with an empty key, where eq is 0.
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                result.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        return result;
    }
    void write(const QByteArray& text)
    {
        // Opening with WriteOnly truncates, so the text becomes the whole file. The file closes
        // when this function returns, so the text is on disk before a test constructs its
        // HDRStatistic. A failed ASSERT leaves only this helper; the calling test runs on.
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir folder;
};

TEST_F(StatisticFile, FirstStartWritesTheSixHeaderKeysAndAllCountersAtZero)
{
    // The construction alone has to write the file, as nothing is counted before general() reads
    // it.
    HDRStatistic statistic(path());
    const QJsonObject keys = general();
    ASSERT_FALSE(keys.contains("error")) << keys.value("error").toString().toStdString();
    // 105 is the six header keys plus the 99 counters.
    EXPECT_EQ(keys.size(), 105);
    EXPECT_EQ(keys.value("Title").toString(), "This values are generated for support and debug purposes.");
    EXPECT_EQ(keys.value("VERSION_FAMILY").toString(), "Zarod lumetra");
    EXPECT_EQ(keys.value("VERSION").toString(), "300");
    EXPECT_EQ(keys.value("VERSION_MAJOR").toString(), "6");
    EXPECT_EQ(keys.value("VERSION_MINOR").toString(), "63");
    EXPECT_EQ(keys.value("VERSION_BUILD").toString(), "3376");
    ASSERT_EQ(HDRStatistic::Counters().size(), 99u);
    // A table entry pairs the key used in the file with a pointer to the member, so one loop
    // compares both the file and the object.
    for (const HDRStatistic::SCounter& c : HDRStatistic::Counters()) {
        EXPECT_EQ(keys.value(c.name).toString(), "0") << c.name;
        EXPECT_EQ(statistic.*c.member, 0) << c.name;
    }
}

TEST_F(StatisticFile, TheFileOrderKeepsTheSingleImageCountersAfterTheSavedImages)
{
    const auto counters = HDRStatistic::Counters();
    QStringList names;
    for (const HDRStatistic::SCounter& c : counters)
        names << c.name;
    // removeDuplicates() returns how many names it took out, so 0 proves that all names differ.
    EXPECT_EQ(names.removeDuplicates(), 0);
    // Were the name missing, indexOf would give -1 and mid(0, 4) would start with
    // m_iProgramStarted, so the comparison below would fail.
    const int saved = int(names.indexOf("m_iImagesSaved"));
    EXPECT_EQ(names.mid(saved + 1, 4),
              QStringList({"m_iExposureSeriesLoaded", "m_iSingleImagesLoaded", "m_iLIFImports", "m_iLIFImagesLoaded"}));
    EXPECT_EQ(names.first(), "m_iProgramStarted");
    EXPECT_EQ(names.last(), "m_iSequencePlayerOpened");
}

// Every call writes the file; the table gives the counter's value after the
// call, starting from the values set beforehand.
TEST_F(StatisticFile, HandleValueMatchesExactNamesAddsSumsAndRaisesMaxima)
{
    // name is what HandleValue receives, counter is the one observed. They differ where a misspelt
    // name must leave the real counter alone.
    struct Case
    {
        const char* name;
        qint32 amount;
        const char* counter; // the counter to look at
        qint32 before;
        qint32 after;
    };
    // Names that differ in case, have a space at either end, are a mere prefix, are unknown or are
    // empty change nothing: 4 stays 4. Sums accept negative amounts, 2 and -5 giving -3. The three
    // maxima take an amount only when it is larger than the present value, not merely positive: -1
    // replaces -5.
    const Case cases[] = {
        {"m_iImagesSaved", 1, "m_iImagesSaved", 4, 5},
        {"m_iImagesSaved", 3, "m_iImagesSaved", 4, 7},
        {"m_iimagessaved", 1, "m_iImagesSaved", 4, 4},
        {"M_IIMAGESSAVED", 1, "m_iImagesSaved", 4, 4},
        {"m_iImagesSaved ", 1, "m_iImagesSaved", 4, 4},
        {" m_iImagesSaved", 1, "m_iImagesSaved", 4, 4},
        {"m_iImages", 1, "m_iImagesSaved", 4, 4},
        {"m_iNoSuchCounter", 1, "m_iImagesSaved", 4, 4},
        {"", 1, "m_iImagesSaved", 4, 4},
        {"m_iWindowsResetted", -1, "m_iWindowsResetted", 0, -1},
        {"m_iUndoSaved", -5, "m_iUndoSaved", 2, -3},
        {"m_iLargestImageLoaded", 100, "m_iLargestImageLoaded", 200, 200},
        {"m_iLargestImageLoaded", 200, "m_iLargestImageLoaded", 200, 200},
        {"m_iLargestImageLoaded", 201, "m_iLargestImageLoaded", 200, 201},
        {"m_iLargestImageLoaded", -7, "m_iLargestImageLoaded", 200, 200},
        {"m_iSeriesHighestImageAmount", 2, "m_iSeriesHighestImageAmount", 3, 3},
        {"m_iSeriesHighestImageAmount", 3, "m_iSeriesHighestImageAmount", 3, 3},
        {"m_iSeriesHighestImageAmount", 9, "m_iSeriesHighestImageAmount", 3, 9},
        {"m_iHighestPPCalcTime", 999, "m_iHighestPPCalcTime", 1000, 1000},
        {"m_iHighestPPCalcTime", 1000, "m_iHighestPPCalcTime", 1000, 1000},
        {"m_iHighestPPCalcTime", 1001, "m_iHighestPPCalcTime", 1000, 1001},
        {"m_iHighestPPCalcTime", -1, "m_iHighestPPCalcTime", -5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.name + "\" " + std::to_string(c.amount));
        // The folder is shared by all cases, so the file of the previous case has to go. Otherwise
        // the constructor would read its counters back and the check for other non-zero counters
        // would fail.
        QFile::remove(file());
        HDRStatistic statistic(path());
        for (const HDRStatistic::SCounter& counter : HDRStatistic::Counters()) {
            // QLatin1String compares the characters; comparing the two const char pointers would
            // compare addresses.
            if (QLatin1String(counter.name) == QLatin1String(c.counter))
                statistic.*counter.member = c.before;
        }
        // The constructor has just written the file. Removing it again makes the existence check
        // below prove that HandleValue wrote it, even for a name that matches nothing.
        QFile::remove(file());
        statistic.HandleValue(QString::fromLatin1(c.name), c.amount);
        EXPECT_EQ(statistic.Value(c.counter), c.after);
        ASSERT_TRUE(QFile::exists(file())) << "the file is written on every call";
        const QMap<QString, QString> written = keys();
        EXPECT_EQ(written.value(c.counter).toInt(), c.after);
        // The size also shows that an unknown name adds no key of its own.
        EXPECT_EQ(written.size(), 105);
        // No other counter moved.
        int nonZero = 0;
        // The comparison yields 0 or 1, so the sum counts the non-zero counters. The watched
        // counter accounts for the one that is allowed.
        for (const HDRStatistic::SCounter& counter : HDRStatistic::Counters())
            nonZero += statistic.*counter.member != 0;
        EXPECT_LE(nonZero, 1);
    }
}

TEST_F(StatisticFile, SumsSaturateAtTheThirtyTwoBitLimits)
{
    HDRStatistic statistic(path());
    constexpr qint32 top = std::numeric_limits<qint32>::max();
    constexpr qint32 bottom = std::numeric_limits<qint32>::min();
    // From zero this gives 2147483646, and the next call reaches the limit 2147483647 exactly,
    // still without clamping. The later calls would pass it, once by 1 and once by the whole
    // range, and must leave it there.
    statistic.HandleValue("m_iImagesSaved", top - 1);
    statistic.HandleValue("m_iImagesSaved", 1);
    EXPECT_EQ(statistic.m_iImagesSaved, top);
    statistic.HandleValue("m_iImagesSaved", 1);
    EXPECT_EQ(statistic.m_iImagesSaved, top);
    statistic.HandleValue("m_iImagesSaved", top);
    EXPECT_EQ(statistic.m_iImagesSaved, top);
    // Zero plus the lowest value is exactly -2147483648, so the call after it is the first that
    // has to be clamped.
    statistic.HandleValue("m_iWindowsResetted", bottom);
    statistic.HandleValue("m_iWindowsResetted", -1);
    EXPECT_EQ(statistic.m_iWindowsResetted, bottom);
    EXPECT_EQ(keys().value("m_iImagesSaved").toStdString(), std::to_string(top));
    EXPECT_EQ(keys().value("m_iWindowsResetted").toStdString(), std::to_string(bottom));
    // A later start reads the saturated values back.
    HDRStatistic again(path());
    // The first object is still alive here, so these values can only come from the file that the
    // HandleValue calls wrote, not from anything done on destruction.
    EXPECT_EQ(again.m_iImagesSaved, top);
    EXPECT_EQ(again.m_iWindowsResetted, bottom);
}

TEST_F(StatisticFile, APartialFileKeepsItsValuesZeroesTheRestAndTextReadsAsZero)
{
    // The file has to exist before the object does, since the constructor reads it. It mixes good
    // numbers, text, a fraction, a number above 2147483647 and an unknown key, and leaves out most
    // counters.
    write("[General]\nTitle=old\nVERSION=1\nVERSION_MAJOR=2\nm_iProgramStarted=17\nm_iImagesSaved=abc\n"
          "m_iUndoSaved=4.5\nm_iLargestImageLoaded=24000000\nm_iProjectsSaved=99999999999\nm_iUnknown=3\n");
    HDRStatistic statistic(path());
    EXPECT_EQ(statistic.m_iProgramStarted, 17);
    EXPECT_EQ(statistic.m_iImagesSaved, 0);
    // "4.5" counts as text and is not cut down to 4.
    EXPECT_EQ(statistic.m_iUndoSaved, 0);
    EXPECT_EQ(statistic.m_iProjectsSaved, 0) << "a value outside the 32-bit range is no count";
    EXPECT_EQ(statistic.m_iLargestImageLoaded, 24000000);
    EXPECT_EQ(statistic.m_iSingleImagesLoaded, 0);
    // The construction wrote the file back whole, with the program's header.
    const QJsonObject keys = general();
    EXPECT_EQ(keys.value("Title").toString(), "This values are generated for support and debug purposes.");
    EXPECT_EQ(keys.value("VERSION").toString(), "300");
    EXPECT_EQ(keys.value("VERSION_MAJOR").toString(), "6");
    EXPECT_EQ(keys.value("m_iProgramStarted").toString(), "17");
    EXPECT_EQ(keys.value("m_iImagesSaved").toString(), "0");
    EXPECT_EQ(keys.value("m_iSingleImagesLoaded").toString(), "0");
    // Only the presence of the known counters is checked, not the number of keys, so the test
    // leaves open what becomes of m_iUnknown.
    for (const HDRStatistic::SCounter& c : HDRStatistic::Counters())
        EXPECT_TRUE(keys.contains(c.name)) << c.name;
}

TEST_F(StatisticFile, ADamagedFileIsSetAsideAndCountingStartsAgain)
{
    // The section header lacks its closing bracket and control bytes follow. The 5 must not be
    // rescued from such a file: counting starts at 0, and the file is then whole again with its
    // 105 keys.
    write("[General\nm_iProgramStarted=5\n\x01\x02");
    HDRStatistic statistic(path());
    EXPECT_EQ(statistic.m_iProgramStarted, 0);
    EXPECT_EQ(keys().size(), 105);
}

TEST_F(StatisticFile, TwoThreadsCountingAtOnceLoseNothing)
{
    HDRStatistic statistic(path());
    auto count = [&statistic](const char* name) {
        for (int i = 0; i < 1000; ++i)
            statistic.HandleValue(QString::fromLatin1(name), 1);
    };
    // Both threads also share one counter, so a lost update shows there.
    std::thread gui([&] {
        count("m_iImagesSaved");
    });
    std::thread batch([&] {
        for (int i = 0; i < 1000; ++i) {
            statistic.HandleValue(QStringLiteral("m_iImagesSaved"), 1);
            statistic.HandleValue(QStringLiteral("m_iHighestPPCalcTime"), i);
        }
    });
    // Both joins must come before the checks: the members are read directly, without HandleValue,
    // so no thread may still be counting. The lambdas also hold references to locals of this test.
    gui.join();
    batch.join();
    // 1000 calls from each thread make 2000; a lost update would leave less. The maximum is fed 0
    // to 999 and so ends at 999.
    EXPECT_EQ(statistic.m_iImagesSaved, 2000);
    EXPECT_EQ(statistic.m_iHighestPPCalcTime, 999);
    const QJsonObject keys = general();
    EXPECT_EQ(keys.size(), 105);
    EXPECT_EQ(keys.value("m_iImagesSaved").toString(), "2000");
    EXPECT_EQ(keys.value("m_iHighestPPCalcTime").toString(), "999");
}

TEST_F(StatisticFile, AnUnwritableFolderStillCountsInMemory)
{
    // The subfolder does not exist, so the file cannot be created there. The failure must neither
    // throw nor undo the count.
    HDRStatistic statistic(path() + QStringLiteral("missing/"));
    statistic.HandleValue("m_iImagesSaved", 2);
    EXPECT_EQ(statistic.m_iImagesSaved, 2);
}

// --- The report -----------------------------------------------------------

QStringList rows(const QString& html)
{
    // Splits the report at its line breaks and strips the tags, so a part such as a font tag
    // followed by "Programmstarts: 0" becomes plain text. Headings and empty lines hold no ": "
    // and drop out, which leaves the counter rows.
    QStringList result;
    for (const QString& part : html.split(QStringLiteral("<br/>"))) {
        QString plain = part;
        plain.remove(QRegularExpression("<[^>]*>"));
        if (plain.contains(QStringLiteral(": ")))
            result << plain;
    }
    return result;
}

TEST_F(StatisticFile, TheReportShowsFortySixRowsAllZeroOnAFirstStart)
{
    HDRStatistic statistic(path());
    const QString text = statistic.CreateText();
    EXPECT_TRUE(text.startsWith("<center><font size=\"5\">Statistik<br/><br/></font><font size=\"4\">"
                                "Programmstarts: 0<br/><br/><b>Laden & Speichern</b><br/><br/>"
                                "Einzelbilder eingeladen: 0<br/>"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("Belichtungsreihe nach rechts rotiert: 0<br/></font></center>")) << text.toStdString();
    const QStringList shown = rows(text);
    EXPECT_EQ(shown.size(), 46);
    // The megapixel value is padded to six characters, hence the three spaces before 0.00; the
    // seconds have two decimals but no padding.
    for (const QString& row : shown) {
        if (row.startsWith("Größte geladene Bilddatei"))
            EXPECT_TRUE(row.endsWith(":   0.00")) << row.toStdString();
        else if (row.startsWith("Aufwendigste Berechnung"))
            EXPECT_TRUE(row.endsWith(": 0.00")) << row.toStdString();
        else
            EXPECT_TRUE(row.endsWith(": 0")) << row.toStdString();
    }
    // Groups and sections: the break after a group, one more after a section.
    EXPECT_TRUE(text.contains("Addons entfernt: 0<br/><br/><br/><b>Post-Processing & Voreinstellungen</b>"));
    EXPECT_TRUE(text.contains("Ergebnisbilder gespeichert: 0<br/><br/>Bestehende Projekte"));
    EXPECT_TRUE(text.contains("Echtzeit Animationsmodus: 0<br/><br/>Voreinstellungen erzeugt"));
    EXPECT_EQ(statistic.CreateText(), text) << "a second opening builds the same text";
}

TEST_F(StatisticFile, TheReportConvertsPixelsAndMilliseconds)
{
    struct Case
    {
        qint32 pixels;
        const char* megapixels;
        qint32 milliseconds;
        const char* seconds;
    };
    // 123456789 pixels are 123.456789 megapixels, shown as 123.46, and 999 ms round up to 1.00 s.
    // 2000.00 is wider than the six characters and must not be cut.
    const Case cases[] = {
        {24000000, ":  24.00", 1234, ": 1.23"},
        {123456789, ": 123.46", 999, ": 1.00"},
        {2000000000, ": 2000.00", 0, ": 0.00"},
    };
    HDRStatistic statistic(path());
    for (const Case& c : cases) {
        // The members are set directly because HandleValue would keep the larger value, and the
        // times fall from 1234 to 0 over the cases.
        statistic.m_iLargestImageLoaded = c.pixels;
        statistic.m_iHighestPPCalcTime = c.milliseconds;
        const QString text = statistic.CreateText();
        // Including the line break in the search text makes surplus digits after the second
        // decimal fail.
        EXPECT_TRUE(text.contains(QStringLiteral("Größte geladene Bilddatei (in Megapixel)") + c.megapixels + "<br/>"))
            << c.pixels;
        EXPECT_TRUE(text.contains(QStringLiteral("Aufwendigste Berechnung (in Sekunden)") + c.seconds + "<br/>"))
            << c.milliseconds;
    }
    // Different values for saved and loaded would reveal two swapped rows, and -2 shows that the
    // sign is kept.
    statistic.m_iUndoSaved = 3;
    statistic.m_iUndoLoaded = 1;
    statistic.m_iWindowsResetted = -2;
    const QString text = statistic.CreateText();
    EXPECT_TRUE(text.contains("Gesicherte Wiederherstellungspunkte: 3<br/>Geladene Wiederherstellungspunkte: 1<br/>"));
    EXPECT_TRUE(text.contains("Fenster zurückgesetzt: -2<br/>"));
}

} // namespace
