// Build tool: draws the five pictures of the tone-mapping style window,
// "TMStyle01.png" .. "TMStyle05.png" (360 x 240), into a folder:
//   icontmstyle FOLDER
// One procedural high-dynamic-range scene (a low sun over mountains, clouds,
// a lake and a dark foreground) is tone-mapped in the five looks the window
// names: natural, balanced, vivid, dramatic and surreal. Everything is
// computed from fixed numbers, so two builds give the same files.
#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 240;

struct RGB
{
    float r, g, b;
};

RGB operator+(RGB a, RGB b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
RGB operator*(RGB a, float s) { return {a.r * s, a.g * s, a.b * s}; }
RGB mix(RGB a, RGB b, float t) { return a * (1.0f - t) + b * t; }
float luminance(RGB c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Value noise on an integer lattice, hashed from the lattice point alone.
float lattice(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

float smoothNoise(float x, float y)
{
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const float a = lattice(ix, iy), b = lattice(ix + 1, iy), c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
}

float fbm(float x, float y, int octaves)
{
    float sum = 0, amplitude = 0.5f, frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * smoothNoise(x * frequency, y * frequency);
        frequency *= 2.03f;
        amplitude *= 0.5f;
    }
    return sum;
}

// The scene in linear light; the sun is some 10^4 times brighter than the
// shadowed foreground, which is what the looks have to fit into 8 bits.
std::vector<RGB> scene()
{
    std::vector<RGB> hdr(static_cast<size_t>(kWidth * kHeight));
    const float sunX = 0.70f * kWidth, sunY = 0.36f * kHeight;
    const float horizon = 0.58f * kHeight;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float mountains =
                horizon - 38.0f * fbm(fx / 70.0f, 3.7f, 4) - 10.0f * std::sin(fx / 23.0f) * std::sin(fx / 61.0f);
            const float ridge = 0.78f * kHeight - 14.0f * fbm(fx / 40.0f + 11.0f, 1.3f, 3) -
                                18.0f * std::exp(-std::pow((fx - 0.18f * kWidth) / 50.0f, 2.0f));
            auto sky = [&](float sx, float sy) {
                const float t = std::clamp(sy / horizon, 0.0f, 1.0f);
                RGB c = mix(RGB{0.10f, 0.22f, 0.65f}, RGB{2.4f, 1.5f, 0.8f}, std::pow(t, 1.6f));
                const float d = std::hypot(sx - sunX, sy - sunY);
                c = c + RGB{6.0f, 4.2f, 2.2f} * std::exp(-d / 40.0f);
                const float cloud = std::clamp((fbm(sx / 45.0f, sy / 18.0f, 5) - 0.48f) * 3.0f, 0.0f, 1.0f);
                const RGB lit = RGB{3.2f, 2.4f, 1.8f} * (1.0f + 3.0f * std::exp(-d / 60.0f));
                c = mix(c, mix(RGB{0.25f, 0.22f, 0.30f}, lit, 0.55f), cloud * (1.0f - t * 0.6f));
                if (d < 9.0f)
                    c = RGB{400.0f, 330.0f, 220.0f};
                return c;
            };
            RGB c;
            if (fy < mountains) {
                c = sky(fx, fy);
            } else if (fy < horizon + 4.0f && fy >= mountains) {
                // Distant slopes lit from the right, bluish with haze.
                const float shade = 0.25f + 0.5f * fbm(fx / 12.0f, fy / 6.0f, 4);
                c = mix(RGB{0.18f, 0.22f, 0.35f} * shade * 2.0f, RGB{1.2f, 0.9f, 0.7f}, 0.25f);
            } else if (fy < ridge) {
                // The lake mirrors the sky, broken by ripples.
                const float mirrorY = 2.0f * horizon - fy + 3.0f * std::sin(fx / 5.0f + fy * 0.9f);
                c = sky(fx + 2.0f * std::sin(fy * 1.3f), std::clamp(mirrorY, 0.0f, horizon - 1.0f)) * 0.55f;
            } else {
                // Foreground meadow and rocks in shadow, with fine texture.
                const float grain = fbm(fx / 4.0f, fy / 3.0f, 5);
                c = mix(RGB{0.020f, 0.035f, 0.012f}, RGB{0.06f, 0.05f, 0.03f}, grain) *
                    (1.0f + 2.0f * std::clamp((ridge + 10.0f - fy) / 10.0f, 0.0f, 1.0f));
            }
            // A lone tree on the shore, dark against the water.
            const float tx = 0.84f * kWidth;
            const float foot = 0.78f * kHeight - 8.0f;
            const float leaves = fbm(fx / 3.0f, fy / 3.0f, 3);
            if (std::abs(fx - tx) < 1.6f && fy > foot - 36.0f && fy < foot + 6.0f)
                c = RGB{0.012f, 0.009f, 0.006f};
            if (std::hypot((fx - tx) / 14.0f, (fy - (foot - 44.0f)) / 18.0f) < 1.0f - 0.35f * leaves)
                c = RGB{0.015f, 0.032f, 0.010f} * (0.6f + leaves);
            hdr[static_cast<size_t>(y * kWidth + x)] = c;
        }
    return hdr;
}

// Three box passes, about a Gaussian of the given radius.
std::vector<float> blur(std::vector<float> v, int radius)
{
    std::vector<float> t(v.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                float s = 0;
                for (int k = -radius; k <= radius; ++k)
                    s += v[static_cast<size_t>(y * kWidth + std::clamp(x + k, 0, kWidth - 1))];
                t[static_cast<size_t>(y * kWidth + x)] = s / static_cast<float>(2 * radius + 1);
            }
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                float s = 0;
                for (int k = -radius; k <= radius; ++k)
                    s += t[static_cast<size_t>(std::clamp(y + k, 0, kHeight - 1) * kWidth + x)];
                v[static_cast<size_t>(y * kWidth + x)] = s / static_cast<float>(2 * radius + 1);
            }
    }
    return v;
}

struct SLook
{
    int radius;       // of the base layer; 0 for a global curve
    float compress;   // factor on the base layer's log luminance
    float detail;     // factor on the detail layer
    float saturation;
    float contrast;   // S-curve strength after the mapping
    float vignette;
    float glow;       // halo of bright areas added back
};

// Natural, balanced, vivid, dramatic, surreal.
constexpr std::array<SLook, 5> kLooks = {{
    {0, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f},
    {24, 0.45f, 1.2f, 1.1f, 0.1f, 0.05f, 0.0f},
    {16, 0.40f, 1.5f, 1.55f, 0.25f, 0.1f, 0.0f},
    {8, 0.30f, 2.4f, 0.8f, 0.35f, 0.35f, 0.0f},
    {4, 0.28f, 3.2f, 1.9f, 0.2f, 0.15f, 0.35f},
}};

QImage toneMap(const std::vector<RGB>& hdr, const SLook& look)
{
    const size_t n = hdr.size();
    std::vector<float> logL(n);
    for (size_t i = 0; i < n; ++i)
        logL[i] = std::log(std::max(luminance(hdr[i]), 1e-4f));
    std::vector<float> base = look.radius > 0 ? blur(logL, look.radius) : logL;
    // The scene's mean log luminance maps to middle grey.
    double mean = 0;
    for (float v : logL)
        mean += v;
    const float key = static_cast<float>(mean / static_cast<double>(n));
    std::vector<float> glow;
    if (look.glow > 0) {
        std::vector<float> bright(n);
        for (size_t i = 0; i < n; ++i)
            bright[i] = std::max(0.0f, logL[i] - key - 1.0f);
        glow = blur(bright, 10);
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = static_cast<size_t>(y * kWidth + x);
            const float detail = logL[i] - base[i];
            float mapped = (base[i] - key) * look.compress + detail * look.detail;
            if (!glow.empty())
                mapped += look.glow * glow[i];
            // Global curve: Reinhard on the rebuilt luminance around 0.18.
            const float L = 0.18f * std::exp(mapped);
            float Ld = L * (1.0f + L / 16.0f) / (1.0f + L);
            const float cx = static_cast<float>(x) / kWidth - 0.5f, cy = static_cast<float>(y) / kHeight - 0.5f;
            Ld *= 1.0f - look.vignette * (cx * cx + cy * cy) * 2.0f;
            const float Lin = std::max(luminance(hdr[i]), 1e-4f);
            std::array<float, 3> c = {hdr[i].r / Lin, hdr[i].g / Lin, hdr[i].b / Lin};
            int out[3];
            for (int k = 0; k < 3; ++k) {
                float v = Ld * (1.0f + (c[static_cast<size_t>(k)] - 1.0f) * look.saturation);
                v = std::pow(std::clamp(v, 0.0f, 1.0f), 1.0f / 2.2f);
                v += look.contrast * (v - 0.5f) * (1.0f - std::abs(2.0f * v - 1.0f));
                out[k] = static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            }
            image.setPixel(x, y, qRgb(out[0], out[1], out[2]));
        }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: icontmstyle FOLDER\n");
        return 2;
    }
    const std::vector<RGB> hdr = scene();
    for (size_t i = 0; i < kLooks.size(); ++i) {
        const QString path =
            QString::fromLocal8Bit(argv[1]) + QStringLiteral("/TMStyle%1.png").arg(i + 1, 2, 10, QLatin1Char('0'));
        if (!toneMap(hdr, kLooks[i]).save(path, "PNG")) {
            std::fprintf(stderr, "icontmstyle: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
