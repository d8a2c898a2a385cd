// ---------------------------------------------------------------------------
// Fringe correction and the drawings.

#ifndef CL_DISABLE_PixelChromaticAberration
// Fringe correction: where the samples of similar luminance (range offset
// 0.05) differ strongly in colour from the pixel, it moves towards its own
// plane grey (radius 30 x p[0][0], every sample; power 20 x p[1][0]; combo
// block 2, geometry block 3).
__kernel void MP_calcPixelChromaticAberration(const uint sizex, const uint sizey, __global const ushort* source,
                                              __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(2);
    const int2 window = MP_settleWindow(MP_radiusOf(30.0f, params), MP_STEP_EVERY, params);
    const int Lc = MP_planeLum(source, d, params);
    const float3 c0 = MP_tex2D16intNoClip(source, W, x, y).xyz;
    // The full path compares the colour of its 0..1 round trip.
    const int3 c3 = full ? (int3)((int)(65535.0f * c0.x), (int)(65535.0f * c0.y), (int)(65535.0f * c0.z))
                         : (int3)(source[d], source[d + 1], source[d + 2]);
    const MP_BilateralSums s = MP_bilateralWindow(source, W, x, y, y + params->y_offset, window,
                                                  65535.0f / (float)(window.x * window.x), 0.05f, 0.0f, Lc, c3,
                                                  MP_SUM_COLOURDIFF, params);
    float t = 0.0f;
    if (s.W > 0.0f)
        t = clamp((s.D * 5.085832e-6f / s.W - 0.02f) * (20.0f * params->p[1][0]), 0.0f, 1.0f);
    const float3 r = full ? c0 * (1.0f - t) + (float)Lc * t * MP_INV65535
                          : (float3)(source[d], source[d + 1], source[d + 2]) * (1.0f - t) + (float)Lc * t;
    MP_bilateralStore(dest, d, full, type, opacity, weight, c0, r);
}
#endif


#ifndef CL_DISABLE_PixelComicPaint
// Comic style ("Radius" block 0, "Linienstärke" 1, "Solarisierung" 2,
// "Abstufungen" 3, ink colour 4, combo 5, geometry 6). The posterisation
// divides by the luminance with the host's 0.001 floor, so a black pixel
// stays finite.
__kernel void MP_calcPixelComicPaint(const uint sizex, const uint sizey, __global const ushort* source,
                                     __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(5);
    const int r = MP_drawingRadius(50.0f * params->p[0][0], MP_STEP_LOOPSTEP, params);
    const float power = 1.0f - (0.08f * params->p[1][0] + 0.82f);
    const float strength = 1.0f + 2.0f * params->p[2][0];
    const float steps = fmax((0.3f - 0.3f * params->p[3][0]) * 0.99f + 0.005f, 0.001f);
    const float3 ink = (float3)(params->p[4][2], params->p[4][3], params->p[4][4]);
    const float3 c0 = MP_tex2D16intNoClip(source, W, x, y).xyz;
    int l0;
    float l0f;
    if (full) {
        l0f = c0.x * params->lumr + c0.y * params->lumg + c0.z * params->lumb;
        l0 = MP_truncControl(l0f * 65535.0f, 0, 65535);
    } else {
        l0 = MP_planeLum(source, d, params);
        l0f = (float)l0 * MP_INV65535;
    }
    const MP_DrawingSums s = MP_drawingWindow(source, W, (int)sizey, x, y, r, 2, power, l0, MP_STEP_LOOPSTEP, params);
    float3 A = s.C / (float)s.N * MP_INV65535;
    const float e = (s.S / (float)s.N - 0.5f) * 2.0f;
    const float v = (float)l0 * MP_INV65535;
    const float t = fmod(v * strength, 2.0f);
    const float J = t <= 1.0f ? t : 1.0f - (t - 1.0f);
    if (J > 0.0f && l0f > 0.0f) {
        const float len = length(A);
        A = len > 0.0f ? A / len : (float3)(0.57735f, 0.57735f, 0.57735f);
        A = A * (1.0f / fmax(A.x, fmax(A.y, A.z))) * J;
    }
    float K = 1.0f;
    if (e >= 0.0f) {
        const float q = 1.0f - sqrt(sqrt(e));
        K = q * q;
    }
    const float poster = fmax(0.001f, v - fmod(v, steps)) / fmax(0.001f, v);
    const float3 lg = (float3)(log2(1.0f + A.x), log2(1.0f + A.y), log2(1.0f + A.z));
    const float3 res = (ink * (1.0f - K) + K * lg) * poster;
    MP_finishPixel(dest, d, full, type, c0, res, opacity, weight);
}
#endif

// Pencil drawings ("Linienstärke" block 0, "Linienhärte" block 1, curve
// block 2, combo block 3, geometry block 4): the line value v (1 = paper)
// drawn in grey, or with `colour` over the pixel's own colour.
void MP_pencil(const uint sizex, const uint sizey, __global const ushort* source, __global ushort* dest,
               STRUCTTYPE Params* params, int colour)
{
    MP_PIXEL_START(3);
    int r = MP_drawingRadius(25.0f, 0, params);
    if (r <= 1)
        r = 2;
    const float power = 1.0f - (0.16f * params->p[0][0] + 0.74f);
    const float strength = (1.0f - params->p[1][0]) * 0.5f + 0.4f;
    const int l0 = MP_planeLum(source, d, params);
    const MP_DrawingSums s = MP_drawingWindow(source, W, (int)sizey, x, y, r, 1, power, l0, 0, params);
    const float a = (s.S / (float)s.N - 0.4f) * 1.66666f;
    const float v = a < 0.0f ? 1.0f : 1.0f - pow(a, strength);
    const float m = MP_cubicSplineAt(l0, params);
    const float3 c0 = MP_tex2D16intNoClip(source, W, x, y).xyz;
    const float3 line = colour ? v + (1.0f - v) * c0 : (float3)(v, v, v);
    MP_finishPixel(dest, d, full, type, c0, c0 * (1.0f - m) + line * m, opacity, weight);
}

#ifndef CL_DISABLE_PixelPencilPaint
__kernel void MP_calcPixelPencilPaint(const uint sizex, const uint sizey, __global const ushort* source,
                                      __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_pencil(sizex, sizey, source, dest, params, 0);
}
#endif

#ifndef CL_DISABLE_PixelColorPencilPaint
__kernel void MP_calcPixelColorPencilPaint(const uint sizex, const uint sizey, __global const ushort* source,
                                           __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_pencil(sizex, sizey, source, dest, params, 1);
}
#endif
