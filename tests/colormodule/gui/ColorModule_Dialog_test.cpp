/*
 * Drives the whole adjust window through its public methods, with a stub host that supplies a
 * small picture. Controls report changes by SigUpdate with flag bits, and the window answers in
 * Update: it turns the layers into a record, runs the engine if that record differs from the last
 * one and refreshes its panels. The tests count engine runs, flags and message boxes to see which
 * work was done. Host and options are shared through static setters, so the fixture sets them
 * before it creates the window and clears them after destroying it.
 */
#include "ColorModule.h"
#include "ColorModule_BaseControls.h"
#include "ColorModule_Controls.h"
#include "ColorModule_Layer.h"
#include "ColorModule_LayerList.h"
#include "ColorModule_Section.h"

#include "GUI_AppServices.h"
#include "GUI_PushButton.h"
#include "GUI_Slider.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

using namespace ColorModule;

namespace {

// The main window as the dialog sees it: a 200 x 100 post-processing result,
// left half saturated red, right half grey.
class Host : public IHost
{
public:
    // Three 16-bit values per pixel and rows of 200 pixels without padding, so pixel (x, y) starts
    // at (y * 200 + x) * 3. The tests address the result in the same way.
    Host() : pixels(200 * 100 * 3)
    {
        for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
                unsigned short* p = &pixels[(y * 200 + x) * 3];
                p[0] = x < 100 ? 60000 : 30000;
                p[1] = p[2] = x < 100 ? 5000 : 30000;
            }
    }
    // The metric points into the vector and is no copy, so the host has to outlive its users. With
    // the empty flag set it describes no picture at all.
    Helper::SImageMetric ActualPPBuffer() override
    {
        return empty ? Helper::SImageMetric() : Helper::SImageMetric(pixels.data(), Helper::CSize(200, 100));
    }
    bool SaveGrey16BufferToImage(int, int, unsigned short*) override
    {
        ++maskSaves;
        return true;
    }
    void SetButtonStyleGreen(QPushButton*) override {}

    std::vector<unsigned short> pixels;
    bool empty = false;
    int maskSaves = 0;
};

// Reports the security question as switched off, so that removing a layer runs through without a
// modal box waiting for an answer.
class NoQuestions : public GUI::IOptionsServices
{
public:
    bool IsSecurityQueryChecked() const override { return false; }
};

// Closes every message box that opens while it lives, counting them.
class BoxCloser
{
public:
    // A modal box runs its own event loop inside the call that opened it, so the test cannot close
    // it from the next statement. The timer fires within that loop. The closer therefore has to
    // exist before the call that may open a box; modal widgets of other kinds are left open.
    BoxCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start(10);
    }
    int boxes = 0;

private:
    QTimer m_timer;
};

class ColorModuleDialogTest : public testing::Test
{
protected:
    // The engine's HSV table, which the program builds at start.
    static void SetUpTestSuite() { MP_CM_CreateRGB2HSVtable(); }
    void SetUp() override
    {
        CColorModule::SetHost(&m_host);
        GUI::SetOptionsServices(&m_noQuestions);
        m_dialog = std::make_unique<CColorModule>(nullptr);
    }
    // The window goes first, while the host and the options it may use are still in place. Only
    // then are the shared pointers cleared, so none is left pointing into a destroyed fixture.
    void TearDown() override
    {
        m_dialog.reset();
        GUI::SetOptionsServices(nullptr);
        CColorModule::SetHost(nullptr);
    }
    CColorControls* list() const { return m_dialog->ColorControls(); }
    CColorLayer* layer(int k) const { return list()->Layer(k); }
    // Layers told apart by their destination hue.
    std::vector<float> order() const
    {
        // Read from GetData and not from the panels, so this is the order in which the layers are
        // handed on.
        std::vector<float> hues;
        for (const SLayerData& d : list()->GetData())
            hues.push_back(d.m_fDstHue);
        return hues;
    }
    // Layer k gets the hue 0.1 * (k + 1), which works only if the list was empty and new layers go
    // to its end. A failing ASSERT leaves just this helper, not the test that called it.
    void addTagged(int n)
    {
        for (int k = 0; k < n; ++k) {
            ASSERT_TRUE(list()->AddLayer());
            layer(k)->Data().SetDstHue(0.1f * (k + 1));
        }
    }

    Host m_host;
    NoQuestions m_noQuestions;
    std::unique_ptr<CColorModule> m_dialog;
};

TEST_F(ColorModuleDialogTest, WindowTakesNineTenthsOfTheScreenAndIsAProjectParticipant)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A tenth of each side stays free: a screen of 1920 x 1080 gives a window of 1728 x 972.
    EXPECT_EQ(m_dialog->FixedSize(), QSize(qRound(0.9 * screen.width()), qRound(0.9 * screen.height())));
    EXPECT_EQ(m_dialog->size(), m_dialog->FixedSize());
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Zarod Adjust Window"));
    EXPECT_TRUE(m_dialog->IsRegistered());
    EXPECT_EQ(m_dialog->SettingsFilepath("/d"), QStringLiteral("/d/ColorModule.ini"));
}

TEST_F(ColorModuleDialogTest, AnUnchangedRecordCallsTheEngineOnce)
{
    // A test that calls Init calls Exit at its end, while the host is still set.
    ASSERT_TRUE(m_dialog->Init());
    addTagged(1);
    layer(0)->Data().SetSrcColor(QColor(255, 0, 0), QPointF(0.2, 0.5));
    layer(0)->Data().SetActive(true);
    // The first update calculates; the second finds an equal record and reuses the result.
    m_dialog->Update(0x01);
    m_dialog->Update(0x01);
    EXPECT_EQ(m_dialog->EngineRuns(), 1);
    // The red half became the destination; the grey half stayed.
    const Helper::SImageMetric dst = m_dialog->GetDestImage();
    ASSERT_TRUE(dst.IsValid());
    // Pixel (150, 50) lies in the grey half, which the red selection does not touch. The later
    // check reads (20, 50) in the red half.
    EXPECT_EQ(dst.pData[(50 * 200 + 150) * 3], 30000);

    layer(0)->Data().SetDstHue(0.62f);
    m_dialog->Update(0x01);
    EXPECT_EQ(m_dialog->EngineRuns(), 2);
    EXPECT_LT(dst.pData[(50 * 200 + 20) * 3], dst.pData[(50 * 200 + 20) * 3 + 2]) << "red turned blue";

    // The mask has a cache of its own; records for outside callers are never
    // calculated.
    EXPECT_TRUE(m_dialog->CalcMask(0));
    // The count rises from 2 to 3 over both calls, so the repeated mask came from the cache.
    EXPECT_TRUE(m_dialog->CalcMask(0));
    EXPECT_EQ(m_dialog->EngineRuns(), 3);
    SData external = m_dialog->GetData();
    EXPECT_EQ(external.eUsage, SData::eEXTERNAL);
    EXPECT_TRUE(m_dialog->CalcImage(external));
    EXPECT_EQ(m_dialog->EngineRuns(), 3);

    // A refused record (no source picture) leaves the cache as it was.
    m_host.empty = true;
    // The empty host yields a record without a picture. Its refusal makes run 4, and the update
    // after it finds the result of run 2 still stored, so no fifth run follows.
    EXPECT_FALSE(m_dialog->CalcImage(m_dialog->GetDataInternal(-1, false)));
    m_host.empty = false;
    m_dialog->Update(0x01);
    EXPECT_EQ(m_dialog->EngineRuns(), 4) << "the failed run counted, the cached record still matches";
    m_dialog->Exit();
}

TEST_F(ColorModuleDialogTest, LayerListLimitRenumberingAndMoves)
{
    addTagged(6);
    list()->UpdateControls();
    // Six is the limit, as many layers as the record has slots. AddLayer reports the refusal by
    // returning false, while the slot behind the button does nothing.
    EXPECT_FALSE(list()->AddLayer());
    EXPECT_FALSE(list()->AddLayerButton()->isEnabled());
    list()->OnSCNewLayer();
    EXPECT_EQ(list()->LayerCount(), 6);

    QSignalSpy updates(list(), &CColorControls::SigUpdate);
    list()->OnRemoveLayer(1);
    EXPECT_EQ(updates.takeFirst().at(0).toUInt(), 0x23u);
    list()->UpdateControls();
    EXPECT_TRUE(list()->AddLayerButton()->isEnabled());
    // Removing index 1 took out hue 0.2. The panels behind it move up and are renumbered, and
    // their group names follow, so the settings groups have no gap.
    EXPECT_EQ(order(), (std::vector<float>{0.1f, 0.3f, 0.4f, 0.5f, 0.6f}));
    EXPECT_EQ(layer(1)->Index(), 1);
    EXPECT_EQ(layer(1)->GroupName(), QStringLiteral("Layer1"));
    // Shown names count from 1. With -1 the layer uses its own index; another argument is taken as
    // the index, so 99 gives 100.
    EXPECT_EQ(layer(0)->LayerName(-1), QStringLiteral("1."));
    EXPECT_EQ(layer(0)->LayerName(99), QStringLiteral("100."));

    // The cases build on each other, each starting from the order the one before it left, so they
    // cannot be rearranged. A move past either end changes nothing and sends no signal.
    struct
    {
        const char* what;
        void (CColorControls::*move)(int);
        int index;
        std::vector<float> expected;
        int sent;
    } moves[] = {
        {"first up", &CColorControls::OnMoveLayerUp, 0, {0.1f, 0.3f, 0.4f, 0.5f, 0.6f}, 0},
        {"last down", &CColorControls::OnMoveLayerDown, 4, {0.1f, 0.3f, 0.4f, 0.5f, 0.6f}, 0},
        {"first down", &CColorControls::OnMoveLayerDown, 0, {0.3f, 0.1f, 0.4f, 0.5f, 0.6f}, 1},
        {"third up", &CColorControls::OnMoveLayerUp, 2, {0.3f, 0.4f, 0.1f, 0.5f, 0.6f}, 1},
    };
    for (const auto& m : moves) {
        updates.clear();
        (list()->*m.move)(m.index);
        EXPECT_EQ(order(), m.expected) << m.what;
        // An ASSERT, because the code below reads the first signal and would go out of range on an
        // empty list.
        ASSERT_EQ(updates.size(), m.sent) << m.what;
        if (m.sent) {
            EXPECT_EQ(updates.at(0).at(0).toUInt(), 0x23u) << m.what;
        }
    }
    for (int k = 0; k < list()->LayerCount(); ++k)
        EXPECT_EQ(layer(k)->Index(), k);
    // The moved panels' buttons follow their new places.
    m_dialog->Update(0);
    EXPECT_FALSE(layer(0)->MoveUpButton()->isEnabled());
    EXPECT_TRUE(layer(0)->MoveDownButton()->isEnabled());
    EXPECT_FALSE(layer(4)->MoveDownButton()->isEnabled());
}

TEST_F(ColorModuleDialogTest, FirstAndLaterPicksAndCopyPaste)
{
    addTagged(2);
    CColorLayer* l = layer(0);
    const QColor red(255, 0, 0), green(0, 200, 0), blue(0, 0, 255);

    // A destination pick on a layer never picked leaves it inactive.
    layer(1)->OnPickDstColor(true);
    // The list passes the colour on to the layer that is picking at the moment, here the second,
    // and the pick ends with it.
    list()->OnSetDstColor(blue, QPointF(0.1, 0.1));
    EXPECT_FALSE(layer(1)->Data().m_bActive);
    EXPECT_NEAR(layer(1)->Data().m_fDstHue, blue.hsvHueF(), 1e-4);
    EXPECT_FALSE(layer(1)->IsPickingDst());

    QSignalSpy updates(list(), &CColorControls::SigUpdate);
    l->OnPickSrcColor(true);
    list()->OnSetSrcColor(red, QPointF(0.2, 0.3));
    EXPECT_EQ(updates.last().at(0).toUInt(), 0x73u);
    EXPECT_TRUE(l->Data().m_bActive);
    EXPECT_FALSE(l->IsPickingSrc());
    EXPECT_FLOAT_EQ(l->Data().m_fDstHue, l->Data().m_fSrcHue) << "first pick copies into the destination";
    EXPECT_FLOAT_EQ(l->Data().m_fSrcHueReset, 0.0f);
    // The first source pick clears the destination flag too, as it has filled the destination as
    // well. The next pick therefore counts as a later one for both.
    EXPECT_FALSE(l->Data().m_bSrcFirstSet);
    EXPECT_FALSE(l->Data().m_bDstFirstSet);

    l->OnPickSrcColor(true);
    list()->OnSetSrcColor(green, QPointF(0.6, 0.6));
    EXPECT_NEAR(l->Data().m_fSrcHue, green.hsvHueF(), 1e-4);
    EXPECT_NEAR(l->Data().m_fDstHue, 0.0f, 1e-4) << "a later pick changes only the source";
    EXPECT_NEAR(l->Data().m_fSrcHueReset, 0.0f, 1e-4) << "reset values hold the first pick";

    // Paste before any copy changes nothing; after a copy it replaces all.
    const SLayerData before = layer(1)->Data();
    layer(1)->OnPaste();
    EXPECT_TRUE(layer(1)->Data() == before);
    EXPECT_TRUE(list()->GetCopyBuffer() == SLayerData());
    l->OnCopy();
    layer(1)->OnPaste();
    EXPECT_TRUE(layer(1)->Data() == l->Data());
}

// Escape has two meanings. During a pick the shortcut is enabled and takes the key to end the
// pick; otherwise the key reaches the dialog and closes it.
TEST_F(ColorModuleDialogTest, EscapeEndsAPickAndCloseIsRefusedMeanwhile)
{
    addTagged(1);
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    EXPECT_FALSE(m_dialog->AbortShortcut()->isEnabled());
    layer(0)->OnPickSrcColor(true);
    EXPECT_TRUE(m_dialog->AbortShortcut()->isEnabled());
    EXPECT_TRUE(m_dialog->IsLocked());
    EXPECT_FALSE(list()->isEnabled()) << "the list is locked while a colour is picked";
    EXPECT_FALSE(m_dialog->PageControls()->isEnabled());
    EXPECT_TRUE(m_dialog->DisplayControls()->isEnabled());
    // Closing is refused during a pick, so the window cannot vanish while a layer still waits for
    // its colour.
    m_dialog->reject();
    EXPECT_TRUE(m_dialog->isVisible());

    // A shortcut reacts only in the active window, so the key would be lost if it were sent before
    // activation.
    m_dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(layer(0)->IsPickingSrc());
    EXPECT_FALSE(m_dialog->AbortShortcut()->isEnabled());
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_TRUE(list()->isEnabled());
    // Without a pick Escape closes the window.
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_dialog->isVisible());
}

TEST_F(ColorModuleDialogTest, ShowWithoutAPictureReportsAndReturnsFalse)
{
    m_host.empty = true;
    BoxCloser closer;
    // Reports by message box and returns only after the box is closed, so the closer above has to
    // be running already.
    EXPECT_FALSE(m_dialog->Show());
    EXPECT_EQ(closer.boxes, 1);
}

// The slider holds whole steps, so position 1 cannot carry 0.503 exactly. Opening a layer fills
// the sliders from the data; if that wrote the position back, a loaded value would change merely
// by being looked at.
TEST_F(ColorModuleDialogTest, LoadedContrastSurvivesOpeningItsLayer)
{
    LayerList loaded(1);
    loaded[0].SetActive(true);
    loaded[0].SetDstSatContrast(0.503f);
    loaded[0].SetDstValContrast(0.497f);
    list()->SetData(loaded);
    ASSERT_TRUE(m_dialog->Init());
    layer(0)->Open();
    m_dialog->Update(0x33);
    layer(0)->Close();
    layer(0)->Open();
    EXPECT_FLOAT_EQ(layer(0)->Data().m_fDstSatContrast, 0.503f);
    EXPECT_FLOAT_EQ(layer(0)->Data().m_fDstValContrast, 0.497f);
    EXPECT_EQ(layer(0)->SatContrastSlider()->GetValue(), 1);
    m_dialog->Exit();
}

TEST_F(ColorModuleDialogTest, APanelShrunkToNothingLeavesTheProgramRunning)
{
    ASSERT_TRUE(m_dialog->Init());
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    m_dialog->ImageView()->setFixedSize(0, 0);
    BoxCloser closer;
    // The same failure twice in a row opens one box, or a lasting fault would open a new one with
    // every update.
    m_dialog->Update(0x80);
    m_dialog->Update(0x80);
    EXPECT_EQ(closer.boxes, 1) << "reported once";
    m_dialog->ImageView()->setFixedSize(300, 200);
    // The failure must not stick: once the panel has a size again, an update has to bring the
    // picture back.
    m_dialog->Update(0xFB);
    EXPECT_FALSE(m_dialog->ImageView()->Image().isNull());
    m_dialog->hide();
    m_dialog->Exit();
}

TEST_F(ColorModuleDialogTest, ProjectSectionRoundTripAndFailedWrite)
{
    addTagged(3);
    m_dialog->DisplayControls()->OnMMColorChanged(4);
    QTemporaryDir dir;
    // The section lives in the data folder and not in this settings object: at the end the same
    // object together with an empty folder loads no layers.
    QSettings unused(dir.filePath("p.ini"), QSettings::IniFormat);
    m_dialog->SaveProject(unused, dir.path());

    // A second window beside the fixture's. As a local it is destroyed before TearDown clears the
    // host.
    CColorModule other(nullptr);
    other.LoadProject(unused, dir.path());
    EXPECT_EQ(other.ColorControls()->LayerCount(), 3);
    EXPECT_TRUE(other.ColorControls()->GetData() == list()->GetData());
    EXPECT_EQ(other.DisplayControls()->Options().m_iMMColor, 4);

    // A folder that cannot be written fails the project save; the old file stays.
    QFile::remove(dir.filePath("ColorModule/ColorModule.ini"));
    // rmdir takes only an empty folder, so the INI file had to go first and nothing else may have
    // been saved next to it. The plain file created below then takes the folder's name and keeps
    // Save from making it.
    ASSERT_TRUE(QDir(dir.path()).rmdir("ColorModule"));
    QFile blocker(dir.filePath("ColorModule"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(m_dialog->SaveProject(unused, dir.path()), CExceptionSectionWrite);

    // Loading a data folder without the section leaves the window cleared.
    QTemporaryDir empty;
    // This window still holds three layers, so the count of 0 shows that loading clears it even
    // when there is nothing to read.
    other.LoadProject(unused, empty.path());
    EXPECT_EQ(other.ColorControls()->LayerCount(), 0);
}

TEST_F(ColorModuleDialogTest, DisplayOptionsAndMaskColours)
{
    CDisplayControls* display = m_dialog->DisplayControls();
    QSignalSpy updates(display, &CDisplayControls::SigUpdate);
    QTest::mousePress(display->MaskColorButton(0), Qt::LeftButton);
    EXPECT_EQ(updates.size(), 0) << "the pressed colour again sends nothing";
    QTest::mousePress(display->MaskColorButton(6), Qt::LeftButton);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0x40u);
    EXPECT_EQ(display->GetModifiedMaskColor(), QColor(64, 64, 255));
    // No button belongs to index 9, as a loaded file might contain. The colour falls back to white
    // and the button pressed last stays checked.
    display->Options().m_iMMColor = 9;
    display->UpdateControls();
    EXPECT_EQ(display->GetModifiedMaskColor(), QColor(255, 255, 255));
    EXPECT_TRUE(display->MaskColorButton(6)->isChecked()) << "an unknown index changes no button";
    display->Options().m_iPMColor = 5;
    EXPECT_EQ(display->GetPickMaskColor(), QColor(0, 0, 0));
    updates.clear();
    // Unlike the colour buttons this slot sends its signal even for an unchanged value, though
    // without a flag set.
    display->OnRealtimeUpdate(display->IsRealtimeUpdate());
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);
}

TEST(ColorBaseControls, SliderConversions)
{
    CColorBaseControls src(CColorBaseControls::eSRC, nullptr);
    CColorBaseControls dst(CColorBaseControls::eDST, nullptr);
    // The slider has whole degrees from 0 to 359. A hue of 1.0 is held at 359 instead of wrapping
    // to 0, and 0.99999 * 360 = 359.996 must not round up to 360.
    const struct
    {
        float in;
        int hue;
    } hues[] = {{1.0f, 359}, {0.99999f, 359}, {0.5f, 180}, {0.0f, 0}};
    for (const auto& h : hues) {
        src.SetHueF(h.in);
        EXPECT_EQ(src.HueSlider()->GetValue(), h.hue) << h.in;
    }
    src.SetHueF(0.5f);
    EXPECT_FLOAT_EQ(src.HueF(), 0.5f);
    src.SetHueF(1.0f);
    // Not a lossless round trip: 1.0 went in and 359 / 360 comes out, so reading the slider back
    // can change a stored hue.
    EXPECT_FLOAT_EQ(src.HueF(), 359.0f / 360.0f);
    // The source group starts at 10 percent and the destination group lower, so 0.05 becomes 10 in
    // one and 5 in the other. Fractions are cut, not rounded: 99.9 gives 99.
    const struct
    {
        CColorBaseControls* group;
        float in;
        int slider;
        float out;
    } sats[] = {{&src, 0.05f, 10, 0.1f}, {&dst, 0.05f, 5, 0.05f}, {&dst, 0.999f, 99, 0.99f}};
    for (const auto& s : sats) {
        s.group->SetSatF(s.in);
        EXPECT_EQ(s.group->SatSlider()->GetValue(), s.slider) << s.in;
        EXPECT_FLOAT_EQ(s.group->SatF(), s.out) << s.in;
    }
}

TEST(ColorModuleScrollArea, KeepsItsPositionWhileDisabled)
{
    CScrollArea area(nullptr);
    auto* inner = new QWidget;
    // A height of 2000 in a view of 200 leaves a scroll range far beyond the position 120 used
    // below.
    inner->setFixedSize(100, 2000);
    area.setWidget(inner);
    area.resize(120, 200);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.verticalScrollBar()->setValue(120);
    // Disabling stores the position and enabling restores it, so the jump to 0 in between is
    // undone.
    area.setEnabled(false);
    area.verticalScrollBar()->setValue(0);
    area.setEnabled(true);
    EXPECT_EQ(area.verticalScrollBar()->value(), 120);
    // A changed range drops the stored place.
    area.setEnabled(false);
    inner->setFixedSize(100, 3000);
    // The new size reaches the scroll bar through queued events, so these have to run before the
    // stored place can be seen to be dropped.
    QApplication::processEvents();
    EXPECT_FALSE(area.IsVisibleRegionAvailable());
}

} // namespace
