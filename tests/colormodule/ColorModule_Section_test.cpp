/*
 * Checks that the module's section of a project, an INI file in a subfolder of the data folder,
 * survives saving and loading and fails in a defined way. Save writes the display options and
 * layers and throws if it cannot; Load returns false for a missing file or another major version
 * and throws on a value that claims too much memory. In these failing loads the caller's list ends
 * up empty. The tests share a fixture with a temporary data folder and a set of three layers.
 */
#include "ColorModule_Section.h"

#include "Helper_Exceptions.h"
#include "ini_claim.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

using ColorModule::LayerList;
using ColorModule::SDisplayOptions;
using ColorModule::SLayerData;
using ColorModule::SProjectSection;

namespace {

class ColorModuleSection : public testing::Test
{
protected:
    QString data() const { return m_dir.path(); }
    QString file() const { return m_dir.filePath("ColorModule/ColorModule.ini"); }

    // The hues are 0.1, 0.3 and 0.5 and the middle layer is inactive, so the layers differ from
    // each other and a swapped order can be noticed.
    static LayerList threeLayers()
    {
        LayerList layers;
        for (int k = 0; k < 3; ++k) {
            SLayerData l;
            l.SetSrcColor(QColor::fromHsvF(0.2f * k + 0.1f, 0.7f, 0.8f), QPointF(0.1 * k, 0.5));
            l.SetActive(k != 1);
            l.SetDstValContrast(0.503f);
            layers.append(l);
        }
        return layers;
    }

    QTemporaryDir m_dir;
};

TEST_F(ColorModuleSection, ThreeLayersReadByConfigparserAndLoadedBackEqual)
{
    const LayerList layers = threeLayers();
    SDisplayOptions display;
    display.m_bRealtimeUpdate = false;
    display.m_iMMColor = 5;
    SProjectSection::Save(data(), display, layers);

    const QString script = QStringLiteral(
        "import configparser, sys\n"
        "c = configparser.ConfigParser(interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1], encoding='utf-8')\n"
        "g = c['General']\n"
        "print(g['VersionMajor'], g['VersionMinor'], g['Layer'])\n"
        "print(sorted(c.sections()))\n"
        "print(' '.join(str(len(c['Layer%d' % k])) for k in range(3)))\n"
        "d = c['DisplayControls']\n"
        "print(d['m_bRealtimeUpdate'], d['m_iMMColor'], d['m_iPMColor'])\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file()});
    ASSERT_TRUE(python.waitForFinished(20000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    // Keys written outside a group land in [General], which is where QSettings puts them. The last
    // number is the layer count, which has to agree with the number of Layer groups.
    EXPECT_EQ(lines[0], QStringLiteral("1 0 3"));
    EXPECT_EQ(lines[1], QStringLiteral("['DisplayControls', 'General', 'Layer0', 'Layer1', 'Layer2']"));
    EXPECT_EQ(lines[2], QStringLiteral("27 27 27"));
    EXPECT_EQ(lines[3], QStringLiteral("false 5 0"));

    SDisplayOptions loadedDisplay;
    LayerList loaded;
    loaded.append(SLayerData()); // emptied by the load
    ASSERT_TRUE(SProjectSection::Load(data(), loadedDisplay, loaded));
    ASSERT_EQ(loaded.size(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(loaded[k] == layers[k]) << k;
    // Compared exactly: the text in the file must carry enough digits for the float to come back
    // unchanged.
    EXPECT_EQ(loaded[1].m_fDstValContrast, 0.503f);
    EXPECT_FALSE(loadedDisplay.m_bRealtimeUpdate);
    EXPECT_EQ(loadedDisplay.m_iMMColor, 5);
}

// The list is filled before each load, so finding it empty shows that Load clears it even when it
// returns false. A caller cannot count on keeping its old layers after a failure.
TEST_F(ColorModuleSection, OtherVersionsAndMissingFilesLoadNothing)
{
    SDisplayOptions display;
    LayerList layers = threeLayers();
    EXPECT_FALSE(SProjectSection::Load(data(), display, layers));
    EXPECT_TRUE(layers.isEmpty());

    SProjectSection::Save(data(), display, threeLayers());
    {
        // The scope ends before the load so that the changed version is in the file. The rest
        // stays as saved, which leaves the major version as the only reason to refuse it.
        QSettings s(file(), QSettings::IniFormat);
        s.setValue("VersionMajor", 2);
    }
    layers = threeLayers();
    EXPECT_FALSE(SProjectSection::Load(data(), display, layers));
    EXPECT_TRUE(layers.isEmpty());
}

// A section handed over with a shared project whose value the settings
// library would reserve gigabytes for fails the load, wherever the value is.
TEST_F(ColorModuleSection, AValueClaimingGigabytesFailsTheLoad)
{
    for (const char* group : {"General", "Layer1"}) {
        SCOPED_TRACE(group);
        // Saving again in each pass replaces the file, so the value appended for the previous
        // group is gone.
        SProjectSection::Save(data(), SDisplayOptions(), threeLayers());
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::Append));
        // Appended as raw bytes, because QSettings would encode the value in its own way when
        // writing it.
        f.write(QByteArray("[") + group + "]\nnote=" + TestSupport::IniValueClaimingGigabytes() + "\n");
        f.close();

        SDisplayOptions display;
        LayerList layers = threeLayers();
        // The failure is an exception here, not the false that a missing file gives, so callers
        // have to handle both.
        EXPECT_THROW(SProjectSection::Load(data(), display, layers), Helper::CExceptionIOFailure);
        EXPECT_TRUE(layers.isEmpty());
    }
}

// Eight layers with hues from 0 to 0.7 are saved without complaint; the limit acts on loading. Hue
// 0.5 at index 5 shows that the surplus is cut from the end.
TEST_F(ColorModuleSection, MoreThanSixLayersLoadTheFirstSix)
{
    LayerList layers;
    for (int k = 0; k < 8; ++k) {
        SLayerData l;
        l.SetDstHue(0.1f * k);
        layers.append(l);
    }
    SProjectSection::Save(data(), SDisplayOptions(), layers);
    SDisplayOptions display;
    LayerList loaded;
    ASSERT_TRUE(SProjectSection::Load(data(), display, loaded));
    ASSERT_EQ(loaded.size(), 6);
    EXPECT_FLOAT_EQ(loaded[5].m_fDstHue, 0.5f);
}

// Save clears away other files in the section's folder, so old.dat goes, but it leaves subfolders
// such as keep. Nothing else should be stored next to the INI file.
TEST_F(ColorModuleSection, ASaveReplacesTheSectionAndItsLeftovers)
{
    SProjectSection::Save(data(), SDisplayOptions(), threeLayers());
    QFile stray(m_dir.filePath("ColorModule/old.dat"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    ASSERT_TRUE(QDir(data()).mkpath("ColorModule/keep"));
    LayerList one;
    one.append(SLayerData());
    SProjectSection::Save(data(), SDisplayOptions(), one);
    EXPECT_EQ(QDir(m_dir.filePath("ColorModule")).entryList(QDir::Files), QStringList{"ColorModule.ini"});
    EXPECT_TRUE(QDir(m_dir.filePath("ColorModule/keep")).exists());
    SDisplayOptions display;
    LayerList loaded;
    ASSERT_TRUE(SProjectSection::Load(data(), display, loaded));
    EXPECT_EQ(loaded.size(), 1);
}

TEST_F(ColorModuleSection, AFailedSaveKeepsTheOldFileAndReports)
{
    SProjectSection::Save(data(), SDisplayOptions(), threeLayers());
    LayerList one;
    one.append(SLayerData());

    // A subfolder that cannot be made: a file stands in its place.
    QTemporaryDir other;
    QFile blocker(other.filePath("ColorModule"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(SProjectSection::Save(other.path(), SDisplayOptions(), one), ColorModule::CExceptionSectionWrite);

    if (geteuid() == 0) {
        // Permissions do not stop root; a folder in place of the file does.
        QTemporaryDir third;
        ASSERT_TRUE(QDir(third.path()).mkpath("ColorModule/ColorModule.ini"));
        EXPECT_THROW(SProjectSection::Save(third.path(), SDisplayOptions(), one),
                     ColorModule::CExceptionSectionWrite);
        // The failed save must not leave a file of its own behind in the folder.
        EXPECT_EQ(QDir(third.filePath("ColorModule")).entryList(QDir::Files), QStringList());
        return;
    }
    const QString folder = m_dir.filePath("ColorModule");
    // Reading and entering the folder stay allowed, so the old file can still be loaded, but
    // nothing can be created, renamed or removed in it.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_THROW(SProjectSection::Save(data(), SDisplayOptions(), one), ColorModule::CExceptionSectionWrite);
    // Without write permission QTemporaryDir could not empty the folder at the end. The check
    // above is an EXPECT, not an ASSERT, so this line is reached even if it fails.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    SDisplayOptions display;
    LayerList loaded;
    ASSERT_TRUE(SProjectSection::Load(data(), display, loaded));
    // Three layers, not one: the refused save has left the earlier content whole.
    EXPECT_EQ(loaded.size(), 3);
}

} // namespace
