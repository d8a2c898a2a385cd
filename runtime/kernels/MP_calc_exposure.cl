
// ---------------------------------------------------------------------------
// Exposure of whole pictures and the black and white point: per-pixel forms
// of the host's 65,536-entry tables, each entry computed for the value it
// would be looked up by.

// Brightens (p[0][0] above 0.5) or darkens every channel by a factor of the
// pixel's luminance, and shifts it.
__kernel void MP_calcPixelSyntheticExposePicture(const uint sizex, const uint sizey, __global const ushort* source,
                                                 __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const long i = ((long)y * sizex + x) * 3;
    const float v = params->p[0][0];
    const int brighter = v > 0.5f;
    const float u = brighter ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
    const float exponent = brighter ? 1.0f / (1.0f + 2.0f * u) : 1.0f + 2.0f * u;
    const float offset = brighter ? 0.5f * u : -0.125f * u;
    const float3 c = (float3)(source[i] * MP_INV65535, source[i + 1] * MP_INV65535, source[i + 2] * MP_INV65535);
    const float L = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
    const float s = (L + 0.001f) * 65535.0f;
    const int index = s > 0.0f ? (s < 65535.0f ? (int)s : 65535) : 0;
    const float f = pow((float)index * MP_INV65535, exponent - 1.0f);
    const float3 r = c * f + offset;
    dest[i] = MP_writeBack(MP_clamp01(r.x));
    dest[i + 1] = MP_writeBack(MP_clamp01(r.y));
    dest[i + 2] = MP_writeBack(MP_clamp01(r.z));
}

// Every value v becomes (v / 65535)^q with q = (1.5 - new)^1.3 / (1.5 -
// old)^1.3 for the old exposure value p[0][0] and the new one p[1][0].
__kernel void MP_calcPixelReExposePicture(const uint sizex, const uint sizey, __global const ushort* source,
                                          __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const long i = ((long)y * sizex + x) * 3;
    const float q = pow(1.5f - params->p[1][0], 1.3f) / pow(1.5f - params->p[0][0], 1.3f);
    for (int k = 0; k < 3; ++k) {
        const float v = pow((float)source[i + k] * MP_INV65535, q) * 65535.0f;
        dest[i + k] = v > 0.0f ? (v < 65535.0f ? (ushort)(int)v : 65535) : 0;
    }
}

#ifndef CL_DISABLE_PixelLocalWhitebalance
// Local white balance: the bilateral mean colour of the window (radius 500 x
// p[0][0] thinned by the loop step, range offset 0.001) is the local cast;
// the channel that dominates it is damped most (strength 0.45 x p[1][0],
// combo block 2, geometry block 3).
__kernel void MP_calcPixelLocalWhitebalance(const uint sizex, const uint sizey, __global const ushort* source,
                                            __global ushort* dest, STRUCTTYPE Params* params)
{
    MP_PIXEL_START(2);
    const int2 window = MP_settleWindow(MP_radiusOf(500.0f, params), MP_STEP_LOOPSTEP, params);
    const MP_BilateralSums s =
        MP_bilateralWindow(source, W, x, y, y + params->y_offset, window, 65535.0f / (float)(2 * window.x * window.x),
                           0.001f, 0.0f, MP_planeLum(source, d, params), (int3)(0, 0, 0), MP_SUM_COLOUR, params);
    const float3 u = MP_tex2D16intNoClip(source, W, x, y).xyz;
    float3 f = (float3)(1.0f, 1.0f, 1.0f);
    if (s.W > 0.0f) {
        const float3 mean = (float3)(MP_truncControl(s.C.x / s.W, 0, 65535), MP_truncControl(s.C.y / s.W, 0, 65535),
                                     MP_truncControl(s.C.z / s.W, 0, 65535)) *
                            MP_INV65535;
        float3 a = mean * mean;
        const float top = fmax(fmax(a.x, a.y), a.z);
        a *= top > 0.0f ? 1.0f / top : 0.0f;
        const float V = (a.x + a.y + a.z) * 0.33333f + 1.0f;
        const float strength = 0.45f * params->p[1][0];
        f = (V - a) * (V - a) * strength + (1.0f - strength);
    } else if (!full) {
        dest[d] = source[d];
        dest[d + 1] = source[d + 1];
        dest[d + 2] = source[d + 2];
        return;
    }
    MP_finishPixel(dest, d, full, type, u, u * f, opacity, weight);
}
#endif

#ifndef CL_DISABLE_PixelColorIntensity
// Saturation ("Intensität" p[0][0]): each channel, lifted to 0.001..1,
// through the curve log(1 + c)^k / (ln 2)^k, the channels' sum kept, mixed in
// by the mask curve (block 1) at the pixel's luminance (combo block 2,
// geometry block 3). The lifted colour is what the blend and a pixel outside
// the geometry keep.
float MP_intensityExponent(float s)
{
    if (s < 0.5f)
        s = s * 0.25f;
    return s >= 0.5f ? (s - 0.375f) * 10.0f : s * 10.0f;
}

__kernel void MP_calcPixelColorIntensity(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const long d = ((long)y * sizex + x) * 3;
    const float3 o = MP_tex2D16intNoClip(source, (int)sizex, x, y).xyz * 0.999f + MP_EPSILON;
    const int type = MP_truncControl(params->p[2][0], 0, 1 << 20);
    const float opacity = params->p[2][1] * 0.01f;
    const int full = type > 0 || opacity < 1.0f || params->geometry_needed != 0;
    const float weight = full && params->geometry_needed
                             ? MP_calcGeometryMethodOpacity(x, y + params->y_offset, 3, params)
                             : 1.0f;
    float3 r = o;
    if (weight > 0.0f) {
        const float k = MP_intensityExponent(params->p[0][0]);
        const float3 t = MP_logCurve(o, k);
        const float S = t.x + t.y + t.z;
        const float a = S > 0.0f ? (o.x + o.y + o.z) / S : 1.0f;
        float m;
        SPLINECALL(m, params->lumr * o.x + params->lumg * o.y + params->lumb * o.z);
        const float3 e = o * (1.0f - m) + fmin(1.0f, a * t) * m;
        r = full ? MP_calcLayerMethodOpacity(type, o, e, opacity) : e;
        if (full && weight < 1.0f)
            r = MP_calcGeometryMethodBlend(o, r, weight);
    }
    dest[d] = MP_writeBack(r.x);
    dest[d + 1] = MP_writeBack(r.y);
    dest[d + 2] = MP_writeBack(r.z);
}
#endif

// Every channel from the black point lummin to the white point lummax onto
// the full scale; an empty range (a one-colour picture) keeps every value,
// as the host's table does.
__kernel void MP_calcPixelbwpoint(const uint sizex, const uint sizey, __global const ushort* source,
                                  __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const long i = ((long)y * sizex + x) * 3;
    const float d = params->lummax - params->lummin;
    if (!(d > 0.0f)) {
        dest[i] = source[i];
        dest[i + 1] = source[i + 1];
        dest[i + 2] = source[i + 2];
        return;
    }
    const float inv = 1.0f / d;
    // 1/65535 as the float 65537 / 2^32, the host table's scale.
    const float scale = 65537.0f / 4294967296.0f;
    for (int k = 0; k < 3; ++k) {
        const float v = ((float)source[i + k] * scale - params->lummin) * inv;
        dest[i + k] = v < 0.0f ? 0 : (v > 1.0f ? 65535 : (ushort)(int)(v * 65535.0f));
    }
}

// ---------------------------------------------------------------------------
// Neighbourhood denoisers. Rows and columns are those of the whole picture
// (params->width x params->height, window row y = image row y + y_offset);
// a stripe's window holds the kernel radius above and below its own rows.

// 16-bit channel of a value on the 16-bit scale: 0 below 0, 65535 above,
