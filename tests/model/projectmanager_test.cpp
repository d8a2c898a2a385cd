/*
 * Tests saving, opening and resetting projects through CProjectManager, with a fake participant
 * that stores one value and one picture and a fake host that answers dialogs and counts messages.
 * A typical case fills the participant, saves, wipes the participant, opens the file in a new
 * manager and compares what came back. Real files in a temporary folder are used throughout, so
 * damage can be done to them between the two halves. Saves are also made to fail or die at named
 * steps through the manager's fault hook, which is static and has to be cleared again.
 */
#include "project/projectmanager.h"

#include "project/databufferstore.h"

#include "Helper_ImageBuffer.h"
#include "MP_settings.h"
#include "engine_settings_fixture.h"
#include "ini_claim.h"
#include "model_test_app.h"
#include "project.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace {

// A participant with a value and a picture, written through the image-buffer
// batch like the real ones; it validates what it reads and throws on damage.
class FakeParticipant : public IProject
{
public:
    int m_iValue = 0;
    Helper::CRGB48Buffer m_Picture;
    // Makes SaveProject throw before it has written anything, to stand for a participant that
    // fails during a save.
    bool m_bThrowOnSave = false;

    // Fills the picture with a pattern that depends on position and value. With value 11 the first
    // samples are 341 and 8260; with value 12 each would be 31 higher, modulo 65536. Even at 300 x
    // 200 the largest i * 7919 is 1425412081, which still fits an int.
    void Fill(int value, int width, int height)
    {
        m_iValue = value;
        m_Picture.tCreate(Helper::CSize(width, height));
        unsigned short* p = m_Picture.GetData();
        for (int i = 0; i < width * height * 3; ++i)
            p[i] = static_cast<unsigned short>((i * 7919 + value * 31) & 0xFFFF);
    }
    void Clear()
    {
        m_iValue = 0;
        m_Picture.Destroy();
    }
    // Returns a copy of the samples, so a test can keep them past Clear or a reload. Without a
    // picture the result is empty, which the tests use to see that nothing was loaded.
    std::vector<unsigned short> Pixels() const
    {
        const unsigned short* p = m_Picture.GetData();
        return p ? std::vector<unsigned short>(p, p + size_t(m_Picture.GetWidth()) * m_Picture.GetHeight() * 3)
                 : std::vector<unsigned short>();
    }

    void SaveProject(QSettings& settings, const QString& dataFolder) const override
    {
        if (m_bThrowOnSave)
            throw Helper::CExceptionIOFailure();
        settings.setValue("Fake/Value", m_iValue);
        settings.setValue("Fake/Width", m_Picture.GetWidth());
        settings.setValue("Fake/Height", m_Picture.GetHeight());
        // Without a picture the three settings are written but no data file.
        if (!m_Picture.GetData())
            return;
        Helper::CImageBufferIO<Helper::CRGB48Buffer> io;
        // The queue takes pointers to non-const buffers, as loading needs them, while this method
        // is const; hence the cast.
        io.Queue().append({dataFolder + "/fake.dat", const_cast<Helper::CRGB48Buffer*>(&m_Picture)});
        io.tSetUpIOBuffer();
        io.tSaveIOBuffer();
    }
    // Reads into a local buffer first and touches the members after the read has succeeded. An
    // exception from the buffer store therefore leaves value and picture as they were.
    void LoadProject(QSettings& settings, const QString& dataFolder) override
    {
        const int width = settings.value("Fake/Width", 0).toInt();
        const int height = settings.value("Fake/Height", 0).toInt();
        Helper::CRGB48Buffer loaded;
        // A missing or zero size means a project without a picture, so no data file is looked for.
        if (width > 0 && height > 0) {
            loaded.tCreate(Helper::CSize(width, height));
            Helper::CImageBufferIO<Helper::CRGB48Buffer> io;
            io.Queue().append({dataFolder + "/fake.dat", &loaded});
            io.tSetUpIOBuffer();
            io.tLoadIOBuffer();
        }
        m_iValue = settings.value("Fake/Value", 0).toInt();
        m_Picture.Destroy();
        if (loaded.GetData()) {
            m_Picture.tCreate(loaded.GetSize());
            // Six bytes per pixel: three channels of two bytes. A 5 x 3 picture copies 90 bytes.
            std::memcpy(m_Picture.GetData(), loaded.GetData(), size_t(width) * height * 6);
        }
    }
};

// Stands in for the user interface: the answers to questions are set by the test beforehand, and
// each message shown is counted or kept so the test can check it afterwards.
class FakeHost : public IProjectHost
{
public:
    FakeParticipant* m_pParticipant = nullptr;
    bool m_bSeries = false;
    // Answer to the save question: 1 saves first, 0 discards the changes, -1 cancels the whole
    // action.
    int m_iAnswer = 0;
    QString m_strSaveName;
    QString m_strOpenName;
    bool m_bSafety = true;
    int m_iIncomplete = 0;
    int m_iIncompatible = 0;
    int m_iExampleRefused = 0;
    int m_iQuestions = 0;
    QStringList m_SaveFailures;
    // Starts at -2, a value apart from the manager's -1 for "no undo points", so a level that was
    // never set can be told from one set to none.
    int m_iUndoLevel = -2;
    std::vector<std::pair<int, QString>> m_Timeline;
    QStringList m_EverySection; // what every writer wrote
    // Mutable because ProjectSections is const but has to count its calls.
    mutable int m_iChecks = 0;

    int AskSaveQuestion(bool) override
    {
        ++m_iQuestions;
        return m_iAnswer;
    }
    void ShowExampleNotOverwritable() override { ++m_iExampleRefused; }
    void ShowProjectIncomplete() override { ++m_iIncomplete; }
    void ShowProjectIncompatible() override { ++m_iIncompatible; }
    void ShowSaveFailed(const QString& text) override { m_SaveFailures << text; }
    QString AskSaveFileName(const QString&, const QString&) override { return m_strSaveName; }
    QString AskOpenFileName(const QString&, const QString&) override { return m_strOpenName; }
    bool SafetyQuestionsOn() const override { return m_bSafety; }
    bool HasSeries() const override { return m_bSeries; }
    void CreateSeries() override { m_bSeries = true; }
    // Clears the participant as well, so a finished reset can be seen by its value being 0.
    void DeleteSeries() override
    {
        m_bSeries = false;
        if (m_pParticipant)
            m_pParticipant->Clear();
    }
    bool SeriesHasPictures() const override { return m_pParticipant && m_pParticipant->m_Picture.GetData(); }
    QStringList ProjectSections() const override
    {
        ++m_iChecks; // asked once by each check of a file
        return m_EverySection;
    }
    void SetUndoLevel(int level) override { m_iUndoLevel = level; }
    void AddTimelineItem(const QByteArray& thumbnail, int index, const QString& label, bool) override
    {
        // Label and thumbnail size are joined into one string, so a single comparison checks both:
        // label "t0" with 115200 bytes becomes "t0115200".
        m_Timeline.emplace_back(index, label + QString::number(thumbnail.size()));
    }
};

// Creates the parent folders as needed and replaces an existing file. A failed open ends this
// helper alone; the calling test is marked as failed but runs on.
void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Gives each test its own user folder, photo folder, fake host and participant, and one manager
// tied to them. The engine settings that affect storing are set to known values first.
class ProjectManagerTest : public EngineSettingsTest
{
protected:
    void SetUp() override
    {
        ModelTestApp();
        EngineSettingsTest::SetUp();
        MP_UI_SetBufferCompressionMode(1);
        MP_UI_SetCompressionLevel(1);
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetSaveTimeLineMode(1);
        MP_UI_SetAskForSaveProjectMode(1);
        ASSERT_TRUE(m_Dir.isValid());
        // The image-buffer batches of the participant work through this global service, so it must
        // be in place before the first save or load.
        Helper::SetDataBufferService(&m_Service);
        m_strUser = m_Dir.filePath("home/Zarod Lumetra 6 Pro");
        QDir().mkpath(m_strUser);
        QDir().mkpath(m_Dir.filePath("photos"));
        // One undo point exists from the start, so tests that set the undo level to 0 have
        // something to carry along.
        WriteFile(m_strUser + "/temp0/undo.dat", QByteArray(115200, 'u'));
        m_Host.m_pParticipant = &m_Participant;
        m_pManager = std::make_unique<CProjectManager>(m_Host, m_strUser);
        m_strProject = m_Dir.filePath("photos/Trip.colorLumetra");
    }
    void TearDown() override
    {
        // The hook is global. Clearing it here keeps it from reaching the next test when an ASSERT
        // left a test with the hook still set.
        CProjectManager::SetFaultHook(nullptr);
        Helper::SetDataBufferService(nullptr);
        // Some tests change the split setting, which is global too.
        DataBufferSettings() = SDataBufferSettings();
        EngineSettingsTest::TearDown();
    }

    // Loaded work with unsaved changes, as after loading pictures.
    void Work(int value, int width = 5, int height = 3)
    {
        m_Participant.Fill(value, width, height);
        m_Host.m_bSeries = true;
        // No real pictures are loaded here, so the two flags that loading would set are set by
        // hand.
        m_pManager->SetCanSaveAs(true);
        m_pManager->SetUnsavedChanges(true);
    }
    // Sets the target directly and saves, which bypasses the name dialog and the protection of
    // example projects. The result is false when the save failed.
    bool SaveAs(const QString& path)
    {
        m_pManager->m_strProjectFile = path;
        return m_pManager->saveProjectFile();
    }
    // Opens path in a fresh manager, as a new start of the program would.
    bool OpenFresh(const QString& path)
    {
        // Series and participant are emptied first, so whatever is found after the open must have
        // come from the disk.
        m_Host.m_bSeries = false;
        m_Participant.Clear();
        m_pManager = std::make_unique<CProjectManager>(m_Host, m_strUser);
        return m_pManager->openProject(path);
    }

    QTemporaryDir m_Dir;
    QString m_strUser;
    QString m_strProject;
    CDataBufferService m_Service;
    FakeParticipant m_Participant;
    FakeHost m_Host;
    // Declared last and so destroyed first, while the host it refers to still exists.
    std::unique_ptr<CProjectManager> m_pManager;
};

TEST_F(ProjectManagerTest, RoundTripKeepsEveryPixelForEachStoreSetting)
{
    struct Case { int compression; int level; bool split; int width; int height; };
    // The cases mix uncompressed and compressed stores, levels from -1 to 9, split and unsplit
    // compression, and sizes down to a single pixel, where there is very little data to divide.
    const Case cases[] = {{1, 1, true, 1, 1}, {1, 9, false, 7, 5}, {0, 0, true, 100, 100},
                          {1, -1, true, 7, 5}, {0, 0, false, 1, 1}, {1, 6, false, 100, 100}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        MP_UI_SetBufferCompressionMode(c.compression);
        MP_UI_SetCompressionLevel(c.level);
        DataBufferSettings().m_bMultithreadCompression = c.split;
        Work(100 + index, c.width, c.height);
        // Taken before the save, since OpenFresh wipes the participant.
        const auto pixels = m_Participant.Pixels();
        // The index is raised here, after it was used for the value, which is why the check below
        // subtracts 1: the first case is filled with 100 and compared with 100 + 1 - 1.
        const QString path = m_Dir.filePath(QStringLiteral("photos/p%1.colorLumetra").arg(index++));
        ASSERT_TRUE(SaveAs(path));
        EXPECT_FALSE(m_pManager->HasUnsavedChanges());

        ASSERT_TRUE(OpenFresh(path));
        EXPECT_EQ(m_Participant.m_iValue, 100 + index - 1);
        EXPECT_EQ(m_Participant.Pixels(), pixels);
        EXPECT_EQ(m_pManager->m_strProjectFile, path);
        // A file written by the current save carries mode 8; one without the key opens as mode 3,
        // as the version test shows.
        EXPECT_EQ(m_pManager->m_iSaveMode, 8);
        EXPECT_FALSE(m_pManager->HasUnsavedChanges());
        EXPECT_TRUE(m_pManager->CanSaveAs());
    }
    // Nothing of the staging is left beside the projects.
    for (const QString& name : QDir(m_Dir.filePath("photos")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        EXPECT_FALSE(name.endsWith(".new") || name.endsWith(".old")) << name.toStdString();
}

// Reads the saved file with an unrelated INI parser, so a file that merely QSettings understands
// would not pass.
TEST_F(ProjectManagerTest, ProjectFileIsReadByPythonConfigparser)
{
    Work(7);
    ASSERT_TRUE(SaveAs(m_strProject));
    const char* script =
        "import configparser, sys\n"
        "c = configparser.ConfigParser()\n"
        "c.read(sys.argv[1])\n"
        "g = c['General']\n"
        "print(g['Version'], g['SaveMode'], g['PostProcessing'], g['IsActualProjectUndo'], g['Sections'],\n"
        "      c['Fake']['Value'])\n";
    QProcess python;
    python.start("python3", {"-c", script, m_strProject});
    ASSERT_TRUE(python.waitForFinished(20000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // Version, save mode, the two flags, the list of sections and the participant's own value, in
    // the order of the script's print.
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "300 8 false false Fake 7");
}

TEST_F(ProjectManagerTest, UndoPointsTravelWithTheProjectAndStaleOnesGo)
{
    // Three undo points with different bytes and the labels t0, t1 and t2.
    for (int i = 0; i < 3; ++i) {
        WriteFile(m_strUser + QStringLiteral("/temp%1/undo.dat").arg(i), QByteArray(115200, char(i)));
        // The temporary QSettings writes its file when it is destroyed at the end of the
        // statement, so the label is on disk before the save copies it.
        QSettings(m_strUser + QStringLiteral("/temp%1/datetime.ini").arg(i), QSettings::IniFormat)
            .setValue("datetime", QStringLiteral("t%1").arg(i));
    }
    Work(1);
    // The level is the index of the last point, so 2 carries temp0, temp1 and temp2.
    m_pManager->m_iUndoLevel = 2;
    ASSERT_TRUE(SaveAs(m_strProject));
    const QString data = m_Dir.filePath("photos/Trip.colordata");
    EXPECT_TRUE(QFileInfo::exists(data + "/temp2/undo.dat"));
    EXPECT_EQ(QSettings(data + "/timeline.ini", QSettings::IniFormat).value("undolevel").toInt(), 2);

    // A shorter timeline drops the stale copies; foreign files stay.
    WriteFile(data + "/notes.txt", "mine");
    // Level 0 keeps temp0 alone; the copies of the longer timeline have to go.
    m_pManager->m_iUndoLevel = 0;
    ASSERT_TRUE(SaveAs(m_strProject));
    EXPECT_TRUE(QFileInfo::exists(data + "/temp0/undo.dat"));
    EXPECT_FALSE(QFileInfo::exists(data + "/temp1"));
    EXPECT_TRUE(QFileInfo::exists(data + "/notes.txt"));

    // Opening brings the points back into the user folder and the timeline.
    QDir(m_strUser + "/temp0").removeRecursively();
    ASSERT_TRUE(OpenFresh(m_strProject));
    EXPECT_EQ(m_Host.m_iUndoLevel, 0);
    EXPECT_TRUE(QFileInfo::exists(m_strUser + "/temp0/undo.dat"));
    ASSERT_EQ(m_Host.m_Timeline.size(), 1u);
    EXPECT_EQ(m_Host.m_Timeline[0].second, "t0115200");

    // Without timeline saving: no timeline.ini, old copies stay unread.
    MP_UI_SetSaveTimeLineMode(0);
    ASSERT_TRUE(SaveAs(m_strProject));
    EXPECT_FALSE(QFileInfo::exists(data + "/timeline.ini"));
    EXPECT_TRUE(QFileInfo::exists(data + "/temp0/undo.dat"));
}

// An undo point's label file or the timeline file in the data folder with a
// value whose decoding would ask for gigabytes reads as a missing one: the
// point comes back without its label, or the timeline is not recovered.
TEST_F(ProjectManagerTest, UndoFilesWithAValueClaimingGigabytesReadAsMissing)
{
    QSettings(m_strUser + "/temp0/datetime.ini", QSettings::IniFormat).setValue("datetime", "t0");
    Work(1);
    m_pManager->m_iUndoLevel = 0;
    ASSERT_TRUE(SaveAs(m_strProject));
    const QString data = m_Dir.filePath("photos/Trip.colordata");
    // An INI line with an unrelated key. The wanted key beside it stays valid, so the tests show
    // that the file as a whole is refused and not just that one value.
    const QByteArray claim = "Note=" + TestSupport::IniValueClaimingGigabytes() + "\n";

    WriteFile(data + "/temp0/datetime.ini", "[General]\ndatetime=t0\n" + claim);
    QDir(m_strUser + "/temp0").removeRecursively();
    // The host lives on through several opens and collects timeline items, so earlier ones must be
    // dropped before counting.
    m_Host.m_Timeline.clear();
    ASSERT_TRUE(OpenFresh(m_strProject));
    ASSERT_EQ(m_Host.m_Timeline.size(), 1u);
    // Had the label file been read, this would be "t0115200".
    EXPECT_EQ(m_Host.m_Timeline[0].second, "115200") << "the thumbnail without a label";

    WriteFile(data + "/timeline.ini", "[General]\nundolevel=0\n" + claim);
    QDir(m_strUser + "/temp0").removeRecursively();
    m_Host.m_Timeline.clear();
    // The project itself still opens; just its timeline is given up.
    ASSERT_TRUE(OpenFresh(m_strProject));
    EXPECT_TRUE(m_Host.m_Timeline.empty());
    // With no readable timeline no point is copied back, so the folder removed above stays away.
    EXPECT_FALSE(QFileInfo::exists(m_strUser + "/temp0/undo.dat"));
}

// A save that fails at any step leaves the old project as it was, reports,
// and keeps the work unsaved.
TEST_F(ProjectManagerTest, FailedSaveLeavesTheOldProject)
{
    Work(11, 9, 4);
    m_pManager->m_iUndoLevel = 0;
    ASSERT_TRUE(SaveAs(m_strProject));
    const auto oldPixels = m_Participant.Pixels();
    // The names are those the manager hands to the fault hook, except "throw", for which the
    // participant is told to throw instead.
    const char* steps[] = {"carry", "participants", "undo", "ini", "park", "data", "file", "throw"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        // Static, so that the hook below can read it without a capture.
        static const char* s_failAt;
        s_failAt = step;
        // Returning false makes the save fail at that step; true lets it go on.
        CProjectManager::SetFaultHook([](const char* at) { return std::strcmp(at, s_failAt) != 0; });
        // The new work differs from the saved one in value and in size, so leftovers of either
        // would show in the comparison.
        Work(22, 3, 3);
        m_pManager->m_iUndoLevel = 0;
        m_Participant.m_bThrowOnSave = std::strcmp(step, "throw") == 0;
        m_Host.m_SaveFailures.clear();
        EXPECT_FALSE(SaveAs(m_strProject));
        EXPECT_EQ(m_Host.m_SaveFailures.size(), 1);
        EXPECT_TRUE(m_pManager->HasUnsavedChanges());
        // Both faults are switched off before the reopen, which must run undisturbed.
        m_Participant.m_bThrowOnSave = false;
        CProjectManager::SetFaultHook(nullptr);

        ASSERT_TRUE(OpenFresh(m_strProject));
        EXPECT_EQ(m_Participant.m_iValue, 11);
        EXPECT_EQ(m_Participant.Pixels(), oldPixels);
    }
}

// The save runs in a child process that dies at one step; afterwards the
// project opens as either the old or the new one, never a mix or nothing.
TEST_F(ProjectManagerTest, SaveKilledAtAnyStepLeavesOldOrNewProject)
{
    Work(11, 9, 4);
    m_pManager->m_iUndoLevel = 0;
    ASSERT_TRUE(SaveAs(m_strProject));
    const auto oldPixels = m_Participant.Pixels();
    const char* steps[] = {"carry", "participants", "undo", "ini", "park", "data", "file"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        // Done before the fork, so the child inherits this work in memory and the parent knows
        // which pixels the new project would have.
        Work(22, 3, 3);
        m_pManager->m_iUndoLevel = 0;
        const auto newPixels = m_Participant.Pixels();
        static const char* s_dieAt;
        s_dieAt = step;
        const pid_t child = fork();
        if (child == 0) {
            CProjectManager::SetFaultHook([](const char* at) {
                // Status 0 means that the named step was reached. _exit skips destructors, which
                // in the child would otherwise delete the temporary folder the parent still needs.
                if (std::strcmp(at, s_dieAt) == 0)
                    _exit(0);
                return true;
            });
            SaveAs(m_strProject);
            // Reached when the save ended without meeting the step; status 1 then fails the
            // parent's check, so a renamed or dropped step cannot pass unnoticed.
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        ASSERT_TRUE(OpenFresh(m_strProject));
        // Value and pixels must both belong to the same state; the old value with the new picture
        // fits neither.
        const bool isOld = m_Participant.m_iValue == 11 && m_Participant.Pixels() == oldPixels;
        const bool isNew = m_Participant.m_iValue == 22 && m_Participant.Pixels() == newPixels;
        EXPECT_TRUE(isOld || isNew);
        // The next save after a crash works and cleans up.
        Work(11, 9, 4);
        ASSERT_TRUE(SaveAs(m_strProject));
        // Exactly the project file and its data folder may remain; any staged or parked copy would
        // raise the count.
        EXPECT_EQ(QDir(m_Dir.filePath("photos")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
    }
}

TEST_F(ProjectManagerTest, DamagedProjectsFailToOpenWithAMessage)
{
    Work(5, 6, 6);
    ASSERT_TRUE(SaveAs(m_strProject));
    const QString data = m_Dir.filePath("photos/Trip.colordata");
    // Each damage function gets the project file and the data folder. In the case with the
    // enlarged width, the file claims 60 x 6 pixels, 2160 bytes, while 216 bytes were stored for 6
    // x 6.
    struct Case { const char* what; void (*damage)(const QString& project, const QString& data); };
    const Case cases[] = {
        {"piece missing", [](const QString&, const QString& d) { QFile::remove(d + "/fake.dat3"); }},
        {"piece short", [](const QString&, const QString& d) { QFile::resize(d + "/fake.dat", 6); }},
        {"size in file larger than the data",
         [](const QString& p, const QString&) { QSettings(p, QSettings::IniFormat).setValue("Fake/Width", 60); }},
        {"data folder missing", [](const QString&, const QString& d) { QDir(d).removeRecursively(); }},
        {"project file missing", [](const QString& p, const QString&) { QFile::remove(p); }},
        {"a value claiming gigabytes",
         [](const QString& p, const QString&) {
             // Appended at the end, so the line falls into the last section and leaves the keys
             // before it intact.
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("Note=" + TestSupport::IniValueClaimingGigabytes() + "\n");
         }},
    };
    const QString backup = m_Dir.filePath("backup");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(backup).removeRecursively();
        // Every case starts from the same intact project: it is copied away here and put back at
        // the end of the round.
        ASSERT_TRUE(CFolderOperations::copyDir(data, backup + "/data", true));
        ASSERT_TRUE(QFile::copy(m_strProject, backup + "/p"));
        c.damage(m_strProject, data);
        m_Host.m_iIncomplete = 0;
        EXPECT_FALSE(OpenFresh(m_strProject));
        // One message per failed open, neither none nor several.
        EXPECT_EQ(m_Host.m_iIncomplete, 1);
        // A failed open must leave an empty state: no project name, no series and no part of a
        // picture.
        EXPECT_TRUE(m_pManager->m_strProjectFile.isEmpty());
        EXPECT_FALSE(m_Host.m_bSeries);
        EXPECT_TRUE(m_Participant.Pixels().empty());
        // The damaged files are removed before the restore, since QFile::copy does not overwrite
        // an existing file.
        QDir(data).removeRecursively();
        QFile::remove(m_strProject);
        ASSERT_TRUE(CFolderOperations::copyDir(backup + "/data", data, true));
        ASSERT_TRUE(QFile::copy(backup + "/p", m_strProject));
    }
}

// A file is held to the sections it names as written with, and to what
// every writer wrote; a file of an older writer, which names none, opens
// without the sections its writer did not have yet.
TEST_F(ProjectManagerTest, AFileIsHeldToTheSectionsItWasWrittenWith)
{
    // The host now demands this section of each project file, whether or not the file lists it.
    m_Host.m_EverySection = {"Fake"};
    Work(5, 6, 6);
    ASSERT_TRUE(SaveAs(m_strProject));
    QFile file(m_strProject);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    // The ASSERT inside leaves just the lambda, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test when the file could not be opened.
    const auto rewrite = [&](const QByteArray& bytes) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
    };
    const struct
    {
        const char* what;
        void (*edit)(QSettings& ini);
        bool opens;
    } cases[] = {
        {"as written", [](QSettings&) {}, true},
        {"names a section it lacks", [](QSettings& ini) { ini.setValue("Sections", QStringList{"Fake", "Look"}); },
         false},
        {"an older writer's, naming none", [](QSettings& ini) { ini.remove("Sections"); }, true},
        {"an older writer's, without what every writer wrote",
         [](QSettings& ini) {
             ini.remove("Sections");
             ini.remove("Fake");
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(rewrite(saved));
        {
            // The inner scope makes QSettings write its changes to disk before the project is
            // opened.
            QSettings ini(m_strProject, QSettings::IniFormat);
            c.edit(ini);
        }
        m_Host.m_iIncomplete = 0;
        m_Host.m_iChecks = 0;
        EXPECT_EQ(OpenFresh(m_strProject), c.opens);
        EXPECT_EQ(m_Host.m_iIncomplete, c.opens ? 0 : 1);
        // A refused file must not reach the participant, which OpenFresh has set to 0.
        EXPECT_EQ(m_Participant.m_iValue, c.opens ? 5 : 0);
        EXPECT_EQ(m_Host.m_iChecks, 1) << "one open, one check of its file";
    }

    // Cut anywhere before its first section is whole, the file is refused
    // as damaged: the names it was written with come first.
    ASSERT_NO_FATAL_FAILURE(rewrite(saved));
    // Position just behind the closing bracket, as the searched text has 7 characters.
    const qsizetype sections = saved.indexOf("\n[Fake]") + 7;
    // Confirms that the section list lies inside the range that is cut below; otherwise the loop
    // would not test what it is meant to.
    ASSERT_GT(sections, saved.indexOf("Sections="));
    // Runs from the empty file to one that ends in "[Fake" without its bracket.
    for (qsizetype length = 0; length < sections; ++length) {
        SCOPED_TRACE(length);
        ASSERT_NO_FATAL_FAILURE(rewrite(saved.left(length)));
        m_Host.m_iIncomplete = 0;
        EXPECT_FALSE(OpenFresh(m_strProject));
        EXPECT_EQ(m_Host.m_iIncomplete, 1);
    }
}

TEST_F(ProjectManagerTest, VersionAndSaveModeKeys)
{
    Work(5);
    ASSERT_TRUE(SaveAs(m_strProject));
    // One above the 300 that a save writes: a newer file is refused with its own message, not as
    // incomplete.
    QSettings(m_strProject, QSettings::IniFormat).setValue("Version", 301);
    EXPECT_FALSE(OpenFresh(m_strProject));
    EXPECT_EQ(m_Host.m_iIncompatible, 1);
    {
        QSettings ini(m_strProject, QSettings::IniFormat);
        ini.setValue("Version", 300);
        ini.remove("SaveMode");
    }
    EXPECT_TRUE(OpenFresh(m_strProject));
    // A file without the key is taken as mode 3.
    EXPECT_EQ(m_pManager->m_iSaveMode, 3);
    QSettings(m_strProject, QSettings::IniFormat).remove("Version");
    // A missing version does not prevent opening, unlike one that is too high.
    EXPECT_TRUE(OpenFresh(m_strProject));
}

TEST_F(ProjectManagerTest, SiblingProjectsAreRecognisedByTheirEndingOnly)
{
    Work(9);
    const QString sibling = m_Dir.filePath("photos/Old.photoLumetra");
    ASSERT_TRUE(SaveAs(sibling));
    // The data folder follows the ending of the project file: .photoLumetra goes with .photodata,
    // .colorLumetra with .colordata.
    EXPECT_TRUE(QFileInfo(m_Dir.filePath("photos/Old.photodata")).isDir());
    ASSERT_TRUE(OpenFresh(sibling));
    EXPECT_EQ(m_Participant.m_iValue, 9);
    // After opening a sibling the manager holds the name with its own ending, so the next save
    // goes to a new file beside the sibling.
    EXPECT_EQ(m_pManager->m_strProjectFile, m_Dir.filePath("photos/Old.colorLumetra"));

    // ".photoLumetra" inside a folder name does not make a sibling project.
    QDir().mkpath(m_Dir.filePath("x.photoLumetra"));
    const QString inFolder = m_Dir.filePath("x.photoLumetra/P.colorLumetra");
    Work(10);
    ASSERT_TRUE(SaveAs(inFolder));
    // Had the ending been replaced anywhere in the path, the folder name would have changed too
    // and the data would lie elsewhere.
    EXPECT_TRUE(QFileInfo(m_Dir.filePath("x.photoLumetra/P.colordata")).isDir());
    ASSERT_TRUE(OpenFresh(inFolder));
    EXPECT_EQ(m_pManager->m_strProjectFile, inFolder);
}

// The save question: a save that does not happen cancels what follows.
TEST_F(ProjectManagerTest, SaveQuestionOnResetAndOpen)
{
    // resetDone is the expected result of newProject, and questions is how often the user is
    // asked.
    struct Case { const char* what; int answer; QString saveName; bool fail; bool safety; bool resetDone;
                  int questions; };
    const QString target = m_Dir.filePath("photos/Asked");
    const Case cases[] = {
        {"no discards", 0, {}, false, true, true, 1},
        {"cancel keeps the work", -1, {}, false, true, false, 1},
        {"yes with a cancelled name dialog keeps the work", 1, {}, false, true, false, 1},
        {"yes with a failing save keeps the work", 1, target, true, true, false, 1},
        {"yes saves, then resets", 1, target, false, true, true, 1},
        {"safety questions off: no question", -1, {}, false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(target + ".colorLumetra");
        // A new manager has no project file yet, so answering yes leads through the name dialog,
        // where an empty name means cancelled.
        m_pManager = std::make_unique<CProjectManager>(m_Host, m_strUser);
        Work(3);
        m_Host.m_iAnswer = c.answer;
        m_Host.m_strSaveName = c.saveName;
        m_Host.m_bSafety = c.safety;
        m_Host.m_iQuestions = 0;
        // This hook fails the save at whichever step asks first.
        CProjectManager::SetFaultHook(c.fail ? CProjectManager::FaultHook([](const char*) { return false; }) : nullptr);
        EXPECT_EQ(m_pManager->newProject(), c.resetDone);
        CProjectManager::SetFaultHook(nullptr);
        EXPECT_EQ(m_Host.m_iQuestions, c.questions);
        // The series is gone exactly when the reset went through; after a cancel or failed save it
        // must still be there.
        EXPECT_EQ(m_Host.m_bSeries, !c.resetDone);
        EXPECT_EQ(m_Participant.m_iValue, c.resetDone ? 0 : 3);
        if (c.answer == 1 && !c.fail && !c.saveName.isEmpty()) {
            EXPECT_TRUE(QFileInfo::exists(target + ".colorLumetra"));
        }
        if (c.resetDone) {
            EXPECT_TRUE(m_pManager->m_strProjectFile.isEmpty());
            EXPECT_FALSE(m_pManager->HasUnsavedChanges());
            EXPECT_FALSE(m_pManager->CanSaveAs());
            EXPECT_EQ(m_pManager->m_iUndoLevel, -1);
        }
    }

    // Opening another project over unsaved work: cancel opens nothing.
    m_Host.m_bSafety = true;
    Work(4);
    ASSERT_TRUE(SaveAs(m_strProject));
    // Unsaved work with value 6 now lies over the saved project with value 4, so the value tells
    // which of the two is loaded.
    Work(6);
    m_Host.m_iAnswer = -1;
    EXPECT_FALSE(m_pManager->openProject(m_strProject));
    EXPECT_EQ(m_Participant.m_iValue, 6);
    // Discarding lets the open go on and replaces the work.
    m_Host.m_iAnswer = 0;
    EXPECT_TRUE(m_pManager->openProject(m_strProject));
    EXPECT_EQ(m_Participant.m_iValue, 4);
}

TEST_F(ProjectManagerTest, ExampleProjectsAreProtected)
{
    Work(8);
    ASSERT_TRUE(SaveAs(m_strProject));
    m_Host.m_bSeries = false;
    ASSERT_TRUE(m_pManager->openExampleProject(m_strProject));
    EXPECT_TRUE(m_pManager->m_bExampleProject);
    // Even with changes pending, an example is neither saved over nor asked about on reset.
    m_pManager->SetUnsavedChanges(true);
    EXPECT_FALSE(m_pManager->saveProject());
    EXPECT_EQ(m_Host.m_iExampleRefused, 1);
    m_Host.m_iQuestions = 0;
    EXPECT_TRUE(m_pManager->newProject());
    EXPECT_EQ(m_Host.m_iQuestions, 0);
    // The reset also lifts the protection, so the next project can be saved normally.
    EXPECT_FALSE(m_pManager->m_bExampleProject);
}

TEST_F(ProjectManagerTest, SaveAsAppendsTheExtension)
{
    Work(2);
    m_Host.m_strSaveName = m_Dir.filePath("photos/Named");
    // No project file is set, so a plain save asks for a name as well.
    ASSERT_TRUE(m_pManager->saveProject());
    EXPECT_EQ(m_pManager->m_strProjectFile, m_Dir.filePath("photos/Named.colorLumetra"));
    // The folder of the chosen file is remembered for the next dialog.
    EXPECT_EQ(m_Host.LastDialogPath(), m_Dir.filePath("photos"));
    // A name that already has the ending must not get it twice.
    m_Host.m_strSaveName = m_Dir.filePath("photos/Two.colorLumetra");
    ASSERT_TRUE(m_pManager->saveProjectAs());
    EXPECT_EQ(m_pManager->m_strProjectFile, m_Dir.filePath("photos/Two.colorLumetra"));
    EXPECT_TRUE(QFileInfo(m_Dir.filePath("photos/Two.colordata")).isDir());
}

} // namespace

namespace {

// A child process saves the project over and over, alternating two states,
// and is killed (SIGKILL) at a random moment; each time the project must
// open as one of the two states.
TEST_F(ProjectManagerTest, SigkillDuringRepeatedSavesLeavesAnOpenableProject)
{
    MP_UI_SetBufferCompressionMode(1);
    // A larger picture, 180000 samples, keeps each save busy longer, so that a kill has a better
    // chance to land inside one.
    Work(1, 300, 200);
    m_pManager->m_iUndoLevel = 0;
    ASSERT_TRUE(SaveAs(m_strProject));
    // Indexed by the value itself; slot 0 stays empty.
    std::vector<std::vector<unsigned short>> states(3);
    for (int v = 1; v <= 2; ++v) {
        Work(v, 300, 200);
        states[v] = m_Participant.Pixels();
    }
    // Seeded by process id, so the moments of the kills vary between runs.
    std::srand(static_cast<unsigned>(::getpid()));
    int opened[3] = {};
    int interrupted = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        // The child saves without end, and the parent kills it after 5 to just under 65
        // milliseconds.
        const pid_t child = fork();
        if (child == 0) {
            for (int i = 0;; ++i) {
                // Alternates between value 1 for even and value 2 for odd rounds.
                Work(1 + (i & 1), 300, 200);
                m_pManager->m_iUndoLevel = 0;
                SaveAs(m_strProject);
            }
        }
        ::usleep(static_cast<useconds_t>(5000 + std::rand() % 60000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The child must have died by the signal; an exit of its own would mean that its loop was
        // left.
        ASSERT_TRUE(WIFSIGNALED(status));
        const QString data = m_Dir.filePath("photos/Trip.colordata");
        // Staged or parked files show that the kill hit in the middle of a save. Checked before
        // the open, which may change what lies there.
        if (QFileInfo::exists(m_strProject + ".new") || QFileInfo::exists(data + ".new")
            || QFileInfo::exists(data + ".old"))
            ++interrupted;

        ASSERT_TRUE(OpenFresh(m_strProject));
        const int value = m_Participant.m_iValue;
        // Has to stop the test, since the value is the index into states below.
        ASSERT_TRUE(value == 1 || value == 2);
        EXPECT_EQ(m_Participant.Pixels(), states[value]);
        ++opened[value];
    }
    // The counts are printed and not checked, because they depend on timing.
    std::printf("opened state 1: %d, state 2: %d; killed mid-save: %d\n", opened[1], opened[2], interrupted);
}

} // namespace
