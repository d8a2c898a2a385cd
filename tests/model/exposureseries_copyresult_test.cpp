// Copy result to source on the series: which pictures take the result, their
// previews, the synthetic pictures that follow the new master, and results
// that are refused with every buffer unchanged.
#include "exposureseries.h"
#include "model_test_support.h"

#include "MP_zoom.h"

#include <vector>

namespace {

class CopyResultTest : public ModelTest
{
protected:
    static constexpr int kW = 40, kH = 30;
    static constexpr size_t kN = size_t(kW) * kH * 3;

    CExposure* Add(const char* name, unsigned seed, bool dark = false, bool flat = false)
    {
        auto* p = new CExposure;
        p->m_strFileName = QString::fromLatin1(name);
        p->m_iWidth = kW;
        p->m_iHeight = kH;
        p->m_iWidthPrev = 20;
        p->m_iHeightPrev = 15;
        EXPECT_TRUE(p->CreateBuffer());
        for (size_t i = 0; i < kN; ++i)
            p->m_pBuffer[i] = static_cast<unsigned short>(((i + seed) * 2654435761u) >> 17);
        p->m_bDark = dark;
        p->m_bFlat = flat;
        m_Series.m_vecExposures.append(p);
        return p;
    }
    CExposure* AddSynthetic(CExposure* master)
    {
        auto* s = new CExposure;
        s->m_strFileName = QStringLiteral("synthetic");
        EXPECT_TRUE(s->Synthetic(master, 0.7f));
        m_Series.m_vecExposures.append(s);
        return s;
    }
    static std::vector<unsigned short> Samples(const unsigned short* p, size_t n) { return {p, p + n}; }
    static std::vector<unsigned short> Result(size_t n)
    {
        std::vector<unsigned short> r(n);
        for (size_t i = 0; i < n; ++i)
            r[i] = static_cast<unsigned short>((i * 977u) & 0xFFFF);
        return r;
    }
    CExposureSeries m_Series;
};

// The master takes the result and a preview scaled from it; the dark frame
// keeps its picture; the synthetic picture is made anew from the master and
// switched inactive.
TEST_F(CopyResultTest, EqualSizesReplaceTheSourcePicturesOnly)
{
    ModelSettings().m_bPreviewMode = false;
    CExposure* dark = Add("dark", 1, true);
    CExposure* flat = Add("flat", 2, false, true);
    CExposure* a = Add("a", 3);
    m_Series.SetMaster(a);
    CExposure* synthetic = AddSynthetic(a);
    const auto darkBefore = Samples(dark->m_pBuffer, kN);
    const auto flatBefore = Samples(flat->m_pBuffer, kN);
    const auto syntheticBefore = Samples(synthetic->m_pBuffer, kN);
    ASSERT_TRUE(synthetic->m_bActive);

    const auto result = Result(kN);
    EXPECT_EQ(m_Series.CopyResultToSources(result.data(), kW, kH), CExposureSeries::ECopyResult::Copied);
    EXPECT_EQ(Samples(a->m_pBuffer, kN), result);
    std::vector<unsigned short> preview(20 * 15 * 3);
    MP_MT_zoomPreviewPicture(result.data(), preview.data(), 20, 15, 20, kW, kH, 0, 0, kW, kH);
    EXPECT_EQ(Samples(a->m_pBufferPrev, preview.size()), preview);
    EXPECT_EQ(Samples(dark->m_pBuffer, kN), darkBefore);
    EXPECT_EQ(Samples(flat->m_pBuffer, kN), flatBefore);

    CExposure fresh;
    ASSERT_TRUE(fresh.Synthetic(a, 0.7f));
    EXPECT_EQ(Samples(synthetic->m_pBuffer, kN), Samples(fresh.m_pBuffer, kN));
    EXPECT_NE(Samples(synthetic->m_pBuffer, kN), syntheticBefore);
    EXPECT_FALSE(synthetic->m_bActive);
    EXPECT_TRUE(a->m_bActive);
}

// A result of another size (a preview-size result, a cropped one) or none
// is refused before any picture is written.
TEST_F(CopyResultTest, OtherSizesAndMissingResultsChangeNothing)
{
    CExposure* a = Add("a", 3);
    CExposure* b = Add("b", 4);
    m_Series.SetMaster(a);
    const auto aBefore = Samples(a->m_pBuffer, kN);
    const auto bBefore = Samples(b->m_pBuffer, kN);
    const auto aPreview = Samples(a->m_pBufferPrev, 20 * 15 * 3);
    const auto big = Result(size_t(80) * 60 * 3);
    struct Case
    {
        int w, h;
        bool withResult;
        CExposureSeries::ECopyResult expected;
    };
    const Case cases[] = {
        {20, 15, true, CExposureSeries::ECopyResult::SizeDiffers},
        {kH, kW, true, CExposureSeries::ECopyResult::SizeDiffers},
        {80, 60, true, CExposureSeries::ECopyResult::SizeDiffers},
        {kW, kH, false, CExposureSeries::ECopyResult::NothingToCopy},
        {0, 0, true, CExposureSeries::ECopyResult::NothingToCopy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_EQ(m_Series.CopyResultToSources(c.withResult ? big.data() : nullptr, c.w, c.h), c.expected);
        EXPECT_EQ(Samples(a->m_pBuffer, kN), aBefore);
        EXPECT_EQ(Samples(b->m_pBuffer, kN), bBefore);
        EXPECT_EQ(Samples(a->m_pBufferPrev, 20 * 15 * 3), aPreview);
    }
    // A series whose pictures are all dark frames has nothing to take it.
    CExposureSeries darkOnly;
    std::swap(darkOnly.m_vecExposures, m_Series.m_vecExposures);
    for (CExposure* p : darkOnly.m_vecExposures)
        p->m_bDark = true;
    const auto result = Result(kN);
    EXPECT_EQ(darkOnly.CopyResultToSources(result.data(), kW, kH), CExposureSeries::ECopyResult::NothingToCopy);
    EXPECT_EQ(Samples(a->m_pBuffer, kN), aBefore);
    std::swap(darkOnly.m_vecExposures, m_Series.m_vecExposures);
}

} // namespace
