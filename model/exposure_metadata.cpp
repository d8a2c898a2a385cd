// Picture metadata: read lazily from the picture's file, kept per metadata
// model as an HTML table for the EXIF dock, with a few known tags taken into
// the picture's fields.
#include "exposure.h"

#include "imagefileaccess.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include <FreeImage.h>

#include <cmath>
#include <cstdio>

namespace
{
// A text that is not a plain decimal integer reads as 0.
int plainInt(const QString& text)
{
    // toInt fails on trailing text and on overflow, so "2 s" and an empty text both read as 0.
    // ExposureTimeSeconds and DateTimeSeconds build on that.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// One range of rounded shutter speeds: rungs run from "from" to "to" inclusive, and a denominator
// at most "tolerance" away from a rung is moved onto it.
struct SLadder
{
    int from, to, step, tolerance;
};
// Each tolerance stays below half its step, so no value is in reach of two rungs of one ladder.
// Exact midpoints such as 105 match neither neighbour and stay as they are.
constexpr SLadder kExposureLadders[] = {
    {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249}};

struct SModel
{
    FREE_IMAGE_MDMODEL model;
    // Null makes ParseExif build the title from the Make tag.
    const char* title;
};
// In the order in which they are parsed; the maker note's title is built
// from the camera maker.
constexpr SModel kModels[] = {{FIMD_COMMENTS, "Comments"},
                              {FIMD_EXIF_MAIN, "Exif - main info"},
                              {FIMD_EXIF_EXIF, "Exif - advanced info"},
                              {FIMD_EXIF_GPS, "Exif GPS"},
                              {FIMD_EXIF_INTEROP, "Exif interoperability"},
                              {FIMD_EXIF_MAKERNOTE, nullptr},
                              {FIMD_IPTC, "IPTC/NAA"},
                              {FIMD_GEOTIFF, "GEOTIFF"}};
} // namespace

// The first call reads the file, later calls return the kept maps. Both maps use the metadata
// model's number as key, so a title and its table are found under the same key.
std::pair<QMap<unsigned, QString>, QMap<unsigned, QString>> CExposure::GetExif()
{
    if (!m_bExifLoaded)
        LoadExif();
    return {m_mapExifTitles, m_mapExifTables};
}

void CExposure::LoadExif()
{
    const double start = MP_UI_GetActualTime();
    int format = CImageFileAccess::MP_FreeImage_GetFileType(m_strFilePath, 0);
    // The file name decides only when the first check does not recognise the format.
    if (format == CImageFileAccess::kFormatUnknown)
        format = CImageFileAccess::MP_FreeImage_GetFIFFromFilename(m_strFilePath);
    if (format != CImageFileAccess::kFormatUnknown
        && FreeImage_FIFSupportsReading(static_cast<FREE_IMAGE_FORMAT>(format))) {
        const auto fif = static_cast<FREE_IMAGE_FORMAT>(format);
        // -1 means that the file is not opened at all; it remains for formats other than the four
        // below and raw.
        int flags = -1;
        if (fif == FIF_JPEG || fif == FIF_PNG || fif == FIF_TIFF || fif == FIF_GIF)
            flags = FreeImage_FIFSupportsNoPixels(fif) ? FIF_LOAD_NOPIXELS : 0;
        else if (format == CImageFileAccess::kFormatRAW)
            flags = CImageFileAccess::kRAWPreviewFlags;
        if (flags >= 0) {
            // The bitmap is owned here and unloaded right after parsing, so ParseExif has to copy
            // whatever it keeps.
            if (FIBITMAP* bitmap = CImageFileAccess::MP_FreeImage_Load(format, m_strFilePath, flags)) {
                ParseExif(bitmap);
                FreeImage_Unload(bitmap);
            }
        }
    }
    // Set even when nothing could be read, so that GetExif does not open an unreadable file again
    // on each call.
    m_bExifLoaded = true;
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%11.4f ms LoadExif()\n", MP_UI_CalcTimeDifference(start));
}

void CExposure::ParseExif(FIBITMAP* bitmap)
{
    // Fallback for a bitmap that states no resolution.
    m_iSourceDPIValue = m_iDestDPIValue = 300;
    // Dots per metre to dots per inch, rounded to nearest: 11811 / 100 * 2.54 = 299.9994 becomes
    // 300.
    const int dpiX = static_cast<int>(std::floor(FreeImage_GetDotsPerMeterX(bitmap) / 100.0 * 2.54 + 0.5));
    const int dpiY = static_cast<int>(std::floor(FreeImage_GetDotsPerMeterY(bitmap) / 100.0 * 2.54 + 0.5));
    const int dpi = std::max(dpiX, dpiY);
    if (dpi > 0)
        m_iSourceDPIValue = m_iDestDPIValue = dpi;
    for (const SModel& m : kModels) {
        if (FreeImage_GetMetadataCount(m.model, bitmap) == 0)
            continue;
        if (m.title) {
            ParseMetadata(bitmap, m.title, m.model);
            continue;
        }
        // A maker note is parsed only if the main Exif block names the maker; without a Make tag
        // it gets no table.
        FITAG* make = nullptr;
        if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) && make) {
            // Copied into a byte array because FreeImage_TagToString reuses its result buffer, and
            // ParseMetadata calls it again for each tag while still needing the title.
            const QByteArray title =
                QByteArray(FreeImage_TagToString(FIMD_EXIF_MAIN, make)) + QByteArrayLiteral(" Makernote");
            ParseMetadata(bitmap, title.constData(), m.model);
        }
    }
}

// Returns the time in seconds and, if asked, a rounded text for display. "1/320 s" gives n = 1, d
// = 320 and unit "s": it returns 0.003125 and shows "1/325 s". In "2 s" there is no slash, so n
// fails to parse and becomes 0, d takes the 2, and the last return delivers it.
float CExposure::ExposureTimeSeconds(const QString& text, QString* shownText)
{
    const int slash = text.indexOf(QLatin1Char('/'));
    const int space = text.lastIndexOf(QLatin1Char(' '));
    const QString unit = space >= 0 ? text.mid(space + 1) : QString();
    const int n = plainInt(slash >= 0 ? text.left(slash) : text);
    // With a slash, the denominator ends before the last space, or at the end of the text if no
    // space follows the slash.
    const int d = plainInt(slash >= 0 ? text.mid(slash + 1, space > slash ? space - slash - 1 : -1)
                                      : (space >= 0 ? text.left(space) : QString()));
    if (shownText)
        *shownText = text;
    if (n > 0 && d > 0 && shownText) {
        if (n < d) {
            // The fraction is first brought to the form 1/x, so 10/25 becomes 1/2, and x is then
            // moved to a nearby rung. A moved x goes on through the later ladders; the shared end
            // rungs, such as 100, leave it unchanged.
            float x = std::floor(1.0f / (static_cast<float>(n) / static_cast<float>(d)));
            for (const SLadder& ladder : kExposureLadders)
                for (int v = ladder.from; v <= ladder.to; v += ladder.step)
                    if (std::fabs(x - static_cast<float>(v)) <= static_cast<float>(ladder.tolerance))
                        x = static_cast<float>(v);
            *shownText = QStringLiteral("1/%1 %2").arg(static_cast<long long>(x)).arg(unit);
        } else {
            *shownText = QStringLiteral("%1 %2").arg(n / d).arg(unit);
        }
    }
    if (n != 0 && d != 0)
        return static_cast<float>(n) / static_cast<float>(d);
    // A numerator with a zero denominator gives 0 instead of a division by zero.
    if (n != 0)
        return 0.0f;
    return static_cast<float>(d);
}

// Builds one model's table and picks up known tags on the way. Keys are compared without regard to
// the model, so a tag of the same name in a model parsed later replaces the field's earlier value.
void CExposure::ParseMetadata(FIBITMAP* bitmap, const char* title, int model)
{
    const auto mdmodel = static_cast<FREE_IMAGE_MDMODEL>(model);
    QString table;
    FITAG* tag = nullptr;
    FIMETADATA* walk = FreeImage_FindFirstMetadata(mdmodel, bitmap, &tag);
    if (walk) {
        table = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
        // The find call above has already delivered the first tag, hence the test at the end.
        do {
            const QString value = QString::fromUtf8(FreeImage_TagToString(mdmodel, tag));
            const char* rawKey = FreeImage_GetTagKey(tag);
            const QString key = QString::fromUtf8(rawKey ? rawKey : "");
            QString shown = value;
            if (key == QLatin1String("ExposureTime")) {
                m_strExposureTime = value;
                m_fExposureTime = ExposureTimeSeconds(value, &shown);
            } else if (key == QLatin1String("XResolution") || key == QLatin1String("YResolution")) {
                // Replaces the resolution that ParseExif took from the bitmap before the models
                // were parsed.
                m_iSourceDPIValue = m_iDestDPIValue = plainInt(value);
            } else if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832")) {
                m_iISOSpeedRatings = plainInt(value);
            } else if (key == QLatin1String("Make")) {
                m_strCameraMaker = value;
            } else if (key == QLatin1String("Model")) {
                m_strCameraModel = value;
            } else if (key == QLatin1String("DateTime")) {
                m_strDateTime = value;
            } else if (key == QLatin1String("DateTimeOriginal")) {
                m_strDateTimeOriginal = value;
            } else if (key == QLatin1String("FNumber")) {
                m_strFNumber = value;
            } else if (key == QLatin1String("FocalLength")) {
                m_strFocalLength = value;
            } else if (key == QLatin1String("GPSLatitudeRef")) {
                // Each GPS tag arrives alone; the empty arguments leave the other three fields
                // untouched.
                SetGPSData(value, QString(), QString(), QString());
            } else if (key == QLatin1String("GPSLongitudeRef")) {
                SetGPSData(QString(), value, QString(), QString());
            } else if (key == QLatin1String("GPSLatitude")) {
                SetGPSData(QString(), QString(), value, QString());
            } else if (key == QLatin1String("GPSLongitude")) {
                SetGPSData(QString(), QString(), QString(), value);
            }
            // Tag texts come from the file: escaped before they become HTML.
            const char* description = FreeImage_GetTagDescription(tag);
            // All texts go into a single arg() call, so a "%1" inside a tag's text is not taken
            // for a placeholder.
            if (description)
                table += QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD "
                                        "width=\"200\">%3</TD></TR>")
                             .arg(key.toHtmlEscaped(), shown.toHtmlEscaped(),
                                  QString::fromUtf8(description).toHtmlEscaped());
            else
                table += QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD "
                                        "width=\"200\">&nbsp;</TD></TR>")
                             .arg(key.toHtmlEscaped(), value.toHtmlEscaped());
        } while (FreeImage_FindNextMetadata(walk, &tag));
        FreeImage_FindCloseMetadata(walk);
        table += QStringLiteral("</table>");
    }
    // The handle is already closed here and is only tested for null. A model without tags gets an
    // empty title and an empty table.
    m_mapExifTitles[static_cast<unsigned>(model)] = walk ? QString::fromUtf8(title) : QString();
    m_mapExifTables[static_cast<unsigned>(model)] = table;
}

// Seconds since the start of 1980 for "year:month:day hour:minute:second", or -1 for a year
// outside the range. "2000:03:01 00:00:00" has 20 * 365 days, 5 earlier leap days, 1 for 2000
// itself and 59 for January and February: 7365 days, or 636336000 seconds.
std::int64_t CExposure::DateTimeSeconds(const QString& text)
{
    QString rest = text;
    rest.replace(QLatin1Char(' '), QLatin1Char(':'));
    int parts[6] = {0, 0, 0, 0, 0, 0}; // second, minute, hour, day, month, year
    for (int i = 0; i < 6; ++i) {
        // Parts are taken from the end, so a text with too few of them leaves the year at 0 and is
        // rejected below: a bare "2000:03:01" gives -1.
        const int colon = rest.lastIndexOf(QLatin1Char(':'));
        parts[i] = plainInt(rest.mid(colon + 1));
        rest = colon >= 0 ? rest.left(colon) : QString();
    }
    const int second = parts[0], minute = parts[1], hour = parts[2], day = parts[3], month = parts[4],
              year = parts[5];
    // Within this range each year divisible by 4 is a leap year, 2000 included, so the plain test
    // below is enough.
    if (year < 1980 || year > 2054)
        return -1;
    static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::int64_t days = 365LL * (year - 1980);
    for (int y = 1980; y < year; ++y)
        if (y % 4 == 0)
            ++days;
    if (year % 4 == 0 && month >= 3)
        ++days;
    // The bound of 12 keeps the index inside the table when the text holds a larger month.
    for (int m = 1; m < month && m <= 12; ++m)
        days += kMonthDays[m - 1];
    days += day - 1;
    return days * 86400 + hour * 3600LL + minute * 60LL + second;
}

void CExposure::SetDateTime(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    // Without a DateTime tag the time becomes -1, the same value DateTimeSeconds gives for an
    // unusable year.
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag) {
        m_iDateTime = -1;
        return;
    }
    m_iDateTime = DateTimeSeconds(QString::fromLatin1(FreeImage_TagToString(FIMD_EXIF_MAIN, tag)));
}

// An empty argument means "keep the present value", which lets ParseMetadata fill the four fields
// one by one.
void CExposure::SetGPSData(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                           const QString& longitude)
{
    // Only the four single lower-case letters are changed; other texts are stored as read.
    auto upper = [](const QString& ref) {
        if (ref == QLatin1String("n") || ref == QLatin1String("s") || ref == QLatin1String("e")
            || ref == QLatin1String("w"))
            return ref.toUpper();
        return ref;
    };
    if (!latitudeRef.isEmpty())
        m_strGPSLatitudeRef = upper(latitudeRef);
    if (!longitudeRef.isEmpty())
        m_strGPSLongitudeRef = upper(longitudeRef);
    if (!latitude.isEmpty())
        m_strGPSLatitude = latitude;
    if (!longitude.isEmpty())
        m_strGPSLongitude = longitude;
}

namespace
{
// degrees:minutes:seconds.hundredths, each part taken once in turn.
QString decimalDegrees(const QString& text)
{
    // Missing coordinates stay an empty text and do not turn into 0 degrees.
    if (text.isEmpty())
        return QString();
    int pos = 0;
    auto next = [&](QChar separator) {
        const int end = text.indexOf(separator, pos);
        const QString part = end >= 0 ? text.mid(pos, end - pos) : text.mid(pos);
        // Once a separator is missing, the position moves to the end and later parts read as 0:
        // "48:30" gives 48 + 30 / 60 = 48.50000000.
        pos = end >= 0 ? end + 1 : static_cast<int>(text.size());
        return plainInt(part);
    };
    const int degrees = next(QLatin1Char(':'));
    const int minutes = next(QLatin1Char(':'));
    const int seconds = next(QLatin1Char('.'));
    const int hundredths = plainInt(text.mid(pos));
    const float value = static_cast<float>(degrees) + static_cast<float>(minutes) / 60.0f
                        + static_cast<float>(seconds) / 3600.0f + static_cast<float>(hundredths) / 360000.0f;
    return QString::asprintf("%.8f", value);
}
} // namespace

// The number carries no sign for the hemisphere; that is kept separately in m_strGPSLatitudeRef.
QString CExposure::GetGPSNSvalue() const { return decimalDegrees(m_strGPSLatitude); }

QString CExposure::GetGPSWEvalue() const { return decimalDegrees(m_strGPSLongitude); }
