// Shared by the RAW adjust window's widget tests: a stand-in for the window
// that the labels ask (series, busy state, preview mode) and a picture of
// 400 x 300 with a 200 x 150 preview of the given seed.
#pragma once

#include "exposureseries.h"
#include "rawmodulelabel.h"

#include <gtest/gtest.h>

namespace RawModuleTest
{
class CHost : public IRawModuleLabelHost
{
public:
    CExposureSeries* Series() const override { return m_pSeries; }
    bool DisableControls(QObject*) override
    {
        if (m_bBusy)
            return false;
        m_bBusy = true;
        ++m_iDisabled;
        return true;
    }
    void EnableControls() override { m_bBusy = false; }
    bool PreviewMode() const override { return m_bPreview; }
    CExposureSeries* m_pSeries = nullptr;
    bool m_bBusy = false;
    bool m_bPreview = true;
    int m_iDisabled = 0;
};

// Appended to the series, which owns it; its size becomes the series' size.
inline CExposure* AddPicture(CExposureSeries& series, const QString& name, unsigned seed)
{
    auto* p = new CExposure;
    p->m_strFileName = name;
    p->m_iWidth = 400;
    p->m_iHeight = 300;
    p->m_iWidthPrev = 200;
    p->m_iHeightPrev = 150;
    EXPECT_TRUE(p->CreateBuffer());
    for (size_t i = 0; i < 200 * 150 * 3; ++i)
        p->m_pBufferPrev[i] = static_cast<unsigned short>((i * 977 + seed * 131) & 0xffff);
    series.m_iWidth = 400;
    series.m_iHeight = 300;
    series.m_iWidthPrev = 200;
    series.m_iHeightPrev = 150;
    series.m_vecExposures.append(p);
    return p;
}
} // namespace RawModuleTest
