// Row loops of the luminance-guided non-local-means filter for pixels whose
// patches and search window lie inside the picture: one search offset at a
// time for a tile of neighbouring pixels, so that each squared difference is
// computed once per offset instead of once per patch that holds it, and the
// loops run over pixels side by side (vectorisable).
//
// Every sum keeps the order the per-pixel path uses (patch offsets ring by
// ring, search positions row by row), so both give the same bits.
#pragma once

// The loops run eight pixels at a time with AVX2 where the processor has it,
// with the same bits as their plain forms. Allowing them is the default;
// turning them off (for a comparison) takes the plain forms.
void MP_NLMAllowVectorLoops(bool allowed);
bool MP_NLMVectorLoopsInUse();

// Index into a 65,536-entry table of a value that should lie in 0..65535 but
// may not: a luminance above 1 (luminance weights summing to more than 1) or
// a NaN weight must not read outside the table. 0 for a value that is not
// above 0, 65535 at and above the end; two selections, so that loops over
// many values vectorise.
inline __attribute__((always_inline)) int MP_NLMTableIndex(float value)
{
    value = value > 0.0f ? value : 0.0f;
    value = value < 65535.0f ? value : 65535.0f;
    return static_cast<int>(value);
}

// A pixel's result from its value c and the filter's estimate e, mixed by
// the curve's share: the estimate itself (mode 0, denoise), or the value
// pushed away from the estimate, with a fifth more (mode 1, luminance
// sharpen) or without (mode 2, colour sharpen). The per-pixel and the row
// completion both take it, so they give the same bits.
template <int Mode>
inline __attribute__((always_inline)) float MP_NLMCompleted(float c, float e, float share)
{
    float target = e;
    if constexpr (Mode == 1)
    {
        const float pushed = 2.0f * c - e;
        target = pushed + 0.2f * (pushed - c);
    }
    else if constexpr (Mode == 2)
    {
        target = 2.0f * c - e;
    }
    return c * (1.0f - share) + target * share;
}

// One search offset (ox, oy) for a tile of `rows` rows of n pixels from
// (x0, y0), K the patch radius (1 or 2). The luminance and colour are planar
// copies of the work picture's rows.
struct MP_NLMOffsetTile
{
    const float* pixel;    // luminance at (x0 - K, y0 - K)
    const float* position; // luminance at (x0 - K + ox, y0 - K + oy)
    int lumStride;         // floats from one luminance row to the next
    const float* r;        // colour at (x0 + ox, y0 + oy)
    const float* g;
    const float* b;
    int rgbStride;
    float coef[4];         // ring coefficients, centre first
    const float* table;    // weight table, 65,536 entries
    float* distance;       // scratch: rows + 2K rows of n + 2K floats
    int* index;            // scratch: n
    float* weight;         // scratch: n
    float* sum;            // per pixel, rows of accStride: sum of weights,
    float* er;             //   and of the weighted R, G and B
    float* eg;
    float* eb;
    int accStride;
};

void MP_NLMAccumulateOffsetK1(const MP_NLMOffsetTile& tile, int rows, int n);
void MP_NLMAccumulateOffsetK2(const MP_NLMOffsetTile& tile, int rows, int n);

// Weights only: the weight of the offset for every pixel of the tile into
// rows of `out` (outStride floats apart) instead of the sums.
void MP_NLMOffsetWeightsK1(const MP_NLMOffsetTile& tile, int rows, int n, float* out, int outStride);
void MP_NLMOffsetWeightsK2(const MP_NLMOffsetTile& tile, int rows, int n, float* out, int outStride);

// The sums of a tile's pixels over every position of the search window at
// once, from weights worked out beforehand: per position k (in window order)
// its weight of the tile's first pixel at weight[k] (rows weightStride apart)
// and the offset of its colour from the first pixel's, colour[k], in the
// colour planes. The sums start at 0 and are written to the tile's
// accumulators.
struct MP_NLMWindowSums
{
    int count;
    const float* const* weight;
    int weightStride;
    const long* colour;
    const float* r;        // colour planes at the tile's first pixel
    const float* g;
    const float* b;
    int rgbStride;
    float* sum;
    float* er;
    float* eg;
    float* eb;
    int accStride;
};

void MP_NLMAccumulateWindow(const MP_NLMWindowSums& w, int rows, int n);

// The same for one colour channel compared on its own: the weights of the
// channel's plane, its values in r, its sums in sum and er (g, b, eg and eb
// are not read).
void MP_NLMChannelWindow(const MP_NLMWindowSums& w, int rows, int n);

// One search offset's weights of one channel (from MP_NLMOffsetWeightsK1 or
// K2) added to n pixels' sums: sum += weight, acc += weight x value.
void MP_NLMAddChannelWeights(const float* weight, const float* value, float* sum, float* acc, int n);

// Planar copies of n work pixels (four floats each: R, G, B, luminance) from
// `work` on: their luminance, or their R, G and B.
void MP_NLMLuminanceRow(const float* work, int n, float* lum);
void MP_NLMColourRow(const float* work, int n, float* r, float* g, float* b);
// The same for work pixels of three floats (R, G, B).
void MP_NLMChannelRows(const float* work, int n, float* r, float* g, float* b);

// The finished pixels of one tile row without geometry: per pixel the
// weighted mean e = (er, eg, eb) / sum, moved towards the target of `mode`
// (0 the mean, 1 the luminance sharpening, 2 the colour sharpening) by the
// share the table gives for the pixel's luminance, clamped unless denoised,
// and written back as 16 bits. `work` holds four floats a pixel (R, G, B,
// luminance), `d` three 16-bit values a pixel.
void MP_NLMFinishRow(const float* sum, const float* er, const float* eg, const float* eb, const float* work,
                     const float* shareTable, int mode, unsigned short* d, int n);

// The same for a row of the per-channel filter: per channel c the mean
// acc[c] / sum[c], and the share for the luminance lum[0] R + lum[1] G +
// lum[2] B of the pixel's own values, value[c] (planar).
struct MP_NLMChannelFinish
{
    const float* sum[3];
    const float* acc[3];
    const float* value[3];
    float lum[3];
    const float* shareTable;
    int mode;
};

void MP_NLMFinishChannelRow(const MP_NLMChannelFinish& f, unsigned short* d, int n);
