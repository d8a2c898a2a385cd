// ---------------------------------------------------------------------------
// HDR weight "Durchschnitt": the constant weight of the exposure in every
// pixel of its weight map. The destination is the map, one 16-bit value per
// pixel (index y x sizex + x), not RGB48; the source is not read.

// Metric value v (0..1) as a weight 1..65535: v x 65534 + 1, truncated;
// below 0 (or not a number) 1, above 1 65535. Product and sum are rounded
// apart, as on the host, so that the truncation lands on the same integer.
ushort MP_HDRWeight(float v)
{
#pragma OPENCL FP_CONTRACT OFF
    if (!(v >= 0.0f))
        return 1;
    if (v > 1.0f)
        return 65535;
    const float scaled = v * MP_HDR_MUL;
    return (ushort)(int)(scaled + MP_HDR_ADD);
}

__kernel void MP_calcPixelHDRaverage(const uint sizex, const uint sizey, __global const ushort* source,
                                     __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    // The host's clamp: a value that is not a number stays one.
    const float v = params->p[2][0];
    dest[(long)y * sizex + x] = MP_HDRWeight(v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v));
}


#if defined(CL_COMPILE_ALG_HDR) || defined(CL_COMPILE_ALG_FOCUS)
// ---------------------------------------------------------------------------
// What the weight kernels of exposure fusion and focus stacking share. Each
// rates one exposure (RGB48) into its weight map. The controls: "Radius"
// p[0][0] (the window 50 x p[0][0], thinned by the loop step), the power
// (1 - p[1][0]) x 1.99 + 0.001, the gain (2 p[2][0])^3, the favoured
// brightness "Tag/Nacht" p[3][0] and the exposure exponent p[5][0].
typedef struct
{
    int x, y;   // window column and row
    int W, H;   // window size
    int Y;      // image row
    float weight;
    float daynight;
    float globalev;
    float power;
    int lr, lg, lb; // luminance weights x 16,383 or 16,384
    int2 window;    // radius, step
} MP_HDRPixel;

// Luminance weight x scale, truncated; a weight outside 0..1 is held there.
int MP_HDRLumWeight(float w, float scale)
{
    return (int)((!(w > 0.0f) ? 0.0f : (w > 1.0f ? 1.0f : w)) * scale);
}

MP_HDRPixel MP_HDRStart(const uint sizex, const uint sizey, float lumScale, STRUCTTYPE Params* params)
{
    MP_HDRPixel p;
    p.x = get_global_id(0);
    p.y = get_global_id(1);
    p.W = (int)sizex;
    p.H = (int)sizey;
    p.Y = p.y + params->y_offset;
    p.weight = pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
    p.daynight = params->p[3][0];
    p.globalev = params->p[5][0];
    p.power = (1.0f - params->p[1][0]) * 1.99f + 0.001f;
    p.lr = MP_HDRLumWeight(params->lumr, lumScale);
    p.lg = MP_HDRLumWeight(params->lumg, lumScale);
    p.lb = MP_HDRLumWeight(params->lumb, lumScale);
    p.window = MP_settleWindow(MP_radiusOf((float)MP_MAX_HDR_KERNELSIZE, params), MP_STEP_LOOPSTEP, params);
    return p;
}

// The luminance level (w_r R + w_g G + w_b B) >> 14, held to 65535.
int MP_HDRLevel(__global const ushort* src, long i, const MP_HDRPixel* p)
{
    const long s = ((long)p->lr * src[i] + (long)p->lg * src[i + 1] + (long)p->lb * src[i + 2]) >> 14;
    return s > 65535 ? 65535 : (int)s;
}

int MP_HDRMax3(__global const ushort* src, long i)
{
    return max(max((int)src[i], (int)src[i + 1]), (int)src[i + 2]);
}

// Index of window pixel (col, row) into the RGB48 window.
long MP_HDRAt(const MP_HDRPixel* p, int col, int row)
{
    return ((long)row * p->W + col) * 3;
}

// Weight of a value first clamped to 0..1 and then shaped by `roots` square
// roots.
ushort MP_HDRRootWeight(float v, int roots)
{
#pragma OPENCL FP_CONTRACT OFF
    v = !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v);
    for (int k = 0; k < roots; ++k)
        v = sqrt(v);
    const float scaled = v * MP_HDR_MUL;
    return (ushort)(int)(scaled + MP_HDR_ADD);
}

// The window rows of the weight kernels run from max(-r, -row) to min(r,
// height - 1 - row) in steps of the step, each from max(-D, -col) to min(D,
// width - 1 - col), D the row's half width: the host's walk, which does not
// keep the samples on one grid.
int MP_HDRRowFirst(const MP_HDRPixel* p, STRUCTTYPE Params* params)
{
    return max(max(-p->window.x, -p->Y), -p->y);
}

int MP_HDRRowLast(const MP_HDRPixel* p, STRUCTTYPE Params* params)
{
    return min(min(p->window.x, params->height - 1 - p->Y), p->H - 1 - p->y);
}

// The half width of window row dy, held to the outline's reach.
int MP_HDRHalfWidth(int dy, STRUCTTYPE Params* params)
{
    return MP_windowHalfWidth(dy, params);
}

// The four direct neighbours (up, down, left, right) of the radius-1 path,
// an edge repeating the edge pixel.
void MP_HDRNeighbours4(const MP_HDRPixel* p, STRUCTTYPE Params* params, long* n)
{
    n[0] = MP_HDRAt(p, p->x, p->Y > 0 ? p->y - 1 : p->y);
    n[1] = MP_HDRAt(p, p->x, p->Y < params->height - 1 ? p->y + 1 : p->y);
    n[2] = MP_HDRAt(p, p->x > 0 ? p->x - 1 : 0, p->y);
    n[3] = MP_HDRAt(p, p->x < p->W - 1 ? p->x + 1 : p->W - 1, p->y);
}

// Spatial weight exp(-(dx^2 + dy^2) / r^2) of the host's table.
float MP_HDRSpatial(int dx, int dy, int r)
{
    const float k = (float)(dx * dx + dy * dy) * (65535.0f / (float)(r * r));
    return exp(-(float)(k >= 65535.0f ? 65535 : (int)k) / 65535.0f);
}

// Range weight 1 / (|d| / 65535 + 0.001) and the day-night factor of level
// i times a gain.
float MP_HDRRange(int d)
{
    return 1.0f / ((float)abs(d) * MP_INV65535 + 0.001f);
}

float MP_HDRDaynight(const MP_HDRPixel* p, int i, float gain)
{
    return (1.0f - fabs(p->daynight - (float)i * MP_INV65535)) * p->weight * gain;
}

// The exposure-corrected level trunc((i / 65535)^globalev x 65535).
int MP_HDRExposed(const MP_HDRPixel* p, int i)
{
    return MP_truncControl(pow((float)i * MP_INV65535, p->globalev) * 65535.0f, 0, 65535);
}

void MP_HDRStore(__global ushort* dest, const MP_HDRPixel* p, ushort w)
{
    dest[(long)p->y * p->W + p->x] = w;
}
#endif

#ifdef CL_COMPILE_ALG_HDR
// ---------------------------------------------------------------------------
// Exposure fusion weights. The "Fast" kernels rate a pixel by a level of its
// own (the luminance with weights x 16,383, or the largest channel); the
// others by its window (the four direct neighbours at radius 1).
#define MP_HDR_ENTROPY 0
#define MP_HDR_MAXENTROPY 1
#define MP_HDR_ABSDIST 2
#define MP_HDR_DISTANCE 3

// The metric of the level i of the point kernels.
float MP_HDRPointMetric(int kind, const MP_HDRPixel* p, int i)
{
    const float x = (float)i * MP_INV65535;
    if (kind == MP_HDR_ENTROPY) {
        const float e = pow(x, p->globalev);
        return (1.0f - fabs(p->daynight - e)) * fabs(1.0f - e) * p->globalev * p->weight;
    }
    if (kind == MP_HDR_MAXENTROPY) {
        // The 0.001 keeps level 0 off the logarithm's pole.
        const float e = pow((0.999f * (float)i + 0.001f) * MP_INV65535, p->globalev);
        const float ent = -e * log2(e);
        return clamp((1.0f - fabs(p->daynight - ent)) * ent * p->weight, 0.0f, 1.0f);
    }
    if (kind == MP_HDR_ABSDIST) {
        // Distance from a white point shifted by daynight; globalev is a
        // factor here.
        const float h = 1.0f + 0.5f * p->daynight;
        return (1.0f - fabs(p->daynight - x)) * p->weight * (fabs(h - x) * p->globalev / h);
    }
    const float l = pow(x, p->globalev);
    // 1 at mid-grey, 0 at black and white.
    const float m = pow(log2(2.0f - 2.0f * fabs(0.5f - l)), p->power);
    return clamp((1.0f - fabs(p->daynight - m)) * m * p->weight, 0.0f, 1.0f);
}

void MP_HDRPoint(const uint sizex, const uint sizey, __global const ushort* source, __global ushort* dest,
                 STRUCTTYPE Params* params, int kind, int maxChannel)
{
    const MP_HDRPixel p = MP_HDRStart(sizex, sizey, 16383.0f, params);
    const long i = MP_HDRAt(&p, p.x, p.y);
    const int level = maxChannel ? MP_HDRMax3(source, i) : MP_HDRLevel(source, i, &p);
    MP_HDRStore(dest, &p, MP_HDRWeight(MP_HDRPointMetric(kind, &p, level)));
}

#ifndef CL_DISABLE_PixelFastHDRentropy
__kernel void MP_calcPixelFastHDRentropy(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_HDRPoint(sizex, sizey, source, dest, params, MP_HDR_ENTROPY, 0);
}
#endif

#ifndef CL_DISABLE_PixelFastHDRmaxentropy
__kernel void MP_calcPixelFastHDRmaxentropy(const uint sizex, const uint sizey, __global const ushort* source,
                                            __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_HDRPoint(sizex, sizey, source, dest, params, MP_HDR_MAXENTROPY, 1);
}
#endif

#ifndef CL_DISABLE_PixelFastHDRabsdist
__kernel void MP_calcPixelFastHDRabsdist(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_HDRPoint(sizex, sizey, source, dest, params, MP_HDR_ABSDIST, 0);
}
#endif

#ifndef CL_DISABLE_PixelFastHDRrgbabsdist
__kernel void MP_calcPixelFastHDRrgbabsdist(const uint sizex, const uint sizey, __global const ushort* source,
                                            __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_HDRPoint(sizex, sizey, source, dest, params, MP_HDR_ABSDIST, 1);
}
#endif

#ifndef CL_DISABLE_PixelHDRlinear
// The mean of the powered differences of the exposure-corrected levels in
// the window, by the day-night factor of the centre.
int MP_HDRLinearTerm(const MP_HDRPixel* p, int d)
{
    return MP_truncControl(pow((float)abs(d) * MP_INV65535, p->power) * 65535.0f, 0, 65535);
}

__kernel void MP_calcPixelHDRlinear(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
    const MP_HDRPixel p = MP_HDRStart(sizex, sizey, 16383.0f, params);
    const int level = MP_HDRLevel(source, MP_HDRAt(&p, p.x, p.y), &p);
    const int t = MP_HDRExposed(&p, level);
    if (p.window.x <= 1) {
        long n[4];
        MP_HDRNeighbours4(&p, params, n);
        int s4 = 0;
        for (int k = 0; k < 4; ++k)
            s4 += MP_HDRLinearTerm(&p, MP_HDRExposed(&p, MP_HDRLevel(source, n[k], &p)) - t);
        const float dn = (1.0f - fabs(p.daynight - (float)t * MP_INV65535)) * p.weight;
        MP_HDRStore(dest, &p, MP_HDRWeight((float)s4 * 6.1038882e-05f * dn));
        return;
    }
    long sum = 0;
    int count = 0;
    for (int dy = MP_HDRRowFirst(&p, params); dy <= MP_HDRRowLast(&p, params); dy += p.window.y) {
        const int D = MP_HDRHalfWidth(dy, params);
        for (int c = p.x - min(D, p.x); c <= p.x + min(D, p.W - 1 - p.x); c += p.window.y) {
            sum += MP_HDRLinearTerm(&p, MP_HDRExposed(&p, MP_HDRLevel(source, MP_HDRAt(&p, c, p.y + dy), &p)) - t);
            ++count;
        }
    }
    const float value = (1.0f - fabs(p.daynight - (float)t * MP_INV65535)) * ((float)sum * MP_INV65535) /
                        (float)count * p.weight;
    MP_HDRStore(dest, &p, MP_HDRWeight(value));
}
#endif

#ifndef CL_DISABLE_PixelFastHDRrgrbgb
// The channel differences, each weighed by the third channel's weight, as a
// power, by the day-night factor of the exposed level.
__kernel void MP_calcPixelFastHDRrgrbgb(const uint sizex, const uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE Params* params)
{
    const MP_HDRPixel p = MP_HDRStart(sizex, sizey, 16384.0f, params);
    const long i = MP_HDRAt(&p, p.x, p.y);
    const int R = source[i], G = source[i + 1], B = source[i + 2];
    long a = ((long)abs(R - B) * p.lg + (long)abs(R - G) * p.lb + (long)abs(G - B) * p.lr) >> 14;
    a = a > 65535 ? 65535 : a;
    const float x = (float)MP_HDRLevel(source, i, &p) * MP_INV65535;
    const float dn = (1.0f - fabs(p.daynight - pow(x, p.globalev))) * p.weight;
    MP_HDRStore(dest, &p, MP_HDRWeight(pow((float)a * MP_INV65535, p.power) * dn));
}
#endif

#ifndef CL_DISABLE_PixelHDRlumrgb
// The range-weighted mean of a chroma power in the window.
__kernel void MP_calcPixelHDRlumrgb(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    const MP_HDRPixel p = MP_HDRStart(sizex, sizey, 16384.0f, params);
    const long i = MP_HDRAt(&p, p.x, p.y);
    float wm = 0.0f, w = 0.0f;
    if (p.window.x <= 1) {
        const int lc = MP_HDRLevel(source, i, &p);
        const float m = MP_HDRRange(lc);
        long n[4];
        MP_HDRNeighbours4(&p, params, n);
        for (int k = 0; k < 4; ++k) {
            const int lum = MP_HDRLevel(source, n[k], &p);
            const int chroma =
                (abs(source[n[k]] - lum) + abs(source[n[k] + 1] - lum) + abs(source[n[k] + 2] - lum)) >> 2;
            const float weight = MP_HDRRange(lc - lum);
            wm += weight * pow(4.0f * ((float)MP_truncControl(m * (float)chroma, 0, 65535) * MP_INV65535), p.power);
            w += weight;
        }
        MP_HDRStore(dest, &p, MP_HDRWeight(MP_HDRDaynight(&p, lc, 1.0f) * (wm / w)));
        return;
    }
    const float F = source[i] * MP_INV65535 * params->lumr + source[i + 1] * MP_INV65535 * params->lumg +
                    source[i + 2] * MP_INV65535 * params->lumb;
    const int H = MP_truncControl(F * 65535.0f, 0, 65535);
    const float I = 1.0f / (F + 0.001f);
    for (int dy = MP_HDRRowFirst(&p, params); dy <= MP_HDRRowLast(&p, params); dy += p.window.y) {
        const int D = MP_HDRHalfWidth(dy, params);
        for (int c = p.x - min(D, p.x); c <= p.x + min(D, p.W - 1 - p.x); c += p.window.y) {
            const long n = MP_HDRAt(&p, c, p.y + dy);
            const int lum = MP_HDRLevel(source, n, &p);
            const int chroma = (abs(source[n] - lum) + abs(source[n + 1] - lum) + abs(source[n + 2] - lum)) >> 2;
            const float weight = MP_HDRSpatial(c - p.x, dy, p.window.x) * MP_HDRRange(H - lum);
            wm += weight * pow(4.0f * ((float)MP_truncControl(I * (float)chroma, 0, 65535) * MP_INV65535), p.power);
            w += weight;
        }
    }
    MP_HDRStore(dest, &p, MP_HDRWeight((1.0f - fabs(p.daynight - F)) * (wm / w) * p.weight));
}
#endif

#ifndef CL_DISABLE_PixelHDRloglinear
// The range-weighted mean of a power of the log-luminance differences
// (power (1 - p[1][0]) x 1.999 + 0.001), by the day-night factor of the
// exposed luminance, as its fourth root.
float MP_HDRExposedValue(const MP_HDRPixel* p, int level)
{
    return pow((float)level * MP_INV65535, p->globalev);
}

// log2 of the exposed luminance, as the host's table holds it.
float MP_HDRLogOf(float e)
{
    return log(e) / log(2.0f);
}

// The host's table of the squared log difference to the power, at 524,288
// steps of the difference d; a difference that is not finite (a black pixel)
// counts as none.
float MP_HDRLogEntry(float a, float b, float power)
{
    float d = fabs(a - b);
    d = isfinite(d) ? d : 0.0f;
    const MP_real s = (MP_real)d * (MP_real)524287.0;
    const int j = s < (MP_real)9.0e18 ? (int)((long)s & (524288 - 1)) : 0;
    const float K = 1.0f / 524287.0f;
    const float q = (float)j * ((float)j * K) * K;
    return fabs(1.0f - power) <= 0.001f ? q : pow(q, power);
}

__kernel void MP_calcPixelHDRloglinear(const uint sizex, const uint sizey, __global const ushort* source,
                                       __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    const MP_HDRPixel p = MP_HDRStart(sizex, sizey, 16383.0f, params);
    const float power = (1.0f - params->p[1][0]) * 1.999f + 0.001f;
    const float ec = MP_HDRExposedValue(&p, MP_HDRLevel(source, MP_HDRAt(&p, p.x, p.y), &p));
    const float lc = MP_HDRLogOf(ec);
    float wm = 0.0f, w = 0.0f;
    if (p.window.x <= 1) {
        long n[4];
        MP_HDRNeighbours4(&p, params, n);
        for (int k = 0; k < 4; ++k) {
            const float ln = MP_HDRLogOf(MP_HDRExposedValue(&p, MP_HDRLevel(source, n[k], &p)));
            float d = fabs(ln - lc);
            d = isfinite(d) ? d : 0.0f;
            const float weight = 1.0f / (d + 0.001f);
            wm += weight * MP_HDRLogEntry(ln, lc, power);
            w += weight;
        }
        const float factor = p.daynight < ec ? 1.0f : 1.0f - (p.daynight - ec);
        MP_HDRStore(dest, &p, MP_HDRRootWeight(factor * 150.0f * p.weight * (wm / w), 2));
        return;
    }
    for (int dy = MP_HDRRowFirst(&p, params); dy <= MP_HDRRowLast(&p, params); dy += p.window.y) {
        const int D = MP_HDRHalfWidth(dy, params);
        for (int c = p.x - min(D, p.x); c <= p.x + min(D, p.W - 1 - p.x); c += p.window.y) {
            const float en = MP_HDRExposedValue(&p, MP_HDRLevel(source, MP_HDRAt(&p, c, p.y + dy), &p));
            // Range weight by the exposed luminance, which stays finite
            // where the logarithm does not.
            const float weight = MP_HDRSpatial(c - p.x, dy, p.window.x) / (fabs(en - ec) + 0.001f);
            wm += weight * MP_HDRLogEntry(MP_HDRLogOf(en), lc, power);
            w += weight;
        }
    }
    const float value = (1.0f - fabs(p.daynight - ec)) * (wm / w) * p.weight * 150.0f;
    MP_HDRStore(dest, &p, MP_HDRRootWeight(value, 2));
}
#endif

#ifndef CL_DISABLE_PixelHDRquadriclinear
// The range-weighted mean of a fourth power of the exposed level
// differences, by the day-night factor (gain 150), as its eighth root.
float MP_HDRQuadric(const MP_HDRPixel* p, int d)
{
    return pow((float)abs(d) * MP_INV65535, 4.0f * p->power) * MP_HDRRange(d);
}

__kernel void MP_calcPixelHDRquadriclinear(const uint sizex, const uint sizey, __global const ushort* source,
                                           __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    const MP_HDRPixel p = MP_HDRStart(sizex, sizey, 16384.0f, params);
    const int P = MP_HDRExposed(&p, MP_HDRLevel(source, MP_HDRAt(&p, p.x, p.y), &p));
    float A = 0.0f, B = 0.0f;
    if (p.window.x <= 1) {
        long n[4];
        MP_HDRNeighbours4(&p, params, n);
        for (int k = 0; k < 4; ++k) {
            const int d = P - MP_HDRExposed(&p, MP_HDRLevel(source, n[k], &p));
            B += MP_HDRQuadric(&p, d);
            A += MP_HDRRange(d);
        }
        MP_HDRStore(dest, &p, MP_HDRRootWeight(MP_HDRDaynight(&p, P, 150.0f) * B / A, 3));
        return;
    }
    for (int dy = MP_HDRRowFirst(&p, params); dy <= MP_HDRRowLast(&p, params); dy += p.window.y) {
        const int D = MP_HDRHalfWidth(dy, params);
        for (int c = p.x - min(D, p.x); c <= p.x + min(D, p.W - 1 - p.x); c += p.window.y) {
            const int d = P - MP_HDRExposed(&p, MP_HDRLevel(source, MP_HDRAt(&p, c, p.y + dy), &p));
            const float w = MP_HDRSpatial(c - p.x, dy, p.window.x) * MP_HDRRange(d);
            A += w;
            B += w * MP_HDRQuadric(&p, d);
        }
    }
    MP_HDRStore(dest, &p, MP_HDRRootWeight(MP_HDRDaynight(&p, P, 150.0f) / A * B, 3));
}
#endif

#ifndef CL_DISABLE_PixelHDRsatlig
// The range-weighted mean of powered differences of brightness (largest
// channel) and of the smallest-to-largest channel ratio, by the day-night
// factor (gain 10), as its square root.
int2 MP_HDRSatLig(__global const ushort* source, long i)
{
    const int mx = MP_HDRMax3(source, i);
    const int mn = min(min((int)source[i], (int)source[i + 1]), (int)source[i + 2]);
    return (int2)(mx, mx > 0 ? (int)((float)mn / (float)mx * 65535.0f) : 0);
}

float MP_HDRSatLigMeasure(const MP_HDRPixel* p, int2 n, int2 c)
{
    return pow((float)abs(n.y - c.y) * MP_INV65535, p->power) + pow((float)abs(n.x - c.x) * MP_INV65535, p->power);
}

__kernel void MP_calcPixelHDRsatlig(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    const MP_HDRPixel p = MP_HDRStart(sizex, sizey, 16384.0f, params);
    const long i = MP_HDRAt(&p, p.x, p.y);
    const int lum = MP_HDRLevel(source, i, &p);
    const int2 sc = MP_HDRSatLig(source, i);
    if (p.window.x <= 1) {
        const float a = MP_HDRSpatial(1, 0, 1);
        const float b = MP_HDRSpatial(0, 0, 1) * MP_HDRRange(0);
        long n[4];
        MP_HDRNeighbours4(&p, params, n);
        float num = 0.0f, den = 0.0f;
        for (int k = 0; k < 4; ++k) {
            const float K = MP_HDRRange(lum - MP_HDRLevel(source, n[k], &p));
            num += K * MP_HDRSatLigMeasure(&p, MP_HDRSatLig(source, n[k]), sc) * a;
            den += K * a;
        }
        // The centre counts in the denominator only.
        MP_HDRStore(dest, &p, MP_HDRRootWeight(MP_HDRDaynight(&p, lum, 10.0f) * num / (den + b), 1));
        return;
    }
    float wm = 0.0f, w = 0.0f;
    for (int dy = MP_HDRRowFirst(&p, params); dy <= MP_HDRRowLast(&p, params); dy += p.window.y) {
        const int D = MP_HDRHalfWidth(dy, params);
        for (int c = p.x - min(D, p.x); c <= p.x + min(D, p.W - 1 - p.x); c += p.window.y) {
            const long n = MP_HDRAt(&p, c, p.y + dy);
            const float weight = MP_HDRSpatial(c - p.x, dy, p.window.x) * MP_HDRRange(lum - MP_HDRLevel(source, n, &p));
            wm += weight * MP_HDRSatLigMeasure(&p, MP_HDRSatLig(source, n), sc);
            w += weight;
        }
    }
    MP_HDRStore(dest, &p, MP_HDRRootWeight(MP_HDRDaynight(&p, lum, 10.0f) * (wm / w), 1));
}
#endif

#ifndef CL_DISABLE_PixelHDRlumentropy
// The range-weighted mean of a power of the entropy of the exposed level plus
// its difference to the centre, by the day-night factor.
float MP_HDREntropyMeasure(const MP_HDRPixel* p, int Pc, int Pn)
{
    const float x = (float)Pn * MP_INV65535;
    const float T = -x * log(x * 0.999f + 0.001f) / log(2.0f) + pow((float)abs(Pc - Pn) * MP_INV65535, 0.1f);
    const int index = !(T >= 0.0f) ? 0 : (T > 2.0f ? 65535 : (int)(T * 32767.5f) & 0xFFFF);
    return pow(2.0f * ((float)index * MP_INV65535), p->power);
}

__kernel void MP_calcPixelHDRlumentropy(const uint sizex, const uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    const MP_HDRPixel p = MP_HDRStart(sizex, sizey, 16384.0f, params);
    const int Pc = MP_HDRExposed(&p, MP_HDRLevel(source, MP_HDRAt(&p, p.x, p.y), &p));
    if (p.window.x <= 1) {
        const float a = MP_HDRSpatial(1, 0, 1);
        const float b = MP_HDRSpatial(0, 0, 1) * MP_HDRRange(0);
        float num = b * MP_HDREntropyMeasure(&p, Pc, Pc), den = b;
        long n[4];
        MP_HDRNeighbours4(&p, params, n);
        for (int k = 0; k < 4; ++k) {
            const int Pn = MP_HDRExposed(&p, MP_HDRLevel(source, n[k], &p));
            const float O = MP_HDRRange(Pc - Pn);
            num += O * MP_HDREntropyMeasure(&p, Pc, Pn) * a;
            den += O * a;
        }
        MP_HDRStore(dest, &p, MP_HDRWeight(MP_HDRDaynight(&p, Pc, 1.0f) * num / den));
        return;
    }
    float wm = 0.0f, w = 0.0f;
    for (int dy = MP_HDRRowFirst(&p, params); dy <= MP_HDRRowLast(&p, params); dy += p.window.y) {
        const int D = MP_HDRHalfWidth(dy, params);
        for (int c = p.x - min(D, p.x); c <= p.x + min(D, p.W - 1 - p.x); c += p.window.y) {
            const int Pn = MP_HDRExposed(&p, MP_HDRLevel(source, MP_HDRAt(&p, c, p.y + dy), &p));
            const float weight = MP_HDRSpatial(c - p.x, dy, p.window.x) * MP_HDRRange(Pc - Pn);
            wm += weight * MP_HDREntropyMeasure(&p, Pc, Pn);
            w += weight;
        }
    }
    const int daynightLevel = (int)(65535.0f * clamp(p.daynight, -1.0e6f, 1.0e6f));
    const float f = 1.0f - (float)abs(daynightLevel - Pc) * MP_INV65535;
    MP_HDRStore(dest, &p, MP_HDRWeight(f * (wm / w) * p.weight));
}
#endif

#ifndef CL_DISABLE_PixelFastHDRdistance
__kernel void MP_calcPixelFastHDRdistance(const uint sizex, const uint sizey, __global const ushort* source,
                                          __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_HDRPoint(sizex, sizey, source, dest, params, MP_HDR_DISTANCE, 0);
}
#endif

#endif
