// The painter's folder in a project's data folder: written, read back by
// outside tools, reloaded, and robust against foreign, missing and stale files.
#include "sepa_fixture.h"

#include "exposureseries.h"
#include "ini_claim.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSettings>

#include <algorithm>

using D = CSePa_MaskDescription;

// Saves a small painting into the temporary home, inspects or damages the written files, and loads
// them back into the same painter. Save records the picture size through the series and then the
// painting, both into one project file, and Load reads only the painter's part of it. PaintTwo
// gives the common starting point, standard mask 3 and texture mask 12. Failures show up as
// entries in m_Messages, which pile up until a test clears them.
class SePaProjectTest : public SePaTest
{
protected:
    QString Data() { return home() + QStringLiteral("/work.colordata"); }
    // No trailing slash, so that the tests can append ".new" and ".old" to name the sibling
    // folders of a save.
    QString Folder() { return Data() + QStringLiteral("/SelectivePainter"); }
    void Save()
    {
        // mkpath also succeeds when the folder exists, so Save can run several times in one test.
        QDir().mkpath(Data());
        // The settings object reaches the disk at the latest when it is destroyed at the end of
        // Save, so the file is complete for whoever opens it next.
        QSettings project(home() + QStringLiteral("/work.colorLumetra"), QSettings::IniFormat);
        // The project's picture, recorded by its series: the one painted on.
        CExposureSeries series;
        series.m_iWidth = m_Pictures.m_PP.GetWidth();
        series.m_iHeight = m_Pictures.m_PP.GetHeight();
        series.SaveProject(project, Data());
        m_pPainter->SaveProject(project, Data());
    }
    void Load()
    {
        QSettings project(home() + QStringLiteral("/work.colorLumetra"), QSettings::IniFormat);
        m_pPainter->LoadProject(project, Data());
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void PaintTwo()
    {
        ASSERT_TRUE(Open(64, 48));
        PaintDisc(D::eTYPE_STANDARD, 3, 20, 20, 10);
        PaintDisc(D::eTYPE_TEXTURE, 12, 40, 30, 8);
        // An index other than the default position of the mask lets the tests follow it into the
        // settings file and, after a reload, into m_aiTextureIdx[12].
        Masks().GetParam(D(D::eTYPE_TEXTURE, 12u)).iTXT_TextureIdx = 5;
        // The masks stay readable after Exit: the tests save them and compare their samples
        // afterwards.
        m_pPainter->Exit();
    }
    // Sorting by name is case-sensitive here, so capitals come first and notes.txt ends up behind
    // TextureMask12.dat.
    QStringList Files() { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }
};

// Open is not called, so there are no masks to write.
TEST_F(SePaProjectTest, FreshPainterWritesOnlyTheVersion)
{
    Save();
    EXPECT_EQ(Files(), QStringList{QStringLiteral("SelectivePainter.ini")});
    // QSettings puts keys without a group into the General section, which is where an outside
    // reader finds the version.
    const QJsonObject ini = TestSupport::readIniWithPython(Folder() + QStringLiteral("/SelectivePainter.ini"));
    ASSERT_EQ(ini.keys(), QStringList{QStringLiteral("General")});
    EXPECT_EQ(ini[QStringLiteral("General")].toObject().keys(),
              (QStringList{QStringLiteral("VersionMajor"), QStringLiteral("VersionMinor")}));
    EXPECT_EQ(ini[QStringLiteral("General")].toObject()[QStringLiteral("VersionMajor")].toString(), QStringLiteral("2"));
}

TEST_F(SePaProjectTest, SavedPaintingHasItsFilesAndComesBack)
{
    PaintTwo();
    QDir().mkpath(Folder());
    // The stale file bears the name of a mask that is not painted, so the save must drop it; the
    // foreign one fits no mask name and must be kept.
    QFile stale(Folder() + QStringLiteral("/StandardMask05.dat")), foreign(Folder() + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly) && foreign.open(QIODevice::WriteOnly));
    foreign.write("keep");
    stale.close();
    foreign.close();
    Save();
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("SelectivePainter.ini"), QStringLiteral("StandardMask03.dat"),
                                    QStringLiteral("TextureMask12.dat"), QStringLiteral("notes.txt")}));
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral(".new")));
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral(".old")));

    const QJsonObject ini = TestSupport::readIniWithPython(Folder() + QStringLiteral("/SelectivePainter.ini"));
    EXPECT_EQ(ini[QStringLiteral("General")].toObject()[QStringLiteral("VersionMinor")].toString(), QStringLiteral("0"));
    EXPECT_EQ(ini[QStringLiteral("Mask_Standard_03")].toObject()[QStringLiteral("bOccupied")].toString(),
              QStringLiteral("true"));
    EXPECT_EQ(ini[QStringLiteral("Type_Texture_12")].toObject()[QStringLiteral("iTXT_TextureIdx")].toString(),
              QStringLiteral("5"));
    EXPECT_TRUE(ini.contains(QStringLiteral("Image_Composite_03")));
    // A standard mask gets no Type group, unlike the texture mask, which keeps its texture index
    // in one.
    EXPECT_FALSE(ini.contains(QStringLiteral("Type_Standard_03")));
    // Uncompressed, the data file is the raw samples.
    QFile raw(Folder() + QStringLiteral("/StandardMask03.dat"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // 64 * 48 samples of two bytes are 6144 bytes, so there is no header. This relies on the
    // fixture switching compression off.
    ASSERT_EQ(bytes.size(), 64 * 48 * 2);
    const CSePa_MaskBuffer& m = Mask(D::eTYPE_STANDARD, 3);
    EXPECT_EQ(std::memcmp(bytes.constData(), m.GetData(), bytes.size()), 0);

    // A copy is needed because m refers to the live buffer, which Clear and Load replace.
    const std::vector<unsigned short> s3(m.GetData(), m.GetData() + 64 * 48);
    m_pPainter->Clear();
    Load();
    EXPECT_TRUE(m_Messages.isEmpty()) << m_Messages.join('\n').toStdString();
    // The size must be asserted first, as the next comparison reads 64 * 48 samples.
    ASSERT_EQ(Mask(D::eTYPE_STANDARD, 3).GetSize(), Helper::CSize(64, 48));
    EXPECT_EQ(std::vector<unsigned short>(Mask(D::eTYPE_STANDARD, 3).GetData(), Mask(D::eTYPE_STANDARD, 3).GetData() + 64 * 48), s3);
    EXPECT_TRUE(Mask(D::eTYPE_TEXTURE, 12).m_pParam->bActive);
    EXPECT_EQ(m_pPainter->GetData().m_aiTextureIdx[12], 5);
    EXPECT_NE(m_pPainter->GetData().m_apStandardMask[3], nullptr);
}

TEST_F(SePaProjectTest, UnknownVersionAndMissingFileAreReported)
{
    PaintTwo();
    Save();
    // The settings file still lists the mask as occupied; only its samples are gone.
    QFile::remove(Folder() + QStringLiteral("/TextureMask12.dat"));
    Load();
    ASSERT_EQ(m_Messages.size(), 1);
    EXPECT_TRUE(m_Messages[0].contains(QStringLiteral("TextureMask12.dat")));
    EXPECT_TRUE(Mask(D::eTYPE_STANDARD, 3).m_pParam->bOccupied);
    // The centre of the painted disc holds 65535, so the bound tells paint from an empty mask.
    EXPECT_GT(At(D::eTYPE_STANDARD, 3, 20, 20), 60000);
    EXPECT_FALSE(Mask(D::eTYPE_TEXTURE, 12).m_pParam->bOccupied);

    m_Messages.clear();
    {
        // The inner block destroys the settings object and so writes the file before Load reads
        // it.
        QSettings s(Folder() + QStringLiteral("/SelectivePainter.ini"), QSettings::IniFormat);
        // The minor version stays 0, hence the "3.0" in the message.
        s.setValue(QStringLiteral("VersionMajor"), 3);
    }
    Load();
    ASSERT_EQ(m_Messages.size(), 1);
    EXPECT_TRUE(m_Messages[0].contains(QStringLiteral("3.0")));
    // A refused load also takes away the painting loaded just before.
    EXPECT_FALSE(Masks().IsCreated());

    // A value the settings library would reserve gigabytes for makes the
    // settings file as unreadable as a damaged data file.
    m_Messages.clear();
    PaintTwo();
    Save();
    {
        QFile ini(Folder() + QStringLiteral("/SelectivePainter.ini"));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        // The General header is repeated because an appended key would otherwise belong to the
        // last section of the file.
        ini.write("[General]\nnote=" + TestSupport::IniValueClaimingGigabytes() + "\n");
    }
    Load();
    ASSERT_EQ(m_Messages.size(), 1);
    EXPECT_TRUE(m_Messages[0].contains(QStringLiteral("Failure during IO process detected")));
    EXPECT_FALSE(Masks().IsCreated());
}

// Masks and composite images are never larger than the picture they were
// painted on: a larger size is a damaged painting, refused before a buffer is
// made. A size within the picture reads only data files of exactly its size.
TEST_F(SePaProjectTest, SizesBeyondThePictureOrItsFilesAreNotTrusted)
{
    struct Case
    {
        const char* what;
        QString key;
        QSize size;
        QSize picture; // recorded for the project; the painted one when empty
        QString unreadable; // the message's file list; empty: the painting is refused
    };
    // The standard mask is named before the texture mask, and the text must match the end of the
    // message exactly.
    const QString both = QStringLiteral("StandardMask03.dat, TextureMask12.dat");
    // The painted picture is 64 x 48. A claim of 32 x 24 passes the picture check but needs 1536
    // bytes where the file has 6144. For 128 x 96 the recorded picture grows too; otherwise the
    // picture check would refuse it before the file sizes are compared.
    const Case cases[] = {
        {"masks one column wider than the picture", CSePa_MaskContainer::ID_RESOLUTION, {65, 48}, {}, {}},
        {"masks one row taller than the picture", CSePa_MaskContainer::ID_RESOLUTION, {64, 49}, {}, {}},
        {"composite images beyond the picture", CSePa_ImageContainer::ID_COMPOSITE_RESOLUTION, {64, 4800}, {}, {}},
        {"masks smaller than their files", CSePa_MaskContainer::ID_RESOLUTION, {32, 24}, {}, both},
        {"masks larger than their files", CSePa_MaskContainer::ID_RESOLUTION, {128, 96}, {128, 96}, both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round paints and saves afresh, so the refused load and the changed sizes of the
        // round before do not carry over.
        PaintTwo();
        Save();
        {
            QSettings ini(Folder() + QStringLiteral("/SelectivePainter.ini"), QSettings::IniFormat);
            ini.setValue(c.key, c.size);
        }
        if (!c.picture.isEmpty()) {
            QSettings project(home() + QStringLiteral("/work.colorLumetra"), QSettings::IniFormat);
            project.setValue(QStringLiteral("ExposureSeries/Width"), c.picture.width());
            project.setValue(QStringLiteral("ExposureSeries/Height"), c.picture.height());
        }
        m_Messages.clear();
        Load();
        ASSERT_EQ(m_Messages.size(), 1);
        if (c.unreadable.isEmpty()) {
            EXPECT_TRUE(m_Messages[0].contains(QStringLiteral("Failure during IO process detected"))) << m_Messages[0].toStdString();
            EXPECT_FALSE(Masks().IsCreated());
            // A bad size in either container leaves both of them uncreated.
            EXPECT_FALSE(m_pPainter->GetImageContainer()->IsCreated());
            // The checks below read mask buffers, which a refused painting does not have.
            continue;
        }
        EXPECT_TRUE(m_Messages[0].endsWith(c.unreadable)) << m_Messages[0].toStdString();
        // The claimed size is accepted here; only the contents are rejected, and the masks come
        // back unoccupied.
        ASSERT_EQ(Masks().GetSize(), Helper::CSize(c.size.width(), c.size.height()));
        EXPECT_FALSE(Mask(D::eTYPE_STANDARD, 3).m_pParam->bOccupied);
        EXPECT_FALSE(Mask(D::eTYPE_TEXTURE, 12).m_pParam->bOccupied);
        const CSePa_MaskBuffer& m = Mask(D::eTYPE_STANDARD, 3);
        EXPECT_EQ(std::count(m.GetData(), m.GetData() + c.size.width() * c.size.height(), 0),
                  c.size.width() * c.size.height()) << "nothing of a file of another size is taken";
    }
}

// A save killed between its renames: the load takes the complete folder.
TEST_F(SePaProjectTest, InterruptedSaveLeavesALoadablePainting)
{
    PaintTwo();
    Save();
    // Killed after the old folder was parked, before the new one moved in.
    ASSERT_TRUE(QDir().rename(Folder(), Folder() + QStringLiteral(".new")));
    // The load reads the .new folder where it is and does not move it: the next step still finds
    // it there.
    Load();
    EXPECT_TRUE(Mask(D::eTYPE_STANDARD, 3).m_pParam->bOccupied);
    // Killed while the new folder was written: the parked one stands.
    ASSERT_TRUE(QFile::remove(Folder() + QStringLiteral(".new/SelectivePainter.ini")));
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral(".old")));
    ASSERT_TRUE(QFile::copy(Folder() + QStringLiteral(".new/StandardMask03.dat"),
                            Folder() + QStringLiteral(".old/StandardMask03.dat")));
    {
        // The least a loadable folder needs here: the version, the mask size and one occupied
        // mask. Texture mask 12 is not listed, so its absence raises no message.
        QSettings s(Folder() + QStringLiteral(".old/SelectivePainter.ini"), QSettings::IniFormat);
        s.setValue(QStringLiteral("VersionMajor"), 2);
        s.setValue(QStringLiteral("MaskResolution"), QSize(64, 48));
        s.setValue(QStringLiteral("Mask_Standard_03/bOccupied"), true);
    }
    Load();
    // The messages were not cleared in between, so this covers both loads.
    EXPECT_TRUE(m_Messages.isEmpty()) << m_Messages.join('\n').toStdString();
    EXPECT_GT(At(D::eTYPE_STANDARD, 3, 20, 20), 60000);
    // The next save cleans both up.
    Save();
    EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("/StandardMask03.dat")));
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral(".new")));
}
