// Detail alignment: a regular mesh over the picture whose nodes move to where
// a diamond window of the picture's bitmap best matches the reference, and a
// warp of the picture through the mesh, triangle by triangle.
#include "MP_calc_align.h"
#include "MP_calc_align_frame.h"

#include "MP_interpol.h"
#include "MP_settings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Aligns a picture to a reference by moving the nodes of a regular mesh and resampling the picture
// through it. MP_UI_buildAlignmentDetail first has the Frame measure the picture, which also
// builds the bitmap that NodeSearch compares with the reference bitmap. The search shifts the
// nodes of the working mesh, smoothMesh can even out the shifts, and warpMesh draws into the
// frame's work copy. The unmoved grid mesh holds the destination of each node and the working mesh
// its source. Frame::finish decides whether the work copy replaces the picture; up to then the
// picture is only read.
constexpr int kMaxNodes = 101;

// Node positions in pixels, first index the mesh row, second the column; only the first n of each
// are in use. A mesh takes about 80 KB, so the functions here keep it on the heap.
struct Mesh
{
    int n = 0;
    float X[kMaxNodes][kMaxNodes];
    float Y[kMaxNodes][kMaxNodes];
};

// The diamond |dx| + |dy| <= M on a 4-pixel lattice: for every sampled row
// offset its first column offset and sample count.
struct Window
{
    struct Row
    {
        int offset, first, count;
    };
    std::vector<Row> rows;
    int samples = 0;

    explicit Window(int M)
    {
        for (int o = -M; o <= M; o += 4) {
            const int S = M - std::abs(o);
            // S is the half width of the diamond at this row. 2 * S + 1 is odd, so the last sample
            // never passes +S: S = 3 gives two samples, at -3 and +1. M = 10 gives the rows -10,
            // -6, -2, 2, 6, 10 with 1, 3, 5, 5, 3, 1 samples, 18 in all.
            const int count = ((2 * S + 1) >> 2) + 1;
            rows.push_back({o, -S, count});
            samples += count;
        }
    }
};

inline unsigned char at(const unsigned char* bitmap, int width, int height, int x, int y)
{
    // Coordinates outside the picture read the nearest edge pixel, so a window may hang over the
    // border. The index is computed in 64 bits because row times width can pass the int range.
    return bitmap[static_cast<int64_t>(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
}

// Settings shared by the searches of all nodes. The window is held by reference and has to outlive
// the object.
struct NodeSearch
{
    const unsigned char* reference;
    const unsigned char* bitmap;
    int width, height;
    const Window& window;
    float threshold;
    int stopAfter;

    // Moves the node at (X, Y) within +-dxMax, +-dyMax; returns the move.
    void search(float& X, float& Y, int dxMax, int dyMax, std::vector<unsigned char>& patch) const
    {
        const int P = static_cast<int>(X), O = static_cast<int>(Y);
        patch.clear();
        // The reference samples are gathered once, in the order in which the candidate loop counts
        // s, so patch[s] always pairs with the same window position.
        for (const Window::Row& r : window.rows)
            for (int k = 0; k < r.count; ++k)
                patch.push_back(at(reference, width, height, P + r.first + 4 * k, O + r.offset));
        const int T = window.samples;
        // g is the match count to beat. With T = 18 and a threshold of 0.9 it starts at 16, so a
        // candidate needs 17 equal samples. allowed is then 2: a candidate with 2 mismatches
        // reaches 16 at most and can be given up early. allowed keeps this first value while g
        // rises.
        int g = static_cast<int>(static_cast<float>(T) * threshold);
        const int allowed = T - g;
        // A cross of five pixels has to match exactly before a window is counted. This cheap test
        // discards a candidate even if its window would have scored well.
        const unsigned char q[5] = {at(reference, width, height, P, O - 2), at(reference, width, height, P - 2, O),
                                    at(reference, width, height, P, O), at(reference, width, height, P + 2, O),
                                    at(reference, width, height, P, O + 2)};
        const float X0 = X, Y0 = Y;
        int previous = -1, unchanged = 0;
        // Candidates run outward from the node and have to beat g strictly, so of equally good
        // ones the first found stays. A count of T is a perfect match and ends both loops.
        for (int cy = 0; cy <= 2 * dyMax && g < T; ++cy) {
            const int dy = Align::CandidateOffset(cy);
            const int R = O + dy;
            if (R >= 0 && R < height) {
                for (int cx = 0; cx <= 2 * dxMax && g < T; ++cx) {
                    const int dx = Align::CandidateOffset(cx);
                    const int C = P + dx;
                    if (C < 0 || C >= width)
                        continue;
                    if (q[0] != at(bitmap, width, height, C, R - 2) || q[1] != at(bitmap, width, height, C - 2, R) ||
                        q[2] != at(bitmap, width, height, C, R) || q[3] != at(bitmap, width, height, C + 2, R) ||
                        q[4] != at(bitmap, width, height, C, R + 2))
                        continue;
                    int equal = 0, mismatches = 0, s = 0;
                    bool dropped = false;
                    for (const Window::Row& r : window.rows) {
                        const int y = R + r.offset;
                        for (int k = 0; k < r.count; ++k, ++s) {
                            if (patch[s] == at(bitmap, width, height, C + r.first + 4 * k, y))
                                ++equal;
                            else
                                ++mismatches;
                        }
                        if (mismatches >= allowed) {
                            dropped = true;
                            break;
                        }
                    }
                    if (!dropped && equal > g) {
                        // The shift is added to the starting position, not to the truncated P and
                        // O, so the node keeps its fraction: 33.3 with dx = -2 becomes 31.3.
                        X = X0 + static_cast<float>(dx);
                        Y = Y0 + static_cast<float>(dy);
                        g = equal;
                    }
                }
            }
            // Counts successive candidate rows that left g as it was, rows outside the picture
            // included. With stopAfter = 2 the search ends at the fourth row in succession with
            // the same g.
            unchanged = g == previous ? unchanged + 1 : 0;
            previous = g;
            if (unchanged > stopAfter)
                break;
        }
    }
};

// Each inner node keeps 8/20 of its own move and takes 2/20 of each edge
// neighbour's and 1/20 of each diagonal neighbour's.
void smoothMesh(const Mesh& grid, Mesh& working)
{
    const int n = working.n;
    // Moves are read from a copy, since the loops overwrite working and a node would otherwise
    // take in neighbours that are already smoothed.
    auto copy = std::make_unique<Mesh>(working);
    auto smooth = [&](float (Mesh::*field)[kMaxNodes][kMaxNodes]) {
        const auto& g = grid.*field;
        const auto& c = (*copy).*field;
        auto& w = working.*field;
        for (int i = 1; i < n - 1; ++i)
            for (int j = 1; j < n - 1; ++j) {
                auto d = [&](int a, int b) { return c[a][b] - g[a][b]; };
                // The weights add up to 20, so a move shared by all nodes is kept. A lone move of
                // 5 pixels shrinks to 2 and gives its inner edge neighbours 0.5 and its inner
                // diagonal ones 0.25. Border nodes are read here but not changed.
                w[i][j] = g[i][j] + 0.05f * (8.0f * d(i, j) + 2.0f * (d(i - 1, j) + d(i + 1, j) + d(i, j - 1) + d(i, j + 1)) +
                                             d(i - 1, j - 1) + d(i - 1, j + 1) + d(i + 1, j - 1) + d(i + 1, j + 1));
            }
    };
    smooth(&Mesh::X);
    smooth(&Mesh::Y);
}

struct Vertex
{
    float dx, dy; // destination (grid)
    float sx, sy; // source (working mesh)
};

// Fills the triangle whose top vertex (or top edge) runs down two edges:
// left from lt to lb and right from rt to rb, the rows of the cell yTop..yEnd.
void warpTriangle(int width, int height, const unsigned short* source, unsigned short* destination, int mode,
                  int yTop, int yEnd, float rowsDown, const Vertex& lt, const Vertex& lb, const Vertex& rt,
                  const Vertex& rb)
{
    // The edges advance by a fixed amount per pixel row; a cell without height gets zero steps
    // instead of a division by zero.
    const float inv = rowsDown != 0.0f ? 1.0f / rowsDown : 0.0f;
    const Vertex dl{(lb.dx - lt.dx) * inv, 0.0f, (lb.sx - lt.sx) * inv, (lb.sy - lt.sy) * inv};
    const Vertex dr{(rb.dx - rt.dx) * inv, 0.0f, (rb.sx - rt.sx) * inv, (rb.sy - rt.sy) * inv};
    // The first row lies up to a pixel above the top node, which falls
    // between pixel rows: the edges start where they cross that row, or the
    // whole cell would be sampled up to a pixel too low.
    const float lead = static_cast<float>(yTop) - lt.dy;
    Vertex l{lt.dx + lead * dl.dx, lt.dy, lt.sx + lead * dl.sx, lt.sy + lead * dl.sy};
    Vertex r{rt.dx + lead * dr.dx, rt.dy, rt.sx + lead * dr.sx, rt.sy + lead * dr.sy};
    const int64_t w = width;
    // The edge steps stand in the loop header so that rows skipped with continue still move both
    // edges on.
    for (int y = yTop; y <= yEnd; ++y, l.dx += dl.dx, l.sx += dl.sx, l.sy += dl.sy, r.dx += dr.dx, r.sx += dr.sx,
             r.sy += dr.sy) {
        if (y < 0 || y >= height)
            continue;
        const int x0 = static_cast<int>(l.dx);
        const int x1 = std::min(static_cast<int>(r.dx), width - 1);
        const float span = r.dx - l.dx;
        const float stepX = span != 0.0f ? (r.sx - l.sx) / span : 0.0f;
        const float stepY = span != 0.0f ? (r.sy - l.sy) / span : 0.0f;
        // The row starts at a whole pixel, left of the true edge by back, and the source position
        // is moved back to match. With l.dx = 12.25 and stepX = 1, sampling starts 0.25 before
        // l.sx.
        const float back = l.dx - std::floor(l.dx);
        float sx = l.sx - back * stepX, sy = l.sy - back * stepY;
        if (sy < 0.0f || sy >= static_cast<float>(height))
            continue;
        unsigned short* d = destination + y * w * 3;
        if (mode > 0) {
            for (int x = x0; x <= x1; ++x, sx += stepX, sy += stepY)
                if (x >= 0)
                    MP_tex2D16intAlignToUShort(width, height, source, sx, sy, d + static_cast<int64_t>(x) * 3);
            continue;
        }
        // 14-bit fixed point, as the nearest-pixel warp has always stepped.
        int64_t fx = static_cast<int64_t>(sx * 16384.0f), fy = static_cast<int64_t>(sy * 16384.0f);
        // A start of 10.75 is held as 176128 and a step of 0.5 as 8192; the second pixel is then
        // at 184320, which shifts down to source column 11.
        const int64_t fsx = static_cast<int64_t>(stepX * 16384.0f), fsy = static_cast<int64_t>(stepY * 16384.0f);
        for (int x = x0; x <= x1; ++x, fx += fsx, fy += fsy) {
            const int64_t ix = fx >> 14, iy = fy >> 14;
            if (x < 0 || ix < 0 || ix >= width || iy < 0 || iy >= height)
                continue;
            const unsigned short* s = source + (iy * w + ix) * 3;
            d[x * 3] = s[0];
            d[x * 3 + 1] = s[1];
            d[x * 3 + 2] = s[2];
        }
    }
}

// Backward warp: a node is drawn at its grid position with the content of its working position, so
// a node at 100 matched at 103 brings column 103 to column 100. Triangles with three unmoved
// corners are skipped, which relies on the destination already holding a copy of the picture.
void warpMesh(int width, int height, const unsigned short* source, unsigned short* destination, int mode,
              const Mesh& grid, const Mesh& working)
{
    const int n = grid.n;
    auto vertex = [&](int i, int j) { return Vertex{grid.X[i][j], grid.Y[i][j], working.X[i][j], working.Y[i][j]}; };
    auto moved = [&](int i, int j) { return grid.X[i][j] != working.X[i][j] || grid.Y[i][j] != working.Y[i][j]; };
    for (int r = 0; r < n - 1; ++r)
        for (int c = 0; c < n - 1; ++c) {
            const int yTop = static_cast<int>(grid.Y[r][c]);
            // Both yTop and yEnd are drawn, so cells one above the other share a pixel row, and
            // the one drawn later keeps it.
            const int yEnd = static_cast<int>(grid.Y[r + 1][c + 1]);
            const float rowsDown = grid.Y[r + 1][c + 1] - grid.Y[r][c];
            const Vertex a = vertex(r, c), b = vertex(r, c + 1), d = vertex(r + 1, c + 1), e = vertex(r + 1, c);
            // Upper triangle: the diagonal on the left, column c + 1 on the right.
            if (moved(r, c) || moved(r, c + 1) || moved(r + 1, c + 1))
                warpTriangle(width, height, source, destination, mode, yTop, yEnd, rowsDown, a, d, b, d);
            // Lower triangle, written last, so it owns the diagonal.
            if (moved(r, c) || moved(r + 1, c) || moved(r + 1, c + 1))
                warpTriangle(width, height, source, destination, mode, yTop, yEnd, rowsDown, a, e, a, d);
        }
}

} // namespace

extern "C" {

int MP_UI_buildAlignmentDetail(int job, unsigned char* workBuffer, const unsigned short* reference,
                               unsigned short* picture, int width, int height, float quality, float radius,
                               float threshold, int interpolation, int cellSize, float* before, float* after,
                               const unsigned char* referenceBitmap)
{
    Align::ResetLastCandidate();
    if (!picture || !reference)
        return MP_ALIGN_NOPICTURE;
    Align::Frame frame(job, workBuffer, width, height);
    if (!frame.ok() || !referenceBitmap)
        return MP_ALIGN_NOBUFFER;
    float c0 = 0.0f;
    int result = frame.measureBefore(picture, referenceBitmap, false, &c0);
    // The first congruence is handed out even when measureBefore ends the search.
    if (before)
        *before = c0;
    if (result != MP_ALIGN_OK)
        return result;

    // Quality 0 gives a diamond of 10 pixels and quality 1 one of 64. radius is a percentage of
    // the mean side length: 4000 x 3000 with radius 1 gives a maxShift of 35 + 4 = 39.
    const int M = std::clamp(static_cast<int>(quality * 54.0) + 10, 0, 64);
    const int maxShift = std::max(0, static_cast<int>((width + height) * 0.5 * 0.01 * radius) + 4);
    // The upper limit keeps the starting g below the sample count, so that a perfect match can
    // still win.
    threshold = std::clamp(threshold, 0.8f, 0.9999999f);
    const int64_t cell = std::max(1, cellSize);
    // About one node per cell area: 4000 x 3000 with cells of 100 gives the root of 1201, so n =
    // 34; cells of 10 would give 346 and are held to 101. The lower limit of 2 protects the
    // divisions by n - 1.
    const int n = std::clamp(
        static_cast<int>(std::sqrt(static_cast<double>(static_cast<int64_t>(width) * height / (cell * cell) + 1))), 2,
        kMaxNodes);

    auto grid = std::make_unique<Mesh>();
    grid->n = n;
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k) {
            grid->X[j][k] = static_cast<float>(k) * (static_cast<float>(width) / static_cast<float>(n - 1));
            grid->Y[j][k] = std::min(static_cast<float>(j) * static_cast<float>(height) / static_cast<float>(n - 1),
                                     static_cast<float>(height - 1));
        }
    auto working = std::make_unique<Mesh>(*grid);

    const float cellW = static_cast<float>(width) / static_cast<float>(n);
    const float cellH = static_cast<float>(height) / static_cast<float>(n);
    const Window window(M);
    const NodeSearch search{referenceBitmap, frame.bitmap(), width, height, window, threshold,
                            MP_align_detail_equallines_stop};
    std::vector<unsigned char> patch;
    patch.reserve(static_cast<size_t>(window.samples));
    // A cancel is noticed between mesh rows; the check ahead of the warp then drops the
    // half-searched mesh.
    for (int i = 0; i < n && !Align::CancelRequested(); ++i) {
        // A node moves by a quarter of a cell at most, so two neighbours moving towards each other
        // cannot pass. Border nodes slide only along their border, and corners stay put.
        const int dyMax = (i == 0 || i == n - 1) ? 0 : std::min(static_cast<int>(cellH * 0.25f), maxShift);
        for (int j = 0; j < n; ++j) {
            const int dxMax = (j == 0 || j == n - 1) ? 0 : std::min(static_cast<int>(cellW * 0.25f), maxShift);
            search.search(working->X[i][j], working->Y[i][j], dxMax, dyMax, patch);
        }
    }
    if (MP_UI_GetAlignMeshSmooth() && n > 2)
        smoothMesh(*grid, *working);

    // Fills in what warpMesh leaves out, so it has to come before the warp.
    MP_UI_CopyBufferForAlignment(frame.threads(), frame.job(), width, height, picture, frame.work());
    if (Align::CancelRequested())
        return MP_ALIGN_CANCELLED;
    warpMesh(width, height, picture, frame.work(), interpolation, *grid, *working);
    float c1 = 0.0f;
    return frame.finish(picture, referenceBitmap, c0, after, &c1);
}

int MP_UI_buildAlignmentMicroDetail(int job, unsigned char* workBuffer, const unsigned short* reference,
                                    unsigned short* picture, int width, int height, int interpolation,
                                    float* before, float* after, const unsigned char* referenceBitmap)
{
    // Quality 0 and radius 0 give the 10-pixel diamond and shifts of at most 4 pixels.
    return MP_UI_buildAlignmentDetail(job, workBuffer, reference, picture, width, height, 0.0f, 0.0f, 0.9f,
                                      interpolation, 10, before, after, referenceBitmap);
}

} // extern "C"
