// One clone correction of the stencil painter as a plain record: where it
// corrects, where it copies from, how large it is, and whether the program
// chooses the source. Positions are fractions of the picture ((0, 0) top
// left); the radius is a fraction of the picture's smaller side. The painter,
// the processing chain and the project file all exchange this record.
#pragma once

struct SStencilData
{
    static constexpr float fRADIUS_REL_MIN = 0.009f;
    static constexpr float fRADIUS_REL_MAX = 0.05f;
    static constexpr float fRADIUS_REL_SPAN = fRADIUS_REL_MAX - fRADIUS_REL_MIN;

    SStencilData() { Reset(); }
    void Reset();

    // The size sliders show a radius as a position 0..1 of its range.
    static float RadiusRelToPercent(float radius);
    static float PercentToRadiusRel(float percent);

    // Holds the record to a picture of width x height: the radius in its
    // range, the corrected spot on a pixel of the picture, the whole source
    // circle inside it. Without a picture (a side below 1) the radius is held
    // to its range and the positions to 0..1.
    void Clamp(int width, int height);
    // Values that are not finite (a damaged project) take the defaults.
    void ReplaceNonFinite();

    bool bFindBestMatch = true;
    float fRadius = 0.025f;
    float fOpacity = 1.0f;
    double dDstX = 0.5;
    double dDstY = 0.5;
    double dSrcX = 0.5;
    double dSrcY = 0.5;
};

