// Picture metadata: the exposure-time, date and GPS rules, tags written by
// exiftool and read back as exiftool reports them, tag texts kept out of the
// HTML, and the real phone pictures of the forensics samples.
#include "exposure.h"
#include "imagefileaccess.h"
#include "model_test_support.h"

#include <FreeImage.h>

#include <QDateTime>
#include <QFileInfo>


#include <climits>

namespace
{
// Checks what CExposure makes of picture metadata, first from plain strings and then from files.
// The fixture's two helpers supply reference values: exiftool's own reading of a tag, and a count
// of seconds worked out by Qt. The file tests call SetFilePath and then GetExif, which fills the
// members that are compared with those references. The last test also compares loaded pixels with
// ImageMagick's view of the same picture.
class MetadataTest : public ModelTest
{
protected:
    static QString ExifTool(const QString& tag, const QString& file)
    {
        QByteArray out;
        // -s3 prints the bare value without the tag name and -n leaves numbers unconverted, so
        // 1/250 arrives as 0.004 and can be parsed with toFloat.
        Run("/usr/bin/exiftool", {"-s3", "-n", "-" + tag, file}, &out);
        return QString::fromUtf8(out).trimmed();
    }
    static std::int64_t SecondsSince1980(const QString& text)
    {
        const QDateTime t = QDateTime::fromString(text, "yyyy:MM:dd HH:mm:ss");
        const QDateTime base(QDate(1980, 1, 1), QTime(0, 0), Qt::UTC);
        // Both ends are rebuilt as UTC because fromString yields local time, and a daylight saving
        // change would otherwise shift the difference.
        return base.secsTo(QDateTime(t.date(), t.time(), Qt::UTC));
    }
};

TEST_F(MetadataTest, ExposureTimeTexts)
{
    // The seconds keep the exact quotient while the shown text is rounded: 1/13 is 0.0769 seconds
    // but reads 1/10 sec, and 5/2 is 2.5 seconds but reads 2 sec.
    const struct
    {
        const char* text;
        const char* shown;
        float seconds;
    } cases[] = {{"1/8 sec", "1/10 sec", 0.125f},   {"1/13 sec", "1/10 sec", 1.0f / 13},
                 {"1/125 sec", "1/120 sec", 0.008f}, {"1/60 sec", "1/60 sec", 1.0f / 60},
                 {"1/250 sec", "1/250 sec", 0.004f}, {"1/3200 sec", "1/3000 sec", 1.0f / 3200},
                 {"5/2 sec", "2 sec", 2.5f},         {"30 sec", "30 sec", 30.0f}};
    for (const auto& c : cases) {
        QString shown;
        EXPECT_FLOAT_EQ(CExposure::ExposureTimeSeconds(c.text, &shown), c.seconds) << c.text;
        EXPECT_EQ(shown, c.shown) << c.text;
    }
}

TEST_F(MetadataTest, CaptureTimeInSecondsAndGPSDegrees)
{
    // 1980 to 1999 are 7305 days, January and February 2000 add 31 + 29, and 7365 * 86400 gives
    // 636336000; missing 29 February 2000 would leave it a day short.
    EXPECT_EQ(CExposure::DateTimeSeconds("2000:03:01 00:00:00"), 636336000);
    // Years outside the accepted range give -1: 1979 lies before the base, and 2055 is refused
    // while the 2054 date below still counts.
    EXPECT_EQ(CExposure::DateTimeSeconds("1979:12:31 23:59:59"), -1);
    EXPECT_EQ(CExposure::DateTimeSeconds("2055:01:01 00:00:00"), -1);
    for (const char* t : {"2020:08:27 23:16:12", "1980:01:01 00:00:00", "2047:12:31 23:59:59"})
        EXPECT_EQ(CExposure::DateTimeSeconds(t), SecondsSince1980(t)) << t;
    // Past 2048 the count no longer fits 32 bits.
    const std::int64_t late = CExposure::DateTimeSeconds("2054:06:30 12:00:00");
    EXPECT_GT(late, static_cast<std::int64_t>(INT_MAX));
    EXPECT_EQ(late, SecondsSince1980("2054:06:30 12:00:00"));

    CExposure e;
    // Lower-case references are stored in upper case. 48 + 8/60 + 30.5/3600 is 48.14180556; the
    // expected text differs by about 0.000002, the size of single-precision rounding, so it pins
    // the arithmetic as well as the formula.
    e.SetGPSData("n", "w", "48:8:30.50", "12:12:12.00");
    EXPECT_EQ(e.m_strGPSLatitudeRef, "N");
    EXPECT_EQ(e.m_strGPSLongitudeRef, "W");
    EXPECT_EQ(e.GetGPSNSvalue(), "48.14180756");
    EXPECT_EQ(e.GetGPSWEvalue(), "12.20333290");
    // Empty references leave the stored ones in place, so N survives this call.
    e.SetGPSData("", "", "", "");
    EXPECT_EQ(e.m_strGPSLatitudeRef, "N");
    CExposure none;
    EXPECT_TRUE(none.GetGPSNSvalue().isEmpty());
}

TEST_F(MetadataTest, TagsWrittenByExifToolReadBackLikeExifToolReportsThem)
{
    const QString file = Path("tagged.jpg");
    ASSERT_TRUE(Convert({"-size", "64x48", "xc:gray", file}));
    // The maker holds angle brackets and an ampersand to exercise the escaping checked below.
    // -overwrite_original keeps exiftool from leaving a backup copy beside the picture.
    ASSERT_TRUE(Run("/usr/bin/exiftool",
                    {"-q", "-overwrite_original", "-Make=<b>Maker & Co</b>", "-Model=Test Cam", "-ExposureTime=1/250",
                     "-ISO=400", "-FNumber=5.6", "-FocalLength=35", "-ModifyDate=2021:05:04 10:11:12",
                     "-DateTimeOriginal=2021:05:04 10:11:12", "-GPSLatitude=48.1418", "-GPSLatitudeRef=N",
                     "-GPSLongitude=11.5748", "-GPSLongitudeRef=E", "-XResolution=240", "-YResolution=240",
                     "-ResolutionUnit=inches", file}));
    CExposure e;
    e.SetFilePath(file);
    const auto exif = e.GetExif();
    EXPECT_TRUE(e.m_bExifLoaded);
    EXPECT_EQ(e.m_strCameraMaker, ExifTool("Make", file));
    EXPECT_EQ(e.m_strCameraModel, ExifTool("Model", file));
    EXPECT_EQ(QString::number(e.m_iISOSpeedRatings), ExifTool("ISO", file));
    EXPECT_FLOAT_EQ(e.m_fExposureTime, ExifTool("ExposureTime", file).toFloat());
    EXPECT_EQ(e.m_strDateTimeOriginal, "2021:05:04 10:11:12");
    EXPECT_EQ(e.m_strDateTime, ExifTool("ModifyDate", file));
    EXPECT_EQ(e.m_iSourceDPIValue, 240);
    EXPECT_EQ(e.m_strGPSLatitudeRef, "N");
    EXPECT_NEAR(e.GetGPSNSvalue().toDouble(), ExifTool("GPSLatitude", file).toDouble(), 1e-4);
    EXPECT_NEAR(e.GetGPSWEvalue().toDouble(), ExifTool("GPSLongitude", file).toDouble(), 1e-4);
    // The tag text reaches the table escaped.
    ASSERT_TRUE(exif.first.contains(1u));
    EXPECT_EQ(exif.first[1u], "Exif - main info");
    EXPECT_TRUE(exif.second[1u].contains("&lt;b&gt;Maker &amp; Co&lt;/b&gt;"));
    EXPECT_FALSE(exif.second[1u].contains("<b>"));
    EXPECT_TRUE(exif.second[2u].contains("1/250 sec"));
    EXPECT_TRUE(exif.first.contains(3u)); // GPS

    FIBITMAP* b = FreeImage_Load(FIF_JPEG, QFile::encodeName(file).constData(), 0);
    // SetDateTime works from a loaded bitmap, not from the file path; the test keeps the bitmap
    // and unloads it itself.
    e.SetDateTime(b);
    EXPECT_EQ(e.m_iDateTime, SecondsSince1980("2021:05:04 10:11:12"));
    FreeImage_Unload(b);

    // A PNG without metadata has no sections, and is not read twice.
    ASSERT_TRUE(Convert({"-size", "8x8", "xc:red", "-strip", Path("bare.png")}));
    CExposure bare;
    bare.SetFilePath(Path("bare.png"));
    const auto nothing = bare.GetExif();
    EXPECT_TRUE(nothing.second.isEmpty() || nothing.second.value(1u).isEmpty());
    EXPECT_TRUE(bare.m_bExifLoaded);
}

TEST_F(MetadataTest, RealPhoneJpegFromTheForensicsSamples)
{
    const QString phone =
        QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_20200827_231612.jpg");
    const QString turned =
        QStringLiteral("/usr/share/forensics-samples/original-files/pic2/IMG_20200124_231153.jpg");
    if (!QFileInfo::exists(phone) || !QFileInfo::exists(turned))
        GTEST_SKIP() << "package forensics-samples-files is not installed: no real phone pictures";
    CExposure e;
    e.SetFilePath(phone);
    e.GetExif();
    EXPECT_EQ(e.m_strCameraMaker, ExifTool("Make", phone));
    EXPECT_EQ(e.m_strCameraModel, ExifTool("Model", phone));
    EXPECT_EQ(QString::number(e.m_iISOSpeedRatings), ExifTool("ISO", phone));
    EXPECT_NEAR(e.m_fExposureTime, ExifTool("ExposureTime", phone).toFloat(), 1e-4);
    EXPECT_EQ(e.m_strGPSLatitudeRef, ExifTool("GPSLatitudeRef", phone));
    EXPECT_EQ(e.m_strGPSLongitudeRef, ExifTool("GPSLongitudeRef", phone));
    // exiftool -n signs southern and western positions.
    EXPECT_NEAR(-e.GetGPSNSvalue().toDouble(), ExifTool("GPSLatitude", phone).toDouble(), 1e-4);
    // The getters give degrees without a sign and leave the hemisphere to the reference, hence the
    // minus. It fits this picture, taken south and west; one from elsewhere needs other signs.
    EXPECT_NEAR(-e.GetGPSWEvalue().toDouble(), ExifTool("GPSLongitude", phone).toDouble(), 1e-4);

    // Orientation 3 (180 degrees): the picture comes out as the camera saw
    // it, as ImageMagick's -auto-orient shows it.
    FIBITMAP* b = CImageFileAccess::LoadImageToFiBitmap(turned, nullptr, ModelSettings().m_Raw);
    ASSERT_NE(b, nullptr);
    QByteArray size;
    // identify reports the stored size without applying the orientation. A half turn keeps width
    // and height, so the two can be compared directly; a quarter turn would swap them.
    ASSERT_TRUE(Run("/usr/bin/identify", {"-format", "%w %h", turned}, &size));
    EXPECT_EQ(QStringLiteral("%1 %2").arg(FreeImage_GetWidth(b)).arg(FreeImage_GetHeight(b)),
              QString::fromLatin1(size));
    const int w = static_cast<int>(FreeImage_GetWidth(b)), h = static_cast<int>(FreeImage_GetHeight(b));
    std::vector<uint16_t> rgb(static_cast<size_t>(w) * h * 3);
    ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, rgb.data(), true, false));
    FreeImage_Unload(b);
    double mean = 0.0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            mean += rgb[3 * (static_cast<size_t>(y) * w + x)];
    // Mean red of the top-left 200 x 200 pixels, scaled to 0..1 like ImageMagick's fx value. The
    // size cannot reveal a missing half turn, but this corner would then show the opposite one.
    mean /= 200.0 * 200.0 * 65535.0;
    QByteArray expected;
    ASSERT_TRUE(Run("/usr/bin/convert",
                    {turned, "-auto-orient", "-crop", "200x200+0+0", "-format", "%[fx:mean.r]", "info:"}, &expected));
    EXPECT_NEAR(mean, expected.toDouble(), 0.02);
}
} // namespace
