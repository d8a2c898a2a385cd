/*
 * Gives access by enumerator to the development values, effects and switches held in one raw
 * record, along with their names and two kinds of comparison. Getters and setters go through
 * GetValuePtr, the one place where an id is checked and turned into a field address. Float values
 * are clamped to 0..1 both when written and when read, since a caller can also write through the
 * pointer unclamped. An id out of range reads as zero or false, and writing to it does nothing.
 */
#include "rawmoduledata.h"

#include "Helper_Math.h"
#include "Helper_Names.h"

#include <cstddef>

namespace
{
// Indexed directly by the enumerator, so the order must match the enumeration. A missing entry at
// the end would compile and leave a null pointer, while one too many is an error.
const char* const kValueNames[SRawModuleData::kValueCount] = {
    "eWHITEBALANCE_TEMPERATURE", "eWHITEBALANCE_RED", "eWHITEBALANCE_GREEN", "eWHITEBALANCE_BLUE",
    "eDENOISE_QUALITY", "eDENOISE_NOISE", "eDENOISE_COLOR", "eDENOISE_COLORCLOUDS", "eDENOISE_BANDING",
    "eDENOISE_SMOOTH", "eDENOISE_HOTPIXEL", "eDENOISE_SHARPEN", "eCOLORBALANCE_CR", "eCOLORBALANCE_MG",
    "eCOLORBALANCE_YB", "eCOLORBALANCE_WHITE", "eCOLORBALANCE_WHITE_CR", "eCOLORBALANCE_WHITE_MG",
    "eCOLORBALANCE_WHITE_YB", "eCOLORBALANCE_BLACK", "eCOLORBALANCE_BLACK_CR", "eCOLORBALANCE_BLACK_MG",
    "eCOLORBALANCE_BLACK_YB", "eEXPOSE_EV", "eEXPOSE_EV_FINE", "eEXPOSE_BRILLIANCE", "eEXPOSE_GAMMA",
    "eEXPOSE_DYN_BRIGHTNESS", "eEXPOSE_CONTRAST", "eEXPOSE_SHADOWS", "eEXPOSE_LIGHTS", "eEXPOSE_BALANCE_SHADOWS",
    "eEXPOSE_BALANCE_LIGHTS", "eEXPOSE_BLACKPOINT", "eEXPOSE_WHITEPOINT", "eDETAIL_CLARITY",
    "eDETAIL_CLARITY_SHADOWS", "eDETAIL_CLARITY_MIDTONES", "eDETAIL_CLARITY_LIGHTS", "eDETAIL_MICRODETAIL",
    "eDETAIL_MICRODETAIL_SHADOWS", "eDETAIL_MICRODETAIL_MIDTONES", "eDETAIL_MICRODETAIL_LIGHTS", "eCOLOR_CA_GREEN",
    "eCOLOR_CA_BLUE", "eCOLOR_CA_RED", "eCOLOR_ABERRATION", "eCOLOR_DYNAMIC", "eCOLOR_INTENSITY", "eCOLOR_SHADOWS",
    "eCOLOR_LIGHTS", "eCOLOR_GAMMA_RED", "eCOLOR_GAMMA_GREEN", "eCOLOR_GAMMA_BLUE", "eCOLOR_HUE", "ePALETTE_RED",
    "ePALETTE_ORANGE", "ePALETTE_YELLOW", "ePALETTE_GREEN", "ePALETTE_CYAN", "ePALETTE_BLUE", "ePALETTE_PURPLE",
    "ePALETTE_MAGENTA", "eDISTORTION_VIGNETTE", "eDISTORTION_LENS", "eDISTORTION_ROTATE", "eDISTORTION_VERTICAL",
    "eDISTORTION_HORIZONTAL", "eDISTORTION_ZOOM", "eDISTORTION_TRAPEZH", "eDISTORTION_TRAPEZV",
    "eDISTORTION_STRETCHV", "eDISTORTION_STRETCHH", "eDISTORTION_ASPECT", "eDISTORTION_SCROLLH",
    "eDISTORTION_SCROLLV", "eFX_FOG", "eFX_HIGHLIGHTS", "eFX_GAUSS_BLUR", "eFX_AURA", "eFX_SEPIA", "eFX_GRAIN",
    "eFX_ND_TOP", "eFX_ND_BOTTOM", "eFX_ND_LEFT", "eFX_ND_RIGHT"};

const char* const kSwitchNames[SRawModuleData::kSwitchCount] = {"eDISTORTION_AUTOFIT", "ePANORAMA_MODE"};

// Where each effect value sits among the record's ten effect fields: their
// storage order (fog, highlights, sepia, grain, blur, aura, the four
// graduated filters) is not the enumerators' order.
constexpr int kEffectSlot[SRawModuleData::kValueCount - SRawModuleData::eFX_FOG] = {0, 1, 4, 5, 2, 3, 6, 7, 8, 9};

// Needed because ids are also made by casting plain integers, as Clr does, so an enumerator type
// alone does not prove the range.
bool isValue(int id) { return id >= 0 && id < SRawModuleData::kValueCount; }
bool isSwitch(int id) { return id >= 0 && id < SRawModuleData::kSwitchCount; }
} // namespace

void SRawModuleData::Clr()
{
    iVersionMajor = 1;
    iVersionMinor = 0;
    strName.clear();
    strHash.clear();
    iType = 0;
    // The 86 float values and the two switches below make up all 88 fields of the record.
    for (int i = 0; i < kValueCount; ++i)
        SetValue(static_cast<EValueFloat>(i), 0.0f);
    SetValue(eDISTORTION_AUTOFIT, false);
    SetValue(ePANORAMA_MODE, false);
}

const float* SRawModuleData::GetValuePtr(EValueFloat id) const
{
    if (!isValue(id))
        return nullptr;
    if (id < eFX_FOG)
        return &m_Data.afValues[id];
    // Example: eFX_GAUSS_BLUR is the third effect, offset 2, and the table sends it to
    // afEffects[4], behind sepia and grain.
    return &m_Data.afEffects[kEffectSlot[id - eFX_FOG]];
}

float* SRawModuleData::GetValuePtr(EValueFloat id)
{
    // Shares the lookup with the const overload. The cast only takes back the const added here, as
    // the object itself is not const in this overload.
    return const_cast<float*>(static_cast<const SRawModuleData*>(this)->GetValuePtr(id));
}

const std::int32_t* SRawModuleData::GetValuePtr(EValueBool id) const
{
    if (!isSwitch(id))
        return nullptr;
    // Every valid id other than eDISTORTION_AUTOFIT ends at the panorama field, so a further
    // switch would need a case of its own here.
    return id == eDISTORTION_AUTOFIT ? &m_Data.iDistortionAutofit : &m_Data.iPanoramaMode;
}

std::int32_t* SRawModuleData::GetValuePtr(EValueBool id)
{
    return const_cast<std::int32_t*>(static_cast<const SRawModuleData*>(this)->GetValuePtr(id));
}

float SRawModuleData::GetValue(EValueFloat id) const
{
    const float* p = GetValuePtr(id);
    // Clamped again because the field may have been filled through the pointer: a stored 1.5 reads
    // as 1.0.
    return p ? Helper::MathClamp(*p, 0.0f, 1.0f) : 0.0f;
}

void SRawModuleData::SetValue(EValueFloat id, float value)
{
    if (float* p = GetValuePtr(id))
        *p = Helper::MathClamp(value, 0.0f, 1.0f);
}

bool SRawModuleData::GetValue(EValueBool id) const
{
    const std::int32_t* p = GetValuePtr(id);
    // Any non-zero field counts as on, while SetValue stores only 0 or 1.
    return p && *p != 0;
}

void SRawModuleData::SetValue(EValueBool id, bool value)
{
    if (std::int32_t* p = GetValuePtr(id))
        *p = value ? 1 : 0;
}

QString SRawModuleData::GetValueName(EValueFloat id)
{
    // An unknown id gets the common placeholder name, so the table is not read beyond its end.
    return QString::fromLatin1(isValue(id) ? kValueNames[id] : Helper::pcUNKNOWN);
}

QString SRawModuleData::GetValueName(EValueBool id)
{
    return QString::fromLatin1(isSwitch(id) ? kSwitchNames[id] : Helper::pcUNKNOWN);
}

// Compares through the getters, not the raw bytes: a stored 1.5 equals 1.0, and a switch field of
// 2 equals 1. Version, name, hash and type play no part.
bool SRawModuleData::AreSettingsEqual(const SRawModuleData& other) const
{
    for (int i = 0; i < kValueCount; ++i) {
        const auto id = static_cast<EValueFloat>(i);
        if (!Helper::MathIsEqualFlt(GetValue(id), other.GetValue(id)))
            return false;
    }
    return GetValue(eDISTORTION_AUTOFIT) == other.GetValue(eDISTORTION_AUTOFIT)
        && GetValue(ePANORAMA_MODE) == other.GetValue(ePANORAMA_MODE);
}

// The counterpart of AreSettingsEqual: it looks only at version, name, hash and type. Two records
// with different development values can therefore be equal here, and a caller that needs both has
// to ask both.
bool SRawModuleData::operator==(const SRawModuleData& other) const
{
    return iVersionMajor == other.iVersionMajor && iVersionMinor == other.iVersionMinor && strName == other.strName
        && strHash == other.strHash && iType == other.iType;
}
