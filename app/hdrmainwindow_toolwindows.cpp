// The tool windows the post-processing dock opens: the geometry painter, the
// gradient presets and the texture selector for an operator's controls, the
// stencil painter on the current post-processed picture, and the undo point
// the options ask for before the stencil painter opens.
#include "hdrmainwindow.h"

#include <QCheckBox>

#include <memory>

#include "PPToolWindows.h"
#include "geometrypainter.h"
#include "hdrgradientwindow.h"
#include "hdroptionswindow.h"
#include "stencilpainter.h"
#include "textureselector.h"

namespace {

class CToolWindows : public IPPToolWindows
{
public:
    explicit CToolWindows(HDRMainWindow* window) : m_pWindow(window) {}

    bool ShowGeometryPainter(HDRPositionPicker* picker, const QString& title) override
    {
        return m_pWindow->m_pGeometryPainter && m_pWindow->m_pGeometryPainter->Show(picker, title);
    }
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
    bool IsAutoUndoBeforeStencil() const override
    {
        const HDROptionsWindow* options = m_pWindow->m_pOptionsWindow;
        return options && options->m_pAutoUndoStencilCheckBox && options->m_pAutoUndoStencilCheckBox->isChecked();
    }
    bool SetUndo() override { return m_pWindow->setUndo(); }
    void HandleValue(const QString& name, int amount) override { m_pWindow->HandleValue(name, amount); }

private:
    HDRMainWindow* m_pWindow;
};

std::unique_ptr<CToolWindows> s_pToolWindows;

} // namespace

void HDRMainWindow::connectToolWindows()
{
    s_pToolWindows = std::make_unique<CToolWindows>(this);
    PPToolWindows::Set(s_pToolWindows.get());
}

void HDRMainWindow::releaseToolWindows()
{
    if (PPToolWindows::Get() == s_pToolWindows.get())
        PPToolWindows::Set(nullptr);
    s_pToolWindows.reset();
}
