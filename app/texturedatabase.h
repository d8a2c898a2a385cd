// Texture database files (".tdb"): a whole set of user textures in one file.
// A signed 32-bit count (the writer always writes 64), one presence byte
// per entry, then the 1024 x 1024 RGB888 picture of every present entry in
// entry order, all little-endian. The reader takes a file only when it is
// exactly that: a count of 1 to 64 and a length that fits its presence
// bytes to the byte.
#pragma once

#include <QByteArray>

#include <cstdint>

class QIODevice;

namespace TextureDatabase {

inline constexpr int kEntries = 64;
inline constexpr int kSide = 1024;
inline constexpr qint64 kPictureBytes = qint64(kSide) * kSide * 3;
inline constexpr qint64 kTextureFileBytes = qint64(kSide) * kSide * 6;

// Results of reading; 0 is a usable header.
inline constexpr int kNotADatabase = -3;
inline constexpr int kReadFailed = -4;

struct SHeader
{
    int count = 0;
    QByteArray presence; // count bytes, non-zero: the entry holds a picture
    int present = 0;
};

// Reads and checks the count and the presence bytes of a file of `size`
// bytes: 0, kNotADatabase (count outside 1..64, length not matching) or
// kReadFailed (the device gave fewer bytes than asked).
int ReadHeader(QIODevice& in, qint64 size, SHeader* header);

// The length a file with these presence bytes has.
qint64 ExpectedSize(int count, int present);

// Widens a picture's bytes to 16-bit values b * 257, as user texture files
// hold them.
void Widen(const unsigned char* rgb, unsigned short* out, qint64 bytes);

} // namespace TextureDatabase
