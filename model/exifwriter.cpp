#include "exifwriter.h"

#include <FreeImage.h>

#include <QFile>
#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::uint16_t kOrientation = 0x0112;
constexpr std::uint16_t kSoftware = 0x0131;
// What the image library's RAW reader puts as the artist of a file that
// names none.
constexpr char kUnknownArtist[] = "unknown";
constexpr std::uint16_t kExifPointer = 0x8769;
constexpr std::uint16_t kGpsPointer = 0x8825;
constexpr std::uint16_t kInteropPointer = 0xA005;
constexpr std::uint16_t kMakerNote = 0x927C;
constexpr std::uint16_t kPixelXDimension = 0xA002;
constexpr std::uint16_t kPixelYDimension = 0xA003;
constexpr std::uint16_t kTypeAscii = 2;
constexpr std::uint16_t kTypeShort = 3;
constexpr std::uint16_t kTypeLong = 4;

// First-directory tags that describe the file's own image data, or that the
// library writes itself (XMP, IPTC, ICC): never copied from the camera's.
constexpr std::uint16_t kStructureTags[] = {
    254, 255, 256, 257, 258, 259, 262, 263, 266, 273, 277, 278, 279, 280, 281, 284, 288, 289, 290, 291,
    292, 293, 317, 318, 319, 320, 322, 323, 324, 325, 330, 332, 338, 339, 340, 341, 347, 512, 513, 514,
    515, 517, 518, 519, 520, 521, 529, 530, 531, 532, 700, 33723, 34675, kExifPointer, kGpsPointer,
    kInteropPointer, kMakerNote};

bool IsStructureTag(std::uint16_t tag)
{
    return std::find(std::begin(kStructureTags), std::end(kStructureTags), tag) != std::end(kStructureTags);
}

// Bytes per element of a TIFF field type; 0 for a type this writer does not know.
unsigned ElementSize(unsigned type)
{
    static constexpr std::array<unsigned, 19> sizes = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4, 0, 0, 8, 8, 8};
    return type < sizes.size() ? sizes[type] : 0;
}

struct SEntry
{
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    QByteArray value; // in the file's byte order
    // A directory's position is known only when the structure is laid out.
    int pointsTo = -1;
};

// A reader of a TIFF structure in a byte range, bounds-checked.
class CTiffReader
{
public:
    CTiffReader(const unsigned char* data, std::size_t size) : m_pData(data), m_iSize(size)
    {
        m_bValid = size >= 8 && ((data[0] == 'I' && data[1] == 'I') || (data[0] == 'M' && data[1] == 'M'));
        m_bBig = m_bValid && data[0] == 'M';
        m_bValid = m_bValid && U16(2) == 42;
    }
    bool Valid() const { return m_bValid; }
    bool Big() const { return m_bBig; }
    bool Fits(std::size_t at, std::size_t bytes) const { return at <= m_iSize && bytes <= m_iSize - at; }
    std::uint16_t U16(std::size_t at) const
    {
        if (!Fits(at, 2))
            return 0;
        return m_bBig ? qFromBigEndian<std::uint16_t>(m_pData + at) : qFromLittleEndian<std::uint16_t>(m_pData + at);
    }
    std::uint32_t U32(std::size_t at) const
    {
        if (!Fits(at, 4))
            return 0;
        return m_bBig ? qFromBigEndian<std::uint32_t>(m_pData + at) : qFromLittleEndian<std::uint32_t>(m_pData + at);
    }
    // The position of entry `tag` in the directory at `ifd`, or 0.
    std::size_t Find(std::size_t ifd, std::uint16_t tag) const
    {
        const unsigned n = U16(ifd);
        if (!Fits(ifd + 2, std::size_t(n) * 12 + 4))
            return 0;
        for (unsigned i = 0; i < n; ++i)
            if (U16(ifd + 2 + i * 12) == tag)
                return ifd + 2 + i * 12;
        return 0;
    }

private:
    const unsigned char* m_pData;
    std::size_t m_iSize;
    bool m_bValid = false;
    bool m_bBig = false;
};

// The entries of the directory at `ifd` as they stand: each keeps its four
// value bytes, a value or the offset of data that stays where it is. Empty
// for a directory that does not fit in the data.
std::vector<SEntry> RawEntries(const CTiffReader& tiff, const unsigned char* data, std::size_t ifd)
{
    std::vector<SEntry> entries;
    const unsigned n = tiff.U16(ifd);
    if (!tiff.Fits(ifd + 2, std::size_t(n) * 12 + 4))
        return entries;
    for (unsigned i = 0; i < n; ++i) {
        const std::size_t at = ifd + 2 + std::size_t(i) * 12;
        entries.push_back({tiff.U16(at), tiff.U16(at + 2), tiff.U32(at + 4),
                           QByteArray(reinterpret_cast<const char*>(data + at + 8), 4)});
    }
    return entries;
}

void Put16(unsigned char* at, std::uint16_t v, bool big)
{
    big ? qToBigEndian(v, at) : qToLittleEndian(v, at);
}

void Put32(unsigned char* at, std::uint32_t v, bool big)
{
    big ? qToBigEndian(v, at) : qToLittleEndian(v, at);
}

SEntry LongEntry(std::uint16_t tag, std::uint32_t v, bool big)
{
    SEntry e{tag, kTypeLong, 1, QByteArray(4, '\0')};
    Put32(reinterpret_cast<unsigned char*>(e.value.data()), v, big);
    return e;
}

SEntry AsciiEntry(std::uint16_t tag, const QByteArray& text)
{
    const QByteArray value = text + '\0';
    return SEntry{tag, kTypeAscii, std::uint32_t(value.size()), value};
}

SEntry ShortEntry(std::uint16_t tag, std::uint16_t v, bool big)
{
    SEntry e{tag, kTypeShort, 1, QByteArray(2, '\0')};
    Put16(reinterpret_cast<unsigned char*>(e.value.data()), v, big);
    return e;
}

// A value turned between a file's byte order and this machine's (either
// way): each element of its own size, a rational being two longs.
void SwapToOrder(QByteArray& value, unsigned type, bool big)
{
    const unsigned element = type == 5 || type == 10 ? 4 : ElementSize(type);
    if (element > 1 && big != (QSysInfo::ByteOrder == QSysInfo::BigEndian))
        for (int i = 0; i + int(element) <= value.size(); i += int(element))
            std::reverse(value.begin() + i, value.begin() + i + int(element));
}

// The entries of one of the library's metadata models; its values are kept
// in this machine's byte order and are turned into the file's.
std::vector<SEntry> ModelEntries(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, bool big)
{
    std::vector<SEntry> entries;
    FITAG* tag = nullptr;
    FIMETADATA* handle = FreeImage_FindFirstMetadata(model, bitmap, &tag);
    if (!handle)
        return entries;
    do {
        const unsigned type = FreeImage_GetTagType(tag);
        const unsigned size = ElementSize(type);
        const DWORD count = FreeImage_GetTagCount(tag);
        const auto* value = static_cast<const unsigned char*>(FreeImage_GetTagValue(tag));
        if (!size || !count || !value || FreeImage_GetTagLength(tag) < count * size)
            continue;
        SEntry e{FreeImage_GetTagID(tag), static_cast<std::uint16_t>(type), static_cast<std::uint32_t>(count),
                 QByteArray(reinterpret_cast<const char*>(value), int(count * size))};
        SwapToOrder(e.value, type, big);
        entries.push_back(std::move(e));
    } while (FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
    return entries;
}

void Remove(std::vector<SEntry>& entries, std::uint16_t tag)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(), [tag](const SEntry& e) { return e.tag == tag; }),
                  entries.end());
}

void Replace(std::vector<SEntry>& entries, SEntry entry)
{
    Remove(entries, entry.tag);
    entries.push_back(std::move(entry));
}

std::uint32_t DirectorySize(const std::vector<SEntry>& entries)
{
    std::uint32_t size = 2 + 12 * std::uint32_t(entries.size()) + 4;
    for (const SEntry& e : entries)
        if (e.value.size() > 4)
            size += std::uint32_t(e.value.size() + (e.value.size() & 1));
    return size;
}

// The directory's bytes for position `at`; the pointer entries get the
// positions of the directories they name.
QByteArray Directory(std::vector<SEntry> entries, std::uint32_t at, const std::vector<std::uint32_t>& positions,
                     bool big)
{
    std::stable_sort(entries.begin(), entries.end(), [](const SEntry& a, const SEntry& b) { return a.tag < b.tag; });
    QByteArray out(int(DirectorySize(entries)), '\0');
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    Put16(p, std::uint16_t(entries.size()), big);
    std::uint32_t data = 2 + 12 * std::uint32_t(entries.size()) + 4;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SEntry& e = entries[i];
        if (e.pointsTo >= 0)
            Put32(reinterpret_cast<unsigned char*>(e.value.data()), positions[std::size_t(e.pointsTo)], big);
        unsigned char* entry = p + 2 + 12 * i;
        Put16(entry, e.tag, big);
        Put16(entry + 2, e.type, big);
        Put32(entry + 4, e.count, big);
        if (e.value.size() <= 4) {
            std::memcpy(entry + 8, e.value.constData(), std::size_t(e.value.size()));
        } else {
            Put32(entry + 8, at + data, big);
            std::memcpy(p + data, e.value.constData(), std::size_t(e.value.size()));
            data += std::uint32_t(e.value.size() + (e.value.size() & 1));
        }
    }
    return out; // next directory: 0
}

// The Exif, interoperability and GPS directories of the bitmap, in this
// order (an empty one is dropped), for a file of the given byte order.
struct SSubDirectories
{
    std::vector<std::vector<SEntry>> dirs;
    int exif = -1, gps = -1;
};

// The Exif tags that describe compressed data do not belong in a TIFF file.
// Its Exif directory still states the written size, and it has no
// interoperability directory, which the Exif standard does not record for
// uncompressed pictures (the TIFF library does not know its pointer).
constexpr std::uint16_t kCompressedDataTags[] = {0x9101, 0x9102};

SSubDirectories SubDirectories(FIBITMAP* bitmap, bool big, bool forTiff)
{
    SSubDirectories s;
    std::vector<SEntry> exif = ModelEntries(bitmap, FIMD_EXIF_EXIF, big);
    const std::vector<SEntry> interop = forTiff ? std::vector<SEntry>() : ModelEntries(bitmap, FIMD_EXIF_INTEROP, big);
    std::vector<SEntry> gps = ModelEntries(bitmap, FIMD_EXIF_GPS, big);
    for (auto* dir : {&exif, &gps})
        for (std::uint16_t tag : {kExifPointer, kGpsPointer, kInteropPointer, kMakerNote})
            Remove(*dir, tag);
    if (forTiff)
        for (std::uint16_t tag : kCompressedDataTags)
            Remove(exif, tag);
    if (!exif.empty()) {
        Replace(exif, LongEntry(kPixelXDimension, FreeImage_GetWidth(bitmap), big));
        Replace(exif, LongEntry(kPixelYDimension, FreeImage_GetHeight(bitmap), big));
        s.exif = 0;
        if (!interop.empty()) {
            SEntry pointer = LongEntry(kInteropPointer, 0, big);
            pointer.pointsTo = 1;
            exif.push_back(pointer);
        }
        s.dirs.push_back(std::move(exif));
        if (!interop.empty())
            s.dirs.push_back(interop);
    }
    if (!gps.empty()) {
        s.gps = int(s.dirs.size());
        s.dirs.push_back(std::move(gps));
    }
    return s;
}

// The first directory's additions: the camera's descriptive entries that
// `present` does not hold, Orientation 1 and the pointers to the
// sub-directories (their indices shifted by one: index 0 is the first
// directory itself).
std::vector<SEntry> FirstDirectoryAdditions(FIBITMAP* bitmap, const SSubDirectories& subs,
                                            const std::vector<std::uint16_t>& present, bool big)
{
    std::vector<SEntry> add;
    for (SEntry& e : ModelEntries(bitmap, FIMD_EXIF_MAIN, big))
        if (!IsStructureTag(e.tag) && e.tag != kOrientation
            && std::find(present.begin(), present.end(), e.tag) == present.end())
            add.push_back(std::move(e));
    if (std::find(present.begin(), present.end(), kOrientation) == present.end())
        add.push_back(ShortEntry(kOrientation, 1, big));
    if (subs.exif >= 0) {
        SEntry pointer = LongEntry(kExifPointer, 0, big);
        pointer.pointsTo = subs.exif + 1;
        add.push_back(pointer);
    }
    if (subs.gps >= 0) {
        SEntry pointer = LongEntry(kGpsPointer, 0, big);
        pointer.pointsTo = subs.gps + 1;
        add.push_back(pointer);
    }
    return add;
}

// Lays out the first directory (its entries given) and the sub-directories
// one after another from `at` and returns their bytes.
QByteArray LayOut(const std::vector<SEntry>& first, std::vector<std::vector<SEntry>> subs, std::uint32_t at, bool big)
{
    // Every pointer of the sub-directories is one index on: index 0 is the first.
    for (auto& dir : subs)
        for (SEntry& e : dir)
            if (e.pointsTo >= 0)
                ++e.pointsTo;
    std::vector<std::uint32_t> positions{at};
    positions.push_back(at + DirectorySize(first));
    for (const auto& dir : subs)
        positions.push_back(positions.back() + DirectorySize(dir));
    QByteArray out = Directory(first, positions[0], positions, big);
    for (std::size_t i = 0; i < subs.size(); ++i)
        out += Directory(subs[i], positions[i + 1], positions, big);
    return out;
}

std::uint32_t Crc32(const QByteArray& bytes)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Orientation 1 and the written size where the block has these entries,
// and no thumbnail directory: all in place, so the block keeps its size.
void PatchPicture(std::vector<std::uint8_t>& block, int width, int height)
{
    constexpr std::size_t base = 6;
    const CTiffReader tiff(block.data() + base, block.size() - base);
    if (!tiff.Valid())
        return;
    unsigned char* t = block.data() + base;
    const std::uint32_t ifd0 = tiff.U32(4);
    if (const std::size_t e = tiff.Find(ifd0, kOrientation); e && tiff.U16(e + 2) == kTypeShort)
        Put16(t + e + 8, 1, tiff.Big());
    if (const std::size_t e = tiff.Find(ifd0, kExifPointer)) {
        const std::uint32_t exif = tiff.U32(e + 8);
        for (const auto& [tag, value] : {std::pair{kPixelXDimension, width}, std::pair{kPixelYDimension, height}})
            if (const std::size_t d = tiff.Find(exif, tag)) {
                // The value field holds four bytes: a LONG fits any size.
                Put16(t + d + 2, kTypeLong, tiff.Big());
                Put32(t + d + 4, 1, tiff.Big());
                Put32(t + d + 8, std::uint32_t(value), tiff.Big());
            }
    }
    // The thumbnail directory shows the photo as the camera took it.
    const std::size_t next = ifd0 + 2 + std::size_t(tiff.U16(ifd0)) * 12;
    if (tiff.Fits(next, 4))
        Put32(t + next, 0, tiff.Big());
}

// The largest EXIF block a JPEG file holds: its marker segment's length
// counts two bytes of its own.
constexpr std::size_t kJpegExifLimit = 65533;

// The block's first and Exif directories moved to its end, with the
// program's Software entry and the written size (added where the camera
// left them out); the values of the other entries, the maker note and the
// other directories stay where they are. A block that would outgrow a
// JPEG's segment, or whose directories do not read, stays as it is.
void RestateDirectories(std::vector<std::uint8_t>& block, int width, int height, const QByteArray& software)
{
    constexpr std::size_t base = 6;
    const CTiffReader tiff(block.data() + base, block.size() - base);
    if (!tiff.Valid())
        return;
    const bool big = tiff.Big();
    const std::uint32_t ifd0 = tiff.U32(4);
    std::vector<SEntry> first = RawEntries(tiff, block.data() + base, ifd0);
    if (first.empty())
        return;
    if (!software.isEmpty())
        Replace(first, AsciiEntry(kSoftware, software));
    std::vector<std::vector<SEntry>> subs;
    if (const std::size_t pointer = tiff.Find(ifd0, kExifPointer)) {
        std::vector<SEntry> exif = RawEntries(tiff, block.data() + base, tiff.U32(pointer + 8));
        if (!exif.empty()) {
            Replace(exif, LongEntry(kPixelXDimension, std::uint32_t(width), big));
            Replace(exif, LongEntry(kPixelYDimension, std::uint32_t(height), big));
            SEntry moved = LongEntry(kExifPointer, 0, big);
            moved.pointsTo = 1;
            Replace(first, moved);
            subs.push_back(std::move(exif));
        }
    }
    const std::uint32_t at = std::uint32_t((block.size() - base + 1) & ~std::size_t(1));
    const QByteArray directories = LayOut(first, subs, at, big);
    if (base + at + std::size_t(directories.size()) > kJpegExifLimit)
        return;
    block.resize(base + at, 0);
    block.insert(block.end(), directories.begin(), directories.end());
    Put32(block.data() + base + 4, at, big);
}

} // namespace

namespace ExifWriter {

bool HasExif(FIBITMAP* bitmap)
{
    return bitmap
           && (FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, bitmap) > 0
               || FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, bitmap) > 0
               || FreeImage_GetMetadataCount(FIMD_EXIF_GPS, bitmap) > 0);
}

void CompleteFromRawFile(FIBITMAP* bitmap, const QString& path)
{
    if (!bitmap)
        return;
    // The raw block is the reader's summary, which a JPEG would carry as
    // it is: the completed entries are written instead.
    FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", nullptr);
    FITAG* artist = nullptr;
    if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Artist", &artist) && artist && FreeImage_GetTagValue(artist)
        && qstrncmp(static_cast<const char*>(FreeImage_GetTagValue(artist)), kUnknownArtist,
                    FreeImage_GetTagLength(artist))
               == 0)
        FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Artist", nullptr);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8)
        return;
    const uchar* data = file.map(0, file.size());
    if (!data)
        return;
    const CTiffReader tiff(data, std::size_t(file.size()));
    const std::size_t pointer = tiff.Valid() ? tiff.Find(tiff.U32(4), kExifPointer) : 0;
    const std::uint32_t exif = pointer ? tiff.U32(pointer + 8) : 0;
    const unsigned n = exif ? tiff.U16(exif) : 0;
    if (!n || !tiff.Fits(exif + 2, std::size_t(n) * 12)) {
        file.unmap(const_cast<uchar*>(data));
        return;
    }
    std::vector<std::uint16_t> present;
    for (const SEntry& e : ModelEntries(bitmap, FIMD_EXIF_EXIF, false))
        present.push_back(e.tag);
    for (unsigned i = 0; i < n; ++i) {
        const std::size_t at = exif + 2 + std::size_t(i) * 12;
        const std::uint16_t tag = tiff.U16(at);
        const std::uint16_t type = tiff.U16(at + 2);
        const std::uint32_t count = tiff.U32(at + 4);
        const std::size_t bytes = std::size_t(ElementSize(type)) * count;
        // Pointers and the maker note hold offsets into the camera's file.
        if (!bytes || bytes > 0xFFFF || tag == kInteropPointer || tag == kMakerNote || tag == kExifPointer
            || tag == kGpsPointer || std::find(present.begin(), present.end(), tag) != present.end())
            continue;
        const std::size_t from = bytes <= 4 ? at + 8 : tiff.U32(at + 8);
        if (!tiff.Fits(from, bytes))
            continue;
        QByteArray value(reinterpret_cast<const char*>(data + from), int(bytes));
        SwapToOrder(value, type, tiff.Big());
        FITAG* entry = FreeImage_CreateTag();
        if (!entry)
            continue;
        const QByteArray key = QByteArray("Exif0x") + QByteArray::number(tag, 16);
        FreeImage_SetTagKey(entry, key.constData());
        FreeImage_SetTagID(entry, tag);
        FreeImage_SetTagType(entry, static_cast<FREE_IMAGE_MDTYPE>(type));
        FreeImage_SetTagCount(entry, count);
        FreeImage_SetTagLength(entry, DWORD(bytes));
        FreeImage_SetTagValue(entry, value.constData());
        FreeImage_SetMetadata(FIMD_EXIF_EXIF, bitmap, key.constData(), entry);
        FreeImage_DeleteTag(entry);
    }
    file.unmap(const_cast<uchar*>(data));
}

void StatePicture(std::vector<std::uint8_t>& block, int width, int height, const QByteArray& software)
{
    constexpr std::size_t base = 6;
    if (block.size() < base + 8 || std::memcmp(block.data(), "Exif\0\0", 6) != 0)
        return;
    PatchPicture(block, width, height);
    RestateDirectories(block, width, height, software);
}

QByteArray TiffStructure(FIBITMAP* bitmap)
{
    if (!HasExif(bitmap))
        return {};
    const SSubDirectories subs = SubDirectories(bitmap, false, false);
    const std::vector<SEntry> first = FirstDirectoryAdditions(bitmap, subs, {}, false);
    QByteArray out("II\x2a\x00\x08\x00\x00\x00", 8);
    return out + LayOut(first, subs.dirs, 8, false);
}

SFileEdit ForTiff(const unsigned char* file, qint64 size, FIBITMAP* bitmap)
{
    SFileEdit edit;
    const CTiffReader tiff(file, std::size_t(size));
    if (!HasExif(bitmap) || !tiff.Valid() || size >= 0xFFFF0000LL)
        return edit;
    const bool big = tiff.Big();
    const std::uint32_t ifd0 = tiff.U32(4);
    const unsigned n = tiff.U16(ifd0);
    if (!tiff.Fits(ifd0 + 2, std::size_t(n) * 12 + 4) || tiff.Find(ifd0, kExifPointer))
        return edit;
    // The old entries keep their values where they are; only the directory
    // moves, to the end of the file, with the additions sorted in.
    std::vector<SEntry> first = RawEntries(tiff, file, ifd0);
    std::vector<std::uint16_t> present;
    for (const SEntry& e : first)
        present.push_back(e.tag);
    const SSubDirectories subs = SubDirectories(bitmap, big, true);
    for (SEntry& e : FirstDirectoryAdditions(bitmap, subs, present, big))
        first.push_back(std::move(e));
    const std::uint32_t at = std::uint32_t(size + (size & 1));
    edit.append = QByteArray(int(size & 1), '\0') + LayOut(first, subs.dirs, at, big);
    edit.header = QByteArray(reinterpret_cast<const char*>(file), 8);
    Put32(reinterpret_cast<unsigned char*>(edit.header.data()) + 4, at, big);
    // The moved directory keeps the old one's link to a following one.
    const std::uint32_t next = tiff.U32(ifd0 + 2 + std::size_t(n) * 12);
    if (next) {
        // The first directory's bytes start after the padding.
        unsigned char* dir = reinterpret_cast<unsigned char*>(edit.append.data()) + (size & 1);
        const unsigned count = big ? qFromBigEndian<std::uint16_t>(dir) : qFromLittleEndian<std::uint16_t>(dir);
        Put32(dir + 2 + count * 12, next, big);
    }
    return edit;
}

SFileEdit ForPng(const unsigned char* file, qint64 size, FIBITMAP* bitmap)
{
    SFileEdit edit;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!HasExif(bitmap) || size < 8 || std::memcmp(file, signature, 8) != 0)
        return edit;
    qint64 at = 8;
    while (at + 12 <= size) {
        const std::uint32_t length = qFromBigEndian<std::uint32_t>(file + at);
        if (std::memcmp(file + at + 4, "eXIf", 4) == 0)
            return edit;
        if (std::memcmp(file + at + 4, "IDAT", 4) == 0) {
            const QByteArray body = QByteArray("eXIf") + TiffStructure(bitmap);
            QByteArray chunk(4, '\0');
            qToBigEndian(std::uint32_t(body.size() - 4), chunk.data());
            chunk += body;
            QByteArray crc(4, '\0');
            qToBigEndian(Crc32(body), crc.data());
            edit.insertAt = at;
            edit.insert = chunk + crc;
            return edit;
        }
        at += 12 + qint64(length);
    }
    return edit;
}

} // namespace ExifWriter
