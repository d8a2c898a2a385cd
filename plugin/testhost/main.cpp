// lumetra-filterhost PLUGIN (rgb|grey) (8|16|32) WIDTH HEIGHT
// Runs the filter plug-in on a generated image the way a host image editor
// does and prints the result code and whether the image came back unchanged.
// Exit status: 0 when the plug-in reported success, 1 otherwise, 2 on usage
// or loading errors.
#include "filterhost.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s PLUGIN rgb|grey 8|16|32 WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const bool rgb = std::strcmp(argv[2], "rgb") == 0;
    const int depth = std::atoi(argv[3]);
    SHostImage image;
    image.depth = static_cast<std::int16_t>(depth);
    image.planes = image.layerPlanes = rgb ? 3 : 1;
    image.mode = rgb ? (depth == 8 ? kModeRGB : depth == 16 ? kModeRGB48 : kModeRGB96)
                     : (depth == 8 ? kModeGrayScale : depth == 16 ? kModeGray16 : kModeGray32);
    image.width = std::atoi(argv[4]);
    image.height = std::atoi(argv[5]);
    if ((depth != 8 && depth != 16 && depth != 32) || image.width <= 0 || image.height <= 0) {
        std::fprintf(stderr, "bad image description\n");
        return 2;
    }
    image.data.resize(image.PixelBytes() * image.width * image.height);
    const std::size_t samples = image.data.size() / image.SampleBytes();
    for (std::size_t i = 0; i < samples; ++i) {
        if (depth == 8) {
            image.data[i] = static_cast<std::uint8_t>(i * 7);
        } else if (depth == 16) {
            const auto v = static_cast<std::uint16_t>((i * 131) % 32769);
            std::memcpy(&image.data[i * 2], &v, 2);
        } else {
            const float v = static_cast<float>(i % 1000) / 999.0f;
            std::memcpy(&image.data[i * 4], &v, 4);
        }
    }
    const std::vector<std::uint8_t> original = image.data;

    CFilterTestHost host;
    if (const std::string error = host.Load(argv[1]); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    host.SetImage(std::move(image));
    const std::int16_t result = host.RunFilter();
    std::printf("result %d %s\n", result, host.Image().data == original ? "unchanged" : "changed");
    return result == 0 ? 0 : 1;
}
