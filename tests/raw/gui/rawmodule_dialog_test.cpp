// The RAW adjust window as a whole: a run starts from the camera profile of
// the series, a value change calculates every picture once, the window
// stays open while it calculates, and Apply hands over exactly the edited
// values (and is not offered at the defaults).
#include "rawmodule.h"

#include "rawmodulecontrols.h"
#include "rawmoduleexposureseries.h"
#include "rawmoduleimage.h"
#include "rawmodulepanels.h"
#include "rawmoduleprofile.h"
#include "rawmoduleprofilecontrols.h"

#include "rawmodule_gui_support.h"
#include "../raw_test_support.h"
#include "gui_test_support.h"
#include "raw_adjust_idle.h"

#include "GUI_AppServices.h"
#include "GUI_ComboBox.h"
#include "GUI_OpacitySlider.h"
#include "GUI_PushButton.h"
#include "MP_settings.h"
#include "exposureseries.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace
{
using G = CRawModuleGroupData;
using V = SRawModuleData;

// Turns the confirmation questions off. A question box would open inside the modal run and wait
// for an answer that no test gives.
class CNoQuestions : public GUI::IOptionsServices
{
public:
    bool IsSecurityQueryChecked() const override { return false; }
};

// Stands in for the application around the window. It keeps a copy of each set of values handed
// over, in order, so an empty vector means that nothing was applied. The series is borrowed, not
// owned.
class CHost : public RawModule::IHost
{
public:
    CExposureSeries* Series() const override { return m_pSeries; }
    void UpdateRAWAdjust(MP_RAWADJUST_DATA data) override { m_vecApplied.push_back(data); }
    void SetButtonStyleApply(QPushButton*) override {}
    CExposureSeries* m_pSeries = nullptr;
    std::vector<MP_RAWADJUST_DATA> m_vecApplied;
};

// Calculations run on after the call that starts them, so tests wait here before they look at
// results or act again. On a time-out the parts still busy are printed, since the failed assertion
// alone would not name them.
bool waitIdle(CRawModule& dialog)
{
    if (RawAdjust::waitUntilIdle(dialog, 30000))
        return true;
    std::printf("busy: %s, size %dx%d\n", qPrintable(RawAdjust::busyParts(dialog)), dialog.width(), dialog.height());
    return false;
}

// Installs a series of three pictures, the recording host and the switched-off questions, then
// lets each test act inside the window's modal run.
class RawModuleDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetShowExecuteKernelOutput(0);
        for (unsigned k = 0; k < 3; ++k) {
            CExposure* p = RawModuleTest::AddPicture(m_Series, QStringLiteral("p%1.cr2").arg(k), k);
            // The middle picture is the master, so a preview that simply took the first picture
            // would be noticed.
            if (k == 1)
                m_Series.m_pMaster = p;
        }
        m_Host.m_pSeries = &m_Series;
        CRawModule::SetHost(&m_Host);
        GUI::SetOptionsServices(&m_NoQuestions);
    }
    void TearDown() override
    {
        // Both services are plain pointers to members of this fixture, so they are cleared before
        // the members are destroyed.
        GUI::SetOptionsServices(nullptr);
        CRawModule::SetHost(nullptr);
    }
    // Runs the window; the body acts inside the modal run and ends it.
    void Run(CRawModule& dialog, const std::function<void()>& body)
    {
        bool ran = false;
        // Show blocks until the window closes, so the body is queued first and runs from the
        // window's own event loop. The captured references stay valid because this function does
        // not return before then.
        QTimer::singleShot(0, &dialog, [&] {
            ran = true;
            body();
            // A failed ASSERT returns from the body early and leaves the window open. Without this
            // call Show would then never return and the test would hang.
            if (dialog.isVisible())
                dialog.done(QDialog::Rejected);
        });
        dialog.Show();
        EXPECT_TRUE(ran);
    }
    // Gives null both for an item without a control and for one whose control is not a slider, so
    // callers check the result before using it.
    static CRawModuleSlider* Slider(CRawModule& dialog, G::EItem item)
    {
        return dynamic_cast<CRawModuleSlider*>(dialog.m_pControls->FindControlPrivate(item));
    }

    // Declared first so that the home folder is in place before the other members are built and is
    // restored after they are gone. The profiles written by a run land in it.
    ScopedHome m_Home;
    CExposureSeries m_Series;
    CHost m_Host;
    CNoQuestions m_NoQuestions;
};

TEST_F(RawModuleDialogTest, ARunStartsFromTheCameraProfileWithTheApplyButtonOff)
{
    CRawModule dialog(nullptr);
    Run(dialog, [&] {
        ASSERT_TRUE(waitIdle(dialog));
        // The series has no camera data: the camera profile "Unknown" is
        // written with the defaults and selected.
        const QString file = QDir::homePath() + QStringLiteral("/Lumetra Series/Camera Profiles/Unknown.prf");
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_EQ(dialog.m_pProfileControls->m_pProfileComboBox->currentText(), QStringLiteral("Unknown"));
        EXPECT_EQ(dialog.m_pProfileControls->m_pLabel->text(), QStringLiteral("Profile (1):"));
        EXPECT_FALSE(dialog.m_pProfileControls->m_pAutoProfileButton->isEnabled());
        // The profile was written from the defaults, so loading it leaves nothing changed, and
        // Apply stays off for that reason.
        EXPECT_TRUE(dialog.m_Data.AreSettingsEqual(dialog.m_pControls->m_DefaultData));
        EXPECT_FALSE(dialog.m_pLowerControls->m_pApplyButton->isEnabled());
        // The master is previewed; every picture has been developed.
        EXPECT_EQ(dialog.m_pExposureStrip->GetSelectedExposureSourceIdx(), 1u);
        EXPECT_FALSE(dialog.m_pImage->pixmap().isNull());
        for (unsigned i = 0; i < dialog.m_pExposureStrip->GetNumExposures(); ++i)
            EXPECT_FALSE(dialog.m_pExposureStrip->Exposure(static_cast<int>(i))->Label()->pixmap().isNull());
        // Qt ignores a click on a disabled button, so the window stays open and the host receives
        // nothing.
        dialog.m_pLowerControls->m_pApplyButton->click();
        EXPECT_TRUE(dialog.isVisible());
    });
    // Checked after the run, so it also covers the closing of the window by Run.
    EXPECT_TRUE(m_Host.m_vecApplied.empty());
}

TEST_F(RawModuleDialogTest, AKeyboardStepOnASliderWritesOnceAndCalculatesEachPictureOnce)
{
    CRawModule dialog(nullptr);
    Run(dialog, [&] {
        ASSERT_TRUE(waitIdle(dialog));
        CRawModuleSlider* ev = Slider(dialog, G::eITEM_EXPOSE_EV);
        ASSERT_NE(ev, nullptr);
        // The spies are attached once the window is idle, so the calculations of the opening are
        // not counted.
        QSignalSpy updates(dialog.m_pControls, &CRawModuleControls::SigUpdate);
        QSignalSpy preview(dialog.m_pImage, &CRawModuleLabel::SigUpdate);
        // Signal spies can't be copied or moved, so the vector holds pointers to them.
        std::vector<std::unique_ptr<QSignalSpy>> thumbs;
        for (unsigned i = 0; i < dialog.m_pExposureStrip->GetNumExposures(); ++i)
            thumbs.push_back(std::make_unique<QSignalSpy>(
                dialog.m_pExposureStrip->Exposure(static_cast<int>(i))->Label(), &CRawModuleLabel::SigUpdate));
        const float before = dialog.m_Data.GetValue(V::eEXPOSE_EV);
        // The key goes to the slider inside the control. One step must lead to one update signal,
        // and from there to one calculation for the preview and one for each thumbnail.
        QTest::keyClick(ev->Slider(), Qt::Key_Right);
        ASSERT_EQ(updates.count(), 1);
        EXPECT_EQ(updates[0][0].toUInt(), 7u);
        EXPECT_GT(dialog.m_Data.GetValue(V::eEXPOSE_EV), before);
        // The preview calculates first; the thumbnails wait for it.
        EXPECT_TRUE(dialog.m_pImage->IsCalculating());
        ASSERT_TRUE(waitIdle(dialog));
        EXPECT_EQ(preview.count(), 1);
        for (const auto& spy : thumbs)
            EXPECT_EQ(spy->count(), 1);
        EXPECT_TRUE(dialog.m_pLowerControls->m_pApplyButton->isEnabled());
        // The EV value belongs to group 3. Group 0 is checked as well, so that a change marking
        // every group would fail.
        EXPECT_TRUE(dialog.m_pControls->IsGroupModified(3));
        EXPECT_FALSE(dialog.m_pControls->IsGroupModified(0));
    });
}

TEST_F(RawModuleDialogTest, DraggingASliderWritesNothingUntilItsRelease)
{
    CRawModule dialog(nullptr);
    Run(dialog, [&] {
        ASSERT_TRUE(waitIdle(dialog));
        CRawModuleSlider* contrast = Slider(dialog, G::eITEM_EXPOSE_CONTRAST);
        ASSERT_NE(contrast, nullptr);
        QSignalSpy updates(dialog.m_pControls, &CRawModuleControls::SigUpdate);
        const V before = dialog.m_Data;
        GUI::COpacitySlider* handle = contrast->Slider();
        // Marks the handle as held, which makes the position changes below a drag and not separate
        // steps.
        handle->setSliderDown(true);
        for (int v = 10; v <= 40; v += 10)
            handle->setSliderPosition(v);
        // Gives queued signals the chance to arrive, so that an update merely delayed would be
        // caught by the next lines.
        QCoreApplication::processEvents();
        EXPECT_EQ(updates.count(), 0);
        EXPECT_TRUE(dialog.m_Data.AreSettingsEqual(before));
        EXPECT_FALSE(dialog.m_pImage->IsCalculating());
        // Letting go writes the last position once; the positions 10, 20 and 30 passed on the way
        // leave no update.
        handle->setSliderDown(false);
        ASSERT_EQ(updates.count(), 1);
        EXPECT_EQ(updates[0][0].toUInt(), 7u);
        // The slider's position is shifted by 100 and divided by 200 to give the stored value: (40
        // + 100) / 200 = 0.7.
        EXPECT_NEAR(dialog.m_Data.GetValue(V::eEXPOSE_CONTRAST), 140.0f / 200.0f, 1e-6);
        EXPECT_TRUE(dialog.m_pImage->IsCalculating());
        ASSERT_TRUE(waitIdle(dialog));
    });
}

// Restoring the minimised window keeps the profile the user chose and the
// value edited in it; only an opening starts from the camera profile.
TEST_F(RawModuleDialogTest, RestoringTheMinimisedWindowKeepsTheChosenProfileAndItsEdits)
{
    CRawModule dialog(nullptr);
    CRawModuleProfile studio;
    studio.SetFilename(QStringLiteral("UserProfile0"));
    studio.m_Data = dialog.m_pControls->m_DefaultData;
    studio.m_Data.strName = QStringLiteral("Studio");
    // The hash is made from the full file name, so the name has to be set first.
    studio.m_Data.strHash = CRawModuleProfile::sHashFilename(studio.GetFullFilename());
    studio.m_Data.iType = 1;
    // The profile has to be on disk before the run, where the list is expected to offer it.
    ASSERT_TRUE(studio.Store());
    Run(dialog, [&] {
        ASSERT_TRUE(waitIdle(dialog));
        GUI::CComboBox* profiles = dialog.m_pProfileControls->m_pProfileComboBox;
        // If the name were not in the list, findText would give -1 and clear the selection, which
        // the next line catches.
        profiles->setCurrentIndex(profiles->findText(QStringLiteral("Studio")));
        ASSERT_EQ(profiles->currentText(), QStringLiteral("Studio"));
        // Choosing a profile starts a calculation, so the key press has to wait until the window
        // is idle again.
        ASSERT_TRUE(waitIdle(dialog));
        QTest::keyClick(Slider(dialog, G::eITEM_EXPOSE_EV)->Slider(), Qt::Key_Right);
        ASSERT_TRUE(waitIdle(dialog));
        const float edited = dialog.m_Data.GetValue(V::eEXPOSE_EV);
        // The edit has to differ from the default. Otherwise the comparison after the restore
        // would also pass if the profile had been loaded afresh.
        ASSERT_NE(edited, dialog.m_pControls->m_DefaultData.GetValue(V::eEXPOSE_EV));

        ASSERT_EQ(TestSupport::minimiseAndRestore(&dialog), 1) << "the restore must arrive as a spontaneous show";
        ASSERT_TRUE(waitIdle(dialog));
        EXPECT_EQ(profiles->currentText().toStdString(), "Studio");
        // Exact equality is right here, as the value is expected to stay untouched and not to be
        // calculated again.
        EXPECT_EQ(dialog.m_Data.GetValue(V::eEXPOSE_EV), edited);
    });
}

TEST_F(RawModuleDialogTest, EscapeAndCloseAreIgnoredWhileBusy)
{
    CRawModule dialog(nullptr);
    Run(dialog, [&] {
        ASSERT_TRUE(waitIdle(dialog));
        // Changes the value directly and then calls Update, which starts the calculation without
        // going through a control.
        dialog.m_Data.SetValue(V::eDENOISE_NOISE, 0.6f);
        dialog.Update(7);
        ASSERT_TRUE(dialog.IsControlsDisabled());
        // Escape, the close button and a direct reject are three ways to the same end, and each
        // has to be refused while the calculation runs.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.m_pLowerControls->m_pCloseButton->click();
        dialog.reject();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_TRUE(waitIdle(dialog));
        EXPECT_FALSE(dialog.IsControlsDisabled());
        // The same key closes the window once it is idle, so the refusal above was due to the
        // calculation and not to the key being lost.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(m_Host.m_vecApplied.empty());
}

TEST_F(RawModuleDialogTest, ApplyHandsOverTheEditedValuesAndSavesTheProfile)
{
    CRawModule dialog(nullptr);
    V edited;
    Run(dialog, [&] {
        ASSERT_TRUE(waitIdle(dialog));
        dialog.m_Data.SetValue(V::eEXPOSE_EV, 0.55f);
        dialog.m_Data.SetValue(V::eDISTORTION_AUTOFIT, true);
        dialog.Update(7);
        ASSERT_TRUE(waitIdle(dialog));
        ASSERT_TRUE(dialog.m_pLowerControls->m_pApplyButton->isEnabled());
        // Copied before the click, to have the values as they stood when Apply was pressed.
        edited = dialog.m_Data;
        dialog.m_pLowerControls->m_pApplyButton->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_EQ(m_Host.m_vecApplied.size(), 1u);
    // Compares the whole structure byte by byte, so a value lost or altered on the way to the host
    // is found even if no control in this test touches it.
    EXPECT_EQ(std::memcmp(&m_Host.m_vecApplied[0], &edited.m_Data, sizeof(MP_RAWADJUST_DATA)), 0);
    // With questions off the changed values went into the camera profile;
    // the next run starts from them.
    CRawModule again(nullptr);
    Run(again, [&] {
        ASSERT_TRUE(waitIdle(again));
        // The second window is a new object, so the edited values can reach it only through the
        // stored profile.
        EXPECT_TRUE(again.m_Data.AreSettingsEqual(edited));
    });
}

TEST_F(RawModuleDialogTest, ResetToDefaultsAndGroupSelection)
{
    CRawModule dialog(nullptr);
    Run(dialog, [&] {
        ASSERT_TRUE(waitIdle(dialog));
        // This value belongs to group 5, the group used for the rest of the test.
        dialog.m_Data.SetValue(V::eCOLOR_DYNAMIC, 0.9f);
        dialog.Update(7);
        ASSERT_TRUE(waitIdle(dialog));
        const int colour = 5;
        EXPECT_TRUE(dialog.m_pControls->IsGroupModified(colour));
        // One group selected: only that group shows, and it stays open.
        dialog.m_pControls->OnGroupSelected(colour);
        QCoreApplication::processEvents();
        // Compares each group's own number with the selected one, so both a wrong group left
        // visible and the selected one hidden would fail.
        for (CRawModuleGroup* group : dialog.m_pControls->m_aGroupBoxes)
            EXPECT_EQ(group->isVisible(), group->m_iGroup == colour) << group->m_iGroup;
        EXPECT_TRUE(dialog.m_pControls->m_aGroupBoxes[colour]->IsOpened());
        // The reset is done while a single group is selected. It still has to bring all settings
        // back to the defaults, after which the group no longer counts as modified and Apply is
        // off as at the opening.
        dialog.m_pProfileControls->m_pResetToDefaultsButton->click();
        ASSERT_TRUE(waitIdle(dialog));
        EXPECT_TRUE(dialog.m_Data.AreSettingsEqual(dialog.m_pControls->m_DefaultData));
        EXPECT_FALSE(dialog.m_pControls->IsGroupModified(colour));
        EXPECT_FALSE(dialog.m_pLowerControls->m_pApplyButton->isEnabled());
    });
}

} // namespace
