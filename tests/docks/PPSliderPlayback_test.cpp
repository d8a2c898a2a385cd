// Real-time playback of a parameter slider, on a fake clock: the steps and
// the frames the time allows, Escape, the engine settings around it, and the
// play button of a chain operator's page.
#include "PPSliderPlayback.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <vector>

#include "GUI_AppServices.h"
#include "MP_settings.h"
#include "PPChainList.h"
#include "gui_test_support.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"

namespace {

struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

class SliderPlayback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        m_Saved = PPSliderPlayback::s_Clock;
        PPSliderPlayback::s_Clock = [this] { return m_dNow; };
        MP_UI_SetKernelSampleRate(1.0f);
        MP_UI_SetKernelExponent(2.0f);
        MP_UI_SetKeyPressedMode(0);
        m_pSlider = std::make_unique<HDRSlider>(nullptr, QStringLiteral("Stärke"), QStringLiteral("-"),
                                                QStringLiteral("+"), QStringLiteral("%"), 0, 1000, false);
    }
    void TearDown() override
    {
        PPSliderPlayback::s_Clock = m_Saved;
        MP_UI_SetKeyPressedMode(0);
        MP_UI_SetAnimMode(0);
    }
    // Frames that take `frameMs` on the fake clock; the fractions they got.
    int Play(double frameMs, std::vector<float>* fractions = nullptr, std::function<void()> events = {})
    {
        PPSliderPlayback::SHooks hooks;
        hooks.processEvents = std::move(events);
        hooks.computeFrame = [=, this](float f) {
            m_vfRates.push_back(MP_UI_GetKernelSampleRate());
            if (fractions)
                fractions->push_back(f);
            m_dNow += frameMs;
        };
        return PPSliderPlayback::Run(m_pSlider.get(), hooks);
    }

    double m_dNow = 1000.0;
    std::vector<float> m_vfRates; // the kernel sample rate of each frame
    std::function<double()> m_Saved;
    std::unique_ptr<HDRSlider> m_pSlider;
};

// 1,500 steps; a frame of 10 ms lets the next two steps only move the slider;
// the last step always computes, with the starting value.
TEST_F(SliderPlayback, TenMillisecondFramesSkipTwoStepsEach)
{
    m_pSlider->SetValueF(0.25f);
    const float start = m_pSlider->GetValueF();
    std::vector<float> fractions;
    EXPECT_EQ(Play(10.0, &fractions), 501);
    EXPECT_FLOAT_EQ(fractions.back(), start);
    EXPECT_FLOAT_EQ(m_pSlider->GetValueF(), start);
    EXPECT_EQ(MP_UI_GetAnimMode(), 0);
    // Frames run at the playback's sample rate; the last one after the
    // settings came back.
    ASSERT_EQ(m_vfRates.size(), 501u);
    EXPECT_EQ(std::count(m_vfRates.begin(), m_vfRates.end() - 1, 0.45f), 500);
    EXPECT_FLOAT_EQ(m_vfRates.back(), 1.0f);
    // Steps 0, 3, 6, ...: the phase grows by three steps between frames.
    EXPECT_NEAR(fractions[1] - fractions[0], 3 * 0.0013333f, 0.0011f);

    // Without a cost every step computes.
    EXPECT_EQ(Play(0.0), PPSliderPlayback::kSteps);
    EXPECT_EQ(Play(3.4), PPSliderPlayback::kSteps);
    EXPECT_EQ(Play(3.5), 751);
}

// From the middle: the maximum after about 375 steps, the minimum after
// about 1125, the start again at the end.
TEST_F(SliderPlayback, OnePeriodUpDownAndBack)
{
    struct Case
    {
        float start;
        int maxAt, minAt;
    };
    for (const Case& c : {Case{0.5f, 375, 1125}, Case{0.0f, 750, 1499}, Case{1.0f, 0, 750}}) {
        SCOPED_TRACE(c.start);
        m_pSlider->SetValueF(c.start);
        std::vector<float> f;
        Play(0.0, &f);
        ASSERT_EQ(f.size(), 1500u);
        const auto top = std::max_element(f.begin(), f.end() - 1) - f.begin();
        const auto bottom = std::min_element(f.begin() + 1, f.end() - 1) - f.begin();
        EXPECT_NEAR(static_cast<double>(top), c.maxAt, 3.0);
        EXPECT_NEAR(static_cast<double>(bottom), c.minAt, 3.0);
    }
}

// Escape ends the playback in the next step, which still moves the slider,
// computes and keeps that value; the engine settings come back.
TEST_F(SliderPlayback, EscapeKeepsTheValueReachedAndRestoresTheEngine)
{
    for (const float exponent : {2.0f, 4.0f}) {
        SCOPED_TRACE(exponent);
        MP_UI_SetKernelExponent(exponent);
        MP_UI_SetKeyPressedMode(0);
        m_pSlider->SetValueF(0.1f);
        int events = 0;
        std::vector<float> fractions;
        const int frames = Play(0.0, &fractions, [&] {
            if (++events == 101)
                MP_UI_SetKeyPressedMode(1); // the event filter saw Escape
            if (events > 1 && events < 101)
                EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), std::max(exponent, 3.5f));
        });
        EXPECT_EQ(frames, 100) << "steps 0 to 99, the last one seeing Escape";
        EXPECT_GT(m_pSlider->GetValueF(), 0.2f);
        EXPECT_FLOAT_EQ(fractions.back(), m_pSlider->GetValueF());
        EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 1.0f);
        EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), exponent);
        EXPECT_EQ(MP_UI_GetKeyPressedMode(), 1) << "the Escape flag stays set";
    }
}

// The play button of a chain operator's slider plays that slider: the chain
// gets every computed value and is recomputed for each while the row is on;
// an unchecked row gets the values without recomputations.
TEST_F(SliderPlayback, PlayButtonDrivesTheChainOperator)
{
    NoQuestions options;
    GUI::SetOptionsServices(&options);
    CPostProcessing chain;
    QMainWindow window;
    auto* dock = new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), &window);
    dock->SetCurrentPostProcessing(&chain);
    int recomputes = 0;
    QObject::connect(dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, [&] { ++recomputes; });
    const COperatorCatalogue& c = dock->Catalogue();
    int entry = -1;
    for (int i = 0; i < c.Count() && entry < 0; ++i)
        if (c.Entry(i).record.name == QStringLiteral("Drehung"))
            entry = i;
    ASSERT_GE(entry, 0);
    ASSERT_NE(dock->addNewOperator(dock->m_vlOperatorItems[static_cast<size_t>(entry)]), nullptr);
    const SParameterSet& set = dock->m_vlParameterSets[static_cast<size_t>(entry)];
    ASSERT_GE(set.vlSliderButtons.size(), 2);
    set.vlSliders[1]->SetValueF(0.3f);
    const float start = set.vlSliders[1]->GetValueF();
    chain.m_veOperators[0].vParameters[1].pfValues[0] = start;

    recomputes = 0;
    set.vlSliderButtons[1]->click();
    EXPECT_EQ(dock->m_iLastPlaybackFrames, PPSliderPlayback::kSteps);
    EXPECT_EQ(recomputes, PPSliderPlayback::kSteps);
    EXPECT_FLOAT_EQ(chain.m_veOperators[0].vParameters[1].pfValues[0], start);
    EXPECT_FLOAT_EQ(set.vlSliders[1]->GetValueF(), start);

    dock->m_pFilterStackList->item(0)->setCheckState(Qt::Unchecked);
    recomputes = 0;
    MP_UI_SetKeyPressedMode(0);
    set.vlSliderButtons[1]->click();
    EXPECT_EQ(recomputes, 0);
    EXPECT_EQ(dock->m_iLastPlaybackFrames, PPSliderPlayback::kSteps);

    // A texture slider's button selects a texture and plays nothing.
    int textured = -1, slot = -1;
    for (int i = 0; i < c.Count() && textured < 0; ++i) {
        int n = 0;
        for (const SControlDefinition& d : c.Entry(i).controls)
            if (d.kind == eControlSlider && n++ >= 0 && d.bHasTexture) {
                textured = i;
                slot = n - 1;
                break;
            }
    }
    ASSERT_GE(textured, 0) << "no operator with a texture slider";
    dock->removeAllOperators();
    ASSERT_NE(dock->addNewOperator(dock->m_vlOperatorItems[static_cast<size_t>(textured)]), nullptr);
    dock->m_iLastPlaybackFrames = -1;
    recomputes = 0;
    dock->m_vlParameterSets[static_cast<size_t>(textured)].vlSliderButtons[slot]->click();
    EXPECT_EQ(dock->m_iLastPlaybackFrames, -1);
    EXPECT_EQ(recomputes, 0);
    GUI::SetOptionsServices(nullptr);
}

} // namespace
