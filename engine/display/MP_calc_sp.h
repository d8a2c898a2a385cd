// Engine side of the selective painter that the engine's start-up and
// release reach: the colour tables built once at start-up, the colour wheel
// of the position picker, and the painter's engine-owned buffers.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// RGB-to-HSV table of the colour module: 128 levels per channel (level / 127),
// entry (r * 128 + g) * 128 + b holds hue, saturation and value as
// 65535 * component, three unsigned shorts per entry. A 16-bit colour is
// looked up by its 7-bit levels (channel >> 9).
#define MP_CM_RGB2HSV_LEVELS 128
extern unsigned short MP_CM_RGB2HSVtable[MP_CM_RGB2HSV_LEVELS * MP_CM_RGB2HSV_LEVELS * MP_CM_RGB2HSV_LEVELS * 3];
void MP_CM_CreateRGB2HSVtable(void);

// Stencil colour-direction table: cell (i, j, k) of 32 x 32 x 32 colour cells
// at i * 1024 + j * 32 + k holds the normalised direction of the cell's colour
// as 0xRRGGBB. A 16-bit colour lies in cell (R >> 11, G >> 11, B >> 11).
#define MP_STENCIL_CELLS 32
extern int MP_stencil_rgb[MP_STENCIL_CELLS * MP_STENCIL_CELLS * MP_STENCIL_CELLS];
void MP_StencilSetupTables(void);

// Colour of the point (x, y), both 0..1, on a colour wheel centred on
// (0.5, 0.5): white in the centre, the hue by the angle, black outside.
void MP_UI_PostoRGB(float* r, float* g, float* b, float x, float y);

// The painter's brush tip buffer; null while there is none. Freed with free.
extern void* MP_Brush_buffer;

// Pick reference picture of the painter (RGB48); released state: no buffer,
// size x 0 and size y -1, so that no real size matches.
extern unsigned short* MP_SP_CreateMaskBuffer;
extern int MP_SP_CreateMaskBufferSizeX;
extern int MP_SP_CreateMaskBufferSizeY;
extern int MP_SP_CreateMaskBufferMode;
void MP_UI_ReleaseCreateMaskBuffer(void);

#ifdef __cplusplus
}
#endif
