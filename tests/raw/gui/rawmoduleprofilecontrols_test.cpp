// The profile bar of the RAW adjust window: the list (user profiles, a
// separator, camera profiles, each sorted without regard to case), the
// camera profile of the series written on opening, adding, renaming and
// deleting profiles, and an empty name refused.
#include "rawmoduleprofilecontrols.h"

#include "rawmodule.h"
#include "rawmodulecontrols.h"

#include "rawmodule_gui_support.h"
#include "../raw_test_support.h"

#include "GUI_AppServices.h"
#include "GUI_ComboBox.h"
#include "GUI_PushButton.h"
#include "MP_settings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

namespace
{
// With the query off, RemoveProfile can be called without an SAnswer armed. A confirmation box
// would otherwise wait in its own event loop with nothing to close it.
class CNoQuestions : public GUI::IOptionsServices
{
public:
    bool IsSecurityQueryChecked() const override { return false; }
};

// Lends the series without owning it. The other two callbacks do nothing, so the tests see results
// only in widgets, signals and files.
class CHost : public RawModule::IHost
{
public:
    CExposureSeries* Series() const override { return m_pSeries; }
    void UpdateRAWAdjust(MP_RAWADJUST_DATA) override {}
    void SetButtonStyleApply(QPushButton*) override {}
    CExposureSeries* m_pSeries = nullptr;
};

// Answers the modal windows that open while it lives: a name dialog with
// the text, a message box by closing it. Records what it saw.
struct SAnswer
{
    // Must run before the call that opens the dialog, because that call blocks until the dialog
    // ends. The timer still fires inside the dialog's event loop and repeats every 10 ms, so two
    // windows in a row are both answered.
    void Arm(const QString& text)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, text] {
            // Between two windows this is null. Both casts then give null as well and the tick
            // does nothing.
            QWidget* w = QApplication::activeModalWidget();
            if (auto* input = qobject_cast<QInputDialog*>(w)) {
                sawInput = true;
                input->setTextValue(text);
                input->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                sawMessage = true;
                box->done(0);
            }
        });
        timer.start(10);
    }
    QTimer timer;
    bool sawInput = false;
    bool sawMessage = false;
};

class RawModuleProfileControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetShowExecuteKernelOutput(0);
        CExposure* p = RawModuleTest::AddPicture(m_Series, QStringLiteral("a.cr2"), 0);
        p->m_strCameraMaker = QStringLiteral("Zarod");
        p->m_strCameraModel = QStringLiteral("Z/1");
        p->m_iISOSpeedRatings = 200;
        p->m_bMaster = true;
        // The camera profile's name is built from this exposure's maker, model and ISO value.
        m_Series.m_pMaster = p;
        m_Host.m_pSeries = &m_Series;
        // The host, with its series filled, and the options service are registered before the
        // window is built, so the constructor already finds them.
        CRawModule::SetHost(&m_Host);
        GUI::SetOptionsServices(&m_NoQuestions);
        m_pDialog = std::make_unique<CRawModule>(nullptr);
        m_pBar = m_pDialog->m_pProfileControls;
        m_Defaults = m_pDialog->m_pControls->m_DefaultData;
    }
    void TearDown() override
    {
        // The window goes first, while the host and the services are still registered. The two
        // globals are then cleared because they point at members of this fixture. m_pBar dangles
        // from here on.
        m_pDialog.reset();
        GUI::SetOptionsServices(nullptr);
        CRawModule::SetHost(nullptr);
    }
    void Write(const QString& file, const QString& name, int type)
    {
        CRawModuleProfile p;
        // The file name comes first because the hash is taken from the full name. The defaults are
        // assigned before name, hash and type, since that assignment replaces the whole record.
        p.SetFilename(file);
        p.m_Data = m_Defaults;
        p.m_Data.strName = name;
        p.m_Data.strHash = CRawModuleProfile::sHashFilename(p.GetFullFilename());
        p.m_Data.iType = type;
        // A failed ASSERT leaves only this helper. The test is marked as failed, but its body goes
        // on.
        ASSERT_TRUE(p.Store());
    }
    QStringList Items() const
    {
        QStringList items;
        // A row whose description is not set is the separator and is listed as two dashes.
        for (int i = 0; i < m_pBar->m_pProfileComboBox->count(); ++i)
            items << (m_pBar->ItemDesc(i).IsSet() ? m_pBar->m_pProfileComboBox->itemText(i) : QStringLiteral("--"));
        return items;
    }

    // Declared first, so it is in place before the other members are built and goes away after
    // them.
    ScopedHome m_Home;
    CExposureSeries m_Series;
    CHost m_Host;
    CNoQuestions m_NoQuestions;
    std::unique_ptr<CRawModule> m_pDialog;
    CRawModuleProfileControls* m_pBar = nullptr;
    SRawModuleData m_Defaults;
};

TEST_F(RawModuleProfileControlsTest, TheListSortsEachKindAndAddsTheCameraOfTheSeries)
{
    Write(QStringLiteral("UserProfile0"), QStringLiteral("Beta"), 1);
    Write(QStringLiteral("UserProfile1"), QStringLiteral("alpha"), 1);
    Write(QStringLiteral("Other Cam"), QStringLiteral("Other Cam"), 0);
    m_pBar->Init();
    const QString camera = QStringLiteral("Zarod Z_1 - ISO 200");
    EXPECT_TRUE(QFile::exists(CRawModuleProfile::sDirName() + QLatin1Char('/') + camera + QStringLiteral(".prf")));
    // Comparing by character code would put Beta before alpha, as capitals come first. The
    // separator takes row 2, so the series' camera stands at row 4 although the label counts four
    // profiles. The slash of Z/1 became an underscore because the name is also a file name.
    EXPECT_EQ(Items(), (QStringList{"alpha", "Beta", "--", "Other Cam", camera}));
    EXPECT_EQ(m_pBar->m_pLabel->text(), QStringLiteral("Profile (4):"));
    EXPECT_EQ(m_pBar->m_pProfileComboBox->currentIndex(), -1);
    EXPECT_EQ(m_pBar->m_iAutoProfileIdx, 4);
    // Numbers 0 and 1 are taken by the two files above, so the next free one is 2.
    EXPECT_EQ(m_pBar->m_strUserProfileFilename, QStringLiteral("UserProfile2.prf"));

    // The spy counts from its construction on, so signals sent by Init are not included.
    QSignalSpy set(m_pBar, &CRawModuleProfileControls::SigProfileDataSet);
    m_pBar->OnSetAutoProfile();
    ASSERT_EQ(set.count(), 1);
    EXPECT_EQ(set[0][0].toBool(), true);
    EXPECT_EQ(set[0][1].toBool(), true);
    EXPECT_EQ(m_pBar->GetCurrentProfileData().strName, camera);
    m_pBar->UpdateControls();
    // The series' own profile is current and its values are untouched, so there is nothing to
    // switch to and nothing to save.
    EXPECT_FALSE(m_pBar->m_pAutoProfileButton->isEnabled());
    EXPECT_FALSE(m_pBar->m_pSaveButton->isEnabled());
}

TEST_F(RawModuleProfileControlsTest, AddingRenamingAndDeletingUserProfiles)
{
    Write(QStringLiteral("UserProfile0"), QStringLiteral("first"), 1);
    Write(QStringLiteral("UserProfile1"), QStringLiteral("second"), 1);
    m_pBar->Init();
    m_pBar->OnSetAutoProfile();
    // Moves the window away from the defaults. Without this the comparison with m_Defaults below
    // would hold even if the new profile had never been loaded.
    m_pDialog->m_Data.SetValue(SRawModuleData::eEXPOSE_EV, 0.6f);

    {
        // The block ends the timer before the next SAnswer starts. Two alive at once would compete
        // to answer with different texts.
        SAnswer add;
        add.Arm(QStringLiteral("Studio"));
        m_pBar->OnAddUserProfile();
        EXPECT_TRUE(add.sawInput);
    }
    const QString file = CRawModuleProfile::sUserDirName() + QStringLiteral("/UserProfile2.prf");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(m_pBar->m_pProfileComboBox->currentText(), QStringLiteral("Studio"));
    // The new profile is current: the window took over its default values.
    EXPECT_TRUE(m_pDialog->m_Data.AreSettingsEqual(m_Defaults));

    // An empty name is refused with a message; nothing is written.
    {
        // Two blanks count as empty. One tick accepts the name dialog and a later one closes the
        // message. The file to look for is UserProfile3, as number 2 now belongs to Studio.
        SAnswer empty;
        empty.Arm(QStringLiteral("  "));
        m_pBar->OnAddUserProfile();
        EXPECT_TRUE(empty.sawMessage);
    }
    EXPECT_FALSE(QFile::exists(CRawModuleProfile::sUserDirName() + QStringLiteral("/UserProfile3.prf")));

    // A new name keeps the file and moves the entry to its sorted place.
    const int studio = m_pBar->m_pProfileComboBox->currentIndex();
    {
        SAnswer rename;
        rename.Arm(QStringLiteral("aaa"));
        m_pBar->RenameProfile(studio);
    }
    // The order was first, second, Studio, so the renamed entry moves from row 2 to row 0.
    EXPECT_EQ(m_pBar->m_pProfileComboBox->itemText(0), QStringLiteral("aaa"));
    EXPECT_EQ(m_pBar->m_pProfileComboBox->currentText(), QStringLiteral("aaa"));
    EXPECT_TRUE(QFile::exists(file));

    // Deleting another entry removes its file.
    const int second = m_pBar->m_pProfileComboBox->findText(QStringLiteral("second"));
    // The row is looked up after the rename because rows have shifted: second was at row 1 and is
    // now at row 2.
    ASSERT_GE(second, 0);
    m_pBar->RemoveProfile(second);
    EXPECT_FALSE(QFile::exists(CRawModuleProfile::sUserDirName() + QStringLiteral("/UserProfile1.prf")));
    EXPECT_EQ(m_pBar->m_pProfileComboBox->findText(QStringLiteral("second")), -1);
    EXPECT_EQ(m_pBar->m_pProfileComboBox->currentText(), QStringLiteral("aaa"));
}

TEST_F(RawModuleProfileControlsTest, NoFreeUserNumberOnlyTellsTheUser)
{
    m_pBar->Init();
    // An empty file name is how the bar notes that no number is free. It is cleared after Init,
    // which would set it again.
    m_pBar->m_strUserProfileFilename.clear();
    SAnswer full;
    full.Arm(QString());
    m_pBar->OnAddUserProfile();
    EXPECT_TRUE(full.sawMessage);
    // The check comes before the name dialog, so the user is not asked for a name that could not
    // be stored.
    EXPECT_FALSE(full.sawInput);
    // The list is also empty if the folder was never created.
    EXPECT_TRUE(QDir(CRawModuleProfile::sUserDirName()).entryList(QDir::Files).isEmpty());
}

} // namespace
