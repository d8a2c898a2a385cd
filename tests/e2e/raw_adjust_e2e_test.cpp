// The RAW adjust window in the real main window on a camera RAW file: the
// window writes the camera profile named after the camera (as exiftool reads
// it), applying the neutral values leaves the picture and the result as they
// were, and +1 EV raises the picture's mean.
#include "driver_test_support.h"

#include <QImage>
#include <QRegularExpression>

namespace {

const QString kRawSample = QStringLiteral("/usr/share/doc/rawtran/IMG_5952.CR2");

QString exif(const QString& tag, const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("exiftool"), {QStringLiteral("-s3"), QStringLiteral("-") + tag, file});
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The camera profile's file name as the program builds it: maker (left out
// when the model names it) and model, the ISO, characters outside its set
// replaced.
QString profileFileName(const QString& maker, const QString& model, const QString& iso)
{
    QString name = model.contains(maker, Qt::CaseInsensitive) ? model : maker + QLatin1Char(' ') + model;
    name += QStringLiteral(" - ISO ") + iso;
    static const QString kept =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");
    for (QChar& c : name)
        if (!kept.contains(c))
            c = QLatin1Char('_');
    return name.trimmed() + QStringLiteral(".prf");
}

double meanOf(const QImage& image)
{
    double sum = 0.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum += qRed(p) + qGreen(p) + qBlue(p);
        }
    return sum / (3.0 * image.width() * image.height());
}

class RawAdjustRun : public DriverProcessTest
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(kRawSample))
            GTEST_SKIP() << "no camera RAW sample at " << kRawSample.toStdString();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::exists(kDriver)) << kDriver.toStdString();
        QDir().mkpath(dir.path() + "/home");
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.path() + "/home");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LUMETRA_FORCE_CPU", "1");
    }
    struct SResult
    {
        QStringList pictures;
        QStringList profiles;
        QImage before;
        QImage after;
    };
    SResult Develop(const QString& ev)
    {
        const QString before = dir.path() + "/before.png", after = dir.path() + "/after.png";
        int code = -1;
        const QString out = run({"raw-adjust", kRawSample, ev, before, after}, &code);
        EXPECT_EQ(code, 0) << out.toStdString();
        SResult r;
        for (const QString& line : out.split('\n')) {
            if (line.startsWith("picture "))
                r.pictures.append(line.mid(8));
            else if (line.startsWith("profile "))
                r.profiles.append(line.mid(8));
        }
        r.before = QImage(before);
        r.after = QImage(after);
        return r;
    }
};

TEST_F(RawAdjustRun, NeutralApplyChangesNothingAndWritesTheCameraProfile)
{
    const SResult r = Develop("0.5");
    ASSERT_EQ(r.pictures.size(), 2);
    EXPECT_EQ(r.pictures[0], r.pictures[1]);
    ASSERT_FALSE(r.before.isNull());
    ASSERT_FALSE(r.after.isNull());
    EXPECT_EQ(r.before, r.after);
    const QString expected = profileFileName(exif("Make", kRawSample), exif("Model", kRawSample), exif("ISO", kRawSample));
    EXPECT_EQ(r.profiles, QStringList{expected});
}

TEST_F(RawAdjustRun, PlusOneEVRaisesTheMean)
{
    const SResult r = Develop("0.55");
    ASSERT_EQ(r.pictures.size(), 2);
    const double before = r.pictures[0].section(' ', 1, 1).toDouble();
    const double after = r.pictures[1].section(' ', 1, 1).toDouble();
    EXPECT_GT(after, before * 1.3) << r.pictures.join(" | ").toStdString();
    ASSERT_FALSE(r.before.isNull());
    ASSERT_FALSE(r.after.isNull());
    EXPECT_GT(meanOf(r.after), meanOf(r.before));
}

} // namespace
