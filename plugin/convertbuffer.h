// Sample conversion between the host's image and the exchange files, one
// chunk of at most 1000 pixels at a time, in two fixed arrays, so that a
// transfer allocates nothing per tile.
//
// Export (host to file): 8-bit v becomes v x 257; 16-bit host values
// (0..32768) are scaled to 0..65535 with rounding and stored big-endian;
// floats pass unchanged. Import reverses it: the high byte for 8-bit hosts,
// 16-bit values scaled back with rounding. Rounding both ways makes an
// untouched 16-bit image come back exactly (truncating would lose one step
// on about half of the values).
#pragma once

#include "pluginglobals.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

// Format types of the host image (0 = not supported).
enum EImageFormatType : std::int32_t
{
    kFormatNone = 0,
    // The numeric order matters: IsRGB and IsGrey test the ranges 1..3 and 4..6, so a new type
    // must not be placed inside them.
    kFormatRGB8 = 1,
    kFormatRGB16 = 2,
    kFormatRGB32 = 3,
    kFormatGrey8 = 4,
    kFormatGrey16 = 5,
    kFormatGrey32 = 6,
};

std::int32_t GetImageFormatType(const HostFilterRecord* record);
// 3 for the RGB types, 1 for grey; throws EError for type 0.
std::uint32_t GetChannelCount(std::int32_t formatType);
// Rows (v) and columns (h); negative values become 0.
HostPoint32 GetHostImageSize(const HostFilterRecord* record);

struct SPortableMapHeader
{
    std::string magic;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // In a PF file a negative number in this place marks little-endian samples, which agrees with
    // LittleEndianFloat.
    std::int32_t maxval = 0; // 65535 for "P6", -1 for "PF"
};

SPortableMapHeader MakePortableMapHeader(std::int32_t formatType, HostPoint32 size);

// Lets a transfer use any sample conversion through one pointer. Call Init once, then for each
// chunk fill the input with SetInput or through GetInputBuffer, call Convert and fetch the result
// with GetOutput, with the same pixel count throughout. Wrong calls throw EErrorInternal, while
// unsuitable formats or sizes return false.
class IConvertBuffer
{
public:
    virtual ~IConvertBuffer() = default;
    virtual bool Init() = 0;
    virtual void Clear() = 0;
    virtual std::uint32_t GetChunkPixels() const = 0;
    virtual std::uint32_t GetInputChannels() const = 0;
    virtual std::uint32_t GetOutputChannels() const = 0;
    virtual bool SetInput(const void* data, std::uint32_t bytes, std::uint32_t pixels) = 0;
    virtual bool Convert(std::uint32_t pixels) = 0;
    virtual bool GetOutput(const void** data, std::uint32_t* bytes, std::uint32_t pixels) const = 0;
    virtual SPortableMapHeader GetInputHeader(HostPoint32 size) const = 0;
    virtual SPortableMapHeader GetOutputHeader(HostPoint32 size) const = 0;
    virtual void* GetInputBuffer() = 0;
    virtual const void* GetInputBuffer() const = 0;
    virtual std::uint32_t GetInputBufferBytes() const = 0;
    virtual std::uint32_t GetInputPixelBytes() const = 0;
    virtual void* GetOutputBuffer() = 0;
    virtual const void* GetOutputBuffer() const = 0;
    virtual std::uint32_t GetOutputBufferBytes() const = 0;
    virtual std::uint32_t GetOutputPixelBytes() const = 0;
};

namespace ConvertDetail {

// Room for 1000 pixels of three channels, so a full RGB chunk fills an array exactly.
inline constexpr std::uint32_t kMaxSamples = 3000;
inline constexpr std::uint32_t kMaxChunkPixels = 1000;

// Swapping is its own inverse, so import uses the same function to bring file samples into native
// order. On a little-endian machine 0x1234 becomes 0x3412, which lies in memory as the bytes 12
// 34.
inline std::uint16_t ToBigEndian16(std::uint16_t v)
{
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::uint16_t>((v >> 8) | (v << 8));
    else
        return v;
}

// The exchange float files are little-endian.
inline float LittleEndianFloat(float f)
{
    if constexpr (std::endian::native == std::endian::little) {
        return f;
    } else {
        std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
        // Reverses the four bytes: 0x11223344 becomes 0x44332211.
        bits = (bits >> 24) | ((bits >> 8) & 0xFF00u) | ((bits << 8) & 0xFF0000u) | (bits << 24);
        return std::bit_cast<float>(bits);
    }
}

// Host 16-bit range 0..32768 to the file's 0..65535, rounded to nearest.
inline std::uint16_t ExportSample16(std::uint16_t v)
{
    // Adding half the divisor rounds to nearest: 1 gives 81919 / 32768 = 2, and 16384 gives 32768.
    // Even an input of 65535 keeps the sum within 32 bits.
    const std::uint32_t scaled = (static_cast<std::uint32_t>(v) * 65535u + 16384u) / 32768u;
    // Inputs above 32768 would scale past the 16-bit range and wrap in the cast, so they are
    // capped.
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(scaled, 65535u));
}

// The file's 0..65535 to the host's 0..32768, rounded to nearest.
inline std::uint16_t ImportSample16(std::uint16_t fileValue)
{
    // Undoes ExportSample16: 2 gives 98303 / 65535 = 1, and 32768 gives 16384. The top value 65535
    // comes back as 32768, and the product fits into 32 bits.
    return static_cast<std::uint16_t>((static_cast<std::uint32_t>(fileValue) * 32768u + 32767u) / 65535u);
}

} // namespace ConvertDetail

// Direction 0 exports (host samples TIn to file samples TOut), 1 imports.
template <typename TOut, typename TIn, int Direction>
class CConvertBuffer final : public IConvertBuffer
{
public:
    // Only remembers the formats, output first. Until Init succeeds the object stays cleared, and
    // the calls that go through Valid throw.
    CConvertBuffer(std::int32_t outputFormatType, std::int32_t inputFormatType)
        : m_iInitOutputFormat(outputFormatType), m_iInitInputFormat(inputFormatType)
    {
        Clear();
    }
    ~CConvertBuffer() override { Clear(); }

    // Clears first, so a failed Init leaves the object invalid rather than with the sizes of an
    // earlier run. Only the channel count is taken from the formats; the sample types are fixed by
    // the template, so the caller must pick the instance that fits the host's depth.
    bool Init() override
    {
        Clear();
        const std::uint32_t in = ChannelsOf(m_iInitInputFormat);
        const std::uint32_t out = ChannelsOf(m_iInitOutputFormat);
        if (in == 0 || out == 0)
            return false;
        inputChannels = in;
        outputChannels = out;
        inputReciprocal = 1.0f / static_cast<float>(in);
        // The side with more channels sets the limit: with RGB on either side 3000 / 3 gives 1000
        // pixels. Grey to grey would allow 3000 but is capped at 1000.
        chunkPixels = std::min(ConvertDetail::kMaxSamples / std::max(in, out), ConvertDetail::kMaxChunkPixels);
        if (chunkPixels == 0)
            return false;
        inputFormat = m_iInitInputFormat;
        outputFormat = m_iInitOutputFormat;
        inputPixelBytes = in * sizeof(TIn);
        outputPixelBytes = out * sizeof(TOut);
        // For 16-bit RGB this is 1000 x 6 = 6000 bytes, the part of the array in use.
        inputBufferBytes = chunkPixels * inputPixelBytes;
        outputBufferBytes = chunkPixels * outputPixelBytes;
        inputSamples = chunkPixels * in;
        outputSamples = chunkPixels * out;
        return true;
    }

    // The zeroed counts are what makes IsValid fail. The arrays are wiped too, so no samples of an
    // earlier transfer remain. The formats given to the constructor are kept, so Init can be
    // called again.
    void Clear() override
    {
        inputChannels = outputChannels = chunkPixels = 0;
        inputPixelBytes = outputPixelBytes = inputBufferBytes = outputBufferBytes = 0;
        inputSamples = outputSamples = 0;
        inputReciprocal = 0.0f;
        inputFormat = outputFormat = 0;
        std::fill(std::begin(input), std::end(input), TIn{});
        std::fill(std::begin(output), std::end(output), TOut{});
    }

    std::uint32_t GetChunkPixels() const override { return Valid().chunkPixels; }
    std::uint32_t GetInputChannels() const override { return Valid().inputChannels; }
    std::uint32_t GetOutputChannels() const override { return Valid().outputChannels; }

    // A null pointer or an impossible pixel count is a caller's error and throws, but too few
    // bytes only return false. Surplus bytes are ignored: 1000 pixels of 8-bit RGB copy exactly
    // 3000 bytes.
    bool SetInput(const void* data, std::uint32_t bytes, std::uint32_t pixels) override
    {
        Valid();
        if (!data || bytes == 0 || pixels == 0 || pixels > chunkPixels)
            throw EErrorInternal;
        const std::uint32_t n = pixels * inputPixelBytes;
        if (n > inputBufferBytes || bytes < n)
            return false;
        std::memcpy(input, data, n);
        return true;
    }

    // Works on whatever the input array holds, from SetInput or written directly. The formats
    // choose between copying channel by channel, averaging RGB to grey and repeating grey; the
    // sample conversion itself is Conv in all three.
    bool Convert(std::uint32_t pixels) override
    {
        Valid();
        if (pixels == 0 || pixels > chunkPixels)
            throw EErrorInternal;
        const bool rgbIn = IsRGB(inputFormat);
        const bool rgbOut = IsRGB(outputFormat);
        const bool greyIn = IsGrey(inputFormat);
        const bool greyOut = IsGrey(outputFormat);
        if (!(rgbIn || greyIn) || !(rgbOut || greyOut))
            return false;
        for (std::uint32_t k = 0; k < pixels; ++k) {
            if (rgbIn && rgbOut) {
                if (inputChannels != outputChannels)
                    throw EErrorInternal;
                for (std::uint32_t c = 0; c < outputChannels; ++c)
                    Out(k * outputChannels + c) = Conv(In(k * inputChannels + c));
            } else if (rgbIn) {
                // An RGB file back into a grey host: the mean of the channels.
                float sum = 0.0f;
                // Samples are converted before they are summed, because file samples may be in
                // foreign byte order and cannot be added as they stand.
                for (std::uint32_t c = 0; c < inputChannels; ++c)
                    sum += static_cast<float>(Conv(In(k * inputChannels + c)));
                const float mean = sum * inputReciprocal;
                if constexpr (std::is_floating_point_v<TOut>) {
                    // Only the averaged result is limited to 0..1; the other two paths pass floats
                    // outside that range on.
                    Out(k * outputChannels) = std::clamp(mean, 0.0f, 1.0f);
                } else {
                    // The cast truncates, so 0.5 is added first: channels 10, 11, 11 have the mean
                    // 10.67 and give 11, while 10, 10, 11 give 10. The upper limit keeps a full
                    // mean of 255 from leaving the range.
                    const float top = sizeof(TOut) == 1 ? 255.0f : 65535.0f;
                    Out(k * outputChannels) = static_cast<TOut>(std::clamp(mean + 0.5f, 0.0f, top));
                }
            } else {
                // One converted sample serves every output channel: once for a grey target, three
                // times for RGB.
                const TOut v = Conv(In(k * inputChannels));
                for (std::uint32_t c = 0; c < outputChannels; ++c)
                    Out(k * outputChannels + c) = v;
            }
        }
        return true;
    }

    // Hands out a pointer into this object's own array, not a copy. The next Convert or Clear
    // overwrites the data, so it must be used up before the following chunk.
    bool GetOutput(const void** data, std::uint32_t* bytes, std::uint32_t pixels) const override
    {
        Valid();
        if (!data || !bytes || pixels == 0 || pixels > chunkPixels)
            throw EErrorInternal;
        const std::uint32_t n = pixels * outputPixelBytes;
        if (n > outputBufferBytes)
            return false;
        *data = output;
        *bytes = n;
        return true;
    }

    // On import the input side describes the file, on export the output side does. This call does
    // not go through Valid, so before Init it passes format 0 on.
    SPortableMapHeader GetInputHeader(HostPoint32 size) const override
    {
        return MakePortableMapHeader(inputFormat, size);
    }
    SPortableMapHeader GetOutputHeader(HostPoint32 size) const override
    {
        return MakePortableMapHeader(outputFormat, size);
    }
    // Allows a chunk to be written in place without SetInput. The writer must stay within
    // GetInputBufferBytes, which for grey covers only 1000 of the 3000 samples.
    void* GetInputBuffer() override { return input; }
    const void* GetInputBuffer() const override { return input; }
    // Unlike the channel and chunk getters, the byte getters do not throw before Init but return
    // 0.
    std::uint32_t GetInputBufferBytes() const override { return inputBufferBytes; }
    std::uint32_t GetInputPixelBytes() const override { return inputPixelBytes; }
    void* GetOutputBuffer() override { return output; }
    const void* GetOutputBuffer() const override { return output; }
    std::uint32_t GetOutputBufferBytes() const override { return outputBufferBytes; }
    std::uint32_t GetOutputPixelBytes() const override { return outputPixelBytes; }

    // Init sets all these fields together and Clear zeroes them together, so a single zero means
    // there is no usable setup.
    bool IsValid() const
    {
        return inputChannels && outputChannels && chunkPixels && inputPixelBytes && outputPixelBytes
               && inputBufferBytes && outputBufferBytes && inputSamples && outputSamples && inputFormat
               && outputFormat;
    }

private:
    static bool IsRGB(std::int32_t f) { return f >= kFormatRGB8 && f <= kFormatRGB32; }
    static bool IsGrey(std::int32_t f) { return f >= kFormatGrey8 && f <= kFormatGrey32; }
    static std::uint32_t ChannelsOf(std::int32_t f) { return IsRGB(f) ? 3u : IsGrey(f) ? 1u : 0u; }

    // Returns the object so that a getter can check and read in one expression.
    const CConvertBuffer& Valid() const
    {
        if (!IsValid())
            throw EErrorInternal;
        return *this;
    }
    // Checks against the samples in use, not the array's length: index 1000 of a grey chunk throws
    // although the array has 3000 entries.
    TIn In(std::uint32_t index) const
    {
        if (index >= inputSamples)
            throw EErrorInternal;
        return input[index];
    }
    TOut& Out(std::uint32_t index)
    {
        if (index >= outputSamples)
            throw EErrorInternal;
        return output[index];
    }

    // The sample rule of this instance.
    static TOut Conv(TIn v)
    {
        using namespace ConvertDetail;
        // Floats must be sorted out first, since the later branches tell the integer cases apart
        // by sample size alone. The byte order step is the same in both directions, so Direction
        // plays no part here.
        if constexpr (std::is_floating_point_v<TIn>) {
            return LittleEndianFloat(v);
        } else if constexpr (Direction == 0 && sizeof(TIn) == 1) {
            // Both bytes are v, so the value is big-endian already.
            return static_cast<TOut>(v * 257u);
        } else if constexpr (Direction == 0) {
            // Scaling needs the native number, so the swap comes last on export and first on
            // import.
            return ToBigEndian16(ExportSample16(v));
        } else if constexpr (sizeof(TOut) == 1) {
            // The first byte in the file is the high byte.
            unsigned char bytes[2];
            // Copying out the bytes gives them in file order on any machine, with no swap. A host
            // value of 200 was exported as 51400, the bytes C8 C8, and returns as 200.
            std::memcpy(bytes, &v, 2);
            return bytes[0];
        } else {
            // On a little-endian machine the file bytes 80 00 are read as 0x0080, swapped to 32768
            // and scaled to 16384.
            return ImportSample16(ToBigEndian16(v));
        }
    }

    // Kept apart from inputFormat and outputFormat, which Clear sets to zero, so that Init still
    // knows what to set up.
    std::int32_t m_iInitOutputFormat;
    std::int32_t m_iInitInputFormat;

public:
    // These values depend on one another and are written only by Init and Clear; changing one
    // alone would break the bounds checks of In and Out.
    std::uint32_t inputChannels;
    std::uint32_t outputChannels;
    std::uint32_t chunkPixels;
    std::uint32_t inputPixelBytes;
    std::uint32_t outputPixelBytes;
    std::uint32_t inputBufferBytes;
    std::uint32_t outputBufferBytes;
    std::uint32_t inputSamples;
    std::uint32_t outputSamples;
    float inputReciprocal;
    std::int32_t inputFormat;
    std::int32_t outputFormat;
    // Both arrays lie inside the object, which makes a float instance larger than 24000 bytes;
    // keep that in mind before placing one on a small stack.
    TIn input[ConvertDetail::kMaxSamples];
    TOut output[ConvertDetail::kMaxSamples];
};

using CExportConvert8 = CConvertBuffer<unsigned short, unsigned char, 0>;
using CExportConvert16 = CConvertBuffer<unsigned short, unsigned short, 0>;
using CExportConvert32 = CConvertBuffer<float, float, 0>;
using CImportConvert8 = CConvertBuffer<unsigned char, unsigned short, 1>;
using CImportConvert16 = CConvertBuffer<unsigned short, unsigned short, 1>;
using CImportConvert32 = CConvertBuffer<float, float, 1>;

// One row piece exchanged with the host; bottom and right exclusive.
struct STileRect
{
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    std::int16_t firstPlane = 0, lastPlane = 0;
};

STileRect ComputeTileRect(std::uint32_t chunkIndex, std::uint32_t chunkPixels, std::int32_t imageWidth,
                          std::int32_t row, std::int32_t firstPlane, std::int32_t planeCount);
std::uint32_t TilePixelCount(const STileRect& tile);
