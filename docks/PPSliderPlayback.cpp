/*
 * Moves a slider along a triangle wave and computes frames only as often as their cost permits.
 * The engine's settings are saved first and put back before the last frame, so that frame is
 * computed with the normal values.
 */
#include "PPSliderPlayback.h"

#include "MP_calc.h"
#include "MP_settings.h"
#include "hdrslider.h"

std::function<double()> PPSliderPlayback::s_Clock = [] {
    static const double origin = MP_UI_GetActualTime();
    return MP_UI_CalcTimeDifference(origin);
};

float PPSliderPlayback::Fraction(float p)
{
    // Starting at 0.5, phase 1.3 shows 0.7, phase 2.3 shows 0.3, and the end at 2.5 is 0.5 again.
    if (p > 1.0f && p <= 2.0f)
        return 2.0f - p;
    if (p > 2.0f && p <= 3.0f)
        return p - 2.0f;
    return p;
}

int PPSliderPlayback::Run(HDRSlider* slider, const SHooks& hooks)
{
    const float sampleRate = MP_UI_GetKernelSampleRate();
    const float exponent = MP_UI_GetKernelExponent();
    MP_UI_SetKernelSampleRate(kSampleRate);
    if (exponent < kLowestExponent)
        MP_UI_SetKernelExponent(kLowestExponent);
    const auto restore = [&] {
        MP_UI_SetKernelSampleRate(sampleRate);
        MP_UI_SetKernelExponent(exponent);
    };
    if (hooks.processEvents)
        hooks.processEvents();
    MP_UI_SetAnimMode(1);
    MP_UI_SetKeyPressedMode(0);

    const float start = slider->GetValueF();
    float phase = start;
    double budget = 0.0;
    int frames = 0;
    for (int n = 0; n < kSteps; ++n) {
        if (hooks.processEvents)
            hooks.processEvents();
        // Jumps to the last step instead of leaving the loop, so the restoring and the final frame
        // still happen.
        if (MP_UI_GetKeyPressedMode() != 0 || MP_UI_GetAnimMode() == 0)
            n = kSteps - 1;
        const bool last = n == kSteps - 1;
        phase += kPhaseStep;
        slider->SetValueF(Fraction(phase));
        if (last) {
            restore();
            MP_UI_SetAnimMode(0);
            if (MP_UI_GetKeyPressedMode() == 0)
                slider->SetValueF(start);
            if (hooks.processEvents)
                hooks.processEvents();
        }
        // A 10 ms frame leaves 10, then 6.5, then 3 after two skipped steps; 3 is below 3.5, so
        // the next step computes.
        if (budget < kStepBudgetMs || last) {
            const double t0 = s_Clock();
            if (hooks.computeFrame)
                hooks.computeFrame(slider->GetValueF());
            ++frames;
            budget = s_Clock() - t0;
            MP_UI_SetAnimModeFrameTime(static_cast<float>(budget));
        } else {
            budget -= kStepBudgetMs;
        }
    }
    restore();
    return frames;
}
