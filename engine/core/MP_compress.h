// Reversible packing of RGB48 pictures before they are zlib-compressed into
// data files, so that the compressor finds long runs of similar bytes. The
// packed form is a stored format: it has exactly the picture's size
// (width x height x 6 bytes, 16-bit values low byte first) and no header; the
// flag word that chose its steps travels beside it ("SaveMode").
//
// Flag bits, packed in the order 2, 1, 4, 8 and unpacked in the order 8, 4, 1, 2:
//   2  horizontal delta of halved values per channel and row (drops the lowest
//      bit of every value after the first of its row)
//   1  six byte planes (exact)
//   4  8 x 8 DCT of every full block of each colour plane (lossy)
//   8  as 4, then the coefficients regrouped in zigzag order across blocks
// Work in progress uses 8; data written before the key existed is read with 3.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define MP_COMPRESS_DELTA 2
#define MP_COMPRESS_BYTEPLANES 1
#define MP_COMPRESS_DCT 4
#define MP_COMPRESS_DCT_ZIGZAG 8

// Pack / unpack an RGB48 picture in place. The flags for unpacking must be
// the ones used for packing. MP_SUCCESS, MP_ZEROPOINTER, or MP_OUTOFMEMORY
// when the work buffer (width x height x 6 bytes) cannot be allocated; on any
// error the picture is left as it was. An empty picture is packed trivially.
int MP_UI_ConvertToCompress(unsigned short* buffer, int width, int height, int flags);
int MP_UI_ConvertFromCompress(unsigned short* buffer, int width, int height, int flags);

// Packs a copy: packed receives the packed form of picture, which stays as
// it was. The steps lose precision, so a picture that is saved and stays in
// use must be packed through a copy. Same results as MP_UI_ConvertToCompress.
int MP_UI_ConvertToCompressCopy(const unsigned short* picture, unsigned short* packed, int width, int height,
                                int flags);

// Forward / inverse transform of every full 8 x 8 block of one 16-bit plane of
// the given width (its row stride) and height; writes only the blocks of the
// destination. Coefficients are stored as trunc(c + 32767.5) in 0..65534 and
// read back as stored - 32767.
void Dct(const unsigned short* src, unsigned short* dst, int width, int height);
void IDct(const unsigned short* src, unsigned short* dst, int width, int height);

#ifdef __cplusplus
}
#endif
