// Times one click of the fusion dock's contrast optimiser on a series of one
// 24-megapixel picture (the series takes one), in preview mode and at full
// size. Every round
// of the optimiser recalculates the HDR picture, as the main window does in
// real-time mode.
//
//     lumetra-bench-optimiser [FOLDER]
//
// Makes the picture in FOLDER (a temporary folder by default) with
// ImageMagick when they are missing, and prints one line per mode with the
// time and the number of HDR recalculations.
#include "exposureseries.h"
#include "hdroperatordockwidget.h"
#include "modelsettings.h"
#include "silent_progress.h"

#include "MP_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool run(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/convert"), args);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The series as the dock's main window: its HDR picture in the size of the
// mode, recalculated on every forced update.
class CSeriesHost : public IFusionDockHost
{
public:
    explicit CSeriesHost(CExposureSeries& series) : m_Series(series) {}
    bool preview = true;
    int recalculations = 0;

    unsigned short* GetActualHDRBuffer(int* w, int* h) override
    {
        *w = preview ? m_Series.m_iWidthPrev : m_Series.m_iWidth;
        *h = preview ? m_Series.m_iHeightPrev : m_Series.m_iHeight;
        return preview ? m_Series.m_pBufferPrev : m_Series.m_pBuffer;
    }
    bool IsPreviewMode() const override { return preview; }
    bool HasImagePreview() const override { return false; }
    bool IsPreviewModeButtonVisible() const override { return false; }
    void TogglePreviewModeButton() override {}
    void RememberImagePosition() override {}
    void RecoverImagePosition() override {}
    void HandleValue(const QString&, int) override {}
    void OnlineStatisticCallCounter(const QString&) override {}
    void DeGhostFull(bool) override {}
    void DeGhostErase(bool) override {}
    void DeGhostHDROnly() override {}
    bool CanSaveDepthMap() const override { return false; }
    void SaveDepthMap() override {}

    void Recalculate()
    {
        ++recalculations;
        m_Series.HDR(true, true);
    }

private:
    CExposureSeries& m_Series;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = app.arguments().size() > 1 ? app.arguments()[1] : temporary.path();
    const QString base = folder + "/opt24mp.tif";
    if (!QFileInfo::exists(base) && !run({"-size", "6000x4000", "plasma:", "-seed", "7", "-depth", "16", base}))
        return 2;
    QVector<SExposure> entries(1);
    entries[0].m_strPath = base;
    Bench::CSilentProgress silent;
    ModelProgress::SetSink(&silent);
    MP_UI_SetShowExecuteKernelOutput(0);

    CExposureSeries series;
    series.AddSeries(entries);
    if (series.m_vecExposures.size() != 1) {
        std::fprintf(stderr, "the series did not load (%d pictures)\n", static_cast<int>(series.m_vecExposures.size()));
        return 2;
    }
    CSeriesHost host(series);
    QMainWindow window;
    auto* dock = new HDROperatorDockWidget(QStringLiteral("HDR Algorithmen"), &window);
    dock->SetHost(&host);
    // At full size the dock asks whether to switch to preview mode: "Nein".
    HDROperatorDockWidget::s_RunQuestion = [](HDRMessageBox&) { return false; };
    QObject::connect(dock, &HDROperatorDockWidget::operatorUpdatedForced, [&host]() { host.Recalculate(); });
    for (const bool preview : {true, false}) {
        host.preview = preview;
        ModelSettings().m_bPreviewMode = preview;
        series.HDR(true, true);
        host.recalculations = 0;
        dock->ResetSigmoidValue();
        QElapsedTimer t;
        t.start();
        dock->optimizeSigmoidByValue(2.2f);
        std::printf("%-8s %6d x %-5d optimiser click: %9.1f ms, %d HDR recalculations, curve %.3f\n",
                    preview ? "preview" : "full", preview ? series.m_iWidthPrev : series.m_iWidth,
                    preview ? series.m_iHeightPrev : series.m_iHeight, t.nsecsElapsed() / 1e6,
                    host.recalculations, ModelSettings().m_fHDRSigmoid);
    }
    ModelProgress::SetSink(nullptr);
    return 0;
}
