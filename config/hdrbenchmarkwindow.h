// The benchmark: 25 seconds of five image kernels on a 512 x 512 picture,
// five seconds each, every phase on its own scene of a 2560 x 512 strip.
// Each tick crops the strip, runs the phase's kernel in place and times it;
// the text beside the view grows by one block per phase with its speed and,
// after 25 seconds, shows a score and a star rating. The view keeps
// animating two further kernels until the window closes, with a gauge whose
// needle follows the frame rate.
//
// A phase whose kernel fails (or is not part of this build) counts no tick
// and says so, and a run with such a phase shows no score: a kernel that did
// not run must not make the machine look fast.
#pragma once

#include "hdrdialogs.h"

#include <QImage>
#include <QLabel>

#include <array>
#include <memory>

struct MP_Params;
class QPushButton;
class QTextBrowser;
class QTimer;
namespace GUI {
class CComboBox;
}

// The view: the processed picture, stretched over the label, with the gauge
// in its top-left corner.
class benchmarkQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit benchmarkQLabel(QWidget* parent);

    // The needle angle in degrees for a frame time in milliseconds: 10 times
    // the logarithm to base 1.35 of (1000 / frame time + 1), minus 120.
    static float NeedleTarget(float frameTime);
    // The needle's fill colour for a drawn angle: red at -120, yellow at 0,
    // green at +120.
    static QColor NeedleColor(float angle);

    float m_fFrameTime = 1000.0f;
    QImage m_imgDial;
    float m_fNeedleTarget = -120.0f;
    float m_fNeedleAngle = -120.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};

struct SBenchmarkPhase
{
    float fFrames = 0.0f;
    float fTimeSum = 0.0f;
};

// What a run needs of the engine: its clock and a kernel run on the work
// picture. The window uses the engine's own unless a test gives another.
class IBenchmarkEngine
{
public:
    virtual ~IBenchmarkEngine() = default;
    // A time stamp in milliseconds.
    virtual double GetActualTime() = 0;
    // Runs the kernel in place on a 512 x 512 RGB48 picture; an MP_* code.
    virtual int ExecuteKernel(const char* name, unsigned short* picture, MP_Params* params) = 0;
};

class HDRBenchmarkWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kView = 512;
    static constexpr int kStripWidth = 2560;
    // Phase boundaries in milliseconds; phase k runs strictly between
    // boundary k - 1 and boundary k, phase 6 after the last.
    static constexpr double kPhaseLength = 5000.0;
    static constexpr double kRunLength = 25000.0;

    explicit HDRBenchmarkWindow(QWidget* parent);
    ~HDRBenchmarkWindow() override;

    // Not owned; null gives the engine back.
    void SetEngine(IBenchmarkEngine* engine);
    // The system the run measured, and the device text the main window took
    // over from the kernel runtime (shown with the GPU mode only).
    void SetSystemText(const QString& text) { m_strSystemText = text; }
    void SetDeviceText(const QString& text) { m_strDeviceText = text; }

    // The phase of an elapsed time: 1 to 5, 6 after the run, 0 on a boundary
    // or before the start.
    static int PhaseOf(double t);
    // The kernel of a phase (6 and 7 are the two kernels of phase 6).
    static const char* PhaseKernel(int phase);
    // Fills the parameter blocks of a phase for the elapsed time t.
    static void FillPhaseParameters(int phase, double t, MP_Params& params);
    // The displayed speed of a phase (with the factor 2,560 of the score)
    // and its true megapixels per second; 0 without counted ticks.
    static float PhaseSpeed(const SBenchmarkPhase& phase);
    static float TrueSpeed(const SBenchmarkPhase& phase);
    static float Score(const std::array<SBenchmarkPhase, 5>& phases);
    // The rating of a score: the text after the stars (" (2.5/5)") and each
    // star's fill in percent.
    struct SRating
    {
        QString text;
        std::array<int, 5> stars;
    };
    static SRating Rating(float score);
    // The usage event of a score band.
    static const char* ScoreBandEvent(float score);

    // The state of the run, for the main window and tests.
    const std::array<SBenchmarkPhase, 5>& Phases() const { return m_aPhase; }
    bool PhaseFailed(int phase) const { return m_aPhaseError[phase - 1] != 0; }
    bool IsFinished() const { return m_bFinished; }
    double Elapsed() const { return m_dElapsed; }
    float ViewOffset() const { return m_fViewOffset; }
    const QString& Text() const { return m_strText; }
    QTextBrowser* ResultBrowser() const { return m_pResultBrowser; }
    QPushButton* ExitButton() const { return m_pExitButton; }
    benchmarkQLabel* ViewLabel() const { return m_pViewLabel; }
    GUI::CComboBox* TextSizeComboBox() const { return m_pTextSizeComboBox; }
    QTimer* Timer() const { return m_pTimer; }

    // For tests: frees the work pictures, as a failed allocation leaves them.
    void DropWorkBuffersForTesting();

signals:
    // A numbered usage event ("0581_BenchmarkFinished"); the main window
    // hands it to its call counter.
    void SigUsageEvent(const QString& name);

public slots:
    void textSizeComboBoxChanged(int index);
    void exitClicked();
    void CloseControlled();
    void done(int r) override;
    void SetGeometryToParams(MP_Params* params, qint32 par, float p1, float p2, float p3, float p4, float p5,
                             float p6, float p7, float p8);
    void calcView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetText();
    bool HasWorkBuffers() const { return m_pWorkBuffer && m_pDisplayBuffer && !m_imgSource.isNull(); }
    double Now();

    benchmarkQLabel* m_pViewLabel = nullptr;
    GUI::CComboBox* m_pTextSizeComboBox = nullptr;
    QTextBrowser* m_pResultBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
    unsigned short* m_pWorkBuffer = nullptr;
    unsigned int* m_pDisplayBuffer = nullptr;
    double m_dStartTime = 0.0;
    double m_dElapsed = 0.0;
    QTimer* m_pTimer = nullptr;
    float m_fTimerInterval = 1.0f;
    float m_fViewOffset = 0.0f;
    float m_fViewOffsetTarget = 0.0f;
    QImage m_imgSource;
    QString m_strText;
    bool m_bFinished = false;
    std::array<SBenchmarkPhase, 5> m_aPhase{};
    // The first failure code of each phase's kernel in this run; 0 for none.
    std::array<int, 5> m_aPhaseError{};

    QString m_strSystemText;
    QString m_strDeviceText;
    IBenchmarkEngine* m_pEngine = nullptr;
    std::unique_ptr<IBenchmarkEngine> m_pOwnEngine;
};
