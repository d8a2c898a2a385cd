// Plays one parameter slider of the post-processing dock once through its
// whole range (up to the maximum, down to the minimum, back to the start)
// while the chain is recomputed after every step the time allows. Escape
// ends it early and keeps the value reached.
#pragma once

#include <functional>

class HDRSlider;

class PPSliderPlayback
{
public:
    static constexpr int kSteps = 1500;
    static constexpr float kPhaseStep = 0.0013333333f;
    static constexpr double kStepBudgetMs = 3.5;
    static constexpr float kSampleRate = 0.45f;
    static constexpr float kLowestExponent = 3.5f;

    // The clock in milliseconds; tests put a fake one in its place.
    static std::function<double()> s_Clock;

    struct SHooks
    {
        // Pending events (paint, the Escape key) between steps.
        std::function<void()> processEvents;
        // Computes one frame with the slider's current fraction.
        std::function<void(float fraction)> computeFrame;
    };

    // The fraction shown at phase p (one period is 2).
    static float Fraction(float phase);

    // Runs the playback of `slider`; the engine's sample rate and exponent
    // hold their playback values and the animation mode is on while it
    // runs. Returns the number of frames computed.
    static int Run(HDRSlider* slider, const SHooks& hooks);
};
