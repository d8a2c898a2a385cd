/*
 * Checks the head of a texture set against the length of the whole file before its pictures are
 * read, and widens picture bytes to 16 bits. ReadHeader reads from the device's current position,
 * which must be the file's start.
 */
#include "texturedatabase.h"

#include <QIODevice>

#include <cstring>

namespace TextureDatabase {

qint64 ExpectedSize(int count, int present)
{
    // 64 entries with 2 pictures give 4 + 64 + 2 * 3145728 = 6291524 bytes.
    return 4 + qint64(count) + qint64(present) * kPictureBytes;
}

int ReadHeader(QIODevice& in, qint64 size, SHeader* header)
{
    *header = SHeader{};
    if (size < 4)
        return kNotADatabase;
    unsigned char raw[4];
    if (in.read(reinterpret_cast<char*>(raw), 4) != 4)
        return kReadFailed;
    const std::int32_t count =
        std::int32_t(std::uint32_t(raw[0]) | std::uint32_t(raw[1]) << 8 | std::uint32_t(raw[2]) << 16 |
                     std::uint32_t(raw[3]) << 24);
    // The count is bounded before it sizes the presence array; a set top bit makes it negative, so
    // it fails here too.
    if (count < 1 || count > kEntries || size < 4 + qint64(count))
        return kNotADatabase;
    QByteArray presence(count, '\0');
    if (in.read(presence.data(), count) != count)
        return kReadFailed;
    int present = 0;
    for (char c : presence)
        present += c != 0 ? 1 : 0;
    if (size != ExpectedSize(count, present))
        return kNotADatabase;
    header->count = count;
    header->presence = presence;
    header->present = present;
    return 0;
}

void Widen(const unsigned char* rgb, unsigned short* out, qint64 bytes)
{
    for (qint64 i = 0; i < bytes; ++i)
        out[i] = static_cast<unsigned short>(rgb[i] << 8 | rgb[i]);
}

} // namespace TextureDatabase
