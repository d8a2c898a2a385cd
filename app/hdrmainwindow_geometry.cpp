// Geometry commands on the loaded series: crop through the crop window,
// rotate by 90 degrees either way, flip upside down and mirror left to right;
// then the HDR step and the display run again.
#include "hdrmainwindow.h"

#include "cropwindow.h"
#include "enginelock.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrimagepreview.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"
#include "progress/HDRProgressThread.h"
#include "selectivepainter.h"

#include <QAction>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "MP_settings.h"

// When set, showWarning hands title and text to this function and opens no message box, so the
// caller does not wait for a click.
std::function<void(const QString&, const QString&)> HDRMainWindow::s_WarningReport;

namespace {

// Smaller crops are enlarged to this many pixels per side.
constexpr int kMinimumCropSize = 500;

bool isFilterMode(const HDRMainWindow* window) { return window->m_sPluginType == QLatin1String("FILTER"); }

QString progressTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// The crop window's view of the main window.
class CMainWindowCropHost : public ICropWindowHost
{
public:
    // Keeps a plain pointer to the window without owning it; releaseCropWindow ends the link.
    explicit CMainWindowCropHost(HDRMainWindow* window) : m_pWindow(window) {}
    const unsigned short* CropPicture(int* width, int* height) override
    {
        return m_pWindow->GetActualResultBuffer(width, height);
    }
    void CropSizeInPixel(SCropData* data, int* width, int* height) override
    {
        m_pWindow->CalcCropSizeInPixel(data, width, height);
    }
    // Identifies the picture by the master's path and the series size, such as
    // "/pics/a.tif|6000x4000". A crop that changes the size therefore changes the key although the
    // file is the same.
    QString CropPictureKey() override
    {
        const CExposureSeries* series = m_pWindow->m_pExposureSeries;
        if (!series || !series->m_pMaster)
            return QString();
        return QStringLiteral("%1|%2x%3").arg(series->m_pMaster->m_strFilePath).arg(series->m_iWidth).arg(series->m_iHeight);
    }
    void StyleButton(QPushButton* button, bool apply) override
    {
        if (apply)
            m_pWindow->SetButtonStyleApply(button);
        else
            m_pWindow->SetButtonStyleCancel(button);
    }

private:
    HDRMainWindow* m_pWindow;
};

// Owner of the host. The crop window is given just the raw pointer, so this object has to outlive
// its use there.
std::unique_ptr<CMainWindowCropHost> s_pCropHost;

} // namespace

void HDRMainWindow::connectCropWindow()
{
    if (!m_pCropWindow)
        return;
    s_pCropHost = std::make_unique<CMainWindowCropHost>(this);
    m_pCropWindow->SetHost(s_pCropHost.get());
}

void HDRMainWindow::releaseCropWindow()
{
    // The crop window lets go of the host before it is destroyed; the other way round it would
    // hold a dangling pointer for a moment.
    if (m_pCropWindow)
        m_pCropWindow->SetHost(nullptr);
    s_pCropHost.reset();
}

bool HDRMainWindow::IsPostProcessingView() const { return postProcessingAct && postProcessingAct->isChecked(); }

// The message box is modal and returns when the user closes it, so callers should not hold the
// engine lock here.
void HDRMainWindow::showWarning(const QString& text)
{
    if (s_WarningReport) {
        s_WarningReport(tr("Warnung"), text);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), text, QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

// Outputs that are not wanted may be null: one caller in this class leaves out the size, the other
// the four edges.
void HDRMainWindow::CreateCropLRTBvaluesFromData(SCropData* data, int w, int h, int* L, int* R, int* T, int* B,
                                                 int* W, int* H)
{
    CropData::CreateCropLRTBvaluesFromData(data, w, h, L, R, T, B, W, H);
}

// Turns the crop data into series pixels, limits them to the picture and enlarges a crop that is
// too small. Returns 0 for a crop used as chosen, -9 for one below the minimum size, and -2 when
// data or series is missing. Null outputs are skipped.
int HDRMainWindow::CalcCropRectCoordsFromCropData(SCropData* data, int* pL, int* pR, int* pT, int* pB)
{
    auto write = [&](int l, int r, int t, int b) {
        if (pL)
            *pL = l;
        if (pR)
            *pR = r;
        if (pT)
            *pT = t;
        if (pB)
            *pB = b;
    };
    if (!data || !m_pExposureSeries) {
        // The outputs get values in this case too, so a caller that ignores the result does not
        // read unset numbers.
        write(0, kMinimumCropSize, 0, kMinimumCropSize);
        return -2;
    }
    const int w = m_pExposureSeries->m_iWidth;
    const int h = m_pExposureSeries->m_iHeight;
    int L = 0, R = 0, T = 0, B = 0;
    CreateCropLRTBvaluesFromData(data, w, h, &L, &R, &T, &B, nullptr, nullptr);
    L = std::max(L, 0);
    R = std::min(R, w);
    T = std::max(T, 0);
    B = std::min(B, h);
    // Judged before the loops below enlarge the rectangle. Afterwards the edges would no longer
    // show that the user's choice was too small, and the warning would be lost.
    const int result = (R - L >= kMinimumCropSize && B - T >= kMinimumCropSize) ? 0 : -9;
    // One pixel per side and step keeps the centre while it can; a picture
    // smaller than the minimum ends at its own full width or height.
    while (R - L < kMinimumCropSize && (L > 0 || R < w)) {
        L = std::max(L - 1, 0);
        R = std::min(R + 1, w);
    }
    while (B - T < kMinimumCropSize && (T > 0 || B < h)) {
        T = std::max(T - 1, 0);
        B = std::min(B + 1, h);
    }
    write(L, R, T, B);
    return result;
}

// Without a series the outputs are left untouched, so the caller sets them beforehand. The size is
// the chosen one, not yet enlarged to the minimum.
void HDRMainWindow::CalcCropSizeInPixel(SCropData* data, int* W, int* H)
{
    if (!m_pExposureSeries)
        return;
    CreateCropLRTBvaluesFromData(data, m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, nullptr, nullptr,
                                 nullptr, nullptr, W, H);
}

// Crops the pictures of the series themselves; the masks, the fusion and the display are left to
// the caller.
void HDRMainWindow::CropExposureSeriesFromCropData(SCropData* data)
{
    if (!data || !m_pExposureSeries)
        return;
    int L = 0, R = 0, T = 0, B = 0;
    const int result = CalcCropRectCoordsFromCropData(data, &L, &R, &T, &B);
    std::printf("Crop to (%d,%d) - (%d,%d) \r\n", L, T, R, B);
    std::fflush(stdout);
    if (result == -2)
        return;
    if (result == -9) {
        QString text = tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
        // The number is filled in just where the text, possibly a translation, has a place for it;
        // arg() on a text without one prints a Qt warning.
        if (text.contains(QLatin1String("%1")))
            text = text.arg(kMinimumCropSize);
        // Shown before the lock is taken, so the engine is not blocked while the user reads it.
        showWarning(text);
    }
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        m_pExposureSeries->Resize(L, T, R, B, true);
        // Follows the resize under the same lock, so no other holder of the lock meets cropped
        // pictures beside synthetic ones that are not yet updated.
        m_pExposureSeries->UpdateSynthetics();
    }
    if (m_pImagePreview)
        m_pImagePreview->SetPreviewButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
}

// Asks for the crop, applies it first to the series and then to the selective masks, and leaves
// fusion and display to geometryClicked.
void HDRMainWindow::OnImageCrop()
{
    if (isFilterMode(this)) {
        ShowFilterPluginModeInformation(0);
        return;
    }
    HandleValue(QStringLiteral("m_iOriginalImageCropOpened"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0404_CropSourceImages"));
    if (!m_pExposureSeries || m_pExposureSeries->m_vecExposures.isEmpty() || !m_pCropWindow)
        return;
    const bool postView = IsPostProcessingView();
    // The preset previews are stopped before the crop window opens. A rejected crop starts them
    // again right below; after an accepted one geometryClicked does so once the new picture is
    // fused.
    if (postView && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    const SCropResult result = m_pCropWindow->Show(CCropWindow::eMODE_EXPOSURE_SERIES);
    if (result.bIsRejected) {
        if (postView && m_pPresetsDockWidget)
            m_pPresetsDockWidget->CreateAllPreviews(true);
        return;
    }
    // A copy, because the crop functions take a pointer to changeable data while the result is
    // const.
    SCropData data = result.sCropData;
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(24, false);
        HDRProgressThread::SetTitle(progressTitle("Bilddaten werden zugeschnitten"));
        HDRProgressThread::AddMessage(24, 0.0f);
        // Rectangle and series size are taken before the crop. The masks are still in the old
        // geometry, and the series reports its new size once it has been cropped.
        int L = 0, R = 0, T = 0, B = 0;
        CalcCropRectCoordsFromCropData(&data, &L, &R, &T, &B);
        const int seriesWidth = m_pExposureSeries->m_iWidth, seriesHeight = m_pExposureSeries->m_iHeight;
        HDRProgressThread::AddMessage(24, 0.01f);
        CropExposureSeriesFromCropData(&data);
        HDRProgressThread::AddMessage(24, 0.5f);
        cropSelectivePainter(L, T, R, B, seriesWidth, seriesHeight);
        HDRProgressThread::AddMessage(24, 1.0f);
    }
    geometryClicked();
}

// Runs one of the four turns in a fixed order: series, then masks, then fusion and display. The
// masks follow just when the series succeeded, as they would otherwise no longer lie on the
// picture.
void HDRMainWindow::runSeriesGeometry(EGeometryCommand command)
{
    const bool rotation = command == EGeometryCommand::RotateRight || command == EGeometryCommand::RotateLeft;
    // Filter mode refuses the rotations, which swap width and height. Flip and mirror keep the
    // size and go on.
    if (rotation && isFilterMode(this)) {
        ShowFilterPluginModeInformation(0);
        return;
    }
    if (!m_pExposureSeries)
        return;
    if (IsPostProcessingView() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    // Indexed by the command's value, as are the event names below. The entries must stay in the
    // order of the enum: right, left, flip, mirror.
    static constexpr const char* counters[] = {"m_iRotateRightClicked", "m_iRotateLeftClicked", "m_iVMirrorClicked",
                                               "m_iHMirrorClicked"};
    HandleValue(QString::fromLatin1(counters[static_cast<int>(command)]), 1);
    static constexpr const char* events[] = {"0414_RotateRight", "0415_RotateLeft", "0413_Flip", "0412_Mirror"};
    OnlineStatisticCallCounter(QString::fromLatin1(events[static_cast<int>(command)]));
    const unsigned category = rotation ? 25 : 26;
    int status = 0;
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(category, false);
        HDRProgressThread::SetTitle(
            progressTitle(rotation ? QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bilddaten werden gedreht")
                                   : QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bilddaten werden gespiegelt")));
        HDRProgressThread::AddMessage(category, 0.01f);
        // For a series without pictures the status stays 0, so the masks are turned all the same.
        if (!m_pExposureSeries->m_vecExposures.isEmpty()) {
            QMutexLocker<QRecursiveMutex> lock(&EngineLock());
            switch (command) {
            case EGeometryCommand::RotateRight: status = m_pExposureSeries->RotateRight(); break;
            case EGeometryCommand::RotateLeft: status = m_pExposureSeries->RotateLeft(); break;
            case EGeometryCommand::Flip: status = m_pExposureSeries->Flip(); break;
            case EGeometryCommand::Mirror: status = m_pExposureSeries->Mirror(); break;
            }
        }
        HDRProgressThread::AddMessage(category, 0.5f);
        if (status == 0 && m_pSelectivePainter) {
            QMutexLocker<QRecursiveMutex> lock(&EngineLock());
            switch (command) {
            case EGeometryCommand::RotateRight: m_pSelectivePainter->RotateRight(); break;
            case EGeometryCommand::RotateLeft: m_pSelectivePainter->RotateLeft(); break;
            case EGeometryCommand::Flip: m_pSelectivePainter->Flip(); break;
            case EGeometryCommand::Mirror: m_pSelectivePainter->Mirror(); break;
            }
        }
        HDRProgressThread::AddMessage(category, 1.0f);
    }
    // A refused turn (no memory) keeps the series as it was and has been
    // reported; the display stays valid, but the preset tiles run again.
    if (status != 0) {
        if (IsPostProcessingView() && m_pPresetsDockWidget)
            m_pPresetsDockWidget->CreateAllPreviews(true);
        return;
    }
    geometryClicked();
}

// The masks have the size of the post-processed picture, which is the
// series' size or (in preview mode) a scaled copy: the crop rectangle (in
// series pixels, right and bottom exclusive) is scaled to it.
void HDRMainWindow::cropSelectivePainter(int L, int T, int R, int B, int seriesWidth, int seriesHeight)
{
    if (!m_pSelectivePainter || seriesWidth <= 0 || seriesHeight <= 0)
        return;
    // Without masks there is nothing to crop, and the scaling below has a target size above zero.
    const SSePa_Data& data = m_pSelectivePainter->GetData();
    const int mw = data.m_iMaskWidth, mh = data.m_iMaskHeight;
    if (mw <= 0 || mh <= 0)
        return;
    // Multiplies first and in 64 bits, as 60000 x 40000 does not fit an int, then rounds down.
    // With a series 6000 wide and a mask 1500 wide, 1001 becomes 250 and 3001 becomes 750.
    auto scale = [](int v, int to, int from) { return static_cast<int>(static_cast<long long>(v) * to / from); };
    Helper::CRect rect;
    // At least one mask pixel is kept per direction. With a mask 8 wide for a series of 6000, the
    // edges 800 and 1400 both scale to 1, and the right one is raised to 2.
    rect.setCoords(scale(L, mw, seriesWidth), scale(T, mh, seriesHeight), std::max(scale(L, mw, seriesWidth) + 1, scale(R, mw, seriesWidth)),
                   std::max(scale(T, mh, seriesHeight) + 1, scale(B, mh, seriesHeight)));
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    m_pSelectivePainter->Crop(rect);
}

void HDRMainWindow::RotateRight() { runSeriesGeometry(EGeometryCommand::RotateRight); }
void HDRMainWindow::RotateLeft() { runSeriesGeometry(EGeometryCommand::RotateLeft); }
void HDRMainWindow::Flip() { runSeriesGeometry(EGeometryCommand::Flip); }
void HDRMainWindow::Mirror() { runSeriesGeometry(EGeometryCommand::Mirror); }

// Common end of crop, rotation and mirroring: fuses the changed series and then refreshes what the
// user is looking at.
void HDRMainWindow::geometryClicked()
{
    // The former selection belongs to the old geometry, so the crop window is reset even if the
    // fusion below fails.
    if (m_pCropWindow)
        m_pCropWindow->Reset(true, false);
    if (!m_pExposureSeries || !fuseSeriesAgain(true))
        return;
    const bool postView = IsPostProcessingView() && m_pCurrentPostProcessing;
    // In the post-processing view the preview is left out here, because the post-processing below
    // supplies its picture.
    updateExposureDisplay(true, !postView, true);
    if (postView) {
        // Set for this one call, so that the post-processing runs although its own settings have
        // not changed, and cleared at once so that later updates are not forced.
        m_pCurrentPostProcessing->m_bForceRecalc = true;
        updateCurrentPostProcessing();
        m_pCurrentPostProcessing->m_bForceRecalc = false;
        if (m_pPresetsDockWidget)
            m_pPresetsDockWidget->CreateAllPreviews(true);
        // Fusion and post-processing have both just run, so there is nothing left to refresh.
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(false);
    }
}
