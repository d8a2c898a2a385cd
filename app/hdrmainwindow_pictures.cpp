// Pixmaps for worker threads and the buffer accessors of the shown pictures.
#include "hdrmainwindow.h"

#include "hdrimagepreview.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMutexLocker>
#include <QThread>

#include "MP_settings.h"

void HDRMainWindow::CreatePixmapThreadSafe(HDRPixmapCreator* creator)
{
    if (QThread::currentThread() == qApp->thread()) {
        // Converted here and now, without touching the shared request, so a
        // worker's request that is waiting for its queued turn is not lost.
        if (creator->m_pImage)
            creator->m_Pixmap = QPixmap::fromImage(*creator->m_pImage);
        return;
    }
    QMutexLocker locker(&m_PixmapMutex);
    // One request at a time: a second worker waits until the first one has
    // its pixmap.
    while (m_pPixmapCreator)
        m_PixmapWaitCondition.wait(&m_PixmapMutex, 5);
    m_pPixmapCreator = creator;
    m_bPixmapCreated = false;
    emit CreatePixmapThreadSafeSignal();
    while (!m_bPixmapCreated)
        m_PixmapWaitCondition.wait(&m_PixmapMutex, 5);
    m_pPixmapCreator = nullptr;
    m_PixmapWaitCondition.wakeAll();
}

void HDRMainWindow::CreatePixmapThreadSafeSlot()
{
    QMutexLocker locker(&m_PixmapMutex);
    if (!m_pPixmapCreator || m_bPixmapCreated)
        return;
    if (m_pPixmapCreator->m_pImage)
        m_pPixmapCreator->m_Pixmap = QPixmap::fromImage(*m_pPixmapCreator->m_pImage);
    m_bPixmapCreated = true;
    m_PixmapWaitCondition.wakeAll();
}

void HDRMainWindow::CreatePixmap(QPixmap& pixmap, const unsigned short* rgb48, int width, int height) const
{
    if (!rgb48 || width <= 0 || height <= 0)
        return;
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        const unsigned short* src = rgb48 + static_cast<long long>(y) * width * 3;
        for (long long i = 0; i < static_cast<long long>(width) * 3; ++i)
            line[i] = uchar(src[i] >> 8);
    }
    pixmap = QPixmap::fromImage(image);
}

// The picture model keeps the series and the chain their buffers; until a
// series can be loaded in this build every accessor answers "none".
unsigned short* HDRMainWindow::GetActualMasterBuffer(int* width, int* height)
{
    *width = 0;
    *height = 0;
    return nullptr;
}

unsigned short* HDRMainWindow::GetActualHDRBuffer(int* width, int* height)
{
    *width = 0;
    *height = 0;
    return nullptr;
}

unsigned short* HDRMainWindow::GetActualResultBuffer(int* width, int* height)
{
    *width = 0;
    *height = 0;
    return nullptr;
}

unsigned short* HDRMainWindow::GetActualPPBuffer(int* width, int* height)
{
    *width = 0;
    *height = 0;
    return nullptr;
}

QPixmap HDRMainWindow::GetSourceImage()
{
    int w = 0, h = 0;
    unsigned short* buffer = GetActualMasterBuffer(&w, &h);
    QPixmap pixmap;
    CreatePixmap(pixmap, buffer, w, h);
    return pixmap;
}

QPixmap HDRMainWindow::GetResultImage()
{
    int w = 0, h = 0;
    unsigned short* buffer = GetActualResultBuffer(&w, &h);
    QPixmap pixmap;
    CreatePixmap(pixmap, buffer, w, h);
    return pixmap;
}

QClipboard* HDRMainWindow::GetClipboardPointer() const
{
    return QApplication::clipboard();
}

void HDRMainWindow::SetPixmapToClipboard(const QPixmap& pixmap)
{
    if (QClipboard* clipboard = GetClipboardPointer())
        clipboard->setPixmap(pixmap, QClipboard::Clipboard);
}

void HDRMainWindow::FitToScreenOnFirstCalculation()
{
    if (MP_UI_GetIsBatchMode() == 0 && m_bFirstCalculation && m_pImagePreview) {
        m_pImagePreview->fitToScreenClicked();
        m_bFirstCalculation = false;
    }
}

void HDRMainWindow::CenterImageOnFirstCalculation()
{
    if (MP_UI_GetIsBatchMode() == 0 && m_bFirstCalculation && m_pImagePreview)
        m_bFirstCalculation = false;
}
