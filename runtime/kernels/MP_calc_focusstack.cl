#ifdef CL_COMPILE_ALG_FOCUS
// ---------------------------------------------------------------------------
// Focus-stacking weights: the window mean of a sharpness measure (the
// window 50 x p[0][0], every row and column) times the gain, less a
// threshold that falls with the picture's megapixels, as a weight. The
// measures read the pixel's direct neighbours, repeated at the picture's
// edges; on a stripe they read one row past the kernel radius, so they
// belong on the whole picture.

// The threshold c / M^e of a picture of M megapixels (c itself up to 1).
float MP_focusThreshold(STRUCTTYPE Params* params, float c, float e)
{
    const float M = (float)params->width * (float)params->height / 1000000.0f;
    return M > 1.0f ? c / pow(M, e) : c;
}

ushort MP_focusWeight(float m, float gain, float threshold)
{
#pragma OPENCL FP_CONTRACT OFF
    return MP_HDRWeight(m * gain - threshold);
}

// The luminance measures: the mean of the levels' distance to the centre
// level (`absolute`), or the centre's distance to the mean level.
void MP_focusLuminance(const uint sizex, const uint sizey, __global const ushort* source, __global ushort* dest,
                       STRUCTTYPE Params* params, int absolute, float c, float e)
{
    const MP_HDRPixel p = MP_HDRStart(sizex, sizey, 16384.0f, params);
    const int L = MP_HDRLevel(source, MP_HDRAt(&p, p.x, p.y), &p);
    long total = 0;
    int count = 0;
    for (int dy = MP_HDRRowFirst(&p, params); dy <= MP_HDRRowLast(&p, params); ++dy) {
        const int D = MP_HDRHalfWidth(dy, params);
        const int x0 = p.x - min(D, p.x);
        const int x1 = p.x + min(D, p.W - 1 - p.x);
        for (int col = x0; col <= x1; ++col) {
            const int level = MP_HDRLevel(source, MP_HDRAt(&p, col, p.y + dy), &p);
            total += absolute ? abs(L - level) : level;
        }
        count += x1 - x0 + 1;
    }
    const float m = absolute ? MP_INV65535 * (float)total / (float)count
                             : fabs((float)((long)L * count - total)) * MP_INV65535 / (float)count;
    MP_HDRStore(dest, &p, MP_focusWeight(m, p.weight, MP_focusThreshold(params, c, e)));
}

#define MP_FOCUS_MCE 0
#define MP_FOCUS_MSE 1
#define MP_FOCUS_VAR 2
#define MP_FOCUS_RGB 3

// Window pixel (x, y) held to the picture: columns to the window, rows to
// the picture's rows as far as the window holds them.
long MP_focusAt(const MP_HDRPixel* p, int x, int y, STRUCTTYPE Params* params)
{
    const int off = params->y_offset;
    const int row = clamp(clamp(y + off, 0, params->height - 1) - off, 0, p->H - 1);
    return MP_HDRAt(p, clamp(x, 0, p->W - 1), row);
}

// The sharpness of window pixel (x, y): the mean cubed channel-sum
// difference to the eight neighbours (mce), the mean squared or absolute
// channel difference to the four direct ones (mse, var), or the mean
// distance of five luminance levels to their mean (rgb).
float MP_focusMeasure(__global const ushort* source, const MP_HDRPixel* p, int type, int x, int y,
                      STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    const long c = MP_focusAt(p, x, y, params);
    const int cross[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    if (type == MP_FOCUS_MCE) {
        const int sc = source[c] + source[c + 1] + source[c + 2];
        float s = 0.0f;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0)
                    continue;
                const long n = MP_focusAt(p, x + dx, y + dy, params);
                const float d = (float)abs(source[n] + source[n + 1] + source[n + 2] - sc) * MP_INV65535 * 0.33333f;
                s += d * d * d;
            }
        return sqrt(0.125f * s);
    }
    if (type == MP_FOCUS_MSE || type == MP_FOCUS_VAR) {
        float s = 0.0f;
        for (int k = 0; k < 4; ++k) {
            const long n = MP_focusAt(p, x + cross[k][0], y + cross[k][1], params);
            for (int ch = 0; ch < 3; ++ch) {
                const float d = (float)(source[n + ch] - source[c + ch]) * MP_INV65535;
                s += type == MP_FOCUS_MSE ? d * d : fabs(d);
            }
        }
        return type == MP_FOCUS_MSE ? sqrt(s / 12.0f) : s / 12.0f;
    }
    int L[5];
    L[0] = MP_HDRLevel(source, c, p);
    for (int k = 0; k < 4; ++k)
        L[k + 1] = MP_HDRLevel(source, MP_focusAt(p, x + cross[k][0], y + cross[k][1], params), p);
    const int m0 = (L[0] + L[1] + L[2] + L[3] + L[4]) / 5;
    int s = 0;
    for (int k = 0; k < 5; ++k)
        s += abs(L[k] - m0);
    return (float)s * MP_INV65535 / 5.0f;
}

// The window mean of the measures, row by row as the host sums a row's
// columns [a, b]: whole blocks of `blocks` values from the left while a block
// ends at least two columns before b, the rest one by one. The host slides
// the sum along the middle of a row; here every pixel sums afresh.
void MP_focusMeasures(const uint sizex, const uint sizey, __global const ushort* source, __global ushort* dest,
                      STRUCTTYPE Params* params, int type)
{
#pragma OPENCL FP_CONTRACT OFF
    const MP_HDRPixel p = MP_HDRStart(sizex, sizey, 16384.0f, params);
    const float factor[4] = {0.14f, 0.27f, 0.4f, 0.72f};
    const float threshold = MP_focusThreshold(params, 0.5f * factor[type] * params->p[3][0], 0.08f);
    const float n = (float)p.window.x * 0.33f / params->kernel_exponent;
    const int blocks = !(n >= 4.0f) ? 4 : (n > 1.0e6f ? 1000000 : (int)n);
    float sum = 0.0f;
    int count = 0;
    for (int dy = MP_HDRRowFirst(&p, params); dy <= MP_HDRRowLast(&p, params); ++dy) {
        const int h = MP_HDRHalfWidth(dy, params);
        int a = max(p.x - h, 0);
        const int b = min(p.x + h, p.W - 1);
        float s = 0.0f;
        while (a + blocks - 1 <= b - 2) {
            float block = 0.0f;
            for (int k = 0; k < blocks; ++k)
                block += MP_focusMeasure(source, &p, type, a + k, p.y + dy, params);
            s += block;
            a += blocks;
        }
        for (; a <= b; ++a)
            s += MP_focusMeasure(source, &p, type, a, p.y + dy, params);
        sum += s;
        count += b - max(p.x - h, 0) + 1;
    }
    MP_HDRStore(dest, &p, MP_focusWeight(sum / (float)count, p.weight, threshold));
}

#ifndef CL_DISABLE_PixelHDRfocusstacklin
__kernel void MP_calcPixelHDRfocusstacklin(const uint sizex, const uint sizey, __global const ushort* source,
                                           __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_focusLuminance(sizex, sizey, source, dest, params, 0, 0.13f * params->p[3][0], 0.0f);
}
#endif

#ifndef CL_DISABLE_PixelHDRfocusstacklum
__kernel void MP_calcPixelHDRfocusstacklum(const uint sizex, const uint sizey, __global const ushort* source,
                                           __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_focusLuminance(sizex, sizey, source, dest, params, 1, 0.29f * params->p[3][0], 0.01f);
}
#endif

#ifndef CL_DISABLE_PixelHDRfocusstackrgb
__kernel void MP_calcPixelHDRfocusstackrgb(const uint sizex, const uint sizey, __global const ushort* source,
                                           __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_focusMeasures(sizex, sizey, source, dest, params, MP_FOCUS_RGB);
}
#endif

#ifndef CL_DISABLE_PixelHDRfocusstackvar
__kernel void MP_calcPixelHDRfocusstackvar(const uint sizex, const uint sizey, __global const ushort* source,
                                           __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_focusMeasures(sizex, sizey, source, dest, params, MP_FOCUS_VAR);
}
#endif

#ifndef CL_DISABLE_PixelHDRfocusstackmse
__kernel void MP_calcPixelHDRfocusstackmse(const uint sizex, const uint sizey, __global const ushort* source,
                                           __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_focusMeasures(sizex, sizey, source, dest, params, MP_FOCUS_MSE);
}
#endif

#ifndef CL_DISABLE_PixelHDRfocusstackmce
__kernel void MP_calcPixelHDRfocusstackmce(const uint sizex, const uint sizey, __global const ushort* source,
                                           __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_focusMeasures(sizex, sizey, source, dest, params, MP_FOCUS_MCE);
}
#endif

#endif
