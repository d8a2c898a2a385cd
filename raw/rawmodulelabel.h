// The pictures of the RAW adjust window that show the development live: the
// large preview and the exposure thumbnails derive from CRawModuleLabel. A
// label prepares a source and a calculation buffer, develops on the one
// worker thread of the whole window, and shows the result; meanwhile it
// draws a spinner. One calculation runs at a time; a label that asks while
// another runs stays pending until the window's next update pass.
#pragma once

#include "GUI_BaseLabel.h"
#include "Helper_ImageBuffer.h"
#include "rawmoduledata.h"

#include <QSize>
#include <QThread>

class CExposureSeries;
class QTimer;

struct SRawModuleImageParam
{
    SRawModuleImageParam() = default;
    SRawModuleImageParam(unsigned short* data, const QSize& imageSize)
        : pData(data)
        , size(imageSize)
    {
    }
    void Clr()
    {
        pData = nullptr;
        size = QSize(0, 0);
    }
    bool IsValid() const { return pData && size.width() > 0 && size.height() > 0; }

    // RGB48, not owned.
    unsigned short* pData = nullptr;
    QSize size = QSize(0, 0);
};

struct SRawModuleCalcThreadParam
{
    SRawModuleCalcThreadParam() = default;
    SRawModuleCalcThreadParam(const SRawModuleImageParam& source, const SRawModuleImageParam& calc,
                              const SRawModuleData& data, const QSize& seriesSize)
        : sSource(source)
        , sCalc(calc)
        , sData(data)
        , sSeriesSize(seriesSize)
    {
    }
    bool IsValid() const { return sSource.IsValid() && sCalc.IsValid(); }

    SRawModuleImageParam sSource;
    SRawModuleImageParam sCalc;
    SRawModuleData sData;
    // The series' full size, taken by value: the worker never reaches the
    // series, which the GUI thread may change meanwhile.
    QSize sSeriesSize;
};

class CRawModuleCalcThread : public QThread
{
public:
    CRawModuleCalcThread(QObject* parent, const SRawModuleCalcThreadParam& param)
        : QThread(parent)
        , m_sParam(param)
    {
    }
    // The chain's result; MP_ZEROPOINTER when nothing was calculated.
    int Result() const { return m_iResult; }

protected:
    void run() override;

private:
    SRawModuleCalcThreadParam m_sParam;
    int m_iResult = 0;
};

// What the labels use of the window and the main window: the current
// series, the busy state in which the window takes no input, and the
// window's preview-mode switch.
class IRawModuleLabelHost
{
public:
    virtual ~IRawModuleLabelHost() = default;
    virtual CExposureSeries* Series() const = 0;
    // False when the window is busy already.
    virtual bool DisableControls(QObject* receiver) = 0;
    virtual void EnableControls() = 0;
    virtual bool PreviewMode() const = 0;
};

class CRawModuleLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CRawModuleLabel(QWidget* parent, bool bThumbnail);
    ~CRawModuleLabel() override;

    // The window that owns the labels; null: no calculation starts. Not owned.
    static void SetHost(IRawModuleLabelHost* host);
    static IRawModuleLabelHost* Host();

    void Init();
    bool NeedsCalc() const { return m_bNeedsCalc; }
    bool IsCalculating() const { return m_bCalculating; }
    void SetNeedsCalc(bool needsCalc);
    void StartCalc(unsigned int iExposure, const SRawModuleData& data);
    void StartCalcThread(const SRawModuleCalcThreadParam& param);
    void ShowImageBuffer(const SRawModuleImageParam& param);
    void ShowSourceImage() { ShowImageBuffer(m_sSourceParam); }
    void ShowCalcImage();
    static bool IsAnyCalculationRunning() { return g_pCalcThread != nullptr; }

    using CCalcBuffer = Helper::CImageBuffer<unsigned short, 3>;
    virtual CCalcBuffer* GetCalcBuffer() = 0;
    virtual void SpecialUpdate(const SRawModuleImageParam& param) = 0;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void DrawInnerProgress(QPainter& painter, int iRadius);

    bool m_bThumbnail;
    bool m_bNeedsCalc = false;
    bool m_bCalculating = false;
    bool m_bShowProgress = false;
    int m_iProgressStep = 0;
    SRawModuleImageParam m_sSourceParam;
    SRawModuleImageParam m_sCalcParam;
    QTimer* m_pDelayTimer = nullptr;
    QTimer* m_pProgressTimer = nullptr;

    static CRawModuleCalcThread* g_pCalcThread;
    static Helper::CImageBuffer<unsigned int, 1> g_uiBitmapBuffer;
};
