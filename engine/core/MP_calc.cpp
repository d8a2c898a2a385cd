#include "MP_calc.h"

#include "MP_alloc.h"
#include "MP_zoom.h"
#include "MP_geometry.h"
#include "MP_calc_artworkfx_fractal.h"
#include "MP_calc_mask.h"
#include "MP_calc_sp.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_tmcolormap.h"

#include "systeminfo.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

bool validSlot(int slot)
{
    return slot >= 0 && slot < MP_MAX_TEXTURES;
}

// Byte count of a w x h x itemSize block, or -1 when a size is negative or
// the product does not fit.
int64_t blockBytes(int64_t w, int64_t h, int64_t itemSize)
{
    if (w < 0 || h < 0 || itemSize < 0)
        return -1;
    int64_t r;
    if (__builtin_mul_overflow(w, h, &r) || __builtin_mul_overflow(r, itemSize, &r))
        return -1;
    return r;
}

uint64_t saturatingMul(uint64_t a, uint64_t b)
{
    uint64_t r;
    return __builtin_mul_overflow(a, b, &r) ? UINT64_MAX : r;
}

uint64_t saturatingAdd(uint64_t a, uint64_t b)
{
    uint64_t r;
    return __builtin_add_overflow(a, b, &r) ? UINT64_MAX : r;
}

// Called through a volatile pointer so that the compiler cannot drop a
// malloc/free pair whose result is only tested for null.
void* (*volatile s_malloc)(size_t) = malloc;

int probeByAllocation(uint64_t bytes)
{
    if (bytes > SIZE_MAX)
        return 0;
    void* p = s_malloc(static_cast<size_t>(bytes));
    if (!p)
        return 0;
    free(p);
    return 1;
}

Platform::MonotonicTime s_referenceTime;

int nextRandom(int* seed)
{
    // Signed 32-bit step with wrap-around, done in unsigned arithmetic where
    // the wrap is defined.
    *seed = static_cast<int>(static_cast<uint32_t>(*seed) * 214013u + 2531011u);
    return (*seed >> 16) & 0x7FFF;
}

void buildLookupTables()
{
    for (int i = 0; i < 65536; ++i) {
        const float x = static_cast<float>(i) / 65535.0f;
        MP_exp_table[i] = MP_exp(-x);
        MP_sqrt_table[i] = MP_sqrt(x);
        MP_qurt_table[i] = MP_sqrt(MP_sqrt(x));
        const float l = MP_log2(1.0f + x);
        // Kernels divide by this table; entry 0 must not be 0.
        MP_log2_table[i] = l <= 0.0f ? 0.001f : l;
    }
    for (int i = 0; i < MP_BRTEMP_TABLE_SIZE; ++i)
        MP_brtemp_table[i] = static_cast<short>(MP_iclamp(i - 65536, -32767, 32767));
}

void buildColorCircle()
{
    const int n = MP_COLORCIRCLE_SIZE;
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < n; ++k) {
            float r, g, b;
            MP_UI_PostoRGB(&r, &g, &b, static_cast<float>(k) / static_cast<float>(n),
                           static_cast<float>(i) / static_cast<float>(n));
            unsigned short* px = MP_pic_colorcicle + (static_cast<size_t>(i) * n + k) * 3;
            px[0] = static_cast<unsigned short>(static_cast<int>(65535.0f * r));
            px[1] = static_cast<unsigned short>(static_cast<int>(65535.0f * g));
            px[2] = static_cast<unsigned short>(static_cast<int>(65535.0f * b));
        }
    }
}

// The position picker's backdrop: the fractal kernel at its operator's
// defaults, no blend, in place. A cancel pending at start leaves it black.
void renderMandelbrotPicker()
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.previewscalingfactor = 1.0f;
    params.unit_kernel_multiplier = 1.0f;
    MP_MandelbrotDefaults(&params);
    MP_calcPixelMandelbrot(MP_MANDELBROT_SIZE, MP_MANDELBROT_SIZE, MP_pic_mandelbrot, MP_pic_mandelbrot, 6, 6,
                           &params);
}

} // namespace

extern "C" {

void* MP_buffer = nullptr;
uint64_t MP_buffer_size = 0;

char MP_texturePath[MP_TEXTUREPATH_SIZE];
void* MP_texturePointer[MP_MAX_TEXTURES];
int MP_textureSizeX[MP_MAX_TEXTURES];
int MP_textureSizeY[MP_MAX_TEXTURES];
int MP_textureTyp[MP_MAX_TEXTURES];
int MP_textureItemsize[MP_MAX_TEXTURES];
int MP_textureNeeded[MP_MAX_TEXTURES];

unsigned short* MP_fxmask_imagebuffer = nullptr;
unsigned short* MP_fxmask_maskbuffer = nullptr;
unsigned short* MP_fxmask_calcbuffer = nullptr;
int MP_fxmask_width = 0;
int MP_fxmask_height = 0;

int MP_randomseed = 0x7F3DCB49;
int MP_arrayrandomseed[MP_ARRAYRANDOM_COUNT];

float MP_exp_table[MP_LOOKUP_TABLE_SIZE];
float MP_sqrt_table[MP_LOOKUP_TABLE_SIZE];
float MP_qurt_table[MP_LOOKUP_TABLE_SIZE];
float MP_log2_table[MP_LOOKUP_TABLE_SIZE];
short MP_brtemp_table[MP_BRTEMP_TABLE_SIZE];
unsigned short MP_pic_colorcicle[MP_COLORCIRCLE_SIZE * MP_COLORCIRCLE_SIZE * 3];
unsigned short MP_pic_mandelbrot[MP_MANDELBROT_SIZE * MP_MANDELBROT_SIZE * 3];

void MP_UI_Init(const char* texturePath, int threadCount)
{
    // The folder must fit the fixed buffer with its terminating zero; a
    // longer path is cut rather than written past the buffer.
    size_t len = 0;
    if (texturePath) {
        while (len < MP_TEXTUREPATH_SIZE - 1 && texturePath[len] != '\0') {
            MP_texturePath[len] = texturePath[len];
            ++len;
        }
    }
    MP_texturePath[len] = '\0';

    MP_UI_SetIdealThreadCount(threadCount);
    MP_UI_SetTime();
    MP_SetStartupSettings();
    MP_CM_CreateRGB2HSVtable();

    MP_geometryFreeBuffers();
    MP_UI_InitTexturesData();
    buildLookupTables();
    MP_StencilSetupTables();
    MP_UI_CalcZoomTable(1);
    buildColorCircle();
    renderMandelbrotPicker();
    // The colour map's detail protection needs the mask kernels' detail
    // picture; the kernel runtime cannot reach them by itself.
    MP_SetTMColmapDetailFunc(&MP_Mask_ColmapDetail);
}

void MP_UI_Release(void)
{
    MP_ClearBuffer();
    MP_UI_FreeTexturesData();
    MP_geometryFreeBuffers();
    free(MP_Brush_buffer);
    MP_Brush_buffer = nullptr;
    MP_UI_ReleaseCreateMaskBuffer();
    MP_FXMaskBufferFree();
}

void* MP_UpdateBuffer(size_t bytes)
{
    if (MP_buffer_size >= bytes)
        return MP_buffer;
    // Growing loses the contents: the buffer is scratch space of one operation.
    // Through the engine's allocator, so that a test can make it fail.
    free(MP_buffer);
    MP_buffer = bytes ? MP_malloc(bytes) : nullptr;
    // A failed growth records no size, so a later, smaller request tries
    // again instead of failing for as long as the big request is remembered.
    MP_buffer_size = MP_buffer ? bytes : 0;
    return MP_buffer;
}

void MP_ClearBuffer(void)
{
    free(MP_buffer);
    MP_buffer = nullptr;
    MP_buffer_size = 0;
}

void MP_UI_InitTexturesData(void)
{
    for (int i = 0; i < MP_MAX_TEXTURES; ++i) {
        MP_texturePointer[i] = nullptr;
        MP_textureNeeded[i] = 0;
        MP_textureSizeX[i] = -1;
        MP_textureSizeY[i] = -1;
        MP_textureTyp[i] = 0;
        MP_textureItemsize[i] = 0;
    }
}

void MP_UI_AllocTextureData(int slot, int sizeX, int sizeY, int itemSize, int type)
{
    if (!validSlot(slot))
        return;
    MP_UI_FreeTextureData(slot);
    const int64_t bytes = blockBytes(sizeX, sizeY, itemSize);
    if (bytes < 0)
        return;
    void* p = malloc(static_cast<size_t>(bytes));
    if (!p)
        return;
    MP_texturePointer[slot] = p;
    MP_textureSizeX[slot] = sizeX;
    MP_textureSizeY[slot] = sizeY;
    MP_textureTyp[slot] = type;
    MP_textureItemsize[slot] = itemSize;
}

void MP_UI_SetTextureData(int slot, int sizeX, int sizeY, void* data, int itemSize)
{
    if (!validSlot(slot))
        return;
    MP_texturePointer[slot] = data;
    MP_textureSizeX[slot] = sizeX;
    MP_textureSizeY[slot] = sizeY;
    MP_textureItemsize[slot] = itemSize;
}

void MP_UI_FreeTextureData(int slot)
{
    if (!validSlot(slot) || !MP_texturePointer[slot])
        return;
    free(MP_texturePointer[slot]);
    MP_texturePointer[slot] = nullptr;
    MP_textureSizeX[slot] = -1;
    MP_textureSizeY[slot] = -1;
    MP_textureTyp[slot] = -1;
    MP_textureItemsize[slot] = 0;
}

void MP_UI_FreeTexturesData(void)
{
    // Type, item size and the needed flag stay: the loader reloads the
    // needed slots with the same kind of texture.
    for (int i = 0; i < MP_MAX_TEXTURES; ++i) {
        free(MP_texturePointer[i]);
        MP_texturePointer[i] = nullptr;
        MP_textureSizeX[i] = -1;
        MP_textureSizeY[i] = -1;
    }
}

void MP_UI_SetTextureNeeded(int slot, int needed)
{
    if (validSlot(slot))
        MP_textureNeeded[slot] = needed;
}

int MP_UI_GetTextureNeeded(int slot)
{
    return validSlot(slot) ? MP_textureNeeded[slot] : 0;
}

void* MP_UI_GetTexturePointer(int slot)
{
    return validSlot(slot) ? MP_texturePointer[slot] : nullptr;
}

namespace {
int MP_emptyTextureSlot = -1;
}

int MP_CheckTextureSlot(int slot)
{
    if (MP_UI_GetTexturePointer(slot) && MP_UI_GetTextureSizeX(slot) > 0 && MP_UI_GetTextureSizeY(slot) > 0)
        return MP_SUCCESS;
    return MP_UnusableTextureSlot(slot);
}

int MP_UnusableTextureSlot(int slot)
{
    MP_emptyTextureSlot = slot;
    return MP_EMPTYTEXTURE;
}

const void* MP_UsableTexture(int slot, int itemSize, int minWidth, int minHeight, int* width, int* height)
{
    *width = MP_UI_GetTextureSizeX(slot);
    *height = MP_UI_GetTextureSizeY(slot);
    const void* texels = MP_UI_GetTexturePointer(slot);
    if (!texels || MP_UI_GetTextureItemsize(slot) != itemSize || *width < (minWidth > 1 ? minWidth : 1) ||
        *height < (minHeight > 1 ? minHeight : 1))
    {
        MP_UnusableTextureSlot(slot);
        return nullptr;
    }
    return texels;
}

int MP_UI_GetEmptyTextureSlot(void)
{
    return MP_emptyTextureSlot;
}

int MP_UI_GetTextureSizeX(int slot)
{
    return validSlot(slot) ? MP_textureSizeX[slot] : -1;
}

int MP_UI_GetTextureSizeY(int slot)
{
    return validSlot(slot) ? MP_textureSizeY[slot] : -1;
}

int MP_UI_GetTextureTyp(int slot)
{
    return validSlot(slot) ? MP_textureTyp[slot] : -1;
}

int MP_UI_GetTextureItemsize(int slot)
{
    return validSlot(slot) ? MP_textureItemsize[slot] : -1;
}

double MP_UI_GetTextureMemory(void)
{
    double sum = 0.0;
    for (int i = 0; i < MP_MAX_TEXTURES; ++i) {
        if (MP_texturePointer[i])
            sum += static_cast<double>(MP_textureSizeY[i]) * static_cast<double>(MP_textureSizeX[i]) *
                   static_cast<double>(MP_textureItemsize[i]);
    }
    return sum;
}

void MP_FXMaskBufferCreate(unsigned width, unsigned height)
{
    // A complete set of this size is kept (the running mask lives on); a set
    // made for another picture is replaced, since every user of the buffers
    // writes width x height values into them.
    if (MP_fxmask_imagebuffer && MP_fxmask_maskbuffer && MP_fxmask_calcbuffer &&
        static_cast<unsigned>(MP_fxmask_width) == width && static_cast<unsigned>(MP_fxmask_height) == height)
        return;
    MP_FXMaskBufferFree();
    const uint64_t pixels = static_cast<uint64_t>(width) * height;
    if (width > INT_MAX || height > INT_MAX || pixels > SIZE_MAX / 6)
        return;
    MP_fxmask_imagebuffer = static_cast<unsigned short*>(malloc(static_cast<size_t>(pixels) * 6));
    MP_fxmask_maskbuffer = static_cast<unsigned short*>(malloc(static_cast<size_t>(pixels) * 2));
    MP_fxmask_calcbuffer = static_cast<unsigned short*>(malloc(static_cast<size_t>(pixels) * 2));
    MP_fxmask_width = static_cast<int>(width);
    MP_fxmask_height = static_cast<int>(height);
    if (!MP_fxmask_imagebuffer || !MP_fxmask_maskbuffer || !MP_fxmask_calcbuffer) {
        MP_FXMaskBufferFree();
        return;
    }
    // A new mask selects everything.
    memset(MP_fxmask_maskbuffer, 0xFF, static_cast<size_t>(pixels) * 2);
}

void MP_FXMaskBufferFree(void)
{
    free(MP_fxmask_imagebuffer);
    free(MP_fxmask_maskbuffer);
    free(MP_fxmask_calcbuffer);
    MP_fxmask_imagebuffer = MP_fxmask_maskbuffer = MP_fxmask_calcbuffer = nullptr;
    MP_fxmask_width = 0;
    MP_fxmask_height = 0;
}

unsigned short* MP_FXMaskBufferGetImage(void) { return MP_fxmask_imagebuffer; }
unsigned short* MP_FXMaskBufferGetMask(void) { return MP_fxmask_maskbuffer; }
unsigned short* MP_FXMaskBufferGetCalcBuffer(void) { return MP_fxmask_calcbuffer; }
int MP_FXMaskBufferGetWidth(void) { return MP_fxmask_width; }
int MP_FXMaskBufferGetHeight(void) { return MP_fxmask_height; }

double MP_UI_GetActualTime(void)
{
    const Platform::MonotonicTime t = Platform::monotonicNow();
    return static_cast<double>(t.seconds) * 1000.0 + static_cast<double>(t.microseconds) / 1000.0;
}

double MP_UI_CalcTimeDifference(double stamp)
{
    return MP_UI_GetActualTime() - stamp;
}

void MP_UI_SetTime(void)
{
    s_referenceTime = Platform::monotonicNow();
}

double MP_UI_GetTimeDifference(void)
{
    const Platform::MonotonicTime now = Platform::monotonicNow();
    return static_cast<double>(now.seconds - s_referenceTime.seconds) * 1000.0 +
           static_cast<double>(now.microseconds - s_referenceTime.microseconds) / 1000.0;
}

void MP_MemoryInformationFromBytes(uint64_t bytes, float* totalMB, float* availableMB)
{
    const float total = static_cast<float>(static_cast<double>(bytes) / 1048576.0);
    // The larger the machine, the larger the share the program may plan with.
    float fraction;
    if (total < 8192.0f)
        fraction = 0.5f;
    else if (total < 16384.0f)
        fraction = 0.65f;
    else if (total < 32768.0f)
        fraction = 0.75f;
    else if (total < 65536.0f)
        fraction = 0.85f;
    else
        fraction = 0.92f;
    float available = total * fraction;
    if (available < 1024.0f)
        available = 1024.0f;
    if (totalMB)
        *totalMB = total;
    if (availableMB)
        *availableMB = available;
}

void MP_UI_GetMemoryInformation(float* totalMB, float* availableMB)
{
    if (totalMB)
        *totalMB = 4095.0f;
    if (availableMB)
        *availableMB = 2047.0f;
    const auto bytes = Platform::physicalMemoryBytes();
    if (!bytes)
        return;
    MP_MemoryInformationFromBytes(*bytes, totalMB, availableMB);
}

void MP_UI_GetDiskSpaceInformationInGB(const char* path, double* totalGB, double* freeGB)
{
    const auto stats = Platform::fileSystemStatistics(path);
    const double gib = 1073741824.0;
    double total = -1.0;
    double free = -1.0;
    if (stats) {
        total = static_cast<double>(stats->fragmentSize) * static_cast<double>(stats->totalBlocks) / gib;
        free = static_cast<double>(stats->fragmentSize) * static_cast<double>(stats->freeBlocks) / gib;
    }
    if (totalGB)
        *totalGB = total;
    if (freeGB)
        *freeGB = free;
}

int MP_CountBuffersThatFit(uint64_t bufferBytes, MP_AllocationProbe probe)
{
    if (!probe)
        probe = probeByAllocation;
    // Two buffers plus 64 KiB first, then one buffer more per step.
    uint64_t size = saturatingAdd(saturatingMul(bufferBytes, 2), 65536);
    int count = 1;
    for (int i = 2; i <= 32; ++i) {
        if (!probe(size))
            break;
        count = i;
        size = saturatingAdd(size, bufferBytes);
    }
    return count;
}

int MP_UI_getPossibleThreadsFromMemorySize(unsigned width, unsigned height, unsigned bytesPerPixel)
{
    // Sizes saturate rather than wrap, so that an absurd request finds no
    // memory instead of a small wrapped size that fits.
    const uint64_t a = saturatingMul(saturatingMul(width, height), bytesPerPixel);
    return MP_CountBuffersThatFit(a, nullptr);
}

int MP_rand(void)
{
    return nextRandom(&MP_randomseed);
}

void MP_UI_SetRandomSeed(int seed)
{
    MP_randomseed = seed;
}

int MP_UI_GetRandomSeed(void)
{
    return MP_randomseed;
}

void MP_UI_SetNewRandomSeed(void)
{
    MP_randomseed = MP_rand();
}

int MP_ArrayRand(int index)
{
    return nextRandom(&MP_arrayrandomseed[index]);
}

void MP_UI_SetArrayRandomSeed(int index, int seed)
{
    MP_arrayrandomseed[index] = seed;
}

} // extern "C"
