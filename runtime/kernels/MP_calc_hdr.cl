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

