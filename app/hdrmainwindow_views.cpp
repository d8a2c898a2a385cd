// The views that look at the work: the sequence player over the loaded
// series.
#include "hdrmainwindow.h"

#include "hdrpresetsdockwidget.h"
#include "sequenceplayer.h"

#include <QAction>

void HDRMainWindow::connectViews()
{
    if (m_pSequencePlayer) {
        // The player asks on every use, so it always plays the series loaded then.
        m_pSequencePlayer->SetSeriesSource([this] { return m_pExposureSeries; });
        if (sequencePlayerAct)
            connect(sequencePlayerAct, &QAction::triggered, this, &HDRMainWindow::sequencePlayer);
    }
}

void HDRMainWindow::sequencePlayer()
{
    if (!m_pSequencePlayer)
        return;
    // The presets' live previews would compete with the player for the engine.
    const bool previews = m_pPresetsDockWidget && m_pPresetsDockWidget->IsPreviewTimerActive();
    if (previews)
        m_pPresetsDockWidget->PausePreviews();
    m_pSequencePlayer->Show();
    if (previews)
        m_pPresetsDockWidget->ResumePreviews();
}
