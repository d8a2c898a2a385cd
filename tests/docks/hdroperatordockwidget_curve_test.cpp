// The fusion dock's contrast curve, its optimiser and the dynamic-range text,
// and its de-ghosting and depth-map controls, driven against a main window
// that only records what the dock asks of it.
#include "hdroperatordockwidget.h"

#include "GUI_AppServices.h"
#include "GUI_ComboBox.h"
#include "exposureseries.h"
#include "gui_test_support.h"
#include "hdrdialogs.h"
#include "hdrslider.h"
#include "modelsettings.h"

#include "MP_lumstat.h"
#include "MP_settings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Plays the host that the dock works against. Requests with an effect append a line to calls, so a
// test compares both what was asked and in which order. Queries answer from the public fields,
// which a test sets beforehand, and leave no line.
class RecordingHost : public IFusionDockHost
{
public:
    QStringList calls;
    bool previewMode = true;
    bool previewButtonVisible = true;
    bool hasPreview = true;
    bool canSaveDepthMap = false;
    // The current HDR picture; empty for none.
    std::vector<unsigned short> picture;
    int width = 0, height = 0;
    // Counts the reads of the picture. The optimiser reads once per round, so this is also its
    // number of rounds.
    int pictureReads = 0;

    // A picture of the given mean luminance: a share of white pixels, the
    // rest black, which every set of luminance weights summing to 1 reads so.
    void SetMean(float mean)
    {
        width = 100;
        height = 40;
        // Three values per pixel give 100 * 40 * 3 = 12000 entries. The assignment blackens the
        // whole buffer, so a smaller mean after a larger one leaves no white pixels behind.
        picture.assign(static_cast<size_t>(width) * height * 3, 0);
        const int white = static_cast<int>(std::lround(mean * width * height));
        // The values of a pixel lie side by side, so filling white * 3 entries whitens whole
        // pixels. A mean of 0.5 gives 2000 white pixels and 6000 filled entries. The mean has to
        // stay within 0 to 1 for the range to fit the buffer.
        std::fill(picture.begin(), picture.begin() + white * 3, 65535);
    }

    // Returns the host's own storage, which the next SetMean overwrites. Without a picture the
    // pointer is null and both sizes are 0.
    unsigned short* GetActualHDRBuffer(int* w, int* h) override
    {
        ++pictureReads;
        *w = picture.empty() ? 0 : width;
        *h = picture.empty() ? 0 : height;
        return picture.empty() ? nullptr : picture.data();
    }
    bool IsPreviewMode() const override { return previewMode; }
    bool HasImagePreview() const override { return hasPreview; }
    bool IsPreviewModeButtonVisible() const override { return previewButtonVisible; }
    void TogglePreviewModeButton() override
    {
        // The mode flips before the line is written, so "preview on" names the new state.
        previewMode = !previewMode;
        calls << QStringLiteral("preview %1").arg(previewMode ? "on" : "off");
    }
    void RememberImagePosition() override { calls << QStringLiteral("remember"); }
    void RecoverImagePosition() override { calls << QStringLiteral("recover"); }
    void HandleValue(const QString& counter, int amount) override
    {
        calls << QStringLiteral("count %1 %2").arg(counter).arg(amount);
    }
    void OnlineStatisticCallCounter(const QString& event) override { calls << QStringLiteral("event ") + event; }
    // The record the calculation reads, as the operation found it.
    SRawLoadingOptions recordAtCall;
    void DeGhostFull(bool recompute) override
    {
        // The record is copied inside the call. A dock that started the operation first and
        // updated the record later would leave the old values here, even though the global record
        // looks right at the end of the test.
        recordAtCall = ModelSettings().m_Raw;
        // The bool becomes a number in the text: "full 1" stands for a call with recompute set,
        // "full 0" for one without.
        calls << QStringLiteral("full %1").arg(recompute);
    }
    void DeGhostErase(bool recompute) override
    {
        recordAtCall = ModelSettings().m_Raw;
        calls << QStringLiteral("erase %1").arg(recompute);
    }
    void DeGhostHDROnly() override
    {
        recordAtCall = ModelSettings().m_Raw;
        calls << QStringLiteral("hdr only");
    }
    bool CanSaveDepthMap() const override { return canSaveDepthMap; }
    void SaveDepthMap() override { calls << QStringLiteral("save depth map"); }
};

// Joins a fresh dock to the recording host and answers its questions from a list. The members are
// destroyed in reverse order, so the dock goes down with the window while the host it points to
// still exists.
struct HostFixture
{
    HostFixture()
    {
        TestSupport::ensureApplication();
        // The settings are global, so they are reset before the dock is built and again in the
        // destructor; values from one test do not reach the next.
        ModelSettings() = SModelSettings{};
        window = std::make_unique<QMainWindow>();
        dock = new HDROperatorDockWidget(QStringLiteral("HDR Algorithmen"), window.get());
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->SetHost(&host);
        // Every question is answered by the test; none may open unasked.
        HDROperatorDockWidget::s_RunQuestion = [this](HDRMessageBox& box) {
            // The title is noted before the answer is looked up, so that an unexpected question
            // also shows in the list.
            questions << box.windowTitle();
            EXPECT_FALSE(answers.isEmpty()) << box.windowTitle().toStdString();
            // Answers are used up in order. A question without a prepared answer fails the test
            // and counts as "no", so no modal box blocks the run.
            return answers.isEmpty() ? false : answers.takeFirst();
        };
    }
    ~HostFixture()
    {
        // The handler is static and the one above captures this fixture, so it has to be replaced
        // before the fixture is gone. The replacement opens the real box.
        HDROperatorDockWidget::s_RunQuestion = [](HDRMessageBox& box) {
            box.exec();
            return box.YesClicked();
        };
        ModelSettings() = SModelSettings{};
    }

    RecordingHost host;
    QStringList questions;
    QList<bool> answers;
    std::unique_ptr<QMainWindow> window;
    HDROperatorDockWidget* dock = nullptr;
};

// Opaque mid grey in the form 0xAARRGGBB, which is how QImage::pixel returns a colour.
constexpr QRgb kGrid = 0xFF808080u;

// Rows from the bottom holding the column's fill; 0 when the bottom pixel is
// background. Only for columns off the grid whose fill cannot be mistaken
// for the background or the grid.
int FilledHeight(const QImage& image, int x, QRgb background)
{
    // Takes the bottom pixel as the fill colour and counts upwards until the colour changes. If
    // the lowest 40 pixels of a column share one grey and the next differs, the result is 40.
    const QRgb fill = image.pixel(x, image.height() - 1);
    if (fill == background)
        return 0;
    int n = 0;
    // The bound is tested before the pixel is read, so a column filled to the top ends the loop at
    // the image height.
    while (n < image.height() && image.pixel(x, image.height() - 1 - n) == fill)
        ++n;
    return n;
}

} // namespace

TEST(HDROperatorDockCurve, CurvePictureRisesFromEmptyToFullOverAQuarterGrid)
{
    HostFixture f;
    for (const float value : {0.0f, 0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(value);
        f.dock->m_pSigmoidSlider->SetValueF(value);
        f.dock->UpdateHDRSigmoidLabel();
        const QImage image = f.dock->m_pSigmoidLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(255, 150));
        // The engine's background colour: the top left corner off the grid.
        const QRgb background = image.pixel(1, 1);
        // Column 0 holds only the grid's dots and the background.
        for (int y = 0; y < 150; ++y)
            ASSERT_TRUE(image.pixel(0, y) == background || image.pixel(0, y) == kGrid) << y;
        // The last column is filled to the top with one grey.
        for (int y = 0; y < 150; ++y)
            ASSERT_EQ(image.pixel(254, y), image.pixel(254, 149)) << y;
        EXPECT_NE(image.pixel(254, 0), background);
        // Odd columns off the grid lines, whose greys are neither background
        // (about 32) nor grid (about 128).
        int previous = 0;
        for (int x = 1; x < 254; x += 2) {
            // Columns 63, 127 and 191 carry the grid's quarter lines. In the two ranges the fill
            // itself comes close to the background or the grid grey, and FilledHeight could not
            // tell them apart.
            if (x == 63 || x == 127 || x == 191 || (x >= 30 && x <= 35) || (x >= 125 && x <= 131))
                continue;
            const int height = FilledHeight(image, x, background);
            // Going right the curve may stay level but must not fall.
            EXPECT_GE(height, previous) << "column " << x;
            previous = height;
        }
        EXPECT_EQ(previous, FilledHeight(image, 253, background));
        // Dots of the quarter grid where the curve leaves them free: the top
        // row's, and the quarter columns' at the top.
        for (const QPoint p : {QPoint(2, 0), QPoint(10, 0), QPoint(63, 0), QPoint(127, 0), QPoint(0, 112)})
            EXPECT_EQ(image.pixel(p), kGrid) << p.x() << "," << p.y();
        // The slider has 200 steps of 0.005, so rounding to the nearest one is off by at most
        // 0.0025, which the tolerance just covers.
        EXPECT_NEAR(ModelSettings().m_fHDRSigmoid, value, 0.003f);
    }
}

TEST(HDROperatorDockCurve, ResetMovesToTheCentreAndRedrawsWithoutRecalculation)
{
    HostFixture f;
    // A value away from the centre, so that the redrawn picture must differ from the one kept
    // here. The QImage is a value of its own and does not change when the label gets a new pixmap.
    f.dock->m_pSigmoidSlider->SetValueF(0.9f);
    f.dock->UpdateHDRSigmoidLabel();
    const QImage steep = f.dock->m_pSigmoidLabel->pixmap().toImage();
    // The spy is attached after the preparation, so it counts just what the reset itself sends.
    QSignalSpy forced(f.dock, &HDROperatorDockWidget::operatorUpdatedForced);
    f.dock->ResetSigmoidValue();
    EXPECT_NEAR(f.dock->m_pSigmoidSlider->GetValueF(), 0.5f, 1e-6f);
    EXPECT_NE(f.dock->m_pSigmoidLabel->pixmap().toImage(), steep);
    EXPECT_EQ(forced.count(), 0);
}

// The three buttons: their counters and events, and (1 - L)^p for a picture
// of mean luminance 0.5 that the recalculation does not change.
TEST(HDROperatorDockCurve, ButtonsSetTheCurveFromTheMeanLuminance)
{
    // With L = 0.5 the base is 1 - 0.5 = 0.5. The expected values are 0.5^2.2 = 0.218, 0.5^0.5 =
    // 0.707 and 0.5^6 = 0.015625, so a larger exponent gives a lower curve value.
    const struct
    {
        const char* button;
        const char* counter;
        const char* event;
        float expected;
    } cases[] = {
        {"Optimal", "m_iHDRDynamicOptimalUsed", "0305_DynamicNormal", 0.218f},
        {"Komprimiert", "m_iHDRDynamicCompressedUsed", "0306_DynamicCompressed", 0.707f},
        {"Hochkontrast", "m_iHDRDynamicHighUsed", "0304_DynamicHighContrast", 0.015625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A new fixture for each button, so that neither the slider nor the list of calls carries
        // over from the button before.
        HostFixture f;
        f.host.SetMean(0.5f);
        int w = 0, h = 0;
        // Checks the test picture itself before anything is derived from it. This read counts too,
        // so the counter goes back to 0 below.
        ASSERT_NEAR(MP_UI_GetAverageLuminanceFull(f.host.GetActualHDRBuffer(&w, &h), 100.0f, 40.0f), 0.5f, 1e-4f);
        f.host.pictureReads = 0;
        QPushButton* button = std::string(c.button) == "Optimal"       ? f.dock->m_pSigmoidOptimalButton
                              : std::string(c.button) == "Komprimiert" ? f.dock->m_pSigmoidBrightButton
                                                                       : f.dock->m_pSigmoidDarkButton;
        QSignalSpy forced(f.dock, &HDROperatorDockWidget::operatorUpdatedForced);
        QTest::mouseClick(button, Qt::LeftButton);
        // Within a step of the slider's 200.
        EXPECT_NEAR(f.dock->m_pSigmoidSlider->GetValueF(), c.expected, 0.0051f);
        EXPECT_NEAR(ModelSettings().m_fHDRSigmoid, f.dock->m_pSigmoidSlider->GetValueF(), 1e-6f);
        // A picture that stays the same ends the loop in the second round.
        EXPECT_EQ(f.host.pictureReads, 2);
        // Each round asks for one recalculation, the last one included, so the signals match the
        // reads.
        EXPECT_EQ(forced.count(), 2);
        // The usage counter and event come first, then the image position is remembered and
        // recovered around the loop. Preview mode is already on, so no switching appears between
        // them.
        EXPECT_EQ(f.host.calls, (QStringList{QStringLiteral("count %1 1").arg(QLatin1String(c.counter)),
                                             QStringLiteral("event ") + QLatin1String(c.event),
                                             QStringLiteral("remember"), QStringLiteral("recover")}));
    }
}

TEST(HDROperatorDockCurve, OptimiserRunsTenRoundsOnADriftingPictureAndTwoWithoutOne)
{
    {
        HostFixture f;
        // Each recalculation brightens the picture by more than 0.01.
        float mean = 0.1f;
        f.host.SetMean(mean);
        // The lambda runs directly inside the signal, so the picture has already changed when the
        // optimiser reads it in the next round.
        QObject::connect(f.dock, &HDROperatorDockWidget::operatorUpdatedForced, [&]() {
            mean += 0.05f;
            f.host.SetMean(mean);
        });
        f.dock->optimizeSigmoidByValue(2.2f);
        // A picture that keeps changing would never settle, so ten rounds are the limit. A round
        // reads before it recalculates: the first sees 0.1, the tenth 0.1 + 9 * 0.05 = 0.55.
        EXPECT_EQ(f.host.pictureReads, 10);
        // The last round measured 0.55.
        EXPECT_NEAR(f.dock->m_pSigmoidSlider->GetValueF(), std::pow(0.45f, 2.2f), 0.0051f);
    }
    {
        HostFixture f;
        f.dock->optimizeSigmoidByValue(2.2f);
        EXPECT_EQ(f.host.pictureReads, 2);
        // Without a picture the luminance counts as 0, which gives (1 - 0)^2.2 = 1. The second
        // round finds the same value and ends the loop.
        EXPECT_FLOAT_EQ(f.dock->m_pSigmoidSlider->GetValueF(), 1.0f);
    }
}

// With preview mode off the dock asks; "Ja" runs the loop in preview mode and
// switches it off again, "Nein" leaves the mode alone; the preview's zoom and
// scroll position come back either way. With preview mode on nothing is
// asked.
TEST(HDROperatorDockCurve, PreviewQuestionLeavesModeAndPositionAsBefore)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        HostFixture f;
        f.host.previewMode = false;
        f.host.SetMean(0.5f);
        // One answer is queued, so a second question in the same run would fail in the fixture's
        // handler.
        f.answers = {yes};
        QList<bool> modeWhileReading;
        // Notes the mode at each recalculation, since the mode after the run looks the same for
        // both answers. Two rounds give two entries.
        QObject::connect(f.dock, &HDROperatorDockWidget::operatorUpdatedForced,
                         [&]() { modeWhileReading << f.host.previewMode; });
        f.dock->optimizeSigmoidByValue(2.2f);
        EXPECT_EQ(f.questions, QStringList{QStringLiteral("HDR-Dynamik Optimierung")});
        EXPECT_FALSE(f.host.previewMode);
        EXPECT_EQ(modeWhileReading, (QList<bool>{yes, yes}));
        // The position is remembered before the first switch and recovered after the last one, so
        // that switching the mode in between cannot lose it.
        if (yes)
            EXPECT_EQ(f.host.calls, (QStringList{QStringLiteral("remember"), QStringLiteral("preview on"),
                                                 QStringLiteral("preview off"), QStringLiteral("recover")}));
        else
            EXPECT_EQ(f.host.calls, (QStringList{QStringLiteral("remember"), QStringLiteral("recover")}));
    }
    HostFixture f;
    f.host.SetMean(0.5f);
    // No answer is queued here, so a question would fail the test twice: in the handler and in the
    // check below.
    f.dock->optimizeSigmoidByValue(2.2f);
    EXPECT_TRUE(f.questions.isEmpty());
    EXPECT_TRUE(f.host.previewMode);
}

TEST(HDROperatorDockCurve, DynamicRangeTextFollowsTheSeriesAndThePreviewMode)
{
    HostFixture f;
    f.dock->m_pHDRContrastLabel->setText(QStringLiteral("before"));
    // Precondition for the first part: without an exposure series the update leaves the label's
    // text alone.
    ASSERT_EQ(g_pExposureSeries, nullptr);
    f.dock->UpdateHDRContrastLabel();
    EXPECT_EQ(f.dock->m_pHDRContrastLabel->text(), QStringLiteral("before"));

    // Constructing the series is enough for the dock to find it; nothing is passed to the dock
    // here.
    CExposureSeries series;
    f.host.previewMode = false;
    f.dock->UpdateHDRContrastLabel();
    EXPECT_EQ(f.dock->m_pHDRContrastLabel->text(), QStringLiteral("Dynamik: 1:1 ( 1.00 EV)"));
    // The second number is the ratio in powers of two: log2(1000) = 9.966, shown as 9.97.
    series.m_fDynamicRange = 1000.0f;
    f.dock->UpdateHDRContrastLabel();
    EXPECT_EQ(f.dock->m_pHDRContrastLabel->text(), QStringLiteral("Dynamik: 1000:1 ( 9.97 EV)"));
    // Preview mode with its button shown: the value is only for full size.
    f.host.previewMode = true;
    f.dock->UpdateHDRContrastLabel();
    EXPECT_EQ(f.dock->m_pHDRContrastLabel->text(), QStringLiteral("Dynamik: nur im Vollbild-Modus"));
    // Preview mode is still on. The notice about full size needs both the mode and a visible
    // button, so hiding the button brings the value back.
    f.host.previewButtonVisible = false;
    f.dock->UpdateHDRContrastLabel();
    EXPECT_EQ(f.dock->m_pHDRContrastLabel->text(), QStringLiteral("Dynamik: 1000:1 ( 9.97 EV)"));
}

namespace {

// Sets the answer to the security query option for as long as the object lives. It registers
// itself globally when built and clears the pointer when destroyed, so one instance at a time is
// the rule, and it is declared before the dock that asks it.
class SecurityQueries : public GUI::IOptionsServices
{
public:
    explicit SecurityQueries(bool on) : m_on(on) { GUI::SetOptionsServices(this); }
    ~SecurityQueries() override { GUI::SetOptionsServices(nullptr); }
    bool IsSecurityQueryChecked() const override { return m_on; }

private:
    bool m_on;
};

// Plays the raw development window with values that a test sets. The dock is given its address and
// has to be detached before the object goes out of scope.
class FixedRawWindow : public IRawDevelopmentDeGhost
{
public:
    SDeGhostValues values;
    SDeGhostValues DeGhostValues() const override { return values; }
};

// The de-ghosting part of the raw record in one small value, with the record's strength held under
// the name sharpness, as the dock calls it.
struct SRecordDeGhost
{
    bool group, local;
    int method;
    float blend, sharpness;
    bool panorama;
};

// The default argument is evaluated at each call, so a call without one reads the global record as
// it stands at that moment.
SRecordDeGhost RecordDeGhost(const SRawLoadingOptions& r = ModelSettings().m_Raw)
{
    // The values are matched by position, so their order must follow the members of the struct.
    return {r.m_bDeGhostGroup, r.m_bDeGhostLocal,    r.m_iDeGhostMethod,
            r.m_fDeGhostBlend, r.m_fDeGhostStrength, r.m_bDeGhostPanorama};
}

// Compares values from the dock with the live record, or with a copy such as the one the host took
// during an operation.
void ExpectRecordEquals(const SDeGhostValues& v, const SRawLoadingOptions& record = ModelSettings().m_Raw)
{
    const SRecordDeGhost r = RecordDeGhost(record);
    EXPECT_EQ(r.group, v.m_bGroup);
    EXPECT_EQ(r.local, v.m_bLocal);
    EXPECT_EQ(r.method, v.m_iMethod);
    EXPECT_FLOAT_EQ(r.blend, v.m_fBlend);
    EXPECT_FLOAT_EQ(r.sharpness, v.m_fSharpness);
    EXPECT_EQ(r.panorama, v.m_bPanorama);
}

} // namespace

TEST(HDROperatorDockDeGhost, MethodListFollowsGroupAndLocalBox)
{
    HostFixture f;
    HDROperatorDockWidget& d = *f.dock;
    for (const bool group : {false, true})
        for (const bool local : {false, true}) {
            d.m_pDeGhostGroupBox->setChecked(group);
            d.m_pDeGhostLocalCheckBox->setChecked(local);
            // Called by hand because the states above are set by code; the real clicks further
            // down reach the list without this call.
            d.SetDeGhostComboBoxTypeDisabledState();
            EXPECT_EQ(d.m_pDeGhostLocalComboBox->isEnabled(), group && local) << group << local;
        }
    // Unchecking the local box disables the list although the group stays on.
    d.m_pDeGhostGroupBox->setChecked(true);
    d.m_pDeGhostLocalCheckBox->setChecked(true);
    d.SetDeGhostComboBoxTypeDisabledState();
    d.m_pDeGhostLocalCheckBox->click();
    EXPECT_FALSE(d.m_pDeGhostLocalComboBox->isEnabled());
    d.m_pDeGhostLocalCheckBox->click();
    EXPECT_TRUE(d.m_pDeGhostLocalComboBox->isEnabled());
    // One operation for each of the two clicks. The setChecked calls before them started none.
    EXPECT_EQ(f.host.calls, (QStringList{QStringLiteral("full 1"), QStringLiteral("full 1")}));
}

// The group box of a shown dock: with security queries on it asks; "Ja"
// starts automatic de-ghosting (on) or clears the weights (off), "Nein" puts
// the box, the list and the record back and starts nothing. With the queries
// off nothing is asked.
TEST(HDROperatorDockDeGhost, GroupBoxQuestionsDecideTheOperation)
{
    // A null title means that no question is expected, a null operation that nothing may start.
    // The answer column has no effect in the rows with the queries off.
    const struct
    {
        bool security;
        bool activate;
        bool yes;
        const char* title;
        const char* operation;
    } cases[] = {
        {true, true, true, "automatische Geisterbildkorrektur aktivieren?", "full 1"},
        {true, true, false, "automatische Geisterbildkorrektur aktivieren?", nullptr},
        {true, false, true, "automatische Geisterbildkorrektur deaktivieren?", "erase 1"},
        {true, false, false, "automatische Geisterbildkorrektur deaktivieren?", nullptr},
        {false, true, true, nullptr, "full 1"},
        {false, false, true, nullptr, "erase 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.security << c.activate << c.yes);
        SecurityQueries queries(c.security);
        HostFixture f;
        HDROperatorDockWidget& d = *f.dock;
        // The group box has to be visible, because the click handler of a hidden one just passes
        // the values on and asks nothing.
        f.window->show();
        d.show();
        d.m_pDeGhostGroupBox->show();
        // Starts from the opposite state, so that the later setChecked is a real change.
        d.m_pDeGhostGroupBox->setChecked(!c.activate);
        d.m_pDeGhostLocalCheckBox->setChecked(true);
        d.SetDeGhostComboBoxTypeDisabledState();
        d.deGhostLocalComboBoxIndexChanged(0); // the record as the dock stands
        // Bringing the record up to date above goes through a handler that also starts an
        // operation; its line must not count.
        f.host.calls.clear();
        const SDeGhostValues before = d.DeGhostValues();
        const bool listEnabled = d.m_pDeGhostLocalComboBox->isEnabled();
        if (c.security)
            f.answers = {c.yes};

        // A user's click changes the box first and then calls the handler. setChecked does not
        // send the clicked signal, so the handler is called by hand in the same order.
        d.m_pDeGhostGroupBox->setChecked(c.activate);
        d.deGhostGroupBoxClicked();

        EXPECT_EQ(f.questions, c.title ? QStringList{QString::fromUtf8(c.title)} : QStringList{});
        if (c.operation) {
            EXPECT_EQ(f.host.calls, QStringList{QString::fromLatin1(c.operation)});
            EXPECT_EQ(d.m_pDeGhostGroupBox->isChecked(), c.activate);
            // The copy taken during the call must already hold the new values, which proves that
            // the record is written before the operation starts.
            ExpectRecordEquals(d.DeGhostValues(), f.host.recordAtCall);
        } else {
            EXPECT_TRUE(f.host.calls.isEmpty());
            // After "Nein" the box has to return to the state before the click, for example back
            // to unchecked when the user tried to switch it on.
            EXPECT_EQ(d.m_pDeGhostGroupBox->isChecked(), before.m_bGroup);
            EXPECT_EQ(d.m_pDeGhostLocalComboBox->isEnabled(), listEnabled);
            ExpectRecordEquals(before);
        }
    }
}

TEST(HDROperatorDockDeGhost, HiddenGroupPassesTheValuesOnAndStartsNothing)
{
    HostFixture f;
    HDROperatorDockWidget& d = *f.dock;
    // The window is not shown in this test, so the group box is hidden and the handler takes its
    // quiet path: one signal and an updated record.
    QSignalSpy changed(&d, &HDROperatorDockWidget::deGhostValuesChanged);
    d.m_pDeGhostGroupBox->setChecked(!d.m_pDeGhostGroupBox->isChecked());
    d.deGhostGroupBoxClicked();
    EXPECT_TRUE(f.questions.isEmpty());
    EXPECT_TRUE(f.host.calls.isEmpty());
    EXPECT_EQ(changed.count(), 1);
    ExpectRecordEquals(d.DeGhostValues());
}

// Blend only recalculates; sharpness, method, panorama and the local box
// compute new weights first. Every change reaches the record the
// calculation reads before the operation runs.
TEST(HDROperatorDockDeGhost, ControlsStartTheirOperationWithTheNewValues)
{
    HostFixture f;
    HDROperatorDockWidget& d = *f.dock;
    // Runs one change and expects exactly one operation from it, then compares the dock's values
    // with the record as the host saw it during that call.
    const auto expectOne = [&](const char* operation, const std::function<void()>& change) {
        f.host.calls.clear();
        change();
        EXPECT_EQ(f.host.calls, QStringList{QString::fromLatin1(operation)});
        ExpectRecordEquals(d.DeGhostValues(), f.host.recordAtCall);
    };
    expectOne("hdr only", [&] {
        d.m_pDeGhostBlendSlider->SetValueF(0.8f);
        // SetValueF alone starts nothing; the signal sent by hand plays the user's finished move.
        // If both triggered the operation, the list would hold two lines.
        emit d.m_pDeGhostBlendSlider->valueUpdated();
    });
    EXPECT_NEAR(ModelSettings().m_Raw.m_fDeGhostBlend, 0.8f, 0.01f);
    expectOne("full 1", [&] {
        d.m_pDeGhostSlider->SetValueF(0.3f);
        emit d.m_pDeGhostSlider->valueUpdated();
    });
    EXPECT_NEAR(ModelSettings().m_Raw.m_fDeGhostStrength, 0.3f, 0.01f);
    // The index has to differ from the current one, since a combo box sends no change signal when
    // the same index is set again.
    expectOne("full 1", [&] { d.m_pDeGhostLocalComboBox->setCurrentIndex(3); });
    EXPECT_EQ(ModelSettings().m_Raw.m_iDeGhostMethod, 3);
    expectOne("full 1", [&] { d.m_pDeGhostPanoramaCheckBox->click(); });
    EXPECT_TRUE(ModelSettings().m_Raw.m_bDeGhostPanorama);
    expectOne("full 1", [&] { d.m_pDeGhostLocalCheckBox->click(); });
}

TEST(HDROperatorDockDeGhost, DepthControlsAskOneRecalculationEach)
{
    HostFixture f;
    HDROperatorDockWidget& d = *f.dock;
    // Counts across all three controls without being cleared, so a control that asked twice would
    // also break the checks after it.
    QSignalSpy forced(&d, &HDROperatorDockWidget::operatorUpdatedForced);
    d.m_pDepthmapSmoothSlider->SetValueF(0.8f);
    emit d.m_pDepthmapSmoothSlider->valueUpdated();
    EXPECT_EQ(forced.count(), 1);
    d.m_pDepthmapErodeSlider->SetValueF(0.4f);
    emit d.m_pDepthmapErodeSlider->valueUpdated();
    EXPECT_EQ(forced.count(), 2);
    QTest::mouseClick(d.m_pDepthmapInvertButton, Qt::LeftButton);
    EXPECT_EQ(forced.count(), 3);
    EXPECT_TRUE(d.m_pDepthmapInvertButton->isChecked());
    // The list covers the whole test: the two sliders leave no line with the host, while the
    // invert button passes on its usage event.
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("event 0313_DepthMapInvert")});
    EXPECT_NEAR(d.m_pDepthmapSmoothSlider->GetValueF(), 0.8f, 0.01f);
    EXPECT_NEAR(d.m_pDepthmapErodeSlider->GetValueF(), 0.4f, 0.01f);
}

// The save button waits for a host that can save the depth map.
TEST(HDROperatorDockDeGhost, DepthMapSaveFollowsTheHost)
{
    HostFixture f;
    HDROperatorDockWidget& d = *f.dock;
    EXPECT_FALSE(d.m_pDepthmapSaveButton->isEnabled());
    // Called directly because a disabled button does not react to clicks; the handler itself must
    // also refuse.
    d.depthmapSaveButtonClicked();
    EXPECT_TRUE(f.host.calls.isEmpty());
    f.host.canSaveDepthMap = true;
    // The dock asks whether saving is possible when it is given a host, so the same host is set
    // again after its answer has changed.
    d.SetHost(&f.host);
    EXPECT_TRUE(d.m_pDepthmapSaveButton->isEnabled());
    QTest::mouseClick(d.m_pDepthmapSaveButton, Qt::LeftButton);
    EXPECT_EQ(f.host.calls, (QStringList{QStringLiteral("event 0314_DepthMapSaved"), QStringLiteral("save depth map")}));
}

// The project reset's step: the window's values, silently.
TEST(HDROperatorDockDeGhost, ResetStepTakesTheWindowsValuesSilently)
{
    HostFixture f;
    HDROperatorDockWidget& d = *f.dock;
    FixedRawWindow window;
    // In order: group, local, method, blend, sharpness, panorama. The checks below read them back
    // one by one.
    window.values = {true, true, 1, 0.2f, 0.7f, true};
    d.SetRawDevelopment(&window);
    // Both spies are attached before the step under test, so that a signal from any of the
    // controls it moves would be counted.
    QSignalSpy forced(&d, &HDROperatorDockWidget::operatorUpdatedForced);
    QSignalSpy changed(&d, &HDROperatorDockWidget::deGhostValuesChanged);
    d.SetDeGhostValuesFromRAWDevelopment();
    const SDeGhostValues v = d.DeGhostValues();
    EXPECT_TRUE(v.m_bGroup && v.m_bLocal && v.m_bPanorama);
    EXPECT_EQ(v.m_iMethod, 1);
    EXPECT_NEAR(v.m_fBlend, 0.2f, 0.01f);
    EXPECT_NEAR(v.m_fSharpness, 0.7f, 0.01f);
    EXPECT_TRUE(d.m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(forced.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(f.host.calls.isEmpty());
    // The window was declared after the fixture and is destroyed before the dock, so the dock has
    // to let go of it first.
    d.SetRawDevelopment(nullptr);
}

// Depth-map and de-ghosting values set through the controls go into the
// project, which an outside reader reads, and back into a fresh dock.
TEST(HDROperatorDockDeGhost, ControlValuesRoundTripThroughAProject)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.ini"));
    // Declared outside the block below, so that the values outlive the first dock and can be
    // compared with the second.
    SDeGhostValues saved;
    float smooth = 0, erode = 0;
    {
        SecurityQueries queries(false);
        HostFixture f;
        HDROperatorDockWidget& d = *f.dock;
        d.m_pDepthmapSmoothSlider->SetValueF(0.8f);
        emit d.m_pDepthmapSmoothSlider->valueUpdated();
        d.m_pDepthmapErodeSlider->SetValueF(0.3f);
        emit d.m_pDepthmapErodeSlider->valueUpdated();
        QTest::mouseClick(d.m_pDepthmapInvertButton, Qt::LeftButton);
        d.m_pDeGhostLocalCheckBox->click();
        d.m_pDeGhostLocalComboBox->setCurrentIndex(3);
        d.m_pDeGhostBlendSlider->SetValueF(0.9f);
        emit d.m_pDeGhostBlendSlider->valueUpdated();
        d.m_pDeGhostSlider->SetValueF(0.25f);
        emit d.m_pDeGhostSlider->valueUpdated();
        d.m_pDeGhostPanoramaCheckBox->click();
        // Last: an unchecked group disables the controls inside it.
        d.m_pDeGhostGroupBox->setChecked(false);
        d.deGhostGroupBoxClicked();
        // Read back from the controls after they have rounded to their steps. Comparing these
        // instead of the numbers set above allows the exact checks at the end.
        saved = d.DeGhostValues();
        smooth = d.m_pDepthmapSmoothSlider->GetValueF();
        erode = d.m_pDepthmapErodeSlider->GetValueF();
        // The settings object is destroyed at the end of this block and writes its data out then,
        // so the file is complete before the outside reader opens it.
        QSettings settings(path, QSettings::IniFormat);
        d.SaveProject(settings, dir.path());
    }
    // A reader other than QSettings shows that the file holds plain keys and values, which a round
    // trip through one and the same class could not prove. A failed read comes back under the key
    // "error".
    const QJsonObject ini = TestSupport::readIniWithPython(path);
    ASSERT_FALSE(ini.contains(QStringLiteral("error"))) << ini.value(QStringLiteral("error")).toString().toStdString();
    const QJsonObject section = ini.value(QStringLiteral("OperatorDock")).toObject();
    EXPECT_EQ(section.value(QStringLiteral("DepthInverted")).toString(), QStringLiteral("true"));
    EXPECT_EQ(section.value(QStringLiteral("m_pDeGhostGroupBox")).toString(), QStringLiteral("false"));
    EXPECT_EQ(section.value(QStringLiteral("m_pDeGhostLocalCheckBox")).toString(), QStringLiteral("true"));
    EXPECT_EQ(section.value(QStringLiteral("m_pDeGhostLocalComboBox")).toString(), QStringLiteral("3"));
    EXPECT_EQ(section.value(QStringLiteral("m_pDeGhostPanoramaCheckBox")).toString(), QStringLiteral("true"));
    for (const char* key : {"DepthSmooth", "DepthErode", "m_pDeGhostBlendSlider", "m_pDeGhostSlider"})
        EXPECT_TRUE(section.contains(QString::fromLatin1(key))) << key;

    // The new fixture resets the global settings and builds a second dock, so the values checked
    // below have to come from the file.
    HostFixture f;
    QSettings settings(path, QSettings::IniFormat);
    f.dock->LoadProject(settings, dir.path());
    const SDeGhostValues loaded = f.dock->DeGhostValues();
    EXPECT_EQ(loaded.m_bGroup, saved.m_bGroup);
    EXPECT_EQ(loaded.m_bLocal, saved.m_bLocal);
    EXPECT_EQ(loaded.m_iMethod, 3);
    EXPECT_FLOAT_EQ(loaded.m_fBlend, saved.m_fBlend);
    EXPECT_FLOAT_EQ(loaded.m_fSharpness, saved.m_fSharpness);
    EXPECT_TRUE(loaded.m_bPanorama);
    EXPECT_FLOAT_EQ(f.dock->m_pDepthmapSmoothSlider->GetValueF(), smooth);
    EXPECT_FLOAT_EQ(f.dock->m_pDepthmapErodeSlider->GetValueF(), erode);
    EXPECT_TRUE(f.dock->m_pDepthmapInvertButton->isChecked());
}

namespace {

// The fusion mode buttons mirror the fusion kind, and the three sum buttons
// exclude each other; every click passes its usage event on, and only a
// change asks for a recalculation (a sum or razor-sharp click always does).
TEST(HDROperatorDockFusion, ModeAndSumClicksFollowTheirRules)
{
    HostFixture f;
    HDROperatorDockWidget* d = f.dock;
    QSignalSpy forced(d, &HDROperatorDockWidget::operatorUpdatedForced);

    struct SModeClick
    {
        QPushButton* button;
        const char* event;
        int kind;
        int recalculations;
    };
    // The rows build on each other: each click starts from the state that the row before it left.
    // Repeating the ultra button gives 1 and then 0 recalculations, since the second click changes
    // nothing.
    const SModeClick modes[] = {
        {d->m_pHDRMode2Button, "0316_ultraHDRFusionSelected", 1, 1},
        {d->m_pHDRMode2Button, "0316_ultraHDRFusionSelected", 1, 0}, // already ultra: no change
        {d->m_pHDRMode1Button, "0315_HDRFusionSelected", 0, 1},
        {d->m_pHDRMode1Button, "0315_HDRFusionSelected", 0, 0}, // the checked button stays checked
    };
    for (const SModeClick& c : modes) {
        SCOPED_TRACE(c.event);
        f.host.calls.clear();
        forced.clear();
        c.button->click();
        // The usage event is expected in the rows without a change too.
        EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("event ") + c.event});
        EXPECT_EQ(forced.count(), c.recalculations);
        EXPECT_EQ(d->m_pHDRFusionComboBox->currentIndex(), c.kind);
        EXPECT_EQ(d->m_pHDRMode1Button->isChecked(), c.kind == 0);
        EXPECT_EQ(d->m_pHDRMode2Button->isChecked(), c.kind != 0);
        // isHidden is used because the window is not shown: isVisible would be false for these
        // widgets in both modes.
        EXPECT_EQ(d->m_pScenarioLabel->isHidden(), c.kind == 0);
        EXPECT_EQ(d->m_pHDRFusionMetricComboBox->isHidden(), c.kind == 0);
    }

    struct SSumClick
    {
        QPushButton* button;
        const char* event;
        bool sum1, sum2, sum3, sharp;
    };
    // Again a chain. Sum 2 releases sum 1, a second click on sum 2 releases itself and leaves no
    // sum chosen, and sum 3 is then chosen while sharp is on. The last row switches sharp off and
    // sum 3 stays, so sharp is independent of the sums.
    const SSumClick sums[] = {
        {d->m_pFusionSumButton, "0319_FusionSum1Clicked", true, false, false, false},
        {d->m_pFusionSum2Button, "0320_FusionSum2Clicked", false, true, false, false},
        {d->m_pFusionSum2Button, "0320_FusionSum2Clicked", false, false, false, false},
        {d->m_pFusionSharpButton, "0323_FusionSharpenClicked", false, false, false, true},
        {d->m_pFusionSum3Button, "0321_FusionSum3Clicked", false, false, true, true},
        {d->m_pFusionSharpButton, "0323_FusionSharpenClicked", false, false, true, false},
    };
    for (const SSumClick& c : sums) {
        SCOPED_TRACE(c.event);
        f.host.calls.clear();
        forced.clear();
        c.button->click();
        EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("event ") + c.event});
        EXPECT_EQ(forced.count(), 1);
        EXPECT_EQ(d->m_pFusionSumButton->isChecked(), c.sum1);
        EXPECT_EQ(d->m_pFusionSum2Button->isChecked(), c.sum2);
        EXPECT_EQ(d->m_pFusionSum3Button->isChecked(), c.sum3);
        EXPECT_EQ(d->m_pFusionSharpButton->isChecked(), c.sharp);
    }

    // A metric change with the console output off prints nothing but still
    // counts and recalculates.
    const int output = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);
    f.host.calls.clear();
    forced.clear();
    // Capturing starts right before the change, so the empty text speaks for the metric handler
    // alone.
    testing::internal::CaptureStdout();
    d->m_pHDRFusionMetricComboBox->setCurrentIndex(3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    MP_UI_SetShowExecuteKernelOutput(output);
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("event 0318_HDRSzenarioComboBox")});
    EXPECT_EQ(forced.count(), 1);
}

} // namespace
