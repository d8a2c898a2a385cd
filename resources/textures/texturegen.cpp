// Draws the program's system textures: one picture per row of the texture
// catalogue at its exact size, plus the four corner user textures of the
// grid fill. Every family gets a procedural look that suits the effect that
// reads it; the random numbers are seeded from the file name, so two runs
// write the same bytes. Pictures whose type marks transparency (pure magenta)
// are written as lossless TIFF, the rest as JPEG. manifest.txt lists the
// generator version and, per file, its size, type and a hash of the pixels
// before encoding.
//
//   lumetra-texturegen <output folder> [threads]
#include "texturecatalogue.h"

#include <FreeImage.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Raise this when any picture changes; the golden tests name it.
constexpr int kGeneratorVersion = 1;
constexpr float kPi = 3.14159265f;

// Channels are nominally 0..1. Sums may run above 1, as overlapping discs do, because writePicture
// clamps before it rounds to bytes.
struct SRgb
{
    float r = 0, g = 0, b = 0;
};

SRgb grey(float v)
{
    return {v, v, v};
}

// t is not clamped here, so callers pass 0..1; 0 gives a and 1 gives b.
SRgb mix(SRgb a, SRgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

float clamp01(float v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// The slope is zero at t = 0 and t = 1, so neighbouring noise cells meet without a visible crease.
// smooth(0.25) = 0.0625 * 2.5 = 0.156.
float smooth(float t)
{
    return t * t * (3 - 2 * t);
}

// Feeding an earlier result back in as h continues the same hash, so hashing a picture row by row
// gives the value one call over all its bytes would give. The default h has to stay equal to the
// start value in writePicture for that to hold.
uint64_t fnv(const void* data, size_t size, uint64_t h = 1469598103934665603ull)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

// Every step can be undone (xor-shifts and multiplications by odd numbers), so two different
// inputs never give the same output. Zero maps to zero.
uint32_t mixBits(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// Small deterministic generator for object placement.
struct SRandom
{
    // Must not be zero: the shifts and xors in next() would then return zero for ever, which is
    // why the constructor turns seed 0 into 1.
    uint64_t state;
    explicit SRandom(uint64_t seed) : state(seed ? seed : 1) {}
    // Each call advances the state, so one extra or missing draw changes every later number and
    // with it the picture.
    uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return uint32_t(state >> 16);
    }
    // Keeps 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216 and
    // 1 is not reached.
    float uniform() { return float(next() & 0xffffff) / float(0x1000000); }
    float range(float a, float b) { return a + (b - a) * uniform(); }
};

// Value noise on a lattice that repeats every `period` cells in each axis,
// so a picture built from whole periods tiles without a seam.
struct SNoise
{
    // Goes into every lattice hash; two noises with different seeds share no pattern, which fbm
    // uses to separate its octaves.
    uint32_t seed;
    float lattice(int x, int y, int px, int py) const
    {
        // The second modulo handles negative coordinates, for which % gives a negative rest: with
        // px = 4, x = -1 becomes -1, then 3. Column 4 likewise becomes column 0, which closes the
        // seam. px and py must be above zero.
        x = ((x % px) + px) % px;
        y = ((y % py) + py) % py;
        return float(mixBits(uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ seed) & 0xffff) / 65535.0f;
    }
    // u, v in 0..1 over the picture; cells across it.
    float value(float u, float v, int cellsX, int cellsY) const
    {
        const float x = u * cellsX, y = v * cellsY;
        // floor instead of a plain cast keeps the fractions in 0..1 for negative positions too:
        // -0.3 belongs to cell -1 with fraction 0.7.
        const int ix = int(std::floor(x)), iy = int(std::floor(y));
        const float fx = smooth(x - ix), fy = smooth(y - iy);
        // The four corners of the cell are blended along x first, then the two results along y.
        // Corners past the last cell wrap inside lattice().
        const float a = lattice(ix, iy, cellsX, cellsY), b = lattice(ix + 1, iy, cellsX, cellsY);
        const float c = lattice(ix, iy + 1, cellsX, cellsY), d = lattice(ix + 1, iy + 1, cellsX, cellsY);
        return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
    }
    // Sums octaves of value(), each with twice the cells and half the weight of the one before.
    // Doubling whole cell counts keeps the result periodic.
    float fbm(float u, float v, int cellsX, int cellsY, int octaves) const
    {
        float sum = 0, amp = 0.5f, norm = 0;
        for (int o = 0; o < octaves; ++o) {
            SNoise n{seed + uint32_t(o) * 7919u};
            sum += amp * n.value(u, v, cellsX << o, cellsY << o);
            norm += amp;
            amp *= 0.5f;
        }
        // Dividing by the sum of the weights brings the result back to 0..1 for any octave count;
        // three octaves weigh 0.5 + 0.25 + 0.125 = 0.875.
        return sum / norm;
    }
};

// Distance to the nearest and second nearest of jittered points on a
// periodic grid (cells x cells over the picture), in cell units.
void worley(uint32_t seed, float u, float v, int cells, float* f1, float* f2)
{
    const float x = u * cells, y = v * cells;
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    // Larger than any distance the 3 x 3 search can find: a point lies at most 2 cells away per
    // axis, about 2.83 in all.
    float d1 = 9, d2 = 9;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = ix + dx, cy = iy + dy;
            // The wrapped cell picks the jitter while the unwrapped cx, cy place the point. With 4
            // cells, the neighbour to the right of cell 3 takes the jitter of cell 0 but sits at 4
            // and beyond, so the pattern continues over the border.
            const int wx = ((cx % cells) + cells) % cells, wy = ((cy % cells) + cells) % cells;
            const uint32_t h = mixBits(uint32_t(wx) * 374761393u ^ uint32_t(wy) * 668265263u ^ seed);
            // The low half of the hash moves the point in x, the high half in y.
            const float px = cx + float(h & 0xffff) / 65535.0f, py = cy + float(h >> 16) / 65535.0f;
            const float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
            if (d < d1) {
                // The old nearest becomes the second nearest, so it has to be saved before d1 is
                // overwritten.
                d2 = d1;
                d1 = d;
            } else if (d < d2) {
                d2 = d;
            }
        }
    *f1 = d1;
    *f2 = d2;
}

SRgb hsv(float h, float s, float v)
{
    // Hue is counted in whole turns and wraps, so callers may add offsets freely: 1.2 is the same
    // as 0.2.
    h = h - std::floor(h);
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h * 6, 2.0f) - 1)), m = v - c;
    // The sixth of the colour circle selects one column of the three tables below. The % 6 keeps
    // the index valid should rounding bring h * 6 up to 6. hsv(0, 1, 1) gives c = 1, x = 0, i = 0,
    // hence pure red.
    const int i = int(h * 6) % 6;
    const float r[] = {c, x, 0, 0, x, c}, g[] = {x, c, c, x, 0, 0}, b[] = {0, 0, x, c, c, x};
    return {r[i] + m, g[i] + m, b[i] + m};
}

// The transparency mark. writePicture compares it exactly, so it must be stored unmixed; a blended
// or scaled magenta no longer counts as transparent.
const SRgb kMagenta{1, 0, 1};

// Pixels lie row by row from the top, and px must hold w * h of them before draw() runs, since
// at() checks no bounds.
struct SPicture
{
    int w, h;
    std::vector<SRgb> px;
    bool transparent = false; // magenta may appear
    SRgb& at(int x, int y) { return px[size_t(y) * w + x]; }
};

// The family of a file: its name without the number and extension.
std::string familyOf(const std::string& name)
{
    // Trims digits and underscores from the end, so a leading "2d_" survives: "sp_007.dat" gives
    // "sp". A name without a dot is used whole.
    std::string stem = name.substr(0, name.find('.'));
    while (!stem.empty() && (std::isdigit(static_cast<unsigned char>(stem.back())) || stem.back() == '_'))
        stem.pop_back();
    return stem;
}

// Overwrites every pixel with f(u, v, x, y). u and v are taken at the pixel's centre, so they stay
// strictly between 0 and 1: at 1024 pixels the first u is 0.5 / 1024.
template <class F> void fill(SPicture& p, F f)
{
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            p.at(x, y) = f((x + 0.5f) / p.w, (y + 0.5f) / p.h, x, y);
}

// A soft disc added onto the picture.
void addDisc(SPicture& p, float cx, float cy, float radius, SRgb colour, float softness, float strength)
{
    // The box is cut to the picture, so a disc over the edge is clipped and does not reappear on
    // the other side.
    const int x0 = std::max(0, int(cx - radius - 1)), x1 = std::min(p.w - 1, int(cx + radius + 1));
    const int y0 = std::max(0, int(cy - radius - 1)), y1 = std::min(p.h - 1, int(cy + radius + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius;
            if (d >= 1)
                continue;
            // softness is the share of the radius that fades out. With 0.6 the disc has full
            // strength up to d = 0.4 and half of it at d = 0.7. The lower limit avoids a division
            // by zero for a hard disc.
            const float a = strength * clamp01((1 - d) / std::max(softness, 1e-3f));
            SRgb& q = p.at(x, y);
            q = {q.r + colour.r * a, q.g + colour.g * a, q.b + colour.b * a};
        }
}

// Chooses the look by family and everything random by the full name, so pictures of one family
// differ from each other. It relies on p being sized and sets p.transparent for the families that
// use the mark.
void draw(const std::string& name, SPicture& p)
{
    const std::string fam = familyOf(name);
    // The hash covers the extension as well, so the ".dat" that main appends is part of every
    // seed; changing it would redraw all pictures.
    const uint32_t seed = uint32_t(fnv(name.data(), name.size()));
    SRandom rnd(seed);
    SNoise n{seed};
    // Both values are drawn before the branches, even for families that ignore them. Reordering
    // these two lines or adding a draw shifts the random numbers of each family that draws more.
    const float hue = rnd.uniform();
    const int variant = int(rnd.next() % 4);

    if (fam == "2d_Fabric" || fam == "2d_linen") {
        // 96 threads, or 48, 56, 64 or 72 by variant. The counts are whole, so the sines close at
        // the border, and even, so the over-under checkerboard does too.
        const int threads = fam == "2d_linen" ? 96 : 48 + 8 * variant;
        fill(p, [&](float u, float v, int, int) {
            const float warp = 0.5f + 0.5f * std::sin(2 * kPi * u * threads);
            const float weft = 0.5f + 0.5f * std::sin(2 * kPi * v * threads);
            const bool over = (int(u * threads) + int(v * threads)) % 2 == 0;
            const float t = over ? warp : weft;
            return grey(clamp01(0.25f + 0.5f * t + 0.25f * (n.fbm(u, v, 16, 16, 3) - 0.5f)));
        });
    } else if (fam == "2d_crack" || fam == "an_stone") {
        const int cells = 4 + 2 * variant;
        fill(p, [&](float u, float v, int, int) {
            float f1, f2;
            worley(seed, u, v, cells, &f1, &f2);
            // f2 - f1 is zero halfway between two points, which marks the crack. The factor 6
            // reaches full brightness a sixth of a cell further on.
            const float edge = clamp01((f2 - f1) * 6);
            const float base = 0.55f + 0.3f * (n.fbm(u, v, 8, 8, 4) - 0.5f);
            // Stone keeps half its brightness in the joints, whereas cracks go down to black.
            return grey(clamp01(fam == "an_stone" ? base * (0.5f + 0.5f * edge) + 0.1f * f1 : base * edge));
        });
    } else if (fam == "2d_paper" || fam == "an_paper" || fam == "2d_structure") {
        const SRgb tint = fam == "an_paper" ? SRgb{0.93f, 0.86f, 0.72f} : SRgb{0.9f, 0.9f, 0.9f};
        fill(p, [&](float u, float v, int, int) {
            // The first octave has 32 cells across but just 2 down (0.25 * 8), which stretches the
            // noise into upright fibres.
            const float fibre = n.fbm(u, v * 0.25f, 32, 8, 4);
            const float t = 0.75f + 0.35f * (0.6f * fibre + 0.4f * n.fbm(u, v, 64, 64, 2) - 0.5f);
            return SRgb{clamp01(tint.r * t), clamp01(tint.g * t), clamp01(tint.b * t)};
        });
    } else if (fam == "2d_metal") {
        fill(p, [&](float u, float v, int, int) {
            // Two cells across against 128 down draw the noise out into horizontal brush marks.
            const float brushed = n.fbm(u, v, 2, 128, 3);
            return grey(clamp01(0.45f + 0.4f * (brushed - 0.5f) + 0.2f * std::sin(2 * kPi * (u + v))));
        });
    } else if (fam == "2d_wave") {
        fill(p, [&](float u, float v, int, int) {
            const float d = n.fbm(u, v, 4, 4, 3);
            // Eight bands down the picture, bent by noise and a sine. Each term of the phase
            // repeats over the picture, so the waves join at the borders.
            return grey(0.5f + 0.5f * std::sin(2 * kPi * (8 * v + 2 * d + 2 * std::sin(2 * kPi * u))));
        });
    } else if (fam == "2d_puzzle") {
        // One piece per 128 pixels, whole pieces only: 1024 gives 8, and a width of 300 gives 2
        // pieces of 150.
        const int cols = p.w / 128, rows = p.h / 128;
        fill(p, [&](float u, float v, int, int) {
            const float x = u * cols, y = v * rows;
            const float fx = x - std::floor(x), fy = y - std::floor(y);
            // Edges with a round knob at the middle of every side.
            float d = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
            const float kx = std::fabs(fx - 0.5f), ky = std::fabs(fy - 0.5f);
            // Distance to the outline of a circle of radius 0.15, centred on the middle of the
            // piece's upper side and of its left side.
            const float knob = std::min(std::fabs(std::sqrt(kx * kx + fy * fy) - 0.15f),
                                        std::fabs(std::sqrt(fx * fx + ky * ky) - 0.15f));
            d = std::min(d, knob);
            // Within 0.02 of a line the grey is 0.1; elsewhere noise keeps it between 0.4 and 0.6.
            return grey(clamp01(0.5f + (d < 0.02f ? -0.4f : 0.2f * (n.fbm(u, v, 8, 8, 2) - 0.5f))));
        });
    } else if (fam == "2d_cubes") {
        fill(p, [&](float u, float v, int, int) {
            const float x = u * 8, y = v * 8;
            const int ix = int(x), iy = int(y);
            const float fx = x - ix, fy = y - iy;
            // The two diagonals cut each square into four triangles with a shade each: top 0.75,
            // left 0.5, right 0.35, bottom 0.6.
            const float shade = fx + fy < 1 ? (fx > fy ? 0.75f : 0.5f) : (fx > fy ? 0.35f : 0.6f);
            return grey(shade + 0.05f * float((ix + iy) % 2));
        });
    } else if (fam == "2d_bubble") {
        const float c = p.w * 0.5f, r = p.w * 0.46f;
        fill(p, [&](float, float, int x, int y) {
            const float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / r;
            if (d > 1)
                return grey(0);
            // The sixth power keeps the middle dark and lights the rim: it adds 0.01 at d = 0.5
            // and 0.7 at d = 1.
            return grey(clamp01(0.15f + 0.7f * std::pow(d, 6.0f) + 0.15f * std::sin(d * 12 + variant)));
        });
    } else if (fam == "2d_pbrush" || fam == "2d_Aquarell") {
        const bool aqua = fam == "2d_Aquarell";
        // Half a turn covers every direction, as the ellipse looks the same after the other half.
        const float angle = rnd.range(0, kPi);
        fill(p, [&](float u, float v, int, int) {
            const float x = (u - 0.5f) * 2, y = (v - 0.5f) * 2;
            // Turns the position into the stroke's own axes, a along it and b across it.
            const float a = x * std::cos(angle) + y * std::sin(angle), b = -x * std::sin(angle) + y * std::cos(angle);
            const float d = std::sqrt(a * a / 0.8f + b * b / (aqua ? 0.6f : 0.25f));
            const float bristles = aqua ? n.fbm(u, v, 4, 4, 3) : 0.6f + 0.4f * n.value(u * 0.2f + b, 0.5f, 1, 16);
            // Full strength up to d = 0.6, then a fade to black at d = 1.
            return grey(clamp01((1 - d) * 2.5f) * clamp01(bristles * 1.2f));
        });
    } else if (fam == "2d_chalk") {
        fill(p, [&](float u, float v, int, int) {
            const float stroke = 0.5f + 0.5f * std::sin(2 * kPi * (u * 3 + 0.3f * n.fbm(u, v, 4, 4, 2)));
            const float grain = n.fbm(u, v, 128, 128, 2);
            return grey(clamp01(stroke * 0.6f + grain * 0.6f - 0.3f));
        });
    } else if (fam == "2d_theme") {
        const int tiles = 12;
        fill(p, [&](float u, float v, int, int) {
            const float x = u * tiles, y = v * tiles;
            const float fx = x - std::floor(x), fy = y - std::floor(y);
            if (fx < 0.08f || fy < 0.08f)
                return SRgb{0.55f, 0.52f, 0.48f};
            // Hashes the whole tile numbers, so all pixels of a tile share one colour. The hue
            // moves by at most 63 / 256 and the brightness runs from 0.5 to about 0.89.
            const uint32_t h = mixBits(uint32_t(int(x)) * 31u + uint32_t(int(y)) * 977u + seed);
            return hsv(hue + float(h % 64) / 256.0f, 0.6f, 0.5f + float((h >> 8) % 64) / 160.0f);
        });
    } else if (fam == "cd0_flag") {
        // Stripes, a cross or a disc in two or three colours.
        const SRgb c1 = hsv(rnd.uniform(), 0.9f, 0.9f), c2 = hsv(rnd.uniform(), 0.2f, 1.0f),
                   c3 = hsv(rnd.uniform(), 0.9f, 0.6f);
        fill(p, [&](float u, float v, int, int) {
            switch (variant) {
            case 0: return v < 1.0f / 3 ? c1 : (v < 2.0f / 3 ? c2 : c3);
            case 1: return u < 1.0f / 3 ? c1 : (u < 2.0f / 3 ? c2 : c3);
            case 2: return (std::fabs(u - 0.35f) < 0.07f || std::fabs(v - 0.5f) < 0.09f) ? c2 : c1;
            default:
                return ((u - 0.5f) * (u - 0.5f) * 1.78f + (v - 0.5f) * (v - 0.5f)) < 0.06f ? c1 : c2;
            }
        });
    } else if (fam == "cd0_motiv" || fam == "cd2_hwmotiv") {
        // Without this flag writePicture would take the magenta for a stray colour and raise its
        // green to 1.
        p.transparent = true;
        const SRgb ink = hsv(hue, fam == "cd2_hwmotiv" ? 0.1f : 0.8f, fam == "cd2_hwmotiv" ? 0.15f : 0.9f);
        // A whole number of petals, so the outline closes where atan2 jumps from pi to -pi.
        const int petals = 3 + variant;
        fill(p, [&](float u, float v, int, int) {
            // Scaling by width over height keeps the shape round on an oblong picture.
            const float x = (u - 0.5f) * float(p.w) / float(p.h), y = v - 0.5f;
            const float r = std::sqrt(x * x + y * y), a = std::atan2(y, x);
            const float outline = 0.3f + 0.08f * std::sin(petals * a) + 0.02f * (n.fbm(u, v, 8, 8, 2) - 0.5f);
            if (fam == "cd2_hwmotiv")
                return std::fabs(r - outline) < 0.008f ? ink : kMagenta;
            return r < outline ? mix(ink, grey(1), r / outline * 0.4f) : kMagenta;
        });
    } else if (fam == "an_lierr" || fam == "li_lierr") {
        const float cx = rnd.range(0, 1), cy = rnd.range(0, 1);
        const SRgb c = hsv(0.02f + 0.1f * rnd.uniform(), 0.8f, 1);
        fill(p, [&](float u, float v, int, int) {
            const float d = std::sqrt((u - cx) * (u - cx) + (v - cy) * (v - cy));
            // Full light up to 0.125 from the centre, none from 0.75 on.
            const float a = clamp01(1.2f - 1.6f * d) * (0.8f + 0.2f * n.fbm(u, v, 2, 2, 2));
            return SRgb{c.r * a, c.g * a, c.b * a};
        });
    } else if (fam == "an_Staub") {
        fill(p, [](float, float, int, int) { return grey(0); });
        for (int i = 0; i < 400; ++i)
            addDisc(p, rnd.range(0, p.w), rnd.range(0, p.h), rnd.range(0.6f, 2.5f), grey(1), 0.6f,
                    rnd.range(0.3f, 1));
        for (int i = 0; i < 6; ++i) { // hairs
            float x = rnd.range(0, p.w), y = rnd.range(0, p.h), a = rnd.range(0, 2 * kPi);
            // A hair is 160 steps of one pixel whose direction drifts by at most 0.08 radians
            // each, which gives a smooth curl.
            for (int s = 0; s < 160; ++s) {
                a += rnd.range(-0.08f, 0.08f);
                x += std::cos(a);
                y += std::sin(a);
                // A hair that leaves on one side comes back in on the opposite one.
                const int ix = ((int(x) % p.w) + p.w) % p.w, iy = ((int(y) % p.h) + p.h) % p.h;
                p.at(ix, iy) = grey(0.9f);
            }
        }
    } else if (fam == "an_Bokeh" || fam == "li_bokeh") {
        const int blades = 5 + variant;
        fill(p, [&](float u, float v, int, int) {
            const float x = u - 0.5f, y = v - 0.5f, a = std::atan2(y, x);
            const float sector = 2 * kPi / blades;
            // Distance from the centre to the side of a regular polygon in direction a. The
            // corners lie at 0.42; with 6 blades the middle of a side lies at 0.42 * cos(30
            // degrees) = 0.364. Adding 2 pi first keeps fmod from returning a negative rest.
            const float edge = 0.42f * std::cos(kPi / blades) / std::cos(std::fmod(a + 2 * kPi, sector) - sector / 2);
            const float r = std::sqrt(x * x + y * y);
            return grey(r < edge ? clamp01(0.8f + 0.2f * r / edge) : 0.0f);
        });
    } else if (fam == "an_light" || fam == "li_spot" || fam == "li_firework") {
        const SRgb c = hsv(hue, 0.5f, 1);
        const int rays = fam == "li_firework" ? 60 : 7 + variant * 3;
        const float cx = fam == "an_light" ? rnd.range(-0.2f, 0.3f) : 0.5f, cy = fam == "an_light" ? -0.1f : 0.5f;
        fill(p, [&](float u, float v, int, int) {
            const float x = u - cx, y = v - cy, a = std::atan2(y, x), r = std::sqrt(x * x + y * y);
            // The noise shifts the rays by up to 3 radians so that they are uneven. Its 16 cells
            // wrap once round the circle, so no seam shows at the angle's jump. The higher power
            // makes thinner rays.
            const float ray = std::pow(0.5f + 0.5f * std::cos(a * rays + 3 * n.value(a / (2 * kPi) + 0.5f, 0.5f, 16, 1)),
                                       fam == "li_firework" ? 30.0f : 4.0f);
            const float fall = fam == "li_spot" ? clamp01(1 - r * 2.2f) : clamp01(1 - r * 1.1f);
            const float t = fall * (fam == "li_spot" ? 0.7f + 0.3f * ray : ray);
            return SRgb{c.r * t, c.g * t, c.b * t};
        });
    } else if (fam == "an_tone") {
        const SRgb a = hsv(hue, 0.6f, 0.9f), b = hsv(hue + 0.4f, 0.6f, 0.5f);
        fill(p, [&](float u, float v, int, int) { return mix(a, b, clamp01(0.5f * (u + v))); });
    } else if (fam == "an_vignette" || fam == "an_obscura") {
        const float power = 1.5f + variant;
        fill(p, [&](float u, float v, int, int) {
            const float x = (u - 0.5f) * 2, y = (v - 0.5f) * 2;
            // A power of 2 would give a circle; larger ones square the shape off. The exponents
            // used are 1.5, 2.5, 3.5 and 4.5.
            const float r = std::pow(std::pow(std::fabs(x), power) + std::pow(std::fabs(y), power), 1 / power);
            // Before noise the middle of a side (r = 1) keeps 0.35, and the 0.15 of headroom holds
            // the centre at full white.
            return grey(clamp01(1.15f - r * r * 0.8f + 0.05f * (n.fbm(u, v, 4, 4, 2) - 0.5f)));
        });
    } else if (fam == "an_double") {
        fill(p, [&](float u, float v, int, int) {
            const float s = n.fbm(u, v, 3, 3, 4);
            return mix(hsv(hue, 0.3f, 0.3f), hsv(hue + 0.1f, 0.3f, 0.9f), clamp01((s - 0.35f) * 3));
        });
    } else if (fam == "an_frame") {
        p.transparent = true;
        const float border = 0.06f + 0.01f * variant;
        fill(p, [&](float u, float v, int, int) {
            if (u > border && u < 1 - border && v > border && v < 1 - border)
                return kMagenta;
            // 24 holes across the width, each open from 0.3 to 0.7 of its step. They sit between
            // 0.2 and 0.6 of the border's depth: for a border of 0.06, from 0.012 to 0.036.
            const float hole = std::fmod(u * 24, 1.0f);
            const bool sprocket = (v < border * 0.6f || v > 1 - border * 0.6f) && (v > border * 0.2f && v < 1 - border * 0.2f) &&
                                  hole > 0.3f && hole < 0.7f;
            return sprocket ? grey(0.95f) : grey(0.05f + 0.04f * n.value(u, v, 32, 32));
        });
    } else if (fam == "nat_snow") {
        p.transparent = true;
        fill(p, [](float, float, int, int) { return kMagenta; });
        for (int i = 0; i < 900; ++i) {
            const float x = rnd.range(0, p.w), y = rnd.range(0, p.h), r = rnd.range(1.0f, 4.0f);
            // Flakes are set with a hard edge instead of through addDisc, since adding light to
            // the magenta ground would leave tinted pixels that no longer match the mark.
            for (int yy = std::max(0, int(y - r)); yy <= std::min(p.h - 1, int(y + r)); ++yy)
                for (int xx = std::max(0, int(x - r)); xx <= std::min(p.w - 1, int(x + r)); ++xx)
                    if ((xx - x) * (xx - x) + (yy - y) * (yy - y) <= r * r)
                        p.at(xx, yy) = grey(0.97f);
        }
    } else if (fam == "nat_moon") {
        fill(p, [&](float u, float v, int, int) {
            const float x = (u - 0.5f) * 2, y = (v - 0.5f) * 2, r = std::sqrt(x * x + y * y);
            if (r > 0.9f)
                return grey(0);
            float f1, f2;
            worley(seed, u, v, 7, &f1, &f2);
            // Darkest at the crater's middle, 0.75, rising to 1.05 at its edge, which leaves a
            // faint bright rim.
            const float crater = f1 < 0.3f ? 0.75f + f1 : 1.0f;
            // The root shades the disc like a ball. 0.81 is the disc's radius 0.9 squared, so the
            // shading runs out at the rim and the base of 0.1 remains.
            return grey(clamp01((0.55f + 0.35f * n.fbm(u, v, 6, 6, 4)) * crater * std::sqrt(1 - r * r / 0.81f) + 0.1f));
        });
    } else if (fam == "nat_fog") {
        fill(p, [&](float u, float v, int, int) {
            return grey(clamp01(0.35f + 0.9f * (n.fbm(u, v, 3, 3, 5) - 0.5f) + 0.2f * v));
        });
    } else if (fam == "li_glow" || fam == "li_border") {
        const SRgb c = hsv(hue, 0.55f, 1);
        const bool border = fam == "li_border";
        fill(p, [&](float u, float v, int, int) {
            const float x = (u - 0.5f) * 2, y = (v - 0.5f) * 2;
            float t;
            // The larger of the two distances makes square contours that brighten towards the
            // edges; the glow below uses the round distance and fades outwards.
            if (border)
                t = std::pow(clamp01(std::max(std::fabs(x), std::fabs(y))), 6.0f + 2 * variant);
            else
                t = std::pow(clamp01(1 - std::sqrt(x * x + y * y)), 1.5f + variant);
            return SRgb{c.r * t, c.g * t, c.b * t};
        });
    } else if (fam == "gr_grain") {
        const float size = 1.0f + variant * 0.5f;
        fill(p, [&](float u, float v, int, int) {
            // The cell counts are cut to whole numbers, 64, 42, 32 or 25 by variant, because the
            // noise repeats only over whole cells.
            return grey(clamp01(0.5f + 0.9f * (n.fbm(u, v, int(64 / size), int(64 / size), 2) - 0.5f)));
        });
    } else { // the user texture anchors
        // Any family without a branch above ends here too, without a message, so a misspelt family
        // name shows up only in the picture.
        fill(p, [&](float u, float v, int, int) {
            const float s = n.fbm(u, v, 4, 4, 5);
            return hsv(hue + 0.2f * s, 0.5f, 0.3f + 0.6f * s);
        });
    }
}

// One line of the manifest.
struct SEntry
{
    std::string file;
    int width, height, type;
    uint64_t hash;
};

// Rounds the picture to bytes, hashes them and saves the file. Returns false when the bitmap
// cannot be allocated, leaving *hash untouched, or when saving fails.
bool writePicture(const std::string& path, SPicture& p, bool lossless, uint64_t* hash)
{
    FIBITMAP* bitmap = FreeImage_Allocate(p.w, p.h, 24);
    if (!bitmap)
        return false;
    // A row in fixed red, green, blue order for the hash, which thus depends neither on
    // FreeImage's channel order nor on padding in its scan lines.
    std::vector<unsigned char> rgb(size_t(p.w) * 3);
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < p.h; ++y) {
        // FreeImage stores the bottom row first, so the rows are flipped here.
        BYTE* line = FreeImage_GetScanLine(bitmap, p.h - 1 - y);
        for (int x = 0; x < p.w; ++x) {
            const SRgb& c = p.at(x, y);
            unsigned char r = (unsigned char)std::lround(clamp01(c.r) * 255);
            unsigned char g = (unsigned char)std::lround(clamp01(c.g) * 255);
            unsigned char b = (unsigned char)std::lround(clamp01(c.b) * 255);
            // Compared before rounding: 0.999, 0, 0.999 also rounds to 255, 0, 255 but is not the
            // mark, so its green becomes 1.
            const bool magenta = c.r == 1 && c.g == 0 && c.b == 1;
            // Only the transparent parts may be pure magenta.
            if (r == 255 && g == 0 && b == 255 && !(p.transparent && magenta))
                g = 1;
            rgb[size_t(x) * 3] = r;
            rgb[size_t(x) * 3 + 1] = g;
            rgb[size_t(x) * 3 + 2] = b;
            line[x * 3 + FI_RGBA_RED] = r;
            line[x * 3 + FI_RGBA_GREEN] = g;
            line[x * 3 + FI_RGBA_BLUE] = b;
        }
        h = fnv(rgb.data(), rgb.size(), h);
    }
    *hash = h;
    const bool ok = lossless ? FreeImage_Save(FIF_TIFF, bitmap, path.c_str(), TIFF_ADOBE_DEFLATE)
                             : FreeImage_Save(FIF_JPEG, bitmap, path.c_str(), JPEG_QUALITYGOOD | JPEG_BASELINE);
    FreeImage_Unload(bitmap);
    return ok;
}

} // namespace

// Lists the jobs, lets the workers draw them and writes the manifest last, once every picture is
// saved. Returns 2 for wrong usage and 1 when a file cannot be written.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [threads]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // atoi gives 0 for text that is no number, and the lower limit turns that into one thread.
    const int threadCount = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    std::filesystem::create_directories(out);
    // Runs before the workers start; its counterpart comes after they are joined, as they all use
    // the library.
    FreeImage_Initialise(FALSE);

    struct SJob
    {
        std::string base;
        int w, h, type;
    };
    std::vector<SJob> jobs;
    // Cuts four characters, so a catalogue name has to end in a dot and three letters.
    for (const TextureCatalogue::SRow& row : TextureCatalogue::Rows())
        jobs.push_back({row.name.substr(0, row.name.size() - 4), row.width, row.height, row.type});
    for (int cell : TextureCatalogue::kAnchorCells) {
        char name[16];
        std::snprintf(name, sizeof name, "sp_%03d", cell);
        jobs.push_back({name, 1024, 1024, 1});
    }
    // A slot loaded twice (the an_ and li_ rows share names with no one) or
    // a duplicated name would be drawn twice; each file is written once.
    std::vector<SEntry> entries(jobs.size());
    // Hands out the jobs: each index goes to exactly one worker, and a worker stops at the first
    // index past the end.
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto worker = [&]() {
        for (size_t i; (i = next++) < jobs.size();) {
            const SJob& job = jobs[i];
            SPicture p{job.w, job.h, std::vector<SRgb>(size_t(job.w) * job.h)};
            draw(job.base + ".dat", p);
            // Type 1 marks transparency with pure magenta, which only a
            // lossless format keeps; the anchors carry none.
            const bool lossless = job.type == 1 && job.base.rfind("sp_", 0) != 0;
            const std::string file = job.base + (lossless ? ".tif" : ".jpg");
            uint64_t hash = 0;
            // A failure is noted but does not stop the loop, so the remaining pictures are still
            // written.
            if (!writePicture((out / file).string(), p, lossless, &hash)) {
                std::fprintf(stderr, "cannot write %s\n", (out / file).string().c_str());
                failed = true;
            }
            // entries has its full size before the threads start and each job writes its own slot,
            // so no lock is needed and the manifest follows the job order whatever the thread
            // count.
            entries[i] = {file, job.w, job.h, job.type, hash};
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back(worker);
    // Joining comes before failed and entries are read below; until then workers may still be
    // writing them.
    for (std::thread& t : threads)
        t.join();
    FreeImage_DeInitialise();
    // Leaves before the manifest is touched, so one from an earlier run stays as it was.
    if (failed)
        return 1;

    const std::filesystem::path manifest = out / "manifest.txt";
    // Written beside the target and renamed over it, so readers do not meet a half-written
    // manifest. The inner block closes the stream before the rename.
    const std::filesystem::path temp = out / "manifest.txt.tmp";
    {
        std::ofstream m(temp, std::ios::trunc);
        m << "generator " << kGeneratorVersion << "\n";
        for (const SEntry& e : entries) {
            // 16 hexadecimal digits and the closing zero.
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(e.hash));
            m << e.file << ' ' << e.width << ' ' << e.height << ' ' << e.type << ' ' << hex << "\n";
        }
        if (!m)
            return 1;
    }
    std::filesystem::rename(temp, manifest);
    return 0;
}
