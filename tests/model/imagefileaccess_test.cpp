// Image file access: formats by content and by name, paths with any
// characters, damaged files, the buffer loaders and the EXIF turn.
#include "imagefileaccess.h"
#include "exposure.h"
#include "model_test_support.h"

#include <FreeImage.h>

#include <QFile>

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

TEST_F(ImageFileAccessTest, DamagedFilesLoadNothing)
{
    ASSERT_TRUE(Convert({"-size", "300x200", "plasma:", "-seed", "4", "-quality", "95", Path("whole.jpg")}));
    ASSERT_TRUE(Convert({"-size", "300x200", "plasma:", "-depth", "16", Path("whole.png")}));
    for (const char* name : {"whole.jpg", "whole.png"}) {
        QFile whole(Path(name));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QFile cut(Path(QString("cut_") + name));
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(bytes.left(bytes.size() / 2));
        cut.close();
        FIBITMAP* good = IFA::LoadImageToFiBitmap(Path(name), nullptr, ModelSettings().m_Raw);
        EXPECT_NE(good, nullptr) << name;
        FreeImage_Unload(good);
        EXPECT_EQ(IFA::LoadImageToFiBitmap(Path(QString("cut_") + name), nullptr, ModelSettings().m_Raw), nullptr)
            << name;
    }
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
} // namespace
