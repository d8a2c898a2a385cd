// Owning pixel buffers of the application side, a non-owning view of a
// 16-bit RGB image, and the batch that writes or reads many buffers in one
// call of the data-buffer service (project data folders).
#pragma once

#include "Helper_Exceptions.h"
#include "Helper_Types.h"

#include <QMetaType>
#include <QString>
#include <QVarLengthArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

namespace Helper {

// Writes "CGrowingBuffer::<method>() -> Size: <bytes>".
void TraceBufferSize(const char* method, std::uint64_t bytes);

// --- Growing buffers ---------------------------------------------------------

// An owned array of T that only grows: asking for less keeps the larger
// allocation, so interactive tools can rebuild their images on every update
// without allocating. Destroy is the only virtual operation; there is no
// virtual destructor, so a buffer is never deleted through a base pointer.
// A buffer owns its array and cannot be copied.
template<typename T>
class CGrowingBuffer
{
public:
    CGrowingBuffer() = default;
    CGrowingBuffer(const CGrowingBuffer&) = delete;
    CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;
    ~CGrowingBuffer() { CGrowingBuffer::Destroy(); }

    virtual void Destroy()
    {
        if (!m_pData && m_uiCount == 0)
            return;
        TraceBufferSize("Destroy", static_cast<std::uint64_t>(m_uiCount) * sizeof(T));
        m_uiCount = 0;
        std::free(m_pData);
        m_pData = nullptr;
    }

    // Exchanges the arrays of two buffers (nothing is copied or freed).
    void SwapData(CGrowingBuffer& other) noexcept
    {
        std::swap(m_pData, other.m_pData);
        std::swap(m_uiCount, other.m_uiCount);
    }

    // The data, or null while the buffer holds no elements.
    T* GetData() const { return (m_pData && m_uiCount != 0) ? m_pData : nullptr; }
    // Elements allocated (the capacity, not the size last asked for).
    std::uint32_t GetCount() const { return m_uiCount; }

protected:
    // Makes the buffer hold at least 'needed' elements. A new array is zeroed;
    // an array that is large enough is kept with its contents. The zeroes
    // come from calloc: large arrays are fresh pages of the system, which
    // cost no memory until they are written (a painter's untouched masks).
    // Throws std::bad_alloc, leaving the buffer empty, when there is no room.
    void Grow(std::uint32_t needed)
    {
        static_assert(std::is_trivial_v<T>, "the array is zeroed memory, not constructed objects");
        if (m_pData && m_uiCount >= needed)
            return;
        Destroy();
        m_pData = static_cast<T*>(std::calloc(needed == 0 ? 1 : needed, sizeof(T)));
        if (!m_pData)
            throw std::bad_alloc();
        m_uiCount = needed;
        TraceBufferSize("tCreate", static_cast<std::uint64_t>(m_uiCount) * sizeof(T));
    }

private:
    std::uint32_t m_uiCount = 0;
    T* m_pData = nullptr;
};

// N samples of T, all 0 when default-constructed.
template<typename T, unsigned N>
struct SNestedPixelData
{
    T samples[N] = {};
};

// A growing buffer that holds an image of N interleaved samples per pixel.
template<typename T, unsigned N>
class CImageBuffer : public CGrowingBuffer<T>
{
public:
    using SPixel = SNestedPixelData<T, N>;
    static constexpr unsigned kSamplesPerPixel = N;
    static constexpr int kBytesPerPixel = static_cast<int>(N * sizeof(T));

    void Destroy() override
    {
        m_Size = CSize(0, 0);
        CGrowingBuffer<T>::Destroy();
    }

    // Makes the buffer hold a width x height image. Throws
    // CExceptionInvalidParameter, leaving the buffer unchanged, for a side
    // below 1 or an image whose sample count does not fit the 32-bit count.
    void tCreate(const CSize& size)
    {
        if (size.width() < 1 || size.height() < 1)
            throw CExceptionInvalidParameter();
        const std::uint64_t needed = static_cast<std::uint64_t>(size.width())
                                   * static_cast<std::uint64_t>(size.height()) * N;
        if (needed > std::numeric_limits<std::uint32_t>::max())
            throw CExceptionInvalidParameter();
        this->Grow(static_cast<std::uint32_t>(needed));
        m_Size = size;
    }

    // Exchanges arrays and sizes with another buffer of the same kind.
    void SwapImage(CImageBuffer& other) noexcept
    {
        this->SwapData(other);
        std::swap(m_Size, other.m_Size);
    }
    // Sets the size without allocating; the caller makes sure the array holds
    // width x height pixels (or sets 0 x 0).
    void SetSize(const CSize& size) { m_Size = size; }

    const CSize& GetSize() const { return m_Size; }
    int GetWidth() const { return m_Size.width(); }
    int GetHeight() const { return m_Size.height(); }

private:
    CSize m_Size { 0, 0 };
};

// 32-bit ARGB display images.
class CARGB32Buffer : public CImageBuffer<unsigned int, 1>
{
};

// 16-bit single-channel masks.
class CMono16Buffer : public CImageBuffer<unsigned short, 1>
{
};

// 16-bit RGB images.
class CRGB48Buffer : public CImageBuffer<unsigned short, 3>
{
public:
    // Fills the image with the grey checkerboard shown behind empty composite
    // images. False when it cannot be drawn (a buffer without size).
    bool SetCheckerboard();
};

// --- Image view --------------------------------------------------------------

// A view of a 16-bit RGB image (three interleaved samples per pixel) that
// owns nothing.
struct SImageMetric
{
    unsigned short* pData = nullptr;
    CSize size { 0, 0 };

    SImageMetric() = default;
    SImageMetric(unsigned short* data, const CSize& sz) { Set(data, sz); }

    void Reset()
    {
        pData = nullptr;
        size = CSize(0, 0);
    }
    void Set(unsigned short* data, const CSize& sz)
    {
        Reset();
        pData = data;
        size = sz;
    }
    bool IsValid() const { return pData && size.width() > 0 && size.height() > 0; }
};

// --- Data-buffer service -----------------------------------------------------

// Writes and reads raw buffers to and from files, one job per entry with a
// non-null data pointer, in parallel, blocking until all jobs have ended. The
// application registers the real service (its job pool); the batch below only
// calls through this interface.
//
// Each entry i stands for widths[i] x heights[i] x bytesPerPixel[i] bytes at
// data[i] and the file paths[i]. Both calls return 0 when every entry
// succeeded and non-zero otherwise. LoadDataBuffers must return non-zero when
// a file is missing or shorter than its entry's byte count: the caller then
// throws instead of using a partly filled buffer.
class IDataBufferService
{
public:
    virtual ~IDataBufferService() = default;
    virtual int SaveDataBuffers(int count, const QString* paths, unsigned char* const* data,
                                const int* widths, const int* heights, const int* bytesPerPixel) = 0;
    virtual int LoadDataBuffers(int count, const QString* paths, unsigned char* const* data,
                                const int* widths, const int* heights, const int* bytesPerPixel) = 0;
};

// The service the batches use; null (the start) makes every batch save or
// load fail with CExceptionIOFailure. Set on the GUI thread.
void SetDataBufferService(IDataBufferService* service);
IDataBufferService* GetDataBufferService();

// --- Batches -----------------------------------------------------------------

// Five parallel arrays, entry i of each describing the same buffer. The batch
// owns neither the buffers nor their memory.
class CImageBufferIOBase
{
public:
    static constexpr int kPreallocated = 256;

    CImageBufferIOBase() { ClrIOBuffer(); }

    // Empties the arrays; their preallocated storage stays.
    void ClrIOBuffer();
    // Write (read) every entry in one call of the data-buffer service. They
    // return only on success and throw CExceptionIOFailure for an empty or
    // inconsistent batch, a missing service or a service failure. The arrays
    // stay filled until the next set-up or ClrIOBuffer.
    void tSaveIOBuffer();
    void tLoadIOBuffer();

protected:
    QVarLengthArray<QString, kPreallocated> m_aPaths;
    QVarLengthArray<unsigned char*, kPreallocated> m_aData;
    QVarLengthArray<int, kPreallocated> m_aWidths;
    QVarLengthArray<int, kPreallocated> m_aHeights;
    QVarLengthArray<int, kPreallocated> m_aBytesPerPixel;

    void AppendEntry(const QString& path, unsigned char* data, int width, int height, int bytesPerPixel);

private:
    void tCallService(bool save);
};

// A batch over one buffer kind, with the queue its owner fills: ClrIOBuffer,
// empty the queue, append one entry per buffer, then (only when the queue is
// not empty) tSetUpIOBuffer and tSaveIOBuffer or tLoadIOBuffer. For a load
// every queued buffer must already have its stored size: the load writes into
// the existing arrays.
template<typename TBuffer>
class CImageBufferIO : public CImageBufferIOBase
{
public:
    struct SIOParam
    {
        QString strPath;
        TBuffer* pBuffer = nullptr; // not owned, never null
    };

    QVarLengthArray<SIOParam, kPreallocated>& Queue() { return m_aQueue; }
    const QVarLengthArray<SIOParam, kPreallocated>& Queue() const { return m_aQueue; }

    // Turns the queue into the five arrays, in queue order, and writes one
    // line per entry. Throws CExceptionIOFailure for an empty queue.
    void tSetUpIOBuffer()
    {
        ClrIOBuffer();
        if (m_aQueue.isEmpty())
            throw CExceptionIOFailure();
        for (const SIOParam& entry : m_aQueue)
            AppendEntry(entry.strPath, reinterpret_cast<unsigned char*>(entry.pBuffer->GetData()),
                        entry.pBuffer->GetWidth(), entry.pBuffer->GetHeight(), TBuffer::kBytesPerPixel);
    }

private:
    QVarLengthArray<SIOParam, kPreallocated> m_aQueue;
};

} // namespace Helper

Q_DECLARE_METATYPE(Helper::CMono16Buffer::SPixel)
