// The views that look at the work: the sequence player over the loaded
// series, the panorama viewer over the result and the super-resolution
// compare window over the HDR and the post-processed result.
#include "hdrmainwindow.h"

#include "hdrpanoramaview.h"
#include "hdrpresetsdockwidget.h"
#include "sequenceplayer.h"
#include "srcomparewindow.h"

#include <QAction>

void HDRMainWindow::connectViews()
{
    if (m_pSequencePlayer) {
        // The player asks on every use, so it always plays the series loaded then.
        m_pSequencePlayer->SetSeriesSource([this] { return m_pExposureSeries; });
        if (sequencePlayerAct)
            connect(sequencePlayerAct, &QAction::triggered, this, &HDRMainWindow::sequencePlayer);
    }
    if (m_pPanoramaView) {
        m_pPanoramaView->SetPictureSource([this](int* w, int* h) { return GetActualResultBuffer(w, h); });
        if (panoramaViewAct)
            connect(panoramaViewAct, &QAction::triggered, this, &HDRMainWindow::panoramaView);
    }
}

// The preset tiles would compete with the view for the engine: none is
// computed while it is open, and all are made anew afterwards.
void HDRMainWindow::runWithoutPresetPreviews(const std::function<void()>& run)
{
    const auto postProcessingStage = [this] {
        return postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget;
    };
    if (postProcessingStage())
        m_pPresetsDockWidget->StopAllPreviews();
    run();
    if (postProcessingStage())
        m_pPresetsDockWidget->CreateAllPreviews(true);
}

void HDRMainWindow::panoramaView()
{
    if (!m_pPanoramaView)
        return;
    HandleValue(QStringLiteral("m_iPanoramaViewerOpened"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0204_PanoramaViewer"));
    runWithoutPresetPreviews([this] { m_pPanoramaView->exec(); });
}

void HDRMainWindow::sequencePlayer()
{
    if (!m_pSequencePlayer)
        return;
    HandleValue(QStringLiteral("m_iSequencePlayerOpened"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0206_SequencePlayer"));
    runWithoutPresetPreviews([this] { m_pSequencePlayer->Show(); });
}

int HDRMainWindow::ShowSRCompareWindow()
{
    if (!m_pSRCompareWindow)
        return -1;
    int ow = 0, oh = 0, pw = 0, ph = 0;
    const unsigned short* original = GetActualHDRBuffer(&ow, &oh);
    const unsigned short* processed = GetActualPPBuffer(&pw, &ph);
    if (!original || !processed)
        return -1;
    const QByteArray title = tr("Vergleichsansicht").toUtf8();
    MP_SRCOMPARE_DATA data{};
    data.title = title.constData();
    data.source = original;
    data.sourceWidth = ow;
    data.sourceHeight = oh;
    data.enlarged = processed;
    data.enlargedWidth = pw;
    data.enlargedHeight = ph;
    data.centerX = 0.5f;
    data.centerY = 0.5f;
    return m_pSRCompareWindow->Show(data);
}
