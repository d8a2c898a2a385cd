// The painter: turns the canvas's gestures into engine operations on the
// selected mask (brush that adds, subtracts or smooths, fill, pick by colour
// or luminance, reading a mask value), groups the operations of one mouse
// press into a block with one undo copy, and keeps the live result: the
// picture with every painted layer applied, recalculated after each block
// (only around the brush after a single application). It owns the engine
// hand-over record. Every engine call holds the application's engine lock.
#pragma once

#include "SePa_Brush.h"
#include "SePa_MaskContainer.h"

#include "Helper_ImageBuffer.h"
#include "MP_calc_sp_data.h"

#include <QObject>

class CSelectivePainter;

class CSePa_Painter : public QObject
{
    Q_OBJECT

public:
    enum EMode
    {
        eMODE_INACTIVE = 0,
        eMODE_ADD = 1,
        eMODE_ADD_CLIP = 2,
        eMODE_SUB = 3,
        eMODE_SUB_CLIP = 4,
        eMODE_SMOOTH = 5,
        eMODE_PICK = 6,
        eMODE_PICK_MASK = 7,
        eMODE_FILL = 8,
    };
    enum EBlock
    {
        eBLOCK_NONE = 0,
        eBLOCK_DRAW = 1,
        eBLOCK_PICK = 2,
        eBLOCK_PICK_MASK = 3,
        eBLOCK_FILL = 4,
    };

    explicit CSePa_Painter(CSelectivePainter* painter);
    ~CSePa_Painter() override;

    void SetActive(EMode mode, int dataId);
    EMode Mode() const { return m_eMode; }
    int Block() const { return m_iBlock; }
    bool IsActive() const { return m_eMode != eMODE_INACTIVE; }
    bool IsDrawMode() const { return m_eMode >= eMODE_ADD && m_eMode <= eMODE_SMOOTH; }
    bool IsClipMode() const { return m_eMode == eMODE_ADD_CLIP || m_eMode == eMODE_SUB_CLIP; }
    bool IsPickMode() const { return m_eMode == eMODE_PICK; }
    bool IsPickMaskMode() const { return m_eMode == eMODE_PICK_MASK; }
    bool IsFillMode() const { return m_eMode == eMODE_FILL; }
    const SSePa_Brush& GetBrush() const { return IsDrawMode() ? m_Brush : m_EmptyBrush; }
    Helper::SImageMetric GetDestImage() const;

    void tInit();
    void Exit();
    void Reset();
    void ResetData() { m_Data.Reset(); }

    void BeginDrawBlock();
    bool EndDrawBlock();
    void BeginPickBlock();
    bool EndPickBlock();
    void BeginFillBlock();
    bool EndFillBlock();
    void BeginPickMaskBlock();
    bool EndPickMaskBlock();

    void GenerateBrush(const Helper::CPoint& canvas, const Helper::CPoint& picture);
    void CommitBrush();
    void Fill(const Helper::CPoint& p);
    void Pick(const Helper::CPoint& p, bool preview);
    void PickMask(const Helper::CPoint& p);
    int MinAddDistance() const;
    bool IsPositionAvailable(const Helper::CPoint& p) const;

    void PrepareData(bool internal);
    // The last engine result of CalcResult (0 success).
    int CalcResult(const SSePa_Brush& brush);
    const SSePa_Data& GetData() const { return m_Data; }
    unsigned Committed() const { return m_uiCommitted; }
    // Results calculated so far (every CalcResult).
    unsigned Calculations() const { return m_uiCalculations; }

signals:
    void SigUpdate(quint32 flags);
    void SigPixelPicked(int dataId, unsigned short value);
    void SigStopPainting();
    void SigRestoreEditFocus();

private:
    bool BeginBlock(const char* name, const char* disabledLine, int block);
    CSePa_MaskContainer& Masks() const;

    CSelectivePainter* m_pSelectivePainter;
    EMode m_eMode = eMODE_INACTIVE;
    int m_iBlock = eBLOCK_NONE;
    bool m_bMaskDisabled = false;
    unsigned m_uiCommitted = 0;
    unsigned m_uiCalculations = 0;
    int m_iDataId = -1;
    Helper::CPoint m_ptLastCommit {-1, -1};
    SSePa_Data m_Data;
    SSePa_Brush m_Brush;
    SSePa_Brush m_EmptyBrush;
    Helper::CRGB48Buffer m_bufResult;
    Helper::CARGB32Buffer m_bufBrushImage;
};
