// The value controls of the RAW adjust window: controls too demanding for
// the picture's size stay hidden, a group's default button resets only that
// group, and the colour and horizon pickers run their round trip through
// the preview (busy window, Escape, picked values).
#include "rawmodulecontrols.h"

#include "rawmodule.h"
#include "rawmoduleimage.h"

#include "rawmodule_gui_support.h"

#include "GUI_AppServices.h"
#include "GUI_PushButton.h"
#include "MP_settings.h"

#include <gtest/gtest.h>

#include <QShortcut>
#include <QSignalSpy>

namespace
{
using G = CRawModuleGroupData;
using V = SRawModuleData;
using M = CRawModuleContentManagement;

// Registered as the options service for the length of each test, so code that asks whether the
// security query is checked gets no for an answer.
class CNoQuestions : public GUI::IOptionsServices
{
public:
    bool IsSecurityQueryChecked() const override { return false; }
};

// Hands the dialog its series and swallows the other two calls, so the tests read results from the
// dialog's m_Data and not from the host. Not the same class as RawModuleTest::CHost, which serves
// the labels. The series is borrowed from the fixture.
class CHost : public RawModule::IHost
{
public:
    CExposureSeries* Series() const override { return m_pSeries; }
    void UpdateRAWAdjust(MP_RAWADJUST_DATA) override {}
    void SetButtonStyleApply(QPushButton*) override {}
    CExposureSeries* m_pSeries = nullptr;
};

// Builds a fresh dialog over a one-picture series for each test. Host and options service are
// registered globally but live in the fixture, so TearDown has to unregister both.
class RawModuleControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetShowExecuteKernelOutput(0);
        // 400 x 300: values that need a shorter side above 300 are not usable.
        RawModuleTest::AddPicture(m_Series, QStringLiteral("a.cr2"), 0);
        // The host needs its series, and must itself be registered, before the dialog is
        // constructed and Init() runs, because which controls are usable depends on the picture's
        // size.
        m_Host.m_pSeries = &m_Series;
        CRawModule::SetHost(&m_Host);
        GUI::SetOptionsServices(&m_NoQuestions);
        m_pDialog = std::make_unique<CRawModule>(nullptr);
        m_pControls = m_pDialog->m_pControls;
        m_pControls->Init();
        // Starting from the defaults means that a group counts as modified only through values a
        // test sets itself.
        m_pDialog->m_Data = m_pControls->m_DefaultData;
    }
    void TearDown() override
    {
        // The dialog goes first, while the host and the options service it may still ask are
        // registered; only then are the global pointers cleared.
        m_pDialog.reset();
        GUI::SetOptionsServices(nullptr);
        CRawModule::SetHost(nullptr);
    }
    CExposureSeries m_Series;
    CHost m_Host;
    CNoQuestions m_NoQuestions;
    std::unique_ptr<CRawModule> m_pDialog;
    // Borrowed from the dialog, so not to be used once m_pDialog has been reset.
    CRawModuleControls* m_pControls = nullptr;
};

// The picture's shorter side is 300: a need of 50 is met, a need of 500 is not. Each case is
// checked on the control's own flag, on the static query and on the widget's visibility, which
// must agree.
TEST_F(RawModuleControlsTest, ControlsTooDemandingForThePictureStayHidden)
{
    const struct
    {
        G::EItem item;
        bool active;
    } cases[] = {
        {G::eITEM_DENOISE_COLOR, true},         // needs 50
        {G::eITEM_DENOISE_BANDING, false},      // needs 500
        {G::eITEM_DETAIL_CLARITY, false},       // needs 500
        {G::eITEM_EXPOSE_EV, true},             // always
        {G::eITEM_WHITEBALANCE_PICKER, true},   // custom control
    };
    for (const auto& c : cases) {
        CRawModuleControlBase* control = m_pControls->FindControlBase(c.item);
        ASSERT_NE(control, nullptr) << c.item;
        EXPECT_EQ(control->m_bActive, c.active) << c.item;
        EXPECT_EQ(M::sIsItemActive(c.item), c.active) << c.item;
        // Opening the group never shows an inactive control.
        QWidget* widget = m_pControls->FindControlPrivate(c.item);
        widget->setVisible(true);
        // The dialog is not shown in this test, so isVisible() would be false for every case.
        // isVisibleTo() the parent tells whether the widget would appear once its parent does.
        EXPECT_EQ(widget->isVisibleTo(widget->parentWidget()), c.active) << c.item;
    }
    EXPECT_TRUE(M::sIsGroupActive(3));
}

// Changes two values of group 3 and one of group 5, then clicks the button of group 3. The value
// in group 5 has to survive both the click and the following Update().
TEST_F(RawModuleControlsTest, AGroupsDefaultButtonResetsOnlyThatGroup)
{
    V& data = m_pDialog->m_Data;
    data.SetValue(V::eEXPOSE_EV, 0.7f);
    data.SetValue(V::eEXPOSE_CONTRAST, 0.9f);
    data.SetValue(V::eCOLOR_DYNAMIC, 0.2f);
    m_pDialog->show();
    // The values were written straight into m_Data, past the controls, so Update(true) runs before
    // the button states are checked.
    m_pControls->Update(true);
    EXPECT_TRUE(m_pControls->IsGroupModified(3));
    EXPECT_TRUE(m_pControls->IsGroupModified(5));
    EXPECT_TRUE(m_pControls->m_aGroupDefaultButtons[3]->isEnabled());
    EXPECT_FALSE(m_pControls->m_aGroupDefaultButtons[0]->isEnabled());
    // Created after Update(), so the count covers the click alone. Both values of the group are
    // reset with a single signal.
    QSignalSpy updates(m_pControls, &CRawModuleControls::SigUpdate);
    m_pControls->m_aGroupDefaultButtons[3]->click();
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 7u);
    // data is a reference to the dialog's m_Data, so it shows the reset without being fetched
    // again.
    EXPECT_FLOAT_EQ(data.GetValue(V::eEXPOSE_EV), m_pControls->m_DefaultData.GetValue(V::eEXPOSE_EV));
    EXPECT_FLOAT_EQ(data.GetValue(V::eEXPOSE_CONTRAST), m_pControls->m_DefaultData.GetValue(V::eEXPOSE_CONTRAST));
    EXPECT_FLOAT_EQ(data.GetValue(V::eCOLOR_DYNAMIC), 0.2f);
    m_pControls->Update(true);
    EXPECT_FALSE(m_pControls->IsGroupModified(3));
    EXPECT_TRUE(m_pControls->IsGroupModified(5));
}

// Plays the image's part by emitting its signals by hand, so no mouse position or pixel is
// involved. The first pick is aborted, the second delivers a colour.
TEST_F(RawModuleControlsTest, TheColourPickerRoundTripSetsTheWhiteBalance)
{
    auto* picker = dynamic_cast<CRawModuleColorPicker*>(m_pControls->FindControlPrivate(G::eITEM_WHITEBALANCE_PICKER));
    ASSERT_NE(picker, nullptr);
    CRawModuleImage* image = m_pDialog->m_pImage;
    picker->m_pPickButton->click();
    EXPECT_EQ(image->m_eMode, CRawModuleImage::eMODE_PICK_COLOR);
    EXPECT_TRUE(m_pDialog->IsControlsDisabled());
    EXPECT_TRUE(m_pControls->m_pAbortShortcut->isEnabled());
    // Escape ends the pick without a colour; the button pops out.
    m_pControls->OnAbort();
    EXPECT_EQ(image->m_eMode, CRawModuleImage::eMODE_NONE);
    EXPECT_FALSE(m_pDialog->IsControlsDisabled());
    EXPECT_FALSE(picker->m_pPickButton->isChecked());

    // A picked colour: the pick ends first, then the three numbers take it.
    picker->m_pPickButton->click();
    // Created after the second click, so signals from starting or aborting a pick are not counted.
    QSignalSpy updates(m_pControls, &CRawModuleControls::SigUpdate);
    emit image->SigPickColor(false);
    EXPECT_FALSE(m_pDialog->IsControlsDisabled());
    EXPECT_FALSE(m_pControls->m_pAbortShortcut->isEnabled());
    emit image->SigSetColor(QColor(51, 102, 255));
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 7u);
    // Each channel is divided by 255: 51 gives 0.2, 102 gives 0.4 and 255 gives 1.0. The three
    // values arrive with one update, not three.
    EXPECT_NEAR(m_pDialog->m_Data.GetValue(V::eWHITEBALANCE_RED), 0.2f, 1e-6);
    EXPECT_NEAR(m_pDialog->m_Data.GetValue(V::eWHITEBALANCE_GREEN), 0.4f, 1e-6);
    EXPECT_NEAR(m_pDialog->m_Data.GetValue(V::eWHITEBALANCE_BLUE), 1.0f, 1e-6);
    // The same colour again changes nothing.
    emit image->SigSetColor(QColor(51, 102, 255));
    EXPECT_EQ(updates.count(), 1);
}

TEST_F(RawModuleControlsTest, TheHorizonPickerSetsTheRotationSlider)
{
    auto* rotate =
        dynamic_cast<CRawModuleRotatePicker*>(m_pControls->FindControlPrivate(G::eITEM_DISTORTION_ROTATE_PICKER));
    ASSERT_NE(rotate, nullptr);
    CRawModuleImage* image = m_pDialog->m_pImage;
    rotate->m_pPickButton->click();
    EXPECT_EQ(image->m_eMode, CRawModuleImage::eMODE_PICK_ROTATE);
    EXPECT_TRUE(m_pDialog->IsControlsDisabled());
    // Here the value comes before the end of the pick, the reverse of the colour test. The angle
    // must be taken over while the window is still busy and must outlast the end of the pick. 172
    // becomes 1372 / 2400, about 0.5717.
    emit image->SigSetRotate(172);
    emit image->SigPickRotate(false);
    EXPECT_EQ(image->m_eMode, CRawModuleImage::eMODE_NONE);
    EXPECT_FALSE(rotate->m_pPickButton->isChecked());
    // 172 arc minutes of -1200..1200.
    EXPECT_NEAR(m_pDialog->m_Data.GetValue(V::eDISTORTION_ROTATE), (172.0f + 1200.0f) / 2400.0f, 1e-6);
}

} // namespace
