/*
 * Saves raw picture buffers to disk and reads them back, each buffer as one file or as a row of
 * numbered piece files, optionally zlib-compressed. A batch call works out each entry's byte count
 * from its sides and bytes per pixel and spreads the entries over threads; saving an entry then
 * cuts it into pieces that may run on threads of their own. Loading walks the pieces in order
 * until the expected size is reached, so the caller must know that size. The compression mode is
 * read from the settings on both paths and is not recorded in the files, so it must be the same
 * for saving and loading.
 */
#include "project/databufferstore.h"

#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_settings.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

namespace {

constexpr int kMaxJobThreads = 32;

// Runs job(0) .. job(count - 1) on up to 'threads' threads and returns true
// when any job returned non-zero. Each job touches only its own buffer and
// files, so the jobs need no locking.
bool RunJobs(int count, int threads, const std::function<int(int)>& job)
{
    // Besides sparing the work, this keeps the upper bound of the clamp below at 1 or more;
    // std::clamp is undefined when its bounds cross. With 40 jobs and 100 threads asked for, 32
    // run.
    if (count <= 0)
        return false;
    threads = std::clamp(threads, 1, std::min(count, kMaxJobThreads));
    std::atomic<int> next {0};
    std::atomic<bool> failed {false};
    // The atomic increment hands every index to exactly one worker, and a worker that finishes
    // early takes the next one. A failed job only sets the flag: the remaining jobs still run.
    auto worker = [&] {
        for (int i = next++; i < count; i = next++) {
            if (job(i) != 0)
                failed = true;
        }
    };
    if (threads == 1) {
        worker();
        return failed;
    }
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(threads));
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    // The workers hold references to next, failed and job, so all must be joined before this frame
    // ends and before failed is read.
    for (std::thread& t : pool)
        t.join();
    return failed;
}

int CompressionLevel()
{
    // zlib takes -1 (its default) to 9; anything else would make qCompress
    // fall back silently, so the range is made explicit here.
    return std::clamp(MP_UI_GetCompressionLevel(), -1, 9);
}

// QFile::write may take fewer bytes than offered, so the rest is offered again; a return of 0
// counts as failure, since the loop would otherwise never end.
bool WriteAll(QFile& file, const char* data, qint64 length)
{
    qint64 written = 0;
    while (written < length) {
        const qint64 n = file.write(data + written, length - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// The size an entry stands for, or 0 (with ok false) for sizes that are not
// a picture: non-positive sides or bytes per pixel.
std::uint64_t EntryBytes(int width, int height, int bytesPerPixel, bool& ok)
{
    ok = width > 0 && height > 0 && bytesPerPixel > 0;
    if (!ok)
        return 0;
    // Each factor is widened before multiplying: 50000 x 50000 x 6 is 15,000,000,000 bytes, far
    // beyond what an int holds.
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height)
         * static_cast<std::uint64_t>(bytesPerPixel);
}

int BatchThreads(int width, int height)
{
    if (!MP_UI_GetUseMultithreadingMode())
        return 1;
    // A negative side would turn into a huge unsigned number; the bad entry itself is rejected
    // later by EntryBytes.
    const unsigned w = width > 0 ? static_cast<unsigned>(width) : 1u;
    const unsigned h = height > 0 ? static_cast<unsigned>(height) : 1u;
    return MP_UI_getPossibleThreadsFromMemorySize(w, h, 6);
}

using BufferJob = std::function<int(unsigned char*, std::uint64_t, const QString&)>;

int RunBatch(const char* label, int n, const QString* names, unsigned char* const* buffers, const int* widths,
             const int* heights, const int* bytesPerPixel, const BufferJob& job)
{
    const double start = MP_UI_GetActualTime();
    std::printf("%s", label);
    int result = 0;
    if (!names || !buffers || !widths || !heights || !bytesPerPixel) {
        result = MP_ZEROPOINTER;
    } else if (n > 0) {
        // The first entry's sides alone decide the thread count for the whole batch.
        const int threads = BatchThreads(widths[0], heights[0]);
        const bool failed = RunJobs(n, threads, [&](int i) {
            // A null buffer is skipped and counts as success, while an entry with an impossible
            // size counts as failed.
            if (!buffers[i])
                return 0;
            bool ok = false;
            const std::uint64_t bytes = EntryBytes(widths[i], heights[i], bytesPerPixel[i], ok);
            return ok ? job(buffers[i], bytes, names[i]) : 1;
        });
        // The job's own code is dropped: any failure makes the batch 1, a null array gives
        // MP_ZEROPOINTER, and a batch with no entries gives 0.
        result = failed ? 1 : 0;
    }
    std::printf(" - Error:%d - Time: %f ms\n", result, MP_UI_CalcTimeDifference(start));
    std::fflush(stdout);
    return result;
}

} // namespace

// One settings object for the process, built at first use and handed out by reference, so a change
// through it affects every later save.
SDataBufferSettings& DataBufferSettings()
{
    static SDataBufferSettings settings;
    return settings;
}

std::uint64_t CDataBufferStore::PieceSize(std::uint64_t bytes)
{
    if (!DataBufferSettings().m_bMultithreadCompression)
        return kMaxPieceBytes;
    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    // Rounds the share per thread up: 10 bytes on 4 threads give 13 / 4 = 3.25, cut to 3, hence
    // pieces of 3, 3, 3 and 1. The lower bound of 1 keeps the result usable as a divisor.
    const double size = std::trunc((static_cast<double>(bytes) + threads - 1) / threads);
    return std::clamp<std::uint64_t>(static_cast<std::uint64_t>(size), 1, kMaxPieceBytes);
}

QString CDataBufferStore::PieceName(const QString& name, int k)
{
    // The first piece carries the plain name and later ones append their index (name, name1,
    // name2), so an unsplit buffer is just the case with one piece.
    return k == 0 ? name : name + QString::number(k);
}

// Returns true on failure, the reverse of WriteAll; SaveDataBuffer turns that into a non-zero job
// result.
bool CDataBufferStore::SaveSingleDataBuffer(const unsigned char* data, std::uint64_t offset, std::uint64_t length,
                                            const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    const char* bytes = reinterpret_cast<const char*>(data + offset);
    bool ok;
    if (MP_UI_GetBufferCompressionMode()) {
        const QByteArray packed = qCompress(reinterpret_cast<const uchar*>(bytes), static_cast<qsizetype>(length),
                                            CompressionLevel());
        // qCompress answers an allocation failure with an empty array; a
        // piece of nothing would read back as a missing piece.
        ok = !packed.isEmpty() && WriteAll(file, packed.constData(), packed.size());
    } else {
        ok = WriteAll(file, bytes, static_cast<qint64>(length));
    }
    // A write error (full disk) must fail the save, not leave a short piece
    // behind a success.
    file.close();
    // Closing flushes what QFile still buffers, so a late write error shows up only now. The
    // earlier outcome is kept in ok because a successful close resets the file's error.
    return !ok || file.error() != QFileDevice::NoError;
}

int CDataBufferStore::SaveDataBuffer(const unsigned char* data, std::uint64_t size, const QString& name)
{
    const bool split = DataBufferSettings().m_bMultithreadCompression;
    // An empty buffer writes no file in either case; it is a success with splitting on and an
    // error with it off.
    if (size == 0)
        return split ? 0 : 1;
    if (!data)
        return 1;
    const std::uint64_t piece = PieceSize(size);
    // Rounded up so that a short last piece is counted: 10 bytes in pieces of 3 give 12 / 3 = 4.
    const std::uint64_t pieces = (size + piece - 1) / piece;
    if (pieces > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return 1;
    const int count = static_cast<int>(pieces);
    // Without splitting, a buffer larger than kMaxPieceBytes still becomes several files, written
    // one after another on the calling thread. Otherwise one thread per piece is requested, which
    // RunJobs caps.
    const int threads = split && MP_UI_GetUseMultithreadingMode() ? count : 1;
    const bool failed = RunJobs(count, threads, [&](int k) {
        const std::uint64_t offset = static_cast<std::uint64_t>(k) * piece;
        const std::uint64_t length = std::min(piece, size - offset);
        return SaveSingleDataBuffer(data, offset, length, PieceName(name, k)) ? 1 : 0;
    });
    return failed ? 1 : 0;
}

int CDataBufferStore::LoadDataBuffer(unsigned char* data, std::uint64_t size, const QString& name)
{
    if (size == 0)
        return 0;
    if (!data || size > static_cast<std::uint64_t>(std::numeric_limits<qsizetype>::max()))
        return 1;
    // Pieces are gathered into a copy first, so that a piece found missing or
    // damaged half-way leaves the caller's buffer untouched.
    QByteArray staged;
    try {
        staged.resize(static_cast<qsizetype>(size));
    } catch (const std::bad_alloc&) {
        return 1;
    }
    const bool compressed = MP_UI_GetBufferCompressionMode() != 0;
    std::uint64_t offset = 0;
    // Piece lengths come from the files and not from PieceSize, so a buffer loads even if the
    // thread count or the split setting has changed since it was saved. Every accepted piece holds
    // at least one byte, which guarantees that the loop ends.
    for (int k = 0; offset < size; ++k) {
        QFile file(PieceName(name, k));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const std::uint64_t missing = size - offset;
        QByteArray piece;
        if (compressed) {
            // The stored length is checked against what is still missing
            // before anything is decompressed: a damaged or foreign header
            // must not make the reader allocate or write past the buffer.
            const QByteArray packed = file.readAll();
            // qCompress puts the uncompressed length in front as four big-endian bytes, so
            // anything under five bytes has no data. A header of 0, 0, 1, 0 stands for 256.
            if (packed.size() < 5)
                return 1;
            const auto* head = reinterpret_cast<const uchar*>(packed.constData());
            const std::uint64_t stored = (std::uint64_t(head[0]) << 24) | (std::uint64_t(head[1]) << 16)
                                       | (std::uint64_t(head[2]) << 8) | std::uint64_t(head[3]);
            if (stored == 0 || stored > missing)
                return 1;
            piece = qUncompress(packed);
            // qUncompress returns an empty array for damaged data, which never matches because
            // stored is not zero here.
            if (static_cast<std::uint64_t>(piece.size()) != stored)
                return 1;
        } else {
            if (static_cast<std::uint64_t>(file.size()) > missing)
                return 1;
            piece = file.readAll();
            if (piece.isEmpty() || piece.size() != file.size())
                return 1;
        }
        // Both branches have limited the piece to the bytes still missing, so this copy stays
        // within staged.
        std::memcpy(staged.data() + offset, piece.constData(), static_cast<size_t>(piece.size()));
        offset += static_cast<std::uint64_t>(piece.size());
    }
    std::memcpy(data, staged.constData(), static_cast<size_t>(size));
    return 0;
}

int CDataBufferStore::MT_SaveDataBuffer(int n, const QString* names, unsigned char* const* buffers,
                                        const int* widths, const int* heights, const int* bytesPerPixel)
{
    return RunBatch("MT_SaveDataBuffer", n, names, buffers, widths, heights, bytesPerPixel,
                    [](unsigned char* data, std::uint64_t bytes, const QString& name) {
                        return SaveDataBuffer(data, bytes, name);
                    });
}

// Entries succeed or fail separately: after a result of 1 some buffers may be filled while the
// failed ones keep their old content.
int CDataBufferStore::MT_LoadDataBuffer(int n, const QString* names, unsigned char* const* buffers,
                                        const int* widths, const int* heights, const int* bytesPerPixel)
{
    return RunBatch("MT_LoadDataBuffer", n, names, buffers, widths, heights, bytesPerPixel,
                    [](unsigned char* data, std::uint64_t bytes, const QString& name) {
                        return LoadDataBuffer(data, bytes, name);
                    });
}

// Hands the arguments on unchanged, so the null-array, skipped-buffer and result rules of the
// batch functions hold here too.
int CDataBufferService::SaveDataBuffers(int count, const QString* paths, unsigned char* const* data,
                                        const int* widths, const int* heights, const int* bytesPerPixel)
{
    return CDataBufferStore::MT_SaveDataBuffer(count, paths, data, widths, heights, bytesPerPixel);
}

int CDataBufferService::LoadDataBuffers(int count, const QString* paths, unsigned char* const* data,
                                        const int* widths, const int* heights, const int* bytesPerPixel)
{
    return CDataBufferStore::MT_LoadDataBuffer(count, paths, data, widths, heights, bytesPerPixel);
}
