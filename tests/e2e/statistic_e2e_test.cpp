// The usage counters of real starts: a start with a photo counts the start,
// the single picture and its pixels in "statistic.ini", read back by
// Python's configparser, and a second start adds to the first's counts. The
// main window driven through its benchmark command (lumetra-project-driver)
// counts the opening.
#include "gui_test_support.h"
#include "offscreen_start_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace {

const QString kProgram = QStringLiteral(LUMETRA_BUILD_DIR "/bin/ColorLumetra");

class StatisticStarts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QFile::exists(kProgram)) << kProgram.toStdString();
        photo = home.path() + "/photo.png";
        ASSERT_EQ(QProcess::execute("convert", {"-size", "800x600", "plasma:fractal", "-seed", "7", photo}), 0)
            << "ImageMagick convert is needed";
    }

    // Starts the program on the photo, waits until the picture is loaded
    // and the window runs, and ends it as the desktop would.
    void startAndEnd()
    {
        QProcess process;
        QByteArray output;
        ASSERT_TRUE(E2E::StartOffscreen(process, home.path(), {photo}, output)) << output.toStdString();
        ASSERT_TRUE(E2E::Terminate(process));
        EXPECT_EQ(process.exitCode(), 0);
    }

    QJsonObject counters() const
    {
        return TestSupport::readIniWithPython(home.path() + "/Zarod Lumetra 6 Pro/statistic.ini")
            .value("General")
            .toObject();
    }

    QTemporaryDir home;
    QString photo;
};

TEST_F(StatisticStarts, AStartWithAPhotoIsCountedAndASecondStartAddsToIt)
{
    startAndEnd();
    QJsonObject keys = counters();
    ASSERT_EQ(keys.size(), 105) << QJsonDocument(keys).toJson().toStdString();
    EXPECT_EQ(keys.value("m_iProgramStarted").toString(), "1");
    EXPECT_EQ(keys.value("m_iSingleImagesLoaded").toString(), "1");
    EXPECT_EQ(keys.value("m_iLargestImageLoaded").toString(), "480000");
    EXPECT_EQ(keys.value("m_iWindowsResetted").toString(), "0") << "the start-up layout is no reset";
    EXPECT_EQ(keys.value("m_iRawDevMotiv0").toString(), "1");

    startAndEnd();
    keys = counters();
    EXPECT_EQ(keys.value("m_iProgramStarted").toString(), "2");
    EXPECT_EQ(keys.value("m_iSingleImagesLoaded").toString(), "2");
    EXPECT_EQ(keys.value("m_iLargestImageLoaded").toString(), "480000") << "a maximum, not a sum";
    EXPECT_EQ(keys.value("m_iWindowsResetted").toString(), "0");
    EXPECT_EQ(keys.value("m_iBenchmarkOpened").toString(), "0");

    QProcess driver;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LUMETRA_FORCE_CPU", "1");
    driver.setProcessEnvironment(env);
    driver.start(QStringLiteral(LUMETRA_BUILD_DIR "/bin/lumetra-project-driver"), {"benchmark", "1500"});
    ASSERT_TRUE(driver.waitForFinished(120000));
    EXPECT_TRUE(driver.readAllStandardOutput().contains("benchmark closed cancelled"));
    keys = counters();
    EXPECT_EQ(keys.value("m_iBenchmarkOpened").toString(), "1");
    EXPECT_EQ(keys.value("m_iProgramStarted").toString(), "3") << "the driver builds the main window as a start does";
}

} // namespace
