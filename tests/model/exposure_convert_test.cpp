// Files of every common format, made by ImageMagick (and Python for float
// files), loaded and converted into RGB48: sizes and samples at chosen
// pixels, the float mappings with NaN and infinite samples, and bitmaps that
// must go through the library's own conversion.
#include "exposure.h"
#include "imagefileaccess.h"
#include "model_test_support.h"
#include "test_files.h"

#include "MP_calc_optimize.h"
#include "MP_colorspaces.h"
#include "MP_lumstat.h"
#include "MP_settings.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// A 4 x 3 picture of 8-bit primaries (each channel 0 or 255), which every
// format holds exactly, 16-bit 565 bitmaps and palettes included.
const int kW = 4, kH = 3;
const int kPrimaries[kW * kH][3] = {{255, 0, 0},   {0, 255, 0},     {0, 0, 255},   {255, 255, 255},
                                    {0, 0, 0},     {255, 255, 0},   {0, 255, 255}, {255, 0, 255},
                                    {255, 0, 0},   {0, 0, 0},       {0, 255, 0},   {0, 0, 255}};

std::vector<uint16_t> primaries16()
{
    std::vector<uint16_t> v;
    for (const auto& p : kPrimaries)
        for (int c : p)
            v.push_back(static_cast<uint16_t>(c * 257));
    return v;
}

// 16-bit samples that no 8-bit path could keep.
std::vector<uint16_t> fine16()
{
    std::vector<uint16_t> v;
    for (int i = 0; i < kW * kH * 3; ++i)
        v.push_back(static_cast<uint16_t>(1000 + i * 5003 % 64000));
    return v;
}

std::vector<uint16_t> fineGrey16()
{
    std::vector<uint16_t> v;
    for (int i = 0; i < kW * kH; ++i) {
        const uint16_t g = static_cast<uint16_t>(700 + i * 4999);
        v.insert(v.end(), {g, g, g});
    }
    return v;
}

class ConvertTest : public ModelTest
{
protected:
    // A flat mid-grey picture with noise of +-2048 in every channel.
    static std::vector<uint16_t> flatNoisySamples(int width, int height)
    {
        std::vector<uint16_t> samples(static_cast<size_t>(width) * height * 3);
        uint32_t seed = 12345;
        for (uint16_t& v : samples) {
            seed = seed * 1664525u + 1013904223u;
            v = static_cast<uint16_t>(30000 + static_cast<int>(seed >> 20) - 2048);
        }
        return samples;
    }
    // Loads a file as the loaders do and converts it on the task pool.
    std::vector<uint16_t> LoadConverted(const QString& name, int* width = nullptr, int* height = nullptr)
    {
        FIBITMAP* bitmap = CImageFileAccess::LoadImageToFiBitmap(Path(name), nullptr, ModelSettings().m_Raw);
        EXPECT_NE(bitmap, nullptr) << name.toStdString();
        if (!bitmap)
            return {};
        const int w = static_cast<int>(FreeImage_GetWidth(bitmap)), h = static_cast<int>(FreeImage_GetHeight(bitmap));
        if (width)
            *width = w;
        if (height)
            *height = h;
        std::vector<uint16_t> out(static_cast<size_t>(w) * h * 3, 0xABCD);
        EXPECT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(bitmap, out.data(), true)) << name.toStdString();
        FreeImage_Unload(bitmap);
        return out;
    }
};

TEST_F(ConvertTest, EveryIntegerFormatKeepsItsSamples)
{
    ASSERT_TRUE(WritePPM16("prim.ppm", kW, kH, primaries16()));
    ASSERT_TRUE(WritePPM16("fine.ppm", kW, kH, fine16()));
    ASSERT_TRUE(WritePPM16("grey.ppm", kW, kH, fineGrey16()));
    const QString prim = Path("prim.ppm"), fine = Path("fine.ppm"), grey = Path("grey.ppm");
    struct Case
    {
        const char* file;
        QStringList args;
        bool sixteenBit;
        bool greyPicture;
    };
    const Case cases[] = {
        {"palette.gif", {prim, Path("palette.gif")}, false, false},
        {"rgb8.tif", {prim, "-depth", "8", Path("rgb8.tif")}, false, false},
        {"rgba8.tif", {prim, "-alpha", "on", "-depth", "8", Path("rgba8.tif")}, false, false},
        {"rgb8.png", {prim, "-depth", "8", Path("rgb8.png")}, false, false},
        {"rgb16.tif", {fine, "-depth", "16", Path("rgb16.tif")}, true, false},
        {"rgba16.tif", {fine, "-alpha", "on", "-depth", "16", Path("rgba16.tif")}, true, false},
        {"rgb16.png", {fine, "-depth", "16", Path("rgb16.png")}, true, false},
        {"grey16.png", {grey, "-colorspace", "Gray", "-depth", "16", Path("grey16.png")}, true, true},
        {"grey8.png", {prim, "-colorspace", "Gray", "-depth", "8", Path("grey8.png")}, false, true},
        {"rgb565.bmp", {}, false, false},
    };
    QStringList primaryValues;
    for (const auto& p : kPrimaries)
        for (int c : p)
            primaryValues << QString::number(c);
    ASSERT_TRUE(Run("/usr/bin/python3", {"-c", PythonWriteBMP565(Path("rgb565.bmp"), kW, kH, primaryValues)}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(c.args.isEmpty() || Convert(c.args));
        int w = 0, h = 0;
        const std::vector<uint16_t> out = LoadConverted(c.file, &w, &h);
        ASSERT_EQ(w, kW);
        ASSERT_EQ(h, kH);
        if (c.greyPicture && !c.sixteenBit) {
            // The grey of a primary, as ImageMagick wrote it: every channel
            // equal and an 8-bit value shifted up.
            for (int i = 0; i < kW * kH; ++i) {
                EXPECT_EQ(out[3 * i], out[3 * i + 1]);
                EXPECT_EQ(out[3 * i], out[3 * i + 2]);
                EXPECT_EQ(out[3 * i] & 0xff, 0);
            }
            EXPECT_EQ(out[3 * 3], 255 * 256); // white
            EXPECT_EQ(out[3 * 4], 0);         // black
            continue;
        }
        const std::vector<uint16_t> expected = c.greyPicture ? fineGrey16() : (c.sixteenBit ? fine16() : primaries16());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(out[i], c.sixteenBit ? expected[i] : (expected[i] / 257) * 256) << "sample " << i;
    }
}

TEST_F(ConvertTest, JpegSamplesAndOrientationAsTheFileSays)
{
    // Two flat halves survive the lossy coding within a few steps.
    ASSERT_TRUE(Convert({"-size", "64x48", "xc:rgb(200,40,10)", "-fill", "rgb(20,90,220)", "-draw",
                         "rectangle 32,0 63,47", "-quality", "98", Path("plain.jpg")}));
    int w = 0, h = 0;
    std::vector<uint16_t> out = LoadConverted("plain.jpg", &w, &h);
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 48);
    const size_t left = (10 * 64 + 5) * 3, right = (10 * 64 + 50) * 3;
    EXPECT_NEAR(out[left] / 256, 200, 3);
    EXPECT_NEAR(out[left + 1] / 256, 40, 3);
    EXPECT_NEAR(out[right + 2] / 256, 220, 3);

    // Orientation 6: the library turns the picture upright while decoding,
    // as identify -auto-orient reports it.
    ASSERT_TRUE(Convert({"-size", "60x40", "xc:blue", "-fill", "red", "-draw", "rectangle 0,0 9,9", "-quality",
                         "98", Path("o6.jpg")}));
    ASSERT_TRUE(Run("/usr/bin/exiftool", {"-q", "-overwrite_original", "-n", "-Orientation=6", Path("o6.jpg")}));
    QByteArray size;
    ASSERT_TRUE(Run("/usr/bin/convert", {Path("o6.jpg"), "-auto-orient", "-format", "%w %h", "info:"}, &size));
    out = LoadConverted("o6.jpg", &w, &h);
    EXPECT_EQ(QStringLiteral("%1 %2").arg(w).arg(h), QString::fromLatin1(size));
    // The red corner was top-left; turned clockwise it is top-right.
    const size_t topRight = static_cast<size_t>(w - 3) * 3;
    EXPECT_GT(out[topRight], 50000);
    EXPECT_LT(out[topRight + 2], 15000);
}

TEST_F(ConvertTest, FloatFilesMapTheirRangeAndTreatNaNAndInfinity)
{
    // Threaded float RGB: ((s - min) / range)^(1 / (gamma + add)).
    const QStringList clean = {"0", "0.25", "0.5", "1", "0.75", "0.5", "0.1", "0.2", "0.3", "0", "0", "0"};
    QStringList special = clean;
    special[9] = "nan";
    special[10] = "-inf";
    special[11] = "0";
    QStringList infinite = clean;
    infinite[3] = "inf"; // the largest finite sample (0.75) stands in for it
    QStringList clampedInf = clean;
    clampedInf[3] = "0.75";
    const struct
    {
        const char* file;
        QStringList values;
    } files[] = {{"clean.pfm", clean}, {"special.pfm", special}, {"inf.pfm", infinite},
                 {"clampedinf.pfm", clampedInf}, {"clean.exr", clean}, {"special.exr", special}};
    for (const auto& f : files) {
        const QString path = Path(f.file);
        const QString script = QString(f.file).endsWith(".exr") ? PythonWriteEXR(path, 2, 2, f.values)
                                                                : PythonWritePFM(path, 2, 2, f.values);
        ASSERT_TRUE(Run("/usr/bin/python3", {"-c", script}));
    }
    const std::vector<uint16_t> cleanOut = LoadConverted("clean.pfm");
    ASSERT_EQ(cleanOut.size(), 12u);
    const float exponent = 1.0f / MP_UI_GetHDRGammaValue();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(cleanOut[i], static_cast<uint16_t>(std::pow(clean[i].toFloat(), exponent) * 65535.0f)) << i;
    EXPECT_EQ(LoadConverted("special.pfm"), cleanOut);
    EXPECT_EQ(LoadConverted("clean.exr"), cleanOut);
    EXPECT_EQ(LoadConverted("special.exr"), cleanOut);
    EXPECT_EQ(LoadConverted("inf.pfm"), LoadConverted("clampedinf.pfm"));

    // A float TIFF from ImageMagick: its darkest sample maps to 0, its
    // brightest to 65535.
    ASSERT_TRUE(WritePPM16("fine.ppm", kW, kH, fine16()));
    ASSERT_TRUE(Convert({Path("fine.ppm"), "-define", "quantum:format=floating-point", "-depth", "32",
                         "-compress", "zip", "-define", "tiff:predictor=3", Path("float.tif")}));
    const std::vector<uint16_t> tiff = LoadConverted("float.tif");
    ASSERT_EQ(tiff.size(), static_cast<size_t>(kW * kH * 3));
    EXPECT_EQ(*std::min_element(tiff.begin(), tiff.end()), 0);
    EXPECT_EQ(*std::max_element(tiff.begin(), tiff.end()), 65535);
}

TEST_F(ConvertTest, BitmapsWithoutDirectPathGoThroughTheLibraryOrFail)
{
    std::vector<uint16_t> out(4 * 3 * 3, 0x1234);
    const std::vector<uint16_t> untouched = out;
    // No pixels: nothing written, false.
    ASSERT_TRUE(Convert({"-size", "4x3", "xc:red", Path("header.jpg")}));
    FIBITMAP* header = FreeImage_Load(FIF_JPEG, QFile::encodeName(Path("header.jpg")).constData(), FIF_LOAD_NOPIXELS);
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(CExposure::own_FreeImage_ConvertToRGB16(header, out.data(), true));
    FreeImage_Unload(header);
    EXPECT_FALSE(CExposure::own_FreeImage_ConvertToRGB16(nullptr, out.data(), true));
    EXPECT_EQ(out, untouched);

    // Signed 16-bit and double pictures: the library's own conversion
    // stretches their range onto 8 bits.
    for (FREE_IMAGE_TYPE type : {FIT_INT16, FIT_DOUBLE, FIT_UINT32}) {
        FIBITMAP* b = FreeImage_AllocateT(type, 4, 3);
        const unsigned bytes = FreeImage_GetBPP(b) / 8;
        for (int y = 0; y < 3; ++y) {
            BYTE* line = FreeImage_GetScanLine(b, y);
            for (int x = 0; x < 4; ++x) {
                const int v = x * 10 + y;
                if (type == FIT_INT16)
                    reinterpret_cast<int16_t*>(line)[x] = static_cast<int16_t>(v - 5);
                else if (type == FIT_DOUBLE)
                    reinterpret_cast<double*>(line)[x] = v;
                else
                    reinterpret_cast<uint32_t*>(line)[x] = static_cast<uint32_t>(v);
            }
            (void)bytes;
        }
        out = untouched;
        EXPECT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), false)) << type;
        // Row 0 of the picture is the bitmap's last scan line (y = 2): its
        // first pixel is the smallest there, its last the largest overall.
        EXPECT_LT(out[0], out[3 * 3]) << type;
        EXPECT_EQ(out[0], out[1]);
        const uint16_t brightest = out[3 * 3];
        EXPECT_EQ(brightest, 255 * 256) << type;
        FreeImage_Unload(b);
    }
}

TEST_F(ConvertTest, LoaderMeasurementLeavesTheEngineSettingsAlone)
{
    ASSERT_TRUE(WritePPM16("fine.ppm", kW, kH, fine16()));
    FIBITMAP* b = FreeImage_Load(FIF_PPMRAW, QFile::encodeName(Path("fine.ppm")).constData(), 0);
    ASSERT_NE(b, nullptr);
    MP_UI_SetLuminanzConvRGB(0.2f, 0.3f, 0.5f);
    std::vector<uint16_t> out(kW * kH * 3);
    EXPECT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), false, false));
    float r = 0, g = 0, bl = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &bl);
    EXPECT_FLOAT_EQ(r, 0.2f);
    EXPECT_FLOAT_EQ(bl, 0.5f);
    // The series' own conversion does set them (automatic weights on).
    EXPECT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), false, true));
    MP_UI_GetLuminanzConvRGB(&r, &g, &bl);
    EXPECT_NE(r, 0.2f);
    FreeImage_Unload(b);
}
// With the RAW options' hot-pixel removal on, the conversion runs the median
// denoise over the picture (columns wrapping round): lone hot pixels, also
// one on the left edge, take the value of their surroundings and the rest
// of the picture stays as it was.
TEST_F(ConvertTest, HotPixelRemovalClearsLoneHotPixels)
{
    const int w = 32, h = 24;
    std::vector<uint16_t> samples(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<uint16_t>(20000 + 3 * (i / 3 / w));
    const auto set = [&](int x, int y, uint16_t v) {
        for (int c = 0; c < 3; ++c)
            samples[(static_cast<size_t>(y) * w + x) * 3 + c] = v;
    };
    set(10, 10, 65535);
    set(0, 5, 65535);
    ASSERT_TRUE(WritePPM16("hot.ppm", w, h, samples));

    for (const bool removal : {false, true})
    {
        SCOPED_TRACE(removal);
        ModelSettings().m_Raw.m_bDenoiseGroup = removal;
        ModelSettings().m_Raw.m_bDenoiseHotPixel = removal;
        // Not the simple denoise of quality 0, which is a step of its own.
        ModelSettings().m_Raw.m_iDenoiseQuality = 1;
        FIBITMAP* bitmap = FreeImage_Load(FIF_PPMRAW, QFile::encodeName(Path("hot.ppm")).constData(), 0);
        ASSERT_NE(bitmap, nullptr);
        CExposure e;
        ASSERT_TRUE(e.Load(Path("hot.ppm"), bitmap));
        // No preview luminance: the picture is not re-exposed.
        ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
        const unsigned short* p = e.m_pBuffer;
        const auto value = [&](int x, int y) { return p[(static_cast<size_t>(y) * w + x) * 3]; };
        EXPECT_EQ(value(10, 10), removal ? 20000 + 3 * 10 : 65535);
        EXPECT_EQ(value(0, 5), removal ? 20000 + 3 * 5 : 65535);
        EXPECT_EQ(value(20, 15), 20000 + 3 * 15);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    }
}
// The high and ultra noise reduction of the RAW options: its strength comes
// from the picture's own noise estimate and the slider (lower in bright
// pictures with "dunkle Bereiche" on), the diagnostic line says both, and
// the flat noisy picture comes out smoother, ultra otherwise than high.
TEST_F(ConvertTest, HighAndUltraDenoiseFollowTheNoiseEstimate)
{
    const int w = 64, h = 48;
    const std::vector<uint16_t> samples = flatNoisySamples(w, h);
    ASSERT_TRUE(WritePPM16("noisy.ppm", w, h, samples));
    const auto load = [&](bool group, int quality, bool dark, std::string* log) {
        SRawLoadingOptions& raw = ModelSettings().m_Raw;
        raw.m_bDenoiseGroup = group;
        raw.m_bDenoiseHotPixel = false;
        raw.m_iDenoiseQuality = quality;
        raw.m_bDenoiseDark = dark;
        FIBITMAP* bitmap = FreeImage_Load(FIF_PPMRAW, QFile::encodeName(Path("noisy.ppm")).constData(), 0);
        EXPECT_NE(bitmap, nullptr);
        CExposure e;
        EXPECT_TRUE(e.Load(Path("noisy.ppm"), bitmap));
        MP_UI_SetShowExecuteKernelOutput(log ? 1 : 0);
        if (log)
            testing::internal::CaptureStdout();
        EXPECT_TRUE(e.Prepare(bitmap, -1.0f));
        if (log)
            *log = testing::internal::GetCapturedStdout();
        MP_UI_SetShowExecuteKernelOutput(0);
        return std::vector<uint16_t>(e.m_pBuffer, e.m_pBuffer + samples.size());
    };
    const auto spread = [](const std::vector<uint16_t>& p) {
        double sum = 0.0, squares = 0.0;
        for (uint16_t v : p) {
            sum += v;
            squares += static_cast<double>(v) * v;
        }
        const double mean = sum / static_cast<double>(p.size());
        return std::sqrt(squares / static_cast<double>(p.size()) - mean * mean);
    };
    std::vector<uint16_t> off = load(false, 1, true, nullptr);
    ASSERT_EQ(off, samples);
    const float sigma = MP_UI_CalcOptimizeDeNoiseValue(w, h, off.data(), 2);
    const float v = ModelSettings().m_Raw.m_fDenoiseSlider;
    const float a = MP_UI_GetAverageLuminance(off.data(), static_cast<float>(w), static_cast<float>(h));
    ASSERT_GT(sigma, 0.0f);

    std::vector<uint16_t> high;
    for (const int quality : {1, 2})
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(testing::Message() << "quality " << quality << " dark " << dark);
            std::string log;
            const std::vector<uint16_t> out = load(true, quality, dark, &log);
            const size_t at = log.find("DeNoiseLumHD -> sigma: ");
            ASSERT_NE(at, std::string::npos) << log;
            float shownSigma = -1.0f, strength = -1.0f;
            ASSERT_EQ(std::sscanf(log.c_str() + at, "DeNoiseLumHD -> sigma: %f -> %f", &shownSigma, &strength), 2);
            const float exponent = dark ? 0.12f - 0.04f * (1.0f - a) : 0.1f;
            EXPECT_NEAR(shownSigma, sigma, 1e-5f);
            EXPECT_NEAR(strength, std::clamp(std::pow(v, exponent) * std::pow(sigma, 0.75f), 0.0f, 1.0f), 1e-5f);
            EXPECT_LT(spread(out), 0.9 * spread(off));
            if (quality == 1 && !dark)
                high = out;
            if (quality == 2 && !dark)
                EXPECT_NE(out, high);
        }
    // The simple noise reduction of quality 0 is a step of the pre-pass and
    // says nothing of sigma.
    std::string log;
    load(true, 0, false, &log);
    EXPECT_EQ(log.find("DeNoiseLumHD"), std::string::npos);
}

// A high or ultra noise reduction that cannot run (its kernel gets no
// memory, or the strength is not a number) is said in the progress window as
// an error under the file's name; the picture loads as it was read.
TEST_F(ConvertTest, AFailedHighDenoiseIsReportedAndKeepsThePicture)
{
    const int w = 64, h = 48;
    const std::vector<uint16_t> samples = flatNoisySamples(w, h);
    ASSERT_TRUE(WritePPM16("noisy.ppm", w, h, samples));
    // Memory runs out from the moment the step begins.
    struct CRefusingProgress : CRecordingProgress
    {
        void AddMessage(int category, int level, const QString& text) override
        {
            if (refuse && text.endsWith(QStringLiteral("Entrauschen wird berechnet")))
                MP_SetAllocationFailureAfter(0);
            CRecordingProgress::AddMessage(category, level, text);
        }
        bool refuse = false;
    };
    const struct
    {
        const char* what;
        int quality;
        float slider;
        bool refuseMemory;
    } cases[] = {{"high, no memory for the kernel", 1, 0.5f, true},
                 {"ultra, no memory for the kernel", 2, 0.5f, true},
                 {"high, a strength that is not a number", 1, std::numeric_limits<float>::quiet_NaN(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SRawLoadingOptions& raw = ModelSettings().m_Raw;
        raw.m_bDenoiseGroup = true;
        raw.m_bDenoiseHotPixel = false;
        raw.m_bDenoiseDark = false;
        raw.m_iDenoiseQuality = c.quality;
        raw.m_fDenoiseSlider = c.slider;
        CRefusingProgress progress;
        progress.refuse = c.refuseMemory;
        ModelProgress::SetSink(&progress);
        FIBITMAP* bitmap = FreeImage_Load(FIF_PPMRAW, QFile::encodeName(Path("noisy.ppm")).constData(), 0);
        ASSERT_NE(bitmap, nullptr);
        CExposure e;
        ASSERT_TRUE(e.Load(Path("noisy.ppm"), bitmap));
        const bool prepared = e.Prepare(bitmap, -1.0f);
        MP_SetAllocationFailureAfter(-1);
        ModelProgress::SetSink(&m_Progress);
        ASSERT_TRUE(prepared);
        EXPECT_EQ(std::vector<uint16_t>(e.m_pBuffer, e.m_pBuffer + samples.size()), samples);
        EXPECT_EQ(progress.Count(2, QStringLiteral("noisy.ppm: Entrauschen fehlgeschlagen: das Bild wird ohne "
                                                   "Entrauschen geladen.")),
                  1);
        EXPECT_EQ(progress.Errors(), 1);
    }
}

// A picture declared to be in another colour space is converted into the
// working space (sRGB); sRGB itself and the group switched off leave it as
// it is.
TEST_F(ConvertTest, ColorSpaceGroupConvertsIntoTheWorkingSpace)
{
    const int w = 8, h = 4;
    std::vector<uint16_t> samples(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<uint16_t>(4000 + (i * 7919) % 30000);
    ASSERT_TRUE(WritePPM16("space.ppm", w, h, samples));

    const struct
    {
        bool group;
        int space;
    } cases[] = {{false, 1}, {true, 0}, {true, 1}, {true, 2}, {true, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " " << c.space);
        ModelSettings().m_Raw.m_bColorspaceGroup = c.group;
        ModelSettings().m_Raw.m_iColorspace = c.space;
        FIBITMAP* bitmap = FreeImage_Load(FIF_PPMRAW, QFile::encodeName(Path("space.ppm")).constData(), 0);
        ASSERT_NE(bitmap, nullptr);
        CExposure e;
        ASSERT_TRUE(e.Load(Path("space.ppm"), bitmap));
        ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
        const int space = c.group ? c.space : 0;
        const MP_ColorSpaceMatrix& a = ColorSpacesRGBXYZ[space];
        const MP_ColorSpaceMatrix& b = ColorSpacesXYZRGB[0];
        int changed = 0;
        for (size_t i = 0; i < samples.size(); i += 3) {
            double xyz[3], rgb[3];
            for (int k = 0; k < 3; ++k)
                xyz[k] = a[3 * k] * samples[i] + a[3 * k + 1] * samples[i + 1] + a[3 * k + 2] * samples[i + 2];
            for (int k = 0; k < 3; ++k) {
                rgb[k] = std::clamp(b[3 * k] * xyz[0] + b[3 * k + 1] * xyz[1] + b[3 * k + 2] * xyz[2], 0.0, 65535.0);
                // The kernel holds the coefficients in steps of 1/1024, so
                // each of the two products may be off by 3 x 30,000 / 1024.
                ASSERT_NEAR(e.m_pBuffer[i + k], rgb[k], 200.0) << i << " " << k;
                changed += e.m_pBuffer[i + k] != samples[i + k];
            }
        }
        if (space == 0)
            EXPECT_EQ(changed, 0);
        else
            EXPECT_GT(changed, static_cast<int>(samples.size()) / 2);
    }
}
} // namespace
