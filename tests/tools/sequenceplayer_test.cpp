// The sequence player: play settings, the position-to-pair mapping, the
// timer step, and the dialog with its strip, scrubbing and controls on
// series made here of pictures of distinct colours.
#include "sequenceplayer.h"
#include "icontheme.h"

#include "GUI_Slider.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrslider.h"
#include "modelsettings.h"

#include "gui_test_support.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Tests the player from its arithmetic up to its window. SPlayParam moves a position between 0 and
// 1, SSequenceMetric turns it into a pair of neighbouring pictures and a blend share, and the
// dialog draws the result. The dialog tests replace the clock and call the timer slot themselves,
// so playback does not depend on real time. The series are flat greys, so a single pixel tells
// which picture is shown. A series must outlive its player, which gets it as a plain pointer.
constexpr float kEps = 1e-5f;

// n pictures of w x h, picture i filled with its own grey level and an
// automatic weight map of full weight; missing lists pictures left without
// their RGB buffer.
std::unique_ptr<CExposureSeries> makeSeries(int n, int w = 64, int h = 32, std::vector<int> missing = {})
{
    auto series = std::make_unique<CExposureSeries>();
    // Preview and full size are equal, so the same counts and indices fit both sets of buffers.
    series->m_iWidth = series->m_iWidthPrev = w;
    series->m_iHeight = series->m_iHeightPrev = h;
    for (int i = 0; i < n; ++i) {
        auto* picture = new CExposure;
        picture->m_iWidth = picture->m_iWidthPrev = w;
        picture->m_iHeight = picture->m_iHeightPrev = h;
        // The sizes must be set before this call, which allocates by them.
        EXPECT_TRUE(picture->CreateBuffer());
        // The greys spread evenly from 0x1000 to 0xF000: three pictures get 0x1000, 0x8000 and
        // 0xF000. The max keeps a series of one picture from dividing by zero.
        const auto level = static_cast<unsigned short>(0x1000 + i * (0xE000 / std::max(1, n - 1)));
        std::fill(picture->m_pBuffer, picture->m_pBuffer + w * h * 3, level);
        std::fill(picture->m_pBufferPrev, picture->m_pBufferPrev + w * h * 3, level);
        for (unsigned short* map : {picture->m_pAWeightBuffer, picture->m_pMWeightBuffer,
                                    picture->m_pAWeightBufferPrev, picture->m_pMWeightBufferPrev})
            std::fill(map, map + w * h, static_cast<unsigned short>(0));
        picture->m_strFileName = QStringLiteral("picture_%1.tif").arg(i);
        if (std::find(missing.begin(), missing.end(), i) != missing.end()) {
            std::free(picture->m_pBuffer);
            std::free(picture->m_pBufferPrev);
            // The pointers are cleared after the free, so a missing buffer reads as null and not
            // as a dangling address.
            picture->m_pBuffer = picture->m_pBufferPrev = nullptr;
        }
        series->m_vecExposures.append(picture);
    }
    return series;
}

} // namespace

TEST(SequencePlayParam, SpeedRangesFollowThePictureCount)
{
    struct Case
    {
        int count;
        float min, max, def;
    };
    // The rows fit 0.08, 2 and 0.4 per picture for minimum, maximum and default, with limits at
    // both ends. Two pictures would give 0.16 and 4 but get 0.2 and 5; a thousand would give 80
    // and 2000 but get 1 and 500.
    const Case cases[] = {
        {2, 0.2f, 5.0f, 0.8f},
        {3, 0.24f, 6.0f, 1.2f},
        {10, 0.8f, 20.0f, 4.0f},
        {1000, 1.0f, 500.0f, 400.0f},
    };
    for (const Case& c : cases) {
        SPlayParam p;
        p.Init(c.count);
        EXPECT_NEAR(p.m_fSpeedMin, c.min, 1e-4f) << c.count;
        EXPECT_NEAR(p.m_fSpeedMax, c.max, 1e-3f) << c.count;
        EXPECT_NEAR(p.m_fSpeedDefault, c.def, 1e-3f) << c.count;
        EXPECT_NEAR(p.m_fSpeed, c.def, 1e-3f) << c.count << ": a fresh setting takes the default speed";
        EXPECT_TRUE(p.IsDefault()) << c.count;
        // Within the range the two conversions undo each other; the next two lines show that
        // speeds outside it are clamped to 0..1.
        EXPECT_NEAR(p.PercentToSpeed(p.SpeedToPercent(c.def)), c.def, 1e-3f);
        EXPECT_FLOAT_EQ(p.SpeedToPercent(c.max * 2.0f), 1.0f);
        EXPECT_FLOAT_EQ(p.SpeedToPercent(0.0f), 0.0f);
    }
    // One picture: back to the reset state.
    SPlayParam one;
    // A speed set beforehand shows that Init with one picture really discards it.
    one.m_fSpeed = 3.0f;
    one.Init(1);
    EXPECT_FLOAT_EQ(one.m_fSpeedMin, SPlayParam::fSPEED_MIN);
    EXPECT_FLOAT_EQ(one.m_fSpeedMax, SPlayParam::fSPEED_MAX);
    EXPECT_FLOAT_EQ(one.m_fSpeed, 0.0f);
}

TEST(SequencePlayParam, AUserSpeedSurvivesANewSeriesClampedToItsRange)
{
    SPlayParam p;
    p.Init(10);
    // Neither the default for ten pictures, 4, nor the one for twenty, 8, so a reset by Init would
    // be noticed.
    p.m_fSpeed = 5.5f;
    p.Init(20); // 1.6 .. 40
    EXPECT_FLOAT_EQ(p.m_fSpeed, 5.5f);
    p.m_fSpeed = 30.0f;
    p.Init(3); // 0.24 .. 6
    // The speed is clamped to the nearest limit, not replaced by the default of 1.2.
    EXPECT_FLOAT_EQ(p.m_fSpeed, 6.0f);
}

TEST(SequencePlayParam, ResetGivesTheDefaults)
{
    SPlayParam p;
    EXPECT_EQ(p.m_ePlayMode, SPlayParam::ePM_PINGPONG);
    EXPECT_FLOAT_EQ(p.m_fDirection, 1.0f);
    EXPECT_TRUE(p.m_bImageBlend);
    EXPECT_FLOAT_EQ(p.m_fWeightBlendRel, 0.75f);
    // There is no speed yet: the default depends on the picture count, which only Init supplies.
    EXPECT_FLOAT_EQ(p.m_fSpeed, 0.0f);
    EXPECT_FLOAT_EQ(p.m_fPosRel, 0.0f);
    EXPECT_STREQ(SPlayParam::PlayModeName(SPlayParam::ePM_BACKWARD), "ePM_BACKWARD");
}

TEST(SequencePlayParam, IsDefaultWithinOnePercentOfTheRange)
{
    struct Case
    {
        // A fraction of the whole range from minimum to maximum, not of the default speed.
        float speedOffsetOfRange;
        float weight;
        bool isDefault;
    };
    // For ten pictures the range is 20 - 0.8 = 19.2, so one percent is 0.192. An offset of 0.005
    // is 0.096 and still counts as default, while 0.02 is 0.384 and does not. The weights 0.74 and
    // 0.76 lie at the edge of their tolerance and count as default.
    const Case cases[] = {
        {0.0f, 0.75f, true},  {0.005f, 0.75f, true},  {-0.005f, 0.75f, true}, {0.02f, 0.75f, false},
        {-0.02f, 0.75f, false}, {0.0f, 0.76f, true}, {0.0f, 0.77f, false}, {0.0f, 0.74f, true},
    };
    for (const Case& c : cases) {
        SPlayParam p;
        p.Init(10);
        p.m_fSpeed = p.m_fSpeedDefault + c.speedOffsetOfRange * (p.m_fSpeedMax - p.m_fSpeedMin);
        p.m_fWeightBlendRel = c.weight;
        EXPECT_EQ(p.IsDefault(), c.isDefault) << c.speedOffsetOfRange << " " << c.weight;
    }
    SPlayParam p;
    p.Init(10);
    p.m_bImageBlend = false;
    EXPECT_FALSE(p.IsDefault());
    // Blending is restored so that only the play mode differs in the next check.
    p.m_bImageBlend = true;
    p.SetPlayMode(SPlayParam::ePM_FORWARD);
    EXPECT_FALSE(p.IsDefault());
    // The position is no part of the defaults: IsDefault stays true below although it is 0.4.
    p.m_fPosRel = 0.4f;
    p.SetDefault();
    EXPECT_TRUE(p.IsDefault());
    EXPECT_FLOAT_EQ(p.m_fPosRel, 0.4f) << "the defaults keep the position";
}

TEST(SequencePlayParam, PlayModesSetTheDirection)
{
    SPlayParam p;
    // Standstill first, so that the next call shows ping-pong choosing forwards when there is no
    // direction to keep.
    p.SetPlayMode(SPlayParam::ePM_NONE);
    EXPECT_FLOAT_EQ(p.m_fDirection, 0.0f);
    p.SetPlayMode(SPlayParam::ePM_PINGPONG);
    EXPECT_FLOAT_EQ(p.m_fDirection, 1.0f);
    p.SetPlayMode(SPlayParam::ePM_BACKWARD);
    EXPECT_FLOAT_EQ(p.m_fDirection, -1.0f);
    p.SetPlayMode(SPlayParam::ePM_PINGPONG);
    EXPECT_FLOAT_EQ(p.m_fDirection, -1.0f) << "ping-pong keeps going backwards";
    p.SetPlayMode(SPlayParam::ePM_FORWARD);
    EXPECT_FLOAT_EQ(p.m_fDirection, 1.0f);
}

TEST(SequencePlayParam, TimerStepWrapsOrTurnsPerPlayMode)
{
    struct Case
    {
        SPlayParam::EPlayMode mode;
        float start;
        float step;
        float position;
        float direction;
    };
    // The table covers a step over each end and steps within the range. Ping-pong from 0.99 by
    // 0.02 would reach 1.01; it stops at 1 and turns, dropping the excess. The looping modes jump
    // to the opposite end and drop it too.
    const Case cases[] = {
        {SPlayParam::ePM_PINGPONG, 0.99f, 0.02f, 1.0f, -1.0f},
        {SPlayParam::ePM_FORWARD, 0.99f, 0.02f, 0.0f, 1.0f},   // starts again at the first picture, not at 0.01
        {SPlayParam::ePM_BACKWARD, 0.01f, 0.02f, 1.0f, -1.0f}, // starts again at the last picture
        {SPlayParam::ePM_NONE, 0.5f, 0.02f, 0.5f, 0.0f},
        {SPlayParam::ePM_FORWARD, 0.2f, 0.1f, 0.3f, 1.0f},
        {SPlayParam::ePM_BACKWARD, 0.2f, 0.1f, 0.1f, -1.0f},
    };
    for (const Case& c : cases) {
        SPlayParam p;
        // The mode sets the direction that Advance follows, so it has to be chosen before the
        // step.
        p.SetPlayMode(c.mode);
        p.m_fPosRel = c.start;
        p.Advance(c.step);
        EXPECT_NEAR(p.m_fPosRel, c.position, kEps) << SPlayParam::PlayModeName(c.mode) << " from " << c.start;
        EXPECT_FLOAT_EQ(p.m_fDirection, c.direction) << SPlayParam::PlayModeName(c.mode);
    }
    // Ping-pong: after turning at the end the next step goes back, and at
    // the start it turns forwards again.
    SPlayParam p;
    p.m_fPosRel = 0.99f;
    // The first step stops at 1.0 and turns, the second goes back by 0.02.
    p.Advance(0.02f);
    p.Advance(0.02f);
    EXPECT_NEAR(p.m_fPosRel, 0.98f, kEps);
    // The direction is still backwards from the steps above, so this step runs into the start.
    p.m_fPosRel = 0.01f;
    p.Advance(0.02f);
    EXPECT_FLOAT_EQ(p.m_fPosRel, 0.0f);
    EXPECT_FLOAT_EQ(p.m_fDirection, 1.0f);
}

TEST(SequenceMetric, PositionsMapOntoPairsAndShares)
{
    struct Case
    {
        int count;
        float position;
        unsigned a, b;
        float share;
    };
    // The rows fit 255 steps per pair plus one for the end, with the position times the step count
    // cut to a whole number. Ten pictures at 0.5: 2296 * 0.5 = 1148, four pairs take 1020, and the
    // remaining 128 of 256 give pair 4, 5 and share 0.5. Three pictures at 0.5: 511 * 0.5 is cut
    // to 255, the first step of the second pair. Positions outside 0..1 are clamped.
    const Case cases[] = {
        {2, 0.0f, 0, 1, 0.0f},      {2, 0.5f, 0, 1, 0.5f},   {2, 1.0f, 0, 1, 1.0f},
        {2, 0.995f, 0, 1, 254.0f / 256.0f}, // the share within a pair ends at 254/256
        {2, 0.999f, 0, 1, 1.0f},            // a = 255 is already the end of the series
        {3, 1.0f, 1, 2, 1.0f},
        {3, 0.5f, 1, 2, 0.0f},              // a = 255: the start of the second pair
        {10, 0.5f, 4, 5, 0.5f},     {10, 0.0f, 0, 1, 0.0f},  {10, 1.0f, 8, 9, 1.0f},
        {10, -3.0f, 0, 1, 0.0f},    {10, 7.0f, 8, 9, 1.0f},
    };
    for (const Case& c : cases) {
        SSequenceMetric m;
        m.Init(c.count);
        m.Update(c.position);
        EXPECT_EQ(m.m_uiImageIdxA, c.a) << c.count << " @ " << c.position;
        EXPECT_EQ(m.m_uiImageIdxB, c.b) << c.count << " @ " << c.position;
        EXPECT_NEAR(m.m_fBlendRel, c.share, kEps) << c.count << " @ " << c.position;
        EXPECT_TRUE(m.IsValid());
    }
    SSequenceMetric ten;
    ten.Init(10);
    // Nine pairs of 255 steps and the end: 9 * 255 + 1.
    EXPECT_EQ(ten.m_uiSubSteps, 2296u);
    // One picture is a tenth of the timeline, and a millisecond a thousandth of a second: 0.1 *
    // 0.001. Times speed and elapsed milliseconds this gives the way to move.
    EXPECT_FLOAT_EQ(ten.m_fPosRelPerMs, 0.0001f);
    SSequenceMetric one;
    one.Init(1);
    one.Update(0.5f);
    EXPECT_FALSE(one.IsValid()) << "one picture leaves the metric invalid";
    EXPECT_EQ(one.m_uiSubSteps, 0u);
}

// Opens players on a fixed screen size and drives them with a clock that moves only in tick. The
// clock function captures the fixture, so a player must not outlive its test.
class SequencePlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Widgets need the application object before the first of them is made.
        TestSupport::ensureApplication();
        ModelSettings().m_bPreviewMode = true;
    }

    // A player on a 1000 x 700 screen with its own clock.
    std::unique_ptr<CSequencePlayer> open(CExposureSeries* series)
    {
        auto player = std::make_unique<CSequencePlayer>(nullptr, QRect(0, 0, 1000, 700));
        // The series and the clock are set before show, because showing already renders the
        // picture and the strip and starts the timer. The series may be null.
        player->SetSeriesSource([series] { return series; });
        player->SetClock([this] { return now; });
        player->show();
        return player;
    }

    void tick(CSequencePlayer& player, double ms)
    {
        // The clock moves first, so that the slot called next sees exactly ms of elapsed time.
        now += ms;
        player.OnTimer();
    }

    double now = 1000.0;
};

TEST_F(SequencePlayerTest, WindowTakesItsSizeFromTheScreen)
{
    // Four fifths of the screen, cut to whole pixels: 1366 * 0.8 = 1092.8 becomes 1092, and 768 *
    // 0.8 = 614.4 becomes 614.
    EXPECT_EQ(CSequencePlayer::WindowSizeForScreen(QRect(0, 0, 1920, 1080)), QSize(1536, 864));
    EXPECT_EQ(CSequencePlayer::WindowSizeForScreen(QRect(0, 0, 1366, 768)), QSize(1092, 614));
    auto series = makeSeries(2);
    auto player = open(series.get());
    EXPECT_EQ(player->size(), QSize(800, 560));
    EXPECT_EQ(player->TimelineLabel()->height(), 560 / 16);
}

TEST_F(SequencePlayerTest, OpeningRendersPictureAndStripAndPlaysWithTheClock)
{
    auto series = makeSeries(3);
    auto player = open(series.get());
    EXPECT_FALSE(player->ImageLabel()->pixmap().isNull());
    EXPECT_FALSE(player->TimelineLabel()->pixmap().isNull());
    EXPECT_EQ(player->TimelineLabel()->StripRenderCount(), 1);
    EXPECT_TRUE(player->Metric().IsValid());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->Timer()->isActive());
    EXPECT_FALSE(player->BottomControls()->DefaultButton()->isEnabled());
    // Button 0 stands for ping-pong, the mode a fresh setting has.
    EXPECT_TRUE(player->ModeButton(0)->isChecked());

    // Paused: ticks move nothing.
    tick(*player, 100.0);
    EXPECT_FLOAT_EQ(player->PlayParam().m_fPosRel, 0.0f);
    // Playing at the default 1.2 pictures per second over three pictures:
    // 100 ms move the position by 1.2 * (1/3 * 0.001) * 100 = 0.04.
    QTest::mouseClick(player->PlayButton(), Qt::LeftButton);
    EXPECT_TRUE(player->IsPlaying());
    // Only the time since the start of playback counts. Had the 100 ms of the pause been added,
    // the position would be 0.08.
    tick(*player, 100.0);
    EXPECT_NEAR(player->PlayParam().m_fPosRel, 0.04f, 1e-4f);
    // The strip is not rendered again by playing.
    EXPECT_EQ(player->TimelineLabel()->StripRenderCount(), 1);

    // Closing stops playback and keeps the position; reopening starts paused.
    const float kept = player->PlayParam().m_fPosRel;
    // Hiding stops the timer as well as playback; showing again restarts the timer but not
    // playback.
    player->hide();
    EXPECT_FALSE(player->Timer()->isActive());
    player->show();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->PlayParam().m_fPosRel, kept);
    // A project reset returns to position 0.
    player->Clear();
    EXPECT_FLOAT_EQ(player->PlayParam().m_fPosRel, 0.0f);
}

TEST_F(SequencePlayerTest, APressOnTheStripFreezesPlaybackUntilRelease)
{
    auto series = makeSeries(10);
    auto player = open(series.get());
    CSequenceTimelineLabel* strip = player->TimelineLabel();
    player->OnPlay();
    const QRect r = strip->DrawRect().toRect();
    // The middle of the drawn strip, not of the label, since positions are measured along the
    // drawn part.
    const QPoint middle(r.left() + r.width() / 2, r.center().y());
    QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_TRUE(strip->IsDragging());
    const float pressed = player->PlayParam().m_fPosRel;
    // The press itself moves the position to the mouse; the tolerance allows for whole pixels.
    EXPECT_NEAR(pressed, 0.5f, 0.01f);
    // At the default 4 pictures per second these 400 ms would move the position by 4 * 0.0001 *
    // 400 = 0.16 if playback were not held.
    tick(*player, 200.0);
    tick(*player, 200.0);
    EXPECT_FLOAT_EQ(player->PlayParam().m_fPosRel, pressed) << "held: the timer does not move the position";
    // The position follows the mouse while held.
    QMouseEvent move(QEvent::MouseMove, QPointF(r.left() + r.width() / 4.0, middle.y()), QPointF(), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &move);
    EXPECT_NEAR(player->PlayParam().m_fPosRel, 0.25f, 0.01f);
    QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_FALSE(strip->IsDragging());
    // Read again after the release, because the mouse was let go at another place than the last
    // move.
    const float released = player->PlayParam().m_fPosRel;
    tick(*player, 100.0);
    EXPECT_GT(player->PlayParam().m_fPosRel, released) << "released: playback goes on";
}

TEST_F(SequencePlayerTest, APressOnTheLastColumnOrRowOfTheStripDoesNotScrub)
{
    auto series = makeSeries(3);
    auto player = open(series.get());
    CSequenceTimelineLabel* strip = player->TimelineLabel();
    const QRectF r = strip->DrawRect();
    // The rectangle has fractional coordinates, while mouse events are sent at whole pixels.
    const int left = qRound(r.left()), top = qRound(r.top()), w = qRound(r.width()), h = qRound(r.height());
    struct Case
    {
        QPoint p;
        bool hits;
    };
    // The hit area stops one pixel short on the right and at the bottom. With left 0 and width
    // 100, column 98 is hit and column 99 is not.
    const Case cases[] = {
        {{left, top}, true},
        {{left + w - 2, top + h - 2}, true},
        {{left + w - 1, top + h / 2}, false},
        {{left + w / 2, top + h - 1}, false},
        {{left - 1, top + h / 2}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strip->IsHitting(QPointF(c.p)), c.hits) << c.p.x() << "," << c.p.y();
        QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, c.p);
        EXPECT_EQ(strip->IsDragging(), c.hits);
        // The release ends the drag, so each case starts with the strip not held.
        QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, c.p);
    }
}

TEST_F(SequencePlayerTest, WithoutImageBlendTheNearerPictureAndItsNameShow)
{
    auto series = makeSeries(2);
    auto player = open(series.get());
    // Blending is on by default, so one click switches it off.
    player->TopControls()->ImageBlendButton()->click();
    EXPECT_FALSE(player->PlayParam().m_bImageBlend);
    player->ImageLabel()->OnShowFileName(true);

    // Reads the high byte of the grey in the middle of the picture: 0x1000 shows as 0x10 and
    // 0xF000 as 0xF0.
    const auto centre = [&] {
        const QImage image = player->ImageLabel()->pixmap().toImage();
        return qRed(image.pixel(image.width() / 2, image.height() / 2));
    };
    // A clock that stands still keeps the positions set by hand below from being moved by elapsed
    // time.
    player->SetClock([] { return 0.0; });
    player->PlayParam().m_fWeightBlendRel = 0.0f;
    player->PlayParam().m_fPosRel = 0.49f * 255.0f / 256.0f; // share 0.49
    player->Update(false, true);
    EXPECT_EQ(centre(), 0x10);
    EXPECT_EQ(player->ImageLabel()->FileNameText(), QStringLiteral("picture_0.tif"));
    // The share is exactly one half here, and the tie goes to the second picture.
    player->PlayParam().m_fPosRel = 0.5f;
    player->Update(false, true);
    EXPECT_EQ(centre(), 0xF0);
    EXPECT_EQ(player->ImageLabel()->FileNameText(), QStringLiteral("picture_1.tif"));
    // The end of the timeline shows the second picture fully.
    player->PlayParam().m_fPosRel = 1.0f;
    player->Update(false, true);
    EXPECT_FLOAT_EQ(player->Metric().m_fBlendRel, 1.0f);
    EXPECT_EQ(centre(), 0xF0);
}

TEST_F(SequencePlayerTest, BlendSwitchRendersTheStripOnceAndWeightDoesNot)
{
    auto series = makeSeries(4);
    auto player = open(series.get());
    CSequenceTimelineLabel* strip = player->TimelineLabel();
    // One rendering comes from opening; the counts below build on it.
    ASSERT_EQ(strip->StripRenderCount(), 1);
    // The switch asks for the strip; the next update renders it, once.
    player->TopControls()->ImageBlendButton()->click();
    EXPECT_TRUE(strip->IsTimelinePending());
    tick(*player, 60.0);
    EXPECT_EQ(strip->StripRenderCount(), 2);
    // A second tick proves that the request was used up by the first one.
    tick(*player, 60.0);
    EXPECT_EQ(strip->StripRenderCount(), 2);
    // The slider counts in percent, so 20 becomes a weight of 0.2. The strip count must not
    // change, as the weight does not ask for a new strip.
    player->TopControls()->WeightBlendSlider()->SetValue(20, false);
    EXPECT_NEAR(player->PlayParam().m_fWeightBlendRel, 0.2f, 1e-4f);
    EXPECT_EQ(strip->StripRenderCount(), 2);
}

TEST_F(SequencePlayerTest, DefaultsButtonIsEnabledExactlyAwayFromTheDefaults)
{
    auto series = makeSeries(10);
    auto player = open(series.get());
    QPushButton* defaults = player->BottomControls()->DefaultButton();
    EXPECT_FALSE(defaults->isEnabled());
    // Press and release are sent separately to button 1, which stands for playing forwards.
    QTest::mousePress(player->ModeButton(1), Qt::LeftButton);
    QTest::mouseRelease(player->ModeButton(1), Qt::LeftButton);
    EXPECT_EQ(player->PlayParam().m_ePlayMode, SPlayParam::ePM_FORWARD);
    EXPECT_TRUE(player->ModeButton(1)->isChecked());
    EXPECT_TRUE(defaults->isEnabled());
    defaults->click();
    EXPECT_FALSE(defaults->isEnabled());
    EXPECT_TRUE(player->ModeButton(0)->isChecked());
    // The speed slider drives the speed through its 0..1 position.
    player->SpeedSlider()->SetValueFloat(1.0f);
    // The value is announced explicitly, as a user's move would do; the speed is checked only
    // after that. Position 1 is the top of the range, 20 for ten pictures.
    player->SpeedSlider()->EmitValueUpdated();
    EXPECT_FLOAT_EQ(player->PlayParam().m_fSpeed, 20.0f);
    EXPECT_TRUE(defaults->isEnabled());
}

TEST_F(SequencePlayerTest, ASeriesWithAPictureWithoutBufferOpensWithoutRendering)
{
    // The picture in the middle is missing, so both pairs of the series lack one side.
    auto series = makeSeries(3, 64, 32, {1});
    auto player = open(series.get());
    EXPECT_TRUE(player->isVisible());
    EXPECT_EQ(player->TimelineLabel()->StripRenderCount(), 0) << "no strip with a hole in it";
    EXPECT_TRUE(player->ImageLabel()->pixmap().isNull()) << "the first pair needs the second picture";
    player->OnPlay();
    // One second at 1.2 pictures per second moves the position by about 0.4, still within the
    // first pair. Playback thus goes on although that pair cannot be drawn.
    for (int i = 0; i < 10; ++i)
        tick(*player, 100.0);
    EXPECT_GT(player->PlayParam().m_fPosRel, 0.0f);
}

TEST_F(SequencePlayerTest, FewerThanTwoPicturesOpenAndMoveNothing)
{
    auto series = makeSeries(1);
    auto player = open(series.get());
    EXPECT_FALSE(player->Metric().IsValid());
    player->OnPlay();
    tick(*player, 500.0);
    EXPECT_FLOAT_EQ(player->PlayParam().m_fPosRel, 0.0f);
    // Setting a position directly is ignored too, not just the timer.
    player->OnSequencePosRel(0.7f);
    EXPECT_FLOAT_EQ(player->PlayParam().m_fPosRel, 0.0f);
    // A source that returns no series at all must still let the window open.
    auto none = open(nullptr);
    EXPECT_TRUE(none->isVisible());
}

TEST_F(SequencePlayerTest, EscapeRejectsAndTheCloseButtonAccepts)
{
    auto series = makeSeries(2);
    CSequencePlayer player(nullptr, QRect(0, 0, 1000, 700));
    player.SetSeriesSource([&] { return series.get(); });
    // Show waits until the dialog is closed, so the key press is queued beforehand and delivered
    // from within that wait. The cases below do the same and reuse one dialog, which must return a
    // new result each time.
    QTimer::singleShot(0, &player, [&] { QTest::keyClick(&player, Qt::Key_Escape); });
    EXPECT_EQ(player.Show(), GUI::CDialog::eREJECTED);
    QTimer::singleShot(0, &player, [&] { player.BottomControls()->CloseButton()->click(); });
    EXPECT_EQ(player.Show(), GUI::CDialog::eACCEPTED);
    QTimer::singleShot(0, &player, [&] { player.CloseControlled(); });
    EXPECT_EQ(player.Show(), GUI::CDialog::eCONTROLLED_CLOSED);
}

// Under an X server: the player with its strip on a series made from a
// photograph (three exposures of it), saved for the documentation.
TEST_F(SequencePlayerTest, PhotoSeriesWithItsStrip)
{
    const QString photoPath = qEnvironmentVariable("LUMETRA_VIEWS_PHOTO");
    if (photoPath.isEmpty())
        GTEST_SKIP() << "LUMETRA_VIEWS_PHOTO not set";
    // The pictures show their buttons as the program does.
    IconTheme::Install();
    QImage photo(photoPath);
    ASSERT_FALSE(photo.isNull()) << photoPath.toStdString();
    // The height follows from the width of 1200, so it is read back below rather than assumed.
    photo = photo.scaledToWidth(1200, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const int w = photo.width(), h = photo.height();
    // The grey levels are only placeholders; makeSeries is used for the allocated buffers and file
    // names.
    auto series = makeSeries(3, w, h);
    // Under-exposed, unchanged and over-exposed versions of the one photograph.
    const float gains[3] = {0.45f, 1.0f, 1.8f};
    for (int i = 0; i < 3; ++i) {
        CExposure* picture = series->m_vecExposures[i];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb c = photo.pixel(x, y);
                const int channels[3] = {qRed(c), qGreen(c), qBlue(c)};
                for (int ch = 0; ch < 3; ++ch) {
                    // The factor 257 spreads 8 bits over 16: 255 * 257 = 65535. With gain 1.8,
                    // channel values from 142 up exceed that and are cut to white, as in a real
                    // over-exposure; without the min they would not fit the 16-bit sample.
                    const auto v = static_cast<unsigned short>(std::min(65535.0f, channels[ch] * 257.0f * gains[i]));
                    picture->m_pBuffer[(y * w + x) * 3 + ch] = v;
                    picture->m_pBufferPrev[(y * w + x) * 3 + ch] = v;
                }
            }
    }
    auto player = std::make_unique<CSequencePlayer>(nullptr, QRect(0, 0, 1280, 1024));
    player->SetSeriesSource([&] { return series.get(); });
    player->show();
    // With three pictures this is step 153 of the first pair, a share of about 0.6, so the saved
    // view shows a blend.
    player->PlayParam().m_fPosRel = 0.3f;
    player->ImageLabel()->OnShowFileName(true);
    player->Update(true, true);
    // Lets pending paint and layout events run before the window is grabbed.
    QTest::qWait(100);
    const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    // Without a target directory the test only checks that the photograph loads and the player
    // runs through.
    if (!shots.isEmpty())
        ASSERT_TRUE(player->grab().save(shots + "/views-sequence.png"));
}
