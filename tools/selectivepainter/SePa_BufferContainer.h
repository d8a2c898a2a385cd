// The common base of the selective painter's two stores (masks and composite
// images): one size shared by all buffers, the file batch of the project
// data, the create/destroy bookkeeping, and the geometry tasks that keep the
// buffers aligned with the picture when it is cropped, mirrored, flipped or
// rotated.
//
// A geometry task (and a change of the store's size) builds every new buffer
// first and exchanges them with the old ones only when all could be built:
// an allocation failure part-way leaves the whole painting as it was.
// Occupied buffers are transformed (or resampled), buffers that hold data but
// are not occupied come out zero-filled at the new size, buffers without data
// stay without data.
#pragma once

#include "Helper_Exceptions.h"
#include "Helper_ImageBuffer.h"
#include "Helper_Trace.h"
#include "Helper_Types.h"
#include "GUI_Helper.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

class CSelectivePainter;

template<typename TImage, typename TParam>
class CSePa_Buffer : public TImage
{
public:
    CSePa_Buffer(bool alpha, TParam* param) : m_bAlpha(alpha), m_pParam(param) {}

    bool m_bAlpha;
    std::unique_ptr<TParam> m_pParam;
};

template<typename T_BUFFER>
class CSePa_BufferContainer
{
public:
    enum ETask
    {
        eTASK_CROP = 0,
        eTASK_MIRROR = 1,
        eTASK_FLIP = 2,
        eTASK_ROTATE_LEFT = 3,
        eTASK_ROTATE_RIGHT = 4,
        eTASK_RESAMPLE = 5, // internal: a new store size, occupied buffers scaled
    };
    struct SSePa_BufferDesc
    {
        std::uint32_t uiIndex = 0xFFFFFFFFu; // one buffer, or all ones for all
    };

    // Test hook: the number of buffer allocations a geometry task may make
    // before the next one fails as if memory had run out; negative: never.
    static inline int s_iAllocationsBeforeFailure = -1;

    explicit CSePa_BufferContainer(CSelectivePainter* painter) : m_pSelectivePainter(painter) {}
    virtual ~CSePa_BufferContainer() = default;

    bool IsCreated() const { return m_bCreated; }
    const Helper::CSize& GetSize() const { return m_Size; }

    void SetCreated(const Helper::CSize& size)
    {
        m_bCreated = true;
        m_Size = size;
        if (m_uiNumBuffers != 0)
            Helper::TraceLine(QStringLiteral("CSePa_BufferContainer::SetCreated() -> %1 Buffer created (%2/%3 = %4).")
                                  .arg(m_uiNumBuffers)
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(GUI::CreateMemorySizeString(static_cast<unsigned long>(m_uiMemorySize))));
    }
    bool IsBufferValid(const T_BUFFER& b, const Helper::CSize& size) const
    {
        const bool valid = b.GetWidth() == size.width() && b.GetHeight() == size.height();
        Helper::TraceLine(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( %1 / %2 ) - "
                                         "Requested size: ( %3 / %4 ) -> %5")
                              .arg(b.GetWidth())
                              .arg(b.GetHeight())
                              .arg(size.width())
                              .arg(size.height())
                              .arg(valid ? QStringLiteral("Valid") : QStringLiteral("Invalid")));
        return valid;
    }
    void CommitDestroy()
    {
        if (m_uiNumBuffers != 0)
            Helper::TraceLine(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> %1 Buffer destroyed (%2).")
                                  .arg(m_uiNumBuffers)
                                  .arg(GUI::CreateMemorySizeString(static_cast<unsigned long>(m_uiMemorySize))));
    }

    // rect's right and bottom are one past the last kept column and row.
    void tCrop(const SSePa_BufferDesc& desc, const Helper::CRect& rect)
    {
        if (!m_bCreated)
            return;
        const int l = rect.left(), t = rect.top(), r = rect.right() - 1, b = rect.bottom() - 1;
        if (l > r || t > b || l < 0 || t < 0)
            throw Helper::CExceptionInvalidParameter();
        Helper::TraceLine(QStringLiteral("CSePa_BufferContainer::Crop() -> TL = %1/%2   BR = %3/%4").arg(t).arg(l).arg(b).arg(r));
        const Helper::CSize size(rect.right() - rect.left(), rect.bottom() - rect.top());
        if (size.width() < 1 || size.height() < 1 || r >= m_Size.width() || b >= m_Size.height())
            throw Helper::CExceptionInvalidParameter();
        TraceTask("tPerformCrop");
        tRun(eTASK_CROP, desc, QRect(QPoint(l, t), QPoint(r, b)), size);
    }
    void tMirror(const SSePa_BufferDesc& desc) { tSimple(eTASK_MIRROR, desc, "tPerformMirror", false); }
    void tFlip(const SSePa_BufferDesc& desc) { tSimple(eTASK_FLIP, desc, "tPerformFlip", false); }
    void tRotateLeft(const SSePa_BufferDesc& desc) { tSimple(eTASK_ROTATE_LEFT, desc, "tPerformRotateLeft", true); }
    void tRotateRight(const SSePa_BufferDesc& desc) { tSimple(eTASK_ROTATE_RIGHT, desc, "tPerformRotateRight", true); }

protected:
    // A buffer a geometry task works on; `transform` false for buffers that
    // only follow the size (clipboard, undo, overlay).
    struct STarget
    {
        T_BUFFER* pBuffer;
        bool bTransform;
    };

    // The buffers the task with this description reaches, in their order.
    virtual std::vector<STarget> GeometryTargets(const SSePa_BufferDesc& desc) = 0;
    // After a successful exchange (bookkeeping of the store: undo, clipboard,
    // parameters that follow the orientation).
    virtual void GeometryDone(ETask task) = 0;
    virtual const char* StoreName() const = 0;

    // Changes the store's size, keeping occupied buffers scaled to it and
    // their records; no-op when the size is the same.
    void tResample(const Helper::CSize& size)
    {
        if (size.width() < 1 || size.height() < 1)
            throw Helper::CExceptionInvalidParameter();
        tRun(eTASK_RESAMPLE, SSePa_BufferDesc(), QRect(), size);
    }

    static void tAllocate(typename T_BUFFER::CImageBuffer& image, const Helper::CSize& size)
    {
        if (s_iAllocationsBeforeFailure == 0)
            throw std::bad_alloc();
        if (s_iAllocationsBeforeFailure > 0)
            --s_iAllocationsBeforeFailure;
        image.tCreate(size);
    }

    CSelectivePainter* m_pSelectivePainter;
    bool m_bCreated = false;
    Helper::CSize m_Size {0, 0};
    Helper::CImageBufferIO<T_BUFFER> m_IO;
    std::uint64_t m_uiNumBuffers = 0;
    std::uint64_t m_uiMemorySize = 0;

private:
    using TImage = typename T_BUFFER::CImageBuffer;
    using TSample = std::remove_pointer_t<decltype(std::declval<TImage&>().GetData())>;
    static constexpr int N = static_cast<int>(TImage::kSamplesPerPixel);

    void TraceTask(const char* name) const
    {
        Helper::TraceLine(QStringLiteral("%1::%2()").arg(QLatin1String(StoreName()), QLatin1String(name)));
    }

    void tSimple(ETask task, const SSePa_BufferDesc& desc, const char* name, bool swapSides)
    {
        if (!m_bCreated)
            return;
        if (m_Size.width() < 1 || m_Size.height() < 1)
            throw Helper::CExceptionInvalidParameter();
        TraceTask(name);
        const Helper::CSize size = swapSides ? Helper::CSize(m_Size.height(), m_Size.width()) : m_Size;
        tRun(task, desc, QRect(QPoint(0, 0), QPoint(-1, -1)), size);
    }

    void tRun(ETask task, const SSePa_BufferDesc& desc, const QRect& rect, const Helper::CSize& size)
    {
        const std::vector<STarget> targets = GeometryTargets(desc);
        std::vector<std::unique_ptr<TImage>> fresh(targets.size());
        for (std::size_t i = 0; i < targets.size(); ++i) {
            T_BUFFER& b = *targets[i].pBuffer;
            if (!b.GetData())
                continue;
            fresh[i] = std::make_unique<TImage>();
            tAllocate(*fresh[i], size); // throws: `fresh` frees what was built
            if (targets[i].bTransform && b.m_pParam->bOccupied && b.GetWidth() > 0 && b.GetHeight() > 0) {
                Helper::TraceLine(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> Buffer is occupied -> "
                                                 "Performing task."));
                Transform(task, rect, b, *fresh[i]);
            }
        }
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (fresh[i])
                targets[i].pBuffer->SwapImage(*fresh[i]);
        m_Size = size;
        GeometryDone(task);
    }

    static void Transform(ETask task, const QRect& rect, const TImage& src, TImage& dst)
    {
        const int W = src.GetWidth(), H = src.GetHeight();
        const int dw = dst.GetWidth(), dh = dst.GetHeight();
        const TSample* s = src.GetData();
        TSample* d = dst.GetData();
        auto at = [](auto* p, int w, int x, int y) { return p + (static_cast<std::int64_t>(y) * w + x) * N; };
        auto put = [&](int dx, int dy, int sx, int sy) { std::memcpy(at(d, dw, dx, dy), at(s, W, sx, sy), sizeof(TSample) * N); };
        switch (task) {
        case eTASK_CROP:
            for (int y = 0; y < dh; ++y)
                std::memcpy(at(d, dw, 0, y), at(s, W, rect.left(), rect.top() + y), sizeof(TSample) * N * dw);
            break;
        case eTASK_MIRROR:
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    put(x, y, W - 1 - x, y);
            break;
        case eTASK_FLIP:
            for (int y = 0; y < H; ++y)
                std::memcpy(at(d, dw, 0, y), at(s, W, 0, H - 1 - y), sizeof(TSample) * N * W);
            break;
        case eTASK_ROTATE_LEFT:
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    put(y, W - 1 - x, x, y);
            break;
        case eTASK_ROTATE_RIGHT:
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    put(H - 1 - y, x, x, y);
            break;
        case eTASK_RESAMPLE:
            Resample(src, dst);
            break;
        }
    }

    // Area average when shrinking, bilinear when enlarging, per axis, over
    // pixel centres: a mask painted at one preview size keeps its shape at
    // another.
    static void Resample(const TImage& src, TImage& dst)
    {
        const int W = src.GetWidth(), H = src.GetHeight();
        const int dw = dst.GetWidth(), dh = dst.GetHeight();
        const TSample* s = src.GetData();
        TSample* d = dst.GetData();
        const double fx = static_cast<double>(W) / dw, fy = static_cast<double>(H) / dh;
        // Weights of the source columns (rows) that make one destination column (row).
        struct SSpan { int first; std::vector<double> w; };
        auto spans = [](int from, int to, double f) {
            std::vector<SSpan> out(static_cast<std::size_t>(to));
            for (int i = 0; i < to; ++i) {
                SSpan& sp = out[static_cast<std::size_t>(i)];
                if (f > 1.0) {
                    const double a = i * f, b = (i + 1) * f;
                    sp.first = static_cast<int>(std::floor(a));
                    const int last = std::min(from - 1, static_cast<int>(std::ceil(b)) - 1);
                    for (int k = sp.first; k <= last; ++k)
                        sp.w.push_back((std::min(b, k + 1.0) - std::max(a, static_cast<double>(k))) / f);
                } else {
                    const double c = std::clamp((i + 0.5) * f - 0.5, 0.0, from - 1.0);
                    sp.first = static_cast<int>(std::floor(c));
                    const double t = c - sp.first;
                    sp.w.push_back(1.0 - t);
                    if (sp.first + 1 < from)
                        sp.w.push_back(t);
                }
            }
            return out;
        };
        const std::vector<SSpan> cols = spans(W, dw, fx), rows = spans(H, dh, fy);
        std::vector<double> line(static_cast<std::size_t>(dw) * N);
        for (int y = 0; y < dh; ++y) {
            std::fill(line.begin(), line.end(), 0.0);
            const SSpan& ry = rows[static_cast<std::size_t>(y)];
            for (std::size_t k = 0; k < ry.w.size(); ++k) {
                const TSample* srow = s + static_cast<std::int64_t>(ry.first + static_cast<int>(k)) * W * N;
                for (int x = 0; x < dw; ++x) {
                    const SSpan& cx = cols[static_cast<std::size_t>(x)];
                    for (std::size_t j = 0; j < cx.w.size(); ++j)
                        for (int c = 0; c < N; ++c)
                            line[static_cast<std::size_t>(x) * N + c] +=
                                ry.w[k] * cx.w[j] * srow[(cx.first + static_cast<int>(j)) * N + c];
                }
            }
            TSample* drow = d + static_cast<std::int64_t>(y) * dw * N;
            for (int i = 0; i < dw * N; ++i)
                drow[i] = static_cast<TSample>(std::clamp(std::lround(line[static_cast<std::size_t>(i)]), 0L, 65535L));
        }
    }
};

// Reads a queued batch. When the batch fails as a whole, every entry is read
// on its own, so that one missing or short file costs only its own buffer:
// `onFailure` is called for each buffer that could not be read (it keeps
// its previous, zero-filled content) and the file names are returned.
template<typename T_BUFFER, typename F>
QStringList SePa_LoadBatch(Helper::CImageBufferIO<T_BUFFER>& io, F onFailure)
{
    QStringList failed;
    if (io.Queue().isEmpty())
        return failed;
    try {
        io.tSetUpIOBuffer();
        io.tLoadIOBuffer();
        return failed;
    } catch (const Helper::CExceptionIOFailure&) {
    }
    for (const auto& entry : io.Queue()) {
        auto one = std::make_unique<Helper::CImageBufferIO<T_BUFFER>>();
        one->Queue().append(entry);
        try {
            one->tSetUpIOBuffer();
            one->tLoadIOBuffer();
        } catch (const Helper::CExceptionIOFailure&) {
            failed << QFileInfo(entry.strPath).fileName();
            onFailure(entry.pBuffer);
        }
    }
    return failed;
}
