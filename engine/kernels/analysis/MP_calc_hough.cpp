// Circles of one radius by the circular Hough transform.
#include "MP_calc_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Detection, normalising and painting share this clamp so that a map counted for one radius is
// also scaled and painted for it. In a 100 x 60 picture radius 50 becomes 30, and radius 0 becomes
// 1. The inner maximum keeps the result at 1 for a picture one pixel high.
int effectiveRadius(int radius, int width, int height)
{
    return std::min(std::max(1, radius), std::max(1, std::min(width, height) / 2));
}

// Mirror an index at the borders: -1 becomes 1, n becomes n - 2.
inline int mirror(int i, int n)
{
    if (n == 1)
        return 0;
    if (i < 0)
        return std::min(-i, n - 1);
    if (i >= n)
        return std::max(0, 2 * n - 2 - i);
    return i;
}

} // namespace

extern "C" {

// The threshold applies to the unscaled Sobel sum: a straight vertical step of 100 grey levels
// gives gx = 400. A threshold of 0 or less marks the whole picture.
void MP_HoughCircle_CreateSobelEdges(const unsigned short* picture, short* edges, int width, int height,
                                     int threshold)
{
    if (!picture || !edges || width <= 0 || height <= 0)
        return;
    const int64_t w = width;
    auto grey = [&](int x, int y) {
        const unsigned short* p = picture + (static_cast<int64_t>(mirror(y, height)) * w + mirror(x, width)) * 3;
        return (p[0] + p[1] + p[2]) / 3;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int gx = grey(x + 1, y - 1) + 2 * grey(x + 1, y) + grey(x + 1, y + 1) - grey(x - 1, y - 1) -
                           2 * grey(x - 1, y) - grey(x - 1, y + 1);
            const int gy = grey(x - 1, y + 1) + 2 * grey(x, y + 1) + grey(x + 1, y + 1) - grey(x - 1, y - 1) -
                           2 * grey(x, y - 1) - grey(x + 1, y - 1);
            // A gradient can reach 4 x 65535 = 262140, whose square overflows int, so the products
            // are formed in double.
            const double magnitude = std::sqrt(static_cast<double>(gx) * gx + static_cast<double>(gy) * gy);
            edges[y * w + x] = magnitude >= threshold ? -1 : 0;
        }
}

void MP_HoughCircle_AccumulatePixel(unsigned short* houghMap, int width, int height, int x, int y)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    unsigned short& v = houghMap[static_cast<int64_t>(y) * width + x];
    // Stopping at the top matters: a wrap to 0 would turn the strongest centre into the weakest.
    if (v < 65535)
        ++v;
}

void MP_HoughCircle_AccumulateCircle(unsigned short* houghMap, int width, int height, int cx, int cy, int r)
{
    if (!houghMap)
        return;
    auto add = [&](int x, int y) { MP_HoughCircle_AccumulatePixel(houghMap, width, height, x, y); };
    // Midpoint circle: the four axis points, then eight symmetric points per
    // step until the octant offset reaches the other; the meeting points of
    // the last step are counted twice.
    int x = 0, y = r, d = 1 - r;
    add(cx, cy + r);
    add(cx, cy - r);
    add(cx + r, cy);
    add(cx - r, cy);
    // d tells on which side of the circle the midpoint between the two candidate pixels lies:
    // negative keeps y, otherwise y shrinks. Radius 2 takes two steps and casts 4 + 8 + 8 = 20
    // votes on 12 distinct pixels, more than 2 pi r = 12.57.
    while (x < y) {
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
        add(cx + x, cy + y);
        add(cx - x, cy + y);
        add(cx + x, cy - y);
        add(cx - x, cy - y);
        add(cx + y, cy + x);
        add(cx - y, cy + x);
        add(cx + y, cy - x);
        add(cx - y, cy - x);
    }
}

// The possible centres of a circle through an edge pixel lie on a circle of the same radius around
// that pixel, so each edge pixel votes along its own circle. Votes falling outside the picture are
// dropped.
void MP_HoughCircle_Detect(const short* edges, unsigned short* houghMap, int width, int height, int radius)
{
    if (!edges || !houghMap || width <= 0 || height <= 0)
        return;
    const int r = effectiveRadius(radius, width, height);
    std::memset(houghMap, 0, static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(unsigned short));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (edges[static_cast<int64_t>(y) * width + x])
                MP_HoughCircle_AccumulateCircle(houghMap, width, height, x, y, r);
}

// Works in place, so it must run once after each detection, with the same size and radius. With
// radius 10 the circumference is 62.83, and a count of 40 becomes about 41700.
void MP_HoughCircle_NormalizeHoughMap(unsigned short* houghMap, int width, int height, int radius)
{
    if (!houghMap || width <= 0 || height <= 0)
        return;
    const float circumference = 6.2831855f * static_cast<float>(effectiveRadius(radius, width, height));
    const int64_t n = static_cast<int64_t>(width) * height;
    // Entries above 2 pi r (the doubly counted points) would pass 16 bits:
    // they stay at the top.
    for (int64_t i = 0; i < n; ++i)
        houghMap[i] = static_cast<unsigned short>(
            std::min(65535.0f, static_cast<float>(houghMap[i]) * 65535.0f / circumference));
}

void MP_HoughCircle_PaintCircles(unsigned short* destination, const unsigned short* source,
                                 const unsigned short* houghMap, int width, int height, int radius, int threshold)
{
    // A threshold of 65535 leaves no entry above it and would make the divisor of the blend weight
    // zero.
    if (!destination || !source || !houghMap || width <= 0 || height <= 0 || threshold >= 65535)
        return;
    const int r = effectiveRadius(radius, width, height);
    const int64_t w = width;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int u = houghMap[y * w + x];
            if (u <= threshold)
                continue;
            // The mean comes from the source, so discs painted earlier do not tint later ones as
            // long as the two pictures are separate buffers.
            int64_t sum[3] = {0, 0, 0}, count = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if (dx * dx + dy * dy >= r * r || xx < 0 || yy < 0 || xx >= width || yy >= height)
                        continue;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += source[(yy * w + xx) * 3 + c];
                    ++count;
                }
            if (!count)
                continue;
            // The weight runs from 0 at the threshold to 16383 at a map value of 65535.
            const int64_t a = static_cast<int64_t>(static_cast<float>(u - threshold) /
                                                   static_cast<float>(65535 - threshold) * 16383.0f);
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    // The same test as in the summing loop, so exactly the averaged pixels are
                    // painted. It leaves out the rim at distance r; radius 1 paints the centre
                    // alone.
                    if (dx * dx + dy * dy >= r * r || xx < 0 || yy < 0 || xx >= width || yy >= height)
                        continue;
                    unsigned short* d = destination + (yy * w + xx) * 3;
                    for (int c = 0; c < 3; ++c)
                        d[c] = static_cast<unsigned short>(((sum[c] / count) * a + d[c] * (16383 - a)) >> 14);
                }
        }
}

// The cast to unsigned turns the edge mark -1 into 65535, so edges show white, and restores counts
// above 32767 from a map passed as short.
void MP_HoughCircle_Map2RGB(unsigned short* destination, const short* map, int width, int height)
{
    if (!destination || !map || width <= 0 || height <= 0)
        return;
    const int64_t n = static_cast<int64_t>(width) * height;
    for (int64_t i = 0; i < n; ++i)
        destination[i * 3] = destination[i * 3 + 1] = destination[i * 3 + 2] = static_cast<unsigned short>(map[i]);
}

} // extern "C"
