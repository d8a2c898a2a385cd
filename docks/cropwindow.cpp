/*
 * Edits a crop rectangle as four percentages and returns it with the other crop settings. The
 * settings in m_sCropData are the lasting state, and the spin boxes are only a view of them:
 * syncEdges fills the boxes before each run, and takeEdges writes them back after an accepted one.
 * ExtractData then makes the copy for the caller, trimmed to the mode Show was given.
 */
#include "cropwindow.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QVBoxLayout>

// Empty by default, and then Show runs the real dialog.
std::function<bool(CCropWindow&)> CCropWindow::s_RunHook;

CCropWindow::CCropWindow(QWidget* parent)
    : GUI::CDialog(parent)
{
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const QString labels[4] = {tr("Links"), tr("Oben"), tr("Rechts"), tr("Unten")};
    for (int i = 0; i < 4; ++i) {
        m_pEdges[i] = new QDoubleSpinBox(this);
        m_pEdges[i]->setRange(0.0, 100.0);
        m_pEdges[i]->setDecimals(2);
        m_pEdges[i]->setSuffix(QStringLiteral(" %"));
        form->addRow(labels[i], m_pEdges[i]);
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Comes last because Reset writes to the spin boxes, which must exist by then.
    Reset(true, true);
}

SCropResult CCropWindow::Show(EMode mode)
{
    // Set before anything else, since ExtractData reads the mode when the result is built.
    m_eMode = mode;
    setWindowTitle(mode == eMODE_RESULT_IMAGE ? tr("Crop Window Title") : tr("Crop Window Exposure Series Title"));
    // Also drops numbers typed in an earlier run that was cancelled.
    syncEdges();
    bool accepted = false;
    // With a hook the spin boxes are not read back, so a hook has to change m_sCropData itself for
    // its values to reach the result.
    if (s_RunHook) {
        accepted = s_RunHook(*this);
    } else {
        accepted = GUI::CDialog::Show() == GUI::CDialog::eACCEPTED;
        if (accepted)
            takeEdges();
    }
    SCropResult result;
    if (accepted) {
        result.bIsRejected = false;
        result.sCropData = ExtractData(m_sCropData);
    }
    return result;
}

void CCropWindow::Reset(bool resetData, bool /*creation*/)
{
    if (resetData)
        m_sCropData.Reset();
    syncEdges();
}

void CCropWindow::DrawText(QPainter& painter, const SCropData& data) const { CropData::DrawText(painter, data); }

// Only the copy is trimmed. The caption fields stay in m_sCropData and are handed out again when
// the dialog next runs for a result image.
SCropData CCropWindow::ExtractData(const SCropData& data) const
{
    SCropData copy = data;
    if (m_eMode != eMODE_RESULT_IMAGE) {
        const SCropData reset;
        copy.bIsBottom = reset.bIsBottom;
        copy.bHasBackground = reset.bHasBackground;
        copy.eTextSize = reset.eTextSize;
        copy.strText = reset.strText;
        copy.strFontName = reset.strFontName;
    }
    return copy;
}

void CCropWindow::syncEdges()
{
    const Helper::SRangedRectRel& r = m_sCropData.rRectCropRel;
    const float values[4] = {r.Left(), r.Top(), r.Right(), r.Bottom()};
    for (int i = 0; i < 4; ++i)
        m_pEdges[i]->setValue(static_cast<double>(values[i]) * 100.0);
}

void CCropWindow::takeEdges()
{
    float v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = static_cast<float>(m_pEdges[i]->value() / 100.0);
    m_sCropData.rRectCropRel.Set(v[0], v[1], v[2], v[3]);
    // Set on every accepted run, even when the rectangle still covers the whole picture.
    m_sCropData.bIsCropUsed = true;
}
