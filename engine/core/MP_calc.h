// What the engine owns besides its settings: start-up and release, the shared
// scratch buffer, the texture table, the FX mask buffer set, the clock, the
// memory and disk queries, pseudo-random numbers, and the lookup tables and
// small pictures built at start-up.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Start-up and release. MP_UI_Init runs once on the GUI thread before any
// other engine operation; MP_UI_Release once at exit, after the last one.
void MP_UI_Init(const char* texturePath, int threadCount);
void MP_UI_Release(void);

// Scratch buffer: one block for the whole program that only grows, used by
// one operation at a time. The pointer is valid until the next engine
// operation; callers check it for null and return MP_OUTOFMEMORY.
void* MP_UpdateBuffer(size_t bytes);
void MP_ClearBuffer(void);
extern void* MP_buffer;
extern uint64_t MP_buffer_size;

// Texture table. A slot number outside 0..MP_MAX_TEXTURES-1 addresses no
// slot: setters ignore it, getters give null, 0 or -1.
#define MP_MAX_TEXTURES 1024
// The texture folder handed to MP_UI_Init, zero-terminated.
#define MP_TEXTUREPATH_SIZE 2048
extern char MP_texturePath[MP_TEXTUREPATH_SIZE];
extern void* MP_texturePointer[MP_MAX_TEXTURES];
extern int MP_textureSizeX[MP_MAX_TEXTURES];
extern int MP_textureSizeY[MP_MAX_TEXTURES];
extern int MP_textureTyp[MP_MAX_TEXTURES];
extern int MP_textureItemsize[MP_MAX_TEXTURES];
extern int MP_textureNeeded[MP_MAX_TEXTURES];

void MP_UI_InitTexturesData(void);
void MP_UI_AllocTextureData(int slot, int sizeX, int sizeY, int itemSize, int type);
// Hands a malloc'ed block to the slot, which owns it from then on. The slot's
// previous block is not freed: the caller frees it first.
void MP_UI_SetTextureData(int slot, int sizeX, int sizeY, void* data, int itemSize);
void MP_UI_FreeTextureData(int slot);
void MP_UI_FreeTexturesData(void);
void MP_UI_SetTextureNeeded(int slot, int needed);
int MP_UI_GetTextureNeeded(int slot);
void* MP_UI_GetTexturePointer(int slot);
int MP_UI_GetTextureSizeX(int slot);
int MP_UI_GetTextureSizeY(int slot);
int MP_UI_GetTextureTyp(int slot);
int MP_UI_GetTextureItemsize(int slot);
double MP_UI_GetTextureMemory(void);
// The check every kernel makes on a texture slot it reads: MP_SUCCESS when
// the slot holds a picture of at least one texel, else MP_EMPTYTEXTURE, and
// the slot is remembered for MP_UI_GetEmptyTextureSlot.
int MP_CheckTextureSlot(int slot);
// For a kernel whose slot holds no picture it can use (empty, or of another
// form than the kernel reads): remembers the slot, returns MP_EMPTYTEXTURE.
int MP_UnusableTextureSlot(int slot);
// The slot last found empty or unusable by a kernel; -1 for none.
int MP_UI_GetEmptyTextureSlot(void);
// The texels of a slot that a kernel can sample: a picture of `itemSize`
// bytes a texel (3 RGB888, 6 RGB48) and of at least minWidth x minHeight
// texels (at least one). Its size goes to *width and *height; anything else
// gives null and the slot is remembered as with MP_UnusableTextureSlot.
const void* MP_UsableTexture(int slot, int itemSize, int minWidth, int minHeight, int* width, int* height);

// FX mask buffer set: the picture of the mask operators (RGB48) with its mask
// and a work buffer (Grey16 each). Width and height are 0 while it is freed.
void MP_FXMaskBufferCreate(unsigned width, unsigned height);
void MP_FXMaskBufferFree(void);
unsigned short* MP_FXMaskBufferGetImage(void);
unsigned short* MP_FXMaskBufferGetMask(void);
unsigned short* MP_FXMaskBufferGetCalcBuffer(void);
int MP_FXMaskBufferGetWidth(void);
int MP_FXMaskBufferGetHeight(void);

// Clock, in milliseconds. Stamps mean nothing alone: compare them only
// through MP_UI_CalcTimeDifference.
double MP_UI_GetActualTime(void);
double MP_UI_CalcTimeDifference(double stamp);
void MP_UI_SetTime(void);
double MP_UI_GetTimeDifference(void);

// Memory and disk. Null out pointers are skipped.
void MP_UI_GetMemoryInformation(float* totalMB, float* availableMB);
// The arithmetic of MP_UI_GetMemoryInformation for a physical memory size.
void MP_MemoryInformationFromBytes(uint64_t bytes, float* totalMB, float* availableMB);
void MP_UI_GetDiskSpaceInformationInGB(const char* path, double* totalGB, double* freeGB);

// How many width x height x bytesPerPixel buffers (plus 64 KiB) can be
// allocated, 1..32; tried with real allocations that are freed at once.
int MP_UI_getPossibleThreadsFromMemorySize(unsigned width, unsigned height, unsigned bytesPerPixel);
// Non-zero when a block of the given size could be allocated.
typedef int (*MP_AllocationProbe)(uint64_t bytes);
// The count for buffers of bufferBytes each; a null probe allocates for real.
int MP_CountBuffersThatFit(uint64_t bufferBytes, MP_AllocationProbe probe);

// Pseudo-random numbers 0..32767. The sequence is part of the results:
// effects set the seed to a fixed value to get the same noise every time.
#define MP_ARRAYRANDOM_COUNT 1024
extern int MP_randomseed;
extern int MP_arrayrandomseed[MP_ARRAYRANDOM_COUNT];
int MP_rand(void);
void MP_UI_SetRandomSeed(int seed);
int MP_UI_GetRandomSeed(void);
void MP_UI_SetNewRandomSeed(void);
// One stream per parallel stripe; index 0..MP_ARRAYRANDOM_COUNT-1 is the
// caller's limit.
int MP_ArrayRand(int index);
void MP_UI_SetArrayRandomSeed(int index, int seed);

// Lookup tables filled by MP_UI_Init, indexed by a 16-bit value i that stands
// for i / 65535. Entries past 65535 stay 0.
#define MP_LOOKUP_TABLE_SIZE 65664
extern float MP_exp_table[MP_LOOKUP_TABLE_SIZE];  // e^(-i/65535)
extern float MP_sqrt_table[MP_LOOKUP_TABLE_SIZE]; // sqrt(i/65535)
extern float MP_qurt_table[MP_LOOKUP_TABLE_SIZE]; // fourth root of i/65535
extern float MP_log2_table[MP_LOOKUP_TABLE_SIZE]; // log2(1 + i/65535), entry 0 is 0.001
// Clamps a signed sum of -65536..65535 to -32767..32767: index = sum + 65536.
#define MP_BRTEMP_TABLE_SIZE 131072
extern short MP_brtemp_table[MP_BRTEMP_TABLE_SIZE];

// Backgrounds of the position picker (RGB48): the colour circle behind a
// colour choice and the Mandelbrot picture behind a Mandelbrot position.
#define MP_COLORCIRCLE_SIZE 80
#define MP_MANDELBROT_SIZE 250
extern unsigned short MP_pic_colorcicle[MP_COLORCIRCLE_SIZE * MP_COLORCIRCLE_SIZE * 3];
extern unsigned short MP_pic_mandelbrot[MP_MANDELBROT_SIZE * MP_MANDELBROT_SIZE * 3];

#ifdef __cplusplus
}
#endif
