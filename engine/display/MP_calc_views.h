// Views of the sequence player, the panorama viewer and the super-resolution
// compare window, rendered into display words 0xAARRGGBB that the viewer owns.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// What the super-resolution compare window hands to its renderer.
typedef struct MP_SRCOMPARE_DATA
{
    const char* title;        // UTF-8 window title, null for the default
    const char* originalText; // UTF-8 caption of the original, null for the default
    const char* resultText;   // UTF-8 caption of the processed picture, null for the default
    const unsigned short* source; // RGB48
    int32_t sourceWidth;
    int32_t sourceHeight;
    const unsigned short* enlarged; // RGB48
    int32_t enlargedWidth;
    int32_t enlargedHeight;
    unsigned int* output;
    int32_t outputWidth;
    int32_t outputHeight;
    int32_t divider; // output column
    float top, left, bottom, right; // visible region, fractions of either picture
    uint32_t mode;                  // 0..3: split or side by side, which picture left
    int32_t interpolation;          // 1 bilinear, else nearest
    float centerX, centerY;         // first view centre, fractions of the enlarged picture
} MP_SRCOMPARE_DATA;

// The frame at `position` (0 first .. 1 second picture): both pictures
// blended (blend 1) or switched at 0.5, brightened by their fusion weights by
// `strength`. 0, or -2 for a null buffer.
int MP_UI_previewSequenceBlend(int pictureWidth, int pictureHeight, const unsigned short* first,
                               const unsigned short* firstAuto, const short* firstManual,
                               const unsigned short* second, float position, float strength,
                               const unsigned short* secondAuto, const short* secondManual, int viewWidth,
                               int viewHeight, unsigned int* target, int blend);

// Film strip of thumbnails of `count` frames of one size with sprocket holes.
// 0; -1 when a working buffer cannot be allocated; -2 for no frames, a null
// frame list or target; -99 for a strip or thumbnail without pixels.
int MP_UI_previewSequenceTimeline(int pictureWidth, int pictureHeight, int stripWidth, int stripHeight, int count,
                                  const unsigned short* const* frames, unsigned int* target, int blend);

// Perspective view into an equirectangular 360-degree picture. View width
// and height are multiples of 32; rows past the last multiple are not
// written. A zoom of 0 or less draws nothing.
void MP_MT_CalcPanoramaView(int viewWidth, int viewHeight, int rowLength, int pictureWidth, int pictureHeight,
                            const unsigned short* picture, float horizontalAngle, float verticalAngle, float zoom,
                            unsigned int* target);

// The two pictures split or side by side at the divider. 0, or -2 for a null
// output, source or enlarged picture.
int MP_UI_CalcSRCompareViewBitmap(const MP_SRCOMPARE_DATA* data);

#ifdef __cplusplus
}
#endif
