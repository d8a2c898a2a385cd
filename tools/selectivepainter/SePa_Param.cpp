/*
 * Keeps mask, buffer and paint settings largely as relative positions between 0 and 1 and moves
 * them to and from QSettings. SSePa_ParamBase turns a record's kind and index into a group name; a
 * record opens that group, reads or writes its keys and closes it again, so open and close must
 * stay paired. The mask floats go through two tables shared by reset, comparison, saving and
 * loading. SePa_RelPos and SePa_AbsValue convert between relative and absolute values. For
 * painting, Init sets the upper brush size limit, the setters change relative user values, and
 * GetParam derives the absolute ones from both.
 */
#include "SePa_Param.h"

#include "Helper_Math.h"
#include "Helper_Trace.h"

#include <QSettings>
#include <QVariant>

#include <cmath>

namespace {

// The two words GroupName joins into a settings group name. They are part of the stored format:
// after changing a word, groups saved earlier are no longer found.
struct SGroupWords
{
    const char* group;
    const char* kind;
};

// Group word and mask kind word of every record kind (index = kind).
constexpr SGroupWords kGroupWords[] = {
    {nullptr, nullptr},       {"Type", "Standard"},      {"Type", "Composite"},   {"Type", "Texture"},
    {"Type", "3D"},           {"PaintParam", "Standard"}, {"PaintParam", "Composite"}, {"PaintParam", "Texture"},
    {"PaintParam", "3D"},     {"Mask", "Standard"},      {"Mask", "Composite"},   {"Mask", "Texture"},
    {"Mask", "3D"},           {"Image", "Composite"},
};

// A stored float: the current value for a missing or unreadable key; the
// parameter's default for a value that is no number or infinite.
float readFloat(const QSettings& s, const QString& key, float current, float fallback)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return current;
    bool ok = false;
    const float f = v.toFloat(&ok);
    if (!ok) {
        // "nan" and "inf" as text: the settings library reads them as
        // strings that toFloat may not take; they are no usable value.
        return fallback;
    }
    // toFloat can also succeed with a NaN or an infinity, for instance from a value stored as a
    // real float, so success alone is not enough.
    return std::isfinite(f) ? f : fallback;
}

// Differs from readFloat in that text which is no integer keeps the current value, as a missing
// key does. No range is applied; a caller that needs one limits the result itself.
int readInt(const QSettings& s, const QString& key, int current)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return current;
    bool ok = false;
    const int i = v.toInt(&ok);
    return ok ? i : current;
}

bool readBool(const QSettings& s, const QString& key, bool current)
{
    const QVariant v = s.value(key);
    // QVariant decides what counts as true: for text, an empty string, "0" and "false" give false
    // and other text gives true. Only a missing key keeps the current value.
    return v.isValid() ? v.toBool() : current;
}

void writeFloat(QSettings& s, const char* key, float v)
{
    s.setValue(QLatin1String(key), QVariant::fromValue(v));
}

} // namespace

// Inverse of SePa_AbsValue: 25 in the range 0 to 100 gives 0.25, and 130 gives 1.
float SePa_RelPos(float v, float min, float max)
{
    // Written as a negated comparison so that a NaN limit also ends here, along with an empty or
    // reversed range. This keeps the division below from dividing by zero.
    if (!(max > min))
        return 0.0f;
    return Helper::MathClamp((v - min) / (max - min), 0.0f, 1.0f);
}

float SePa_AbsValue(float r, float min, float max)
{
    // NaN has no order, so a clamp cannot be relied on to remove it; as 0 it yields the minimum.
    if (std::isnan(r))
        r = 0.0f;
    return Helper::MathClamp(min + (max - min) * r, min, max);
}

int SePa_AbsValueInt(float r, int min, int max)
{
    const float f = SePa_AbsValue(r, static_cast<float>(min), static_cast<float>(max));
    // The float step can be slightly off, since a float holds whole numbers exactly only up to
    // 2^24. Clamping again as integers keeps the result within the exact limits. Example: 0.5
    // between 2 and 1024 gives 2 + 1022 * 0.5 = 513.
    return Helper::MathClamp(Helper::MathRound(f), min, max);
}

// --- SSePa_ParamBase ---------------------------------------------------------

QString SSePa_ParamBase::GroupName(const QString& prefix, const QString& kind) const
{
    // A record without an index gets no number. Otherwise the index is padded to two digits:
    // "Mask", "Texture" and 3 give Mask_Texture_03, while 100 simply takes three digits.
    if (uiIndex == kNoIndex)
        return QStringLiteral("%1_%2").arg(prefix, kind);
    return QStringLiteral("%1_%2_%3").arg(prefix, kind).arg(uiIndex, 2, 10, QLatin1Char('0'));
}

// With eNONE the record's own kind is used; another type opens that kind's group under the same
// index, which LoadData needs for old files. On false no group was entered, so CloseGroup must not
// be called then.
bool SSePa_ParamBase::OpenGroup(QSettings& settings, EType type) const
{
    const int kind = type == eNONE ? eType : type;
    // Entry 0 of kGroupWords holds null words and kinds past eIMAGE_COMPOSITE have no entry, so
    // both are refused before the lookup. A new kind needs its row in the table as well as a new
    // upper limit here.
    if (kind <= 0 || kind > eIMAGE_COMPOSITE)
        return false;
    settings.beginGroup(
        GroupName(QLatin1String(kGroupWords[kind].group), QLatin1String(kGroupWords[kind].kind)));
    return true;
}

void SSePa_ParamBase::CloseGroup(QSettings& settings) const
{
    // Leaves whichever group was entered last, not a particular one, so it must match exactly one
    // successful OpenGroup.
    settings.endGroup();
}

// --- SSePa_MaskParam ---------------------------------------------------------

#define SEPA_DEFAULT_REL(fn, name)                                                                                     \
    float SSePa_MaskParam::fn() { return SePa_RelPos(name##_DEF, name##_MIN, name##_MAX); }
// Each line defines one static getter that works out the relative position of the _DEF constant
// between _MIN and _MAX. The defaults therefore follow when one of those constants changes.
SEPA_DEFAULT_REL(sfCOM_DefaultZoomRel, fCOM_ZOOM)
SEPA_DEFAULT_REL(sfCOM_DefaultScrollHRel, fCOM_SCROLL_H)
SEPA_DEFAULT_REL(sfCOM_DefaultScrollVRel, fCOM_SCROLL_V)
SEPA_DEFAULT_REL(sfCOM_DefaultLuminanceRel, fCOM_LUMINANCE)
SEPA_DEFAULT_REL(sfCOM_DefaultAspectRel, fCOM_ASPECT)
SEPA_DEFAULT_REL(sfTXT_DefaultScaleRel, fTXT_SCALE)
SEPA_DEFAULT_REL(sfTXT_DefaultScaleHRel, fTXT_SCALE_H)
SEPA_DEFAULT_REL(sfTXT_DefaultScaleVRel, fTXT_SCALE_V)
SEPA_DEFAULT_REL(sfTXT_DefaultOffsetHRel, fTXT_OFFSET_H)
SEPA_DEFAULT_REL(sfTXT_DefaultOffsetVRel, fTXT_OFFSET_V)
SEPA_DEFAULT_REL(sfTXT_DefaultPerspectiveHRel, fTXT_PERSPECTIVE_H)
SEPA_DEFAULT_REL(sfTXT_DefaultPerspectiveVRel, fTXT_PERSPECTIVE_V)
SEPA_DEFAULT_REL(sfTXT_DefaultSpecularityRel, fTXT_SPECULARITY)
SEPA_DEFAULT_REL(sfTXT_DefaultLuminanceRel, fTXT_LUMINANCE)
SEPA_DEFAULT_REL(sfTXT_DefaultContrastRel, fTXT_CONTRAST)
SEPA_DEFAULT_REL(sfTXT_DefaultGammaRRel, fTXT_GAMMAR)
SEPA_DEFAULT_REL(sfTXT_DefaultGammaGRel, fTXT_GAMMAG)
SEPA_DEFAULT_REL(sfTXT_DefaultGammaBRel, fTXT_GAMMAB)
SEPA_DEFAULT_REL(sfTXT_DefaultImageStructureRel, fTXT_IMAGE_STRUCTURE)
SEPA_DEFAULT_REL(sfTXT_DefaultDistortHRel, fTXT_DISTORT_H)
SEPA_DEFAULT_REL(sfTXT_DefaultDistortVRel, fTXT_DISTORT_V)
SEPA_DEFAULT_REL(sfTXT_DefaultColorSourceRel, fTXT_COLOR_SOURCE)
#undef SEPA_DEFAULT_REL

namespace {

// The relative floats of the mask record: settings key, member and default,
// in the order they are saved.
struct SFloatField
{
    // Stored name of the value. It is independent of the member, so renaming the member is
    // harmless, while changing this text makes saved values count as missing.
    const char* key;
    float SSePa_MaskParam::*member;
    // A function instead of a number, because the default is calculated by SePa_RelPos at run time
    // and the tables are constexpr.
    float (*fallback)();
};

// A row added here takes part in SetParamDefaults, AreParamModified, Save and Load without further
// code. Reset and comparison use the rows for any mask kind; saving and loading use them only for
// eMASK_COMPOSITE.
constexpr SFloatField kCompositeFloats[] = {
    {"fCOM_ZoomRel", &SSePa_MaskParam::fCOM_ZoomRel, &SSePa_MaskParam::sfCOM_DefaultZoomRel},
    {"fCOM_ScrollHRel", &SSePa_MaskParam::fCOM_ScrollHRel, &SSePa_MaskParam::sfCOM_DefaultScrollHRel},
    {"fCOM_ScrollVRel", &SSePa_MaskParam::fCOM_ScrollVRel, &SSePa_MaskParam::sfCOM_DefaultScrollVRel},
    {"fCOM_LuminanceRel", &SSePa_MaskParam::fCOM_LuminanceRel, &SSePa_MaskParam::sfCOM_DefaultLuminanceRel},
    {"fCOM_AspectRel", &SSePa_MaskParam::fCOM_AspectRel, &SSePa_MaskParam::sfCOM_DefaultAspectRel},
};

// Works like kCompositeFloats, but is saved and loaded only for eMASK_TEXTURE.
constexpr SFloatField kTextureFloats[] = {
    {"fTXT_ScaleRel", &SSePa_MaskParam::fTXT_ScaleRel, &SSePa_MaskParam::sfTXT_DefaultScaleRel},
    {"fTXT_ScaleHRel", &SSePa_MaskParam::fTXT_ScaleHRel, &SSePa_MaskParam::sfTXT_DefaultScaleHRel},
    {"fTXT_ScaleVRel", &SSePa_MaskParam::fTXT_ScaleVRel, &SSePa_MaskParam::sfTXT_DefaultScaleVRel},
    {"fTXT_OffsetHRel", &SSePa_MaskParam::fTXT_OffsetHRel, &SSePa_MaskParam::sfTXT_DefaultOffsetHRel},
    {"fTXT_OffsetVRel", &SSePa_MaskParam::fTXT_OffsetVRel, &SSePa_MaskParam::sfTXT_DefaultOffsetVRel},
    {"fTXT_PerspectiveHRel", &SSePa_MaskParam::fTXT_PerspectiveHRel, &SSePa_MaskParam::sfTXT_DefaultPerspectiveHRel},
    {"fTXT_PerspectiveVRel", &SSePa_MaskParam::fTXT_PerspectiveVRel, &SSePa_MaskParam::sfTXT_DefaultPerspectiveVRel},
    {"fTXT_SpecularityRel", &SSePa_MaskParam::fTXT_SpecularityRel, &SSePa_MaskParam::sfTXT_DefaultSpecularityRel},
    {"fTXT_LuminanceRel", &SSePa_MaskParam::fTXT_LuminanceRel, &SSePa_MaskParam::sfTXT_DefaultLuminanceRel},
    {"fTXT_ContrastRel", &SSePa_MaskParam::fTXT_ContrastRel, &SSePa_MaskParam::sfTXT_DefaultContrastRel},
    {"fTXT_GammaRRel", &SSePa_MaskParam::fTXT_GammaRRel, &SSePa_MaskParam::sfTXT_DefaultGammaRRel},
    {"fTXT_GammaGRel", &SSePa_MaskParam::fTXT_GammaGRel, &SSePa_MaskParam::sfTXT_DefaultGammaGRel},
    {"fTXT_GammaBRel", &SSePa_MaskParam::fTXT_GammaBRel, &SSePa_MaskParam::sfTXT_DefaultGammaBRel},
    {"fTXT_ImageStructureRel", &SSePa_MaskParam::fTXT_ImageStructureRel,
     &SSePa_MaskParam::sfTXT_DefaultImageStructureRel},
    {"fTXT_DistortHRel", &SSePa_MaskParam::fTXT_DistortHRel, &SSePa_MaskParam::sfTXT_DefaultDistortHRel},
    {"fTXT_DistortVRel", &SSePa_MaskParam::fTXT_DistortVRel, &SSePa_MaskParam::sfTXT_DefaultDistortVRel},
    {"fTXT_ColorSourceRel", &SSePa_MaskParam::fTXT_ColorSourceRel, &SSePa_MaskParam::sfTXT_DefaultColorSourceRel},
};

} // namespace

SSePa_MaskParam::SSePa_MaskParam(SSePa_ParamBase::EType type, std::uint32_t index) : base(type, index, true)
{
    Reset();
}

// Clears the choice of image or texture as well as the adjustments; SetParamDefaults alone handles
// just the adjustments.
void SSePa_MaskParam::Reset()
{
    strCOM_ImagePath.clear();
    bCOM_Tiling = false;
    bCOM_AutoAspect = false;
    iCOM_OriginalWidth = 0;
    iCOM_OriginalHeight = 0;
    iTXT_TextureIdx = -1;
    SetParamDefaults();
}

// Restores the adjustable values and leaves image path, tiling, auto aspect, original size and
// texture index alone, so the chosen source survives.
void SSePa_MaskParam::SetParamDefaults()
{
    for (const SFloatField& f : kCompositeFloats)
        this->*f.member = f.fallback();
    for (const SFloatField& f : kTextureFloats)
        this->*f.member = f.fallback();
    iTXT_TextureQuality = 0;
}

// Compares what SetParamDefaults sets: the floats of both tables and the texture quality. A
// different image, tiling flag or texture index does not count as modified. The floats are
// compared exactly, and a NaN on either side counts as a change.
bool SSePa_MaskParam::AreParamModified(const SSePa_MaskParam& other) const
{
    for (const SFloatField& f : kCompositeFloats)
        if (!(this->*f.member == other.*f.member))
            return true;
    for (const SFloatField& f : kTextureFloats)
        if (!(this->*f.member == other.*f.member))
            return true;
    return iTXT_TextureQuality != other.iTXT_TextureQuality;
}

void SSePa_MaskParam::Save(QSettings& settings) const
{
    if (!base.OpenGroup(settings))
        return;
    // Only the fields of the record's own kind are written. Other kinds that have a group pass
    // through without writing a key.
    if (base.eType == SSePa_ParamBase::eMASK_COMPOSITE) {
        settings.setValue(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath);
        settings.setValue(QStringLiteral("bCOM_Tiling"), bCOM_Tiling);
        settings.setValue(QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect);
        settings.setValue(QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth);
        settings.setValue(QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight);
        for (const SFloatField& f : kCompositeFloats)
            writeFloat(settings, f.key, this->*f.member);
    } else if (base.eType == SSePa_ParamBase::eMASK_TEXTURE) {
        settings.setValue(QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx);
        settings.setValue(QStringLiteral("iTXT_TextureQuality"), iTXT_TextureQuality);
        for (const SFloatField& f : kTextureFloats)
            writeFloat(settings, f.key, this->*f.member);
    }
    base.CloseGroup(settings);
}

void SSePa_MaskParam::Load(QSettings& settings, const SSePa_Version&)
{
    // Has to come first: the readers below return the current value for a missing key, so after
    // the reset a missing key means the default and nothing from an earlier load remains. If the
    // group cannot be opened, the record stays at its defaults.
    Reset();
    if (!base.OpenGroup(settings))
        return;
    if (base.eType == SSePa_ParamBase::eMASK_COMPOSITE) {
        strCOM_ImagePath = settings.value(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath).toString();
        bCOM_Tiling = readBool(settings, QStringLiteral("bCOM_Tiling"), bCOM_Tiling);
        bCOM_AutoAspect = readBool(settings, QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect);
        iCOM_OriginalWidth = readInt(settings, QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth);
        iCOM_OriginalHeight = readInt(settings, QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight);
        for (const SFloatField& f : kCompositeFloats)
            this->*f.member = readFloat(settings, QLatin1String(f.key), this->*f.member, f.fallback());
    } else if (base.eType == SSePa_ParamBase::eMASK_TEXTURE) {
        iTXT_TextureIdx = readInt(settings, QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx);
        // A stored quality above 2 is lowered to 2, so 7 loads as 2; a missing key leaves the 0
        // set by Reset.
        iTXT_TextureQuality =
            Helper::MathMin(readInt(settings, QStringLiteral("iTXT_TextureQuality"), iTXT_TextureQuality), 2);
        for (const SFloatField& f : kTextureFloats)
            this->*f.member = readFloat(settings, QLatin1String(f.key), this->*f.member, f.fallback());
    }
    base.CloseGroup(settings);
}

// --- Buffer records ----------------------------------------------------------

SSePa_BufferParam::SSePa_BufferParam(SSePa_ParamBase::EType type, std::uint32_t index, bool master)
    : base(type, index, master)
{
}

// Supplies the group around SaveData, which therefore writes bare keys and must return with the
// same group open.
void SSePa_BufferParam::Save(QSettings& settings) const
{
    if (!base.OpenGroup(settings))
        return;
    SaveData(settings);
    base.CloseGroup(settings);
}

void SSePa_BufferParam::Load(QSettings& settings, const SSePa_Version& version)
{
    // Gives LoadData known starting values, since it keeps the current value for each missing key.
    Reset();
    if (!base.OpenGroup(settings))
        return;
    LoadData(settings, version);
    base.CloseGroup(settings);
}

void SSePa_BufferParam::SaveData(QSettings& settings) const
{
    settings.setValue(QStringLiteral("bOccupied"), bOccupied);
}

void SSePa_BufferParam::LoadData(QSettings& settings, const SSePa_Version&)
{
    bOccupied = readBool(settings, QStringLiteral("bOccupied"), bOccupied);
}

SSePa_MaskBufferParam::SSePa_MaskBufferParam(SSePa_ParamBase::EType type, std::uint32_t index, bool master)
    : SSePa_BufferParam(type, index, master)
{
    // The class name is spelled out because a constructor runs this class's version in any case; a
    // Reset in a class derived from this one would not be reached from here.
    SSePa_MaskBufferParam::Reset();
}

float SSePa_MaskBufferParam::sDefaultIntensityRel()
{
    return SePa_RelPos(fINTENSITY_DEF, fINTENSITY_MIN, fINTENSITY_MAX);
}

void SSePa_MaskBufferParam::Reset()
{
    SSePa_BufferParam::Reset();
    bActive = false;
    fIntensityRel = sDefaultIntensityRel();
    iLayerFX = 0;
}

void SSePa_MaskBufferParam::SaveData(QSettings& settings) const
{
    // Adds the base record's key to the same open group, so base and derived keys must not share a
    // name.
    SSePa_BufferParam::SaveData(settings);
    settings.setValue(QStringLiteral("bActive"), bActive);
    writeFloat(settings, "fIntensityRel", fIntensityRel);
    settings.setValue(QStringLiteral("iLayerFX"), iLayerFX);
}

// Called with the record's own group open and must return that way, because Load closes it
// afterwards. The conversion switches groups in between and switches back at the end.
void SSePa_MaskBufferParam::LoadData(QSettings& settings, const SSePa_Version& version)
{
    // Reads bOccupied before any switch, so even in a version 1 file it comes from the record's
    // own group; only the three values below come from the Type group.
    SSePa_BufferParam::LoadData(settings, version);
    // Files of major version 1 kept the mask's state in its Type group.
    const bool convert = version.iMajor == 1
                      && (base.eType == SSePa_ParamBase::eBUFFER_STANDARD
                          || base.eType == SSePa_ParamBase::eBUFFER_COMPOSITE
                          || base.eType == SSePa_ParamBase::eBUFFER_TEXTURE);
    if (convert) {
        Helper::TraceLine(QStringLiteral("SSePa_MaskBufferParam::LoadData() -> Converting saved data from V1.x to V2.x..."));
        // Groups nest in QSettings, so the current one must be left first; otherwise the Type
        // group would be looked for inside the Mask group.
        base.CloseGroup(settings);
        // In kGroupWords the Mask kinds stand 8 places after the Type kinds with the same second
        // word: kind 11, Mask and Texture, becomes kind 3, Type and Texture. The index stays the
        // same. Reordering the kinds would break this subtraction.
        base.OpenGroup(settings, static_cast<SSePa_ParamBase::EType>(base.eType - 8));
    }
    bActive = readBool(settings, QStringLiteral("bActive"), bActive);
    fIntensityRel = readFloat(settings, QStringLiteral("fIntensityRel"), fIntensityRel, sDefaultIntensityRel());
    iLayerFX = readInt(settings, QStringLiteral("iLayerFX"), iLayerFX);
    if (convert) {
        // Returns to the record's own group so that the CloseGroup in Load matches it.
        base.CloseGroup(settings);
        base.OpenGroup(settings);
    }
}

// --- Paint records -----------------------------------------------------------

void SSePa_PaintParamDefaults::SetOpacityRel(float percent)
{
    // Takes a percentage: 35 gives 0.35 and 150 is limited to 1. The edge detection, softness and
    // tolerance setters below work the same way.
    fOpacityRel = Helper::MathClamp(percent / 100.0f, 0.0f, 1.0f);
}

void SSePa_PaintParamDefaults::SetEdgedetectRrel(float percent)
{
    fEdgeDetectRel = Helper::MathClamp(percent / 100.0f, 0.0f, 1.0f);
}

void SSePa_PaintParamDefaults::SetSoftnessRel(float percent)
{
    fSoftnessRel = Helper::MathClamp(percent / 100.0f, 0.0f, 1.0f);
}

void SSePa_PaintParamDefaults::SetToleranceRel(float percent)
{
    fToleranceRel = Helper::MathClamp(percent / 100.0f, 0.0f, 1.0f);
}

void SSePa_PaintParamDefaults::SetBrushSizeRel(float value)
{
    // Maps a scale of about 1 to 100 onto 0 to 1, unlike the percent setters. 1 gives 0.0101 -
    // 0.01, about 0.0001; 50 gives about 0.495; 100 gives 1.0001, which the clamp brings to 1, and
    // 0 would be negative and becomes 0.
    fBrushSizeRel = Helper::MathClamp(value / 99.0f - 0.01f, 0.0f, 1.0f);
}

CSePa_PaintParam::CSePa_PaintParam(SSePa_ParamBase::EType type, std::uint32_t index,
                                   const SSePa_PaintParamDefaults& defaults)
    : base(type, index, true)
{
    // Must be stored before Reset, which copies the user values from these defaults.
    m_User.m_Defaults = defaults;
    Reset();
}

void CSePa_PaintParam::Reset()
{
    // Also drops the brush limit set by Init, so Init has to run again before GetBrushSize
    // reflects the reference size. The defaults in m_User are kept.
    m_Internal = SInternalParam();
    m_bLoaded = false;
    const SSePa_PaintParamDefaults& d = m_User.m_Defaults;
    m_User.m_bRayCastEnabled = d.bRayCastEnabled;
    m_User.m_bPickLuminanceEnabled = d.bPickLuminanceEnabled;
    m_User.m_fBrushSizeRel = d.fBrushSizeRel;
    m_User.m_fOpacityRel = d.fOpacityRel;
    m_User.m_fEdgeDetectRel = d.fEdgeDetectRel;
    m_User.m_fSoftnessRel = d.fSoftnessRel;
    m_User.m_fToleranceRel = d.fToleranceRel;
}

// Sets the limits only; the user's relative values stay, so the same slider position can mean
// another brush size afterwards.
void CSePa_PaintParam::Init(float referenceSize)
{
    m_Internal = SInternalParam();
    const float r = std::isfinite(referenceSize) ? referenceSize : 0.0f;
    // The largest brush grows with the reference size: 0.5 gives 512, 3 would give 3072 and is
    // limited to 1024, and 0.001 rounds to 1 and is raised to 2. A NaN or infinite size was turned
    // into 0 above and so gives 2 as well.
    m_Internal.m_iBrushSizeMax = Helper::MathClamp(Helper::MathRound(r * 1024.0f), 2, 1024);
    m_Internal.m_bInitialised = true;
    Helper::TraceLine(QStringLiteral("CSePa_PaintParam::Init() -> Brush size: %1 - %2")
                          .arg(m_Internal.m_iBrushSizeMin)
                          .arg(m_Internal.m_iBrushSizeMax));
}

namespace {
float clamp01(float v)
{
    // NaN is replaced before clamping because comparisons with it are false; infinities are left
    // to the clamp.
    return std::isnan(v) ? 0.0f : Helper::MathClamp(v, 0.0f, 1.0f);
}
} // namespace

void CSePa_PaintParam::SetBrushSizeRel(float v)
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintParam::SetBrushSizeRel() -> %1").arg(v));
    m_User.m_fBrushSizeRel = clamp01(v);
}

// These setters expect a relative value, not the percentage that the setters of
// SSePa_PaintParamDefaults take: 0.5 is half, whereas 50 would end up as 1.
void CSePa_PaintParam::SetOpacityRel(float v) { m_User.m_fOpacityRel = clamp01(v); }
void CSePa_PaintParam::SetEdgeDetectRel(float v) { m_User.m_fEdgeDetectRel = clamp01(v); }
void CSePa_PaintParam::SetSoftnessRel(float v) { m_User.m_fSoftnessRel = clamp01(v); }
void CSePa_PaintParam::SetToleranceRel(float v) { m_User.m_fToleranceRel = clamp01(v); }

std::int32_t CSePa_PaintParam::GetBrushSize() const
{
    // Derived on each call, so a new limit from Init takes effect at once. At 0.5, limits of 2 and
    // 512 give 257, and limits of 2 and 1024 give 513.
    return SePa_AbsValueInt(m_User.m_fBrushSizeRel, m_Internal.m_iBrushSizeMin, m_Internal.m_iBrushSizeMax);
}

// Builds a separate set of absolute values; later setter calls do not change a set already handed
// out.
CSePa_PaintParam::SParam CSePa_PaintParam::GetParam() const
{
    SParam p;
    p.m_iPickMode = m_User.m_bPickLuminanceEnabled ? 2 : 1;
    // The numbering runs opposite to the pick mode above: here the enabled flag gives 1 and the
    // disabled one 2.
    p.m_iBrushMode = m_User.m_bRayCastEnabled ? 1 : 2;
    p.m_iBrushSize = GetBrushSize();
    // Relative to the fixed 1024, not to the current maximum, so it differs from the user's
    // m_fBrushSizeRel. A brush of 257 gives about 0.251 even if the user value is 0.5.
    p.m_fBrushSizeRel = Helper::MathClamp(static_cast<float>(p.m_iBrushSize) / 1024.0f, 0.0f, 1.0f);
    p.m_fOpacity = SePa_AbsValue(m_User.m_fOpacityRel, m_Internal.m_fOpacityMin, m_Internal.m_fOpacityMax);
    p.m_fEdgeDetect = SePa_AbsValue(m_User.m_fEdgeDetectRel, m_Internal.m_fEdgeDetectMin, m_Internal.m_fEdgeDetectMax);
    p.m_fSoftness = SePa_AbsValue(m_User.m_fSoftnessRel, m_Internal.m_fSoftnessMin, m_Internal.m_fSoftnessMax);
    p.m_fTolerance = SePa_AbsValue(m_User.m_fToleranceRel, m_Internal.m_fToleranceMin, m_Internal.m_fToleranceMax);
    return p;
}

void CSePa_PaintParam::Save(QSettings& settings) const
{
    // A record that was neither initialised nor loaded with stored keys writes nothing, so its
    // plain defaults do not replace saved settings. OpenGroup is tested last, so no group is left
    // open when the first condition ends the call.
    if ((!m_Internal.m_bInitialised && !m_bLoaded) || !base.OpenGroup(settings))
        return;
    settings.setValue(QStringLiteral("m_bRayCastEnabled"), m_User.m_bRayCastEnabled);
    settings.setValue(QStringLiteral("m_bPickLuminanceEnabled"), m_User.m_bPickLuminanceEnabled);
    writeFloat(settings, "m_fBrushSizeRel", m_User.m_fBrushSizeRel);
    writeFloat(settings, "m_fOpacityRel", m_User.m_fOpacityRel);
    writeFloat(settings, "m_fEdgeDetectRel", m_User.m_fEdgeDetectRel);
    writeFloat(settings, "m_fSoftnessRel", m_User.m_fSoftnessRel);
    writeFloat(settings, "m_fToleranceRel", m_User.m_fToleranceRel);
    base.CloseGroup(settings);
}

// Does not reset first, unlike the mask and buffer records: a missing key keeps the present user
// value, while a float that is stored but unusable becomes the default.
void CSePa_PaintParam::Load(QSettings& settings, const SSePa_Version&)
{
    if (!base.OpenGroup(settings))
        return;
    // An absent group has no keys, so this tells stored settings from an empty result. Save uses
    // the flag to allow writing back a loaded record before Init has run.
    m_bLoaded = !settings.childKeys().isEmpty();
    const SSePa_PaintParamDefaults& d = m_User.m_Defaults;
    m_User.m_bRayCastEnabled = readBool(settings, QStringLiteral("m_bRayCastEnabled"), m_User.m_bRayCastEnabled);
    m_User.m_bPickLuminanceEnabled =
        readBool(settings, QStringLiteral("m_bPickLuminanceEnabled"), m_User.m_bPickLuminanceEnabled);
    // A finite value outside 0 to 1 is taken as stored. The limit is applied later, when
    // GetBrushSize and GetParam convert through SePa_AbsValue; a stored 1.5 then acts like 1.
    m_User.m_fBrushSizeRel = readFloat(settings, QStringLiteral("m_fBrushSizeRel"), m_User.m_fBrushSizeRel, d.fBrushSizeRel);
    m_User.m_fOpacityRel = readFloat(settings, QStringLiteral("m_fOpacityRel"), m_User.m_fOpacityRel, d.fOpacityRel);
    m_User.m_fEdgeDetectRel =
        readFloat(settings, QStringLiteral("m_fEdgeDetectRel"), m_User.m_fEdgeDetectRel, d.fEdgeDetectRel);
    m_User.m_fSoftnessRel = readFloat(settings, QStringLiteral("m_fSoftnessRel"), m_User.m_fSoftnessRel, d.fSoftnessRel);
    m_User.m_fToleranceRel =
        readFloat(settings, QStringLiteral("m_fToleranceRel"), m_User.m_fToleranceRel, d.fToleranceRel);
    base.CloseGroup(settings);
}
