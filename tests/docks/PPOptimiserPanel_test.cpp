// The optimiser panel headless: its switches, trend sliders and reset rules,
// the trend store it learns from (read back with Python's configparser and
// killed mid-write), batch save and restore, its project keys and the type
// browser's questions.
#include "PPOptimiserPanel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "GUI_AppServices.h"
#include "MP_settings.h"
#include "gui_test_support.h"
#include "hdrdialogs.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"

namespace {

// Stands in for the options service. Questions are off by default, so a reset runs through without
// a modal box. A test that wants the box sets ask to true before it clicks.
struct Questions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return ask; }
    bool ask = false;
};

// Stands in for the main window. The first two flags are state the panel reads, pick is the answer
// a test prepares, and the browsed fields record what the panel passed in. A value of -1 in
// browsed means the browser never ran, because a real call stores the number of variants, which
// cannot be negative.
struct FakeMainWindow : IOptimizerMainWindow
{
    bool IsPostProcessingActChecked() const override { return postProcessing; }
    bool IsPreviewMode() const override { return previewMode; }
    // Flips the mode and counts the calls. The flag alone could not tell "switched on and back
    // off" from "never touched", since both end at the starting value. The count is 2 in one case
    // and 0 in the other.
    void TogglePreviewModeButton() override
    {
        previewMode = !previewMode;
        ++toggles;
    }
    bool HasVariantBrowser() const override { return true; }
    // Returns at once with the prepared pick instead of opening a window, so the code after the
    // browser runs within the same click.
    int RunVariantBrowser(const std::vector<SVariant>& variants, const QStringList& names, int reference) override
    {
        browsed = static_cast<int>(variants.size());
        browsedNames = names;
        browsedReference = reference;
        return pick;
    }
    bool postProcessing = false;
    bool previewMode = true;
    int toggles = 0;
    // The browser's result: 0 or more is the index of the chosen type, -1 means nothing was picked
    // and -2 that the program closed the browser.
    int pick = -1;
    int browsed = -1;
    int browsedReference = -1;
    QStringList browsedNames;
};

// Answers the next modal question box with Yes or No.
void answerNextQuestion(bool yes)
{
    QTimer::singleShot(0, [yes] {
        if (auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget()))
            (yes ? box->YesButton() : box->NoButton())->click();
    });
}

// Builds a real dock on a temporary home, with the fakes above as its surroundings. Tests write
// trends straight into the panel's fields where they need a known start, and use clicks where the
// panel's own reaction is under test. m_iRecomputes counts the dock's requests to compute the
// picture again.
class OptimiserPanel : public TestSupport::TemporaryHomeTest
{
protected:
    void SetUp() override
    {
        // The order matters: the dock reads the trend store while it is built, so the temporary
        // home must be in place first, and the services and window are set before the dock can ask
        // for them.
        TemporaryHomeTest::SetUp();
        GUI::SetOptionsServices(&m_Questions);
        PPOptimiserPanel::SetMainWindow(&m_Window);
        MakeDock();
    }
    void TearDown() override
    {
        // The dock goes first, while the services and window it may use still exist. The two
        // static pointers refer to members of this fixture object, which ends with the test, so
        // they are cleared or the next test would start with dangling ones.
        m_pDock.reset();
        PPOptimiserPanel::SetMainWindow(nullptr);
        GUI::SetOptionsServices(nullptr);
        TemporaryHomeTest::TearDown();
    }
    void MakeDock()
    {
        // Destroys the old dock before the new one is built. The assignment alone would construct
        // the new dock first, and two would be alive for a moment.
        m_pDock.reset();
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Nachbearbeitung"), nullptr);
        m_pDock->SetCurrentPostProcessing(&m_Chain);
        // Set to zero before the signal is connected, so nothing the dock emits while it is set up
        // is counted. The connection ends with its dock, so a replaced dock cannot count on.
        m_iRecomputes = 0;
        QObject::connect(m_pDock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                         [this] { ++m_iRecomputes; });
    }
    PPOptimiserPanel& panel() const { return *m_pDock->OptimiserPanel(); }
    // The reference points into the current dock's panel and is dead after MakeDock(). Fetch it
    // again rather than keep it across that call.
    PPOptimiserPanel::SOptimizer& opt(EOptimizer o) const { return panel().m_aOptimizer[o]; }
    QString storePath() const { return userFolder() + QStringLiteral("optimizer.ini"); }
    // The slider shown to the user, as a relative value.
    float sliderValue(EOptimizer o) const { return opt(o).pSlider->GetValueF(); }

    Questions m_Questions;
    FakeMainWindow m_Window;
    CPostProcessing m_Chain;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
    int m_iRecomputes = 0;
};

TEST_F(OptimiserPanel, StartsWithEverythingOffAtTheAutomaticCentre)
{
    PPOptimiserPanel& p = panel();
    EXPECT_EQ(p.title(), QStringLiteral("Optimierungs-Assistent"));
    EXPECT_EQ(p.minimumWidth(), 285);
    EXPECT_EQ(p.maximumWidth(), 285);
    ASSERT_EQ(p.m_pOptimizeTypComboBox->count(), 12);
    EXPECT_EQ(p.m_pOptimizeTypComboBox->itemText(0), QStringLiteral("Optimierungstyp: natürlich"));
    EXPECT_EQ(p.m_pOptimizeTypComboBox->itemText(11), QStringLiteral("Optimierungstyp: Low Key Farbenfroh"));
    EXPECT_EQ(p.m_pOptimizeTypComboBox->currentIndex(), 0);
    EXPECT_TRUE(p.m_pOptimizeAllInActiveButton->isChecked());
    EXPECT_FALSE(p.m_pOptimizeAllActiveButton->isChecked());
    EXPECT_FALSE(p.m_pOptimizeResetButton->isEnabled());
    // isVisibleTo() tells whether the widget would show if the panel were shown. That lets the
    // test check visibility without opening a window, where isVisible() would be false throughout.
    EXPECT_FALSE(p.m_pOptimizeOpacitySlider->isVisibleTo(&p));
    EXPECT_FLOAT_EQ(p.m_pOptimizeOpacitySlider->GetValueF(), 1.0f);
    const char* const texts[] = {"optimale Entrauschung", "optimaler Tonwert", "optimale Klarheit",
                                 "optimale Dynamik", "optimale Schärfe"};
    for (int i = 0; i < eOptimizerCount; ++i) {
        const auto& o = p.m_aOptimizer[i];
        EXPECT_EQ(o.pButton->text(), QString::fromUtf8(texts[i]));
        EXPECT_TRUE(o.pButton->isCheckable());
        EXPECT_FALSE(o.pButton->isChecked());
        EXPECT_EQ(o.pButton->maximumHeight(), 32);
        EXPECT_FALSE(o.pSlider->isVisibleTo(&p));
        EXPECT_FLOAT_EQ(o.pSlider->GetValueF(), 0.5f);
        EXPECT_EQ(o.fAutoValue, 0.5f);
        EXPECT_EQ(o.fTrend, 0.0f); // empty store: no learned trend
    }
    // The dock shows the group in finalise mode only.
    EXPECT_TRUE(p.isVisibleTo(m_pDock.get()));
    m_pDock->m_pExpertButton->click();
    EXPECT_FALSE(p.isVisibleTo(m_pDock.get()));
    m_pDock->m_pFinalizeButton->click();
    EXPECT_TRUE(p.isVisibleTo(m_pDock.get()));
}

TEST_F(OptimiserPanel, SwitchesShowTheirSlidersAndKeepOrReplaceTheTrend)
{
    PPOptimiserPanel& p = panel();
    // Written directly into the field, so no store file is needed. The applied trend stays as it
    // was until the switch is clicked on.
    opt(eOptimizerGamma).fLearnedTrend = 0.2f;
    m_pDock->m_pExpertButton->click(); // the group hidden: the rules hold all the same
    opt(eOptimizerGamma).pButton->click();
    EXPECT_TRUE(opt(eOptimizerGamma).pSlider->isVisibleTo(&p));
    EXPECT_TRUE(p.m_pOptimizeOpacitySlider->isVisibleTo(&p));
    EXPECT_FALSE(opt(eOptimizerSharpen).pSlider->isVisibleTo(&p));
    // One correction is enough to check this button, though four others are still off. It shows
    // that at least one is on, and its partner shows that none is.
    EXPECT_TRUE(p.m_pOptimizeAllActiveButton->isChecked());
    EXPECT_FALSE(p.m_pOptimizeAllInActiveButton->isChecked());
    EXPECT_EQ(opt(eOptimizerGamma).fTrend, 0.2f); // switched on: the learned trend
    EXPECT_EQ(m_iRecomputes, 1);
    // Tone belongs to the second pass alone, so switching it on must not start the first.
    EXPECT_TRUE(m_pDock->IsOptimizerPass2Active());
    EXPECT_FALSE(m_pDock->IsOptimizerPass1Active());

    // A moved slider sets the trend against the automatic strength.
    m_pDock->SetOptimizeGammaSliderValueF(0.4f);
    opt(eOptimizerGamma).pSlider->SetValueF(0.75f);
    // Reports the new slider position to the panel, which takes the distance from the automatic
    // strength as the trend: 0.75 - 0.4 = 0.35. This one does ask for a recompute.
    opt(eOptimizerGamma).pSlider->EmitValueUpdated();
    EXPECT_NEAR(opt(eOptimizerGamma).fTrend, 0.35f, 1e-6);
    EXPECT_EQ(m_iRecomputes, 2);

    // Off keeps the trend, on again takes the learned one.
    opt(eOptimizerGamma).pButton->click();
    EXPECT_NEAR(opt(eOptimizerGamma).fTrend, 0.35f, 1e-6);
    EXPECT_FALSE(p.m_pOptimizeOpacitySlider->isVisibleTo(&p));
    EXPECT_TRUE(p.m_pOptimizeAllInActiveButton->isChecked());
    // Switching on overwrites the 0.35 set by hand with the learned 0.2. A test that needs its own
    // trend must therefore set it after the click.
    opt(eOptimizerGamma).pButton->click();
    EXPECT_EQ(opt(eOptimizerGamma).fTrend, 0.2f);

    // The chain reads the switches, trends, opacity and type.
    p.m_pOptimizeTypComboBox->setCurrentIndex(4);
    const SOptimizerDockState s = m_pDock->DockState().optimizer;
    EXPECT_TRUE(s.abActive[eOptimizerGamma]);
    EXPECT_FALSE(s.abActive[eOptimizerDeNoise]);
    EXPECT_EQ(s.afTrend[eOptimizerGamma], 0.2f);
    EXPECT_EQ(s.fOpacity, 1.0f);
    EXPECT_EQ(s.iType, 4);
}

TEST_F(OptimiserPanel, AllOnAndAllOff)
{
    PPOptimiserPanel& p = panel();
    for (auto& o : p.m_aOptimizer)
        o.fLearnedTrend = -0.1f;
    // One click turns on five corrections but may ask for only one recompute, which the count of 1
    // below checks. A request from each switch would make it 5.
    p.m_pOptimizeAllActiveButton->click();
    for (auto& o : p.m_aOptimizer) {
        EXPECT_TRUE(o.pButton->isChecked());
        EXPECT_TRUE(o.pSlider->isVisibleTo(&p));
        EXPECT_EQ(o.fTrend, -0.1f);
    }
    EXPECT_TRUE(p.m_pOptimizeAllActiveButton->isChecked());
    EXPECT_EQ(m_iRecomputes, 1);
    // Differs from the learned -0.1, so the check after switching off can tell a kept trend from
    // one loaded again.
    opt(eOptimizerZarod).fTrend = 0.3f;
    p.m_pOptimizeAllInActiveButton->click();
    for (auto& o : p.m_aOptimizer) {
        EXPECT_FALSE(o.pButton->isChecked());
        EXPECT_FALSE(o.pSlider->isVisibleTo(&p));
    }
    EXPECT_EQ(opt(eOptimizerZarod).fTrend, 0.3f);
    EXPECT_TRUE(p.m_pOptimizeAllInActiveButton->isChecked());
    EXPECT_FALSE(p.m_pOptimizeAllActiveButton->isChecked());
    EXPECT_EQ(m_iRecomputes, 2);
}

TEST_F(OptimiserPanel, AutomaticStrengthCentresTheSliderAndMarksTheTrend)
{
    struct Case
    {
        // The expected slider is automatic plus trend, held within 0 to 1. For example 0.5 - 0.2
        // gives 0.3, and 0.9 + 0.3 = 1.2 stops at 1.0.
        float automatic, trend, slider;
        const char* stops;
    };
    // The gradient paints a band from the automatic strength to the slider on a dark groove. For
    // 0.5 and 0.7 the groove ends at 0.499, the band runs from 0.500 to 0.700 and the groove
    // resumes at 0.701. A trend upwards or of zero uses #bfbfbf, one downwards #9f9f9f. With no
    // trend the band shrinks to a single mark.
    const Case cases[] = {
        {0.5f, 0.2f, 0.7f,
         "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.700000 #bfbfbf, stop:0.701000 "
         "#5f5f5f, stop:1 #5f5f5f"},
        {0.5f, -0.2f, 0.3f,
         "stop:0 #5f5f5f, stop:0.299000 #5f5f5f, stop:0.300000 #9f9f9f, stop:0.500000 #9f9f9f, stop:0.501000 "
         "#5f5f5f, stop:1 #5f5f5f"},
        {0.5f, 0.0f, 0.5f,
         "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.501000 #5f5f5f, stop:1 #5f5f5f"},
        // Marks stay inside the groove: 0 draws at 0.01, 1 at 0.99.
        {0.0f, 0.0f, 0.0f,
         "stop:0 #5f5f5f, stop:0.009000 #5f5f5f, stop:0.010000 #bfbfbf, stop:0.011000 #5f5f5f, stop:1 #5f5f5f"},
        {0.9f, 0.3f, 1.0f,
         "stop:0 #5f5f5f, stop:0.899000 #5f5f5f, stop:0.900000 #bfbfbf, stop:0.990000 #bfbfbf, stop:0.991000 "
         "#5f5f5f, stop:1 #5f5f5f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stops);
        // The trend has to be set before the automatic strength, because the setter on the next
        // line places the slider from both.
        opt(eOptimizerContrast).fTrend = c.trend;
        m_pDock->SetOptimizeContrastSliderValueF(c.automatic);
        EXPECT_NEAR(sliderValue(eOptimizerContrast), c.slider, 1e-6);
        EXPECT_NEAR(opt(eOptimizerContrast).pSlider->GetCenterValueF(), c.automatic, 1e-6);
        EXPECT_EQ(opt(eOptimizerContrast).fAutoValue, c.automatic);
        EXPECT_EQ(opt(eOptimizerContrast).fTrend, c.trend); // a clipped slider leaves the trend
        // The function gets values already clamped to 0.01 to 0.99. In the last case the slider's
        // 1.0 becomes 0.99, so the band ends at 0.990 and the groove resumes at 0.991.
        const float v = std::clamp(sliderValue(eOptimizerContrast), 0.01f, 0.99f);
        EXPECT_EQ(PPOptimiserPanel::CalcOptimizeSliderStylesheet(std::clamp(c.automatic, 0.01f, 0.99f), v),
                  QString::fromLatin1(c.stops));
    }
    EXPECT_EQ(m_iRecomputes, 0); // the chain's estimates recompute nothing
}

TEST_F(OptimiserPanel, ResetButtonEnabledExactlyWhileATrendOrTheOpacityIsOff)
{
    PPOptimiserPanel& p = panel();
    struct Case
    {
        float trend, learned, opacity;
        bool enabled;
    };
    // Each trend is compared with 0.01 on its own, not their difference: 0.0099 and -0.0099 lie
    // 0.0198 apart and still leave the button disabled. The limit itself counts as changed, in
    // both directions. An opacity of 0.99 is enough too.
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f, false},   {0.0099f, -0.0099f, 1.0f, false}, {0.01f, 0.0f, 1.0f, true},
        {-0.01f, 0.0f, 1.0f, true},  {0.0f, 0.01f, 1.0f, true},        {0.0f, -0.02f, 1.0f, true},
        {0.0f, 0.0f, 0.99f, true},
    };
    for (const Case& c : cases) {
        opt(eOptimizerSharpen).fTrend = c.trend;
        opt(eOptimizerSharpen).fLearnedTrend = c.learned;
        p.m_pOptimizeOpacitySlider->SetValueF(c.opacity);
        // Called by hand because writing to the trend fields does not update the button.
        p.EnableOptimizerResetButton();
        EXPECT_EQ(p.m_pOptimizeResetButton->isEnabled(), c.enabled) << c.trend << " " << c.learned << " " << c.opacity;
    }
}

// The chain reads the dock's state and shows its estimates on the sliders,
// except in batch runs.
TEST_F(OptimiserPanel, ChainShowsItsEstimatesOnTheSliders)
{
    // Passes the live dock state to the chain, so a switch or trend changed between two runs is
    // seen by the next one.
    struct DockHost : IPostProcessingHost
    {
        const HDRPostProcessingDockWidget* dock = nullptr;
        SPostProcessingDockState DockState() const override { return dock->DockState(); }
    } host;
    host.dock = m_pDock.get();
    CPostProcessing::SetHost(&host);
    std::vector<unsigned short> picture(64 * 48 * 3);
    // A repeatable picture with varied values. The remainder lies between 0 and 39999, so the
    // values run from 5000 to 44999 and fit an unsigned short.
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<unsigned short>((i * 7919) % 40000 + 5000);
    ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), {64, 48}, {0, 0}, false));

    opt(eOptimizerZarod).pButton->click();
    // Set after the click, which would have replaced it with the learned trend of 0.
    opt(eOptimizerZarod).fTrend = 0.1f;
    // The batch run comes first, while the automatic strength still has its starting value of 0.5.
    // The same call without batch mode then changes it, which shows that batch mode held the
    // estimate back and not that the chain had nothing to report.
    MP_UI_SetIsBatchMode(1);
    m_Chain.Process(64, 48, false);
    EXPECT_EQ(opt(eOptimizerZarod).fAutoValue, 0.5f);
    MP_UI_SetIsBatchMode(0);
    m_Chain.Process(64, 48, false);
    const float automatic = opt(eOptimizerZarod).fAutoValue;
    EXPECT_NE(automatic, 0.5f);
    EXPECT_GE(automatic, 0.0f);
    EXPECT_LE(automatic, 1.0f);
    EXPECT_NEAR(opt(eOptimizerZarod).pSlider->GetCenterValueF(), automatic, 0.01f);
    EXPECT_NEAR(sliderValue(eOptimizerZarod), std::clamp(automatic + 0.1f, 0.0f, 1.0f), 0.01f);
    EXPECT_EQ(opt(eOptimizerGamma).fAutoValue, 0.5f); // switched off: not measured

    // The host is a local of this test, so the chain's static pointer to it must be cleared before
    // the function returns.
    CPostProcessing::SetHost(nullptr);
    CPostProcessing::DeleteBuffer();
}

// ---- Trend store --------------------------------------------------------------------------------------------

TEST_F(OptimiserPanel, SavesAppendTheTrendsOfSwitchedOnCorrectionsAndLearnThem)
{
    opt(eOptimizerGamma).pButton->setChecked(true);
    // Trends are stored as whole percent, cut towards zero: 0.157 becomes 15 and -0.157 becomes
    // -15, where rounding down would give -16. The learned values below are therefore 0.15 and
    // -0.15.
    opt(eOptimizerGamma).fTrend = 0.157f;
    opt(eOptimizerSharpen).pButton->setChecked(true);
    opt(eOptimizerSharpen).fTrend = -0.157f;
    opt(eOptimizerContrast).fTrend = 0.5f; // off: no entry
    // Taken before and after the saves, because the clock may move on to the next second between
    // them and an exact time could not be expected.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    m_pDock->OptimizerDataToSettings();
    m_pDock->OptimizerDataToSettings();
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    const QJsonObject ini = TestSupport::readIniWithPython(storePath());
    ASSERT_FALSE(ini.contains(QStringLiteral("error"))) << ini.value(QStringLiteral("error")).toString().toStdString();
    const QJsonObject gamma = ini.value(QStringLiteral("Gamma")).toObject();
    EXPECT_EQ(gamma.value(QStringLiteral("amount")).toString(), QStringLiteral("2"));
    // QSettings writes the first part of a key as the section and joins the rest with backslashes,
    // so Gamma/0/trend appears as 0\trend under Gamma.
    EXPECT_EQ(gamma.value(QStringLiteral("0\\trend")).toString(), QStringLiteral("15"));
    EXPECT_EQ(gamma.value(QStringLiteral("1\\trend")).toString(), QStringLiteral("15"));
    const qint64 stamp = gamma.value(QStringLiteral("1\\timestamp")).toString().toLongLong();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(ini.value(QStringLiteral("Sharpen")).toObject().value(QStringLiteral("0\\trend")).toString(),
              QStringLiteral("-15"));
    EXPECT_FALSE(ini.contains(QStringLiteral("Contrast")));
    EXPECT_FALSE(ini.contains(QStringLiteral("DeNoise")));

    // Learned again after the append; the applied trends stay.
    EXPECT_NEAR(opt(eOptimizerGamma).fLearnedTrend, 0.15f, 1e-6);
    EXPECT_NEAR(opt(eOptimizerSharpen).fLearnedTrend, -0.15f, 1e-6);
    EXPECT_EQ(opt(eOptimizerContrast).fLearnedTrend, 0.0f);
    EXPECT_EQ(opt(eOptimizerGamma).fTrend, 0.157f);

    // A new dock starts every correction at its learned trend.
    MakeDock();
    EXPECT_NEAR(opt(eOptimizerGamma).fTrend, 0.15f, 1e-6);
    EXPECT_NEAR(opt(eOptimizerSharpen).fTrend, -0.15f, 1e-6);
}

TEST_F(OptimiserPanel, LearnedTrendWeighsTheThirtyNewestEntriesByTime)
{
    {
        // Lives in its own block because its destructor writes the pending values to the file. The
        // dock reads the store only after that.
        QSettings s(storePath(), QSettings::IniFormat);
        // Two entries 1000 s apart: weights e^-1 and 1.
        s.setValue(QStringLiteral("Gamma/amount"), 2);
        s.setValue(QStringLiteral("Gamma/0/trend"), 10);
        s.setValue(QStringLiteral("Gamma/0/timestamp"), 1000);
        s.setValue(QStringLiteral("Gamma/1/trend"), 30);
        s.setValue(QStringLiteral("Gamma/1/timestamp"), 2000);
        // 45 entries: only 44 down to 15 count; all at one time, a plain mean.
        s.setValue(QStringLiteral("Contrast/amount"), 45);
        for (int i = 0; i < 45; ++i) {
            // Entries 0 to 14 hold 100 and the 30 newer ones hold 20. If all 45 counted, the mean
            // would be 2100 / 45, about 47 percent, instead of the expected 20.
            s.setValue(QStringLiteral("Contrast/%1/trend").arg(i), i < 15 ? 100 : 20);
            s.setValue(QStringLiteral("Contrast/%1/timestamp").arg(i), 5000);
        }
        // Not a number reads as 0; an entry without time is left out.
        s.setValue(QStringLiteral("Zarod/amount"), 3);
        // Counts as an entry of 0, while entry 1 drops out for lack of a time. That leaves (0 +
        // 20) / 2 = 10 percent.
        s.setValue(QStringLiteral("Zarod/0/trend"), QStringLiteral("viel"));
        s.setValue(QStringLiteral("Zarod/0/timestamp"), 100);
        s.setValue(QStringLiteral("Zarod/1/trend"), 50);
        s.setValue(QStringLiteral("Zarod/2/trend"), 20);
        s.setValue(QStringLiteral("Zarod/2/timestamp"), 100);
        s.setValue(QStringLiteral("Sharpen/amount"), QStringLiteral("x"));
        // The clock set back between two saves: a later entry with an
        // earlier time.
        s.setValue(QStringLiteral("DeNoise/amount"), 2);
        s.setValue(QStringLiteral("DeNoise/0/trend"), 10);
        // Almost two thousand million seconds lie between these entries and only 1000 between
        // those of Gamma, yet the older one weighs e^-1 in both. The weight does not follow from
        // the age in seconds alone.
        s.setValue(QStringLiteral("DeNoise/0/timestamp"), 2000000000u);
        s.setValue(QStringLiteral("DeNoise/1/trend"), 30);
        s.setValue(QStringLiteral("DeNoise/1/timestamp"), 1000);
    }
    // About 0.368. Gamma then gives (0.1 * 0.368 + 0.3) / 1.368 = 0.246, and DeNoise, with the
    // weights swapped, (0.1 + 0.3 * 0.368) / 1.368 = 0.154.
    const float e1 = std::exp(-1.0f);
    EXPECT_NEAR(m_pDock->GetSingleTrendFromSettings(QStringLiteral("Gamma")), (0.1f * e1 + 0.3f) / (1.0f + e1), 1e-5);
    EXPECT_NEAR(m_pDock->GetSingleTrendFromSettings(QStringLiteral("Contrast")), 0.2f, 1e-6);
    EXPECT_NEAR(m_pDock->GetSingleTrendFromSettings(QStringLiteral("Zarod")), 0.1f, 1e-6);
    EXPECT_EQ(m_pDock->GetSingleTrendFromSettings(QStringLiteral("Sharpen")), 0.0f);
    // The later time is the reference: weights 1 and e^-1, never infinite.
    EXPECT_NEAR(m_pDock->GetSingleTrendFromSettings(QStringLiteral("DeNoise")), (0.1f + 0.3f * e1) / (1.0f + e1),
                1e-5);
    EXPECT_EQ(m_pDock->GetSingleTrendFromSettings(QStringLiteral("Missing")), 0.0f);
    // Takes the learned trends from the store over into the panel's fields.
    m_pDock->OptimizerAllTrendsFromSettings();
    EXPECT_NEAR(opt(eOptimizerGamma).fLearnedTrend, 0.2462f, 1e-4);
}

TEST_F(OptimiserPanel, CrashDuringAWriteLeavesAConsistentStore)
{
    // A child process appends as fast as it can and is killed at some moment;
    // whatever moment that is, the file parses and every amount has its
    // entries.
    opt(eOptimizerDeNoise).pButton->setChecked(true);
    opt(eOptimizerDeNoise).fTrend = 0.25f;
    opt(eOptimizerZarod).pButton->setChecked(true);
    opt(eOptimizerZarod).fTrend = -0.5f;
    // One complete save before the first child starts, so both groups have an entry even if the
    // child is killed before its first append is done.
    m_pDock->OptimizerDataToSettings();
    // A store object of its own on the same file, so the child can append without going through
    // the dock and its widgets.
    const COptimizerTrendStore store(storePath());
    // Indexed by EOptimizer, with the same two corrections and trends as set on the panel above.
    const bool active[eOptimizerCount] = {true, false, false, true, false};
    const float trends[eOptimizerCount] = {0.25f, 0.0f, 0.0f, -0.5f, 0.0f};
    // Three different delays make the kill fall at different points of the writing. The file is
    // not reset between rounds, so later children append to what an earlier one left behind.
    for (int delayMs : {3, 17, 41}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop. If it did, it would carry on with the test as a second
        // copy of the process.
        if (child == 0) {
            for (;;)
                store.Append(active, trends, static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()));
        }
        usleep(static_cast<useconds_t>(delayMs) * 1000);
        // SIGKILL cannot be caught, so the child gets no chance to finish a write or run a
        // destructor.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nobody writes while the file is read. The
        // status then proves that the signal ended it and that it had not stopped earlier by
        // itself.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const QJsonObject ini = TestSupport::readIniWithPython(storePath());
        ASSERT_FALSE(ini.contains(QStringLiteral("error"))) << delayMs;
        for (const char* group : {"DeNoise", "Zarod"}) {
            const QJsonObject g = ini.value(QString::fromLatin1(group)).toObject();
            const int n = g.value(QStringLiteral("amount")).toString().toInt();
            ASSERT_GE(n, 1) << group;
            // Checks both directions. With an amount of 5, entry 4 must have its trend and its
            // time, and there must be no entry 5. So the amount neither runs ahead of the entries
            // nor lags behind them.
            EXPECT_TRUE(g.contains(QStringLiteral("%1\\trend").arg(n - 1))) << group << " " << n;
            EXPECT_TRUE(g.contains(QStringLiteral("%1\\timestamp").arg(n - 1))) << group << " " << n;
            EXPECT_FALSE(g.contains(QStringLiteral("%1\\trend").arg(n))) << group << " " << n;
        }
        // Every Zarod entry holds -50, so the weighted mean is -0.5 however many entries the child
        // managed to write.
        EXPECT_NEAR(store.LearnedTrend(QStringLiteral("Zarod")), -0.5f, 1e-6);
    }
}

TEST_F(OptimiserPanel, ResetDeletesTheStoreAndReturnsToTheAutomaticStrengths)
{
    PPOptimiserPanel& p = panel();
    opt(eOptimizerGamma).pButton->click();
    opt(eOptimizerGamma).fTrend = 0.3f;
    m_pDock->OptimizerDataToSettings();
    ASSERT_TRUE(QFile::exists(storePath()));
    m_pDock->SetOptimizeGammaSliderValueF(0.4f);
    EXPECT_NEAR(sliderValue(eOptimizerGamma), 0.7f, 1e-6);
    p.m_pOptimizeOpacitySlider->SetValueF(0.5f);
    p.m_pOptimizeTypComboBox->setCurrentIndex(3);
    // Needed before the click below: click() on a disabled button does nothing, and the checks
    // after it would fail for a misleading reason.
    ASSERT_TRUE(p.m_pOptimizeResetButton->isEnabled());

    // Post-processing view off: no recompute.
    m_iRecomputes = 0;
    p.m_pOptimizeResetButton->click(); // questions are off
    EXPECT_FALSE(QFile::exists(storePath()));
    for (const auto& o : p.m_aOptimizer) {
        EXPECT_EQ(o.fTrend, 0.0f);
        EXPECT_EQ(o.fLearnedTrend, 0.0f);
    }
    EXPECT_NEAR(sliderValue(eOptimizerGamma), 0.4f, 1e-6);
    EXPECT_FLOAT_EQ(p.m_pOptimizeOpacitySlider->GetValueF(), 1.0f);
    EXPECT_FALSE(p.m_pOptimizeResetButton->isEnabled());
    EXPECT_TRUE(opt(eOptimizerGamma).pButton->isChecked()); // switches and type stay
    EXPECT_EQ(p.m_pOptimizeTypComboBox->currentIndex(), 3);
    EXPECT_EQ(m_iRecomputes, 0);

    // Without a store file it succeeds too; with the view on it recomputes.
    m_Window.postProcessing = true;
    // Called directly, because the first reset left the button disabled and a click would have no
    // effect.
    m_pDock->OptimizeReset();
    EXPECT_EQ(m_iRecomputes, 1);

    // The next save starts again at entry 0.
    opt(eOptimizerGamma).fTrend = 0.1f;
    m_pDock->OptimizerDataToSettings();
    QSettings s(storePath(), QSettings::IniFormat);
    // Had the reset kept the old entry, this save would have made the amount 2.
    EXPECT_EQ(s.value(QStringLiteral("Gamma/amount")).toInt(), 1);
}

TEST_F(OptimiserPanel, ResetAsksFirstWhenQuestionsAreOn)
{
    PPOptimiserPanel& p = panel();
    opt(eOptimizerZarod).fTrend = 0.3f;
    // The trend was written straight into the field, so the button has to be enabled by hand or
    // neither click below would reach the question.
    p.EnableOptimizerResetButton();
    m_Questions.ask = true;
    answerNextQuestion(false);
    p.m_pOptimizeResetButton->click();
    EXPECT_EQ(opt(eOptimizerZarod).fTrend, 0.3f);
    answerNextQuestion(true);
    p.m_pOptimizeResetButton->click();
    EXPECT_EQ(opt(eOptimizerZarod).fTrend, 0.0f);
}

TEST_F(OptimiserPanel, BatchProcessingRestoresSwitchesAndTrendsOnly)
{
    PPOptimiserPanel& p = panel();
    opt(eOptimizerDeNoise).pButton->setChecked(true);
    opt(eOptimizerDeNoise).fTrend = 0.2f;
    opt(eOptimizerDeNoise).fLearnedTrend = 0.1f;
    m_pDock->RememberOptimizerForBatchProcessing();
    p.SetAllOptimizerButtonsActive(); // what the batch window's check box does
    // This and the next two lines change values after they were remembered. The learned trend must
    // return to 0.1, while the automatic strength and the type keep their new values.
    opt(eOptimizerDeNoise).fLearnedTrend = 0.7f;
    opt(eOptimizerDeNoise).fAutoValue = 0.9f;
    p.m_pOptimizeTypComboBox->setCurrentIndex(5);
    // Cleared after the changes above, so that only a recompute asked for by the recovery itself
    // would be counted.
    m_iRecomputes = 0;
    m_pDock->RecoverOptimizerForBatchProcessing();
    EXPECT_TRUE(opt(eOptimizerDeNoise).pButton->isChecked());
    EXPECT_FALSE(opt(eOptimizerGamma).pButton->isChecked());
    EXPECT_FALSE(opt(eOptimizerGamma).pSlider->isVisibleTo(&p));
    EXPECT_EQ(opt(eOptimizerDeNoise).fTrend, 0.2f);
    EXPECT_EQ(opt(eOptimizerDeNoise).fLearnedTrend, 0.1f);
    EXPECT_EQ(opt(eOptimizerDeNoise).fAutoValue, 0.9f);
    EXPECT_EQ(p.m_pOptimizeTypComboBox->currentIndex(), 5);
    EXPECT_EQ(m_iRecomputes, 0);
}

TEST_F(OptimiserPanel, ProjectKeepsSwitchesTrendsTypeAndOpacity)
{
    PPOptimiserPanel& p = panel();
    opt(eOptimizerContrast).pButton->click();
    opt(eOptimizerSharpen).pButton->click();
    opt(eOptimizerContrast).fTrend = -0.23f;
    // Exactly representable as a float, so it can be compared for equality after loading. The
    // -0.23 is not and needs a tolerance.
    opt(eOptimizerSharpen).fTrend = 0.125f;
    p.m_pOptimizeOpacitySlider->SetValueF(0.6f);
    p.m_pOptimizeTypComboBox->setCurrentIndex(9);
    const QString file = home() + QStringLiteral("/p.colorLumetra");
    {
        QSettings s(file, QSettings::IniFormat);
        m_pDock->SaveProject(s, QString());
    }
    const QJsonObject ini = TestSupport::readIniWithPython(file);
    const QJsonObject g = ini.value(QStringLiteral("PostProcessingDock")).toObject();
    EXPECT_EQ(g.value(QStringLiteral("OptimizerContrastChecked")).toString(), QStringLiteral("true"));
    EXPECT_EQ(g.value(QStringLiteral("OptimizerDeNoiseChecked")).toString(), QStringLiteral("false"));
    EXPECT_EQ(g.value(QStringLiteral("OptimizeType")).toString(), QStringLiteral("9"));
    EXPECT_NEAR(g.value(QStringLiteral("OptimizerContrastTrend")).toString().toDouble(), -0.23, 1e-6);
    EXPECT_NEAR(g.value(QStringLiteral("m_pOptimizeOpacitySlider")).toString().toDouble(), 0.6, 1e-6);
    // The trends of switched-off corrections are saved as well, so they are not lost with the
    // project.
    for (const char* k : {"OptimizerGammaChecked", "OptimizerColorChecked", "OptimizerSharpenChecked",
                          "OptimizerDeNoiseTrend", "OptimizerGammaTrend", "OptimizerColorTrend",
                          "OptimizerSharpenTrend"})
        EXPECT_TRUE(g.contains(QString::fromLatin1(k))) << k;

    // A new dock starts with its switches off, type 0 and full opacity, so the values checked
    // below can only come from the project file. The old panel reference is dead from here on,
    // hence q.
    MakeDock();
    {
        QSettings s(file, QSettings::IniFormat);
        m_pDock->LoadProject(s, QString());
    }
    PPOptimiserPanel& q = panel();
    EXPECT_TRUE(opt(eOptimizerContrast).pButton->isChecked());
    EXPECT_TRUE(opt(eOptimizerSharpen).pButton->isChecked());
    EXPECT_FALSE(opt(eOptimizerGamma).pButton->isChecked());
    EXPECT_TRUE(opt(eOptimizerSharpen).pSlider->isVisibleTo(&q));
    EXPECT_TRUE(q.m_pOptimizeAllActiveButton->isChecked());
    EXPECT_NEAR(opt(eOptimizerContrast).fTrend, -0.23f, 1e-6);
    EXPECT_EQ(opt(eOptimizerSharpen).fTrend, 0.125f);
    EXPECT_EQ(q.m_pOptimizeTypComboBox->currentIndex(), 9);
    EXPECT_NEAR(q.m_pOptimizeOpacitySlider->GetValueF(), 0.6f, 1e-6);
    EXPECT_EQ(m_iRecomputes, 0); // restored silently

    // A project without the keys: opacity to its centre, the rest unchanged.
    const QString empty = home() + QStringLiteral("/empty.colorLumetra");
    {
        QSettings s(empty, QSettings::IniFormat);
        m_pDock->LoadProject(s, QString());
    }
    EXPECT_FLOAT_EQ(q.m_pOptimizeOpacitySlider->GetValueF(), 1.0f);
    EXPECT_TRUE(opt(eOptimizerContrast).pButton->isChecked());
    EXPECT_EQ(q.m_pOptimizeTypComboBox->currentIndex(), 9);
}

// ---- Type browser -------------------------------------------------------------------------------------------

TEST_F(OptimiserPanel, TypeBrowserButtonIsEnabledOnlyWithAVariantBrowser)
{
    // A window without a browser would compute every variant and show none.
    IOptimizerMainWindow withoutBrowser;
    // Takes effect on the panel that already exists. The dock made afterwards checks the other
    // path, where the window is known before the panel is built.
    PPOptimiserPanel::SetMainWindow(&withoutBrowser);
    EXPECT_FALSE(panel().m_pOptimizeTypBrowserButton->isEnabled());
    MakeDock();
    EXPECT_FALSE(panel().m_pOptimizeTypBrowserButton->isEnabled());
    // Tone and clarity on, so that nothing would ask first: the click runs nothing.
    opt(eOptimizerGamma).pButton->click();
    opt(eOptimizerContrast).pButton->click();
    m_iRecomputes = 0;
    panel().m_pOptimizeTypBrowserButton->click();
    EXPECT_EQ(m_iRecomputes, 0);
    EXPECT_EQ(m_Window.browsed, -1);
    // withoutBrowser is a local, so the static pointer must move off it before the test ends. The
    // existing panel's button has to follow this change as well.
    PPOptimiserPanel::SetMainWindow(&m_Window);
    EXPECT_TRUE(panel().m_pOptimizeTypBrowserButton->isEnabled());
}

TEST_F(OptimiserPanel, TypeBrowserAsksForToneAndClarityAndNoDoesNothing)
{
    PPOptimiserPanel& p = panel();
    p.m_pOptimizeTypComboBox->setCurrentIndex(2);
    m_iRecomputes = 0;
    answerNextQuestion(false);
    p.m_pOptimizeTypBrowserButton->click();
    EXPECT_EQ(m_iRecomputes, 0);
    EXPECT_EQ(m_Window.browsed, -1);
    EXPECT_FALSE(opt(eOptimizerGamma).pButton->isChecked());
    EXPECT_EQ(p.m_pOptimizeTypComboBox->currentIndex(), 2);

    // "Ja" switches both on, computes every type and takes the pick.
    m_Window.pick = 7;
    // Starts with preview mode off, so the browser has to switch it on for the variants and off
    // again afterwards.
    m_Window.previewMode = false;
    answerNextQuestion(true);
    p.m_pOptimizeTypBrowserButton->click();
    EXPECT_TRUE(opt(eOptimizerGamma).pButton->isChecked());
    EXPECT_TRUE(opt(eOptimizerContrast).pButton->isChecked());
    EXPECT_EQ(m_Window.browsed, 12);
    EXPECT_EQ(m_Window.browsedNames, PPOptimiserPanel::TypeNames());
    // The type that was selected when the browser was opened, although computing the variants has
    // moved the selection on since then.
    EXPECT_EQ(m_Window.browsedReference, 2);
    EXPECT_EQ(p.m_pOptimizeTypComboBox->currentIndex(), 7);
    // Preview mode was switched on for the variants and back off after.
    EXPECT_EQ(m_Window.toggles, 2);
    EXPECT_FALSE(m_Window.previewMode);
    EXPECT_EQ(MP_UI_GetShowPreviewGenerationMode(), 0);
}

TEST_F(OptimiserPanel, TypeBrowserResultsRestoreOrKeepTheType)
{
    PPOptimiserPanel& p = panel();
    opt(eOptimizerGamma).pButton->click();
    opt(eOptimizerContrast).pButton->click();
    p.m_pOptimizeTypComboBox->setCurrentIndex(4);
    struct Case
    {
        int pick, type, recomputes;
    };
    // No pick restores the current type and recomputes; closed by the
    // program leaves the last computed type.
    for (const Case c : {Case{-1, 4, 13}, Case{-2, 11, 12}, Case{0, 0, 13}}) {
        // The round before may have left another type selected, so each one starts at 4 again. The
        // counter is cleared afterwards, so this change is not part of the count.
        p.m_pOptimizeTypComboBox->SetCurrentIndex(4, true);
        m_iRecomputes = 0;
        m_Window.pick = c.pick;
        p.m_pOptimizeTypBrowserButton->click(); // both on: no question
        EXPECT_EQ(p.m_pOptimizeTypComboBox->currentIndex(), c.type) << c.pick;
        EXPECT_EQ(m_iRecomputes, c.recomputes) << c.pick;
    }
}

} // namespace
