// Handing the result elsewhere: printing it on one page and copying the
// shown picture to the clipboard.
#include "hdrmainwindow.h"

#include "enginelock.h"
#include "hdrimagepreview.h"
#include "hdrpresetsdockwidget.h"
#include "hdrpreviewlabel.h"
#include "progress/HDRProgressThread.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <cstdlib>
#include <memory>

#include "MP_alloc.h"
#include "MP_convert.h"
#include "MP_defs.h"

// Prints the current result on one page, or puts the pixmap shown in the preview on the clipboard.
// printResultImage() prepares the window, fetches the 16-bit buffer and asks for a printer;
// PrintPicture() then converts to 8 bit and paints. If s_PrintDialog is set, it is called in place
// of the Qt dialog and its result decides whether to print. What printResultImage() switches off
// for the print comes back at its end, also after a cancelled dialog.
std::function<bool(QPrinter&)> HDRMainWindow::s_PrintDialog;

namespace {

// Lets a unique_ptr own memory from MP_malloc(); the default deleter would use delete instead of
// free().
struct SFree
{
    void operator()(unsigned int* p) const { std::free(p); }
};

} // namespace

void HDRMainWindow::connectGeometryAndPrint()
{
    if (printResultImageAct)
        connect(printResultImageAct, &QAction::triggered, this, &HDRMainWindow::printResultImage);
    if (clipboardResultImageAct)
        connect(clipboardResultImageAct, &QAction::triggered, this, &HDRMainWindow::clipboardResultImage);
}

bool HDRMainWindow::PrintPicture(QPrinter& printer, const unsigned short* rgb48, int width, int height)
{
    // Four bytes per pixel. A null source, a width or height below 1 and a failed allocation all
    // leave argb empty and end in the message below.
    std::unique_ptr<unsigned int, SFree> argb(
        rgb48 && width > 0 && height > 0
            ? static_cast<unsigned int*>(MP_malloc(MP_ArrayBytes(static_cast<size_t>(width), static_cast<size_t>(height), 4)))
            : nullptr);
    if (!argb) {
        showWarning(tr("Nicht genug Arbeitsspeicher vorhanden."));
        return false;
    }
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(31, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Druck wird vorbereitet"));
    HDRProgressThread::AddMessage(31, 0.0f);
    {
        // The engine is locked for the conversion alone; the block ends before the page is
        // painted, so a slow printer does not hold it.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        if (MP_UI_ConvertRGB48toARGB8888(width, height, rgb48, argb.get()) != MP_SUCCESS)
            return false;
    }
    HDRProgressThread::AddMessage(31, 0.05f);
    // QImage does not copy these pixels, so argb must outlive image. The rows have no padding,
    // hence width * 4 bytes per line.
    QImage image(reinterpret_cast<const uchar*>(argb.get()), width, height, width * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    CreatePixmapThreadSafe(&creator);
    const QPixmap& pixmap = creator.m_Pixmap;
    if (pixmap.isNull())
        return false;
    HDRProgressThread::AddMessage(31, 0.1f);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRect viewport = painter.viewport();
    QSize size = pixmap.size();
    size.scale(viewport.size(), Qt::KeepAspectRatio);
    // 90 % of the largest size that fits, centred: a margin of 5 % of the
    // scaled size on each side (integer arithmetic as the page layout).
    const int sw = size.width(), sh = size.height();
    // Example: 3000 x 2000 pixels on a 1000 x 800 page scale to 1000 x 666. The picture then
    // starts at x = 50 + 0 and y = 33 + 67 = 100 and measures 900 x 599.
    painter.setViewport(viewport.x() + sw * 5 / 100 + (viewport.width() - sw) / 2,
                        viewport.y() + sh * 5 / 100 + (viewport.height() - sh) / 2, sw * 90 / 100, sh * 90 / 100);
    // Logical coordinates become picture pixels, so drawing at 0, 0 without a size fills exactly
    // the viewport set above.
    painter.setWindow(pixmap.rect());
    HDRProgressThread::AddMessage(31, 0.15f);
    painter.drawPixmap(0, 0, pixmap);
    HDRProgressThread::AddMessage(31, 0.95f);
    const bool printed = painter.end();
    HDRProgressThread::AddMessage(31, 1.0f);
    return printed;
}

void HDRMainWindow::printResultImage()
{
    if (!m_pExposureSeries)
        return;
    OnlineStatisticCallCounter(QStringLiteral("0119_PrintResultImage"));
    // The print is made at full size: preview mode is switched off for it
    // (which recalculates the result) and on again afterwards.
    QPushButton* previewButton = m_pImagePreview ? m_pImagePreview->m_pPreviewModeButton : nullptr;
    const bool wasPreview = previewButton && previewButton->isChecked();
    if (m_pImagePreview)
        m_pImagePreview->RememberImagePosition();
    if (wasPreview)
        previewButton->toggle();
    const bool postView = IsPostProcessingView();
    if (postView && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    {
        QPrinter printer(QPrinter::ScreenResolution);
        int width = 0, height = 0;
        // Must follow the toggle above, or the buffer would still be the one of preview mode.
        const unsigned short* buffer = GetActualResultBuffer(&width, &height);
        // Set before the dialog so that it opens with this orientation; a square picture keeps the
        // printer's default.
        if (width > height)
            printer.setPageOrientation(QPageLayout::Landscape);
        bool accepted = false;
        if (s_PrintDialog) {
            accepted = s_PrintDialog(printer);
        } else {
            QPrintDialog dialog(&printer, nullptr);
            accepted = dialog.exec() == QDialog::Accepted;
        }
        if (accepted)
            PrintPicture(printer, buffer, width, height);
    }
    // toggle() only flips the button, so its state is tested again: if it is already on, a second
    // flip would switch preview mode off.
    if (wasPreview && previewButton && !previewButton->isChecked())
        previewButton->toggle();
    if (m_pImagePreview)
        m_pImagePreview->RecoverImagePosition();
    if (postView && m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}

void HDRMainWindow::clipboardResultImage()
{
    if (!m_pImagePreview || !m_pImagePreview->m_pPreviewLabel)
        return;
    const QPixmap pixmap = m_pImagePreview->m_pPreviewLabel->pixmap();
    if (pixmap.isNull())
        return;
    // Counted after the checks, so a call that finds no picture does not count.
    OnlineStatisticCallCounter(QStringLiteral("0118_CopyToClipboard"));
    SetPixmapToClipboard(pixmap);
}
