// Image file access: formats by content and by name, paths with any
// characters, damaged files, the buffer loaders and the EXIF turn.
#include "imagefileaccess.h"
#include "exposure.h"
#include "imagefilewriter.h"
#include "model_test_support.h"
#include "png_header_fixture.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
using IFA = CImageFileAccess;

class ImageFileAccessTest : public ModelTest
{
};

TEST_F(ImageFileAccessTest, PathsWithAnyCharactersLoadInPlace)
{
    ASSERT_TRUE(Convert({"-size", "30x20", "xc:red", Path("Straße ä,'(1).png")}));
    QString backslashed = Path("Straße ä,'(1).png");
    backslashed.replace('/', '\\');
    for (const QString& path : {Path("Straße ä,'(1).png"), backslashed}) {
        EXPECT_EQ(IFA::MP_FreeImage_GetFileType(path), FIF_PNG);
        FIBITMAP* b = IFA::LoadImageToFiBitmap(path, nullptr, ModelSettings().m_Raw);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(b), 30u);
        FreeImage_Unload(b);
    }
    // Nothing was copied beside the file or into the temporary folder.
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(ImageFileAccessTest, FormatByContentElseByName)
{
    // A PNG named .jpg is a PNG; an unrecognised content falls back on the
    // name (a headerless raw file the library knows only by extension).
    ASSERT_TRUE(Convert({"-size", "30x20", "xc:red", "png:" + Path("really_png.jpg")}));
    EXPECT_EQ(IFA::MP_FreeImage_GetFileType(Path("really_png.jpg")), FIF_PNG);
    EXPECT_EQ(IFA::MP_FreeImage_GetFIFFromFilename(Path("really_png.jpg")), FIF_JPEG);
    FIBITMAP* b = IFA::LoadImageToFiBitmap(Path("really_png.jpg"), nullptr, ModelSettings().m_Raw);
    EXPECT_NE(b, nullptr);
    FreeImage_Unload(b);

    QFile text(Path("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is no picture at all\n");
    text.close();
    float luminance = 0.0f;
    EXPECT_EQ(IFA::LoadImageToFiBitmap(Path("notes.jpg"), &luminance, ModelSettings().m_Raw), nullptr);
    EXPECT_EQ(luminance, -1.0f);
    EXPECT_EQ(IFA::LoadImageToFiBitmap(Path("missing.tif"), nullptr, ModelSettings().m_Raw), nullptr);
}

// A baseline TIFF, 16-bit RGB, with its directory in front of its strips
// (16 rows each), so a file cut short keeps its header and loses strips.
QByteArray stripTiff(int width, int height)
{
    const int rows = 16;
    const int strips = (height + rows - 1) / rows;
    QByteArray out;
    auto u16 = [&out](quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto u32 = [&](quint32 v) {
        u16(quint16(v & 0xFFFF));
        u16(quint16(v >> 16));
    };
    const int entries = 10;
    const quint32 bits = 8 + 2 + 12 * entries + 4, offsets = bits + 6, counts = offsets + 4 * strips,
                  data = counts + 4 * strips;
    out.append("II*\0", 4);
    u32(8);
    u16(entries);
    auto entry = [&](quint16 tag, quint16 type, quint32 count, quint32 value) {
        u16(tag);
        u16(type);
        u32(count);
        u32(value);
    };
    entry(256, 3, 1, quint32(width));
    entry(257, 3, 1, quint32(height));
    entry(258, 3, 3, bits);
    entry(259, 3, 1, 1);
    entry(262, 3, 1, 2);
    entry(273, 4, quint32(strips), offsets);
    entry(277, 3, 1, 3);
    entry(278, 3, 1, rows);
    entry(279, 4, quint32(strips), counts);
    entry(284, 3, 1, 1);
    u32(0);
    u16(16);
    u16(16);
    u16(16);
    for (int s = 0; s < strips; ++s)
        u32(data + quint32(s * rows * width * 6));
    for (int s = 0; s < strips; ++s)
        u32(quint32(std::min(rows, height - s * rows) * width * 6));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            u16(quint16(x * 65535 / width));
            u16(quint16(y * 65535 / height));
            u16(30000);
        }
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST_F(ImageFileAccessTest, FilesThatGiveNoPictureSayWhy)
{
    using P = IFA::ELoadProblem;
    // Whole pictures and the same files cut in half: the JPEG decoder fills
    // the missing rows with grey, the TIFF decoder leaves its lost strips
    // empty, and neither may pass as the file's picture.
    ASSERT_TRUE(Convert({"-size", "300x200", "plasma:", "-seed", "4", "-quality", "95", Path("whole.jpg")}));
    ASSERT_TRUE(Convert({"-size", "300x200", "plasma:", "-depth", "16", Path("whole.png")}));
    writeFile(Path("whole.tif"), stripTiff(300, 200));
    for (const char* name : {"whole.jpg", "whole.png", "whole.tif"}) {
        QFile whole(Path(name));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        writeFile(Path(QString("cut_") + name), whole.readAll().chopped(int(whole.size() / 2)));
    }
    writeFile(Path("huge.png"), TestSupport::PngHeader(60000, 60000));
    writeFile(Path("notes.jpg"), "this is no picture at all\n");
    ASSERT_TRUE(QDir().mkpath(Path("folder.jpg")));

    const struct
    {
        const char* name;
        P problem;
    } cases[] = {
        {"whole.jpg", P::None},          {"whole.png", P::None},        {"whole.tif", P::None},
        {"cut_whole.jpg", P::Damaged},   {"cut_whole.png", P::Damaged}, {"cut_whole.tif", P::Damaged},
        {"huge.png", P::TooLarge},       {"notes.jpg", P::NotAPicture}, {"folder.jpg", P::Folder},
        {"missing.tif", P::NotAFile},    {"locked.jpg", P::Unreadable},
    };
    // A whole picture that may not be read; the superuser reads it all the
    // same.
    ASSERT_TRUE(QFile::copy(Path("whole.jpg"), Path("locked.jpg")));
    ASSERT_TRUE(QFile::setPermissions(Path("locked.jpg"), QFileDevice::WriteOwner));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.problem == P::Unreadable && ::geteuid() == 0)
            continue;
        P problem = P::None;
        FIBITMAP* b = IFA::LoadImageToFiBitmap(Path(c.name), nullptr, ModelSettings().m_Raw, &problem);
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(b != nullptr, c.problem == P::None);
        if (b)
            FreeImage_Unload(b);
        // The check alone finds all but damage, from the header; a PNG cut
        // inside a chunk, from the chunk's length.
        const bool foundByCheck = c.problem != P::Damaged || std::string(c.name) == "cut_whole.png";
        EXPECT_EQ(IFA::CheckImageFile(Path(c.name)), foundByCheck ? c.problem : P::None);
    }
    int w = 0, h = 0;
    EXPECT_EQ(IFA::CheckImageFile(Path("huge.png"), nullptr, &w, &h), P::TooLarge);
    EXPECT_EQ(w, 60000);
    EXPECT_EQ(h, 60000);
}

TEST_F(ImageFileAccessTest, AGifIsMeasuredByItsFirstFrameNotItsScreen)
{
    using P = IFA::ELoadProblem;
    // The decoder allocates the first frame at its own descriptor's size: a
    // 55-byte file whose frame claims 65530 x 65531 pixels inside a 5 x 4
    // screen must be refused before decoding, not take 4 GiB.
    const QByteArray giant = QByteArray::fromHex("474946383961050004 00f1039200 0000555555aaaaaaffffff"
                                                 "21f90400000000 00"
                                                 "2cf6fffffffafffbff00 02079c2d99c10cff0a00 3b");
    writeFile(Path("giant.gif"), giant);
    // A small frame placed on a larger screen, behind a comment and an
    // animation block the walk has to skip.
    ASSERT_TRUE(Convert({"-size", "20x10", "xc:red", "-set", "comment", "a comment long enough to need a sub-block",
                         "-loop", "0", "-page", "64x48+5+7", Path("framed.gif")}));
    ASSERT_TRUE(Convert({"-size", "33x21", "plasma:", Path("plain.gif")}));
    const struct
    {
        const char* name;
        P problem;
        int width, height;
    } cases[] = {
        {"giant.gif", P::TooLarge, 65530, 65531},
        {"framed.gif", P::None, 20, 10},
        {"plain.gif", P::None, 33, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int w = 0, h = 0;
        EXPECT_EQ(IFA::CheckImageFile(Path(c.name), nullptr, &w, &h), c.problem);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        if (c.problem != P::None)
            continue;
        // What the check tells is what the decoder makes.
        FIBITMAP* b = IFA::LoadImageToFiBitmap(Path(c.name), nullptr, ModelSettings().m_Raw);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(b)), c.width);
        EXPECT_EQ(int(FreeImage_GetHeight(b)), c.height);
        FreeImage_Unload(b);
    }
}

TEST_F(ImageFileAccessTest, TheTiffLibrarysTagNoiseStaysOffTheConsoleAndRealErrorsAreLogged)
{
    // A TIFF with the EXIF block of a camera photo: the TIFF library calls
    // each EXIF tag an "internal error".
    ASSERT_TRUE(Convert({"-size", "64x48", "xc:gray", Path("camera.jpg")}));
    ASSERT_TRUE(Run(QStringLiteral("/usr/bin/exiftool"),
                    {"-q", "-overwrite_original", "-Make=Canon", "-Model=EOS 5D", "-ExposureTime=0.01", "-FNumber=8",
                     "-ISO=200", "-DateTimeOriginal=2020:01:02 03:04:05", Path("camera.jpg")}))
        << "exiftool is needed (package libimage-exiftool-perl)";
    ASSERT_TRUE(Convert({Path("camera.jpg"), Path("camera.tif")}));
    writeFile(Path("cut.tif"), stripTiff(64, 48).chopped(64 * 48 * 3));

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    FIBITMAP* camera = IFA::LoadImageToFiBitmap(Path("camera.tif"), nullptr, ModelSettings().m_Raw);
    std::fflush(stdout);
    const std::string quiet = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    ASSERT_NE(camera, nullptr);
    FreeImage_Unload(camera);
    EXPECT_EQ(quiet, "");

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(IFA::LoadImageToFiBitmap(Path("cut.tif"), nullptr, ModelSettings().m_Raw), nullptr);
    std::fflush(stdout);
    const std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(logged.find("*** TIFF Format\nTIFFReadEncodedStrip: Read error"), std::string::npos) << logged;
}

TEST_F(ImageFileAccessTest, BufferLoadersCheckArgumentsAndScale)
{
    unsigned short rgb[60 * 40 * 3];
    unsigned short grey[30 * 20];
    EXPECT_EQ(IFA::LoadImageToGrey16Buffer("x.png", 0, 0, nullptr), IFA::kNoBuffer);
    EXPECT_EQ(IFA::LoadImageToGrey16Buffer("x.png", 0, 20, grey), IFA::kBadSize);
    EXPECT_EQ(IFA::LoadImageToGrey16Buffer("", 30, 20, grey), IFA::kEmptyPath);
    EXPECT_EQ(IFA::LoadImageToRGB48Buffer(Path("missing.png"), 60, 40, rgb, nullptr, nullptr, false), IFA::kLoadFailed);

    ASSERT_TRUE(Convert({"-size", "60x40", "xc:rgb(40,80,120)", "-depth", "16", Path("flat.tif")}));
    int fw = 0, fh = 0;
    ASSERT_EQ(IFA::LoadImageToRGB48Buffer(Path("flat.tif"), 60, 40, rgb, &fw, &fh, true), 0);
    EXPECT_EQ(fw, 60);
    EXPECT_EQ(fh, 40);
    EXPECT_EQ(rgb[0], 40 * 257);
    EXPECT_EQ(rgb[3 * 2399 + 2], 120 * 257);
    fw = fh = 0;
    ASSERT_EQ(IFA::LoadImageToRGB48Buffer(Path("flat.tif"), 30, 20, rgb, &fw, &fh, false), 0);
    EXPECT_EQ(fw, 60);
    EXPECT_NEAR(rgb[3 * 599 + 1], 80 * 257, 2);
    ASSERT_EQ(IFA::LoadImageToGrey16Buffer(Path("flat.tif"), 30, 20, grey), 0);
    EXPECT_NEAR(grey[123], 80 * 257, 2);
}

TEST_F(ImageFileAccessTest, OrientationTagTurnsOnlyWhenAsked)
{
    // Every decoder leaves the tag in the bitmap; the JPEG decoder has
    // already turned the picture upright by it.
    ASSERT_TRUE(Convert({"-size", "60x40", "xc:blue", Path("turn.jpg")}));
    ASSERT_TRUE(Run("/usr/bin/exiftool", {"-q", "-overwrite_original", "-n", "-Orientation=6", Path("turn.jpg")}));
    FIBITMAP* b = IFA::LoadImageToFiBitmap(Path("turn.jpg"), nullptr, ModelSettings().m_Raw);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(FreeImage_GetWidth(b), 40u);
    b = IFA::RotateFreeImageByExifOrientation(b, false);
    EXPECT_EQ(FreeImage_GetWidth(b), 40u);
    b = IFA::RotateFreeImageByExifOrientation(b, true);
    EXPECT_EQ(FreeImage_GetWidth(b), 60u);
    FreeImage_Unload(b);
    EXPECT_EQ(IFA::RotateFreeImageByExifOrientation(nullptr, true), nullptr);

    // A mirrored orientation is left as loaded.
    ASSERT_TRUE(Convert({"-size", "60x40", "xc:blue", Path("mirror.jpg")}));
    ASSERT_TRUE(Run("/usr/bin/exiftool", {"-q", "-overwrite_original", "-n", "-Orientation=2", Path("mirror.jpg")}));
    b = IFA::LoadImageToFiBitmap(Path("mirror.jpg"), nullptr, ModelSettings().m_Raw);
    ASSERT_NE(b, nullptr);
    b = IFA::RotateFreeImageByExifOrientation(b, true);
    EXPECT_EQ(FreeImage_GetWidth(b), 60u);
    FreeImage_Unload(b);
}

// "automatische Drehung" turns a picture by its tag only where the library
// has not already: a JPEG stands as convert -auto-orient shows it with the
// option on and off.
TEST_F(ImageFileAccessTest, AutomaticRotationNeverTurnsAJpegTwice)
{
    ASSERT_TRUE(Convert({"-size", "60x40", "xc:blue", "-fill", "red", "-draw", "rectangle 0,0 9,9", "-quality",
                         "98", Path("o6.jpg")}));
    ASSERT_TRUE(Run("/usr/bin/exiftool", {"-q", "-overwrite_original", "-n", "-Orientation=6", Path("o6.jpg")}));
    QByteArray size;
    ASSERT_TRUE(Run("/usr/bin/convert", {Path("o6.jpg"), "-auto-orient", "-format", "%w %h", "info:"}, &size));
    ASSERT_EQ(size, QByteArray("40 60"));
    for (const bool rotate : {false, true}) {
        SRawLoadingOptions options;
        options.m_bOrientation = rotate;
        FIBITMAP* b = IFA::LoadPicture(Path("o6.jpg"), nullptr, options);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(QStringLiteral("%1 %2").arg(FreeImage_GetWidth(b)).arg(FreeImage_GetHeight(b)),
                  QString::fromLatin1(size))
            << rotate;
        // The red corner, top-left before, stands top-right once upright
        // (rows are stored bottom-up).
        RGBQUAD pixel{};
        ASSERT_TRUE(FreeImage_GetPixelColor(b, FreeImage_GetWidth(b) - 3, FreeImage_GetHeight(b) - 3, &pixel));
        EXPECT_GT(pixel.rgbRed, 200) << rotate;
        EXPECT_LT(pixel.rgbBlue, 60) << rotate;
        FreeImage_Unload(b);
    }
}

TEST_F(ImageFileAccessTest, AnExifDirectoryPastItsBlockIsADamagedPictureNotACrash)
{
    // A JPEG file whose EXIF directory claims 10240 entries in a 114-byte
    // block (found by the fuzzer): the image library read past its buffer
    // and the program died opening it.
    QFile kept(QStringLiteral(LUMETRA_TEST_SOURCE_DIR "/fuzz/regressions/image/jpeg-exif-directory-past-block.bin"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray bytes = kept.readAll().mid(1); // the harness's name byte
    const auto write = [this](const QString& name, const QByteArray& content) {
        QFile file(Path(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    ASSERT_TRUE(write("bad exif.jpg", bytes));
    QString backslashed = Path("bad exif.jpg");
    backslashed.replace('/', '\\');
    for (const QString& path : {Path("bad exif.jpg"), backslashed}) {
        EXPECT_EQ(IFA::CheckImageFile(path), IFA::ELoadProblem::Damaged);
        IFA::ELoadProblem problem = IFA::ELoadProblem::None;
        EXPECT_EQ(IFA::LoadPicture(path, nullptr, ModelSettings().m_Raw, &problem), nullptr);
        EXPECT_EQ(problem, IFA::ELoadProblem::Damaged);
        bool damaged = false;
        EXPECT_EQ(IFA::MP_FreeImage_Load(FIF_JPEG, path, 0, &damaged), nullptr);
        EXPECT_TRUE(damaged);
    }

    // The same file without its EXIF block is still read.
    const qsizetype app1 = bytes.indexOf(QByteArray("\xff\xe1", 2));
    ASSERT_GE(app1, 0);
    const int length = (static_cast<uchar>(bytes[app1 + 2]) << 8) | static_cast<uchar>(bytes[app1 + 3]);
    ASSERT_TRUE(write("no exif.jpg", bytes.left(app1) + bytes.mid(app1 + 2 + length)));
    EXPECT_NE(IFA::CheckImageFile(Path("no exif.jpg")), IFA::ELoadProblem::Damaged);
}

// A PNG file of 301 bytes whose text chunk claims 1.4 GB (found by the
// fuzzer): the image library's decoder reserved that much before reading.
// The file is damaged before anything is decoded; a whole PNG still reads.
TEST_F(ImageFileAccessTest, APngChunkClaimingMoreThanTheFileHoldsIsADamagedPicture)
{
    QFile kept(QStringLiteral(LUMETRA_TEST_SOURCE_DIR "/fuzz/regressions/image/png-text-chunk-claiming-1.4-gigabytes.bin"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    QFile bad(Path("claims gigabytes.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(kept.readAll().mid(1)); // the harness's name byte
    bad.close();
    EXPECT_EQ(IFA::CheckImageFile(Path("claims gigabytes.png")), IFA::ELoadProblem::Damaged);
    IFA::ELoadProblem problem = IFA::ELoadProblem::None;
    EXPECT_EQ(IFA::LoadPicture(Path("claims gigabytes.png"), nullptr, ModelSettings().m_Raw, &problem), nullptr);
    EXPECT_EQ(problem, IFA::ELoadProblem::Damaged);

    ASSERT_TRUE(Convert({"-size", "640x480", "plasma:", "-set", "comment", "a text chunk", Path("whole.png")}));
    int width = 0, height = 0;
    EXPECT_EQ(IFA::CheckImageFile(Path("whole.png"), nullptr, &width, &height), IFA::ELoadProblem::None);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
}

// The address space a call makes the process reserve beyond what it held,
// in KiB, or -1. The call runs in a forked child, whose peak starts at the
// size it was forked with, so the peaks of earlier tests do not hide it; a
// reserved buffer counts before a byte of it is written.
long long reservedByKiB(const std::function<void()>& call)
{
    const auto readKiB = [](const char* key) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind(key, 0) == 0)
                return std::stoll(line.substr(std::string(key).size()));
        return -1LL;
    };
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        const long long before = readKiB("VmSize:");
        call();
        const long long grown = readKiB("VmPeak:") - before;
        _exit(write(pipeEnds[1], &grown, sizeof grown) == sizeof grown ? 0 : 1);
    }
    close(pipeEnds[1]);
    long long grown = -1;
    if (child < 0 || read(pipeEnds[0], &grown, sizeof grown) != sizeof grown)
        grown = -1;
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return grown;
}

// Every decode of a PNG file goes through the chunk check, not only the
// header read before a load: the writer reads the master picture again to
// lend the saved file its metadata, and that decode reserved the claimed
// 1.4 GB too.
TEST_F(ImageFileAccessTest, EveryDecodeOfAPngChunkClaimingGigabytesReservesNothingForIt)
{
    QFile kept(QStringLiteral(LUMETRA_TEST_SOURCE_DIR "/fuzz/regressions/image/png-text-chunk-claiming-1.4-gigabytes.bin"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QString bad = Path("claims gigabytes.png");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kept.readAll().mid(1)); // the harness's name byte
    file.close();

    // Far below the claim, far above what a decoder needs for a failed read.
    constexpr long long kBoundKiB = 256 * 1024;
    const struct
    {
        const char* decode;
        std::function<void()> call;
    } cases[] = {
        {"the whole picture", [&] {
             bool damaged = false;
             if (FIBITMAP* b = IFA::MP_FreeImage_Load(FIF_PNG, bad, 0, &damaged))
                 FreeImage_Unload(b);
         }},
        {"the saved file's metadata source", [&] {
             const std::vector<unsigned short> picture(16 * 16 * 3, 0x8000);
             CImageFileWriter::SaveImageFile(Path("result.tif"), picture.data(), 100, false, nullptr, 16, 16, bad,
                                             SImageWriterOptions());
         }},
    };
    for (const auto& c : cases) {
        const long long reserved = reservedByKiB(c.call);
        ASSERT_GE(reserved, 0) << c.decode;
        EXPECT_LT(reserved, kBoundKiB) << c.decode;
    }
    bool damaged = false;
    EXPECT_EQ(IFA::MP_FreeImage_Load(FIF_PNG, bad, 0, &damaged), nullptr);
    EXPECT_TRUE(damaged);
}
} // namespace
