// The values of one RAW development: the record that travels between the RAW
// adjust window, the preview thread, the main window and the series, and the
// typed access to its 86 values and two switches with the identity of the
// camera profile they may belong to.
#pragma once

#include "rawadjustdata.h"

#include <QString>

struct SRawModuleData
{
    // Every value is a relative position 0..1 within its control's range.
    // The order is the order of the enumerators, not of the record's fields:
    // the effect values are stored in an order of their own.
    enum EValueFloat {
        eWHITEBALANCE_TEMPERATURE,
        eWHITEBALANCE_RED,
        eWHITEBALANCE_GREEN,
        eWHITEBALANCE_BLUE,
        eDENOISE_QUALITY,
        eDENOISE_NOISE,
        eDENOISE_COLOR,
        eDENOISE_COLORCLOUDS,
        eDENOISE_BANDING,
        eDENOISE_SMOOTH,
        eDENOISE_HOTPIXEL,
        eDENOISE_SHARPEN,
        eCOLORBALANCE_CR,
        eCOLORBALANCE_MG,
        eCOLORBALANCE_YB,
        eCOLORBALANCE_WHITE,
        eCOLORBALANCE_WHITE_CR,
        eCOLORBALANCE_WHITE_MG,
        eCOLORBALANCE_WHITE_YB,
        eCOLORBALANCE_BLACK,
        eCOLORBALANCE_BLACK_CR,
        eCOLORBALANCE_BLACK_MG,
        eCOLORBALANCE_BLACK_YB,
        eEXPOSE_EV,
        eEXPOSE_EV_FINE,
        eEXPOSE_BRILLIANCE,
        eEXPOSE_GAMMA,
        eEXPOSE_DYN_BRIGHTNESS,
        eEXPOSE_CONTRAST,
        eEXPOSE_SHADOWS,
        eEXPOSE_LIGHTS,
        eEXPOSE_BALANCE_SHADOWS,
        eEXPOSE_BALANCE_LIGHTS,
        eEXPOSE_BLACKPOINT,
        eEXPOSE_WHITEPOINT,
        eDETAIL_CLARITY,
        eDETAIL_CLARITY_SHADOWS,
        eDETAIL_CLARITY_MIDTONES,
        eDETAIL_CLARITY_LIGHTS,
        eDETAIL_MICRODETAIL,
        eDETAIL_MICRODETAIL_SHADOWS,
        eDETAIL_MICRODETAIL_MIDTONES,
        eDETAIL_MICRODETAIL_LIGHTS,
        eCOLOR_CA_GREEN,
        eCOLOR_CA_BLUE,
        eCOLOR_CA_RED,
        eCOLOR_ABERRATION,
        eCOLOR_DYNAMIC,
        eCOLOR_INTENSITY,
        eCOLOR_SHADOWS,
        eCOLOR_LIGHTS,
        eCOLOR_GAMMA_RED,
        eCOLOR_GAMMA_GREEN,
        eCOLOR_GAMMA_BLUE,
        eCOLOR_HUE,
        ePALETTE_RED,
        ePALETTE_ORANGE,
        ePALETTE_YELLOW,
        ePALETTE_GREEN,
        ePALETTE_CYAN,
        ePALETTE_BLUE,
        ePALETTE_PURPLE,
        ePALETTE_MAGENTA,
        eDISTORTION_VIGNETTE,
        eDISTORTION_LENS,
        eDISTORTION_ROTATE,
        eDISTORTION_VERTICAL,
        eDISTORTION_HORIZONTAL,
        eDISTORTION_ZOOM,
        eDISTORTION_TRAPEZH,
        eDISTORTION_TRAPEZV,
        eDISTORTION_STRETCHV,
        eDISTORTION_STRETCHH,
        eDISTORTION_ASPECT,
        eDISTORTION_SCROLLH,
        eDISTORTION_SCROLLV,
        eFX_FOG,
        eFX_HIGHLIGHTS,
        eFX_GAUSS_BLUR,
        eFX_AURA,
        eFX_SEPIA,
        eFX_GRAIN,
        eFX_ND_TOP,
        eFX_ND_BOTTOM,
        eFX_ND_LEFT,
        eFX_ND_RIGHT,
    };
    static constexpr int kValueCount = eFX_ND_RIGHT + 1;

    enum EValueBool {
        eDISTORTION_AUTOFIT,
        ePANORAMA_MODE,
    };
    static constexpr int kSwitchCount = ePANORAMA_MODE + 1;

    SRawModuleData() { Clr(); }

    // Version 1.0, no identity, every value 0.0 and both switches off.
    void Clr();

    // The field that holds the value; null for an enumerator that names none.
    float* GetValuePtr(EValueFloat id);
    const float* GetValuePtr(EValueFloat id) const;
    std::int32_t* GetValuePtr(EValueBool id);
    const std::int32_t* GetValuePtr(EValueBool id) const;

    // Read and written clamped to 0..1; an unknown enumerator reads 0.0 (or
    // off) and writes nothing.
    float GetValue(EValueFloat id) const;
    void SetValue(EValueFloat id, float value);
    bool GetValue(EValueBool id) const;
    void SetValue(EValueBool id, bool value);

    // The enumerator's own name, the key under which profiles store it.
    static QString GetValueName(EValueFloat id);
    static QString GetValueName(EValueBool id);

    // The whole record as stored; the identity stays.
    void CopySettings(const SRawModuleData& source) { m_Data = source.m_Data; }
    // Every value within the float tolerance and both switches alike; the
    // identity is not compared.
    bool AreSettingsEqual(const SRawModuleData& other) const;
    // The same profile: identity alike, whatever the values.
    bool operator==(const SRawModuleData& other) const;

    MP_RAWADJUST_DATA m_Data;
    QString strName;
    QString strHash;
    std::int32_t iType = 0;
    std::int32_t iVersionMajor = 1;
    std::int32_t iVersionMinor = 0;
};
