// The RAW adjust window's tables and profiles: descriptor coverage and
// defaults, the group lists, which controls a picture size leaves active,
// and camera/user profile files as the program and outside readers see them.
#include "rawmoduledesc.h"
#include "rawmoduleprofile.h"
#include "exposureseries.h"
#include "raw_test_support.h"
#include "gui_test_support.h"
#include "ini_claim.h"
#include "readonly_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cmath>
#include <set>

namespace
{
using V = SRawModuleData;
using G = CRawModuleGroupData;
using M = CRawModuleContentManagement;

// Gathers the value and item of each row from the three descriptor tables and counts them, so a
// missing row shows as 0 and a doubled one as 2. The 83 slider and 3 spin box rows make 86 float
// values; with the 2 check boxes there are 88 items. A new control has to change these counts and
// the ones in the tests further down.
TEST(RawModuleDescTest, TablesCoverEveryValueAndItemOnce)
{
    CRawModuleValueContainer values(nullptr);
    EXPECT_EQ(values.m_Sliders.GetNumDescs(), 83);
    EXPECT_EQ(values.m_SpinBoxes.GetNumDescs(), 3);
    EXPECT_EQ(values.m_CheckBoxes.GetNumDescs(), 2);

    // Multisets, because a plain set would swallow a value or item that two rows share.
    std::multiset<int> floats, items;
    for (int i = 0; i < values.m_Sliders.GetNumDescs(); ++i) {
        floats.insert(values.m_Sliders.GetDesc(i).eValue);
        items.insert(values.m_Sliders.GetDesc(i).eItem);
    }
    for (int i = 0; i < values.m_SpinBoxes.GetNumDescs(); ++i) {
        floats.insert(values.m_SpinBoxes.GetDesc(i).eValue);
        items.insert(values.m_SpinBoxes.GetDesc(i).eItem);
    }
    // Check boxes add their items only: their values are bools with a numbering of their own, and
    // counting them here would clash with the float values.
    for (int i = 0; i < values.m_CheckBoxes.GetNumDescs(); ++i)
        items.insert(values.m_CheckBoxes.GetDesc(i).eItem);
    for (int v = 0; v < V::kValueCount; ++v)
        EXPECT_EQ(floats.count(v), 1u) << v;
    // Three item numbers are expected to have no row in any table. Renumbering the enum moves
    // them, so this condition has to follow such a change.
    for (int item = 0; item < G::eITEM_COUNT; ++item)
        EXPECT_EQ(items.count(item), (item == 4 || item == 64 || item == 68) ? 0u : 1u) << item;
    for (G::EItem custom : {G::eITEM_WHITEBALANCE_PICKER, G::eITEM_DISTORTION_GRID, G::eITEM_DISTORTION_ROTATE_PICKER}) {
        EXPECT_EQ(values.m_Sliders.FindDesc(custom), nullptr);
        EXPECT_EQ(values.m_SpinBoxes.FindDesc(custom), nullptr);
        EXPECT_EQ(values.m_CheckBoxes.FindDesc(custom), nullptr);
    }
    // The item of a slider is named after its value, whatever the row order.
    const SRawModuleSliderDesc* rotate = values.m_Sliders.FindDesc(G::eITEM_DISTORTION_ROTATE);
    // ASSERT and not EXPECT, since the pointer is dereferenced on the next line.
    ASSERT_NE(rotate, nullptr);
    EXPECT_EQ(rotate->eValue, V::eDISTORTION_ROTATE);
    EXPECT_EQ(values.m_Sliders.FindDesc(G::eITEM_DISTORTION_TRAPEZV)->eValue, V::eDISTORTION_TRAPEZV);
    EXPECT_EQ(values.m_Sliders.FindDesc(G::eITEM_EXPOSE_LIGHTS)->eValue, V::eEXPOSE_LIGHTS);
    // Pins a row by its position. Inserting or moving a slider row before index 27 breaks this
    // line even when every lookup by item still works.
    EXPECT_EQ(values.m_Sliders.GetDesc(27).eItem, G::eITEM_EXPOSE_BALANCE_SHADOWS);
    EXPECT_EQ(values.m_SpinBoxes.FindDesc(G::eITEM_WHITEBALANCE_GREEN)->eValue, V::eWHITEBALANCE_GREEN);

    // Outside the table: the default descriptor, which matches nothing.
    for (int bad : {-1, 83}) {
        // The valid rows are 0 to 82, so -1 and 83 are the nearest indices outside on both sides.
        // The result is a reference, so a bad index still has to yield a real object.
        const SRawModuleSliderDesc& d = values.m_Sliders.GetDesc(bad);
        EXPECT_EQ(static_cast<int>(d.eItem), -1);
        EXPECT_EQ(static_cast<int>(d.eValue), -1);
        EXPECT_TRUE(d.strLabel.isEmpty());
        // A NaN would fail here as well, because it compares unequal to everything.
        EXPECT_EQ(d.GetDefaultRel(), 0.0f);
    }
    EXPECT_EQ(values.m_Sliders.FindDesc(G::eITEM_DENOISE_NOISE)->strUnit.size(), 1);
    // The blank at the end belongs to the expected label; trimming it in the table fails the test.
    EXPECT_EQ(values.m_Sliders.FindDesc(G::eITEM_DENOISE_QUALITY)->strRight, QStringLiteral("hoch "));
    EXPECT_EQ(values.m_Sliders.FindDesc(G::eITEM_EXPOSE_EV)->strToolTip,
              QStringLiteral("tooltip Raw Adjust Window Belichtung EV"));
    EXPECT_EQ(values.m_SpinBoxes.GetDesc(0).strStyleSheet,
              QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: #bf2f2f; }"));
    EXPECT_TRUE(values.m_CheckBoxes.GetDesc(0).GetDefault());
    EXPECT_EQ(values.m_CheckBoxes.GetDesc(1).iParam, 15);
}

// Compares the relative default of chosen sliders with fixed numbers. These are rounded to six
// decimals, so they are off by at most 0.0000005, which the tolerance of 0.000001 still covers.
TEST(RawModuleDescTest, RelativeDefaults)
{
    CRawModuleValueContainer values(nullptr);
    const struct
    {
        G::EItem item;
        float rel;
    } table[] = {{G::eITEM_WHITEBALANCE_TEMPERATURE, 0.348148f}, {G::eITEM_DENOISE_QUALITY, 0.222222f},
                 {G::eITEM_EXPOSE_WHITEPOINT, 1.0f}, {G::eITEM_DISTORTION_ZOOM, 0.5f},
                 {G::eITEM_DETAIL_CLARITY, 0.25f}, {G::eITEM_COLOR_INTENSITY, 0.5f}, {G::eITEM_EXPOSE_EV, 0.5f}};
    for (const auto& row : table)
        EXPECT_NEAR(values.m_Sliders.FindDesc(row.item)->GetDefaultRel(), row.rel, 1e-6f) << row.item;
    EXPECT_EQ(values.m_SpinBoxes.GetDesc(2).GetDefaultRel(), 1.0f);

    // The defaults of every descriptor are the chain's neutral record: an
    // untouched window develops nothing.
    const V defaults = values.DefaultData();
    // Asks the processing side, not the tables, whether the defaults count as a distortion. A
    // changed default that would switch that step on for an untouched picture fails here.
    EXPECT_FALSE(CExposureSeries::IsRAWAdjustDistortionActive(defaults.m_Data));
    // Autofit is on by default while the check above reports no distortion, so this flag alone
    // must not count as one.
    EXPECT_TRUE(defaults.GetValue(V::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(defaults.GetValue(V::ePANORAMA_MODE));
    EXPECT_EQ(defaults.GetValue(V::eWHITEBALANCE_GREEN), 1.0f);
}

// Walks all ten group lists and splits their entries into gaps and items. 114 entries less 27 gaps
// leave 87 items, and the set also holds 87, so no item is listed twice. A gap carries a positive
// iParam, an ordinary item carries -1.
TEST(RawModuleGroupTest, GroupListsAndNames)
{
    G groups(nullptr);
    ASSERT_EQ(groups.GetNumGroups(), 10);
    int entries = 0, gaps = 0;
    std::set<int> listed;
    for (int g = 0; g < groups.GetNumGroups(); ++g)
        for (const G::SItem& item : groups.GetGroupItems(g)) {
            ++entries;
            if (item.eItem == G::eITEM_SPACER) {
                ++gaps;
                EXPECT_GT(item.iParam, 0);
            } else {
                EXPECT_EQ(item.iParam, -1);
                listed.insert(item.eItem);
            }
        }
    EXPECT_EQ(entries, 114);
    EXPECT_EQ(gaps, 27);
    EXPECT_EQ(listed.size(), 87u);
    // These four items are left out of the lists: 87 listed and 4 unlisted make the 91 items that
    // the content test expects.
    for (int inside : {1, 2, 3, 67})
        EXPECT_EQ(listed.count(inside), 0u);
    EXPECT_EQ(groups.GetGroupItems(7).front().eItem, G::eITEM_SPACER);
    EXPECT_EQ(groups.GetGroupItems(7).front().iParam, 10);
    // Ordinary items carry -1, so a 5 here also means that the second entry of group 4 is a gap.
    EXPECT_EQ(groups.GetGroupItems(4)[1].iParam, 5);
    EXPECT_EQ(G::sGetGroupName(9), QStringLiteral("Allgemein"));
    EXPECT_EQ(G::sGetGroupName(1), QStringLiteral("Entrauschen / Schärfen"));
    // Valid groups are 0 to 9; 10 and -1 are the first numbers outside on either side and get the
    // placeholder name.
    EXPECT_EQ(G::sGetGroupName(10), QStringLiteral("___UNKNOWN___"));
    EXPECT_EQ(G::sGetGroupName(-1), QStringLiteral("___UNKNOWN___"));
    // Group 10 does not exist. The append must be dropped without growing the list, and reading
    // the same index must give an empty list.
    groups.AppendItem(10, {G::eITEM_FX_FOG, -1});
    EXPECT_EQ(groups.GetNumGroups(), 10);
    EXPECT_TRUE(groups.GetGroupItems(10).isEmpty());
}

// Prepares the lists of available items, values and groups. They are static members of M and
// outlive a single test, so a later test in the same process registers into lists that are already
// filled. Registering therefore has to be repeatable without changing the counts.
class RawModuleContentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Values.RegisterAvailable();
        // Registering twice keeps one entry.
        m_Values.RegisterAvailable();
    }
    G m_Groups{nullptr};
    CRawModuleValueContainer m_Values{nullptr};
};

// Activates the same controls for ever smaller pictures: 4000, 400 and 5 pixels. Each call has to
// rebuild the active lists from the available ones, so that nothing from the larger size before it
// remains.
TEST_F(RawModuleContentTest, PictureSizeDecidesWhichControlsAreActive)
{
    EXPECT_EQ(M::vAVAILABLE_ITEMS.size(), 91);
    EXPECT_EQ(M::vAVAILABLE_FLOAT_VALUES.size(), 86);
    EXPECT_EQ(M::vAVAILABLE_BOOL_VALUES.size(), 2);
    EXPECT_EQ(M::vAVAILABLE_GROUPS.size(), 10);

    m_Values.Activate(m_Groups, 4000);
    EXPECT_EQ(M::vACTIVE_ITEMS.size(), 91);
    EXPECT_EQ(M::vACTIVE_FLOAT_VALUES.size(), 86);
    EXPECT_EQ(M::vACTIVE_GROUPS.size(), 10);

    // 400 pixels: banding and clarity with its tone sliders are out; the
    // detail group stays through micro detail.
    m_Values.Activate(m_Groups, 400);
    for (V::EValueFloat off : {V::eDENOISE_BANDING, V::eDETAIL_CLARITY, V::eDETAIL_CLARITY_SHADOWS,
                               V::eDETAIL_CLARITY_MIDTONES, V::eDETAIL_CLARITY_LIGHTS})
        EXPECT_FALSE(M::sIsValueActive(off)) << off;
    // 86 values less the five checked above leave 81, so no other value dropped out at this size.
    EXPECT_EQ(M::vACTIVE_FLOAT_VALUES.size(), 81);
    EXPECT_TRUE(M::sIsGroupActive(4));
    EXPECT_TRUE(M::sIsValueActive(V::eDETAIL_MICRODETAIL));

    // 5 pixels: everything with a minimum of 10 or more is out; the
    // denoise group stays through the hot-pixel slider.
    m_Values.Activate(m_Groups, 5);
    EXPECT_FALSE(M::sIsValueActive(V::eDENOISE_QUALITY));
    EXPECT_FALSE(M::sIsValueActive(V::eFX_GRAIN));
    EXPECT_TRUE(M::sIsValueActive(V::eDENOISE_HOTPIXEL));
    EXPECT_TRUE(M::sIsGroupActive(1));
    // A group goes out when none of its items is left. Group 4 survived 400 pixels through micro
    // detail, which is out at 5 pixels too.
    EXPECT_FALSE(M::sIsGroupActive(4));
    // Items inside custom controls are active with them.
    EXPECT_TRUE(M::sIsItemActive(G::eITEM_WHITEBALANCE_RED));
    EXPECT_TRUE(M::sIsItemActive(G::eITEM_DISTORTION_ROTATE));
    EXPECT_TRUE(M::sIsItemActive(G::eITEM_DISTORTION_GRID));

    // Empties the active lists but must leave the available ones, since a later Activate draws on
    // them.
    M::sDeactivateContent();
    EXPECT_TRUE(M::vACTIVE_ITEMS.isEmpty());
    EXPECT_TRUE(M::vACTIVE_GROUPS.isEmpty());
    EXPECT_EQ(M::vAVAILABLE_ITEMS.size(), 91);
}

// Adds a private home folder and a set of defaults for tests that write profile files. m_Home is
// built before SetUp runs, so HOME already points to the temporary folder when the first path is
// asked for. When it is destroyed, it restores HOME and removes the folder with the profiles in
// it.
class RawProfileTest : public RawModuleContentTest
{
protected:
    void SetUp() override
    {
        RawModuleContentTest::SetUp();
        // Storing and reading skip inactive values, so all of them are made active first. This
        // also undoes a smaller size that an earlier test left in the static lists.
        m_Values.Activate(m_Groups, 4000);
        m_Defaults = m_Values.DefaultData();
    }
    // A profile as the program stores it under a file name stem.
    CRawModuleProfile Make(const QString& stem, int type, const QString& name)
    {
        CRawModuleProfile p;
        p.m_Data = m_Defaults;
        p.m_Data.iType = type;
        p.m_Data.strName = name;
        p.SetFilename(stem + QStringLiteral(".prf"));
        // The hash covers the file name with its extension, for example "UserProfile0.prf", so it
        // can be computed only after SetFilename. Giving a profile another file name later makes
        // the hash stale, and reading would reject it.
        p.m_Data.strHash = CRawModuleProfile::sHashFilename(p.GetFullFilename());
        return p;
    }
    ScopedHome m_Home;
    V m_Defaults;
};

TEST_F(RawProfileTest, RoundTripAndOutsideReaders)
{
    // The file name stem and the display name differ on purpose, so a mix-up of the two shows in
    // the checks below.
    CRawModuleProfile camera = Make(QStringLiteral("Canon EOS 5D (II)"), 0, QStringLiteral("Canon EOS 5D"));
    camera.m_Data.SetValue(V::eEXPOSE_EV, 0.55f);
    camera.m_Data.SetValue(V::eFX_SEPIA, 0.3f);
    camera.m_Data.SetValue(V::ePANORAMA_MODE, true);
    ASSERT_TRUE(camera.Store());
    CRawModuleProfile user = Make(QStringLiteral("UserProfile0"), 1, QStringLiteral("Mine"));
    ASSERT_TRUE(user.Store());

    const QList<CRawModuleProfile> profiles = CRawModuleProfile::sReadProfiles(m_Defaults);
    ASSERT_EQ(profiles.size(), 2);
    // The user profile comes first although it was stored second and its file name sorts after the
    // camera's. The list thus follows neither the order of storing nor the plain order of file
    // names.
    EXPECT_EQ(profiles[0].GetName(), QStringLiteral("Mine"));
    const CRawModuleProfile& read = profiles[1];
    EXPECT_TRUE(read == camera);
    EXPECT_TRUE(read.m_Data.AreSettingsEqual(camera.m_Data));
    EXPECT_EQ(read.m_strFilename, QStringLiteral("Canon EOS 5D (II)"));
    EXPECT_EQ(read.GetId(), QStringLiteral("Canon_EOS_5D_(II)"));
    EXPECT_EQ(read.m_Data.iVersionMajor, 1);
    // UserProfile0 is taken by the profile stored above, so 1 is the next free number.
    EXPECT_EQ(CRawModuleProfile::sNextUserFullFilename(profiles), QStringLiteral("UserProfile1.prf"));

    // Python reads the file as INI, and its MD5 of file name and salt is
    // the stored hash.
    const QString path = camera.GetFilePath();
    EXPECT_TRUE(path.startsWith(QDir::homePath() + QStringLiteral("/Lumetra Series/Camera Profiles/")));
    // optionxform=str keeps the case of the keys, which configparser would otherwise turn to lower
    // case, and interpolation=None keeps it from giving percent signs a meaning. The hash is
    // computed from the base name of the path, so the folder has no part in it.
    const QString script = QStringLiteral(
        "import configparser,hashlib,sys,os\n"
        "c=configparser.ConfigParser(interpolation=None); c.optionxform=str; c.read(sys.argv[1],encoding='utf-8')\n"
        "h=c['Header']\n"
        "name=os.path.basename(sys.argv[1])\n"
        "print(h['strName'], h['iType'], h['strHash']==hashlib.md5((name+sys.argv[2]).encode()).hexdigest(),"
        " c['Param']['ePANORAMA_MODE'], 'eEXPOSE_EV' in c['Param'], len(c['Param']), sep='|')\n");
    // The fields are name, type, hash match, the panorama flag, presence of the exposure key and
    // the number of keys. 88 is 86 float values and 2 bools, as all are active here.
    EXPECT_EQ(RunPython(script, {path, QString::fromLatin1(CRawModuleProfile::pcFILENAME_SALT)}).trimmed(),
              QStringLiteral("Canon EOS 5D|0|True|true|True|88"));
}

// Fills the folder with one acceptable profile and several that each break a rule, then checks
// both the list returned and the reasons printed. It goes on to show that storing under a rejected
// file's name starts from an empty file.
TEST_F(RawProfileTest, FilesThatFailTheCheckAreRejected)
{
    const QString folder = CRawModuleProfile::sDirName();
    auto write = [&](const QString& file, const QMap<QString, QVariant>& header) {
        QDir().mkpath(folder);
        // The settings object goes out of scope at the end of each call and writes its file then,
        // so the file is complete when the lambda returns.
        QSettings s(folder + '/' + file, QSettings::IniFormat);
        for (auto it = header.begin(); it != header.end(); ++it)
            s.setValue(QStringLiteral("Header/") + it.key(), it.value());
    };
    const QString good = CRawModuleProfile::sHashFilename(QStringLiteral("good.prf"));
    // Version 2 is accepted, so the check is not for version 1 exactly; 0 and a missing version,
    // which reads as 0, are refused.
    write(QStringLiteral("good.prf"), {{"iVersionMajor", 2}, {"strName", "Good"}, {"strHash", good}, {"iType", 0}});
    // Carries the hash of good.prf under another file name, as a copied or renamed profile would.
    write(QStringLiteral("renamed.prf"),
          {{"iVersionMajor", 1}, {"strName", "R"}, {"strHash", good}, {"iType", 0}});
    // Name and hash are right, but the type is 1. The expected type depends on the file name:
    // UserProfile0.prf passes with type 1 in the round trip test, while this name calls for 0.
    write(QStringLiteral("user.prf"),
          {{"iVersionMajor", 1}, {"strName", "U"}, {"strHash", CRawModuleProfile::sHashFilename("user.prf")},
           {"iType", 1}});
    write(QStringLiteral("v0.prf"),
          {{"iVersionMajor", 0}, {"strName", "V"}, {"strHash", CRawModuleProfile::sHashFilename("v0.prf")}});
    write(QStringLiteral("noversion.prf"),
          {{"strName", "N"}, {"strHash", CRawModuleProfile::sHashFilename("noversion.prf")}});
    write(QStringLiteral("noname.prf"), {{"iVersionMajor", 1}, {"strHash", CRawModuleProfile::sHashFilename("noname.prf")}});
    write(QStringLiteral("nohash.prf"), {{"iVersionMajor", 1}, {"strName", "H"}});
    // The digest is correct but in upper case, so the comparison has to be case-sensitive to
    // refuse it.
    write(QStringLiteral("upper.prf"),
          {{"iVersionMajor", 1}, {"strName", "Up"}, {"strHash", CRawModuleProfile::sHashFilename("upper.prf").toUpper()}});
    // A profile as good as the first but for one value that the settings
    // library would reserve gigabytes for.
    write(QStringLiteral("claim.prf"),
          {{"iVersionMajor", 1}, {"strName", "C"}, {"strHash", CRawModuleProfile::sHashFilename("claim.prf")},
           {"iType", 0}, {"stale", 1}});
    {
        // The line is appended as raw bytes, since setValue would encode the text its own way. It
        // lands in the Header section, the only one in this file. The inner block closes the file
        // before the profiles are read.
        QFile claim(folder + QStringLiteral("/claim.prf"));
        ASSERT_TRUE(claim.open(QIODevice::Append));
        claim.write("note=" + TestSupport::IniValueClaimingGigabytes() + "\n");
    }

    // The reasons go to standard output, one line each.
    QList<CRawModuleProfile> profiles;
    testing::internal::CaptureStdout();
    profiles = CRawModuleProfile::sReadProfiles(m_Defaults);
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    // Where an entry spans two lines, the line break ties the reason to its file: the reason must
    // come directly before the message that names the profile.
    for (const char* line : {"strHash isn't valid: " , "iType isn't valid: 1 - Expected: 0",
                             "iVersionMajor isn't valid: 0\nProfile isn't valid: noversion.prf",
                             "iVersionMajor isn't valid: 0\nProfile isn't valid: v0.prf",
                             "strName isn't valid: \nProfile isn't valid: noname.prf",
                             "strName isn't valid: H\nProfile isn't valid: nohash.prf",
                             "Profile isn't valid: renamed.prf", "Profile isn't valid: upper.prf",
                             "Profile isn't valid: user.prf", "Profile isn't valid: claim.prf"})
        EXPECT_TRUE(log.contains(QString::fromUtf8(line)))
            << line;
    ASSERT_EQ(profiles.size(), 1);
    EXPECT_EQ(profiles[0].GetName(), QStringLiteral("Good"));
    // Without a Param section every value is the default.
    EXPECT_TRUE(profiles[0].m_Data.AreSettingsEqual(m_Defaults));

    // The camera's profile made anew under the skipped file's name replaces
    // it whole: nothing of the old file is merged into it.
    ASSERT_TRUE(Make(QStringLiteral("claim"), 0, QStringLiteral("Claim")).Store());
    QFile stored(folder + QStringLiteral("/claim.prf"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray content = stored.readAll();
    EXPECT_FALSE(content.contains("stale")) << content.constData();
    EXPECT_FALSE(content.contains("note")) << content.constData();
    // This capture only keeps the messages about the files still rejected out of the test output;
    // its text is dropped.
    testing::internal::CaptureStdout();
    profiles = CRawModuleProfile::sReadProfiles(m_Defaults);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(profiles.size(), 2);
    EXPECT_EQ(profiles[0].GetName(), QStringLiteral("Claim"));

    V data;
    data.strName = QStringLiteral("x");
    data.strHash = QStringLiteral("abc");
    data.iType = 1;
    // Name and hash are the same in both calls, so only the expected type, the last argument,
    // decides between refusal and acceptance.
    EXPECT_FALSE(CRawModuleProfile::IsValid(data, QStringLiteral("abc"), 0));
    EXPECT_TRUE(CRawModuleProfile::IsValid(data, QStringLiteral("abc"), 1));
}

// Overwrites single keys of a stored profile with awkward text and reads it back. A number is
// taken as it is, 1.5 is cut to 1.0, "abc" gives 0, and "nan" and "inf" fall back to the default
// that the caller passed in.
TEST_F(RawProfileTest, ParamValuesAreReadSafely)
{
    CRawModuleProfile p = Make(QStringLiteral("Nikon D70"), 0, QStringLiteral("N"));
    ASSERT_TRUE(p.Store());
    {
        // Editing the values leaves the profile valid, because its hash covers the file name and
        // not the content. The block ends before the read so that the changes are on disk by then.
        QSettings s(p.GetFilePath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Param/eEXPOSE_EV"), QStringLiteral("0.25"));
        s.setValue(QStringLiteral("Param/eCOLOR_HUE"), QStringLiteral("1.5"));
        s.setValue(QStringLiteral("Param/eFX_FOG"), QStringLiteral("abc"));
        s.setValue(QStringLiteral("Param/eFX_GRAIN"), QStringLiteral("nan"));
        s.setValue(QStringLiteral("Param/eFX_AURA"), QStringLiteral("inf"));
        s.setValue(QStringLiteral("Param/eDISTORTION_AUTOFIT"), QStringLiteral("FALSE"));
        s.setValue(QStringLiteral("Param/ePANORAMA_MODE"), QStringLiteral("yes"));
    }
    // Changed after the store, so 0.125 and 0.375 can come only from the defaults handed to
    // sReadProfiles, not from the file or from a plain zero.
    m_Defaults.SetValue(V::eFX_GRAIN, 0.125f);
    m_Defaults.SetValue(V::eFX_AURA, 0.375f);
    const QList<CRawModuleProfile> profiles = CRawModuleProfile::sReadProfiles(m_Defaults);
    ASSERT_EQ(profiles.size(), 1);
    const V& d = profiles[0].m_Data;
    EXPECT_FLOAT_EQ(d.GetValue(V::eEXPOSE_EV), 0.25f);
    EXPECT_FLOAT_EQ(d.GetValue(V::eCOLOR_HUE), 1.0f);
    EXPECT_FLOAT_EQ(d.GetValue(V::eFX_FOG), 0.0f);
    EXPECT_FLOAT_EQ(d.GetValue(V::eFX_GRAIN), 0.125f);
    EXPECT_FLOAT_EQ(d.GetValue(V::eFX_AURA), 0.375f);
    // Autofit is true by default and panorama false, so both results differ from the defaults and
    // show that the text was read, whatever its case or wording.
    EXPECT_FALSE(d.GetValue(V::eDISTORTION_AUTOFIT));
    EXPECT_TRUE(d.GetValue(V::ePANORAMA_MODE));
}

// Follows the clarity value through stores and reads while a small picture makes it inactive.
// Three rules are kept: an inactive value gets no new key, an existing key for it is not read, and
// a later store leaves that key as it was.
TEST_F(RawProfileTest, InactiveValuesAndStaleKeys)
{
    // A small picture: clarity is inactive and gets no key.
    m_Values.Activate(m_Groups, 400);
    CRawModuleProfile p = Make(QStringLiteral("Sony A7"), 0, QStringLiteral("S"));
    p.m_Data.SetValue(V::eDETAIL_CLARITY, 0.9f);
    ASSERT_TRUE(p.Store());
    EXPECT_FALSE(QSettings(p.GetFilePath(), QSettings::IniFormat).contains(QStringLiteral("Param/eDETAIL_CLARITY")));

    // A key the file holds for an inactive value is not read.
    m_Values.Activate(m_Groups, 4000);
    // Stored while clarity is active, so the file now does hold a key with 0.9 for the next steps.
    p.m_Data.SetValue(V::eDETAIL_CLARITY, 0.9f);
    ASSERT_TRUE(p.Store());
    m_Values.Activate(m_Groups, 400);
    QList<CRawModuleProfile> profiles = CRawModuleProfile::sReadProfiles(m_Defaults);
    ASSERT_EQ(profiles.size(), 1);
    EXPECT_FLOAT_EQ(profiles[0].m_Data.GetValue(V::eDETAIL_CLARITY), m_Defaults.GetValue(V::eDETAIL_CLARITY));

    // Stored again while clarity is inactive: the profile keeps what the
    // earlier store gave it, and every other key of its file.
    {
        // A key the program does not know. Storing over a valid profile has to keep it, whereas a
        // file that fails the check is replaced whole, as the claim.prf case shows.
        QSettings s(p.GetFilePath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Param/eOTHER"), 1);
    }
    // 0.1 differs from the 0.9 in the file, so a store that wrongly wrote the inactive value would
    // be seen below.
    p.m_Data.SetValue(V::eDETAIL_CLARITY, 0.1f);
    p.m_Data.SetValue(V::eEXPOSE_EV, 0.7f);
    ASSERT_TRUE(p.Store());
    const QJsonObject param = TestSupport::readIniWithPython(p.GetFilePath()).value("Param").toObject();
    EXPECT_EQ(param.value("eOTHER").toString(), "1");
    EXPECT_FLOAT_EQ(param.value("eDETAIL_CLARITY").toString().toFloat(), 0.9f) << "kept from the earlier store";
    EXPECT_FLOAT_EQ(param.value("eEXPOSE_EV").toString().toFloat(), 0.7f) << "an active value is written";
    m_Values.Activate(m_Groups, 4000);
    profiles = CRawModuleProfile::sReadProfiles(m_Defaults);
    ASSERT_EQ(profiles.size(), 1);
    // With clarity active again, the 0.9 from the earlier store reappears: being inactive hid the
    // value without losing it.
    EXPECT_FLOAT_EQ(profiles[0].m_Data.GetValue(V::eDETAIL_CLARITY), 0.9f);
    // Nothing else is left in the folder.
    EXPECT_EQ(QDir(CRawModuleProfile::sDirName()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Stores a profile once, then again with a changed exposure in a read-only folder. The second
// store must return false and leave the first file whole, so reading gives the default 0.5 and not
// 0.9.
TEST_F(RawProfileTest, UnwritableFolderIsReported)
{
    CRawModuleProfile p = Make(QStringLiteral("Pentax K1"), 0, QStringLiteral("P"));
    ASSERT_TRUE(p.Store());
    p.m_Data.SetValue(V::eEXPOSE_EV, 0.9f);
    TestSupport::ReadOnlyFolder readOnly(CRawModuleProfile::sDirName());
    // Some accounts, such as root, can write whatever the permission bits say. The store would
    // then succeed and the check below would mean nothing.
    if (!readOnly.Usable())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    EXPECT_FALSE(p.Store());
    readOnly.Release();
    const QList<CRawModuleProfile> profiles = CRawModuleProfile::sReadProfiles(m_Defaults);
    ASSERT_EQ(profiles.size(), 1);
    EXPECT_FLOAT_EQ(profiles[0].m_Data.GetValue(V::eEXPOSE_EV), 0.5f);

    // A profile without a file name has nowhere to go, so storing it has to fail.
    CRawModuleProfile unset;
    EXPECT_FALSE(unset.Store());
}

// The extension is cut only when something stands before the dot: "ab.c" becomes "ab", but ".prf"
// stays whole. A profile counts as set when the resulting stem is not empty.
TEST(RawProfileNamesTest, FileNamesIdsAndKeys)
{
    const struct
    {
        const char* name;
        const char* stem;
    } table[] = {{"Camera One.prf", "Camera One"}, {"ab.c", "ab"}, {".prf", ".prf"}, {"noext", "noext"}, {"", ""}};
    for (const auto& row : table) {
        CRawModuleProfile p;
        p.SetFilename(QString::fromLatin1(row.name));
        EXPECT_EQ(p.m_strFilename, QString::fromLatin1(row.stem)) << row.name;
        EXPECT_EQ(p.IsSet(), row.stem[0] != '\0');
    }
    CRawModuleProfile p;
    p.SetFilename(QStringLiteral("A B  C.prf"));
    // Each blank becomes one underscore, so two blanks in a row are not merged.
    EXPECT_EQ(p.GetId(), QStringLiteral("A_B__C"));
    EXPECT_EQ(CRawModuleProfile::sCreateUserFullFilename(0), QStringLiteral("UserProfile0.prf"));
    EXPECT_EQ(CRawModuleProfile::sCreateUserFullFilename(249), QStringLiteral("UserProfile249.prf"));

    QList<CRawModuleProfile> users;
    auto user = [](int n) {
        CRawModuleProfile u;
        u.m_Data.iType = 1;
        u.SetFilename(CRawModuleProfile::sCreateUserFullFilename(n));
        return u;
    };
    users << user(1);
    // With only number 1 taken the answer is 0: the lowest free number is used, not the highest
    // plus one.
    EXPECT_EQ(CRawModuleProfile::sNextUserFullFilename(users), QStringLiteral("UserProfile0.prf"));
    users.clear();
    for (int n = 0; n < 250; ++n)
        users << user(n);
    // User numbers run from 0 to 249. With all 250 taken the result is an empty string, which
    // callers must check for before using it as a file name.
    EXPECT_TRUE(CRawModuleProfile::sNextUserFullFilename(users).isEmpty());

    using D = CRawModuleProfile::SDesc;
    // Two descriptors are equal only if both id and type match, and the id is compared with its
    // case.
    EXPECT_FALSE(D(QStringLiteral("A_B"), 0) == D(QStringLiteral("A_B"), 1));
    EXPECT_FALSE(D(QStringLiteral("A_B"), 0) == D(QStringLiteral("a_b"), 0));
    const QVariant v = D(QStringLiteral("A_B"), 1);
    EXPECT_TRUE(D::FromVariant(v) == D(QStringLiteral("A_B"), 1));
    // A variant of another type gives an unset descriptor, so a caller can tell it from a real one
    // through IsSet.
    EXPECT_FALSE(D::FromVariant(QVariant(5)).IsSet());
    EXPECT_EQ(QString::fromLatin1(QMetaType::fromType<D>().name()), QStringLiteral("CRawModuleProfile::SDesc"));
}
} // namespace
