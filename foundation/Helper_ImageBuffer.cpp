/*
 * Paints the checkerboard into 16-bit buffers and carries batches of buffers to the registered
 * data-buffer service. A batch is filled entry by entry into five parallel arrays, and saving and
 * loading then share one path that checks the arrays, fetches the service and passes their raw
 * pointers on. The service pointer is the one piece of global state, so it has to be registered
 * before the first save or load.
 */
#include "Helper_ImageBuffer.h"

#include "Helper_Image.h"
#include "Helper_Trace.h"

#include <QColor>
#include <QImage>

namespace Helper {

namespace {

// Not owned: nothing here deletes the service, so whoever registers it must keep it alive while
// batches can run, or register null first.
IDataBufferService* g_pDataBufferService = nullptr;

} // namespace

void TraceBufferSize(const char* method, std::uint64_t bytes)
{
    TraceLine(QStringLiteral("CGrowingBuffer::%1() -> Size: %2").arg(QLatin1String(method)).arg(bytes));
}

bool CRGB48Buffer::SetCheckerboard()
{
    TraceLine(QStringLiteral("CRGB48Buffer::SetCheckerboard()"));
    QImage image(GetWidth(), GetHeight(), QImage::Format_RGB32);
    // A buffer without size gives a null image, which is refused here before the conversion could
    // touch the data.
    if (!DrawCheckerboard(image, 24, QColor(0x58, 0x58, 0x58), QColor(0xA8, 0xA8, 0xA8)))
        return false;
    // A 32-bit image's rows are whole words long, so they follow each other
    // without gaps, as the conversion expects.
    ConvertRGB888toRGB48(GetSize(), GetData(), reinterpret_cast<const unsigned int*>(image.constBits()));
    return true;
}

void SetDataBufferService(IDataBufferService* service)
{
    g_pDataBufferService = service;
}

IDataBufferService* GetDataBufferService()
{
    return g_pDataBufferService;
}

void CImageBufferIOBase::ClrIOBuffer()
{
    m_aPaths.resize(0);
    m_aData.resize(0);
    m_aWidths.resize(0);
    m_aHeights.resize(0);
    m_aBytesPerPixel.resize(0);
}

void CImageBufferIOBase::AppendEntry(const QString& path, unsigned char* data, int width, int height,
                                     int bytesPerPixel)
{
    m_aPaths.append(path);
    m_aData.append(data);
    m_aWidths.append(width);
    m_aHeights.append(height);
    m_aBytesPerPixel.append(bytesPerPixel);
    TraceLine(QStringLiteral("%1  0x%2   %3   %4   %5")
                  .arg(path)
                  .arg(reinterpret_cast<quintptr>(data), 0, 16)
                  .arg(width)
                  .arg(height)
                  .arg(bytesPerPixel));
}

void CImageBufferIOBase::tSaveIOBuffer()
{
    tCallService(true);
}

void CImageBufferIOBase::tLoadIOBuffer()
{
    tCallService(false);
}

void CImageBufferIOBase::tCallService(bool save)
{
    const qsizetype count = m_aPaths.size();
    // The service receives one count for all five arrays, so a shorter array would be read past
    // its end.
    if (count == 0 || m_aData.size() != count || m_aWidths.size() != count || m_aHeights.size() != count
        || m_aBytesPerPixel.size() != count)
        throw CExceptionIOFailure();
    IDataBufferService* service = GetDataBufferService();
    if (!service)
        throw CExceptionIOFailure();
    const int n = static_cast<int>(count);
    const int result = save ? service->SaveDataBuffers(n, m_aPaths.constData(), m_aData.constData(),
                                                       m_aWidths.constData(), m_aHeights.constData(),
                                                       m_aBytesPerPixel.constData())
                            : service->LoadDataBuffers(n, m_aPaths.constData(), m_aData.constData(),
                                                       m_aWidths.constData(), m_aHeights.constData(),
                                                       m_aBytesPerPixel.constData());
    // One failed entry fails the whole batch, and nothing is rolled back: files or buffers already
    // written by the call stay as they are.
    if (result != 0)
        throw CExceptionIOFailure();
}

} // namespace Helper
