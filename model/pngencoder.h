// The compression of PNG files. The image library has its PNG encoder
// compress the image data on one thread, with zlib's default strategy:
// a 24-megapixel 16-bit picture takes over ten seconds that way. Here the
// library writes the file without compression (its row filters and chunks
// stay as they are) and the filtered rows are compressed again in pieces
// of a fixed size on all cores, each piece primed with the 32 KiB before
// it, as one zlib stream. The pieces do not depend on the number of
// threads, so neither do the files. Filtered image rows compress better
// and much faster with run-length matching than with zlib's default
// search, so the fast and normal settings use it; the best setting keeps
// zlib's filtered strategy at level 9.
#pragma once

#include <QByteArray>

#include <vector>

namespace PngEncoder {

// A stored (uncompressed) PNG file as the same file with its image data
// compressed at `level` (1 fast, 6 normal, 9 best): the signature and the
// chunks before the image data, the compressed image data chunks and the
// chunks after them.
struct SFile
{
    QByteArray head;
    std::vector<QByteArray> data;
    QByteArray tail;
};

// False when the file is not one this can read; the caller then encodes
// the picture anew.
bool Compress(const unsigned char* png, qint64 size, int level, SFile* out);

} // namespace PngEncoder
