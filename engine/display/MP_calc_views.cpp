/*
 * Turns 16-bit RGB pictures into 8-bit display words for a blended sequence frame, a film strip, a
 * panorama window and a two-picture comparison. Except for the film strip, the entry points check
 * their arguments, pass the address of one parameter record to runRows and leave the drawing to a
 * row task. Each task maps its view pixels back to picture positions and writes just the rows of
 * its own stripe, so stripes share nothing but read-only input. The film strip is composed by the
 * calling function in a 16-bit working buffer, which is converted into the target as the last
 * step.
 */
#include "MP_calc_views.h"

#include "MP_alloc.h"
#include "MP_convert.h"
#include "MP_defs.h"
#include "MP_display_fit.h"
#include "MP_interpol.h"
#include "MP_pretables.h"
#include "MP_stripejobs.h"
#include "MP_temptables.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using MP_display::clampf;
using MP_display::rgbWord;
using MP_display::truncToInt;

namespace {

// The viewers redraw on timers; a started frame always completes.
int runRows(TaskFunc body, void* args, int first, int end)
{
    return MP_RunStripes(body, args, first, end, MP_LightStripeCount(), MP_STRIPES_COMPLETE);
}

// --- Sequence blend ------------------------------------------------------------------

struct SSequence
{
    int pw, ph, vw, vh;
    // The aggregate initialisation in MP_UI_previewSequenceBlend relies on this member order,
    // which differs from the parameter order there. Swapping two pointers of one type would still
    // compile.
    const unsigned short *first, *second, *firstAuto, *secondAuto;
    const short *firstManual, *secondManual;
    unsigned int* target;
    // k is the share of the second picture in 256ths, 0..256; s is the strength of the weighting,
    // 0..255.
    int k, s;
};

// Automatic weight plus twice the table value of the manual one. Adding 32768 moves the signed
// manual value to table index 0..65535, and a negative sum is held at 0 so that it cannot turn the
// colour negative.
inline int combinedWeight(const unsigned short* automatic, const short* manual, int64_t i)
{
    return std::max(0, automatic[i] + 2 * MP_mwtemp_table[manual[i] + 32768]);
}

// Nearest-pixel scaling of both pictures with one shared index i, so pictures and weight maps must
// all have pw x ph pixels.
void MP_task_SequenceBlend(TaskFuncParams p)
{
    const SSequence& a = *static_cast<const SSequence*>(p.variables);
    for (int y = p.y_start; y < p.y_end; ++y) {
        // The row goes through float, whose rounding could reach ph; the min in the index below
        // keeps it on the last row. The column needs no such guard, as integer x * pw / vw stays
        // below pw.
        const int64_t sy = truncToInt(static_cast<float>(y) / static_cast<float>(a.vh) * static_cast<float>(a.ph));
        unsigned int* row = a.target + static_cast<int64_t>(y) * a.vw;
        for (int x = 0; x < a.vw; ++x) {
            const int64_t i = static_cast<int64_t>(x) * a.pw / a.vw + std::min<int64_t>(sy, a.ph - 1) * a.pw;
            // Gain in 256ths: the shift by 16 removes the 256 of the k blend and brings the 16-bit
            // weight to 8 bits, then comes a factor of 1.5. A weight of 65535 gives 255 and then
            // 382, a gain of about 1.49; 43776 gives 171 and then 256, which leaves the colour
            // unchanged; smaller weights darken.
            const int64_t f = ((static_cast<int64_t>(combinedWeight(a.secondAuto, a.secondManual, i)) * a.k +
                                static_cast<int64_t>(combinedWeight(a.firstAuto, a.firstManual, i)) * (256 - a.k)) >>
                               16) *
                              3 >> 1;
            unsigned c[3];
            for (int ch = 0; ch < 3; ++ch) {
                const int64_t P = (static_cast<int64_t>(a.second[i * 3 + ch]) * a.k +
                                   static_cast<int64_t>(a.first[i * 3 + ch]) * (256 - a.k)) >>
                                  8;
                // Mixes the weighted and the plain colour by s and drops to 8 bits in one shift:
                // with s = 0 this is P * 256 >> 16, the high byte of P. Gains above 1 can pass
                // 255, hence the min, without which a channel would spill into its neighbour in
                // the display word.
                c[ch] = static_cast<unsigned>(std::min<int64_t>(255, (((f * P) >> 8) * a.s + P * (256 - a.s)) >> 16));
            }
            row[x] = rgbWord(c[0], c[1], c[2]);
        }
    }
}

} // namespace

extern "C" int MP_UI_previewSequenceBlend(int pw, int ph, const unsigned short* first, const unsigned short* firstAuto,
                                          const short* firstManual, const unsigned short* second, float position,
                                          float strength, const unsigned short* secondAuto, const short* secondManual,
                                          int vw, int vh, unsigned int* target, int blend)
{
    if (!first || !firstAuto || !firstManual || !second || !secondAuto || !secondManual || !target)
        return MP_ZEROPOINTER;
    // An empty picture or view counts as success and leaves the target untouched.
    if (pw <= 0 || ph <= 0 || vw <= 0 || vh <= 0)
        return MP_SUCCESS;
    // clampf turns NaN into 0, so a bad position shows the first picture.
    position = clampf(position, 0.0f, 1.0f);
    SSequence a{pw, ph, vw, vh, first, second, firstAuto, secondAuto, firstManual, secondManual, target, 0,
                truncToInt(255.0f * clampf(strength, 0.0f, 1.0f))};
    // With blend 1 a position of 0.25 gives k = 64, three quarters first picture, and 1 gives 256,
    // the second alone. Other blend values switch hard, with 0.5 already showing the second
    // picture.
    a.k = blend == 1 ? truncToInt(256.0f * position) : (position < 0.5f ? 0 : 256);
    runRows(MP_task_SequenceBlend, &a, 0, vh);
    return MP_SUCCESS;
}

// --- Film strip -----------------------------------------------------------------------

extern "C" int MP_UI_previewSequenceTimeline(int pw, int ph, int W, int H, int n, const unsigned short* const* frames,
                                             unsigned int* target, int blend)
{
    if (!frames || !target || n < 1)
        return MP_ZEROPOINTER;
    if (pw <= 0 || ph <= 0 || W <= 0 || H <= 0)
        return MP_BADSIZE;
    // Thumbnail width at full strip height: a 4000 x 3000 frame in a strip 90 high gives 120. The
    // product is 64-bit because pw * H may exceed int. The check for less than 1 also protects the
    // division W / tw further down.
    const int tw = static_cast<int>(static_cast<int64_t>(pw) * H / ph);
    if (tw < 1)
        return MP_BADSIZE;
    const size_t stripSamples = static_cast<size_t>(W) * static_cast<size_t>(H) * 3;
    const size_t thumbSamples = static_cast<size_t>(tw) * static_cast<size_t>(H) * 3;
    auto* strip = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(stripSamples, 1, sizeof(unsigned short))));
    auto* thumbF = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(thumbSamples, 1, sizeof(unsigned short))));
    auto* thumbG = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(thumbSamples, 1, sizeof(unsigned short))));
    // Any of the three may have failed; free accepts null, so all are released alike.
    if (!strip || !thumbF || !thumbG) {
        std::free(strip);
        std::free(thumbF);
        std::free(thumbG);
        return MP_OUTOFMEMORY;
    }
    // This grey stays visible in the gaps between thumbnails and wherever a frame cannot be drawn.
    std::fill(strip, strip + stripSamples, static_cast<unsigned short>(0x2E00));
    // Scales frame f to a tw x H thumbnail. A null frame or a failed zoom gives false, and the
    // caller then leaves that place grey instead of giving up the strip.
    auto scale = [&](int f, unsigned short* thumb) {
        if (!frames[f])
            return false;
        return MP_MT_zoomPreviewPicture(frames[f], thumb, static_cast<float>(tw), static_cast<float>(H),
                                        static_cast<float>(tw), static_cast<float>(pw), static_cast<float>(ph), 0.0f,
                                        0.0f, static_cast<float>(pw), static_cast<float>(ph)) == MP_SUCCESS;
    };
    // As many whole thumbnails as fit, at least one; a single thumbnail wider than the strip is
    // cut off at the right edge.
    const int count = std::max(1, W / tw);
    for (int i = 0; i < count; ++i) {
        // Spreads the spare columns evenly, the first thumbnail at the left edge and the last
        // ending at the right. For W = 1000 and tw = 120 there are 8, starting about 125.7 columns
        // apart, the last at 880.
        const int x = truncToInt(static_cast<float>(i) / static_cast<float>(std::max(1, count - 1)) *
                                 static_cast<float>(W - tw));
        int f = 0, g = 0, weight = 0;
        if (blend) {
            // Position in the sequence at the thumbnail's left edge. With n = 5, W = 1000 and x =
            // 880, p is 3.52, so frames 3 and 4 are mixed with weight 133 of 256. For n = 1 both
            // indices are held at 0.
            const float p = static_cast<float>(x) * static_cast<float>(std::max(1, n - 1)) / static_cast<float>(W);
            f = std::min(n - 1, truncToInt(p));
            g = std::min(n - 1, truncToInt(p) + 1);
            weight = truncToInt((p - static_cast<float>(f)) * 256.0f);
        } else {
            // Without blending the strip is cut into n equal parts: x = 880 of 1000 with 5 frames
            // gives frame 4.
            f = std::min(n - 1, static_cast<int>(static_cast<int64_t>(x) * n / W));
        }
        if (!scale(f, thumbF) || (blend && !scale(g, thumbG)))
            continue;
        for (int y = 0; y < H; ++y) {
            for (int tx = 0; tx < tw; ++tx) {
                const int sx = x + tx;
                if (sx < 0 || sx >= W)
                    continue;
                const size_t t = (static_cast<size_t>(y) * tw + tx) * 3;
                unsigned short* out = strip + (static_cast<size_t>(y) * W + sx) * 3;
                for (int c = 0; c < 3; ++c)
                    out[c] = blend ? static_cast<unsigned short>((thumbF[t + c] * (256 - weight) + thumbG[t + c] * weight) >> 8)
                                   : thumbF[t + c];
            }
        }
    }
    // The film's edge, with sprocket holes through which the pictures show.
    for (int r = 0; r < std::min(7, H); ++r) {
        // r counts inwards from both edges at once, so top and bottom mirror each other. Limiting
        // r to H keeps both rows inside a very low strip.
        for (int row : {r, H - 1 - r}) {
            for (int x = 0; x < W; ++x) {
                // Skipped pixels form the holes: 4 columns wide in every 8, and 3 rows high. This
                // has to run after the thumbnails are in place, since the holes merely keep what
                // is already there.
                if (r >= 3 && r <= 5 && x % 8 >= 2 && x % 8 <= 5)
                    continue;
                unsigned short* out = strip + (static_cast<size_t>(row) * W + x) * 3;
                out[0] = out[1] = out[2] = 0x2E00;
            }
        }
    }
    // The target is first written here, so the error returns above leave it as it was.
    MP_UI_ConvertRGB48toARGB8888(W, H, strip, target);
    std::free(strip);
    std::free(thumbF);
    std::free(thumbG);
    return MP_SUCCESS;
}

// --- Panorama ----------------------------------------------------------------------------

namespace {

struct SVec
{
    float x, y, z;
};

// Shared by all panorama stripes. vw is the width rounded down to whole blocks, while rowLength is
// the target's pitch in words; tl, tr, bl and br are the rotated corners of the view plane, not
// normalised.
struct SPanorama
{
    int vw, vh, rowLength, pw, ph, block;
    const unsigned short* picture;
    unsigned int* target;
    SVec tl, tr, bl, br;
};

// Turns v about the x axis by a, flips y, then turns it about the y axis by b. The flip is needed
// because view rows grow downwards, while position() takes positive y as up.
SVec rotate(SVec v, float a, float b)
{
    const float ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    return {cb * v.x + sa * sb * v.y - ca * sb * v.z, -ca * v.y - sa * v.z, sb * v.x - sa * cb * v.y + ca * cb * v.z};
}

// Picture position of view pixel (px, py).
void position(const SPanorama& a, float px, float py, float* u, float* v)
{
    // Interpolates the view ray between the plane's corners, first down both sides, then across.
    // The ray's longitude gives u and its latitude v, linear in angle. With both angles 0 the
    // centre ray points along z, so a picture 4000 wide is hit at u = 1000 and half its height.
    const float t = py / static_cast<float>(a.vh), s = px / static_cast<float>(a.vw);
    const SVec l{a.tl.x + t * (a.bl.x - a.tl.x), a.tl.y + t * (a.bl.y - a.tl.y), a.tl.z + t * (a.bl.z - a.tl.z)};
    const SVec r{a.tr.x + t * (a.br.x - a.tr.x), a.tr.y + t * (a.br.y - a.tr.y), a.tr.z + t * (a.br.z - a.tr.z)};
    const SVec d{l.x + s * (r.x - l.x), l.y + s * (r.y - l.y), l.z + s * (r.z - l.z)};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    *u = static_cast<float>(a.pw) * (0.5f - std::atan2(d.z, d.x) / (2.0f * 3.14159265f));
    *v = static_cast<float>(a.ph) * (0.5f - std::asin(clampf(d.y / len, -1.0f, 1.0f)) / 3.14159265f);
}

inline unsigned int pictureWord(const SPanorama& a, int x, int y)
{
    // % keeps the sign of its left operand, so pw is added before the second %: column -1 becomes
    // pw - 1, and column pw becomes 0. This joins the picture's left and right edges and keeps
    // rounded positions inside the buffer.
    x = ((x % a.pw) + a.pw) % a.pw;
    y = ((y % a.ph) + a.ph) % a.ph;
    const unsigned short* s = a.picture + (static_cast<int64_t>(y) * a.pw + x) * 3;
    return rgbWord(s[0] >> 8, s[1] >> 8, s[2] >> 8);
}

// The stripe range counts bands of 32 rows. Within a block, positions are interpolated from
// exactly computed corners, which spares the trigonometry per pixel; blocks where that would fail
// are computed pixel by pixel.
void MP_task_PanoramaView(TaskFuncParams p)
{
    const SPanorama& a = *static_cast<const SPanorama*>(p.variables);
    const int B = a.block;
    const float fB = static_cast<float>(B);
    for (int by = p.y_start * 32; by < p.y_end * 32; by += B) {
        for (int bx = 0; bx + B <= a.vw; bx += B) {
            float u[4], v[4];
            position(a, static_cast<float>(bx), static_cast<float>(by), &u[0], &v[0]);
            position(a, static_cast<float>(bx + B), static_cast<float>(by), &u[1], &v[1]);
            position(a, static_cast<float>(bx), static_cast<float>(by + B), &u[2], &v[2]);
            position(a, static_cast<float>(bx + B), static_cast<float>(by + B), &u[3], &v[3]);
            const float umin = *std::min_element(u, u + 4), umax = *std::max_element(u, u + 4);
            const float vmin = *std::min_element(v, v + 4), vmax = *std::max_element(v, v + 4);
            // A block across the picture's seam may have corners at u = 10 and u = 3990 of 4000;
            // interpolating would sweep backwards through the whole picture. Near the top and
            // bottom 5% longitude changes too fast for a linear step.
            const bool exact = umax - umin >= 0.5f * static_cast<float>(a.pw) ||
                               vmin <= 0.05f * static_cast<float>(a.ph) || vmax >= 0.95f * static_cast<float>(a.ph);
            for (int y = 0; y < B; ++y) {
                unsigned int* row = a.target + static_cast<int64_t>(by + y) * a.rowLength + bx;
                // The row start moves along the block's left edge, and the step per column is that
                // of its top edge. The fourth corner only takes part in choosing the exact path.
                float ru = u[0] + static_cast<float>(y) * (u[2] - u[0]) / fB;
                float rv = v[0] + static_cast<float>(y) * (v[2] - v[0]) / fB;
                for (int x = 0; x < B; ++x) {
                    if (exact) {
                        float pu, pv;
                        position(a, static_cast<float>(bx + x), static_cast<float>(by + y), &pu, &pv);
                        row[x] = pictureWord(a, static_cast<int>(std::floor(pu)), static_cast<int>(std::floor(pv)));
                    } else {
                        row[x] = pictureWord(a, truncToInt(ru), truncToInt(rv));
                        ru += (u[1] - u[0]) / fB;
                        rv += (v[1] - v[0]) / fB;
                    }
                }
            }
        }
    }
}

} // namespace

extern "C" void MP_MT_CalcPanoramaView(int vw, int vh, int rowLength, int pw, int ph, const unsigned short* picture,
                                       float horizontalAngle, float verticalAngle, float zoom, unsigned int* target)
{
    if (!picture || !target || vw < 32 || vh < 32 || pw <= 0 || ph <= 0 || rowLength < vw || !(zoom > 0.0f))
        return;
    // Columns beyond the last multiple of 32 are not drawn: a width of 1000 covers 992. Angles are
    // spread over the rounded width.
    SPanorama a{};
    a.vw = vw / 32 * 32;
    a.vh = vh;
    a.rowLength = rowLength;
    a.pw = pw;
    a.ph = ph;
    // Either block size must divide the 32-row band; otherwise a block would reach into rows of
    // another stripe.
    a.block = vw > 1599 ? 32 : 16;
    a.picture = picture;
    a.target = target;
    // The view plane lies at the fixed distance 0.7 and shrinks with the zoom: at zoom 1 it
    // reaches from -1 to 1, about 110 degrees across, and at zoom 2 from -0.5 to 0.5. It is twice
    // as wide as high whatever the view's proportions.
    const float iz = 1.0f / zoom;
    a.tl = rotate({-iz, -0.5f * iz, 0.7f}, verticalAngle, horizontalAngle);
    a.tr = rotate({iz, -0.5f * iz, 0.7f}, verticalAngle, horizontalAngle);
    a.bl = rotate({-iz, 0.5f * iz, 0.7f}, verticalAngle, horizontalAngle);
    a.br = rotate({iz, 0.5f * iz, 0.7f}, verticalAngle, horizontalAngle);
    // Bands of 32 rows, so that every stripe ends on a whole block.
    runRows(MP_task_PanoramaView, &a, 0, vh / 32);
}

// --- Super-resolution compare --------------------------------------------------------------

namespace {

void MP_task_SRCompare(TaskFuncParams p)
{
    const MP_SRCOMPARE_DATA& d = *static_cast<const MP_SRCOMPARE_DATA*>(p.variables);
    const float ow = static_cast<float>(d.outputWidth), oh = static_cast<float>(d.outputHeight);
    // Takes the position as fractions, so the same fx, fy hits the same detail in both pictures
    // despite their different sizes.
    auto sample = [&](bool enlarged, float fx, float fy, int* c) {
        const int w = enlarged ? d.enlargedWidth : d.sourceWidth, h = enlarged ? d.enlargedHeight : d.sourceHeight;
        const unsigned short* img = enlarged ? d.enlarged : d.source;
        if (d.interpolation == 1) {
            // Pixel centres lie at half steps, hence the -0.5: the middle of 100 columns is 49.5,
            // evenly between columns 49 and 50. The max keeps the outer half pixel from going
            // negative.
            const float x = std::max(0.0f, static_cast<float>(w) * fx - 0.5f);
            const float y = std::max(0.0f, static_cast<float>(h) * fy - 0.5f);
            if (enlarged) {
                MP_ui64_tex2D16intBilinearToInt(w, h, img, x, y, &c[0], &c[1], &c[2]);
            } else {
                unsigned short s[3];
                MP_tex2D16intBilinearToUShort(w, h, img, x, y, &s[0], &s[1], &s[2]);
                c[0] = s[0], c[1] = s[1], c[2] = s[2];
            }
            return;
        }
        // The clamp repeats the edge pixel for positions at or beyond the border: fx = 1 with w =
        // 100 gives 100, held to 99.
        const int x = std::clamp(truncToInt(static_cast<float>(w) * fx), 0, w - 1);
        const int y = std::clamp(truncToInt(static_cast<float>(h) * fy), 0, h - 1);
        const unsigned short* s = img + (static_cast<int64_t>(y) * w + x) * 3;
        c[0] = s[0], c[1] = s[1], c[2] = s[2];
    };
    for (int i = p.y_start; i < p.y_end; ++i) {
        const float fy = d.top + static_cast<float>(i) * (d.bottom - d.top) / oh;
        unsigned int* row = d.output + static_cast<int64_t>(i) * d.outputWidth;
        for (int j = 0; j < d.outputWidth; ++j) {
            const bool left = j < d.divider;
            const float fx = d.left + static_cast<float>(j) * (d.right - d.left) / ow;
            // Side by side, the right part starts again at the region's left edge in the same
            // scale. With 800 columns, the divider at 400 and the region 0..1, column 600 shows
            // 0.25, as column 200 does; in the split modes it shows 0.75.
            const float fx2 = d.left + static_cast<float>(j - d.divider) * (d.right - d.left) / ow;
            bool enlarged = false;
            float x = fx;
            // Modes 0 and 2 put the enlarged picture left of the divider, 1 and 3 right of it. Any
            // other mode shows the source on both sides.
            switch (d.mode) {
            case 0: enlarged = left; break;
            case 1: enlarged = !left; break;
            case 2: enlarged = left; x = left ? fx : fx2; break;
            case 3: enlarged = !left; x = left ? fx : fx2; break;
            default: break;
            }
            int c[3];
            sample(enlarged, x, fy, c);
            // The clamp must come before the cast to unsigned, where a negative sample would
            // become a huge value and overrun its byte in the display word.
            row[j] = rgbWord(static_cast<unsigned>(std::clamp(c[0], 0, 65535)) >> 8,
                             static_cast<unsigned>(std::clamp(c[1], 0, 65535)) >> 8,
                             static_cast<unsigned>(std::clamp(c[2], 0, 65535)) >> 8);
        }
    }
}

} // namespace

extern "C" int MP_UI_CalcSRCompareViewBitmap(const MP_SRCOMPARE_DATA* data)
{
    if (!data || !data->output || !data->source || !data->enlarged)
        return MP_ZEROPOINTER;
    if (data->outputWidth <= 0 || data->outputHeight <= 0 || data->sourceWidth <= 0 || data->sourceHeight <= 0 ||
        data->enlargedWidth <= 0 || data->enlargedHeight <= 0)
        return MP_SUCCESS;
    // runRows takes a plain void pointer, hence the const_cast; the task turns it back into a
    // const record and writes only to the output pixels.
    runRows(MP_task_SRCompare, const_cast<MP_SRCOMPARE_DATA*>(data), 0, data->outputHeight);
    return MP_SUCCESS;
}
