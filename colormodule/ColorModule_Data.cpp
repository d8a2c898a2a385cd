/*
 * Holds the colour parameters of replacement layers to their ranges, saves and loads them, and
 * copies active layers into the flat record the engine works on. A picked colour enters through
 * SetSrcColor(), which derives hue and saturation edges and then recomputes the centres from those
 * edges, so the stored centre can differ from the pick. tSave() and tLoad() walk one shared key
 * table for the float members. SData::PrepareBaseData() empties the record before filling its
 * slots and pictures, and operator== compares two such records field by field.
 */
#include "ColorModule_Data.h"

#include "Helper_Exceptions.h"
#include "Helper_Math.h"

#include <cmath>
#include <cstdio>
#include <iostream>

namespace ColorModule {

// Lower bound of both source saturation edges, and also the least saturation CImage passes to the
// engine for its pickable mask, so picking and editing share one limit.
const float SLayerData::fLOWER_SAT_LIMIT = 0.1f;
const float SLayerData::fLOWER_VAL_LIMIT = 0.1f;
const float SLayerData::fMIN_SAT_SPAN = 0.2f;
const float SLayerData::fMIN_HUE_SPAN = 0.05f;
const float SLayerData::fDEFAULT_SOFTNESS = 0.5f;
const float SLayerData::fDEFAULT_SAT_CONTRAST = 0.5f;
const float SLayerData::fDEFAULT_VAL_CONTRAST = 0.5f;
const QColor SLayerData::colDEFAULT_COLOR = QColor(255, 0, 0);
// Negative on both axes and so outside the picture's 0..1 range; CImage::DrawCross() draws nothing
// for it.
const QPointF SLayerData::pntfIMAGE_POS_NONE = QPointF(-1.0, -1.0);

namespace {

float clamp01(float v)
{
    return Helper::MathClamp<float>(v, 0.0f, 1.0f);
}

// Shifts by whole turns into [0, 1), exactly 1 becoming 0.
float wrap(float h)
{
    return Helper::MathNormalize<float>(h, 0.0f, 1.0f, true);
}

// QColor reports -1 for the hue of an achromatic colour.
float hueOf(const QColor& c)
{
    // The clamp turns that -1 into 0, so a grey takes hue 0, the same as red.
    return clamp01(static_cast<float>(c.hsvHueF()));
}

} // namespace

// --- SLayerParamData -----------------------------------------------------------

void SLayerParamData::Reset()
{
    // The zero saturation edges set here lie below fLOWER_SAT_LIMIT, a state the setters cannot
    // produce. SLayerData::Reset() replaces them straight afterwards by setting a source colour.
    m_bInverted = false;
    m_fSrcHue = m_fSrcHueMin = m_fSrcHueMax = m_fSrcHueReset = 0.0f;
    m_fSrcSat = m_fSrcSatMin = m_fSrcSatMax = m_fSrcSatReset = 0.0f;
    m_fSrcVal = m_fSrcValReset = 0.0f;
    m_fDstHue = m_fDstHueReset = m_fDstSat = m_fDstSatReset = m_fDstVal = m_fDstValReset = 0.0f;
    m_fSrcSoftness = SLayerData::fDEFAULT_SOFTNESS;
    m_fDstSatContrast = SLayerData::fDEFAULT_SAT_CONTRAST;
    m_fDstValContrast = SLayerData::fDEFAULT_VAL_CONTRAST;
}

// Exact comparison without tolerance, reset values included. A new member has to be added here as
// well as to Reset(), or two differing layers would compare equal.
bool SLayerParamData::operator==(const SLayerParamData& o) const
{
    return m_bInverted == o.m_bInverted && m_fSrcHue == o.m_fSrcHue && m_fSrcHueMin == o.m_fSrcHueMin
        && m_fSrcHueMax == o.m_fSrcHueMax && m_fSrcHueReset == o.m_fSrcHueReset && m_fSrcSat == o.m_fSrcSat
        && m_fSrcSatMin == o.m_fSrcSatMin && m_fSrcSatMax == o.m_fSrcSatMax && m_fSrcSatReset == o.m_fSrcSatReset
        && m_fSrcVal == o.m_fSrcVal && m_fSrcValReset == o.m_fSrcValReset && m_fSrcSoftness == o.m_fSrcSoftness
        && m_fDstHue == o.m_fDstHue && m_fDstHueReset == o.m_fDstHueReset && m_fDstSat == o.m_fDstSat
        && m_fDstSatReset == o.m_fDstSatReset && m_fDstVal == o.m_fDstVal && m_fDstValReset == o.m_fDstValReset
        && m_fDstSatContrast == o.m_fDstSatContrast && m_fDstValContrast == o.m_fDstValContrast;
}

// --- SLayerData ----------------------------------------------------------------

SLayerData::SLayerData()
{
    // The base constructor leaves its members uninitialised, so this call gives them their first
    // values.
    Reset();
}

// The order matters: the base reset zeroes the colours, SetSrcColor() then builds centre and
// edges, and the reset and destination values are copied from that result.
void SLayerData::Reset()
{
    m_bActive = false;
    m_bSrcFirstSet = true;
    m_bDstFirstSet = true;
    m_bShowModifiedMask = false;
    m_bShowSrcBaseCtrls = false;
    m_pntSrcImagePosRel = pntfIMAGE_POS_NONE;
    m_pntDstImagePosRel = pntfIMAGE_POS_NONE;
    SLayerParamData::Reset();
    // For the default red (hue 0, saturation 1, value 1) the edges become hue 0.95 to 0.05 and
    // saturation 0.8 to 1. The centres follow as hue about 0 and saturation 0.9, and these are
    // what the lines below copy.
    SetSrcColor(colDEFAULT_COLOR, pntfIMAGE_POS_NONE);
    SetSrcHueReset(m_fSrcHue);
    SetSrcSatReset(m_fSrcSat);
    SetSrcValReset(m_fSrcVal);
    SetDstHue(m_fSrcHue);
    SetDstSat(m_fSrcSat);
    SetDstVal(m_fSrcVal);
    SetDstHueReset(m_fDstHue);
    SetDstSatReset(m_fDstSat);
    SetDstValReset(m_fDstVal);
}

// The display flags and pick positions count too, so switching on the modified mask alone already
// makes two layers unequal.
bool SLayerData::operator==(const SLayerData& o) const
{
    return m_bActive == o.m_bActive && m_bSrcFirstSet == o.m_bSrcFirstSet && m_bDstFirstSet == o.m_bDstFirstSet
        && m_bShowModifiedMask == o.m_bShowModifiedMask && m_bShowSrcBaseCtrls == o.m_bShowSrcBaseCtrls
        && m_pntSrcImagePosRel == o.m_pntSrcImagePosRel && m_pntDstImagePosRel == o.m_pntDstImagePosRel
        && SLayerParamData::operator==(o);
}

// The edge setters do not move the centre. After changing an edge, call UpdateSrcColor() if
// m_fSrcHue and m_fSrcSat are to follow.
void SLayerData::SetSrcHueMin(float v) { m_fSrcHueMin = clamp01(v); }
void SLayerData::SetSrcHueMax(float v) { m_fSrcHueMax = clamp01(v); }
void SLayerData::SetSrcHueReset(float v) { m_fSrcHueReset = clamp01(v); }
// A request of 0.05 is stored as 0.1, which keeps near-grey colours out of the selected range.
void SLayerData::SetSrcSatMin(float v) { m_fSrcSatMin = Helper::MathClamp<float>(v, fLOWER_SAT_LIMIT, 1.0f); }
void SLayerData::SetSrcSatMax(float v) { m_fSrcSatMax = Helper::MathClamp<float>(v, fLOWER_SAT_LIMIT, 1.0f); }
void SLayerData::SetSrcSatReset(float v) { m_fSrcSatReset = clamp01(v); }
void SLayerData::SetSrcValReset(float v) { m_fSrcValReset = clamp01(v); }
void SLayerData::SetSrcSoftness(float v) { m_fSrcSoftness = clamp01(v); }
void SLayerData::SetDstHue(float v) { m_fDstHue = clamp01(v); }
void SLayerData::SetDstHueReset(float v) { m_fDstHueReset = clamp01(v); }
void SLayerData::SetDstSat(float v) { m_fDstSat = clamp01(v); }
void SLayerData::SetDstSatReset(float v) { m_fDstSatReset = clamp01(v); }
void SLayerData::SetDstVal(float v) { m_fDstVal = clamp01(v); }
void SLayerData::SetDstValReset(float v) { m_fDstValReset = clamp01(v); }
void SLayerData::SetDstSatContrast(float v) { m_fDstSatContrast = clamp01(v); }
void SLayerData::SetDstValContrast(float v) { m_fDstValContrast = clamp01(v); }

// The range is cut off at the limits, which shifts the centre. A pick with saturation 0.9 gets the
// edges 0.7 and 1, and so a stored centre of 0.85.
void SLayerData::SetSrcColor(const QColor& color, const QPointF& posRel)
{
    SetSrcColorParam(hueOf(color), static_cast<float>(color.hsvSaturationF()), static_cast<float>(color.valueF()),
                     -0.05f, 0.05f, -0.2f, 0.2f);
    m_pntSrcImagePosRel = posRel;
}

// A grey pick gives hue 0 and saturation 0. GetDstColor() then combines them with the value that
// was set before.
void SLayerData::SetDstColor(const QColor& color, const QPointF& posRel)
{
    SetDstHue(hueOf(color));
    SetDstSat(static_cast<float>(color.hsvSaturationF()));
    SetDstPosRel(posRel);
}

void SLayerData::SetSrcColorParam(float hue, float sat, float val, float dHueMin, float dHueMax, float dSatMin,
                                  float dSatMax)
{
    // The centre is stored first because the edges below are computed from it; UpdateSrcColor()
    // overwrites hue and saturation at the end, while the value stays as given.
    m_fSrcHue = clamp01(hue);
    m_fSrcSat = clamp01(sat);
    m_fSrcVal = clamp01(val);
    // Wrapping has to come before the setter's clamp. For hue 0.02 and a distance of -0.05 the
    // edge is 0.97; clamping -0.03 directly would give 0 and lose the part of the range below red.
    SetSrcHueMin(wrap(m_fSrcHue + dHueMin));
    SetSrcHueMax(wrap(m_fSrcHue + dHueMax));
    // Saturation is no circle, so the setter clamps instead of wrapping. A centre of 0.05 with
    // distances of 0.2 gets the edges 0.1 and 0.25, and the centre becomes 0.175.
    SetSrcSatMin(m_fSrcSat + dSatMin);
    SetSrcSatMax(m_fSrcSat + dSatMax);
    UpdateSrcColor();
}

void SLayerData::UpdateSrcColor()
{
    // A maximum below the minimum means the range crosses hue 0, so the maximum is moved up one
    // turn before averaging. Edges 0.9 and 0.2 give (0.9 + 1.2) / 2 = 1.05, wrapped to 0.05; a
    // plain mean would give 0.55, on the opposite side.
    if (m_fSrcHueMax >= m_fSrcHueMin)
        m_fSrcHue = (m_fSrcHueMin + m_fSrcHueMax) / 2.0f;
    else
        m_fSrcHue = wrap((m_fSrcHueMin + (m_fSrcHueMax + 1.0f)) / 2.0f);
    m_fSrcSat = (m_fSrcSatMin + m_fSrcSatMax) / 2.0f;
}

// Built from the centres of the ranges, so after a pick near a limit it is not exactly the picked
// colour.
QColor SLayerData::GetSrcColor() const
{
    return QColor::fromHsvF(m_fSrcHue, m_fSrcSat, m_fSrcVal);
}

QColor SLayerData::GetDstColor() const
{
    return QColor::fromHsvF(m_fDstHue, m_fDstSat, m_fDstVal);
}

// Distance going upwards from one hue to the other. From 0.9 to 0.2 it is 0.2 + 1 - 0.9 = 0.3, and
// from 0.2 to 0.9 it is 0.7. Equal hues give 0, not a full turn, whereas 0 to 1 gives 1.
float SLayerData::CalcCyclicalSpanRel(float from, float to)
{
    from = clamp01(from);
    to = clamp01(to);
    return clamp01(to >= from ? to - from : to + 1.0f - from);
}

float SLayerData::SrcHueSpan() const
{
    return CalcCyclicalSpanRel(m_fSrcHueMin, m_fSrcHueMax);
}

// Distance from the lower edge up to the centre, returned positive although SetSrcColorParam()
// expects it negative. With edge 0.95 and centre 0.02 it is 1.02 - 0.95 = 0.07.
float SLayerData::SrcDHueMin() const
{
    return wrap((m_fSrcHueMin <= m_fSrcHue ? m_fSrcHue : m_fSrcHue + 1.0f) - m_fSrcHueMin);
}

// The same upwards from the centre: centre 0.97 and upper edge 0.05 give 1.05 - 0.97 = 0.08.
float SLayerData::SrcDHueMax() const
{
    return wrap((m_fSrcHue <= m_fSrcHueMax ? m_fSrcHueMax : m_fSrcHueMax + 1.0f) - m_fSrcHue);
}

// The setters allow a minimum above the maximum; the clamp then reports a span of 0 instead of a
// negative one.
float SLayerData::SrcSatSpan() const
{
    return clamp01(m_fSrcSatMax - m_fSrcSatMin);
}

// Gives 0 when the centre lies below the edge, which can happen after an edge was set without
// UpdateSrcColor().
float SLayerData::SrcDSatMin() const
{
    return clamp01(m_fSrcSat - m_fSrcSatMin);
}

float SLayerData::SrcDSatMax() const
{
    return clamp01(m_fSrcSatMax - m_fSrcSat);
}

// --- Settings group ------------------------------------------------------------

namespace {

// The float keys in file order, each with its member and the setter that
// holds a loaded value to the member's range. The three centres have no
// setter; they are held to [0, 1].
struct SFloatKey
{
    // Also the name in stored settings: after a rename, tLoad() finds nothing under the old name
    // and keeps the layer's current value.
    const char* key;
    float SLayerParamData::*member;
    void (SLayerData::*setter)(float);
};

// A float member without a row here is neither saved nor loaded. The 19 rows and the 8 keys
// written singly in tSave() make up the layer's 27 keys.
const SFloatKey kFloatKeys[] = {
    {"m_fSrcHue", &SLayerParamData::m_fSrcHue, nullptr},
    {"m_fSrcHueMin", &SLayerParamData::m_fSrcHueMin, &SLayerData::SetSrcHueMin},
    {"m_fSrcHueMax", &SLayerParamData::m_fSrcHueMax, &SLayerData::SetSrcHueMax},
    {"m_fSrcHueReset", &SLayerParamData::m_fSrcHueReset, &SLayerData::SetSrcHueReset},
    {"m_fSrcSat", &SLayerParamData::m_fSrcSat, nullptr},
    {"m_fSrcSatMin", &SLayerParamData::m_fSrcSatMin, &SLayerData::SetSrcSatMin},
    {"m_fSrcSatMax", &SLayerParamData::m_fSrcSatMax, &SLayerData::SetSrcSatMax},
    {"m_fSrcSatReset", &SLayerParamData::m_fSrcSatReset, &SLayerData::SetSrcSatReset},
    {"m_fSrcVal", &SLayerParamData::m_fSrcVal, nullptr},
    {"m_fSrcValReset", &SLayerParamData::m_fSrcValReset, &SLayerData::SetSrcValReset},
    {"m_fSrcSoftness", &SLayerParamData::m_fSrcSoftness, &SLayerData::SetSrcSoftness},
    {"m_fDstHue", &SLayerParamData::m_fDstHue, &SLayerData::SetDstHue},
    {"m_fDstHueReset", &SLayerParamData::m_fDstHueReset, &SLayerData::SetDstHueReset},
    {"m_fDstSat", &SLayerParamData::m_fDstSat, &SLayerData::SetDstSat},
    {"m_fDstSatReset", &SLayerParamData::m_fDstSatReset, &SLayerData::SetDstSatReset},
    {"m_fDstVal", &SLayerParamData::m_fDstVal, &SLayerData::SetDstVal},
    {"m_fDstValReset", &SLayerParamData::m_fDstValReset, &SLayerData::SetDstValReset},
    {"m_fDstSatContrast", &SLayerParamData::m_fDstSatContrast, &SLayerData::SetDstSatContrast},
    {"m_fDstValContrast", &SLayerParamData::m_fDstValContrast, &SLayerData::SetDstValContrast},
};

} // namespace

void SLayerData::tSave(QSettings& settings, const QString& /*dataFolder*/) const
{
    settings.setValue("m_bActive", m_bActive);
    settings.setValue("m_bSrcFirstSet", m_bSrcFirstSet);
    settings.setValue("m_bDstFirstSet", m_bDstFirstSet);
    settings.setValue("m_bShowModifiedMask", m_bShowModifiedMask);
    settings.setValue("m_bShowSrcBaseCtrls", m_bShowSrcBaseCtrls);
    settings.setValue("m_pntSrcImagePosRel", m_pntSrcImagePosRel);
    settings.setValue("m_pntDstImagePosRel", m_pntDstImagePosRel);
    settings.setValue("m_bInverted", m_bInverted);
    // Members are written as they are; range checks happen on loading.
    for (const SFloatKey& k : kFloatKeys)
        settings.setValue(k.key, QVariant::fromValue<float>(this->*k.member));
}

void SLayerData::tLoad(QSettings& settings, const QString& /*dataFolder*/, QPair<int, int>& /*version*/)
{
    // The current value serves as the default, so a missing key leaves the member unchanged. This
    // differs from an unreadable float below, which falls back to the reset value.
    m_bActive = settings.value("m_bActive", m_bActive).toBool();
    m_bSrcFirstSet = settings.value("m_bSrcFirstSet", m_bSrcFirstSet).toBool();
    m_bDstFirstSet = settings.value("m_bDstFirstSet", m_bDstFirstSet).toBool();
    m_bShowModifiedMask = settings.value("m_bShowModifiedMask", m_bShowModifiedMask).toBool();
    m_bShowSrcBaseCtrls = settings.value("m_bShowSrcBaseCtrls", m_bShowSrcBaseCtrls).toBool();
    m_pntSrcImagePosRel = settings.value("m_pntSrcImagePosRel", m_pntSrcImagePosRel).toPointF();
    m_pntDstImagePosRel = settings.value("m_pntDstImagePosRel", m_pntDstImagePosRel).toPointF();
    m_bInverted = settings.value("m_bInverted", m_bInverted).toBool();
    // A file is outside input: a value beyond its range would reach the
    // engine's table arithmetic, and one that is no number would spread
    // through every weight.
    const SLayerData reset;
    for (const SFloatKey& k : kFloatKeys) {
        bool ok = false;
        // Text such as "nan" or "inf" converts with ok set to true, hence the additional
        // isfinite() test. A stored 1.7 ends as 1, and a saturation edge of 0.02 as 0.1. Centres
        // are taken as stored and not recomputed from the edges.
        const float v = settings.value(k.key, this->*k.member).toFloat(&ok);
        if (!ok || !std::isfinite(v))
            this->*k.member = reset.*k.member;
        else if (k.setter)
            (this->*k.setter)(v);
        else
            this->*k.member = clamp01(v);
    }
}

// --- SData ---------------------------------------------------------------------

SData::SData() : SDataRecord{}
{
    Reset();
}

void SData::Reset()
{
    ResetBaseData();
    // ResetBaseData() hands the old usage back, so clearing it takes a separate step.
    eUsage = eNONE;
}

// Assigns a fresh record through a base reference, which replaces every field at once; the usage
// is saved before and put back after, since the assignment overwrites it too.
void SData::ResetBaseData()
{
    const EUsage usage = eUsage;
    SDataRecord& base = *this;
    base = SDataRecord{};
    eUsage = usage;
}

// Returns false for an invalid view as well as for unequal sizes, so callers that need to tell the
// two apart must test validity first.
bool SData::ValidateBufferMetric(const Helper::SImageMetric& a, const Helper::SImageMetric& b) const
{
    return a.IsValid() && b.IsValid() && a.size.width() == b.size.width() && a.size.height() == b.size.height();
}

void SData::PrepareBaseData(EUsage usage, const LayerList& layers, int count, Helper::SImageMetric src,
                            Helper::SImageMetric dst)
{
    eUsage = usage;
    // Clears what an earlier call left behind; otherwise a layer switched off since then would
    // still be active in its slot.
    ResetBaseData();
    // Indexed by the usage value, so the order must match the enumeration; a value outside it
    // prints as empty text.
    static const char* const names[] = {"eNONE", "eEXTERNAL", "eRESULT", "eMASK"};
    std::cout << "ColorModule::SData::PrepareBaseData() -> Data usage: "
              << (usage >= eNONE && usage <= eMASK ? names[usage] : "") << std::endl;
    if (count < 0)
        std::cout << "ColorModule::SData::PrepareBaseData() -> Using all layer." << std::endl;
    else
        std::cout << "ColorModule::SData::PrepareBaseData() -> Using first " << count << " layer." << std::endl;

    // Slots are not compacted: slot k always belongs to list position k.
    for (int k = 0; k < layers.size() && k < iLAYER_SLOTS; ++k) {
        // With layers 0 and 2 active and layer 1 inactive, slots 0 and 2 are filled and slot 1
        // stays reset. A count of 2 would leave out slot 2 as well. Layers beyond iLAYER_SLOTS are
        // dropped silently.
        const SLayerData& l = layers[k];
        if ((count >= 0 && k >= count) || !l.m_bActive)
            continue;
        iActive[k] = 1;
        fSrcHueMin[k] = l.m_fSrcHueMin;
        fSrcHueMax[k] = l.m_fSrcHueMax;
        fSrcSatMin[k] = l.m_fSrcSatMin;
        fSrcSatMax[k] = l.m_fSrcSatMax;
        fSrcVal[k] = l.m_fSrcVal;
        fSrcSoftness[k] = l.m_fSrcSoftness;
        iInverted[k] = l.m_bInverted ? 1 : 0;
        fDstHue[k] = l.m_fDstHue;
        fDstSat[k] = l.m_fDstSat;
        fDstVal[k] = l.m_fDstVal;
        fDstSatContrast[k] = l.m_fDstSatContrast;
        fDstValContrast[k] = l.m_fDstValContrast;
    }
    // If either view is invalid, the layers are still filled in but size and pictures stay empty,
    // without an exception.
    if (src.IsValid() && dst.IsValid()) {
        // Both views are valid here, so this can fail only on unequal sizes. The slots are already
        // filled when it throws, but no picture has been taken yet.
        if (!ValidateBufferMetric(src, dst))
            throw Helper::CExceptionInvalidImageMetric();
        // No pixels are copied, so the pictures must outlive the use of this record.
        pSrcBuffer = src.pData;
        pDstBuffer = dst.pData;
        iWidth = src.size.width();
        iHeight = src.size.height();
    }
}

bool SData::operator==(const SData& o) const
{
    // Compares where the pictures are, not what they contain: new pixels written into the same
    // buffer still compare equal.
    if (iWidth != o.iWidth || iHeight != o.iHeight || pSrcBuffer != o.pSrcBuffer || pDstBuffer != o.pDstBuffer)
        return false;
    // Inactive slots are compared too. PrepareBaseData() resets them, so leftovers of a layer that
    // was switched off do not make two records differ.
    for (int k = 0; k < iLAYER_SLOTS; ++k) {
        if (iActive[k] != o.iActive[k] || fSrcHueMin[k] != o.fSrcHueMin[k] || fSrcHueMax[k] != o.fSrcHueMax[k]
            || fSrcSatMin[k] != o.fSrcSatMin[k] || fSrcSatMax[k] != o.fSrcSatMax[k] || fSrcVal[k] != o.fSrcVal[k]
            || fSrcSoftness[k] != o.fSrcSoftness[k] || iInverted[k] != o.iInverted[k] || fDstHue[k] != o.fDstHue[k]
            || fDstSat[k] != o.fDstSat[k] || fDstVal[k] != o.fDstVal[k]
            || fDstSatContrast[k] != o.fDstSatContrast[k] || fDstValContrast[k] != o.fDstValContrast[k])
            return false;
    }
    return true;
}

} // namespace ColorModule
