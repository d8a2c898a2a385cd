// item (x, y) computes output pixel x of window row y. Image row = y +
// params->y_offset.

// ---------------------------------------------------------------------------
// Colour-space conversion through two 3 x 3 matrices (block 3: the
// picture's RGB to XYZ, block 4: XYZ to the working RGB, row by row), in the
// host's fixed point: coefficients in 1/1024, X four times A . RGB, so both
// sides give the same 16-bit result.
__kernel void MP_calcPixelColorSpaceConversion(const uint sizex, const uint sizey, __global const ushort* source,
                                               __global ushort* dest, STRUCTTYPE Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const long i = ((long)y * sizex + x) * 3;
    const long rgb[3] = {source[i], source[i + 1], source[i + 2]};
    long X[3];
    for (int k = 0; k < 3; ++k)
        X[k] = ((long)MP_truncControl(params->p[3][3 * k] * 1024.0f, -(1 << 24), 1 << 24) * rgb[0] +
                (long)MP_truncControl(params->p[3][3 * k + 1] * 1024.0f, -(1 << 24), 1 << 24) * rgb[1] +
                (long)MP_truncControl(params->p[3][3 * k + 2] * 1024.0f, -(1 << 24), 1 << 24) * rgb[2]) >> 8;
    for (int k = 0; k < 3; ++k) {
        const long v = ((long)MP_truncControl(params->p[4][3 * k] * 1024.0f, -(1 << 24), 1 << 24) * X[0] +
                        (long)MP_truncControl(params->p[4][3 * k + 1] * 1024.0f, -(1 << 24), 1 << 24) * X[1] +
                        (long)MP_truncControl(params->p[4][3 * k + 2] * 1024.0f, -(1 << 24), 1 << 24) * X[2]) >> 12;
        dest[i + k] = (ushort)clamp(v, (long)0, (long)65535);
    }
}

