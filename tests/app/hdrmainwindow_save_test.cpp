// Saving the result from the main window: every format of the writer's
// table read back by ImageMagick and compared with the result in memory,
// the metadata of a turned camera photo seen by exiftool, paths with any
// characters, the options handed to the writer and the full-size question.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdrpreviewlabel.h"
#include "hdroptionswindow.h"
#include "hdrslider.h"
#include "croplabel.h"
#include "cropselection.h"
#include "imagefilewriter.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"

#include "MP_settings.h"

#include "input_window_test_support.h"
#include "modal_script_support.h"
#include "window_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>

#include <memory>

namespace {

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // ImageMagick's compare writes its metric to standard error.
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

class SaveResultTest : public AppTest::WindowTest
{
protected:
    void TearDown() override
    {
        HDRMainWindow::s_SaveRecalculationQuestion = nullptr;
        WindowTest::TearDown();
    }
    QString file(const QString& name) const { return QDir(home()).filePath(name); }
    // What exiftool's validation says of a file, one warning a line. The
    // written size is stated in the EXIF of a TIFF too, which its
    // validation notes as a minor matter.
    static QString exifWarnings(const QString& path)
    {
        QStringList lines = run("exiftool", {"-validate", "-warning", "-a", "-s3", path}).split('\n');
        lines.removeIf([](const QString& line) {
            return line == QLatin1String("[minor] ExifIFD tag 0xa002 ExifImageWidth is not allowed in TIFF")
                   || line == QLatin1String("[minor] ExifIFD tag 0xa003 ExifImageHeight is not allowed in TIFF");
        });
        return lines.join('\n');
    }

    // A camera photo lying on its side: a smooth colour ramp, 240 dpi, EXIF
    // Orientation 6 (turn 90 degrees clockwise), a maker and an XMP copy of
    // the orientation.
    QString makeTurnedPhoto(const QString& name, const QString& size = QStringLiteral("600x500"))
    {
        const QString path = file(name);
        int rc = 0;
        run("convert", {"-size", size, "gradient:red-blue", "-units", "PixelsPerInch", "-density", "240",
                        "-quality", "95", path},
            &rc);
        if (rc != 0)
            return {};
        run("exiftool", {"-overwrite_original", "-n", "-Orientation=6", "-XMP-tiff:Orientation=6", "-Make=Kamerafirma",
                         "-Model=K 1", path},
            &rc);
        return rc == 0 ? path : QString();
    }

    // The result in memory as a 16-bit (or, with high bytes only, 8-bit)
    // binary PPM, ImageMagick's reference for `compare`.
    QString writeReference(const QString& name, bool highBytes)
    {
        const QSize size = CPostProcessing::GetBufferSize();
        const unsigned short* buffer = CPostProcessing::GetBuffer();
        QByteArray bytes = QStringLiteral("P6\n%1 %2\n%3\n")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(highBytes ? 255 : 65535)
                               .toLatin1();
        const qint64 samples = qint64(size.width()) * size.height() * 3;
        for (qint64 i = 0; i < samples; ++i) {
            bytes.append(static_cast<char>(buffer[i] >> 8));
            if (!highBytes)
                bytes.append(static_cast<char>(buffer[i] & 0xff));
        }
        QFile out(file(name));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return out.fileName();
    }

    // A copy of the camera's file in a folder of the user's (where the save
    // dialog then opens), opened in the shown window; empty when it could
    // not be opened.
    QString openCopyOf(const QString& camera)
    {
        const QString photo = file(QFileInfo(camera).fileName());
        if (!QFile::copy(camera, photo))
            return {};
        window->show();
        window->loadImage(photo);
        EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
        return errors.isEmpty() && window->m_pExposureSeries ? photo : QString();
    }
    // Every tag exiftool reads, by group and name, as numbers where it can.
    static QJsonObject allTags(const QString& path)
    {
        return QJsonDocument::fromJson(run("exiftool", {"-j", "-n", "-G1", "-a", path}).toUtf8()).array().at(0).toObject();
    }

    QJsonObject exiftool(const QString& path)
    {
        const QString out = run("exiftool", {"-j", "-n", "-G1", "-Orientation", "-Make", "-Model", "-IPTC:all",
                                             "-JFIF:XResolution", "-IFD0:XResolution", path});
        return QJsonDocument::fromJson(out.toUtf8()).array().at(0).toObject();
    }
};

} // namespace

TEST_F(SaveResultTest, EveryFormatHoldsTheResultInMemory)
{
    const QString photo = makeTurnedPhoto(QStringLiteral("Foto äöü.jpg"));
    ASSERT_FALSE(photo.isEmpty()) << "ImageMagick and exiftool are needed";
    // Float files hold the samples gamma-decoded; with gamma 1 they are the
    // 16-bit samples / 65535.
    MP_UI_SetHDRGammaValue(1.0f);
    HDRMainWindow& w = *window;
    w.loadImage(photo);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    ASSERT_NE(w.m_pCurrentPostProcessing, nullptr);
    // Full size: the result in memory is the picture that is saved.
    w.m_pImagePreview->m_pPreviewModeButton->toggle();
    ASSERT_FALSE(COptions::getInstance().m_bPreviewMode);
    // The pixels were turned upright on loading.
    ASSERT_EQ(CPostProcessing::GetBufferSize(), QSize(500, 600));
    const QString ref16 = writeReference("ref16.ppm", false);
    const QString ref8 = writeReference("ref8.ppm", true);

    struct Case
    {
        const char* name;    // typed by the user
        const char* written; // the file that appears
        const char* format;  // identify: format and depth
        const char* metric;  // compare metric against the reference
        double limit;        // largest metric allowed (AE: differing pixels)
        bool highBytes;      // compared with the 8-bit reference
    };
    const Case cases[] = {
        {"Ergebnis ä.tif", "Ergebnis ä.tif", "TIFF 8", "AE", 0, true},
        {"r.jpg", "r.jpg", "JPEG 8", "RMSE", 0.03, true},
        {"r8.pn8", "r8.png", "PNG 8", "AE", 0, true},
        {"Ergebnis ß €.tiff", "Ergebnis ß €.tiff", "TIFF 16", "AE", 0, false},
        {"r16.png", "r16.png", "PNG 16", "AE", 0, false},
        {"r.jp2", "r.jp2", "JP2 16", "RMSE", 0.03, false},
        {"r.ppm", "r.ppm", "PPM 16", "AE", 0, false},
        {"r.hdr", "r.hdr", "HDR", "RMSE", 0.01, false},
        {"r.tif32", "r.tif", "TIFF 32", "RMSE", 0.0001, false},
        {"r.pfm", "r.pfm", "PFM 32", "RMSE", 0.0001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(w.saveResultImage(file(QString::fromUtf8(c.name)), false), 0) << errors.join("; ").toStdString();
        const QString written = file(QString::fromUtf8(c.written));
        ASSERT_TRUE(QFile::exists(written));
        // Format, depth (not for Radiance files), size and channels at once.
        const QString format = QString::fromUtf8(c.format);
        const QString seen = run("identify", {"-format", format.contains(' ') ? "%m %z %w %h %[channels]"
                                                                               : "%m %w %h %[channels]",
                                              written});
        EXPECT_TRUE(seen == format + " 500 600 srgb" || seen == format + " 500 600 rgb") << seen.toStdString();
        const QStringList args = {"-metric", c.metric, written, c.highBytes ? ref8 : ref16, "null:"};
        const QString metric = run("compare", args);
        // AE prints a count; RMSE prints "absolute (normalised)".
        const double value = QString(c.metric) == "AE"
                                 ? metric.toDouble()
                                 : metric.section('(', 1).section(')', 0, 0).toDouble();
        EXPECT_LE(value, c.limit) << metric.toStdString();
    }
    // OpenEXR: ImageMagick here has no reader for it; the file's magic number.
    ASSERT_EQ(w.saveResultImage(file("r.exr"), false), 0);
    QFile exr(file("r.exr"));
    ASSERT_TRUE(exr.open(QIODevice::ReadOnly));
    EXPECT_EQ(exr.read(4), QByteArray("\x76\x2f\x31\x01", 4));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

TEST_F(SaveResultTest, MetadataOfTheTurnedPhotoSaysUpright)
{
    const QString photo = makeTurnedPhoto(QStringLiteral("Kamera.jpg"));
    ASSERT_FALSE(photo.isEmpty()) << "ImageMagick and exiftool are needed";
    HDRMainWindow& w = *window;
    w.loadImage(photo);
    ASSERT_NE(w.m_pCurrentPostProcessing, nullptr);

    ASSERT_EQ(w.saveResultImage(file("meta.jpg"), false), 0);
    const QJsonObject jpeg = exiftool(file("meta.jpg"));
    EXPECT_EQ(jpeg.value("IFD0:Orientation").toInt(), 1);
    EXPECT_EQ(jpeg.value("XMP-tiff:Orientation").toInt(), 1);
    EXPECT_EQ(jpeg.value("IFD0:Make").toString(), "Kamerafirma");
    EXPECT_EQ(jpeg.value("IFD0:Model").toString(), "K 1");
    // The master picture's resolution.
    EXPECT_EQ(jpeg.value("JFIF:XResolution").toDouble(), 240.0);
    EXPECT_EQ(jpeg.value("IPTC:OriginatingProgram").toString(), "ColorLumetra");
    EXPECT_EQ(jpeg.value("IPTC:ProgramVersion").toString(), "Pro V6.63.03376");

    for (const char* name : {"meta.tif", "meta.tiff", "meta.tif32"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(w.saveResultImage(file(name), false), 0);
        const QString written = CImageFileWriter::WrittenPath(file(name));
        const QJsonObject tiff = exiftool(written);
        EXPECT_EQ(tiff.value("IFD0:Orientation").toInt(), 1);
        EXPECT_NEAR(tiff.value("IFD0:XResolution").toDouble(), 240.0, 0.1);
    }
    // Portable maps carry no metadata at all.
    ASSERT_EQ(w.saveResultImage(file("meta.ppm"), false), 0);
    EXPECT_FALSE(exiftool(file("meta.ppm")).contains("IFD0:Make"));
}

TEST_F(SaveResultTest, TheWriterGetsTheOptionsOfTheFileFormatPage)
{
    const QString photo = makeTurnedPhoto(QStringLiteral("opts.jpg"));
    ASSERT_FALSE(photo.isEmpty());
    HDRMainWindow& w = *window;
    w.loadImage(photo);
    ASSERT_NE(w.m_pCurrentPostProcessing, nullptr);
    HDROptionsWindow& o = *w.m_pOptionsWindow;
    o.m_pFFtifCompressionComboBox->setCurrentIndex(1);
    o.m_pFFjpgProgressiveCheckBox->setChecked(true);
    o.m_pFFjpgQualitySlider->SetValueF(0.0f);
    const SImageWriterOptions snapshot = w.ImageWriterOptionsSnapshot();
    EXPECT_EQ(snapshot.m_iTifCompression, 1);
    EXPECT_TRUE(snapshot.m_bJpgProgressive);
    EXPECT_EQ(CImageFileWriter::JpegSaveFlags(100, snapshot) & 0xff, 10);

    ASSERT_EQ(w.saveResultImage(file("o.tif"), false), 0);
    EXPECT_EQ(run("identify", {"-format", "%C", file("o.tif")}), "RLE"); // PackBits
    ASSERT_EQ(w.saveResultImage(file("o.jpg"), false), 0);
    EXPECT_EQ(run("identify", {"-format", "%Q %[jpeg:sampling-factor]", file("o.jpg")}).section(' ', 0, 0), "10");
    EXPECT_EQ(run("identify", {"-format", "%[interlace]", file("o.jpg")}), "JPEG");
}

TEST_F(SaveResultTest, AnUnknownExtensionWritesNothingAndStopsTheCaller)
{
    const QString photo = makeTurnedPhoto(QStringLiteral("u.jpg"));
    ASSERT_FALSE(photo.isEmpty());
    HDRMainWindow& w = *window;
    w.loadImage(photo);
    ASSERT_NE(w.m_pCurrentPostProcessing, nullptr);
    for (const char* name : {"u.bmp", "u.gif", "ohne"}) {
        SCOPED_TRACE(name);
        errors.clear();
        EXPECT_EQ(w.saveResultImage(file(name), false), static_cast<int>(EImageWriteStatus::UnknownExtension));
        EXPECT_FALSE(QFile::exists(file(name)));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains(name));
    }
    // A folder that does not exist: the writer's failure reaches the caller.
    errors.clear();
    EXPECT_EQ(w.saveResultImage(file("fehlt/u.tiff"), false), static_cast<int>(EImageWriteStatus::WriteFailed));
    ASSERT_EQ(errors.size(), 1);
}

TEST_F(SaveResultTest, AReducedPreviewIsRecalculatedAtFullSizeWhenTheUserAgrees)
{
    // More than the preview's megapixel: the preview is reduced.
    const QString photo = makeTurnedPhoto(QStringLiteral("gross.jpg"), QStringLiteral("1200x900"));
    ASSERT_FALSE(photo.isEmpty());
    HDRMainWindow& w = *window;
    w.loadImage(photo);
    ASSERT_NE(w.m_pCurrentPostProcessing, nullptr);
    ASSERT_LT(MP_UI_GetPreviewScalingFactor(), 1.0f);
    const QSize preview = CPostProcessing::GetBufferSize();
    ASSERT_LT(preview.width(), 900);

    // Unchecked "Beim Speichern PreviewMode Frage stellen": the user is asked.
    w.m_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(false);
    QList<bool> asked;
    bool answer = true;
    HDRMainWindow::s_SaveRecalculationQuestion = [&](bool sendTo) {
        asked << sendTo;
        return answer;
    };
    ASSERT_EQ(w.saveResultImage(file("voll.tiff"), false), 0);
    EXPECT_EQ(run("identify", {"-format", "%w %h", file("voll.tiff")}), "900 1200");
    // The preview mode and its picture are back as they were.
    EXPECT_TRUE(COptions::getInstance().m_bPreviewMode);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), preview);

    answer = false;
    ASSERT_EQ(w.saveResultImage(file("klein.tiff"), true), 0);
    EXPECT_EQ(run("identify", {"-format", "%w %h", file("klein.tiff")}),
              QStringLiteral("%1 %2").arg(preview.width()).arg(preview.height()));
    EXPECT_EQ(asked, (QList<bool>{false, true}));

    // Checked (the default): recalculated without a question.
    w.m_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(true);
    ASSERT_EQ(w.saveResultImage(file("ohne Frage.tiff"), false), 0);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(run("identify", {"-format", "%w %h", file("ohne Frage.tiff")}), "900 1200");
}

// Reads an uncompressed scanline OpenEXR file (what the writer makes) with
// Python's own struct module and prints "finite N" or "not finite".
constexpr char kExrCheck[] = R"PY(
import math, struct, sys
data = open(sys.argv[1], 'rb').read()
assert data[:4] == b'\x76\x2f\x31\x01'
pos, attrs = 8, {}
while data[pos] != 0:
    end = data.index(b'\0', pos); name = data[pos:end].decode(); pos = end + 1
    end = data.index(b'\0', pos); kind = data[pos:end].decode(); pos = end + 1
    size = struct.unpack_from('<i', data, pos)[0]; pos += 4
    attrs[name] = (kind, data[pos:pos + size]); pos += size
pos += 1
assert attrs['compression'][1][0] == 0
xmin, ymin, xmax, ymax = struct.unpack('<4i', attrs['dataWindow'][1])
width, height = xmax - xmin + 1, ymax - ymin + 1
channels, raw, p = [], attrs['channels'][1], 0
while raw[p] != 0:
    end = raw.index(b'\0', p); kind = struct.unpack_from('<i', raw, end + 1)[0]
    channels.append(kind); p = end + 1 + 16
pos += 8 * height
count = 0
for row in range(height):
    y, size = struct.unpack_from('<ii', data, pos); pos += 8
    for kind in channels:
        code, step = ('e', 2) if kind == 1 else ('f', 4)
        for v in struct.unpack_from('<%d%s' % (width, code), data, pos):
            if not math.isfinite(v):
                print('not finite'); sys.exit(1)
            count += 1
        pos += step * width
print('finite', count)
)PY";

TEST_F(SaveResultTest, ExposureViewSavesTheFusionOfAUniformPictureAsFiniteFloats)
{
    const QString photo = file(QStringLiteral("grau.png"));
    int rc = 0;
    run("convert", {"-size", "40x30", "xc:gray50", photo}, &rc);
    ASSERT_EQ(rc, 0) << "ImageMagick is needed";
    HDRMainWindow& w = *window;
    w.loadImage(photo);
    w.show();
    w.updateDockWidgets(HDRMainWindow::DOCK_EXPOSURE);
    ASSERT_TRUE(w.m_pExposureSeriesDock->isVisible());
    // One brightness has no range to stretch: the fusion must not divide by
    // zero.
    ASSERT_EQ(w.saveResultImage(file("grau.exr"), false), 0) << errors.join("; ").toStdString();
    const QString seen = run("python3", {"-c", kExrCheck, file("grau.exr")}, &rc);
    EXPECT_EQ(rc, 0) << seen.toStdString();
    EXPECT_TRUE(seen.startsWith("finite ")) << seen.toStdString();
}

// Through the save dialog as a user: the type chosen decides the format and
// the bit depth, a name without extension gets the type's, a contradicting
// extension is asked about (and "Zurück" keeps the crop chosen for the save),
// and the next dialog offers the type last written.
TEST_F(SaveResultTest, TheTypeChosenInTheDialogDecidesFormatAndDepth)
{
    const QString photo = makeTurnedPhoto(QStringLiteral("typ.jpg"));
    ASSERT_FALSE(photo.isEmpty()) << "ImageMagick and exiftool are needed";
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(photo);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    const QString tiff16 = QStringLiteral("TIFF 16-Bit (*.tiff)");
    const auto depth = [&](const QString& name) {
        return (run("identify", {"-format", "%m %z", file(name)}) + QLatin1Char(' ')
                + run("exiftool", {"-s3", "-BitsPerSample", "-PNG:BitDepth", file(name)}))
            .simplified();
    };

    struct Case
    {
        const char* typed;
        const char* type;     // chosen in the dialog's list
        const char* answer;   // button of the question, none when not asked
        const char* written;  // the one file that appears
        const char* seen;     // identify and exiftool on it
    };
    const Case cases[] = {
        // The 32-bit formats are not listed: typed, they are obeyed.
        {"hell.pfm", "Jpeg 8-Bit (*.jpg)", nullptr, "hell.pfm", "PFM 32"},
        {"bewusst8.tif", "TIFF 16-Bit (*.tiff)", "Als TIF 8-Bit speichern", "bewusst8.tif", "TIFF 8 8 8 8"},
        {"v1.final", "PNG 16-Bit (*.png)", nullptr, "v1.final.png", "PNG 16 16"},
        {"photo_edit16", "TIFF 16-Bit (*.tiff)", nullptr, "photo_edit16.tiff", "TIFF 16 16 16 16"},
        {"photo_t16.tif", "TIFF 16-Bit (*.tiff)", "Als TIFF 16-Bit speichern", "photo_t16.tiff", "TIFF 16 16 16 16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        AppTest::ModalScript script;
        script.cropWindow().fileDialog(QString::fromUtf8(c.typed), QString::fromUtf8(c.type));
        if (c.answer)
            script.messageBox(QString::fromUtf8(c.answer));
        w.saveResultImageAct->trigger();
        EXPECT_TRUE(script.finished());
        EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
        EXPECT_EQ(depth(QString::fromUtf8(c.written)), QString::fromUtf8(c.seen));
        if (QString::fromUtf8(c.written) != QString::fromUtf8(c.typed)) {
            EXPECT_FALSE(QFile::exists(file(QString::fromUtf8(c.typed))));
        }
    }

    // Back from the question to the dialog, which still holds the name; the
    // crop window is not asked again. The next dialog offers 16-bit TIFF.
    int crops = 0;
    QString offered;
    AppTest::ModalScript script;
    script.cropWindow([&](CCropWindow&) { ++crops; })
        .fileDialog(QStringLiteral("zurueck.jpg"), tiff16, &offered)
        .messageBox(QStringLiteral("Zurück"))
        .fileDialog(QStringLiteral("zurueck"), QString())
        .cropWindow([&](CCropWindow&) { ++crops; });
    w.saveResultImageAct->trigger();
    EXPECT_EQ(offered, tiff16);
    EXPECT_EQ(crops, 1);
    ASSERT_EQ(script.m_messages.size(), 1);
    EXPECT_TRUE(script.m_messages[0].contains(QStringLiteral("zurueck.jpg"))) << script.m_messages[0].toStdString();
    EXPECT_EQ(depth(QStringLiteral("zurueck.tiff")), QStringLiteral("TIFF 16 16 16 16"));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("zurueck.jpg"))));
}

// A phone photo cropped on saving: its EXIF states the written size, an
// upright picture and no thumbnail of the uncut photo; TIFF and PNG files
// keep the camera's EXIF entries.
TEST_F(SaveResultTest, TheMetadataOfACroppedPhotoStatesTheWrittenPicture)
{
    const QString camera = QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG");
    if (!QFile::exists(camera))
        GTEST_SKIP() << "the phone photos of forensics-samples-files are needed";
    ASSERT_FALSE(openCopyOf(camera).isEmpty());
    HDRMainWindow& w = *window;
    AppTest::ModalScript script;
    script
        .cropWindow(AppTest::pullInTheLeftCropEdge)
        .fileDialog(QStringLiteral("ausschnitt"), QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    w.saveResultImageAct->trigger();
    ASSERT_TRUE(script.finished());
    const QString cut = file(QStringLiteral("ausschnitt.jpg"));
    const QStringList size = run("identify", {"-format", "%w %h", cut}).split(' ');
    ASSERT_EQ(size.size(), 2);
    ASSERT_LT(size[0].toInt(), 1280) << "the crop is in the file";
    const auto tags = [&](const QString& path) {
        return QJsonDocument::fromJson(run("exiftool", {"-j", "-n", "-G1", "-a", path}).toUtf8()).array().at(0).toObject();
    };
    const QJsonObject jpeg = tags(cut);
    EXPECT_EQ(jpeg.value("ExifIFD:ExifImageWidth").toInt(), size[0].toInt());
    EXPECT_EQ(jpeg.value("ExifIFD:ExifImageHeight").toInt(), size[1].toInt());
    EXPECT_EQ(jpeg.value("IFD0:Orientation").toInt(), 1);
    EXPECT_FALSE(jpeg.contains("IFD1:ThumbnailImage")) << "the uncut photo's thumbnail";
    EXPECT_EQ(jpeg.value("IFD0:Model").toString(), "Canon PowerShot SX530 HS");
    EXPECT_EQ(jpeg.value("ExifIFD:DateTimeOriginal").toString(), "2020:09:12 11:49:38");

    for (const char* name : {"ganz.tiff", "ganz.png"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(w.saveResultImage(file(name), false), 0) << errors.join("; ").toStdString();
        const QJsonObject saved = tags(file(name));
        EXPECT_EQ(saved.value("IFD0:Model").toString(), "Canon PowerShot SX530 HS");
        EXPECT_EQ(saved.value("ExifIFD:DateTimeOriginal").toString(), "2020:09:12 11:49:38");
        EXPECT_NEAR(saved.value("ExifIFD:ExposureTime").toDouble(), jpeg.value("ExifIFD:ExposureTime").toDouble(), 1e-9);
        EXPECT_EQ(saved.value("IFD0:Orientation").toInt(), 1);
        // The EXIF carries the written size, and a TIFF's own directory
        // states it too.
        const bool tiff = QString::fromLatin1(name).endsWith(".tiff");
        EXPECT_EQ(saved.value("ExifIFD:ExifImageWidth").toInt(), 1280);
        EXPECT_EQ(saved.value("ExifIFD:ExifImageHeight").toInt(), 960);
        if (tiff) {
            EXPECT_EQ(saved.value("IFD0:ImageWidth").toInt(), 1280);
            EXPECT_EQ(saved.value("IFD0:ImageHeight").toInt(), 960);
        }
        // exiftool finds nothing wrong beyond what the camera's own notes
        // and the IPTC entries of the image library bring.
        EXPECT_FALSE(exifWarnings(file(name)).contains("ExifIFD")) << exifWarnings(file(name)).toStdString();
    }
}

// A phone photo and a camera RAW saved as 16-bit TIFF through the save
// dialog: the EXIF states the written size and keeps the capture date, and
// the TIFF library reads the file without a complaint.
TEST_F(SaveResultTest, A16BitTiffCarriesTheWrittenSizeAndTheCaptureDateInEntriesOfTheirStandardTypes)
{
    const QString phone = QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG");
    const QString raw = QStringLiteral("/usr/share/doc/rawtran/IMG_5952.CR2");
    if (!QFile::exists(phone) || !QFile::exists(raw))
        GTEST_SKIP() << "the photos of forensics-samples-files and rawtran-doc are needed";
    if (run("tiffinfo", {"-h"}).isEmpty())
        GTEST_SKIP() << "tiffinfo (libtiff-tools) is needed";
    HDRMainWindow& w = *window;
    w.show();
    const auto tags = [&](const QString& path) {
        return QJsonDocument::fromJson(run("exiftool", {"-j", "-n", "-G1", "-a", path}).toUtf8()).array().at(0).toObject();
    };
    for (const QString& camera : {phone, raw}) {
        SCOPED_TRACE(camera.toStdString());
        const QString photo = file(QFileInfo(camera).fileName());
        ASSERT_TRUE(QFile::copy(camera, photo));
        // As most cameras' JPEGs have: an interoperability directory.
        if (camera == phone)
            run("exiftool", {"-overwrite_original", "-InteropIndex=R98", photo});
        w.loadImage(photo);
        ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
        const QString name = QFileInfo(camera).baseName() + QStringLiteral("_16");
        AppTest::ModalScript script;
        script.cropWindow().fileDialog(name, QStringLiteral("TIFF 16-Bit (*.tiff)"));
        w.saveResultImageAct->trigger();
        ASSERT_TRUE(script.finished());
        const QString tiff = file(name + QStringLiteral(".tiff"));
        // The first line: the TIFF library's warnings follow it.
        const QStringList size = run("identify", {"-format", "%w %h\n", tiff}).section('\n', 0, 0).split(' ');
        ASSERT_EQ(size.size(), 2);
        const QJsonObject saved = tags(tiff);
        EXPECT_EQ(saved.value("ExifIFD:ExifImageWidth").toInt(), size[0].toInt());
        EXPECT_EQ(saved.value("ExifIFD:ExifImageHeight").toInt(), size[1].toInt());
        const QString taken = tags(photo).value("ExifIFD:DateTimeOriginal").toString();
        EXPECT_FALSE(taken.isEmpty());
        EXPECT_EQ(saved.value("ExifIFD:DateTimeOriginal").toString(), taken);
        int code = -1;
        const QString info = run("tiffinfo", {tiff}, &code);
        EXPECT_EQ(code, 0) << info.toStdString();
        EXPECT_FALSE(info.contains("Warning") || info.contains("Unknown field") || info.contains("Wrong data type"))
            << info.toStdString();
        // exiftool finds nothing wrong beyond what the camera's own notes
        // and the IPTC entries of the image library bring.
        const QString check = exifWarnings(tiff);
        EXPECT_FALSE(check.contains("ExifIFD") || check.contains("InteropIFD")) << check.toStdString();
    }
}

// A camera RAW saved as JPEG through the save dialog: the capture date and
// the written size are in its EXIF, the software named is this program and
// not the RAW decoder, and the decoder's "unknown" artist is left out.
TEST_F(SaveResultTest, ACameraRawSavedAsJpegStatesItsCaptureDateTheWrittenSizeAndThisProgram)
{
    const QString camera = QStringLiteral("/usr/share/doc/rawtran/IMG_5952.CR2");
    if (!QFile::exists(camera))
        GTEST_SKIP() << "the camera RAW of rawtran-doc is needed";
    ASSERT_FALSE(openCopyOf(camera).isEmpty());
    AppTest::ModalScript script;
    script.cropWindow().fileDialog(QStringLiteral("entwickelt"), QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    window->saveResultImageAct->trigger();
    ASSERT_TRUE(script.finished());
    const QString jpeg = file(QStringLiteral("entwickelt.jpg"));
    const QStringList size = run("identify", {"-format", "%w %h", jpeg}).split(' ');
    ASSERT_EQ(size.size(), 2);
    const QJsonObject tags = allTags(jpeg);
    EXPECT_EQ(tags.value("ExifIFD:DateTimeOriginal").toString().toStdString(), "2009:07:21 13:03:20");
    EXPECT_EQ(tags.value("ExifIFD:ExifImageWidth").toInt(), size[0].toInt());
    EXPECT_EQ(tags.value("ExifIFD:ExifImageHeight").toInt(), size[1].toInt());
    EXPECT_EQ(tags.value("IFD0:Software").toString().toStdString(), "ColorLumetra Pro V6.63.03376");
    EXPECT_FALSE(tags.contains("IFD0:Artist")) << tags.value("IFD0:Artist").toString().toStdString();
}

namespace {

class SaveViewTest : public AppTest::InputWindowTest
{
};

} // namespace

// A save that recalculates the reduced preview at full size gives the user
// back the view they had: the zoom they chose with the keys and the place
// the view stood, and a fitted view stays fitted.
TEST_F(SaveViewTest, TheViewAfterASaveIsTheViewBeforeIt)
{
    const QString photo = QDir(home()).filePath("gross.jpg");
    ASSERT_EQ(QProcess::execute("convert", {"-size", "2400x1600", "gradient:red-blue", photo}), 0)
        << "ImageMagick is needed";
    HDRMainWindow& w = *window;
    ASSERT_TRUE(Input::showActive(&w));
    w.loadImage(photo);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    ASSERT_LT(MP_UI_GetPreviewScalingFactor(), 1.0f) << "the preview works at a reduced size";
    HDRImagePreview& view = *w.m_pImagePreview;
    const auto scroll = [&] {
        return QPoint(view.m_pScrollArea->horizontalScrollBar()->value(),
                      view.m_pScrollArea->verticalScrollBar()->value());
    };

    struct Case
    {
        const char* name;
        int key;  // pressed twice before the save; none: the fit button clicked
        bool fit; // the fit button checked before and after
    };
    const Case cases[] = {{"nah.jpg", Qt::Key_Plus, false}, {"weit.jpg", Qt::Key_Minus, false}, {"ganz.jpg", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.key) {
            press(c.key, Qt::NoModifier);
            press(c.key, Qt::NoModifier);
        } else {
            Input::click(view.m_pFitButton);
        }
        const int zoom = view.Zoom();
        const QPoint at = scroll();
        ASSERT_EQ(view.m_pFitButton->isChecked(), c.fit);
        AppTest::ModalScript script;
        script.cropWindow().fileDialog(QString::fromLatin1(c.name), QStringLiteral("Jpeg 8-Bit (*.jpg)"));
        press(Qt::Key_E);
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(run("identify", {"-format", "%w %h", QDir(home()).filePath(c.name)}), "2400 1600");
        EXPECT_EQ(view.Zoom(), zoom);
        EXPECT_EQ(scroll(), at);
        EXPECT_EQ(view.m_pFitButton->isChecked(), c.fit);
    }
}
