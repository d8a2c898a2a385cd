// Clone corrections in a project, through the main window's own commands
// (lumetra-project-driver): three corrections placed in the stencil painter
// with the mouse, saved, and the project opened again in a new program; and
// a project whose section was edited to a radius far out of range.
#include "driver_test_support.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSettings>

namespace {

class StencilProjectTest : public DriverProcessTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Prepare("1200x800"));
        // A real photo where the system has one, else the generated picture.
        const QString phone = QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG");
        if (QFile::exists(phone))
            picture = phone;
        project = dir.path() + "/Corrections.colorLumetra";
    }

    // Runs the driver; fails the test unless it ends with 0.
    QString runOk(const QStringList& args)
    {
        int code = -1;
        const QString out = run(args, &code);
        EXPECT_EQ(code, 0) << out.toStdString();
        return out;
    }
    static QStringList corrections(const QString& out)
    {
        QStringList lines;
        for (const QString& line : out.split('\n'))
            if (line.startsWith("correction"))
                lines << line;
        return lines;
    }
    // Pixels that differ by more than `fuzz` (ImageMagick's -fuzz).
    static long differing(const QString& a, const QString& b, const QString& fuzz = QStringLiteral("0"))
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start("compare", {"-metric", "AE", "-fuzz", fuzz, a, b, "null:"});
        EXPECT_TRUE(p.waitForFinished(60000));
        const QString out = QString::fromLatin1(p.readAll()).trimmed();
        bool ok = false;
        const long n = out.section(' ', 0, 0).toLong(&ok);
        EXPECT_TRUE(ok) << out.toStdString();
        return n;
    }
    static qint64 openMilliseconds(const QString& out)
    {
        const QRegularExpressionMatch m = QRegularExpression("opened in (\\d+) ms").match(out);
        EXPECT_TRUE(m.hasMatch()) << out.toStdString();
        return m.captured(1).toLongLong();
    }

    QString project;
};

TEST_F(StencilProjectTest, ThreeCorrectionsSavedAndReopenedGiveTheSamePicture)
{
    const QString before = dir.path() + "/before.png";
    const QString saved = dir.path() + "/saved.png";
    const QString reopened = dir.path() + "/reopened.png";
    const QString placed = runOk({"stencil-save", picture, project, saved, before});
    const QStringList records = corrections(placed);
    ASSERT_TRUE(placed.contains("corrections 3")) << placed.toStdString();
    // Each correction sits where it was placed, with a source the program
    // found, not on the picture's corner or the default centre.
    for (const QString& line : records.mid(1)) {
        const QStringList f = line.split(' ');
        ASSERT_GE(f.size(), 12) << line.toStdString();
        EXPECT_GT(f[3].toDouble(), 0.05) << line.toStdString();
        EXPECT_GT(f[4].toDouble(), 0.05) << line.toStdString();
        EXPECT_EQ(f.last(), "1") << line.toStdString();
    }
    {
        const QSettings file(project, QSettings::IniFormat);
        EXPECT_EQ(file.value("PostProcessingDock/StencilAmount").toInt(), 3);
        EXPECT_TRUE(file.value("PostProcessingDock/StencilActive").toBool());
    }

    const QString opened = runOk({"open-dump", project, reopened});
    EXPECT_EQ(corrections(opened), records);
    // The picture itself is stored packed, which moves single pixels by one
    // step of 255 between the two runs; a correction lost, moved or resized
    // changes its whole circle by far more than the 1 % allowed here.
    EXPECT_EQ(differing(saved, reopened, "1%"), 0);
    // ...and the corrections are in the picture at all.
    EXPECT_GT(differing(before, saved, "1%"), 200);
}

TEST_F(StencilProjectTest, ARadiusOfTenIsHeldToTheLargestOnOpening)
{
    const QString saved = dir.path() + "/saved.png";
    const QString held = dir.path() + "/held.png";
    const QString edited = dir.path() + "/edited.png";
    ASSERT_TRUE(runOk({"stencil-save", picture, project, saved}).contains("corrections 3"));

    // The same project with its smallest correction at the largest radius
    // the painter gives, and at 10 (written by hand or by a damaged save).
    const auto setRadius = [&](float radius) {
        QSettings file(project, QSettings::IniFormat);
        file.setValue("PostProcessingDock/Stencil2/radius", radius);
        file.sync();
        ASSERT_EQ(file.status(), QSettings::NoError);
    };
    ASSERT_NO_FATAL_FAILURE(setRadius(0.05f));
    const QString largest = runOk({"open-dump", project, held});
    ASSERT_NO_FATAL_FAILURE(setRadius(10.0f));
    const QString ten = runOk({"open-dump", project, edited});

    const QStringList records = corrections(ten);
    ASSERT_EQ(records.size(), 4) << ten.toStdString();
    // The first correction had the largest radius already.
    EXPECT_EQ(records.filter(" radius 0.05 ").size(), 2) << ten.toStdString();
    EXPECT_EQ(records, corrections(largest));
    EXPECT_EQ(differing(held, edited), 0);
    // Opening with the recalculation stays within the time of the plain
    // project, with room for a busy machine.
    const qint64 plain = openMilliseconds(largest), huge = openMilliseconds(ten);
    std::printf("project opened and recalculated in %lld ms, with a radius of 10 in %lld ms\n",
                static_cast<long long>(plain), static_cast<long long>(huge));
    EXPECT_LT(huge, 3 * plain + 10000);
}

} // namespace
