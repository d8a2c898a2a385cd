// The parallel loader: several files at once give the same pictures as one
// by one, in queue order; files that are no pictures give an error and
// nothing; check-only entries load nothing; a real RAW file loads in full
// and has its embedded preview measured.
#include "exposure.h"
#include "imagefileaccess.h"
#include "imageloader.h"
#include "model_test_support.h"

#include <FreeImage.h>

#include <QFileInfo>

namespace
{
// Adds a pixel reader to the shared model fixture, which already supplies the temporary folder,
// the recording progress sink and RAW settings that leave samples exact.
class ImageLoaderTest : public ModelTest
{
protected:
    // Converts a bitmap to packed 16-bit RGB, so two pictures can be compared sample by sample
    // whatever type FreeImage holds them in. The bitmap stays with the caller, who still has to
    // unload it.
    static std::vector<uint16_t> Pixels(FIBITMAP* b)
    {
        const int w = static_cast<int>(FreeImage_GetWidth(b)), h = static_cast<int>(FreeImage_GetHeight(b));
        // Width is widened before the multiplication, so the product is formed in size_t and not
        // in int.
        std::vector<uint16_t> out(static_cast<size_t>(w) * h * 3);
        EXPECT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), false, false));
        return out;
    }
};

TEST_F(ImageLoaderTest, ParallelLoadingGivesTheSerialPicturesInQueueOrder)
{
    const QStringList kinds = {"png", "tif", "jpg", "bmp", "gif", "ppm", "tga", "png"};
    QStringList files;
    for (int i = 0; i < kinds.size(); ++i) {
        const QString name = Path(QStringLiteral("f%1.%2").arg(i).arg(kinds[i]));
        // The image library reads BMPs with the classic header only.
        const QString target = kinds[i] == "bmp" ? "bmp3:" + name : name;
        // Each file gets its own size and seed, so a result in the wrong slot shows up at once:
        // entry 3, the BMP, is 43 x 36 pixels, entry 4 is 44 x 38.
        ASSERT_TRUE(Convert({"-size", QStringLiteral("%1x%2").arg(40 + i).arg(30 + 2 * i), "plasma:", "-seed",
                             QString::number(i + 1), target}));
        files << name;
    }
    CImageLoader loader;
    loader.m_iThreadCount = 3; // passes of three: 3 + 3 + 2
    for (const QString& f : files)
        loader.Enqueue(f, true);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), files.size());
    // Load has returned, so no worker may be left in the list and no entry may still be waiting in
    // the queue.
    EXPECT_TRUE(loader.m_vecThreads.isEmpty());
    EXPECT_FALSE(loader.HasNext());
    for (int i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].toStdString());
        FIBITMAP* parallel = loader.m_vecBitmaps[i];
        // The reference picture comes from the single-file loader with the same RAW settings; the
        // null pointer means that no luminance is asked for.
        FIBITMAP* serial = CImageFileAccess::LoadImageToFiBitmap(files[i], nullptr, ModelSettings().m_Raw);
        ASSERT_NE(parallel, nullptr);
        ASSERT_NE(serial, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(parallel), static_cast<unsigned>(40 + i));
        EXPECT_EQ(FreeImage_GetHeight(parallel), static_cast<unsigned>(30 + 2 * i));
        EXPECT_EQ(Pixels(parallel), Pixels(serial));
        // -1 stands for "not measured", which is what ordinary pictures give.
        EXPECT_EQ(loader.m_vecLuminances[i], -1.0f);
        // The bitmaps in the result list belong to the caller after Load, so the test unloads both
        // copies.
        FreeImage_Unload(parallel);
        FreeImage_Unload(serial);
    }
    EXPECT_EQ(m_Progress.Errors(), 0);
}

TEST_F(ImageLoaderTest, NoPictureGivesAnErrorAndANullResult)
{
    QFile text(Path("readme.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("plain words\n");
    text.close();
    ASSERT_TRUE(Convert({"-size", "20x10", "xc:red", Path("ok.png")}));
    CImageLoader loader;
    // Both files are queued once to load and once to check, in mirrored order, so the four slots
    // also show that results keep their queue positions.
    loader.Enqueue(Path("readme.txt"), true);
    loader.Enqueue(Path("ok.png"), true);
    loader.Enqueue(Path("ok.png"), false);
    loader.Enqueue(Path("readme.txt"), false);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 4);
    EXPECT_EQ(loader.m_vecBitmaps[0], nullptr);
    EXPECT_EQ(loader.m_vecLuminances[0], -1.0f);
    ASSERT_NE(loader.m_vecBitmaps[1], nullptr);
    FreeImage_Unload(loader.m_vecBitmaps[1]);
    // A readable check-only entry yields a marker and not a bitmap, so it must never be passed to
    // FreeImage_Unload.
    EXPECT_EQ(loader.m_vecBitmaps[2], CLoadThread::kReadableMarker);
    EXPECT_EQ(loader.m_vecBitmaps[3], nullptr);
    EXPECT_EQ(loader.m_vecProblems,
              (QVector<CImageFileAccess::ELoadProblem>{CImageFileAccess::ELoadProblem::NotAPicture,
                                                       CImageFileAccess::ELoadProblem::None,
                                                       CImageFileAccess::ELoadProblem::None,
                                                       CImageFileAccess::ELoadProblem::NotAPicture}));
    // Two messages at error level 2: the load and the check of the same text file each report it.
    EXPECT_EQ(m_Progress.Count(2, "readme.txt: Datei ist kein Bild"), 2);
}

TEST_F(ImageLoaderTest, RawFileLoadsInFullAndMeasuresItsPreview)
{
    const QString raw = QStringLiteral("/usr/share/doc/rawtran/IMG_5952.CR2");
    if (!QFileInfo::exists(raw))
        GTEST_SKIP() << "package rawtran-doc is not installed: no real RAW file to load";
    // The embedded preview, as the metadata reader loads it.
    FIBITMAP* preview = CImageFileAccess::MP_FreeImage_Load(CImageFileAccess::kFormatRAW, raw, 1);
    ASSERT_NE(preview, nullptr);
    const unsigned previewWidth = FreeImage_GetWidth(preview);
    FreeImage_Unload(preview);

    CImageLoader loader;
    loader.Enqueue(raw, true);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 1);
    FIBITMAP* full = loader.m_vecBitmaps[0];
    ASSERT_NE(full, nullptr);
    // A width above that of the preview proves that the full picture was developed and not the
    // embedded one returned.
    EXPECT_GT(FreeImage_GetWidth(full), previewWidth);
    EXPECT_EQ(FreeImage_GetImageType(full), FIT_RGB16);
    EXPECT_GT(loader.m_vecLuminances[0], 0.0f);
    EXPECT_LT(loader.m_vecLuminances[0], 1.0f);
    FreeImage_Unload(full);

    // Without the camera-display option nothing is measured.
    ModelSettings().m_Raw.m_bRAWjpgprvlum = false;
    // Starting at 0 makes the later -1 proof that the loader wrote the value itself.
    float luminance = 0.0f;
    FIBITMAP* again = CImageFileAccess::LoadImageToFiBitmap(raw, &luminance, ModelSettings().m_Raw);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(luminance, -1.0f);
    FreeImage_Unload(again);
}
} // namespace
