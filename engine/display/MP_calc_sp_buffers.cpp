// The painter's buffers that the engine owns and frees at release.
#include "MP_calc_sp.h"
#include "MP_settings.h"

#include <cstdio>
#include <cstdlib>

extern "C" {

void* MP_Brush_buffer = nullptr;

unsigned short* MP_SP_CreateMaskBuffer = nullptr;
int MP_SP_CreateMaskBufferSizeX = 0;
int MP_SP_CreateMaskBufferSizeY = -1;
int MP_SP_CreateMaskBufferMode = 0;

void MP_UI_ReleaseCreateMaskBuffer(void)
{
    if (MP_SP_CreateMaskBuffer) {
        free(MP_SP_CreateMaskBuffer);
        MP_SP_CreateMaskBuffer = nullptr;
    }
    // The mode stays: only the size decides whether a cached picture matches.
    MP_SP_CreateMaskBufferSizeX = 0;
    MP_SP_CreateMaskBufferSizeY = -1;
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}

} // extern "C"
