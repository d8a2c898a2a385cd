// A few renders of the tool views saved as PNG files and read back by
// ImageMagick, so the display words mean to an outside reader what the
// renderers promise: the marker pixels must come back as written.
#include "MP_calc_positionbox.h"
#include "MP_calc_toolviews.h"
#include "MP_settings.h"
#include "engine_test_support.h"

#include <FreeImage.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

class RendersAsPng : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_convert = QStandardPaths::findExecutable("convert");
        if (m_convert.isEmpty())
            GTEST_SKIP() << "ImageMagick's convert is not installed (package imagemagick)";
    }

    // Writes the display words as a 24-bit PNG (top row first, as shown).
    std::string save(const std::vector<unsigned>& words, int w, int h, const char* name)
    {
        FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
        for (int y = 0; y < h; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - y);
            for (int x = 0; x < w; ++x) {
                const unsigned v = words[static_cast<size_t>(y) * w + x];
                line[x * 3 + FI_RGBA_RED] = static_cast<BYTE>(v >> 16);
                line[x * 3 + FI_RGBA_GREEN] = static_cast<BYTE>(v >> 8);
                line[x * 3 + FI_RGBA_BLUE] = static_cast<BYTE>(v);
            }
        }
        const std::string path = m_dir.filePath(name).toStdString();
        const bool ok = FreeImage_Save(FIF_PNG, bitmap, path.c_str(), PNG_DEFAULT);
        FreeImage_Unload(bitmap);
        EXPECT_TRUE(ok) << path;
        return path;
    }

    // ImageMagick's reading of pixel (x, y).
    std::string pixel(const std::string& path, int x, int y)
    {
        QProcess p;
        p.start(m_convert, {QString::fromStdString(path), "-format",
                            QString("%[pixel:p{%1,%2}]").arg(x).arg(y), "info:"});
        p.waitForFinished(60000);
        return p.readAllStandardOutput().trimmed().toStdString();
    }

    QString m_convert;
    QTemporaryDir m_dir;
};

std::vector<unsigned short> flat(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    std::vector<unsigned short> p(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

} // namespace

TEST_F(RendersAsPng, MarkerPixelsReadBackByImageMagick)
{
    MP_UI_SetBackgroundColor(0x102030);
    // Crop view of a white 40 x 20 picture in a 40 x 40 view: placed in rows
    // 10..29, its outermost pixels dimmed, the background above.
    const auto white = flat(40, 20, 0xFFFF, 0xFFFF, 0xFFFF);
    std::vector<unsigned> crop(40 * 40);
    ASSERT_EQ(MP_UI_previewCropView(40, 40, crop.data(), 40, 20, white.data(), 0, 0, 1, 1, nullptr, nullptr,
                                    nullptr, nullptr),
              1);
    const std::string cropPng = save(crop, 40, 40, "crop.png");
    EXPECT_EQ(pixel(cropPng, 5, 5), "srgb(16,32,48)");
    EXPECT_EQ(pixel(cropPng, 0, 10), "srgb(143,143,143)");
    EXPECT_EQ(pixel(cropPng, 20, 20), "srgb(255,255,255)");

    // Compare view: red left of the divider at column 19, blue from there on.
    const auto red = flat(40, 40, 0xFF00, 0, 0), blue = flat(40, 40, 0, 0, 0xFF00);
    std::vector<unsigned> compare(40 * 40);
    MP_UI_previewCompareViewLumMode(40, 40, compare.data(), 40, 40, red.data(), 0.5f, 0, 0.5f, 1, 0, 0, blue.data(),
                                    0, 0, 0, 0, 1);
    const std::string comparePng = save(compare, 40, 40, "compare.png");
    EXPECT_EQ(pixel(comparePng, 18, 7), "srgb(255,0,0)");
    EXPECT_EQ(pixel(comparePng, 19, 7), "srgb(0,0,255)");

    // Position box: the point square's outline and the white cross.
    const float points[12] = {0.5f, 0.5f};
    std::vector<unsigned> box(100 * 100);
    ASSERT_EQ(MP_UI_positionBox(0, 0, nullptr, 100, 100, box.data(), points, 0x2E00, 0x2E00, 0x2E00, 1, 0, 1, 0, 0,
                                0, 0, 0, 0, 0),
              0);
    const std::string boxPng = save(box, 100, 100, "box.png");
    EXPECT_EQ(pixel(boxPng, 46, 46), "srgb(63,63,63)");
    EXPECT_EQ(pixel(boxPng, 50, 43), "srgb(255,255,255)");
    EXPECT_EQ(pixel(boxPng, 30, 70), "srgb(46,46,46)");
}
