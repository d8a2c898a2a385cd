// "Ergebnisbild speichern..." through the crop window, as a user does it, in
// a program of its own (lumetra-project-driver crop-save): the same crop saved
// once with a caption and once without. ImageMagick reads both files: each
// has the size the crop window showed, and they differ only in the caption's
// band at the bottom.
#include "driver_test_support.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

class CropSaveTest : public DriverProcessTest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Prepare("1200x800")); }

    static QString magick(const QString& tool, const QStringList& args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(tool, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromLatin1(p.readAll()).trimmed();
    }
    // Pixels that differ between two pictures, within a window of them.
    static long differing(const QString& a, const QString& b, const QString& window)
    {
        const QString out = magick("compare", {"-metric", "AE", a + "[" + window + "]", b + "[" + window + "]", "null:"});
        bool ok = false;
        const long n = out.section(' ', 0, 0).toLong(&ok);
        EXPECT_TRUE(ok) << out.toStdString();
        return n;
    }
};

TEST_F(CropSaveTest, ACaptionChangesOnlyTheBottomBandOfTheSameCrop)
{
    const QString captioned = dir.path() + "/captioned.png";
    const QString plain = dir.path() + "/plain.png";
    int code = -1;
    const QString withCaption = run({"crop-save", picture, captioned, "Colour and light"}, &code);
    ASSERT_EQ(code, 0) << withCaption.toStdString();
    const QString without = run({"crop-save", picture, plain}, &code);
    ASSERT_EQ(code, 0) << without.toStdString();

    // "W x H Pixel" of the crop window is what was saved.
    const QRegularExpression line("crop (\\d+) x (\\d+) +Pixel");
    const QRegularExpressionMatch m = line.match(withCaption);
    ASSERT_TRUE(m.hasMatch()) << withCaption.toStdString();
    EXPECT_EQ(line.match(without).captured(0), m.captured(0));
    const int w = m.captured(1).toInt(), h = m.captured(2).toInt();
    EXPECT_LT(w, 1200);
    EXPECT_GT(w, 1000);
    const QString size = QString("%1x%2").arg(w).arg(h);
    EXPECT_EQ(magick("identify", {"-format", "%m %z %wx%h", captioned}), "PNG 16 " + size);
    EXPECT_EQ(magick("identify", {"-format", "%m %z %wx%h", plain}), "PNG 16 " + size);

    // The upper two thirds are the same picture; the bottom sixth carries
    // the caption and its box.
    const int top = h * 2 / 3;
    const int band = h / 6;
    EXPECT_EQ(differing(captioned, plain, QString("%1x%2+0+0").arg(w).arg(top)), 0);
    EXPECT_GT(differing(captioned, plain, QString("%1x%2+0+%3").arg(w).arg(band).arg(h - band)), w / 4);
}

} // namespace
