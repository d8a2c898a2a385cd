// The RAW adjust window's exposure strip: which pictures get an entry, the
// master's selection and mark, clicks, titles and tooltips, and thumbnails
// calculated one after another only while the strip is shown.
#include "rawmoduleexposureseries.h"

#include "rawmodule_gui_support.h"

#include "exposureseries.h"

#include "MP_settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>


namespace
{
using RawModuleTest::CHost;

// Strips are locals of the test bodies, so they are gone before TearDown() clears the labels'
// host. Pictures belong to m_Series, which outlives them.
class RawModuleExposureStripTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetShowExecuteKernelOutput(0);
        m_Host.m_pSeries = &m_Series;
        CRawModuleLabel::SetHost(&m_Host);
    }
    void TearDown() override { CRawModuleLabel::SetHost(nullptr); }
    // Appends a picture, so its source index is the number of pictures added before it. The flags
    // are set after appending, hence all calls come before the strip's Init(), which picks the
    // entries.
    CExposure* Add(const QString& name, bool synthetic = false, bool dark = false, bool flat = false)
    {
        CExposure* p = RawModuleTest::AddPicture(m_Series, name, 0);
        p->m_bSynthetic = synthetic;
        p->m_bDark = dark;
        p->m_bFlat = flat;
        return p;
    }
    // Runs the event loop until no label calculates, for at most 20 seconds, so a hanging
    // calculation fails the test and doesn't block it.
    static bool WaitIdle()
    {
        QElapsedTimer t;
        t.start();
        while (CRawModuleLabel::IsAnyCalculationRunning() && t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // One more round delivers events still queued when the calculation ended. The state is
        // then asked again, since such an event could have started another one.
        QCoreApplication::processEvents();
        return !CRawModuleLabel::IsAnyCalculationRunning();
    }
    CExposureSeries m_Series;
    CHost m_Host;
    SRawModuleData m_Data;
};

// Of four pictures the synthetic one, the dark and the flat get no entry. With one entry left,
// even Update(true) starts no calculation and leaves none waiting.
TEST_F(RawModuleExposureStripTest, OneDevelopedPictureHidesTheStrip)
{
    Add(QStringLiteral("a.cr2"));
    Add(QStringLiteral("s"), true);
    Add(QStringLiteral("dark.cr2"), false, true);
    Add(QStringLiteral("flat.cr2"), false, false, true);
    CRawModuleExposureSeries strip(nullptr);
    strip.Init();
    EXPECT_EQ(strip.GetNumExposures(), 1u);
    EXPECT_FALSE(strip.isVisible());
    strip.Update(true, m_Data);
    EXPECT_FALSE(CRawModuleLabel::IsAnyCalculationRunning());
    EXPECT_EQ(strip.GetNumNeedsCalc(), 0u);
}

TEST_F(RawModuleExposureStripTest, MasterSelectedClicksTitlesAndThumbnails)
{
    Add(QStringLiteral("first.cr2"));
    CExposure* master = Add(QStringLiteral("a <b>very</b> long file name of the second picture.cr2"));
    Add(QStringLiteral("dark.cr2"), false, true);
    Add(QStringLiteral("third.cr2"));
    // Set before Init(), which takes the initial selection from the master.
    m_Series.m_pMaster = master;
    CRawModuleExposureSeries strip(nullptr);
    strip.resize(222, 900);
    strip.Init();
    strip.show();
    // The mark is checked with isVisible(), which is true only when the whole window is shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    ASSERT_EQ(strip.GetNumExposures(), 3u);
    EXPECT_EQ(strip.GetSelectedExposureIdx(), 1);
    EXPECT_EQ(strip.GetSelectedExposureSourceIdx(), 1u);
    CRawModuleExposure* second = strip.Exposure(1);
    // Only the master shows its mark.
    auto markShown = [](CRawModuleExposure* entry) {
        for (QLabel* label : entry->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("Masterbild"))
                return label->isVisible();
        return false;
    };
    EXPECT_TRUE(markShown(second));
    EXPECT_FALSE(markShown(strip.Exposure(0)));
    EXPECT_TRUE(second->title().contains(QStringLiteral("...")));
    EXPECT_EQ(second->toolTip(), QStringLiteral("<H3><p>a &lt;b&gt;very&lt;/b&gt; long file name of the second "
                                                "picture.cr2</p></H3><p></p>"));
    // Entry and source index part here: the dark picture at source 2 has no entry, so entries 0,
    // 1, 2 stand for sources 0, 1, 3.
    EXPECT_EQ(strip.Exposure(2)->GetSourceIdx(), 3u);

    // Left click selects and asks for the preview and the controls; a right
    // click changes nothing.
    QSignalSpy updates(&strip, &CRawModuleExposureSeries::SigUpdate);
    QTest::mouseClick(strip.Exposure(2), Qt::RightButton);
    EXPECT_EQ(strip.GetSelectedExposureIdx(), 1);
    EXPECT_EQ(updates.count(), 0);
    QTest::mouseClick(strip.Exposure(2), Qt::LeftButton);
    EXPECT_EQ(strip.GetSelectedExposureIdx(), 2);
    ASSERT_EQ(updates.count(), 1);
    // takeFirst() also empties the spy, so signals found later come from the thumbnails.
    EXPECT_EQ(updates.takeFirst()[0].toUInt(), 5u);

    // Thumbnails: the first waiting one starts, each finished one asks for
    // the next pass, and the next pass starts the next.
    strip.Update(true, m_Data);
    // The first thumbnail still counts as waiting while it is being calculated; the number drops
    // when it finishes.
    EXPECT_EQ(strip.GetNumNeedsCalc(), 3u);
    // Waiting thumbnails go 2, 1, 0 over the three rounds. The last Update() finds nothing left to
    // start.
    for (unsigned done = 1; done <= 3; ++done) {
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(strip.GetNumNeedsCalc(), 3u - done);
        ASSERT_FALSE(updates.isEmpty());
        EXPECT_EQ(updates.takeLast()[0].toUInt(), 4u);
        // Passing false keeps the finished thumbnails; true would mark all three as waiting again
        // and the count would not fall.
        strip.Update(false, m_Data);
    }
    for (unsigned k = 0; k < 3; ++k)
        EXPECT_EQ(strip.Exposure(static_cast<int>(k))->Label()->pixmap().size(), QSize(160, 120));

    // Scrolling with nothing waiting asks for nothing.
    updates.clear();
    // Going to the end and back makes the scroll bar report changes if it has a range, after the
    // spy was cleared.
    strip.verticalScrollBar()->setValue(strip.verticalScrollBar()->maximum());
    strip.verticalScrollBar()->setValue(0);
    EXPECT_EQ(updates.count(), 0);
    // Exit() drops the entries, so pointers such as second are not to be used after it, and the
    // selection returns to -1.
    strip.Exit();
    EXPECT_EQ(strip.GetNumExposures(), 0u);
    EXPECT_EQ(strip.GetSelectedExposureIdx(), -1);
}
} // namespace
