// The supported-camera list and its window: the table's entries and makers,
// the text for all makers and for one, and the export read back by Python's
// HTML parser with the browser opener recorded.
#include "hdrrawformatwindow.h"

#include "GUI_ComboBox.h"
#include "raw_test_support.h"
#include "readonly_folder.h"
#include "urlopener.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItemModel>
#include <QTextBrowser>
#include <QUrl>

#include <memory>
#include <utility>

namespace {

// Makers in table order with their number of models.
const std::pair<const char*, int> kMakers[] = {
    {"AgfaPhoto", 1}, {"Alcatel", 1}, {"Apple", 12}, {"ARRIRAW", 1}, {"AVT", 5}, {"Baumer", 1}, {"BlackMagic", 8},
    {"Canon", 140}, {"Casio", 47}, {"Contax", 1}, {"Creative", 1}, {"Digital", 2}, {"DJI", 5}, {"DXO", 1},
    {"Epson", 3}, {"Foculus", 1}, {"FujiFilm", 77}, {"Gione", 1}, {"GITUP", 2}, {"Google", 2}, {"Hasselblad", 33},
    {"HTC", 5}, {"Huawei", 4}, {"Imacon", 6}, {"ISG", 1}, {"Ikonoskop", 2}, {"Kinefinity", 3}, {"Kodak", 42},
    {"Konica", 2}, {"Leaf", 37}, {"Lenovo", 1}, {"Leica", 42}, {"LG", 4}, {"Logitech", 1}, {"Mamiya", 1},
    {"Matrix", 1}, {"Meizy", 1}, {"Micron", 1}, {"Minolta", 15}, {"Motorola", 1}, {"Nikon", 92}, {"Nokia", 6},
    {"Olympus", 71}, {"OmniVision", 5}, {"OnePlus", 3}, {"Panasonic", 97}, {"PARROT", 2}, {"Pentax", 41},
    {"PhaseOne", 31}, {"Photron", 1}, {"Pixelink", 1}, {"Polaroid", 1}, {"RaspberryPi", 2}, {"Ricoh", 14},
    {"Rollei", 1}, {"RoverShot", 1}, {"Samsung", 35}, {"Sarnoff", 1}, {"Seitz", 4}, {"Sigma", 21}, {"Sinar", 10},
    {"SMaL", 3}, {"Sony", 83}, {"STV680", 1}, {"PtGrey", 1}, {"JaiPulnix", 2}, {"SVS", 1}, {"Yi", 1}, {"YUNEEC", 3},
    {"Xiaomi", 2}, {"Xiaoyi", 1},
};

class RawformatWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the window exists, so an export in these tests is recorded and does not start
        // a browser.
        Platform::SetUrlOpener(&m_opener);
        m_window = std::make_unique<HDRRawformatWindow>(nullptr);
    }
    // The global must not outlive m_opener, which is destroyed with the fixture after this.
    void TearDown() override { Platform::SetUrlOpener(nullptr); }

    int HeadingCount(const QString& maker) const
    {
        // The name is escaped and tied to the opening tag, so a short maker name cannot match
        // inside a longer one. For Canon the pattern finds Canon (140) and captures 140.
        const QRegularExpression heading(QStringLiteral("<u>") + QRegularExpression::escape(maker)
                                         + QStringLiteral(R"( \((\d+)\)</u>)"));
        const QRegularExpressionMatch match = heading.match(m_window->Text());
        // -1 tells a heading that is not there from one that shows a count of 0.
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    ScopedHome m_home;
    Platform::RecordingUrlOpener m_opener;
    std::unique_ptr<HDRRawformatWindow> m_window;
};

TEST_F(RawformatWindowTest, TheListHoldsEveryCameraOnceAndTheMakersInTableOrder)
{
    const QStringList& cameras = m_window->m_listCameras;
    // An ASSERT, because first and last below need a list that is not empty.
    ASSERT_EQ(cameras.size(), 1053);
    // A set drops duplicates, so equal sizes mean that no camera is listed twice.
    EXPECT_EQ(QSet<QString>(cameras.begin(), cameras.end()).size(), 1053);
    EXPECT_EQ(cameras.first(), QStringLiteral("AgfaPhoto DC-833m"));
    EXPECT_EQ(cameras.last(), QStringLiteral("Xiaoyi YIAC3 (YI 4k)"));
    // The maker is the part before the first space and the model is the rest. A leading or double
    // blank would give an empty maker or a model that starts with a blank, and an entry without a
    // space would have no model.
    for (const QString& entry : cameras) {
        EXPECT_FALSE(entry.contains(QStringLiteral("  ")) || entry.trimmed() != entry) << entry.toStdString();
        EXPECT_TRUE(entry.contains(QLatin1Char(' '))) << entry.toStdString();
    }

    const QStringList& makers = m_window->m_listProducers;
    // Guards the index into makers in the loop below.
    ASSERT_EQ(makers.size(), 71);
    int total = 0;
    for (int i = 0; i < 71; ++i) {
        // The position is compared too, so a new maker has to be entered at the same place in
        // kMakers.
        EXPECT_EQ(makers[i], QString::fromLatin1(kMakers[i].first)) << i;
        int count = 0;
        for (const QString& entry : cameras)
            count += entry.section(QLatin1Char(' '), 0, 0) == makers[i] ? 1 : 0;
        EXPECT_EQ(count, kMakers[i].second) << kMakers[i].first;
        total += count;
    }
    // A camera whose first word is not among the makers would be counted nowhere and leave this
    // sum short.
    EXPECT_EQ(total, 1053);

    // The filter: all makers, a separator that cannot be chosen, the makers.
    GUI::CComboBox* filter = m_window->m_pProducerComboBox;
    // 71 makers plus the entry for all and the separator. Maker i therefore stands at row i + 2,
    // the first at row 2 and the last at row 72.
    ASSERT_EQ(filter->count(), 73);
    EXPECT_EQ(filter->itemText(2), QStringLiteral("AgfaPhoto"));
    EXPECT_EQ(filter->itemText(72), QStringLiteral("Xiaoyi"));
    EXPECT_FALSE(filter->IsItemSelectable(1));
}

TEST_F(RawformatWindowTest, TheTextForAllMakersHoldsEveryGroupWithItsCount)
{
    m_window->CreateText();
    const QString& text = m_window->Text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<center><p><font size=6><b>")));
    EXPECT_TRUE(text.contains(QStringLiteral(" (1053)</b>")));
    // The italic line names the chosen maker, so it must not appear while all makers are shown.
    EXPECT_FALSE(text.contains(QStringLiteral("<i>")));
    int sum = 0;
    for (const auto& [maker, count] : kMakers) {
        EXPECT_EQ(HeadingCount(QString::fromLatin1(maker)), count) << maker;
        // A heading that is not found would add -1 here and spoil the sum.
        sum += HeadingCount(QString::fromLatin1(maker));
    }
    EXPECT_EQ(sum, 1053);
    // Two-word makers stand under their first word.
    EXPECT_TRUE(text.contains(QStringLiteral("<p>Bolex D16M</p>")));
    // Only the first word is cut off, so what is left of an entry can be a single plain word.
    EXPECT_TRUE(text.contains(QStringLiteral("<p>format</p>")));
}

TEST_F(RawformatWindowTest, TheFilterShowsOneMakerWithItsModelsWithoutTheMakerWord)
{
    GUI::CComboBox* filter = m_window->m_pProducerComboBox;
    filter->setCurrentIndex(filter->findText(QStringLiteral("Canon"))); // rebuilds the text
    const QString& text = m_window->Text();
    // The title keeps the size of the whole list under a filter; only the heading below it shows
    // the maker's own 140.
    EXPECT_TRUE(text.contains(QStringLiteral(" (1053)</b>")));
    EXPECT_TRUE(text.contains(QStringLiteral(": Canon</i>")));
    EXPECT_EQ(HeadingCount(QStringLiteral("Canon")), 140);
    EXPECT_EQ(text.count(QStringLiteral("<u>")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("<p>EOS 5D</p>")));
    EXPECT_FALSE(text.contains(QStringLiteral("Canon EOS")));
    // Read from the browser widget and not from Text, which shows that the rebuilt text also
    // reached the screen. 79 of the 140 models belong to this series.
    EXPECT_EQ(m_window->m_pTextBrowser->toPlainText().count(QStringLiteral("PowerShot")), 79);

    filter->setCurrentIndex(filter->findText(QStringLiteral("AgfaPhoto")));
    // A second choice has to replace the first maker's text, not add to it.
    EXPECT_EQ(HeadingCount(QStringLiteral("AgfaPhoto")), 1);
}

TEST_F(RawformatWindowTest, TheExportIsACompletePageThatTheBrowserOpens)
{
    // A long older file. If the export wrote over it without cutting it off, leftover x bytes
    // would follow the page and the comparison below would fail.
    m_home.WriteDataFile(QStringLiteral("rawformat.html"), QByteArray(100000, 'x'));
    m_window->show(); // builds the text
    m_window->browserClicked();
    const QString path = HDRRawformatWindow::ExportPath();
    // Exactly one address, a file URL in encoded form, so a blank in the path would appear as %20.
    ASSERT_EQ(m_opener.m_Opened, QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)});

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is the text shown in the window with a font tag in front and a line end behind, in
    // UTF-8.
    EXPECT_EQ(file.readAll(), (QStringLiteral("<font face=Arial,Verdana>") + m_window->Text() + QLatin1Char('\n')).toUtf8());

    const QString out = RunPython(QStringLiteral(R"(
import sys
from html.parser import HTMLParser
class Count(HTMLParser):
    def __init__(self):
        super().__init__(); self.headings = 0; self.entries = 0; self.size = []
    def handle_starttag(self, tag, attrs):
        if tag == "u": self.headings += 1
        if tag == "font": self.size.append(dict(attrs).get("size"))
        if tag == "p" and self.size and self.size[-1] == "5": self.entries += 1
    def handle_endtag(self, tag):
        if tag == "font" and self.size: self.size.pop()
c = Count(); c.feed(open(sys.argv[1], encoding="utf-8").read())
print(c.headings, c.entries)
)"),
                                  {path});
    // The script keeps a stack of font sizes and counts a paragraph as a camera only while the
    // innermost size is 5. The title's paragraph opens before its own font tag and is not counted.
    // The totals must match the makers and cameras of the table.
    EXPECT_EQ(out.trimmed(), QStringLiteral("71 1053"));
    m_window->close();
}

TEST_F(RawformatWindowTest, AFailedExportIsReportedAndOpensNothing)
{
    m_home.WriteDataFile(QStringLiteral("rawformat.html"), "older list");
    // Locked after the older list is written, as that write would fail otherwise.
    TestSupport::ReadOnlyFolder folder(m_home.DataFolder());
    if (!folder.Usable())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    // The window is not shown in this test, and showing it is what normally builds the text.
    m_window->CreateText();
    m_window->browserClicked();
    // Opening the page after a failed write would present the older list as the new one.
    EXPECT_TRUE(m_opener.m_Opened.isEmpty());
    // The box is found after browserClicked has returned, so it does not block the caller and
    // needs no timer to answer it.
    EXPECT_NE(m_window->findChild<QMessageBox*>(QStringLiteral("rawformat_export_error")), nullptr);
    folder.Release();
    QFile file(HDRRawformatWindow::ExportPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("older list"));
}

TEST_F(RawformatWindowTest, TheCloseButtonAndAProjectResetEndTheRun)
{
    m_window->show();
    m_window->m_pCloseButton->click();
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(m_window->result(), QDialog::Rejected);
    // The same window is shown again after closing, so closing it must leave it usable.
    m_window->show();
    m_window->CloseControlled();
    EXPECT_FALSE(m_window->isVisible());
}

} // namespace
