// The benchmark window with a clock and a kernel runner of the test's own:
// which tick runs which kernel, the per-phase statistics and the score, the
// rating and the score bands at their edges, the completion and cancel
// events, the engine settings around each tick, the crop, the gauge, and the
// two failures (a kernel that fails, work pictures that are missing). The
// last test runs the real benchmark for 26 seconds; with
// LUMETRA_SCREENSHOT_BENCHMARK set, the window is saved there at its end.
#include "hdrbenchmarkwindow.h"

#include "GUI_ComboBox.h"
#include "gui_test_support.h"

#include "MP_defs.h"
#include "MP_dispatch.h"
#include "MP_params.h"
#include "MP_settings.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Window = HDRBenchmarkWindow;

// A clock that moves only when told, and kernels that take a set time.
class FakeEngine : public IBenchmarkEngine
{
public:
    // What a kernel finds when it is started: the clock, the global engine settings and a copy of
    // its parameters. The settings are read during the call because the window puts them back
    // after the tick.
    struct Call
    {
        std::string kernel;
        double t;
        float quality, sampleRate, exponent;
        int adaptive, timing;
        MP_Params params;
    };
    double GetActualTime() override { return now; }
    // Notes the call first and moves the clock afterwards, so the recorded time is the kernel's
    // start. A kernel set to fail still uses up its time; the others return MP_SUCCESS.
    int ExecuteKernel(const char* name, unsigned short* picture, MP_Params* params) override
    {
        EXPECT_NE(picture, nullptr);
        calls.push_back({name, now, MP_UI_GetCalculationQuality(), MP_UI_GetKernelSampleRate(),
                         MP_UI_GetKernelExponent(), MP_UI_GetAdaptiveLumPerPixelMode(),
                         MP_UI_GetShowExecuteKernelOutput(), *params});
        // An unlisted kernel takes 10 ms. Looking it up with find leaves the map as the test
        // filled it.
        const auto cost = costs.find(name);
        now += cost == costs.end() ? 10.0 : cost->second;
        const auto failure = failures.find(name);
        return failure == failures.end() ? MP_SUCCESS : failure->second;
    }

    // Starts far from zero, so code that took the absolute time for the elapsed time would land
    // beyond the last phase at once.
    double now = 1000000.0;
    std::map<std::string, double> costs;
    std::map<std::string, int> failures;
    std::vector<Call> calls;
};

// Gives each test a fresh window on the fake engine, with a spy on its usage events. The engine
// settings are global, so they are reset before and after the test to keep one test from affecting
// the next.
class BenchmarkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        MP_ResetSettingsToStaticValues();
        window = std::make_unique<Window>(nullptr);
        // The engine must be in place before the window is shown, because showing it already runs
        // a tick that reads the clock.
        window->SetEngine(&engine);
        events = std::make_unique<QSignalSpy>(window.get(), &Window::SigUsageEvent);
    }
    void TearDown() override
    {
        window.reset();
        MP_ResetSettingsToStaticValues();
    }

    // Opens the window (its first tick runs at t = 0) with the timer held,
    // so that the test alone drives the ticks.
    void open()
    {
        // Taken before show, which starts the run at this same clock value; tickAt counts from
        // here.
        start = engine.now;
        window->show();
        ASSERT_NE(window->Timer(), nullptr);
        window->Timer()->stop();
    }
    // One tick at elapsed time t.
    void tickAt(double t)
    {
        // Sets the clock outright, discarding the time earlier kernels added. A test can therefore
        // also step back, as from 25300 to 25200.
        engine.now = start + t;
        window->calcView();
    }
    // The first argument of each event, in the order of emission.
    QStringList eventNames() const
    {
        QStringList names;
        for (const QList<QVariant>& e : *events)
            names << e.at(0).toString();
        return names;
    }

    FakeEngine engine;
    double start = 0.0;
    std::unique_ptr<Window> window;
    std::unique_ptr<QSignalSpy> events;
};

TEST(BenchmarkPhases, ThePhaseOfAnElapsedTime)
{
    // Phase k covers the open interval between (k - 1) * 5000 and k * 5000; the boundaries
    // themselves and times up to zero give 0, and everything above 25000 gives 6.
    const std::pair<double, int> cases[] = {
        {-1.0, 0},    {0.0, 0},     {0.001, 1},   {4999.9, 1}, {5000.0, 0},  {5000.1, 2},  {10000.0, 0},
        {12000.0, 3}, {15000.0, 0}, {17000.0, 4}, {20000.0, 0}, {24999.9, 5}, {25000.0, 0}, {25000.1, 6},
        {90000.0, 6},
    };
    for (const auto& [t, phase] : cases)
        EXPECT_EQ(Window::PhaseOf(t), phase) << t;
}

TEST(BenchmarkScore, RatingAndScoreBandsAtTheirEdges)
{
    struct Case
    {
        float score;
        const char* text;
        // The filling of the five stars in percent. Their sum is the rating in the text: 100 + 25
        // stands for 1.25.
        std::array<int, 5> stars;
        const char* band;
    };
    // The two scales treat their edges differently. A rating step begins at its limit (999.9 gives
    // 1, 1000 gives 1.25), while a score band still includes its upper limit (500 is in the first
    // band, 500.5 in the second).
    const Case cases[] = {
        {0.0f, " (1/5)", {100, 0, 0, 0, 0}, "0583_Benchmark_to00500pts"},
        {500.0f, " (1/5)", {100, 0, 0, 0, 0}, "0583_Benchmark_to00500pts"},
        {500.5f, " (1/5)", {100, 0, 0, 0, 0}, "0584_Benchmark_to01000pts"},
        {999.9f, " (1/5)", {100, 0, 0, 0, 0}, "0584_Benchmark_to01000pts"},
        {1000.0f, " (1.25/5)", {100, 25, 0, 0, 0}, "0584_Benchmark_to01000pts"},
        {1000.5f, " (1.25/5)", {100, 25, 0, 0, 0}, "0585_Benchmark_to01500pts"},
        {1300.0f, " (1.5/5)", {100, 50, 0, 0, 0}, "0585_Benchmark_to01500pts"},
        {2199.0f, " (1.75/5)", {100, 75, 0, 0, 0}, "0587_Benchmark_to03000pts"},
        {2200.0f, " (2/5)", {100, 100, 0, 0, 0}, "0587_Benchmark_to03000pts"},
        {3500.0f, " (2.5/5)", {100, 100, 50, 0, 0}, "0588_Benchmark_to04000pts"},
        {5200.0f, " (3/5)", {100, 100, 100, 0, 0}, "0590_Benchmark_to07500pts"},
        {9800.0f, " (4/5)", {100, 100, 100, 100, 0}, "0591_Benchmark_to10000pts"},
        {15999.0f, " (4.75/5)", {100, 100, 100, 100, 75}, "0594_Benchmark_to20000pts"},
        {16000.0f, " (5/5)", {100, 100, 100, 100, 100}, "0594_Benchmark_to20000pts"},
        {25000.0f, " (5/5)", {100, 100, 100, 100, 100}, "0595_Benchmark_to25000pts"},
        {25001.0f, " (5/5)", {100, 100, 100, 100, 100}, "0596_Benchmark_MOREpts"},
    };
    for (const Case& c : cases) {
        const Window::SRating rating = Window::Rating(c.score);
        EXPECT_EQ(rating.text, QString::fromLatin1(c.text)) << c.score;
        EXPECT_EQ(rating.stars, c.stars) << c.score;
        EXPECT_STREQ(Window::ScoreBandEvent(c.score), c.band) << c.score;
    }
}

TEST(BenchmarkScore, SpeedsUseTheFactorOfTheScoreAndOnlyCountedTicks)
{
    // A phase without ticks has no mean time; its speed has to be 0, so that it adds nothing to
    // the score.
    const SBenchmarkPhase none;
    EXPECT_EQ(Window::PhaseSpeed(none), 0.0f);
    const SBenchmarkPhase phase{4.0f, 40.0f}; // 10 ms a tick
    // The mean is 40 / 4 = 10 ms, and 0.001 is added before dividing, which gives about 67.1.
    EXPECT_NEAR(Window::PhaseSpeed(phase), 2560.0f / 10.001f * 0.262144f, 1e-3f);
    // 26.2118 is 262.144 / 10.001, so the speed that enters the score is 2.56 times this one.
    EXPECT_NEAR(Window::TrueSpeed(phase), 26.2118f, 1e-3f);
    std::array<SBenchmarkPhase, 5> phases{};
    phases[0] = phase;
    phases[3] = SBenchmarkPhase{2.0f, 10.0f}; // 5 ms a tick
    const float sum = Window::PhaseSpeed(phases[0]) + Window::PhaseSpeed(phases[3]);
    // The score adds the speeds up and does not average them: about 67.1 + 134.2 = 201.3, times
    // both factors, gives about 2791. The three empty phases contribute nothing.
    EXPECT_NEAR(Window::Score(phases), sum * 9.80665f * 1.414f, 1e-2f);
}

TEST(BenchmarkGauge, NeedleAnglesAndColourStops)
{
    // Shorter frame times turn the needle towards +120, but not evenly: from 100 to 20 ms it moves
    // 51.1 degrees, from 20 to 10 ms 22.8.
    const std::pair<float, float> angles[] = {{1000.0f, -96.9f}, {100.0f, -40.1f}, {20.0f, 11.0f}, {10.0f, 33.8f},
                                              {0.745f, 120.0f}};
    for (const auto& [frameTime, angle] : angles)
        EXPECT_NEAR(benchmarkQLabel::NeedleTarget(frameTime), angle, 0.1f) << frameTime;
    // Red turns to yellow between -120 and 0, and yellow to green between 0 and 120. Halfway,
    // 127.5 is cut to 127; angles outside the range keep the colour of the nearer end.
    const std::pair<float, QColor> colours[] = {
        {-200.0f, QColor(255, 0, 0)}, {-120.0f, QColor(255, 0, 0)},  {-60.0f, QColor(255, 127, 0)},
        {0.0f, QColor(255, 255, 0)},  {60.0f, QColor(127, 255, 0)},  {120.0f, QColor(0, 255, 0)},
        {500.0f, QColor(0, 255, 0)},
    };
    for (const auto& [angle, colour] : colours)
        EXPECT_EQ(benchmarkQLabel::NeedleColor(angle), colour) << angle;
}

TEST_F(BenchmarkTest, TicksAtTheStartAndOnPhaseBoundariesRunNoKernel)
{
    open();
    EXPECT_TRUE(engine.calls.empty()) << "the opening tick runs at t = 0";
    // Each of these times is exactly on a boundary, where PhaseOf gives 0, so there is no kernel
    // to run and no phase to count the tick for.
    for (double t : {5000.0, 10000.0, 15000.0, 20000.0, 25000.0})
        tickAt(t);
    EXPECT_TRUE(engine.calls.empty());
    for (const SBenchmarkPhase& phase : window->Phases())
        EXPECT_EQ(phase.fFrames, 0.0f);
    EXPECT_FALSE(window->ViewLabel()->pixmap().isNull()) << "the picture is still shown";
}

TEST_F(BenchmarkTest, EachPhaseRunsItsKernelAndCountsItsTicks)
{
    // Different costs for the five phases, so that time booked to the wrong phase would show in
    // the sums.
    engine.costs = {{"MP_calcPixelPlastics", 8.0}, {"MP_calcPixelRotate", 4.0}, {"MP_calcPixelLocalContrast", 20.0},
                    {"MP_calcPixelHueShift", 2.0}, {"MP_calcPixelPencilPaint", 16.0}, {"MP_calcPixelWarp", 3.0}};
    open();
    const char* kernels[] = {"MP_calcPixelPlastics", "MP_calcPixelRotate", "MP_calcPixelLocalContrast",
                             "MP_calcPixelHueShift", "MP_calcPixelPencilPaint"};
    // Three ticks well inside each phase; for k = 3 they are at 11000, 11100 and 11200.
    for (int k = 1; k <= 5; ++k)
        for (int n = 0; n < 3; ++n)
            tickAt((k - 1) * 5000.0 + 1000.0 + n * 100.0);
    ASSERT_EQ(engine.calls.size(), 15u);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(engine.calls[(k - 1) * 3].kernel, kernels[k - 1]);
        const SBenchmarkPhase& phase = window->Phases()[k - 1];
        EXPECT_EQ(phase.fFrames, 3.0f);
        // The fake clock moves during a kernel call and nowhere else within a tick, so the sum is
        // exactly the set cost: 3 * 8 = 24 for the first phase.
        EXPECT_FLOAT_EQ(phase.fTimeSum, 3.0f * float(engine.costs[kernels[k - 1]]));
    }
    // The parameters of phase 1 at t = 1000 and of phase 4 at t = 16000.
    const MP_Params& p1 = engine.calls[0].params;
    // The parameters swing with the elapsed time, so the expected values hold for this tick alone.
    EXPECT_FLOAT_EQ(p1.p[0][0], 0.6f);
    EXPECT_FLOAT_EQ(p1.p[1][0], 0.15f * std::sin(1.7f) + 0.85f);
    EXPECT_FLOAT_EQ(p1.p[2][0], 0.5f * std::sin(0.9f) + 0.5f);
    EXPECT_FLOAT_EQ(p1.p[2][1], 0.5f * std::cos(0.9f) + 0.5f);
    EXPECT_FLOAT_EQ(p1.p[3][1], 100.0f);
    EXPECT_FLOAT_EQ(p1.lummin, 0.1f);
    EXPECT_FLOAT_EQ(p1.kernel_exponent, 3.5f);
    // Call 9 is the first of phase 4, (4 - 1) * 3. Its sine uses 0.0016 * 16000 = 25.6, so the
    // animation runs on the time since the start of the run and not of the phase.
    const MP_Params& p4 = engine.calls[9].params;
    EXPECT_FLOAT_EQ(p4.p[5][0], 0.35f * std::sin(float(0.0016 * 16000.0)) + 0.5f);
    EXPECT_FLOAT_EQ(p4.p[6][1], 100.0f);

    // The run's end: the ticks after 25 s run the two closing kernels and
    // change neither the statistics nor the score.
    const auto phases = window->Phases();
    tickAt(25100.0);
    tickAt(26000.0);
    // Fifteen calls from the phases plus two for each of the two closing ticks.
    ASSERT_EQ(engine.calls.size(), 19u);
    EXPECT_EQ(engine.calls[15].kernel, "MP_calcPixelRotate");
    EXPECT_EQ(engine.calls[16].kernel, "MP_calcPixelWarp");
    // phases is a copy made before the closing ticks, so this compares two separate states.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(window->Phases()[k].fFrames, phases[k].fFrames);

    // With mean times of 8, 4, 20, 2 and 16 ms the five speeds add up to about 662, which makes a
    // score of about 9186.
    const float score = Window::Score(window->Phases());
    const QString text = window->Text();
    // Without a translation the program's name is its key.
    EXPECT_TRUE(text.contains(QString::asprintf("%6.0f ", double(score)) + " VERSION_NAME ZAROD-Marks<br/>"))
        << text.toStdString();
    // The number in the file name is padded to three digits, so 25 becomes Star025.
    for (int star : Window::Rating(score).stars)
        EXPECT_TRUE(text.contains(QStringLiteral(":images/Star%1.png").arg(star, 3, 10, QLatin1Char('0'))));
    EXPECT_TRUE(text.contains(QString::asprintf("%6.2f ", double(Window::PhaseSpeed(window->Phases()[2])))));
    // Comparing the whole list also checks the order and that the second closing tick reported
    // nothing more.
    EXPECT_EQ(eventNames(), QStringList({"0581_BenchmarkFinished", QString::fromLatin1(Window::ScoreBandEvent(score))}));
}

TEST_F(BenchmarkTest, CompletionIsReportedOncePerRunAndCancellingOnlyBeforeIt)
{
    open();
    tickAt(1000.0);
    tickAt(25300.0);
    EXPECT_FALSE(window->IsFinished()) << "after 25,250 ms a tick no longer rebuilds the text";
    // The clock goes back into the span between 25,000 and 25,250 ms, where a tick still writes
    // the result and thereby completes the run.
    tickAt(25200.0);
    EXPECT_EQ(eventNames().count("0581_BenchmarkFinished"), 1);
    EXPECT_TRUE(window->IsFinished());
    tickAt(25600.0);
    // The rebuilt text shows the result again, yet the count below must stay at 1: completion
    // belongs to the run and not to the writing of the text.
    window->TextSizeComboBox()->setCurrentIndex(3); // rebuilds the text
    EXPECT_TRUE(window->Text().contains("<font size=\"7\">")) << "the result section at the largest size";
    EXPECT_TRUE(window->Text().contains("<font size=\"8\">")) << "the \"Benchmark\" line";
    EXPECT_EQ(eventNames().count("0581_BenchmarkFinished"), 1);
    window->ExitButton()->click();
    EXPECT_FALSE(eventNames().contains("0582_BenchmarkCancelled")) << "after the result nothing is cancelled";
    EXPECT_EQ(window->Timer(), nullptr) << "closing deletes the timer";

    // The spy goes on collecting over several runs; clearing it makes the following counts refer
    // to the new run alone.
    events->clear();
    open(); // a new run from zero
    EXPECT_FALSE(window->IsFinished());
    EXPECT_EQ(window->Phases()[0].fFrames, 0.0f);
    tickAt(1000.0);
    tickAt(25100.0);
    EXPECT_EQ(eventNames().count("0581_BenchmarkFinished"), 1);

    events->clear();
    open();
    tickAt(1000.0);
    // Unlike the exit button and CloseControlled, a plain close before the result reports no
    // cancellation.
    window->close(); // the window's close button
    EXPECT_TRUE(eventNames().isEmpty());
    open();
    tickAt(1000.0);
    window->ExitButton()->click();
    EXPECT_EQ(eventNames(), QStringList({"0582_BenchmarkCancelled"}));
    // Leaving the run puts the needle back to the low end of the gauge.
    EXPECT_EQ(window->ViewLabel()->m_fNeedleAngle, -120.0f);
    open();
    window->CloseControlled();
    // The events were not cleared since the exit button's cancellation, so this is the second one.
    // It is reported although no tick followed the opening.
    EXPECT_EQ(eventNames().count("0582_BenchmarkCancelled"), 2);
}

// Restoring the minimised window is no new opening: the finished run and its
// score stay, and no second completion is reported.
TEST_F(BenchmarkTest, RestoringTheMinimisedWindowKeepsTheRunAndItsScore)
{
    open();
    tickAt(1000.0);
    // Within the span in which a tick writes the result, so there is a finished text to compare
    // after the restore.
    tickAt(25200.0);
    ASSERT_TRUE(window->IsFinished());
    const QString text = window->Text();
    // Stops the test if the show event did not come as expected, since the checks below would then
    // prove nothing about restoring.
    ASSERT_EQ(TestSupport::minimiseAndRestore(window.get()), 1) << "the restore must arrive as a spontaneous show";
    EXPECT_TRUE(window->IsFinished());
    EXPECT_GT(window->Phases()[0].fFrames, 0.0f);
    EXPECT_EQ(window->Text(), text);
    EXPECT_EQ(eventNames().count("0581_BenchmarkFinished"), 1);
    window->close();
}

TEST_F(BenchmarkTest, EveryTickLeavesTheEngineSettingsAsItFoundThem)
{
    open();
    // Both states of the timing output are tried: switching it off for the tick must neither leave
    // it off nor turn it on afterwards. The two times fall in phases 1 and 2, so two different
    // kernels are covered.
    for (int timing : {0, 1}) {
        // None of these four values equals what the kernels run with, for example 0.7 against
        // 0.25, so a setting that was not put back would be noticed.
        MP_UI_SetCalculationQuality(0.7f);
        MP_UI_SetKernelSampleRate(0.3f);
        MP_UI_SetKernelExponent(5.0f);
        MP_UI_SetAdaptiveLumPerPixelMode(2);
        MP_UI_SetShowExecuteKernelOutput(timing);
        tickAt(timing ? 7000.0 : 2000.0);
        EXPECT_FLOAT_EQ(MP_UI_GetCalculationQuality(), 0.7f);
        EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 0.3f);
        EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 5.0f);
        EXPECT_EQ(MP_UI_GetAdaptiveLumPerPixelMode(), 2);
        EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), timing) << "the timing output as before the tick";
    }
    ASSERT_EQ(engine.calls.size(), 2u);
    // The kernels saw the benchmark's own settings in both rounds, with the timing output off even
    // where the test had switched it on.
    for (const FakeEngine::Call& call : engine.calls) {
        EXPECT_FLOAT_EQ(call.quality, 0.25f);
        EXPECT_FLOAT_EQ(call.sampleRate, 0.45f);
        EXPECT_FLOAT_EQ(call.exponent, 3.5f);
        EXPECT_EQ(call.adaptive, 0);
        EXPECT_EQ(call.timing, 0);
    }
}

TEST_F(BenchmarkTest, TheCropStaysOnTheStrip)
{
    engine.costs = {{"MP_calcPixelPlastics", 50.0}, {"MP_calcPixelRotate", 50.0}, {"MP_calcPixelLocalContrast", 50.0},
                    {"MP_calcPixelHueShift", 50.0}, {"MP_calcPixelPencilPaint", 400.0}, {"MP_calcPixelWarp", 1.0}};
    open();
    // Start values beyond any expected offset, so the first tick replaces both.
    float lowest = 1e9f, highest = -1e9f;
    std::vector<double> times;
    // Steps of 49 ms from 10 miss the phase boundaries; the last tick of this series is at 24951,
    // still in phase 5.
    for (double t = 10.0; t < 25000.0; t += 49.0)
        times.push_back(t);
    // After the run the crop swings over the whole strip and back.
    for (double t : {25001.0, 40000.0, 60000.0, 80117.0, 100000.0, 135000.0})
        times.push_back(t);
    for (double t : times) {
        tickAt(t);
        lowest = std::min(lowest, window->ViewOffset());
        highest = std::max(highest, window->ViewOffset());
        // Late in phase 5 the crop must have arrived at the far end, whatever the kernels cost.
        if (t > 24000.0 && t < 25000.0)
            EXPECT_FLOAT_EQ(window->ViewOffset(), 2048.0f) << "the fifth scene is reached";
    }
    // The strip is 2560 wide, as the real run below checks, so the largest offset of 2048 leaves
    // 512 of it to show.
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 2048.0f);
}

TEST_F(BenchmarkTest, AFailingKernelCountsNoTicksAndTheRunShowsNoScore)
{
    engine.failures = {{"MP_calcPixelPencilPaint", MP_KERNELNOTBUILT}};
    open();
    // One tick in the middle of each phase, from 2500 to 22500, so phase 4 counts exactly one and
    // the failing phase 5 none.
    for (int k = 1; k <= 5; ++k)
        tickAt((k - 1) * 5000.0 + 2500.0);
    EXPECT_EQ(window->Phases()[4].fFrames, 0.0f);
    EXPECT_TRUE(window->PhaseFailed(5));
    EXPECT_EQ(window->Phases()[3].fFrames, 1.0f);
    // The failing kernel is named in the text while the run is still going.
    EXPECT_TRUE(window->Text().contains(QStringLiteral("MP_calcPixelPencilPaint")));
    tickAt(25100.0);
    const QString text = window->Text();
    EXPECT_TRUE(text.contains("Kein Ergebnis")) << text.toStdString();
    EXPECT_FALSE(text.contains("Marks"));
    EXPECT_FALSE(text.contains("Star"));
    // The run ends as finished but without a score, so neither a completion nor a score band is
    // reported.
    EXPECT_TRUE(eventNames().isEmpty());
    EXPECT_TRUE(window->IsFinished());
}

TEST_F(BenchmarkTest, MissingWorkPicturesEndTheRunWithAMessage)
{
    // Dropped before the window is shown, so the opening already finds them missing. The open()
    // helper does not fit here because it requires a timer.
    window->DropWorkBuffersForTesting();
    window->show();
    EXPECT_EQ(window->Timer(), nullptr);
    // A tick called by hand must cope with the missing pictures too and start no kernel.
    window->calcView();
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_TRUE(window->ResultBrowser()->toPlainText().contains("Arbeitsspeicher"));
}

// Uses no fake engine, so the kernels really run and the time is real. What they can do depends on
// the machine, which is why the expectations below follow from which kernels are built.
TEST(BenchmarkRealRun, TwentySixSecondsShowFivePhasesAScoreAndItsStars)
{
    TestSupport::ensureApplication();
    MP_ResetSettingsToStaticValues();
    MP_UI_SetShowExecuteKernelOutput(0);
    Window window(nullptr);
    window.show();
    QElapsedTimer clock;
    clock.start();
    // The window's own timer drives the ticks, and it fires only while events are processed. 26
    // seconds leave 750 ms beyond the point where the result text is settled.
    while (clock.elapsed() < 26000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Text and screenshot are taken before the exit button closes the window.
    const QString text = window.Text();
    const QString screenshot = qEnvironmentVariable("LUMETRA_SCREENSHOT_BENCHMARK");
    if (!screenshot.isEmpty())
        EXPECT_TRUE(window.grab().save(screenshot));
    window.ExitButton()->click();
    EXPECT_GT(window.Elapsed(), 25250.0);
    for (const char* title : {"Strukturbeleuchtung", "Geometrie", "Details extrahieren", "Farbtöne", "Skizze"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(title))) << title;
    bool allBuilt = true;
    for (int k = 1; k <= 5; ++k) {
        const bool built = MP_UI_isKernelBuilt(Window::PhaseKernel(k)) != 0;
        allBuilt = allBuilt && built;
        // A phase must fail exactly when its kernel is not built; a built one has to manage more
        // than 10 ticks in its five seconds.
        EXPECT_EQ(window.PhaseFailed(k), !built) << Window::PhaseKernel(k);
        if (built)
            EXPECT_GT(window.Phases()[k - 1].fFrames, 10.0f) << Window::PhaseKernel(k);
    }
    if (allBuilt) {
        EXPECT_TRUE(text.contains("Marks")) << text.toStdString();
        const Window::SRating rating = Window::Rating(Window::Score(window.Phases()));
        EXPECT_TRUE(text.contains(rating.text));
        // The star pictures are in the program's resources, where the page
        // finds them.
        for (int star : rating.stars) {
            const QString name = QStringLiteral(":images/Star%1.png").arg(star, 3, 10, QLatin1Char('0'));
            EXPECT_TRUE(text.contains(name));
            // A picture that could not be loaded would have the size 0 x 0, so the size check also
            // proves that the resource exists.
            EXPECT_EQ(QImage(name).size(), QSize(16, 16)) << name.toStdString();
        }
    } else {
        // A single kernel that is not built is enough to withhold the score.
        EXPECT_TRUE(text.contains("Kein Ergebnis")) << text.toStdString();
    }
    EXPECT_EQ(QImage(":/images/Tacho.png").size(), QSize(63, 63));
    EXPECT_EQ(QImage(":/images/Benchmark1.png").size(), QSize(2560, 512));
    MP_ResetSettingsToStaticValues();
}

} // namespace
