/*
 * Drives an HDRExposureDockWidget through a fake host and checks what the dock shows and what it
 * reports. The fixture builds the dock on a FakeMainWindow that writes host calls as text lines
 * into one list, so a test can compare whole call sequences. makeSeries supplies pictures, the
 * test usually hands them to UpdateDisplay, and mouse events on the check box, thumbnails and
 * sliders then produce the calls. The preset tests also look at the weights stored in the series,
 * because these can change without a host call. The clickable label is tested alone, without the
 * fixture.
 */
#include "GUI_ComboBox.h"
#include "exposure.h"
#include "exposuredockhost.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrexposuregroupbox.h"
#include "hdrexposurelabel.h"
#include "hdrslider.h"

#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Stands in for the main window: records every call in order.
class FakeMainWindow : public QWidget, public IExposureDockHost
{
public:
    // One line per host call: a verb, then the arguments. Tests clear it, or read only its last
    // line, when earlier calls don't matter.
    QStringList calls;
    // The flag is written as a number, so switching the first picture off gives "activate p0.jpg
    // 0".
    void activateExposure(CExposure* e, bool on) override { calls << QStringLiteral("activate %1 %2").arg(name(e)).arg(on); }
    void syntheticExposure(CExposure* e) override { calls << QStringLiteral("synthetic %1").arg(name(e)); }
    void deleteExposure(CExposure* e) override { calls << QStringLiteral("delete %1").arg(name(e)); }
    void displayExposureColour(CExposure* e) override { calls << QStringLiteral("colour %1").arg(name(e)); }
    void displayExposureWeightmap(CExposure* e) override { calls << QStringLiteral("weightmap %1").arg(name(e)); }
    // Stores the weight in the picture besides recording it, so a test can read it back from the
    // series. A null picture is recorded as "null" and stores nothing.
    void globalWeightChanged(CExposure* e, float w) override
    {
        calls << QStringLiteral("weight %1 %2").arg(name(e)).arg(w);
        if (e)
            e->m_fGlobalWeight = w;
    }
    // Only records the value: unlike the weight above, the picture's own exposure value stays as
    // it was.
    void synExposureValueChanged(CExposure* e, float v) override
    {
        calls << QStringLiteral("ev %1 %2").arg(name(e)).arg(v);
    }
    void ClearAllSelectedExposureDockStates() override { calls << QStringLiteral("clear"); }
    void UpdateHDRForced(bool show) override { calls << QStringLiteral("hdr %1").arg(show); }
    void RemoveUnusedImagesFromExposureSeries() override { calls << QStringLiteral("removeUnused"); }
    void AnalyseExposureSeries() override { calls << QStringLiteral("analyse"); }
    void ResetAnalyseExposureSeries() override { calls << QStringLiteral("resetAnalyse"); }

    // The file name identifies a picture in the recorded lines, so pictures in one series need
    // different names.
    static QString name(const CExposure* e) { return e ? e->m_strFileName : QStringLiteral("null"); }
};

// Holds the host, the dock, the dock's entry and the current series. dock and entry are plain
// pointers: TearDown deletes the dock by hand, and entry merely points at its group box, so
// neither may be used afterwards.
struct ExposureDockTest : ::testing::Test
{
    void SetUp() override
    {
        TestSupport::ensureApplication();
        window = std::make_unique<FakeMainWindow>();
        // The fake window is passed twice because it is both a QWidget and the host interface.
        dock = new HDRExposureDockWidget(QStringLiteral("Belichtungsreihe"), window.get(), {}, window.get());
        window->resize(400, 800);
        window->show();
        dock->show();
        entry = dock->m_pGroupBox;
    }
    // The dock goes first, while the window and the series it was given still exist. Qt takes a
    // deleted child off its parent's list, so destroying the window afterwards doesn't delete the
    // dock a second time.
    void TearDown() override
    {
        delete dock;
        window.reset();
        series.reset();
    }

    // Replaces the current series by one whose pictures are named p0.jpg, p1.jpg and so on, the
    // first being the master. A reference returned by an earlier call dangles after the next one,
    // so the dock has to be given the new series through UpdateDisplay.
    CExposureSeries& makeSeries(int pictures)
    {
        // The old series goes first: its destructor clears the global series.
        series.reset();
        // Assignment alone would construct the new series before destroying the old one, and the
        // old destructor would then clear the global series too late.
        series = std::make_unique<CExposureSeries>();
        for (int i = 0; i < pictures; ++i) {
            auto* e = new CExposure;
            e->SetFilePath(QStringLiteral("/tmp/p%1.jpg").arg(i));
            e->m_bMaster = i == 0;
            series->m_vecExposures.append(e);
        }
        // The master is recorded twice, as a flag on the picture and as this pointer, and both
        // must name the same picture. The test on the count is needed because first() requires a
        // filled vector.
        if (pictures > 0)
            series->m_pMaster = series->m_vecExposures.first();
        return *series;
    }

    // Clicks the indicator of the checkable group box. The indicator is no widget of its own, so
    // the style is asked for its rectangle. QGroupBox::initStyleOption is protected, hence the
    // option is filled by hand; title, frame and sub-controls all have a say in where the
    // rectangle lies.
    void clickCheckBox()
    {
        QStyleOptionGroupBox option;
        option.initFrom(entry);
        option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.features = QStyleOptionFrame::None;
        option.text = entry->title();
        option.lineWidth = 1;
        // Set whatever the real state is, since the option serves only to find the position.
        option.state |= QStyle::State_On;
        const QRect box = entry->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, entry);
        QTest::mouseClick(entry, Qt::LeftButton, {}, box.center());
    }

    std::unique_ptr<FakeMainWindow> window;
    HDRExposureDockWidget* dock = nullptr;
    HDRExposureGroupBox* entry = nullptr;
    std::unique_ptr<CExposureSeries> series;
};

// Gives each row a fresh label and one click. m_bIgnoreClicks swallows the click: no signal, state
// unchanged. Otherwise clicked is emitted once, even by a label that isn't checkable. The state
// toggles only when m_bCheckable is set, and m_bKeepChecked blocks just the way back: a checked
// label with both flags still emits once but stays checked.
TEST(ExposureLabel, FlagsAgainstClicks)
{
    TestSupport::ensureApplication();
    struct Case
    {
        bool checkable, keepChecked, ignoreClicks, checkedBefore;
        int emitted;
        bool checkedAfter;
    };
    const Case cases[] = {
        {true, false, false, false, 1, true},  {true, false, false, true, 1, false},
        {true, true, false, false, 1, true},   {true, true, false, true, 1, true},
        {true, false, true, false, 0, false},  {true, true, true, true, 0, true},
        {false, false, false, false, 1, false}, {false, true, false, false, 1, false},
    };
    for (const Case& c : cases) {
        HDRExposureLabel label;
        // Set while the flags still have their defaults, so the row's flags act on the click
        // alone.
        label.SetChecked(c.checkedBefore);
        label.m_bCheckable = c.checkable;
        label.m_bKeepChecked = c.keepChecked;
        label.m_bIgnoreClicks = c.ignoreClicks;
        label.show();
        QSignalSpy clicks(&label, &HDRExposureLabel::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        EXPECT_EQ(clicks.count(), c.emitted) << c.checkable << c.keepChecked << c.ignoreClicks << c.checkedBefore;
        EXPECT_EQ(label.IsChecked(), c.checkedAfter) << c.checkable << c.keepChecked << c.ignoreClicks << c.checkedBefore;
        EXPECT_EQ(label.size(), QSize(104, 60));
    }
}

// Goes from no series to an empty one, then to one and to three pictures. isHidden reads the
// entry's own flag and doesn't depend on whether its parents are on screen. The last check covers
// the whole sequence: updating the display must not call the host.
TEST_F(ExposureDockTest, UpdateDisplayForNoSeriesEmptySeriesAndOnePicture)
{
    dock->UpdateDisplay(nullptr, false);
    EXPECT_TRUE(entry->isHidden());
    EXPECT_EQ(dock->StoredTitle(), QStringLiteral("Belichtungsreihe"));
    dock->UpdateDisplay(&makeSeries(0), false);
    EXPECT_TRUE(entry->isHidden());
    EXPECT_EQ(dock->m_iNumShown, 0);
    dock->UpdateDisplay(&makeSeries(1), false);
    EXPECT_FALSE(entry->isHidden());
    EXPECT_EQ(dock->m_iNumShown, 1);
    EXPECT_EQ(entry->m_pExposure, series->m_vecExposures.first());
    EXPECT_TRUE(dock->StoredTitle().contains(QLatin1String("1")));
    EXPECT_EQ(entry->title(), QStringLiteral("p0.jpg"));
    EXPECT_TRUE(entry->m_pMasterLabel->isVisibleTo(entry));
    EXPECT_FALSE(entry->m_pDeleteButton->isVisibleTo(entry));
    // Three pictures: the entry still shows the first; the title counts all.
    dock->UpdateDisplay(&makeSeries(3), false);
    EXPECT_EQ(entry->m_pExposure, series->m_vecExposures.first());
    EXPECT_TRUE(dock->StoredTitle().contains(QLatin1String("3")));
    EXPECT_TRUE(window->calls.isEmpty()) << window->calls.join(QStringLiteral("; ")).toStdString();
}

// The only picture can't be switched off: the click leaves the box checked and the host hears
// nothing. With two pictures the same click deactivates p0.jpg and disables its delete button, and
// another click activates it again.
TEST_F(ExposureDockTest, CheckBoxKeepsTheLastActivePicture)
{
    dock->UpdateDisplay(&makeSeries(1), false);
    // Lets pending layout events run, because the click position is computed from the entry's
    // current size.
    QTest::qWait(1);
    clickCheckBox();
    EXPECT_TRUE(entry->isChecked());
    EXPECT_TRUE(window->calls.isEmpty()) << window->calls.join(QStringLiteral("; ")).toStdString();

    dock->UpdateDisplay(&makeSeries(2), false);
    clickCheckBox();
    EXPECT_FALSE(entry->isChecked());
    EXPECT_EQ(window->calls, QStringList{QStringLiteral("activate p0.jpg 0")});
    EXPECT_FALSE(entry->m_pDeleteButton->isEnabled());
    clickCheckBox();
    EXPECT_TRUE(entry->isChecked());
    EXPECT_EQ(window->calls.last(), QStringLiteral("activate p0.jpg 1"));
}

// Each click makes two host calls, first the clearing, then the display of that thumbnail. The
// clicked label toggles and the other one loses its highlight. A click on a highlighted thumbnail
// therefore removes the highlight but still asks for the display, so five clicks give ten lines.
TEST_F(ExposureDockTest, ThumbnailClicksAndTheHighlightTheyLeave)
{
    dock->UpdateDisplay(&makeSeries(1), false);
    HDRExposureLabel* image = entry->m_pImageLabel;
    HDRExposureLabel* weight = entry->m_pWeightLabel;
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_TRUE(image->IsChecked());
    EXPECT_FALSE(weight->IsChecked());
    QTest::mouseClick(weight, Qt::LeftButton);
    EXPECT_FALSE(image->IsChecked());
    EXPECT_TRUE(weight->IsChecked());
    QTest::mouseClick(weight, Qt::LeftButton);
    EXPECT_FALSE(image->IsChecked());
    EXPECT_FALSE(weight->IsChecked());
    QTest::mouseClick(image, Qt::LeftButton);
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_FALSE(image->IsChecked());
    const QStringList expected = {QStringLiteral("clear"), QStringLiteral("colour p0.jpg"),
                                  QStringLiteral("clear"), QStringLiteral("weightmap p0.jpg"),
                                  QStringLiteral("clear"), QStringLiteral("weightmap p0.jpg"),
                                  QStringLiteral("clear"), QStringLiteral("colour p0.jpg"),
                                  QStringLiteral("clear"), QStringLiteral("colour p0.jpg")};
    EXPECT_EQ(window->calls, expected) << window->calls.join(QStringLiteral("; ")).toStdString();
    // Without a picture the thumbnails report nothing.
    window->calls.clear();
    dock->UpdateDisplay(nullptr, false);
    // Called directly, as the entry is hidden now and offers nothing to click.
    entry->labelClicked();
    EXPECT_TRUE(window->calls.isEmpty());
}

// The slider position at release sets the value: the centre gives 0.5, the right end nearly or
// exactly 1, depending on the slider's width. Only the last call is compared, so calls made before
// the release don't matter.
TEST_F(ExposureDockTest, SliderReleaseValues)
{
    CExposureSeries& s = makeSeries(1);
    // Away from the centre, so the release there is a change.
    s.m_vecExposures[0]->m_fExposureValue = 0.2f;
    dock->UpdateDisplay(&s, false);
    QTest::qWait(1);
    QWidget* ev = entry->m_pEVSlider->Slider();
    const QPoint centre(ev->width() / 2, ev->height() / 2);
    QTest::mousePress(ev, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(ev, Qt::LeftButton, {}, centre);
    ASSERT_FALSE(window->calls.isEmpty());
    EXPECT_EQ(window->calls.last(), QStringLiteral("ev p0.jpg 0.5"));
    QWidget* weight = entry->m_pWeightSlider->Slider();
    // width() - 1 is the last column inside the widget; width() itself would already lie outside.
    QTest::mousePress(weight, Qt::LeftButton, {}, QPoint(weight->width() - 1, weight->height() / 2));
    QTest::mouseRelease(weight, Qt::LeftButton, {}, QPoint(weight->width() - 1, weight->height() / 2));
    EXPECT_TRUE(window->calls.last().startsWith(QStringLiteral("weight p0.jpg 0.9")) ||
                window->calls.last() == QStringLiteral("weight p0.jpg 1"))
        << window->calls.last().toStdString();
}

TEST_F(ExposureDockTest, PresetNeverLeavesTheMarkerBehind)
{
    // This series is never passed to UpdateDisplay here; the dock reaches it as the global series.
    CExposureSeries& s = makeSeries(2);
    s.m_vecExposures[0]->m_fGlobalWeight = 0.8f;
    // The entry shows no picture: nothing re-emits the weight.
    dock->UpdateDisplay(nullptr, false);
    dock->m_pPresetComboBox->setCurrentIndex(0);
    EXPECT_FLOAT_EQ(s.m_vecExposures[0]->m_fGlobalWeight, 0.8f);
    // Empties the entry again, so that index 1 is chosen without a picture shown, whatever the
    // choice of index 0 did to the display.
    dock->UpdateDisplay(nullptr, false);
    dock->m_pPresetComboBox->setCurrentIndex(1);
    EXPECT_TRUE(window->calls.isEmpty());
    EXPECT_FLOAT_EQ(s.m_vecExposures[0]->m_fGlobalWeight, 0.5f);
    EXPECT_FLOAT_EQ(s.m_vecExposures[1]->m_fGlobalWeight, 0.5f);
    // With the entry showing it, the main window receives the weight.
    window->calls.clear();
    // The box already stands at 1, and a QComboBox signals only a change of index. Going by way of
    // 0 makes the next line count.
    dock->m_pPresetComboBox->setCurrentIndex(0);
    dock->m_pPresetComboBox->setCurrentIndex(1);
    EXPECT_EQ(window->calls.last(), QStringLiteral("weight p0.jpg 0.5"));
    EXPECT_FLOAT_EQ(s.m_vecExposures[0]->m_fGlobalWeight, 0.5f);
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 1);
}

// Saves preset 4, reads the file with an independent INI reader, then loads it back. Neither
// ResetPresetToIndex nor LoadProject may touch the weights, so the 0.3 has to last through the
// test.
TEST_F(ExposureDockTest, PresetRoundTripsThroughAProject)
{
    QTemporaryDir dir;
    CExposureSeries& s = makeSeries(1);
    s.m_vecExposures[0]->m_fGlobalWeight = 0.3f;
    const QString path = dir.filePath(QStringLiteral("work.ini"));
    dock->ResetPresetToIndex(4);
    {
        // The QSettings lives in its own block because its destructor writes the file, which the
        // reader below needs on disk.
        QSettings settings(path, QSettings::IniFormat);
        dock->SaveProject(settings, dir.path());
    }
    const QJsonObject ini = TestSupport::readIniWithPython(path);
    ASSERT_FALSE(ini.contains(QStringLiteral("error")));
    // An INI file stores no types, so the number comes back as text.
    EXPECT_EQ(ini.value(QStringLiteral("ExposureDock")).toObject().value(QStringLiteral("Preset")).toString(),
              QStringLiteral("4"));
    // Moves off 4, so a 4 found after loading can only come from the file.
    dock->ResetPresetToIndex(1);
    {
        QSettings settings(path, QSettings::IniFormat);
        dock->LoadProject(settings, dir.path());
    }
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 4);
    // Loading recalculates nothing.
    EXPECT_FLOAT_EQ(s.m_vecExposures[0]->m_fGlobalWeight, 0.3f);
    EXPECT_TRUE(window->calls.isEmpty());
    // A missing key selects "custom".
    const QString empty = dir.filePath(QStringLiteral("empty.ini"));
    {
        QSettings settings(empty, QSettings::IniFormat);
        dock->LoadProject(settings, dir.path());
    }
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);
}

} // namespace
