// Sample conversion between host images and the exchange files.
#include "convertbuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::uint16_t FromBigEndian(std::uint16_t fileSample)
{
    return ConvertDetail::ToBigEndian16(fileSample);
}

// Runs `pixels` pixels through one buffer.
template <typename TOut, typename TIn, int D>
std::vector<TOut> Convert(CConvertBuffer<TOut, TIn, D>& buffer, const std::vector<TIn>& input, std::uint32_t pixels)
{
    EXPECT_TRUE(buffer.Init());
    EXPECT_TRUE(buffer.SetInput(input.data(), static_cast<std::uint32_t>(input.size() * sizeof(TIn)), pixels));
    EXPECT_TRUE(buffer.Convert(pixels));
    const void* out = nullptr;
    std::uint32_t bytes = 0;
    EXPECT_TRUE(buffer.GetOutput(&out, &bytes, pixels));
    std::vector<TOut> result(bytes / sizeof(TOut));
    std::memcpy(result.data(), out, bytes);
    return result;
}

} // namespace

TEST(PluginConvert, EightBitRoundTripsExactly)
{
    auto exporter = std::make_unique<CExportConvert8>(kFormatRGB16, kFormatRGB8);
    auto importer = std::make_unique<CImportConvert8>(kFormatRGB8, kFormatRGB16);
    std::vector<unsigned char> host(768);
    for (int i = 0; i < 768; ++i)
        host[i] = static_cast<unsigned char>(i % 256);
    const std::vector<unsigned short> file = Convert(*exporter, host, 256);
    EXPECT_EQ(FromBigEndian(file[0]), 0);
    EXPECT_EQ(FromBigEndian(file[255]), 255 * 257);
    EXPECT_EQ(FromBigEndian(file[1]), 257);
    EXPECT_EQ(Convert(*importer, file, 256), host);
}

TEST(PluginConvert, SixteenBitRoundTripsEveryHostValue)
{
    // Host values run 0..32768; each must come back as it went out.
    auto exporter = std::make_unique<CExportConvert16>(kFormatRGB16, kFormatRGB16);
    auto importer = std::make_unique<CImportConvert16>(kFormatRGB16, kFormatRGB16);
    for (std::uint32_t start = 0; start <= 32768; start += 3000) {
        std::vector<unsigned short> host;
        for (std::uint32_t v = start; v < start + 3000 && v <= 32768; ++v)
            host.push_back(static_cast<unsigned short>(v));
        while (host.size() % 3)
            host.push_back(32768);
        const auto pixels = static_cast<std::uint32_t>(host.size() / 3);
        const std::vector<unsigned short> file = Convert(*exporter, host, pixels);
        ASSERT_EQ(Convert(*importer, file, pixels), host) << "block from " << start;
        if (start == 0) {
            EXPECT_EQ(FromBigEndian(file[0]), 0);
            EXPECT_EQ(FromBigEndian(file[1]), 2); // 1 x 65535/32768 = 1.99997, rounded
        }
    }
    EXPECT_EQ(ConvertDetail::ExportSample16(32768), 65535);
    EXPECT_EQ(ConvertDetail::ExportSample16(16384), 32768);
    EXPECT_EQ(ConvertDetail::ImportSample16(65535), 32768);
    EXPECT_EQ(ConvertDetail::ImportSample16(0), 0);
}

TEST(PluginConvert, GreyHostsGoOutAsRGBAndComeBackAsTheMean)
{
    auto exporter = std::make_unique<CExportConvert16>(kFormatRGB16, kFormatGrey16);
    const std::vector<unsigned short> file = Convert(*exporter, std::vector<unsigned short>{1000, 32768}, 2);
    ASSERT_EQ(file.size(), 6u);
    EXPECT_EQ(file[0], file[1]);
    EXPECT_EQ(file[1], file[2]);
    EXPECT_EQ(FromBigEndian(file[3]), 65535);

    // File samples that convert to 100, 101 and 104 give the grey value 102.
    auto importer = std::make_unique<CImportConvert16>(kFormatGrey16, kFormatRGB16);
    const std::vector<unsigned short> rgb = {FromBigEndian(200), FromBigEndian(202), FromBigEndian(208)};
    EXPECT_EQ(Convert(*importer, rgb, 1), std::vector<unsigned short>{102});

    // A float grey host gets the mean clamped to 0..1; RGB floats pass as they are.
    auto greyFloat = std::make_unique<CImportConvert32>(kFormatGrey32, kFormatRGB32);
    EXPECT_EQ(Convert(*greyFloat, std::vector<float>{2.0f, 3.0f, 4.0f, 0.25f, 0.5f, 0.75f}, 2),
              (std::vector<float>{1.0f, 0.5f}));
    auto rgbFloat = std::make_unique<CImportConvert32>(kFormatRGB32, kFormatRGB32);
    EXPECT_EQ(Convert(*rgbFloat, std::vector<float>{2.0f, -1.0f, 0.5f}, 1), (std::vector<float>{2.0f, -1.0f, 0.5f}));
}

TEST(PluginConvert, BoundsAndCounts)
{
    auto buffer = std::make_unique<CExportConvert8>(kFormatRGB16, kFormatRGB8);
    // Not initialised yet.
    EXPECT_THROW(buffer->GetChunkPixels(), EError);
    ASSERT_TRUE(buffer->Init());
    EXPECT_EQ(buffer->GetChunkPixels(), 1000u);
    EXPECT_EQ(buffer->GetInputBufferBytes(), 3000u);
    EXPECT_EQ(buffer->GetOutputBufferBytes(), 6000u);
    std::vector<unsigned char> data(3003);
    EXPECT_THROW(buffer->SetInput(data.data(), 3003, 1001), EError);
    EXPECT_THROW(buffer->SetInput(nullptr, 3, 1), EError);
    EXPECT_FALSE(buffer->SetInput(data.data(), 2, 1)); // fewer bytes than one pixel
    EXPECT_THROW(buffer->Convert(0), EError);

    auto none = std::make_unique<CExportConvert8>(kFormatRGB16, kFormatNone);
    EXPECT_FALSE(none->Init());
}

TEST(PluginConvert, TilesCoverRowsInPiecesOfAThousand)
{
    std::vector<std::int32_t> widths;
    for (std::uint32_t chunk = 0; chunk < 3; ++chunk) {
        const STileRect tile = ComputeTileRect(chunk, 1000, 2500, 7, 0, 3);
        EXPECT_EQ(tile.top, 7);
        EXPECT_EQ(tile.bottom, 8);
        EXPECT_EQ(tile.lastPlane, 2);
        widths.push_back(static_cast<std::int32_t>(TilePixelCount(tile)));
    }
    EXPECT_EQ(widths, (std::vector<std::int32_t>{1000, 1000, 500}));
}

TEST(PluginConvert, FormatTypes)
{
    struct Case
    {
        std::int16_t mode, depth, planes;
        std::int32_t expected;
    };
    const Case cases[] = {
        {kModeRGB, 8, 3, kFormatRGB8},      {kModeRGB48, 16, 4, kFormatRGB16}, {kModeRGB96, 32, 3, kFormatRGB32},
        {kModeGrayScale, 8, 1, kFormatGrey8}, {kModeGray16, 16, 2, kFormatGrey16}, {kModeGray32, 32, 1, kFormatGrey32},
        {kModeRGB, 8, 2, kFormatNone},      {kModeGray16, 16, 0, kFormatNone}, {kModeRGB, 12, 3, kFormatNone},
        {2, 8, 3, kFormatNone},
    };
    for (const Case& c : cases) {
        HostFilterRecord record;
        record.imageMode = c.mode;
        record.depth = c.depth;
        record.planes = c.planes;
        EXPECT_EQ(GetImageFormatType(&record), c.expected) << c.mode << "/" << c.depth << "/" << c.planes;
    }
}
