// The selective painter's hand-over record: everything the layer calculation
// needs of the painted masks, as plain values and borrowed pointers. The
// painter fills it; the operator chain and the RAW module take byte copies
// and fill in their own pictures. It owns nothing.
#pragma once

#include <stdint.h>

#define SEPA_STANDARD_COUNT 14
#define SEPA_COMPOSITE_COUNT 4
#define SEPA_TEXTURE_COUNT 16

struct SSePa_Data
{
    int32_t m_iBrushX;      // brush position in mask pixels; -1: the whole picture
    int32_t m_iBrushY;
    float m_fBrushSizeRel;  // brush diameter / 1,024
    int32_t m_iImageWidth;  // size of the three pictures
    int32_t m_iImageHeight;
    uint16_t* m_pHDRImage;    // RGB48, the series' picture before post-processing
    uint16_t* m_pSourceImage; // RGB48, the picture the layers are applied to
    uint16_t* m_pDestImage;   // RGB48 result; may be m_pSourceImage
    int32_t m_iMaskWidth;   // size of every mask and composite image
    int32_t m_iMaskHeight;

    uint16_t* m_apStandardMask[SEPA_STANDARD_COUNT];
    int32_t m_aiStandardActive[SEPA_STANDARD_COUNT];
    float m_afStandardIntensity[SEPA_STANDARD_COUNT];

    uint16_t* m_apCompositeMask[SEPA_COMPOSITE_COUNT];
    uint16_t* m_apCompositeImage[SEPA_COMPOSITE_COUNT];
    int32_t m_aiCompositeActive[SEPA_COMPOSITE_COUNT];
    float m_afCompositeIntensity[SEPA_COMPOSITE_COUNT];
    float m_afCompositeZoom[SEPA_COMPOSITE_COUNT];
    float m_afCompositeScrollH[SEPA_COMPOSITE_COUNT];
    float m_afCompositeScrollV[SEPA_COMPOSITE_COUNT];
    int32_t m_aiCompositeTiling[SEPA_COMPOSITE_COUNT];
    float m_afCompositeLuminance[SEPA_COMPOSITE_COUNT];
    int32_t m_aiCompositeAutoAspect[SEPA_COMPOSITE_COUNT];
    float m_afCompositeAspect[SEPA_COMPOSITE_COUNT];
    int32_t m_aiCompositeOriginalWidth[SEPA_COMPOSITE_COUNT];
    int32_t m_aiCompositeOriginalHeight[SEPA_COMPOSITE_COUNT];
    int32_t m_aiCompositeLayerFX[SEPA_COMPOSITE_COUNT];

    uint16_t* m_apTextureMask[SEPA_TEXTURE_COUNT];
    int32_t m_aiTextureActive[SEPA_TEXTURE_COUNT];
    float m_afTextureIntensity[SEPA_TEXTURE_COUNT];
    int32_t m_aiTextureIdx[SEPA_TEXTURE_COUNT]; // texture table slot; -1: none
    int32_t m_aiTextureQuality[SEPA_TEXTURE_COUNT];
    float m_afTextureScale[SEPA_TEXTURE_COUNT];
    float m_afTextureScaleH[SEPA_TEXTURE_COUNT];
    float m_afTextureScaleV[SEPA_TEXTURE_COUNT];
    float m_afTexturePerspectiveH[SEPA_TEXTURE_COUNT];
    float m_afTexturePerspectiveV[SEPA_TEXTURE_COUNT];
    float m_afTextureOffsetH[SEPA_TEXTURE_COUNT];
    float m_afTextureOffsetV[SEPA_TEXTURE_COUNT];
    float m_afTextureLuminance[SEPA_TEXTURE_COUNT];
    float m_afTextureContrast[SEPA_TEXTURE_COUNT];
    float m_afTextureGammaR[SEPA_TEXTURE_COUNT];
    float m_afTextureGammaG[SEPA_TEXTURE_COUNT];
    float m_afTextureGammaB[SEPA_TEXTURE_COUNT];
    float m_afTextureColorSource[SEPA_TEXTURE_COUNT];
    float m_afTextureSpecularity[SEPA_TEXTURE_COUNT];
    float m_afTextureImageStructure[SEPA_TEXTURE_COUNT];
    float m_afTextureDistortH[SEPA_TEXTURE_COUNT];
    float m_afTextureDistortV[SEPA_TEXTURE_COUNT];
    int32_t m_aiTextureLayerFX[SEPA_TEXTURE_COUNT];

#ifdef __cplusplus
    SSePa_Data() { Reset(); }
    // No brush area, no pictures, no masks; every value 0, every texture -1.
    void Reset();
    void SetImageResolution(int width, int height);
    void SetMaskResolution(int width, int height);
    // The brush's picture position and relative size; an empty brush
    // (-1, -1, 0) means the whole picture.
    void SetBrush(int x, int y, float sizeRel);
    // Every layer parameter held to its range, a value that is no number
    // replaced by the parameter's default, intensities to 0..1 and the brush
    // size to 0..1: what the engine works on, whatever a project held.
    void Sanitize();
#endif
};
