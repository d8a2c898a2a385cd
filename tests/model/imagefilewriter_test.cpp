// The image file writer: every extension of its table, read back by outside
// programs (ImageMagick, exiftool), metadata from a source picture, paths
// with any characters, and whole-or-nothing writes.
#include "imagefilewriter.h"
#include "exifwriter.h"
#include "model_test_support.h"

#include "Helper_CropData.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_settings.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <vector>
#include <cstring>

namespace {

class ImageFileWriterTest : public ModelTest
{
protected:
    // The JPEG 2000 encoder needs 32 pixels on each side.
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 33;

    void SetUp() override
    {
        ModelTest::SetUp();
        for (int i = 0; i < kWidth * kHeight * 3; ++i)
            m_Picture.push_back(static_cast<uint16_t>((i * 2749 + 0x01FF) % 65536));
    }

    EImageWriteStatus Save(const QString& name, const QString& source = QString(), int quality = 100)
    {
        return CImageFileWriter::SaveImageFile(Path(name), m_Picture.data(), quality, false, nullptr, kWidth,
                                               kHeight, source, m_Options);
    }

    QString Identify(const QString& name, const QString& format)
    {
        QByteArray out;
        Run(QStringLiteral("/usr/bin/identify"), {"-format", format, Path(name)}, &out);
        return QString::fromUtf8(out).trimmed();
    }

    // The file's pixels as raw RGB samples, top row first (big-endian for 16 bits).
    QByteArray RawPixels(const QString& name, int depth)
    {
        QByteArray out;
        Run(QStringLiteral("/usr/bin/convert"),
            {Path(name), "-depth", QString::number(depth), "-endian", "MSB", "rgb:-"}, &out);
        return out;
    }

    QByteArray Expected(int depth) const
    {
        QByteArray bytes;
        for (uint16_t v : m_Picture) {
            bytes.append(static_cast<char>(v >> 8));
            if (depth == 16)
                bytes.append(static_cast<char>(v & 0xff));
        }
        return bytes;
    }

    QJsonObject ExifTool(const QString& name, const QStringList& tags)
    {
        QByteArray out;
        QStringList args = {"-j", "-n", "-G1"};
        for (const QString& tag : tags)
            args << "-" + tag;
        args << Path(name);
        Run(QStringLiteral("/usr/bin/exiftool"), args, &out);
        return QJsonDocument::fromJson(out).array().at(0).toObject();
    }

    std::vector<uint16_t> m_Picture;
    SImageWriterOptions m_Options;
};

} // namespace

TEST_F(ImageFileWriterTest, EveryExtensionWritesItsFormatAndDepth)
{
    struct Case
    {
        const char* name;
        const char* written;
        const char* identify; // "%m %z": format and depth; empty when ImageMagick cannot read it
        int compareDepth;     // 16 exact, 8 the high byte, 0 no pixel comparison
    };
    const Case cases[] = {
        {"a.tif", "a.tif", "TIFF 8", 8},        {"b.TIFF", "b.TIFF", "TIFF 16", 16},
        {"c.pn8", "c.png", "PNG 8", 8},         {"d.png", "d.png", "PNG 16", 16},
        {"e.jpg", "e.jpg", "JPEG 8", 0},        {"f.jp2", "f.jp2", "JP2 16", 0}, // lossy at the library's default rate
        {"g.ppm", "g.ppm", "PPM 16", 16},       {"h.hdr", "h.hdr", "HDR", 0},
        {"i.tif32", "i.tif", "TIFF 32", 0},     {"j.pfm", "j.pfm", "PFM 32", 0},
        {"k.exr", "k.exr", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Save(c.name), EImageWriteStatus::Saved);
        EXPECT_TRUE(QFile::exists(Path(c.written)));
        if (QString(c.written) != c.name) {
            EXPECT_FALSE(QFile::exists(Path(c.name)));
        }
        if (*c.identify) {
            const QString format = QString(c.identify).contains(' ') ? "%m %z" : "%m";
            EXPECT_EQ(Identify(c.written, format), c.identify);
            EXPECT_EQ(Identify(c.written, "%w %h"), "40 33");
            EXPECT_TRUE(Identify(c.written, "%[channels]").endsWith("rgb"));
        } else {
            // OpenEXR: the file's magic number, and the library reads it back.
            QFile file(Path(c.written));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.read(4), QByteArray("\x76\x2f\x31\x01", 4));
            FIBITMAP* back = FreeImage_Load(FIF_EXR, QFile::encodeName(Path(c.written)).constData(), 0);
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(FreeImage_GetWidth(back), 40u);
            FreeImage_Unload(back);
        }
        if (c.compareDepth) {
            EXPECT_EQ(RawPixels(c.written, c.compareDepth), Expected(c.compareDepth));
        }
    }
    EXPECT_EQ(m_Progress.Count(0, "Speichern erfolgreich"), 11);
    EXPECT_EQ(m_Progress.Count(0, "wird als 32-Bit .tif32 gespeichert."), 1);
    EXPECT_EQ(m_Progress.Errors(), 0);
}

TEST_F(ImageFileWriterTest, FloatFilesCarryTheGammaDecodedSamples)
{
    MP_UI_SetHDRGammaValue(1.0f);
    ASSERT_EQ(Save("lin.pfm"), EImageWriteStatus::Saved);
    // Rows bottom-up, as the format defines: ImageMagick shows the picture
    // the right way up.
    QByteArray out;
    Run(QStringLiteral("/usr/bin/convert"), {Path("lin.pfm"), "-depth", "16", "-endian", "MSB", "rgb:-"}, &out);
    // Back to 16 bits the samples match within one step of rounding.
    ASSERT_EQ(out.size(), kWidth * kHeight * 6);
    for (int i = 0; i < kWidth * kHeight * 3; ++i) {
        const int v = (static_cast<uint8_t>(out[2 * i]) << 8) | static_cast<uint8_t>(out[2 * i + 1]);
        EXPECT_NEAR(v, m_Picture[i], 1) << i;
    }

    std::vector<float> floats(kWidth * kHeight * 3, 0.25f);
    ASSERT_EQ(CImageFileWriter::SaveImageFile(Path("f.tif32"), m_Picture.data(), 100, true, floats.data(), kWidth,
                                              kHeight, QString(), m_Options),
              EImageWriteStatus::Saved);
    EXPECT_EQ(Identify("f.tif", "%[fx:mean]").left(4), "0.25");
}

TEST_F(ImageFileWriterTest, ThirtyTwoBitFilesOfTheSeriesAreItsFusion)
{
    MP_UI_SetHDRGammaValue(1.0f);
    std::vector<uint16_t> automatic(kWidth * kHeight, 1000), manual(kWidth * kHeight, 0);
    SFusionSource source;
    source.image = m_Picture.data();
    source.automaticWeights = automatic.data();
    source.manualWeights = manual.data();
    auto save = [&](const QString& name, const uint16_t* picture) {
        source.image = picture;
        return CImageFileWriter::SaveImageFile(Path(name), picture, 100, true, nullptr, kWidth, kHeight, QString(),
                                               m_Options, nullptr, &source);
    };
    // The fusion stretches the darkest pixel mean to 0 and the brightest to 1.
    ASSERT_EQ(save("fused.pfm", m_Picture.data()), EImageWriteStatus::Saved);
    EXPECT_EQ(Identify("fused.pfm", "%[fx:minima.intensity<0.01]"), "1");
    // A uniform picture has no range: finite zeros, not the result of a
    // division by zero.
    const std::vector<uint16_t> grey(kWidth * kHeight * 3, 30000);
    ASSERT_EQ(save("grey.pfm", grey.data()), EImageWriteStatus::Saved);
    EXPECT_EQ(Identify("grey.pfm", "%[fx:maxima]"), "0");
    // A fusion that cannot get its work buffer writes nothing and says so.
    MP_SetAllocationFailureAfter(0);
    EXPECT_EQ(save("failed.pfm", m_Picture.data()), EImageWriteStatus::OutOfMemory);
    MP_SetAllocationFailureAfter(-1);
    EXPECT_FALSE(QFile::exists(Path("failed.pfm")));
}

// With crop settings the 32-bit file is the 16-bit picture the user framed,
// never the uncropped float picture beside it, also when the crop has no
// memory and the whole picture is written. Every save frees the engine's
// scratch space first, so the conversions have its memory.
TEST_F(ImageFileWriterTest, CroppedFloatFilesComeFromTheSixteenBitPicture)
{
    MP_UI_SetHDRGammaValue(1.0f);
    const std::vector<float> floats(kWidth * kHeight * 3, 0.25f);
    SCropData crop;
    crop.rRectCropRel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    const QString pictureMean = [&] {
        EXPECT_EQ(Save("plain.tif32"), EImageWriteStatus::Saved);
        return Identify("plain.tif", "%[fx:mean]").left(5);
    }();
    ASSERT_NE(pictureMean.left(4), "0.25");
    ASSERT_NE(MP_UpdateBuffer(1 << 20), nullptr);
    const EImageWriteStatus status = CImageFileWriter::SaveImageFile(
        Path("cropped.tif32"), m_Picture.data(), 100, true, floats.data(), kWidth, kHeight, QString(), m_Options, &crop);
    ASSERT_EQ(status, EImageWriteStatus::Saved);
    EXPECT_EQ(MP_buffer_size, 0u) << "the scratch space was kept through the save";
    EXPECT_EQ(Identify("cropped.tif", "%w %h"), "40 33");
    EXPECT_EQ(Identify("cropped.tif", "%[fx:mean]").left(5), pictureMean);
}

// A crop that cannot get its memory is a failed save of any depth: the
// whole picture is not what the user framed. Nothing is written, a file
// under the name stays as it was, and the reason is an error.
TEST_F(ImageFileWriterTest, ACropWithoutMemoryWritesNothingAndKeepsTheFileThere)
{
    SCropData crop;
    crop.rRectCropRel.Set(0.25f, 0.0f, 0.75f, 1.0f);
    for (const char* name : {"c.jpg", "c.tiff", "c.tif32", "neu.png"}) {
        SCOPED_TRACE(name);
        const QString written = CImageFileWriter::WrittenPath(Path(name));
        const bool existing = !QString::fromLatin1(name).startsWith("neu");
        if (existing) {
            QFile old(written);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("das alte Bild");
        }
        m_Progress.m_Messages.clear();
        MP_SetAllocationFailureAfter(0);
        const EImageWriteStatus status = CImageFileWriter::SaveImageFile(
            Path(name), m_Picture.data(), 100, false, nullptr, kWidth, kHeight, QString(), m_Options, &crop);
        MP_SetAllocationFailureAfter(-1);
        EXPECT_EQ(status, EImageWriteStatus::CropOutOfMemory);
        QFile file(written);
        if (existing) {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(file.readAll() == QByteArray("das alte Bild")) << "the file under the name was replaced";
        } else {
            EXPECT_FALSE(file.exists());
        }
        EXPECT_EQ(m_Progress.Count(2, "Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."), 1);
        EXPECT_EQ(m_Progress.Count(0, "Speichern erfolgreich"), 0);
    }
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no half-written file";
}

TEST_F(ImageFileWriterTest, MetadataComesFromTheSourceWithOrientationOne)
{
    // A source photo turned by 180 degrees, with its own resolution.
    ASSERT_TRUE(Convert({"-size", "8x6", "xc:gray", Path("source.jpg")}));
    ASSERT_TRUE(Run(QStringLiteral("/usr/bin/exiftool"),
                    {"-overwrite_original", "-n", "-Orientation=3", "-XMP-tiff:Orientation=3", "-Make=Lumetra",
                     "-XResolution=72", "-YResolution=72", Path("source.jpg")}));
    ASSERT_EQ(Save("m.jpg", Path("source.jpg")), EImageWriteStatus::Saved);
    const QJsonObject jpeg = ExifTool("m.jpg", {"Orientation", "Make", "JFIF:XResolution", "IPTC:all"});
    EXPECT_EQ(jpeg.value("IFD0:Orientation").toInt(), 1);
    EXPECT_EQ(jpeg.value("XMP-tiff:Orientation").toInt(), 1);
    EXPECT_EQ(jpeg.value("IFD0:Make").toString(), "Lumetra");
    // A JPEG's own resolution is its JFIF density; the copied EXIF block
    // keeps the source's.
    EXPECT_EQ(jpeg.value("JFIF:XResolution").toDouble(), 300.0);
    EXPECT_EQ(jpeg.value("IPTC:OriginatingProgram").toString(), "ColorLumetra");
    EXPECT_EQ(jpeg.value("IPTC:ProgramVersion").toString(), "Pro V6.63.03376");
    // The library's TIFF encoder keeps only the baseline tags of the copy.
    for (const char* name : {"m.tif", "m.tiff"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Save(name, Path("source.jpg")), EImageWriteStatus::Saved);
        const QJsonObject tiff = ExifTool(name, {"Orientation", "XResolution"});
        EXPECT_EQ(tiff.value("IFD0:Orientation").toInt(), 1);
        EXPECT_EQ(tiff.value("IFD0:XResolution").toDouble(), 300.0);
    }
    // The master picture's resolution wins over 300 dpi.
    m_Options.m_iMasterDestDPI = 240;
    ASSERT_EQ(Save("dpi.tiff", Path("source.jpg")), EImageWriteStatus::Saved);
    EXPECT_NEAR(ExifTool("dpi.tiff", {"XResolution"}).value("IFD0:XResolution").toDouble(), 240.0, 0.1);
    // Portable maps carry none of it.
    ASSERT_EQ(Save("plain.ppm", Path("source.jpg")), EImageWriteStatus::Saved);
    EXPECT_FALSE(ExifTool("plain.ppm", {"Make"}).contains("IFD0:Make"));
}

// The image library reads a camera RAW's EXIF as a summary; the RAW file's
// own Exif directory gives the rest. A RAW truncated inside its directories
// gives what it can.
TEST_F(ImageFileWriterTest, ACameraRawSourceGivesItsOwnExifEntries)
{
    const QString raw = QStringLiteral("/usr/share/doc/rawtran/IMG_5952.CR2");
    if (!QFile::exists(raw))
        GTEST_SKIP() << "the camera RAW of rawtran-doc is needed";
    ASSERT_EQ(Save("raw.tiff", raw), EImageWriteStatus::Saved);
    const QJsonObject tags = ExifTool("raw.tiff", {"DateTimeOriginal", "ExifVersion", "Flash", "InteropIndex"});
    EXPECT_EQ(tags.value("ExifIFD:DateTimeOriginal").toString(), "2009:07:21 13:03:20");
    EXPECT_EQ(tags.value("ExifIFD:ExifVersion").toString(), "0221");
    EXPECT_TRUE(tags.contains("ExifIFD:Flash"));
    EXPECT_FALSE(tags.contains("InteropIFD:InteropIndex")) << "no interoperability directory in a TIFF";

    // Cut inside the Exif directory (which runs from byte 270 to 608 of this
    // file), and inside the capture date's text (bytes 628 to 647).
    QFile whole(raw);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray head = whole.read(700);
    for (const int size : {400, 640}) {
        SCOPED_TRACE(size);
        QFile cut(Path("cut.cr2"));
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cut.write(head.left(size));
        cut.close();
        FIBITMAP* bitmap = FreeImage_Allocate(4, 4, 24);
        ASSERT_NE(bitmap, nullptr);
        ExifWriter::CompleteFromRawFile(bitmap, Path("cut.cr2"));
        std::vector<unsigned> ids;
        FITAG* tag = nullptr;
        if (FIMETADATA* found = FreeImage_FindFirstMetadata(FIMD_EXIF_EXIF, bitmap, &tag)) {
            do
                ids.push_back(FreeImage_GetTagID(tag));
            while (FreeImage_FindNextMetadata(found, &tag));
            FreeImage_FindCloseMetadata(found);
        }
        FreeImage_Unload(bitmap);
        EXPECT_EQ(ids.empty(), size == 400);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 0x9003u), 0);
    }
}

// Every format that carries EXIF states the capture date, the written size
// and this program as the software, from a camera RAW as from a JPEG whose
// EXIF lacks the size; an artist stays unless it is the RAW reader's
// placeholder. The other formats carry no EXIF at all.
TEST_F(ImageFileWriterTest, EveryFormatWithExifStatesTheCaptureDateTheWrittenSizeAndThisProgram)
{
    ASSERT_TRUE(Convert({"-size", "8x6", "xc:gray", Path("kamera.jpg")}));
    ASSERT_TRUE(Run(QStringLiteral("/usr/bin/exiftool"),
                    {"-overwrite_original", "-Artist=Jo Doe", "-Software=Kamera 1.0",
                     "-DateTimeOriginal=2021:05:04 10:11:12", Path("kamera.jpg")}));
    ASSERT_FALSE(ExifTool("kamera.jpg", {"ExifImageWidth"}).contains("ExifIFD:ExifImageWidth"));
    struct SSource
    {
        QString path, taken, artist;
    };
    std::vector<SSource> sources = {{Path("kamera.jpg"), "2021:05:04 10:11:12", "Jo Doe"}};
    const QString raw = QStringLiteral("/usr/share/doc/rawtran/IMG_5952.CR2");
    if (QFile::exists(raw))
        sources.push_back({raw, "2009:07:21 13:03:20", QString()});
    else
        std::printf("the camera RAW of rawtran-doc is missing: only the JPEG source is tried\n");
    const struct
    {
        const char* name;
        bool exif;
    } formats[] = {{"s.jpg", true},  {"s.tif", true},  {"s.tiff", true}, {"s.png", true},
                   {"s8.pn8", true}, {"s32.tif32", true}, {"s.jp2", false}, {"s.ppm", false},
                   {"s.hdr", false}, {"s.exr", false}, {"s.pfm", false}};
    for (const SSource& source : sources) {
        for (const auto& format : formats) {
            SCOPED_TRACE(QStringLiteral("%1 from %2").arg(format.name, source.path).toStdString());
            ASSERT_EQ(Save(format.name, source.path), EImageWriteStatus::Saved);
            const QJsonObject tags =
                ExifTool(CImageFileWriter::WrittenPath(format.name),
                         {"DateTimeOriginal", "ExifImageWidth", "ExifImageHeight", "Software", "Artist"});
            if (!format.exif) {
                EXPECT_FALSE(tags.contains("ExifIFD:DateTimeOriginal") || tags.contains("IFD0:Software"));
                continue;
            }
            EXPECT_EQ(tags.value("ExifIFD:DateTimeOriginal").toString().toStdString(), source.taken.toStdString());
            EXPECT_EQ(tags.value("ExifIFD:ExifImageWidth").toInt(), kWidth);
            EXPECT_EQ(tags.value("ExifIFD:ExifImageHeight").toInt(), kHeight);
            EXPECT_EQ(tags.value("IFD0:Software").toString().toStdString(), "ColorLumetra Pro V6.63.03376");
            EXPECT_EQ(tags.value("IFD0:Artist").toString().toStdString(), source.artist.toStdString());
        }
    }
}

// A camera's EXIF that fills nearly all of a JPEG's EXIF segment: the
// entries that would not fit beside it are left out, not the camera's EXIF.
TEST_F(ImageFileWriterTest, ANearlyFullExifSegmentKeepsTheCamerasEntries)
{
    ASSERT_TRUE(Convert({"-size", "8x6", "xc:gray", Path("voll.jpg")}));
    QFile comment(Path("comment.txt"));
    ASSERT_TRUE(comment.open(QIODevice::WriteOnly));
    comment.write(QByteArray(65300, 'x'));
    comment.close();
    ASSERT_TRUE(Run(QStringLiteral("/usr/bin/exiftool"), {"-overwrite_original", "-UserComment<=" + Path("comment.txt"),
                                                          "-Make=Kamerafirma", Path("voll.jpg")}));
    ASSERT_EQ(Save("voll_out.jpg", Path("voll.jpg")), EImageWriteStatus::Saved);
    const QJsonObject tags = ExifTool("voll_out.jpg", {"UserComment", "Make"});
    EXPECT_EQ(tags.value("IFD0:Make").toString().toStdString(), "Kamerafirma");
    EXPECT_EQ(tags.value("ExifIFD:UserComment").toString().size(), 65300);
}

TEST_F(ImageFileWriterTest, PathsWithAnyCharacters)
{
    ASSERT_TRUE(QDir().mkpath(Path("Bilder ä ß")));
    const QString name = QStringLiteral("Bilder ä ß/Ergebnis (ü) & 1.tiff");
    ASSERT_EQ(Save(name), EImageWriteStatus::Saved);
    EXPECT_EQ(Identify(name, "%m %z %w %h"), "TIFF 16 40 33");
    EXPECT_EQ(RawPixels(name, 16), Expected(16));
}

TEST_F(ImageFileWriterTest, UnknownExtensionsWriteNothingAndSaySo)
{
    for (const char* name : {"a.bmp", "a.gif", "a"}) {
        EXPECT_EQ(Save(name), EImageWriteStatus::UnknownExtension) << name;
        EXPECT_FALSE(QFile::exists(Path(name)));
    }
    EXPECT_TRUE(m_Progress.m_Messages.empty());
    EXPECT_EQ(CImageFileWriter::SaveImageFileFromFiBitmap(Path("x.tiff"), 1, 1, nullptr),
              EImageWriteStatus::UnknownExtension);
    EXPECT_EQ(CImageFileWriter::SaveJpgImageFileSimple(Path("x.png"), m_Picture.data(), 90, kWidth, kHeight),
              EImageWriteStatus::UnknownExtension);
}

TEST_F(ImageFileWriterTest, AFailedWriteKeepsTheOldFileAndNamesTheCallersPath)
{
    ASSERT_EQ(Save("keep.tiff"), EImageWriteStatus::Saved);
    QFile file(Path("keep.tiff"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // The JPEG encoder refuses 16-bit samples: nothing may replace the file.
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, 4, 4);
    EXPECT_FALSE(CImageFileWriter::MP_FreeImage_Save(FIF_JPEG, bitmap, Path("keep.tiff"), 0));
    FreeImage_Unload(bitmap);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files).size(), 1);

    // A folder that does not exist: the message names the caller's path.
    EXPECT_EQ(Save("missing/out.tif32"), EImageWriteStatus::WriteFailed);
    EXPECT_EQ(m_Progress.Count(2, "missing/out.tif32 konnte nicht erstellt werden"), 1);
}

TEST_F(ImageFileWriterTest, ALinkIsReplacedNotFollowedWhenAsked)
{
    // The plug-in's exchange: the result replaces whatever stands at its
    // name, and a link there never leads the write to another file.
    ASSERT_TRUE(QDir().mkpath(Path("elsewhere")));
    ASSERT_EQ(Save("elsewhere/precious.tiff"), EImageWriteStatus::Saved);
    const QByteArray before = RawPixels("elsewhere/precious.tiff", 16);
    ASSERT_TRUE(QFile::link(Path("elsewhere/precious.tiff"), Path("out.tiff")));
    std::reverse(m_Picture.begin(), m_Picture.end());
    m_Options.m_bReplaceLinks = true;
    ASSERT_EQ(Save("out.tiff"), EImageWriteStatus::Saved);
    EXPECT_FALSE(QFileInfo(Path("out.tiff")).isSymLink());
    EXPECT_EQ(RawPixels("out.tiff", 16), Expected(16));
    EXPECT_EQ(RawPixels("elsewhere/precious.tiff", 16), before);
    // The user's alone, as the plug-in's exchange files are, and nothing
    // left beside it.
    EXPECT_TRUE(QFileInfo(Path("out.tiff")).permissions() & QFileDevice::ReadOwner);
    EXPECT_FALSE(QFileInfo(Path("out.tiff")).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(ImageFileWriterTest, FloatMapsRunBottomUpUnlessTheExchangeWantsThemTopDown)
{
    // A bright top row: the format's own order puts it last in the file.
    std::fill(m_Picture.begin(), m_Picture.end(), uint16_t(1000));
    std::fill(m_Picture.begin(), m_Picture.begin() + kWidth * 3, uint16_t(65535));
    for (const bool topDown : {false, true}) {
        SCOPED_TRACE(topDown);
        m_Options.m_bFloatMapRowsTopDown = topDown;
        ASSERT_EQ(Save("map.pfm"), EImageWriteStatus::Saved);
        QFile file(Path("map.pfm"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const qsizetype rowBytes = kWidth * 3 * qsizetype(sizeof(float));
        float first = 0.0f, last = 0.0f;
        std::memcpy(&first, bytes.constData() + bytes.size() - kHeight * rowBytes, sizeof first);
        std::memcpy(&last, bytes.constData() + bytes.size() - rowBytes, sizeof last);
        EXPECT_EQ(first > last, topDown);
    }
}

TEST_F(ImageFileWriterTest, JpegQualityAndFlags)
{
    struct Case
    {
        int quality;
        float slider;
        bool optimize, progressive;
        int expected;
    };
    const Case cases[] = {
        {100, (95.0f - 10.0f) / 90.0f, false, false, 95},
        {0, (95.0f - 10.0f) / 90.0f, false, false, 95},
        {98, 0.0f, false, false, 98},
        {100, 0.0f, false, false, 10},
        {100, 1.0f, true, true, 100 + JPEG_OPTIMIZE + JPEG_PROGRESSIVE},
        {-5, 2.0f, false, false, 100},
    };
    for (const Case& c : cases) {
        m_Options.m_fJpgQualitySlider = c.slider;
        m_Options.m_bJpgOptimize = c.optimize;
        m_Options.m_bJpgProgressive = c.progressive;
        EXPECT_EQ(CImageFileWriter::JpegSaveFlags(c.quality, m_Options), c.expected) << c.quality << " " << c.slider;
    }
    EXPECT_EQ(CImageFileWriter::WrittenPath("/x/thumb.PN8"), "/x/thumb.png");
    EXPECT_EQ(CImageFileWriter::WrittenPath("/x/bild.tif32"), "/x/bild.tif");
}

TEST_F(ImageFileWriterTest, ReadyFloatBitmapsAndPlainJpegs)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, 3, 2);
    ASSERT_EQ(CImageFileWriter::SaveImageFileFromFiBitmap(Path("ready.tif32"), 3, 2, bitmap), EImageWriteStatus::Saved);
    FreeImage_Unload(bitmap);
    EXPECT_EQ(Identify("ready.tif", "%m %z %w %h %C"), "TIFF 32 3 2 LZW");

    ASSERT_EQ(CImageFileWriter::SaveJpgImageFileSimple(Path("simple.jpg"), m_Picture.data(), 90, kWidth, kHeight),
              EImageWriteStatus::Saved);
    EXPECT_EQ(Identify("simple.jpg", "%m %w %h %Q"), "JPEG 40 33 90");
}

// PNG files are compressed in pieces of filtered rows on all cores: a
// picture of two pieces, plain and interlaced, at the normal and the best
// setting, holds every sample, and its file does not depend on the number
// of threads.
TEST_F(ImageFileWriterTest, APngOfSeveralCompressedPiecesHoldsEverySample)
{
    const int w = 1000, h = 800; // 4.8 MB of 16-bit rows: two pieces
    std::vector<uint16_t> picture(size_t(w) * h * 3);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<uint16_t>((i / 3 % w) * 60 + (i / 3 / w) * 17 + (i % 3) * 9000 + (i * 7919 % 97));
    QByteArray expected;
    for (uint16_t v : picture)
        expected.append(static_cast<char>(v >> 8)).append(static_cast<char>(v & 0xff));
    const auto save = [&](const QString& name, int compression, bool interlace, int threads) {
        m_Options.m_iPngCompression = compression;
        m_Options.m_bPngInterlace = interlace;
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(CImageFileWriter::SaveImageFile(Path(name), picture.data(), 100, false, nullptr, w, h, QString(),
                                                  m_Options),
                  EImageWriteStatus::Saved);
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(save("one.png", 2, false, 1), save("five.png", 2, false, 5)) << "the same file on any number of threads";
    save("interlaced.png", 2, true, 5);
    save("best.png", 3, false, 5);
    for (const char* name : {"five.png", "interlaced.png", "best.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RawPixels(name, 16), expected);
    }
    EXPECT_EQ(Identify("interlaced.png", "%[interlace]"), "PNG");
    EXPECT_LT(QFileInfo(Path("best.png")).size(), QFileInfo(Path("five.png")).size());
    EXPECT_EQ(m_Progress.Errors(), 0);
}
