#ifdef CL_COMPILE_ALG_TONEMAPPING
// ---------------------------------------------------------------------------
// The local tone-mapping operators. Each compares a pixel with the bilateral
// mean of its window on the luminance plane (radius 500 x p[0][0] thinned by
// the loop step, range offset 0.001), derives a target colour by its own rule
// from the light-compressed colour (p[2][0]) and runs the same finishing
// steps: brightness damping and dark compression, edge protection while the
// record's tmedgeprotectmul is at least 0.001, and the masking curve of
// block 5 (combo block 6, geometry block 7). The strength is "Intensität"
// p[1][0] + 0.001 (the mean difference: 0.01 + 0.99 p[1][0]). With radius 1
// the reduced path takes the fixed 3 x 3 neighbourhood, edge pixels
// repeated. The luminance is the record's; the adaptive per-pixel mode, in
// which the host weighs by a blurred colour map, keeps the operators on the
// host.
#define MP_TM_MEANDIFF 0
#define MP_TM_MEANLOG 1
#define MP_TM_MEANLIN 2
#define MP_TM_MEANEXP 3
#define MP_TM_FATTAL 4
#define MP_TM_INTENSE 5
#define MP_TM_GRADLUM 6
#define MP_TM_CONSTGRADLUM 7
#define MP_TM_SIGMOID 8
#define MP_TM_LUMMEANGRAD 9

// The host's log2 table: log2(1 + i / 65535), 0.001 where not above 0.
float MP_tmLog2(int i)
{
    const float l = MYLOG2(1.0f + (float)i / 65535.0f);
    return l <= 0.0f ? 0.001f : l;
}

// Length of a colour, kept off zero.
float MP_tmLength(float3 c)
{
    return MYSQRT(c.x * c.x + c.y * c.y + c.z * c.z + 0.001f);
}

// The window sums of the pixel: the host's walk, or with `size1` its fixed
// 3 x 3 neighbourhood (rows held to the picture, columns too or wrapped round
// in panorama mode) with the spatial weights of radius 1.
MP_BilateralSums MP_tmWindow(__global const ushort* source, int W, int sizey, int x, int y, int2 window,
                             float spatial, int L, int what, int size1, STRUCTTYPE Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    if (!size1)
        return MP_bilateralWindow(source, W, x, y, y + params->y_offset, window, spatial, 0.001f, 0.5f, L,
                                  (int3)(0, 0, 0), what, params);
    MP_BilateralSums s;
    s.W = s.V = s.A = s.D = s.S = s.N = s.B = 0.0f;
    s.C = (float3)(0.0f, 0.0f, 0.0f);
    for (int dy = -1; dy <= 1; ++dy) {
        const long row = (long)clamp(y + dy, 0, sizey - 1) * W;
        for (int dx = -1; dx <= 1; ++dx) {
            const long i = (row + MP_sideColumn(x + dx, W, params->panoramamode)) * 3;
            const int n = MP_planeLum(source, i, params);
            const int t = min(65535, (int)((float)(dx * dx + dy * dy) * spatial));
            const float w = exp(-(float)t / 65535.0f) * (1.0f / ((float)abs(L - n) * MP_INV65535 + 0.001f));
            s.W += w;
            s.N += w * (float)n;
            s.B += w * (float)(L - n);
            s.A += w * (float)abs(L - n);
            s.S += w * (n > L ? -MYSQRT((float)abs(L - n) * MP_INV65535) : MYSQRT((float)abs(L - n) * MP_INV65535));
            s.C += w * (float3)(source[i], source[i + 1], source[i + 2]);
        }
    }
    return s;
}

void MP_tonemap(const uint sizex, const uint sizey, __global const ushort* source, __global ushort* dest,
                STRUCTTYPE Params* params, int op)
{
#pragma OPENCL FP_CONTRACT OFF
    MP_PIXEL_START(6);
    const int2 window = MP_settleWindow(MP_radiusOf(500.0f, params), MP_STEP_LOOPSTEP, params);
    const int r = window.x;
    const int wide = op == MP_TM_MEANLOG || op == MP_TM_MEANLIN || op == MP_TM_MEANEXP;
    const float spatial = wide ? 65535.0f / (float)(r * (r + r)) : 65535.0f / (float)(r * r);
    const int size1 = !full && r == 1;
    const float3 x0 = MP_tex2D16intNoClip(source, W, x, y).xyz;

    // The centre: the plane level, or for the attenuation the colour's own
    // luminance (its radius-1 path reads the plane).
    int L = MP_planeLum(source, d, params);
    float lum0 = (float)L * MP_INV65535;
    if (op == MP_TM_FATTAL && !size1) {
        lum0 = MP_luminance(x0, params);
        L = MP_truncControl(lum0 * 65535.0f, 0, 65535);
    }
    const int edgeprotect = params->tmedgeprotectmul >= 0.001f;
    const int needed = op != MP_TM_INTENSE || edgeprotect;
    const int what = MP_SUM_LEVEL | MP_SUM_ABSDIFF | MP_SUM_BALANCE | MP_SUM_SIGNED | MP_SUM_COLOUR;
    MP_BilateralSums s;
    s.W = s.V = s.A = s.D = s.S = s.N = s.B = 0.0f;
    s.C = (float3)(0.0f, 0.0f, 0.0f);
    if (needed)
        s = MP_tmWindow(source, W, (int)sizey, x, y, window, spatial, L, what, size1, params);

    const float e = op == MP_TM_MEANDIFF ? 0.01f + 0.99f * params->p[1][0] : params->p[1][0] + 0.001f;
    const float3 c0b = MP_calcTMtonecompression(x0, lum0, params->p[2][0]);
    const float J = (1.0f / s.W) * MP_INV65535;
    float lumdist = s.A * J;
    // Masking-curve index: the plane level, or for the operators whose
    // workers take it so the truncated lum0 x 65535 (one below L for some
    // levels) outside the radius-1 path.
    int mask = L;
    float3 P;
    if (op == MP_TM_MEANDIFF) {
        // The 0.01 (in 16-bit units) keeps a black mean away from zero.
        const float3 colora = (s.C + 0.01f) * J;
        const float vv = 1.0f / MYSQRT(MYSQRT(colora.y * colora.x * colora.z + 0.001f));
        const float ratio = (lum0 + MP_EPSILON) / (s.N * J + MP_EPSILON);
        P = c0b * (1.0f - e) + colora * vv * ratio * e;
    } else if (op == MP_TM_MEANLOG) {
        const float pw = 0.999f * e;
        const int m = size1 ? MP_TMIndex16(s.N / s.W) : MP_TMIndex16(s.N * J * 65535.0f);
        P = c0b * (MYPOW(MP_tmLog2(MP_TMIndex16(pw * 65535.0f)), pw) / MYPOW(MP_tmLog2(m), pw));
    } else if (op == MP_TM_MEANLIN) {
        const float mean = clamp(s.N * J - s.S / s.W, 0.0f, 1.0f);
        P = c0b * ((lum0 + 1.0f) / MP_tmLength(c0b) / (1.0f + mean) * e + (1.0f - e));
    } else if (op == MP_TM_MEANEXP) {
        const float lumsum = s.N * J;
        const float n = 0.999f * e;
        P = c0b * (lumsum > 0.0f ? pow(((lum0 + n) * 0.75f) / lumsum, 1.5f * n) : 1.0f);
    } else if (op == MP_TM_SIGMOID) {
        const float z = 16.0f * (s.B * J) - (8.0f * MP_tmLog2(L) - 4.0f);
        P = c0b * ((1.0f - e) + e * 0.5f * (1.0f + 1.0f / MP_tmLength(c0b)) * (1.0f + MYEXP(z)) * lum0);
    } else if (op == MP_TM_LUMMEANGRAD) {
        const float delta = s.B * J;
        const float g = MYPOW((float)MP_TMIndex16(fabs(delta) * 65535.0f) * MP_INV65535, 1.0f - 0.5f * e);
        const float G = 1.0f / (s.N * J + 0.01f) + (delta >= 0.0f ? g : -g);
        P = c0b * ((1.0f - e) + e * G);
    } else if (op == MP_TM_CONSTGRADLUM) {
        const float t = MYSQRT(MYSQRT(lumdist));
        const float G = t + (1.0f - t) * 0.75f / (s.N * J + 0.01f);
        P = c0b * ((1.0f - e) + e * G);
    } else if (op == MP_TM_GRADLUM) {
        const float lumsum = s.N / s.W / 65535.0f;
        lumdist = s.A / s.W / 65535.0f;
        const float tm = 0.99f * e;
        const float vv = lumsum * lumdist / (lum0 + 0.01f);
        P = c0b * (((1.0f - tm) + 0.75f * tm / (lum0 + 0.01f)) * (1.0f - vv) + vv / MP_tmLength(c0b));
    } else if (op == MP_TM_INTENSE) {
        // The window feeds edge protection alone.
        lumdist = s.W > 0.0f ? s.A / s.W / 65535.0f : 0.0f;
        const float q = lum0 > 0.0f ? 1.5f * (0.4f * e + 0.1f) / lum0 : 0.0f;
        const float p = 1.5f - lum0;
        P = (float3)(pow(q * c0b.x, p), pow(q * c0b.y, p), pow(q * c0b.z, p));
    } else {
        // Attenuation of the window's mean against the strength.
        const float lumsum = s.N / s.W / 65535.0f;
        lumdist = s.A / s.W / 65535.0f;
        const float phi =
            lumsum > 0.0f ? e * (e / lumsum) * pow(lumsum * (1.0f / e), lumdist + 0.05f) + (1.0f - e) : 1.0f - e;
        P = phi * c0b;
    }
    if (!size1 && (op == MP_TM_MEANLOG || op == MP_TM_MEANLIN || op == MP_TM_MEANEXP || op == MP_TM_GRADLUM))
        mask = MP_TMIndex16(lum0 * 65535.0f);

    float3 ce = MP_calcTMdampdark(c0b, P, (float3)(params->lumr, params->lumg, params->lumb), MP_TM_DAMPBRIGHTNESS,
                                  lum0);
    if (edgeprotect)
        ce = MP_calcTMedgeprotect(c0b, ce, lumdist, e, params);
    const float m = MP_cubicSplineAt(mask, params);
    MP_finishPixel(dest, d, full, type, x0, x0 * (1.0f - m) + ce * m, opacity, weight);
}

#ifndef CL_DISABLE_PixelTMmeandiff
// Towards the local mean colour, by the ratio of the pixel's luminance to
// the local mean.
__kernel void MP_calcPixelTMmeandiff(const uint sizex, const uint sizey, __global const ushort* source,
                                     __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_tonemap(sizex, sizey, source, dest, params, MP_TM_MEANDIFF);
}
#endif

#ifndef CL_DISABLE_PixelTMmeanlog
// Gain (log2(1 + pw) / log2(1 + window mean))^pw, pw = 0.999 x strength.
__kernel void MP_calcPixelTMmeanlog(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_tonemap(sizex, sizey, source, dest, params, MP_TM_MEANLOG);
}
#endif

#ifndef CL_DISABLE_PixelTMmeanlin
// Towards a colour of normalised length, by the pixel over the window mean
// corrected by a signed detail.
__kernel void MP_calcPixelTMmeanlin(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_tonemap(sizex, sizey, source, dest, params, MP_TM_MEANLIN);
}
#endif

#ifndef CL_DISABLE_PixelTMmeanexp
// A power of the pixel over the window mean.
__kernel void MP_calcPixelTMmeanexp(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_tonemap(sizex, sizey, source, dest, params, MP_TM_MEANEXP);
}
#endif

#ifndef CL_DISABLE_PixelTMfattal
// Attenuation: a power law of the window mean against the strength, its
// exponent growing with the mean distance; centred on the colour's own
// luminance.
__kernel void MP_calcPixelTMfattal(const uint sizex, const uint sizey, __global const ushort* source,
                                   __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_tonemap(sizex, sizey, source, dest, params, MP_TM_FATTAL);
}
#endif

#ifndef CL_DISABLE_PixelTMintense
// A per-pixel power curve; the window serves edge protection only.
__kernel void MP_calcPixelTMintense(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_tonemap(sizex, sizey, source, dest, params, MP_TM_INTENSE);
}
#endif

#ifndef CL_DISABLE_PixelTMgradlum
// A gain rising in dark pixels, towards the normalised colour where the
// window holds structure.
__kernel void MP_calcPixelTMgradlum(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_tonemap(sizex, sizey, source, dest, params, MP_TM_GRADLUM);
}
#endif

#ifndef CL_DISABLE_PixelTMconstgradlum
// A mix of 1 and an inverse window mean by the mean distance.
__kernel void MP_calcPixelTMconstgradlum(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_tonemap(sizex, sizey, source, dest, params, MP_TM_CONSTGRADLUM);
}
#endif

#ifndef CL_DISABLE_PixelTMsigmoid
// The luminance over a logistic of its log luminance, shifted by the mean
// signed difference.
__kernel void MP_calcPixelTMsigmoid(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_tonemap(sizex, sizey, source, dest, params, MP_TM_SIGMOID);
}
#endif

#ifndef CL_DISABLE_PixelTMlummeangrad
// The inverse window mean plus a signed power of the mean signed difference.
__kernel void MP_calcPixelTMlummeangrad(const uint sizex, const uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_tonemap(sizex, sizey, source, dest, params, MP_TM_LUMMEANGRAD);
}
#endif

#endif
