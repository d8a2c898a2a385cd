// The image writer's crop and caption step. It draws text with the paint
// toolkit's fonts, which need the GUI application object: hence here and not
// with the model's other tests.
#include "cropcaption.h"

#include "Helper_CropData.h"
#include "imagefilewriter.h"

#include "MP_alloc.h"
#include "MP_settings.h"

#include "app_test_support.h"

#include <QDir>
#include <QProcess>

#include <vector>

namespace {

// Gives each test a fresh start: the engine settings are global, so they are reset before and
// after the test, inside the home set-up and tear-down of the base class.
class CropCaptionTest : public AppTest::HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
    }
    void TearDown() override
    {
        // The memory test arms an allocation failure and does not disarm it itself. Without this
        // call the failure would stay armed for the tests that follow.
        MP_SetAllocationFailureAfter(-1);
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }

    // Three interleaved samples per pixel, all of one value. The cast comes first so that the
    // product is computed in size_t and not in int.
    static std::vector<unsigned short> picture(int w, int h, unsigned short v)
    {
        return std::vector<unsigned short>(static_cast<size_t>(w) * h * 3, v);
    }
    // The rectangle keeps the middle 80 percent in both directions, so a 750 x 500 picture gives
    // 600 x 400.
    static SCropData captioned(const char* text, bool background)
    {
        SCropData crop;
        crop.rRectCropRel.Set(0.1f, 0.1f, 0.9f, 0.9f);
        crop.strText = QString::fromUtf8(text);
        crop.bHasBackground = background;
        return crop;
    }
};

constexpr unsigned short kGrey = 20000;
// A text pixel over an unchanged sample v: (65535 x 180 + v x 76) >> 8.
constexpr unsigned short kTextOverGrey = (65535u * 180u + kGrey * 76u) >> 8;

} // namespace

TEST_F(CropCaptionTest, WithoutCaptionTheOutputIsTheCropRectangle)
{
    const int w = 50, h = 40;
    std::vector<unsigned short> in(static_cast<size_t>(w) * h * 3);
    // The value wraps at 65536, but 37 is odd and there are just 6000 samples, so no two are
    // equal. A crop shifted by a single sample would therefore be noticed.
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = static_cast<unsigned short>(i * 37);
    SCropData crop;
    // Columns 0.2 x 50 = 10 to 0.7 x 50 = 35 and rows 0.25 x 40 = 10 to 0.5 x 40 = 20, hence 25 x
    // 10 pixels starting at (10, 10).
    crop.rRectCropRel.Set(0.2f, 0.25f, 0.7f, 0.5f);
    const SCroppedPicture out = CropAndCaptionPicture(in.data(), w, h, crop);
    ASSERT_TRUE(out.buffer);
    ASSERT_EQ(out.width, 25);
    ASSERT_EQ(out.height, 10);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width * 3; ++x)
            ASSERT_EQ(out.buffer.get()[y * out.width * 3 + x], in[(y + 10) * w * 3 + 10 * 3 + x]) << x << "," << y;
}

// An empty rectangle leaves the picture whole; a crop without memory
// cannot be made, which is a failure and not the whole picture.
TEST_F(CropCaptionTest, AnEmptyRectangleLeavesThePictureWholeAndNoMemoryFails)
{
    std::vector<unsigned short> in = picture(40, 30, kGrey);
    SCropData crop = captioned("Text", false);
    // Left equals right, so the width is zero although the height is not.
    crop.rRectCropRel.Set(0.5f, 0.1f, 0.5f, 0.9f);
    const SCroppedPicture empty = CropAndCaptionPicture(in.data(), 40, 30, crop);
    EXPECT_FALSE(empty.buffer);
    EXPECT_FALSE(empty.failed);
    // A usable rectangle again, so that the missing memory is the one reason left for having no
    // buffer.
    crop.rRectCropRel.Set(0.1f, 0.1f, 0.9f, 0.9f);
    MP_SetAllocationFailureAfter(0);
    const SCroppedPicture noMemory = CropAndCaptionPicture(in.data(), 40, 30, crop);
    EXPECT_FALSE(noMemory.buffer);
    EXPECT_TRUE(noMemory.failed);
}

TEST_F(CropCaptionTest, TheCaptionIsBurntInWithAHaloAtTheBottom)
{
    const int w = 750, h = 500;
    std::vector<unsigned short> in = picture(w, h, kGrey);
    const SCroppedPicture out = CropAndCaptionPicture(in.data(), w, h, captioned("Lumetra", false));
    ASSERT_TRUE(out.buffer);
    ASSERT_EQ(out.width, 600);
    ASSERT_EQ(out.height, 400);
    int text = 0, darker = 0, other = 0, minTextY = out.height;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const unsigned short* p = out.buffer.get() + (static_cast<size_t>(y) * out.width + x) * 3;
            ASSERT_EQ(p[0], p[1]);
            ASSERT_EQ(p[0], p[2]);
            // Sorts each pixel by its value: exactly the blended text value, darker than the
            // picture (halo), or brighter without being text. The last group must stay empty, so
            // text is blended with the original sample and not with one the halo has darkened, and
            // no half-covered edge pixels occur.
            if (p[0] == kTextOverGrey) {
                ++text;
                minTextY = std::min(minTextY, y);
            } else if (p[0] < kGrey) {
                ++darker;
            } else if (p[0] != kGrey) {
                ++other;
            }
        }
    EXPECT_GT(text, 50);
    EXPECT_GT(darker, 50) << "the halo";
    EXPECT_EQ(other, 0);
    // minTextY starts at the height, so this would also hold with no text at all; the count of
    // text pixels above rules that out.
    EXPECT_GT(minTextY, out.height / 2) << "the caption sits at the bottom edge";
    // Far from the text the picture is unchanged.
    EXPECT_EQ(out.buffer.get()[0], kGrey);
    EXPECT_EQ(out.buffer.get()[(100 * out.width + 300) * 3], kGrey);
}

TEST_F(CropCaptionTest, TheBackgroundBoxDarkensAroundTheTextOnlyWithinTheCrop)
{
    const int w = 750, h = 500;
    std::vector<unsigned short> in = picture(w, h, kGrey);
    const SCroppedPicture plain = CropAndCaptionPicture(in.data(), w, h, captioned("Lumetra", false));
    const SCroppedPicture boxed = CropAndCaptionPicture(in.data(), w, h, captioned("Lumetra", true));
    ASSERT_TRUE(plain.buffer && boxed.buffer);
    ASSERT_EQ(boxed.width, plain.width);
    ASSERT_EQ(boxed.height, plain.height);
    int lower = 0;
    // The two pictures differ in the background flag alone, so comparing them sample by sample
    // isolates the box: it may lower a sample but never raise one, and must lower at least one.
    for (size_t i = 0; i < static_cast<size_t>(plain.width) * plain.height * 3; ++i) {
        ASSERT_LE(boxed.buffer.get()[i], plain.buffer.get()[i]);
        lower += boxed.buffer.get()[i] < plain.buffer.get()[i];
    }
    EXPECT_GT(lower, 0);
    EXPECT_EQ(boxed.buffer.get()[0], kGrey);
    // The source outside the crop is not touched (the box works on a copy).
    for (unsigned short v : in)
        ASSERT_EQ(v, kGrey);
}

TEST_F(CropCaptionTest, ABlankCaptionDrawsNothingAndShadesNothing)
{
    // The background is switched on here, so a box drawn around three blanks would show up as
    // darker samples.
    std::vector<unsigned short> in = picture(300, 200, kGrey);
    const SCroppedPicture out = CropAndCaptionPicture(in.data(), 300, 200, captioned("   ", true));
    ASSERT_TRUE(out.buffer);
    for (size_t i = 0; i < static_cast<size_t>(out.width) * out.height * 3; ++i)
        ASSERT_EQ(out.buffer.get()[i], kGrey);
}

TEST_F(CropCaptionTest, AWideCropSamplesTheCaptionRenderedAtHalfSize)
{
    // 17,000 pixels exceed the render limit once: the caption is drawn at
    // 8,500 x 100 and each render pixel covers two crop columns.
    const int w = 17000, h = 200;
    std::vector<unsigned short> in = picture(w, h, kGrey);
    SCropData crop;
    crop.strText = QStringLiteral("XXXXXXXX");
    crop.eTextSize = SCropData::eTXT_LARGE;
    const SCroppedPicture out = CropAndCaptionPicture(in.data(), w, h, crop);
    ASSERT_TRUE(out.buffer);
    ASSERT_EQ(out.width, w);
    int text = 0;
    for (int y = 0; y < h; ++y) {
        const unsigned short* row = out.buffer.get() + static_cast<size_t>(y) * w * 3;
        // Steps over pairs of columns. Both columns of a pair read the same render pixel, so they
        // must agree on being text or not; a pair counts once.
        for (int x = 0; x + 1 < w; x += 2) {
            const bool a = row[x * 3] == kTextOverGrey, b = row[(x + 1) * 3] == kTextOverGrey;
            ASSERT_EQ(a, b) << x << "," << y;
            text += a;
        }
    }
    EXPECT_GT(text, 0);
}

TEST_F(CropCaptionTest, TheWriterSavesTheCroppedPicture)
{
    std::vector<unsigned short> in = picture(200, 100, kGrey);
    SCropData crop;
    // Half of each side: columns 50 to 150 and rows 0 to 50 of 200 x 100, which gives the 100x50
    // expected below.
    crop.rRectCropRel.Set(0.25f, 0.0f, 0.75f, 0.5f);
    const QString path = QDir(home()).filePath("cropped.tiff");
    ASSERT_EQ(CImageFileWriter::SaveImageFile(path, in.data(), 100, false, nullptr, 200, 100, QString(),
                                              SImageWriterOptions(), &crop),
              EImageWriteStatus::Saved);
    // Reads the saved file back with ImageMagick's identify, which must be installed. %wx%h prints
    // the size and %z the bit depth, so the test also proves that 16 bits per sample reach the
    // disk.
    QProcess identify;
    identify.start("identify", {"-format", "%wx%h %z", path});
    ASSERT_TRUE(identify.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(identify.readAllStandardOutput()).trimmed(), QStringLiteral("100x50 16"));
}
