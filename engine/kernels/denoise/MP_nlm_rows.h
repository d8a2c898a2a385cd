// Row loops of the luminance-guided non-local-means filter for pixels whose
// patches and search window lie inside the picture: one search offset at a
// time for a run of neighbouring pixels, so that each squared difference is
// computed once per offset instead of once per patch that holds it, and the
// loops run over pixels side by side (vectorisable).
//
// Every sum keeps the order the per-pixel path uses (patch offsets ring by
// ring, search positions row by row), so both give the same bits.
#pragma once

// One search offset (ox, oy) for n pixels of a row, K the patch radius (1 or
// 2). Rows are planar luminance rows of the work picture.
struct MP_NLMOffsetRows
{
    const float* pixel[5];    // rows y - K .. y + K, from column x0 - K
    const float* position[5]; // the same rows moved by (ox, oy)
    const float* r;           // colour of the positions: row y + oy,
    const float* g;           //   from column x0 + ox
    const float* b;
    float coef[4];            // ring coefficients, centre first
    const float* table;       // weight table, 65,536 entries
    float* distance;          // scratch: 2K + 1 rows of n + 2K floats
    int* index;               // scratch: n
    float* weight;            // scratch: n
    float* sum;               // per pixel: sum of weights,
    float* er;                //   and of the weighted R, G and B
    float* eg;
    float* eb;
};

void MP_NLMAccumulateOffsetK1(const MP_NLMOffsetRows& rows, int n);
void MP_NLMAccumulateOffsetK2(const MP_NLMOffsetRows& rows, int n);
