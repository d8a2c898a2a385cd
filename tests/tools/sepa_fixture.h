// A selective painter over a picture of the test's own, with the project
// data service of the program and its messages collected instead of shown.
#pragma once

#include "SePa_Controls.h"
#include "SePa_Image.h"
#include "SePa_ImageContainer.h"
#include "SePa_MaskContainer.h"
#include "SePa_Painter.h"
#include "SePa_Radar.h"
#include "selectivepainter.h"

#include "gui_test_support.h"
#include "project/databufferstore.h"

#include "MP_settings.h"

#include <QStringList>

#include <cmath>
#include <memory>

// Supplies a selective painter with synthetic pictures and a controlled environment. The picture
// source hands out two 16-bit RGB buffers with equal contents, and the fixture connects it, the
// data service and the message list to the painter. Open must come before the mask helpers, since
// it makes the pictures and then initialises the painter on them. PaintDisc and At work directly
// on the mask samples, without any brush stroke.
class CTestPictures : public ISePa_PictureSource
{
public:
    Helper::CRGB48Buffer m_PP;
    Helper::CRGB48Buffer m_HDR;
    // The metric is built on the buffer's own memory, so one taken before Make must not be used
    // after it.
    Helper::SImageMetric ActualPPBuffer() override { return Helper::SImageMetric(m_PP.GetData(), m_PP.GetSize()); }
    Helper::SImageMetric ActualHDRBuffer() override { return Helper::SImageMetric(m_HDR.GetData(), m_HDR.GetSize()); }

    // A smooth colour gradient with a darker right half, so edges exist.
    void Make(int w, int h)
    {
        // Dropping both buffers first lets Make run again with another size.
        m_PP.Destroy();
        m_HDR.Destroy();
        m_PP.tCreate(Helper::CSize(w, h));
        m_HDR.tCreate(Helper::CSize(w, h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned short* p = m_PP.GetData() + (static_cast<std::int64_t>(y) * w + x) * 3;
                // At width 64, column 32 gives 20000 + 10000 = 30000. The gradients stay below
                // 40000, well within 16 bits.
                p[0] = static_cast<unsigned short>(20000 + 20000 * x / std::max(1, w));
                p[1] = static_cast<unsigned short>(15000 + 20000 * y / std::max(1, h));
                p[2] = static_cast<unsigned short>(x < w / 2 ? 30000 : 12000);
            }
        // Six bytes per pixel: three samples of two bytes.
        std::memcpy(m_HDR.GetData(), m_PP.GetData(), static_cast<std::size_t>(w) * h * 6);
    }
};

class SePaTest : public TestSupport::TemporaryHomeTest
{
protected:
    void SetUp() override
    {
        TemporaryHomeTest::SetUp();
        // The reset comes before the single settings below, which it would otherwise overwrite.
        MP_ResetSettingsToStaticValues();
        MP_UI_SetShowExecuteKernelOutput(0);
        // Without compression the data files hold plain samples, which the project tests compare
        // byte by byte.
        MP_UI_SetBufferCompressionMode(0);
        // One file per buffer (the split follows the thread count otherwise).
        DataBufferSettings().m_bMultithreadCompression = false;
        Helper::SetDataBufferService(&m_Service);
        // The hook is static and captures this fixture, so TearDown must clear it before the
        // fixture goes away.
        CSelectivePainter::s_MessageReport = [this](const QString& t) { m_Messages << t; };
        m_pPainter = std::make_unique<CSelectivePainter>(nullptr);
        m_pPainter->SetPictureSource(&m_Pictures);
    }
    void TearDown() override
    {
        // The painter goes first, while the service and the message hook it was given are still in
        // place.
        m_pPainter.reset();
        CSelectivePainter::s_MessageReport = nullptr;
        // Reset here because a test may set this static counter and then leave early through an
        // ASSERT.
        CSePa_MaskContainer::s_iAllocationsBeforeFailure = -1;
        Helper::SetDataBufferService(nullptr);
        DataBufferSettings() = SDataBufferSettings();
        MP_ResetSettingsToStaticValues();
        TemporaryHomeTest::TearDown();
    }

    bool Open(int w, int h)
    {
        m_Pictures.Make(w, h);
        return m_pPainter->Init();
    }
    // The container object is there even when no masks are created; tests ask it for IsCreated
    // after a refused load.
    CSePa_MaskContainer& Masks() { return *m_pPainter->GetMaskContainer(); }
    CSePa_Painter& Painter() { return *m_pPainter->GetPainter(); }
    CSePa_MaskBuffer& Mask(CSePa_MaskDescription::EType t, unsigned i)
    {
        return Masks().AccessMaskBuffer(CSePa_MaskDescription(t, i));
    }
    // A soft disc of radius r at (cx, cy), marked occupied and switched on.
    void PaintDisc(CSePa_MaskDescription::EType t, unsigned i, int cx, int cy, int r)
    {
        CSePa_MaskBuffer& m = Mask(t, i);
        for (int y = 0; y < m.GetHeight(); ++y)
            for (int x = 0; x < m.GetWidth(); ++x) {
                const double d = std::hypot(x - cx, y - cy);
                // Full inside r - 4, empty outside r + 4, with a linear ramp between. For r = 10 a
                // distance of 10 gives 4 / 8 = 0.5, stored as 32767.
                const double v = d < r - 4 ? 1.0 : d > r + 4 ? 0.0 : (r + 4 - d) / 8.0;
                m.GetData()[static_cast<std::int64_t>(y) * m.GetWidth() + x] = static_cast<unsigned short>(v * 65535);
            }
        // Writing samples directly sets no state, so both flags are set by hand.
        m.m_pParam->bOccupied = true;
        m.m_pParam->bActive = true;
    }
    unsigned short At(CSePa_MaskDescription::EType t, unsigned i, int x, int y)
    {
        CSePa_MaskBuffer& m = Mask(t, i);
        return m.GetData()[static_cast<std::int64_t>(y) * m.GetWidth() + x];
    }

    CDataBufferService m_Service;
    CTestPictures m_Pictures;
    std::unique_ptr<CSelectivePainter> m_pPainter;
    QStringList m_Messages;
};
