// Texture database files (".tdb") a user picks to replace the user textures:
// the header check decides whether the file is read at all, so it has to
// hold for any bytes, including counts and presence bytes that lie.
#include "texturedatabase.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The pictures are 3 MB each: the input is the header, and its first two
    // bytes say how much picture data (in 3 KB steps: 1024 make one
    // picture) the file claims to carry beyond it.
    if (size < 2)
        return 0;
    const qint64 claimed = qint64(data[0] | data[1] << 8) * 3072;
    QByteArray bytes(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TextureDatabase::SHeader header;
    const qint64 fileSize = qint64(bytes.size()) + claimed;
    const int result = TextureDatabase::ReadHeader(in, fileSize, &header);
    if (result == 0) {
        // A header that passes describes the file to the byte.
        if (header.count < 1 || header.count > TextureDatabase::kEntries || header.presence.size() != header.count ||
            TextureDatabase::ExpectedSize(header.count, header.present) != fileSize)
            std::abort();
    } else if (result != TextureDatabase::kNotADatabase && result != TextureDatabase::kReadFailed) {
        std::abort();
    }
    return 0;
}
