// The sequence player: plays the pictures of the loaded series one after
// another, optionally cross-faded and lit by their fusion weights, with a
// film strip below on which the user scrubs. The play settings and the
// mapping of a position onto a pair of pictures are plain value types.
#pragma once

#include "GUI_BaseLabel.h"
#include "GUI_Dialog.h"
#include "GUI_GlobalSectionFrame.h"
#include "Helper_ImageBuffer.h"

#include <QRect>
#include <QRectF>
#include <QSize>

#include <functional>

class QButtonGroup;
class QPushButton;
class QTimer;
class HDRSlider;
class CExposureSeries;
class CSequencePlayer;

namespace GUI {
class CSlider;
}

// What the user chose: play mode, speed and its range for the current
// series, direction, position in the series (0 first .. 1 last picture),
// cross-fade and how strongly the fusion weights light the picture.
struct SPlayParam
{
    enum EPlayMode : int {
        ePM_PINGPONG = 0,
        ePM_FORWARD = 1,
        ePM_BACKWARD = 2,
        ePM_NONE = 3
    };

    static constexpr float fREFRESH_INTERVAL = 10.0f; // ms between timer ticks
    static constexpr float fIMAGE_INTERVAL = 50.0f;   // ms between two renderings of the picture
    static constexpr float fDEFAULT_WEIGHT_BLEND_REL = 0.75f;
    static constexpr float fSPEED_MIN = 0.2f;
    static constexpr float fSPEED_MAX = 500.0f;
    static constexpr EPlayMode eDEFAULT_MODE = ePM_PINGPONG;
    static constexpr bool bDEFAULT_IMAGE_BLEND = true;

    EPlayMode m_ePlayMode = ePM_NONE;
    bool m_bImageBlend = false;
    float m_fSpeed = 0.0f;     // pictures per second
    float m_fDirection = 0.0f; // +1 towards the last picture, -1 towards the first, 0 standing
    float m_fPosRel = 0.0f;
    float m_fWeightBlendRel = 0.0f;
    float m_fSpeedMin = fSPEED_MIN;
    float m_fSpeedMax = fSPEED_MAX;
    float m_fSpeedDefault = 0.0f;

    SPlayParam() { Reset(); }

    void Reset();
    // Mode, speed, blend and weight back to their defaults; position and range stay.
    void SetDefault();
    bool IsDefault() const;
    void SetPlayMode(EPlayMode mode);
    // Speed range and default for a series of count pictures.
    void Init(int iCount);
    float SpeedToPercent(float speed) const;
    float PercentToSpeed(float percent) const;
    // Moves the position by delta in the play direction; at either end
    // ping-pong turns round, the other modes start again at the other end.
    void Advance(float fDelta);

    static const char* PlayModeName(EPlayMode mode);
};

// The pair of neighbouring pictures that a position shows and the share of
// the second one in the mix. It keeps the picture count it was set up for.
struct SSequenceMetric
{
    unsigned int m_uiImageIdxA = 0;
    unsigned int m_uiImageIdxB = 0;
    float m_fBlendRel = 0.0f;
    float m_fPosRelPerMs = 0.0f; // relative position per ms at one picture per second
    unsigned int m_uiSubSteps = 0;
    unsigned int m_uiCount = 0;

    SSequenceMetric() { Reset(); }

    void Reset();
    void Init(int iCount);
    bool IsIdxValid(unsigned int uiIdx) const { return uiIdx < m_uiCount; }
    bool IsValid() const;
    void SetImageIdx(unsigned int uiIdx);
    void Update(float fPosRel);
};

class CSequenceImageLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr float fBORDER_SIZE = 3.0f;

    explicit CSequenceImageLabel(CSequencePlayer* player);

    void Update();
    bool IsShowingFileName() const { return m_bShowFileName; }
    const QRectF& DrawRect() const { return m_rcDraw; }
    // The file name drawn over the picture (empty while none is).
    QString FileNameText() const;

public slots:
    void OnShowFileName(bool bState);

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    CSequencePlayer* m_pPlayer;
    bool m_bShowFileName = false;
    QRectF m_rcDraw;
    Helper::CARGB32Buffer m_Buffer;
};

class CSequenceTimelineLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr float fBORDER_SIZE = 3.0f;

    explicit CSequenceTimelineLabel(CSequencePlayer* player);

    void Update();
    bool IsDragging() const { return m_bDragging; }
    bool IsTimelinePending() const { return m_bUpdateTimeline; }
    const QRectF& DrawRect() const { return m_rcDraw; }
    bool IsHitting(const QPointF& p) const;
    float PosToRel(const QPointF& p) const;
    // The x of the position line, -1 without a strip area.
    float GetTimelinePos() const;
    // How often the strip was rendered, for the tests of when it is.
    int StripRenderCount() const { return m_iStripRenders; }

signals:
    void SigShowFileName(bool bState);
    void SigSequencePosRel(float fPosRel);

public slots:
    void OnUpdateTimeline();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    CSequencePlayer* m_pPlayer;
    bool m_bUpdateTimeline = false;
    bool m_bDragging = false;
    QRectF m_rcDraw;
    Helper::CARGB32Buffer m_Buffer;
    int m_iStripRenders = 0;
};

class CSePlTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePlTopControls(CSequencePlayer* player);
    void UpdateControls();
    QPushButton* ImageBlendButton() const { return m_pImageBlendButton; }
    GUI::CSlider* WeightBlendSlider() const { return m_pWeightBlendSlider; }

signals:
    void SigUpdate(bool bUpdateControls);
    void SigUpdateTimeline();

public slots:
    void OnEnableImageBlend(bool bState);
    void OnWeightBlendUpdated();

private:
    CSequencePlayer* m_pPlayer;
    QPushButton* m_pImageBlendButton = nullptr;
    GUI::CSlider* m_pWeightBlendSlider = nullptr;
};

class CSePlBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePlBottomControls(CSequencePlayer* player);
    void UpdateControls();
    QPushButton* DefaultButton() const { return m_pDefaultButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }

private:
    CSequencePlayer* m_pPlayer;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT
public:
    static constexpr float fWINDOW_SCALE = 0.8f;

    // The series shown is asked for on every use; null while none is loaded.
    using SeriesSource = std::function<CExposureSeries*()>;
    // Milliseconds of a monotonic clock; the engine's unless a test sets one.
    using Clock = std::function<double()>;

    // screen: the screen whose size the window takes; empty for the primary one.
    explicit CSequencePlayer(QWidget* pParent, const QRect& screen = QRect());

    static QSize WindowSizeForScreen(const QRect& screen);

    void SetSeriesSource(SeriesSource source) { m_SeriesSource = std::move(source); }
    void SetClock(Clock clock) { m_Clock = std::move(clock); }

    void Clear();
    void Reset();
    void Update(bool bUpdateControls, bool bUpdateImage);
    void UpdateControls();
    void InitSequence();
    void StartTimer();
    void StopTimer();

    // The series and its working size (preview size in preview mode).
    CExposureSeries* Series() const;
    int PictureCount() const;
    QSize WorkingSize() const;

    SPlayParam& PlayParam() { return m_PlayParam; }
    const SPlayParam& PlayParam() const { return m_PlayParam; }
    const SSequenceMetric& Metric() const { return m_Metric; }
    bool IsPlaying() const { return m_bPlaying; }
    QTimer* Timer() const { return m_pTimer; }
    CSequenceImageLabel* ImageLabel() const { return m_pImageLabel; }
    CSequenceTimelineLabel* TimelineLabel() const { return m_pTimelineLabel; }
    QPushButton* PlayButton() const { return m_pPlayButton; }
    QPushButton* ModeButton(int i) const { return m_pModeButtons[i]; }
    HDRSlider* SpeedSlider() const { return m_pSpeedSlider; }
    CSePlTopControls* TopControls() const { return m_pTopControls; }
    CSePlBottomControls* BottomControls() const { return m_pBottomControls; }

public slots:
    void OnUpdate(bool bUpdateControls);
    void OnTimer();
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnModeChanged(int iButtonIdx);
    void OnSpeedUpdated();
    void OnSequencePosRel(float fPosRel);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void CreateTimer();
    double Now() const;

    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bPlaying = false;
    double m_dLastTime = 0.0;
    float m_fImageTimeMs = 0.0f;
    SPlayParam m_PlayParam;
    SSequenceMetric m_Metric;
    QTimer* m_pTimer = nullptr;
    CSequenceImageLabel* m_pImageLabel = nullptr;
    CSequenceTimelineLabel* m_pTimelineLabel = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QPushButton* m_pPlayButton = nullptr;
    QPushButton* m_pModeButtons[3] = {nullptr, nullptr, nullptr};
    HDRSlider* m_pSpeedSlider = nullptr;
    CSePlTopControls* m_pTopControls = nullptr;
    CSePlBottomControls* m_pBottomControls = nullptr;
    SeriesSource m_SeriesSource;
    Clock m_Clock;
};
