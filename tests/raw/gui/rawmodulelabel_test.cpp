// The live pictures of the RAW adjust window: one calculation at a time for
// all labels, the result equal to the chain run directly, the busy state
// held for exactly the calculation, and pictures without a buffer skipped.
#include "rawmodulelabel.h"

#include "rawmodule_gui_support.h"

#include "exposureseries.h"

#include "MP_settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <algorithm>
#include <cstdlib>

#include <vector>

namespace
{
using V = SRawModuleData;

using RawModuleTest::CHost;

class CTestLabel : public CRawModuleLabel
{
public:
    CTestLabel(bool thumbnail)
        : CRawModuleLabel(nullptr, thumbnail)
    {
    }
    CCalcBuffer* GetCalcBuffer() override { return &m_Buffer; }
    void SpecialUpdate(const SRawModuleImageParam& param) override { m_vecShown.push_back(param.size); }
    CCalcBuffer m_Buffer;
    std::vector<QSize> m_vecShown;
};

class RawModuleLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetShowExecuteKernelOutput(0);
        for (unsigned k = 0; k < 2; ++k)
            RawModuleTest::AddPicture(m_Series, QString(), k);
        m_Host.m_pSeries = &m_Series;
        CRawModuleLabel::SetHost(&m_Host);
        m_Data.SetValue(V::eEXPOSE_EV, 0.55f);
        m_Data.SetValue(V::eEXPOSE_EV_FINE, 0.5f);
        m_Data.SetValue(V::eWHITEBALANCE_TEMPERATURE, 0.34814814f);
    }
    void TearDown() override { CRawModuleLabel::SetHost(nullptr); }
    static bool WaitIdle(CTestLabel& label)
    {
        QElapsedTimer t;
        t.start();
        while (label.IsCalculating() && t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return !label.IsCalculating();
    }
    CExposureSeries m_Series;
    CHost m_Host;
    V m_Data;
};

TEST_F(RawModuleLabelTest, OneCalculationAtATimeAndTheChainsResult)
{
    CTestLabel large(false), thumb(true);
    QSignalSpy updates(&large, &CRawModuleLabel::SigUpdate);
    large.SetNeedsCalc(true);
    thumb.SetNeedsCalc(true);
    large.StartCalc(0, m_Data);
    thumb.StartCalc(1, m_Data);
    EXPECT_TRUE(large.IsCalculating());
    EXPECT_FALSE(thumb.IsCalculating());
    EXPECT_TRUE(thumb.NeedsCalc());
    EXPECT_TRUE(m_Host.m_bBusy);
    ASSERT_TRUE(WaitIdle(large));
    EXPECT_FALSE(m_Host.m_bBusy);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 4u);
    EXPECT_FALSE(large.NeedsCalc());
    ASSERT_EQ(large.m_vecShown.size(), 1u);
    EXPECT_EQ(large.m_vecShown[0], QSize(200, 150));
    EXPECT_EQ(large.pixmap().size(), QSize(200, 150));

    // The preview was developed from the picture's preview with the series'
    // scale, as the chain does it directly.
    std::vector<unsigned short> expected(200 * 150 * 3);
    CExposure* first = m_Series.m_vecExposures[0];
    EXPECT_EQ(m_Series.CalcRAWAdjustOnBuffer(m_Data.m_Data, 200, 150, first->m_pBufferPrev, expected.data(), -1,
                                             0.0f, 1.0f, 1.0f),
              0);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), large.m_Buffer.GetData()));

    // The next pass starts the waiting thumbnail, on a copy reduced to just
    // above 160 x 120.
    thumb.StartCalc(1, m_Data);
    EXPECT_TRUE(thumb.IsCalculating());
    ASSERT_TRUE(WaitIdle(thumb));
    ASSERT_EQ(thumb.m_vecShown.size(), 1u);
    EXPECT_EQ(thumb.m_vecShown[0], QSize(160, 120));
    EXPECT_EQ(m_Host.m_iDisabled, 2);
}

TEST_F(RawModuleLabelTest, BusyWindowOrMissingPicturesStartNothing)
{
    CTestLabel large(false), thumb(true);
    // A picker holds the window busy: the label waits.
    m_Host.m_bBusy = true;
    large.SetNeedsCalc(true);
    large.StartCalc(0, m_Data);
    EXPECT_FALSE(large.IsCalculating());
    EXPECT_TRUE(large.NeedsCalc());
    m_Host.m_bBusy = false;

    // Nothing selected (-1) or past the end: pending, nothing starts.
    large.StartCalc(static_cast<unsigned>(-1), m_Data);
    large.StartCalc(2, m_Data);
    EXPECT_FALSE(large.IsCalculating());
    EXPECT_TRUE(large.NeedsCalc());

    // A picture without its buffers is skipped: idle, old pixmap kept.
    large.ShowImageBuffer(SRawModuleImageParam(m_Series.m_vecExposures[1]->m_pBufferPrev, QSize(200, 150)));
    const qint64 before = large.pixmap().cacheKey();
    CExposure* bare = m_Series.m_vecExposures[0];
    std::free(bare->m_pBufferPrev);
    bare->m_pBufferPrev = nullptr;
    large.StartCalc(0, m_Data);
    EXPECT_FALSE(large.IsCalculating());
    EXPECT_FALSE(large.NeedsCalc());
    EXPECT_EQ(large.pixmap().cacheKey(), before);
    thumb.SetNeedsCalc(true);
    thumb.StartCalc(0, m_Data);
    EXPECT_FALSE(thumb.IsCalculating());
    EXPECT_FALSE(thumb.NeedsCalc());
    EXPECT_TRUE(thumb.m_vecShown.empty());
    EXPECT_EQ(m_Host.m_iDisabled, 0);
}

TEST_F(RawModuleLabelTest, ShowingKeepsThePictureWhileACalculationIsDue)
{
    CTestLabel large(false);
    large.ShowImageBuffer(SRawModuleImageParam());
    EXPECT_TRUE(large.m_vecShown.empty());
    large.SetNeedsCalc(true);
    large.ShowCalcImage();
    EXPECT_TRUE(large.m_vecShown.empty());
}
} // namespace
