#include "pngencoder.h"

#include "MP_settings.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

namespace {

// A piece per 4 MiB of filtered rows: enough pieces for every core of a
// 24-megapixel picture, and little lost to the pieces' joins. Each piece's
// output becomes one image data chunk.
constexpr std::size_t kPieceBytes = std::size_t(4) << 20;
constexpr std::size_t kWindow = 32768;

struct SPiece
{
    const Bytef* in = nullptr;
    std::size_t size = 0;
    bool last = false;
    std::vector<Bytef> out;
    uLong adler = 0;
    bool ok = false;
};

void CompressPiece(SPiece& piece, const Bytef* start, int level)
{
    z_stream z{};
    const bool best = level >= 9;
    // Raw deflate: the pieces are parts of one stream whose header and
    // check sum are written around them.
    if (deflateInit2(&z, best ? 9 : 1, Z_DEFLATED, -15, 9, best ? Z_FILTERED : Z_RLE) != Z_OK)
        return;
    const std::size_t dictionary = std::min<std::size_t>(kWindow, std::size_t(piece.in - start));
    if (dictionary && deflateSetDictionary(&z, piece.in - dictionary, uInt(dictionary)) != Z_OK) {
        deflateEnd(&z);
        return;
    }
    piece.out.resize(deflateBound(&z, uLong(piece.size)) + 16);
    z.next_in = const_cast<Bytef*>(piece.in);
    z.avail_in = uInt(piece.size);
    z.next_out = piece.out.data();
    z.avail_out = uInt(piece.out.size());
    // A piece other than the last ends on a byte boundary (an empty stored
    // block), where the next one's output can follow.
    const int result = deflate(&z, piece.last ? Z_FINISH : Z_SYNC_FLUSH);
    piece.ok = (piece.last ? result == Z_STREAM_END : result == Z_OK) && z.avail_in == 0 && z.avail_out > 0;
    piece.out.resize(piece.out.size() - z.avail_out);
    deflateEnd(&z);
    piece.adler = adler32(adler32(0, nullptr, 0), piece.in, uInt(piece.size));
}

// An image data chunk of `before`, the bytes and `after`.
QByteArray DataChunk(const QByteArray& before, const std::vector<Bytef>& bytes, const QByteArray& after)
{
    const std::size_t size = std::size_t(before.size()) + bytes.size() + std::size_t(after.size());
    QByteArray chunk(int(12 + size), '\0');
    auto* p = reinterpret_cast<uchar*>(chunk.data());
    qToBigEndian(std::uint32_t(size), p);
    std::memcpy(p + 4, "IDAT", 4);
    uchar* data = p + 8;
    std::memcpy(data, before.constData(), std::size_t(before.size()));
    if (!bytes.empty())
        std::memcpy(data + before.size(), bytes.data(), bytes.size());
    std::memcpy(data + before.size() + bytes.size(), after.constData(), std::size_t(after.size()));
    qToBigEndian(std::uint32_t(crc32(crc32(0, nullptr, 0), p + 4, uInt(4 + size))), p + 8 + size);
    return chunk;
}

// The number of bytes of filtered rows the header's picture has: a filter
// byte and the packed samples per row, for each pass of an interlaced one.
std::size_t RowBytes(const unsigned char* ihdr)
{
    const std::uint64_t w = qFromBigEndian<std::uint32_t>(ihdr);
    const std::uint64_t h = qFromBigEndian<std::uint32_t>(ihdr + 4);
    const unsigned depth = ihdr[8], type = ihdr[9], interlace = ihdr[12];
    static constexpr unsigned channels[7] = {1, 0, 3, 1, 2, 0, 4};
    if (type > 6 || !channels[type] || !w || !h)
        return 0;
    const std::uint64_t bits = std::uint64_t(channels[type]) * depth;
    const auto rows = [bits](std::uint64_t pw, std::uint64_t ph) { return pw && ph ? ph * (1 + (pw * bits + 7) / 8) : 0; };
    if (!interlace)
        return std::size_t(rows(w, h));
    static constexpr unsigned x0[7] = {0, 4, 0, 2, 0, 1, 0}, dx[7] = {8, 8, 4, 4, 2, 2, 1};
    static constexpr unsigned y0[7] = {0, 0, 4, 0, 2, 0, 1}, dy[7] = {8, 8, 8, 4, 4, 2, 2};
    std::uint64_t total = 0;
    for (int pass = 0; pass < 7; ++pass)
        total += rows((w + dx[pass] - 1 - x0[pass]) / dx[pass], (h + dy[pass] - 1 - y0[pass]) / dy[pass]);
    return std::size_t(total);
}

// The filtered rows of the stored file's image data chunks.
bool StoredRows(const unsigned char* png, qint64 first, qint64 end, std::vector<Bytef>* rows)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    int result = Z_OK;
    for (qint64 at = first; at < end && result == Z_OK;) {
        const std::uint32_t length = qFromBigEndian<std::uint32_t>(png + at);
        z.next_in = const_cast<Bytef*>(png + at + 8);
        z.avail_in = length;
        while (z.avail_in > 0 && result == Z_OK) {
            // The output window moves on in steps that fit zlib's counters.
            const std::size_t left = rows->size() - std::size_t(z.total_out);
            if (!left)
                return inflateEnd(&z), false;
            z.next_out = rows->data() + z.total_out;
            z.avail_out = uInt(std::min<std::size_t>(left, std::size_t(1) << 30));
            result = inflate(&z, Z_NO_FLUSH);
        }
        at += 12 + qint64(length);
    }
    const bool whole = result == Z_STREAM_END && z.total_out == rows->size();
    inflateEnd(&z);
    return whole;
}

} // namespace

namespace PngEncoder {

bool Compress(const unsigned char* png, qint64 size, int level, SFile* out)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 33 || std::memcmp(png, signature, 8) != 0)
        return false;
    // The image data chunks follow one another, between the head and the tail.
    qint64 first = -1, end = -1;
    for (qint64 at = 8; at + 12 <= size;) {
        const qint64 next = at + 12 + qint64(qFromBigEndian<std::uint32_t>(png + at));
        if (next > size)
            return false;
        const bool data = std::memcmp(png + at + 4, "IDAT", 4) == 0;
        if (data && first < 0)
            first = at;
        if (!data && first >= 0 && end < 0)
            end = at;
        at = next;
    }
    // The header chunk comes first; its size says how many rows there are.
    if (first < 0 || end < 0 || std::memcmp(png + 12, "IHDR", 4) != 0 || qFromBigEndian<std::uint32_t>(png + 8) != 13)
        return false;
    const std::size_t bytes = RowBytes(png + 16);
    if (!bytes || bytes > (std::size_t(1) << 40))
        return false;
    std::vector<Bytef> rows(bytes);
    if (!StoredRows(png, first, end, &rows))
        return false;

    const std::size_t pieces = (rows.size() + kPieceBytes - 1) / kPieceBytes;
    std::vector<SPiece> parts(pieces);
    for (std::size_t i = 0; i < pieces; ++i) {
        parts[i].in = rows.data() + i * kPieceBytes;
        parts[i].size = std::min(kPieceBytes, rows.size() - i * kPieceBytes);
        parts[i].last = i + 1 == pieces;
    }
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < pieces;)
            CompressPiece(parts[i], rows.data(), level);
    };
    const std::size_t threads = std::clamp<std::size_t>(std::size_t(MP_UI_GetIdealThreadCount()), 1, pieces);
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
    for (const SPiece& piece : parts)
        if (!piece.ok)
            return false;

    // One zlib stream over the chunks: its header (the level class in the
    // check bits), the pieces and the Adler-32 sum of all rows.
    const QByteArray header = QByteArray::fromHex(level >= 9 ? "78da" : "7801");
    uLong adler = adler32(0, nullptr, 0);
    for (const SPiece& piece : parts)
        adler = adler32_combine(adler, piece.adler, z_off_t(piece.size));
    QByteArray check(4, '\0');
    qToBigEndian(std::uint32_t(adler), check.data());
    out->head = QByteArray(reinterpret_cast<const char*>(png), int(first));
    out->tail = QByteArray(reinterpret_cast<const char*>(png + end), int(size - end));
    out->data.clear();
    for (std::size_t i = 0; i < pieces; ++i) {
        out->data.push_back(DataChunk(i == 0 ? header : QByteArray(), parts[i].out,
                                      parts[i].last ? check : QByteArray()));
        parts[i].out = {};
    }
    return true;
}

} // namespace PngEncoder
