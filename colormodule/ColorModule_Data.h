// One colour replacement layer and the engine record of up to six layers.
// Every colour quantity is a fraction 0..1: hue on QColor's floating-point
// HSV scale (1 is the same hue as 0), saturation, value, softness and the
// two contrasts (0.5 neutral). A hue range whose minimum lies above its
// maximum runs across hue 0.
#pragma once

#include "Helper_ImageBuffer.h"
#include "MP_calc_cm.h"

#include <QColor>
#include <QPair>
#include <QPointF>
#include <QSettings>
#include <QString>
#include <QVarLengthArray>

namespace ColorModule {

// A layer's colour parameters, from the inversion switch to the value
// contrast; the engine record takes its copy of them. Left uninitialised
// until Reset().
struct SLayerParamData
{
    SLayerParamData() {}
    void Reset();
    bool operator==(const SLayerParamData& o) const;

    bool m_bInverted;
    float m_fSrcHue;
    float m_fSrcHueMin;
    float m_fSrcHueMax;
    float m_fSrcHueReset;
    float m_fSrcSat;
    float m_fSrcSatMin;
    float m_fSrcSatMax;
    float m_fSrcSatReset;
    float m_fSrcVal;
    float m_fSrcValReset;
    float m_fSrcSoftness;
    float m_fDstHue;
    float m_fDstHueReset;
    float m_fDstSat;
    float m_fDstSatReset;
    float m_fDstVal;
    float m_fDstValReset;
    float m_fDstSatContrast;
    float m_fDstValContrast;
};

struct SLayerData : SLayerParamData
{
    static const float fLOWER_SAT_LIMIT;
    static const float fLOWER_VAL_LIMIT;
    static const float fMIN_SAT_SPAN;
    static const float fMIN_HUE_SPAN;
    static const float fDEFAULT_SOFTNESS;
    static const float fDEFAULT_SAT_CONTRAST;
    static const float fDEFAULT_VAL_CONTRAST;
    static const QColor colDEFAULT_COLOR;
    static const QPointF pntfIMAGE_POS_NONE;

    using SLayerParamData = ColorModule::SLayerParamData;

    SLayerData();
    void Reset();
    bool operator==(const SLayerData& o) const;
    bool operator!=(const SLayerData& o) const { return !(*this == o); }

    void SetActive(bool b) { m_bActive = b; }
    void SetInverted(bool b) { m_bInverted = b; }
    void SetShowModifiedMask(bool b) { m_bShowModifiedMask = b; }
    void SetShowSrcBaseCtrls(bool b) { m_bShowSrcBaseCtrls = b; }
    void ClearSrcFirstSet() { m_bSrcFirstSet = false; }
    void ClearDstFirstSet() { m_bDstFirstSet = false; }
    void SetSrcPosRel(const QPointF& p) { m_pntSrcImagePosRel = p; }
    void SetDstPosRel(const QPointF& p) { m_pntDstImagePosRel = p; }

    // Saturation edges are held to [fLOWER_SAT_LIMIT, 1], everything else to
    // [0, 1]. No setter compares a minimum with its maximum.
    void SetSrcHueMin(float v);
    void SetSrcHueMax(float v);
    void SetSrcHueReset(float v);
    void SetSrcSatMin(float v);
    void SetSrcSatMax(float v);
    void SetSrcSatReset(float v);
    void SetSrcValReset(float v);
    void SetSrcSoftness(float v);
    void SetDstHue(float v);
    void SetDstHueReset(float v);
    void SetDstSat(float v);
    void SetDstSatReset(float v);
    void SetDstVal(float v);
    void SetDstValReset(float v);
    void SetDstSatContrast(float v);
    void SetDstValContrast(float v);

    // A picked source colour selects hue +-0.05 and saturation +-0.2 around it.
    void SetSrcColor(const QColor& color, const QPointF& posRel);
    // The destination value is not changed by a pick.
    void SetDstColor(const QColor& color, const QPointF& posRel);
    // New centre with edges at the given distances from it (the minimum
    // distances negative).
    void SetSrcColorParam(float hue, float sat, float val, float dHueMin, float dHueMax, float dSatMin, float dSatMax);
    // The centres of hue and saturation from their edges.
    void UpdateSrcColor();

    QColor GetSrcColor() const;
    QColor GetDstColor() const;

    static float CalcCyclicalSpanRel(float from, float to);
    float SrcHueSpan() const;
    float SrcDHueMin() const;
    float SrcDHueMax() const;
    float SrcSatSpan() const;
    float SrcDSatMin() const;
    float SrcDSatMax() const;

    // The 27 keys of the layer in the group the caller opened. Loading takes
    // each value through its setter, so a value out of range is held to it
    // and one that is no number keeps the reset value.
    void tSave(QSettings& settings, const QString& dataFolder) const;
    void tLoad(QSettings& settings, const QString& dataFolder, QPair<int, int>& version);

    bool m_bActive;
    bool m_bSrcFirstSet;
    bool m_bDstFirstSet;
    bool m_bShowModifiedMask;
    bool m_bShowSrcBaseCtrls;
    QPointF m_pntSrcImagePosRel;
    QPointF m_pntDstImagePosRel;
};

using LayerList = QVarLengthArray<SLayerData, 256>;

// The engine record with its filling and comparing operations.
struct SData : SDataRecord
{
    SData();
    void Reset();
    // Empties sizes, pictures and layer slots; the usage stays.
    void ResetBaseData();
    // Slot k takes layer k when it is active and among the first `count`
    // layers (all for count < 0); the pictures are taken when both views are
    // valid. Throws Helper::CExceptionInvalidImageMetric for two valid views
    // of different size.
    void PrepareBaseData(EUsage usage, const LayerList& layers, int count, Helper::SImageMetric src,
                         Helper::SImageMetric dst);
    bool ValidateBufferMetric(const Helper::SImageMetric& a, const Helper::SImageMetric& b) const;
    // Sizes, pictures and layer slots; the usage is not compared.
    bool operator==(const SData& o) const;
    bool operator!=(const SData& o) const { return !(*this == o); }
};

} // namespace ColorModule
