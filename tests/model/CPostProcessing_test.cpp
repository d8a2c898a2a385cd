/*
 * Checks the post-processing chain from its plain records up to whole runs over a picture.
 * InitBuffer copies or scales a picture into a buffer shared through static methods, Process runs
 * the active operators over it, and GetBuffer shows the result, so a run needs InitBuffer first.
 * Most run tests replace the real kernels by a recorder and look at the order, flags and progress
 * of its calls; one lets the kernels work and compares the pixels. The last tests call the
 * geometry and stop notice helpers directly, without a chain.
 */
#include "postprocessing/CPostProcessing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include <QImage>

#include "MP_catalogue.h"
#include "MP_settings.h"
#include "model_test_app.h"
#include "openclmanager.h"
#include "progress/HDRProgressThread.h"

namespace {

// The name ends in the index as one lower-case hex digit, so 10 becomes "a" and 15 becomes "f".
// Indexes outside 0 to 15 give an empty string.
TEST(PostProcessingRecords, GroupNamesAndLayerIcons)
{
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(0), QStringLiteral("Parameter_0"));
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(9), QStringLiteral("Parameter_9"));
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(10), QStringLiteral("Parameter_a"));
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(15), QStringLiteral("Parameter_f"));
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(16), QString());
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(-1), QString());

    CPostProcessing chain;
    SOperator op = PlainOperator("MP_calcPixelSoftDetail", 0);
    // The chain keeps its own copy of the operator, so the changes to op below do not reach
    // entries that were pushed before them.
    chain.m_veOperators.push_back(op); // no groups
    SParameter combo;
    combo.eType = eCOMBO;
    combo.pfValues[0] = 38;
    SParameter geo;
    geo.eType = eGEO;
    geo.pfValues[8] = 1; // second shape in use
    op.vParameters = {combo, geo};
    chain.m_veOperators.push_back(op);
    op.vParameters[0].pfValues[0] = 12;
    op.vParameters[1].pfValues[8] = 0;
    chain.m_veOperators.push_back(op);

    // 0xFFFF stands for no icon. It comes back for an index before or past the three operators,
    // and for operator 0, which has no groups to read a shape from.
    EXPECT_EQ(chain.GetLayerIconIndex(-1), 0xFFFF);
    EXPECT_EQ(chain.GetLayerIconIndex(3), 0xFFFF);
    EXPECT_EQ(chain.GetLayerIconIndex(0), 0xFFFF);
    // Operator 1 has combo value 38 and slot 8 of its geometry group set, which leads to icon 131;
    // operator 2 has 12 and a cleared slot, which leads to icon 1.
    EXPECT_EQ(chain.GetLayerIconIndex(1), 131);
    EXPECT_EQ(chain.GetLayerIconIndex(2), 1);
}

TEST(PostProcessingRecords, DisplayNames)
{
    CPostProcessing chain;
    chain.SetDisplayName(QStringLiteral("Warm"));
    // Without a category the name stands alone, with no leading space.
    EXPECT_EQ(chain.GetDisplayNameWithCategory(), QStringLiteral("Warm"));
    chain.SetCategory(QStringLiteral("Natur"));
    EXPECT_EQ(chain.GetDisplayNameWithCategory(), QStringLiteral("Natur Warm"));
}

// Adds nothing to ChainTest; it only gives the buffer test a suite name of its own with the same
// set-up.
class SharedBufferTest : public ChainTest
{
};

TEST_F(SharedBufferTest, InitBufferScalesToFitAndReusesTheBuffer)
{
    // The picture is scaled by the smaller of the two ratios and is not enlarged: 4000x3000 into
    // 400x400 has ratios 0.1 and 0.133, so 0.1 gives 400x300. A wanted size with a zero or
    // negative side keeps the source size.
    const struct { QSize source, wanted, expected; } cases[] = {
        {{4000, 3000}, {400, 400}, {400, 300}},
        {{40, 30}, {400, 400}, {40, 30}},
        {{40, 30}, {0, 0}, {40, 30}},
        {{40, 30}, {-1, 20}, {40, 30}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPostProcessing::GetScaledSize(c.source, c.wanted), c.expected);

    const std::vector<unsigned short> picture = TestPicture(40, 30);
    // The wanted size is larger than the picture, so nothing is scaled and the buffer can be
    // compared byte for byte, two bytes per value.
    ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), {40, 30}, {100, 100}, false));
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(40, 30));
    EXPECT_EQ(std::memcmp(CPostProcessing::GetBuffer(), picture.data(), picture.size() * 2), 0); // a plain copy
    // Keeps the address: a second InitBuffer for the same size has to return the same memory, and
    // so must one that fills the preview.
    unsigned short* first = CPostProcessing::GetBuffer();
    ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), {40, 30}, {0, 0}, false));
    EXPECT_EQ(CPostProcessing::GetBuffer(), first);
    // With the thumbnail flag the picture goes to the preview buffer, here at half size (40x30
    // into 20x20 gives 20x15), and the full buffer stays where it is.
    ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), {40, 30}, {20, 20}, true));
    EXPECT_EQ(CPostProcessing::GetPreviewBufferSize(), QSize(20, 15));
    EXPECT_EQ(CPostProcessing::GetBuffer(), first);
}

class ChainProcessingTest : public ChainTest
{
protected:
    // Runs a chain over a fresh test picture at full size. The source stays in the member picture,
    // so a test can compare the result with it or start another run from it.
    void processFull(CPostProcessing& chain, int w = 24, int h = 16)
    {
        picture = TestPicture(w, h);
        ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), {w, h}, {0, 0}, false));
        chain.Process(static_cast<unsigned>(w), static_cast<unsigned>(h), false);
    }
    std::vector<unsigned short> picture;
};

// For every pair of consecutive kernels that do work, the picture moves
// between host and device exactly where one side runs on the CPU; the first
// kernel uploads and the last reads back.
TEST_F(ChainProcessingTest, ProcessingOrderAndPlacementFlags)
{
    // These helpers take the operator by value and return the changed copy, so the table below can
    // wrap a catalogue entry inline.
    auto inactive = [](SOperator op) {
        op.bActive = false;
        return op;
    };
    auto withBW = [](SOperator op) {
        op.bCalcBW = true;
        return op;
    };
    auto smoothed = [](SOperator op) {
        op.iprecalcSmooth = 95;
        return op;
    };
    // The expected names cover the recorded calls, including those marked as not needed. The
    // black/white point adds a kernel after its operator, and pre-smoothing adds a local contrast
    // kernel before its operator.
    const struct
    {
        const char* label;
        std::vector<SOperator> chain;
        std::vector<std::string> expected;
    } cases[] = {
        {"empty", {}, {}},
        {"no-op in the middle",
         {CatalogueOperator("MP_calcPixelSoftDetail"), CatalogueOperator("MP_calcPixelLightShadow"),
          CatalogueOperator("MP_calcPixelAddGrain")},
         {"MP_calcPixelSoftDetail", "MP_calcPixelLightShadow", "MP_calcPixelAddGrain"}},
        {"inactive skipped",
         {inactive(CatalogueOperator("MP_calcPixelAddGrain")), CatalogueOperator("MP_calcPixelGaussAura"),
          CatalogueOperator("MP_calcPixelNeonLight")},
         {"MP_calcPixelGaussAura", "MP_calcPixelNeonLight"}},
        {"black/white point and pre-smoothing",
         {withBW(CatalogueOperator("MP_calcPixelGaussAura")), smoothed(CatalogueOperator("MP_calcPixelSoftContrast"))},
         {"MP_calcPixelGaussAura", "MP_calcPixelbwpoint", "MP_calcPixelLocalContrast", "MP_calcPixelSoftContrast"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        calls.clear();
        CPostProcessing chain;
        chain.m_veOperators = c.chain;
        // Set before the run so that the check below shows Process clearing it, also for the empty
        // chain.
        chain.m_bResultOutdated = true;
        processFull(chain);
        EXPECT_EQ(names(), c.expected);
        EXPECT_FALSE(chain.m_bResultOutdated);

        // Calls that do no work take no part in moving the picture, so the flags are compared
        // between neighbours in this filtered list. Otherwise a no-op between two kernels would be
        // taken for one of the two sides.
        std::vector<SKernelCall> working;
        for (const auto& call : calls)
            if (call.needed)
                working.push_back(call);
        // front() and back() need at least one element, and the empty chain has none.
        if (working.empty())
            continue;
        EXPECT_TRUE(working.front().writeInput);
        EXPECT_TRUE(working.back().readOutput);
        // Written as k + 1 < size() because size() - 1 would wrap round for an empty list. A
        // single working kernel has no pair to check.
        for (size_t k = 0; k + 1 < working.size(); ++k) {
            const bool nextCPU = MP_UI_checkKernelForcesCPU(working[k + 1].name.c_str()) != 0;
            const bool prevCPU = MP_UI_checkKernelForcesCPU(working[k].name.c_str()) != 0;
            EXPECT_EQ(working[k].readOutput, nextCPU) << working[k].name << " -> " << working[k + 1].name;
            EXPECT_EQ(working[k + 1].writeInput, prevCPU) << working[k].name << " -> " << working[k + 1].name;
        }
    }
}

// Two operators share the progress in equal parts, 0 to 0.5 and 0.5 to 1. The black/white point
// between them takes no share, so the second operator still starts at 0.5.
TEST_F(ChainProcessingTest, ProgressSlotsAndBlackWhitePointWithoutCategory)
{
    CPostProcessing chain;
    SOperator aura = CatalogueOperator("MP_calcPixelGaussAura");
    aura.bCalcBW = true;
    chain.m_veOperators = {aura, CatalogueOperator("MP_calcPixelNeonLight")};
    processFull(chain);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].category, 5);
    EXPECT_FLOAT_EQ(calls[0].start, 0.0f);
    EXPECT_FLOAT_EQ(calls[0].range, 0.5f);
    EXPECT_EQ(calls[1].category, -1); // the stretch reports nothing
    EXPECT_FLOAT_EQ(calls[2].start, 0.5f);

    calls.clear();
    // The same picture again as a thumbnail: such a run reports under no category (-1) and has no
    // progress slots, so the start stays at 0.
    ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), {24, 16}, {0, 0}, true));
    chain.Process(24, 16, true);
    for (const auto& call : calls) {
        EXPECT_EQ(call.category, -1);
        EXPECT_FLOAT_EQ(call.start, 0.0f);
    }
}

// The operator before the mask still sees mode 0; the mask kernel itself and the one after it see
// 1. The setting has to be back at 0 afterwards, because it is global and would otherwise stay in
// force for later runs.
TEST_F(ChainProcessingTest, MaskOperatorForcesTheCpuForLaterOperatorsOnly)
{
    MP_UI_SetCalcForceMode(0);
    CPostProcessing chain;
    chain.m_veOperators = {CatalogueOperator("MP_calcPixelSoftDetail"), PlainOperator("MP_calcPixelMaskLuminance"),
                           CatalogueOperator("MP_calcPixelNeonLight")};
    processFull(chain);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].calcForceMode, 0);
    EXPECT_EQ(calls[1].calcForceMode, 1);
    EXPECT_EQ(calls[2].calcForceMode, 1);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_FXMaskBufferGetImage(), nullptr); // freed at the end of the loop
}

TEST_F(ChainProcessingTest, RunStateIsRestoredAndSmallPicturesRunWithoutPanorama)
{
    MP_UI_SetPanoramaMode(1);
    // Starts at a value the mode does not take here, so the check for 0 also fails when the runner
    // was never called.
    int panoramaDuringRun = -1;
    CPostProcessing::SetKernelRunner([&](const char*, unsigned, unsigned, float*, float*, unsigned, unsigned,
                                         MP_Params*, int, float, float, bool, bool) {
        panoramaDuringRun = MP_UI_GetPanoramaMode();
        return 0;
    });
    CPostProcessing chain;
    chain.m_veOperators = {CatalogueOperator("MP_calcPixelSoftDetail")};
    // A request left over from before the run must not stop it: the runner still has to be called,
    // and the request is cleared by the end.
    MP_UI_SetIsCalculatingCancelRequest(1);
    // A picture of 499 by 600 counts as small here. Panorama mode is off while the kernel runs and
    // back at 1 afterwards.
    processFull(chain, 499, 600);
    EXPECT_EQ(panoramaDuringRun, 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(MP_UI_GetIsCalculatingMode(), 0);
    EXPECT_EQ(MP_UI_GetIsCalculatingCancelRequest(), 0);
}

// The chain passes each operator's groups to its kernel as they are: a chain
// of real kernels gives the same picture as the same kernels run one after
// the other with the groups in their blocks.
TEST_F(ChainProcessingTest, RealKernelsGiveTheSameResultAsDirectCalls)
{
    // Lets the recorder pass its calls on to the real kernels, so the buffer holds a computed
    // picture.
    forward = true;
    std::vector<SOperator> ops = {CatalogueOperator("MP_calcPixelSoftDetail"),
                                  CatalogueOperator("MP_calcPixelSoftContrast"),
                                  CatalogueOperator("MP_calcPixelNeonLight"),
                                  CatalogueOperator("MP_calcPixelAddGrain")};
    CPostProcessing chain;
    chain.m_veOperators = ops;
    processFull(chain, 32, 20);
    // Copies the result out of the shared buffer, which a later InitBuffer would overwrite.
    const std::vector<unsigned short> viaChain(CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer() + picture.size());
    EXPECT_NE(viaChain, picture);

    std::vector<unsigned short> direct = picture;
    auto rec = std::unique_ptr<MP_Params>(new MP_Params{});
    for (const SOperator& op : ops) {
        // Cleared for each operator; otherwise groups of the previous kernel would remain in
        // blocks that this one does not fill.
        std::memset(rec.get(), 0, sizeof(MP_Params));
        rec->previewscalingfactor = 1.0f;
        // Weights, exponent and loop step come from the engine's current settings, which the chain
        // has to work with as well for the pictures to match.
        MP_UI_GetLuminanzConvRGB(&rec->lumr, &rec->lumg, &rec->lumb);
        rec->kernel_exponent = MP_UI_GetKernelExponent();
        rec->loopstep = MP_UI_GetLoopstep();
        // Group k goes into block k unchanged. This is the rule under test, so nothing is
        // converted here.
        for (size_t k = 0; k < op.vParameters.size(); ++k)
            std::memcpy(rec->p[k], op.vParameters[k].pfValues.data(), sizeof(rec->p[k]));
        // Source and destination are the same memory, so each kernel continues from the result of
        // the one before. 6 bytes per pixel are three 16-bit channels; both transfer flags are set
        // because each call stands alone.
        ASSERT_EQ(OpenCLManager::executeKernel(op.Kernel.toLatin1().constData(), 32, 20,
                                               reinterpret_cast<float*>(direct.data()),
                                               reinterpret_cast<float*>(direct.data()), 6, 6, rec.get(), -1, 0, 0,
                                               true, true),
                  0)
            << op.Kernel.toStdString();
    }
    EXPECT_EQ(viaChain, direct);
}

// The luminance display paints the weights (or the colour map) the chain
// worked with; a full weight and a bright map share saturate instead of
// wrapping round to black.
TEST_F(ChainProcessingTest, TheLuminanceDisplaySaturates)
{
    // Turns on the luminance display through the dock state, which is the only thing this host
    // overrides.
    struct DisplayHost : IPostProcessingHost
    {
        SPostProcessingDockState DockState() const override
        {
            SPostProcessingDockState s;
            s.bSCADisplay = true;
            return s;
        }
    } host;
    CPostProcessing::SetHost(&host);
    CPostProcessing chain;
    chain.m_veOperators = {CatalogueOperator("MP_calcPixelSoftDetail")};
    // All weight lies on red, so the display has to show the full 65535 in red and 0 in the other
    // two channels.
    MP_UI_SetLuminanzConvRGB(1.0f, 0.0f, 0.0f);
    processFull(chain, 8, 6);
    const unsigned short* shown = CPostProcessing::GetBuffer();
    EXPECT_EQ(shown[0], 65535);
    EXPECT_EQ(shown[1], 0);
    EXPECT_EQ(shown[2], 0);

    // Per pixel: a pure red pixel's red share is nearly all of its norm.
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    // A purely red picture of 8 by 6 pixels, three values each. The size stays the same as before,
    // so the buffer is reused and the pointer in shown remains valid for the second check.
    picture.assign(static_cast<size_t>(8) * 6 * 3, 0);
    for (size_t i = 0; i < picture.size(); i += 3)
        picture[i] = 65535;
    ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), {8, 6}, {0, 0}, false));
    chain.Process(8, 6, false);
    EXPECT_GT(shown[0], 65000);
    EXPECT_LT(shown[1], 200);
}

TEST_F(ChainProcessingTest, OversizedGroupListsReachNoBlockPastTheRecord)
{
    CPostProcessing chain;
    SOperator op = CatalogueOperator("MP_calcPixelSoftDetail");
    op.vParameters.resize(16); // as an outside file could hold
    // The last group gets non-zero values, so a copy of it would put 7s behind the blocks instead
    // of harmless zeros.
    op.vParameters[15].pfValues.fill(7.0f);
    chain.m_veOperators = {op};
    processFull(chain); // must not write past MP_Params::p
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ChainProcessingTest, ProgressReachesTheScopeInCategoryFive)
{
    HDRProgressThread::SetOptionReader([] { return 3; });
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(5, false);
        CPostProcessing chain;
        // A single operator owns the whole range of category 5, so its end brings the category to
        // 1.0. With two operators it would reach only 0.5 after the first.
        chain.m_veOperators = {CatalogueOperator("MP_calcPixelSoftDetail")};
        processFull(chain);
        EXPECT_FLOAT_EQ(scope.GetCategory(5)->progress, 1.0f);
    }
    HDRProgressThread::SetOptionReader(nullptr);
}

TEST(PostProcessingGeometry, GeometryModes)
{
    auto rec = std::make_unique<MP_Params>();
    std::memset(rec.get(), 0, sizeof(MP_Params));
    // These modes clear the whole block. Slot 9 gets a leftover value each time, because it lies
    // past the eight slots that mode 4 is checked for below.
    for (int mode : {0, 8, -1}) {
        rec->p[2][9] = 5.0f;
        CPostProcessing::SetGeometryModeToParams(rec.get(), 2, mode, 1.0f);
        for (float v : rec->p[2])
            EXPECT_EQ(v, 0.0f) << "mode " << mode;
    }
    // The block is all zeros after the loop, so the non-zero values checked here come from this
    // call.
    CPostProcessing::SetGeometryModeToParams(rec.get(), 2, 4, 0.5f);
    const float expected[8] = {1, 0.25f, 0.75f, 1, 1, 1, 0, 0.5f};
    for (int k = 0; k < 8; ++k)
        EXPECT_FLOAT_EQ(rec->p[2][k], expected[k]);
}

// The stop notice: the stop picture blended half and half over the picture
// 64 rows above its centre (its black pixels left out), each channel
// (c x 256 + old) / 2; rows it does not reach stay as they were. Without a
// GUI application there is no font, so no text either.
TEST(PostProcessingCancelNotice, StopPictureBlendsHalfOverThePicture)
{
    ModelTestApp();
    const QImage stop = QImage(":/images/Stop-256.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(stop.size(), QSize(256, 256));
    // The first size holds the whole stop picture: rows 58 to 313 and columns 72 to 327. In
    // 100x120 it starts at row -132 and column -78 and is cut on every side; in 300x28 it is cut
    // at top and bottom only.
    for (const QSize size : {QSize(400, 500), QSize(100, 120), QSize(300, 28)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const int w = size.width(), h = size.height();
        const unsigned short old = 10000;
        std::vector<unsigned short> picture(static_cast<size_t>(w) * h * 3, old);
        CPostProcessing::AddCancelRequestToBuffer(picture.data(), w, h);
        int blended = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Position inside the 256 by 256 stop picture, whose top left corner lies at (w/2
                // - 128, h/2 - 192). Points outside it are treated as black below and so must keep
                // their old value.
                const int j = x - (w / 2 - 128), i = y - (h / 2 - 64 - 128);
                const QRgb c = (i >= 0 && i < 256 && j >= 0 && j < 256) ? stop.pixel(j, i) : qRgb(0, 0, 0);
                const bool black = qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0;
                const unsigned short* p = &picture[(static_cast<size_t>(y) * w + x) * 3];
                // A channel value of 200 gives (51200 + 10000) / 2 = 30600. In a pixel that is not
                // black, a channel of 0 is still blended and drops to 5000.
                const int expected[3] = {black ? old : (qRed(c) * 256 + old) / 2,
                                         black ? old : (qGreen(c) * 256 + old) / 2,
                                         black ? old : (qBlue(c) * 256 + old) / 2};
                ASSERT_EQ(p[0], expected[0]) << x << "," << y;
                ASSERT_EQ(p[1], expected[1]) << x << "," << y;
                ASSERT_EQ(p[2], expected[2]) << x << "," << y;
                blended += !black;
            }
        // Without this the test would also pass when no visible part of the stop picture fell
        // inside the buffer.
        EXPECT_GT(blended, 0);
    }
    // A null picture has to be ignored; the call only has to return.
    CPostProcessing::AddCancelRequestToBuffer(nullptr, 10, 10);
}

} // namespace
