// A PNG that claims a picture size in its header and holds one row of
// pixels: the fixture for pictures too large to load.
#pragma once

#include <QByteArray>

namespace TestSupport {

// The CRC-32 of PNG chunks.
inline quint32 PngCrc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The signature, the header of an 8-bit RGB picture of width x height and
// one row of a zlib stream.
inline QByteArray PngHeader(quint32 width, quint32 height)
{
    auto be32 = [](quint32 v) {
        const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    auto chunk = [&](const QByteArray& kind, const QByteArray& data) {
        return be32(quint32(data.size())) + kind + data + be32(PngCrc32(kind + data));
    };
    const QByteArray header = be32(width) + be32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // qCompress puts the length in front of the zlib stream.
    const QByteArray row = qCompress(QByteArray(1 + 3 * 1000, '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", row) + chunk("IEND", {});
}

} // namespace TestSupport
