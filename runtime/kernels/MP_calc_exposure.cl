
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
