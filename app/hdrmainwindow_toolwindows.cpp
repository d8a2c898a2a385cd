// The tool windows the post-processing dock opens: the geometry painter, the
// gradient presets and the texture selector for an operator's controls, the
// stencil painter on the current post-processed picture, and the undo point
// the options ask for before the stencil painter opens; and the animation
// exports behind the dock's web-animation group.
#include "hdrmainwindow.h"

#include <QCheckBox>
#include <QPushButton>

#include <memory>

#include "PPRadarPanel.h"
#include "PPToolWindows.h"
#include "PPWebAnimPanel.h"
#include "enginelock.h"
#include "geometrypainter.h"
#include "hdrgradientwindow.h"
#include "hdrimagepreview.h"
#include "hdroptionswindow.h"
#include "postprocessing/CPostProcessing.h"
#include "selectivepainter.h"
#include "stencilpainter.h"
#include "textureselector.h"

namespace {

// Passes the dock's requests on to the main window. The window's members are looked up at each
// call, so a tool window that does not exist yields false, -1 or no action instead of a crash. The
// window is not owned and must outlive this object, which releaseToolWindows destroys.
class CToolWindows : public IPPToolWindows
{
public:
    explicit CToolWindows(HDRMainWindow* window) : m_pWindow(window) {}

    bool ShowGeometryPainter(HDRPositionPicker* picker, const QString& title) override
    {
        return m_pWindow->m_pGeometryPainter && m_pWindow->m_pGeometryPainter->Show(picker, title);
    }
    // Blocks until the preset window is closed, then reads the selection it left behind; -1 means
    // that there is no such window.
    int RunGradientPresets() override
    {
        HDRGradientWindow* presets = m_pWindow->m_pGradientWindow;
        if (!presets)
            return -1;
        presets->exec();
        return presets->m_iSelectedGradient;
    }
    int ShowTextureSelector(const HDRSlider* slider) override
    {
        return m_pWindow->m_pTextureSelector ? m_pWindow->m_pTextureSelector->Show(slider) : -1;
    }
    // Works on the current post-processed picture and returns false without one. The sizes are
    // checked before the casts, since a negative value would turn into a huge unsigned one.
    bool ShowStencilPainter() override
    {
        if (!m_pWindow->m_pStencilPainter)
            return false;
        int w = 0, h = 0;
        unsigned short* picture = m_pWindow->GetActualPPBuffer(&w, &h);
        if (!picture || w < 1 || h < 1)
            return false;
        return m_pWindow->m_pStencilPainter->Show(picture, static_cast<unsigned>(w), static_cast<unsigned>(h));
    }
    // Without the options window or its check box the answer is no, and no undo point is asked
    // for.
    bool IsAutoUndoBeforeStencil() const override
    {
        const HDROptionsWindow* options = m_pWindow->m_pOptionsWindow;
        return options && options->m_pAutoUndoStencilCheckBox && options->m_pAutoUndoStencilCheckBox->isChecked();
    }
    bool SetUndo() override { return m_pWindow->setUndo(); }
    void HandleValue(const QString& name, int amount) override { m_pWindow->HandleValue(name, amount); }
    CExposureSeries::ECopyResult CopyResultToSource() override
    {
        CExposureSeries* series = m_pWindow->m_pExposureSeries;
        if (!series)
            return CExposureSeries::ECopyResult::NothingToCopy;
        // The copy rewrites every source picture and its preview with the
        // engine: no preview or load may run meanwhile.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        int w = 0, h = 0;
        // Fetched under the lock, which is held until the copy has returned, so the pointer is
        // used under the same lock it was obtained in.
        const unsigned short* result = m_pWindow->GetActualResultBuffer(&w, &h);
        // The chain's buffer has the size the chain gave it, which need not
        // be the series' size.
        if (result && result == CPostProcessing::GetBuffer()) {
            const QSize size = CPostProcessing::GetBufferSize();
            w = size.width();
            h = size.height();
        }
        return series->CopyResultToSources(result, w, h);
    }
    void ClearSelectivePainter() override
    {
        if (m_pWindow->m_pSelectivePainter)
            m_pWindow->m_pSelectivePainter->Clear();
    }
    void ClearStencilPainter() override
    {
        if (m_pWindow->m_pStencilPainter)
            m_pWindow->m_pStencilPainter->Clear();
    }
    void UpdateHDRForced() override { m_pWindow->UpdateHDRForced(false); }
    void UpdateHDR() override { m_pWindow->UpdateHDRIfChanged(); }
    // The button itself holds the state; there is no second flag to keep in step.
    bool IsRealTimeOn() const override
    {
        const HDRImagePreview* preview = m_pWindow->m_pImagePreview;
        return preview && preview->m_pRealTimeButton && preview->m_pRealTimeButton->isChecked();
    }
    // Toggling the button emits its toggled signal but not clicked, so whatever reacts to this
    // switch has to listen to toggled.
    void ToggleRealTime() override
    {
        if (m_pWindow->m_pImagePreview && m_pWindow->m_pImagePreview->m_pRealTimeButton)
            m_pWindow->m_pImagePreview->m_pRealTimeButton->toggle();
    }
    void ShowRawModule() override { m_pWindow->rawModule(); }

private:
    HDRMainWindow* m_pWindow;
};

// Counts the call and hands the arguments on unchanged. Several neighbouring arguments are plain
// ints, so a swapped pair would compile without a warning; keep their order the same as in the
// window's methods.
class CAnimationExports : public IPPAnimationExports
{
public:
    explicit CAnimationExports(HDRMainWindow* window) : m_pWindow(window) {}

    void CalcWebAnim(bool useMasterMetadata, int unused, int quality, int width, int focalFlags, int lightFlags,
                     int rotationFlags, int stereoType, const QString& author, const QString& title) override
    {
        // Counted before the export starts, so an export that is cancelled or fails is counted as
        // well.
        m_pWindow->OnlineStatisticCallCounter(QStringLiteral("0460_WebAnimAsHtml"));
        m_pWindow->CalcWebAnim(useMasterMetadata, unused, quality, width, focalFlags, lightFlags, rotationFlags,
                               stereoType, author, title);
    }
    void CalcVideoAnim(bool useMasterMetadata, int unused, int quality, int width, int focalFlags, int lightFlags,
                       int rotationFlags, int stereoType, const QString& author, const QString& title) override
    {
        m_pWindow->OnlineStatisticCallCounter(QStringLiteral("0461_WebAnimAsMov"));
        m_pWindow->CalcVideoAnim(useMasterMetadata, unused, quality, width, focalFlags, lightFlags, rotationFlags,
                                 stereoType, author, title);
    }

private:
    HDRMainWindow* m_pWindow;
};

// The magnifier's two pictures and the compare window on them.
class CRadarSource : public IPPRadarSource
{
public:
    explicit CRadarSource(HDRMainWindow* window) : m_pWindow(window) {}

    // Hands on the window's pointer without copying or locking; the window's method fills in width
    // and height.
    const unsigned short* PictureBefore(int* width, int* height) override
    {
        return m_pWindow->GetActualHDRBuffer(width, height);
    }
    const unsigned short* PictureProcessed(int* width, int* height) override
    {
        return m_pWindow->GetActualPPBuffer(width, height);
    }
    void ShowCompareWindow() override { m_pWindow->ShowSRCompareWindow(); }

private:
    HDRMainWindow* m_pWindow;
};

// These own the adapters, while the panels are given raw pointers only. There is one set for the
// whole program, so the window that connected last is the one the panels reach.
std::unique_ptr<CToolWindows> s_pToolWindows;
std::unique_ptr<CAnimationExports> s_pAnimationExports;
std::unique_ptr<CRadarSource> s_pRadarSource;

} // namespace

void HDRMainWindow::connectToolWindows()
{
    s_pToolWindows = std::make_unique<CToolWindows>(this);
    PPToolWindows::Set(s_pToolWindows.get());
    s_pAnimationExports = std::make_unique<CAnimationExports>(this);
    PPWebAnimPanel::SetExports(s_pAnimationExports.get());
    s_pRadarSource = std::make_unique<CRadarSource>(this);
    PPRadarPanel::SetSource(s_pRadarSource.get());
}

// For each adapter the registration is withdrawn first and the object destroyed after it; the
// other way round the panel would hold a dangling pointer for a moment. The comparison leaves an
// adapter registered by someone else in place. A second call does no harm, as the owners are then
// null.
void HDRMainWindow::releaseToolWindows()
{
    if (PPToolWindows::Get() == s_pToolWindows.get())
        PPToolWindows::Set(nullptr);
    s_pToolWindows.reset();
    if (PPWebAnimPanel::Exports() == s_pAnimationExports.get())
        PPWebAnimPanel::SetExports(nullptr);
    s_pAnimationExports.reset();
    if (PPRadarPanel::Source() == s_pRadarSource.get())
        PPRadarPanel::SetSource(nullptr);
    s_pRadarSource.reset();
}
