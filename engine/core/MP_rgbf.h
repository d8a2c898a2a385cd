// One colour of three float channels, 0.0 to 1.0 inside the kernels; the
// value the per-pixel blend helpers return.
#pragma once

typedef struct MP_RGBf
{
    float r;
    float g;
    float b;
} MP_RGBf;
