// The name of one mask of the selective painter: its type (Standard,
// Composite, Texture, 3D) and subtype. Every store, parameter record and
// engine-record array is indexed by the subtype's index within its type.
// The static lists say which subtypes exist and which are offered: two
// Standard slots (5 and 7) and the 3D type have no offered subtype.
#pragma once

#include <QMetaType>

#include <cstdint>
#include <vector>

class CSePa_MaskDescription
{
public:
    enum EType : std::int32_t
    {
        eTYPE_NONE = -1,
        eTYPE_STANDARD = 0,
        eTYPE_COMPOSITE = 1,
        eTYPE_TEXTURE = 2,
        eTYPE_3D = 3,
    };

    enum ESubType : std::int32_t
    {
        eSUBTYPE_NONE = -1,
        eSUBTYPE_ORIGINALBLEND = 0,
        eSUBTYPE_EXPOSE_POS = 1,
        eSUBTYPE_EXPOSE_NEG = 2,
        eSUBTYPE_COLORIZE_POS = 3,
        eSUBTYPE_COLORIZE_NEG = 4,
        eSUBTYPE_HUESHIFT = 5,
        eSUBTYPE_SHARPEN = 6,
        eSUBTYPE_BLUR = 7,
        eSUBTYPE_DETAILS_POS = 8,
        eSUBTYPE_DETAILS_NEG = 9,
        eSUBTYPE_CONTRAST_POS = 10,
        eSUBTYPE_CONTRAST_NEG = 11,
        eSUBTYPE_REDEYES = 12,
        eSUBTYPE_BEAUTY = 13,
        eSUBTYPE_COMPOSITE_1 = 100,
        eSUBTYPE_COMPOSITE_2 = 101,
        eSUBTYPE_COMPOSITE_3 = 102,
        eSUBTYPE_COMPOSITE_4 = 103,
        eSUBTYPE_TEXTURE_01 = 200,
        eSUBTYPE_TEXTURE_16 = 215,
        eSUBTYPE_3D_DEPTH_MAP = 300,
    };

    static constexpr unsigned kNotFound = 0xFFFFFFFFu;

    CSePa_MaskDescription() { Reset(); }
    CSePa_MaskDescription(EType type, unsigned index);
    CSePa_MaskDescription(EType type, ESubType subType);

    // Slots of a type: 14, 4, 16, 1; 0 for any other value.
    static unsigned sMaxSubTypes(EType type);
    static ESubType sSubType(EType type, unsigned index);
    static unsigned sSubTypeIdx(EType type, ESubType subType);
    static bool sIsEnabled(EType type, ESubType subType);
    static bool sIsEnabled(EType type, unsigned index);
    static unsigned sNumEnabled(EType type);
    static void sInitSubTypes();
    static void sInitEnable();

    void Reset()
    {
        m_eType = eTYPE_NONE;
        m_eSubType = eSUBTYPE_NONE;
    }
    bool Set(EType type, ESubType subType);
    unsigned MaxSubTypes() const { return sMaxSubTypes(m_eType); }
    unsigned NumSubTypes() const;
    unsigned SubTypeIdx() const { return sSubTypeIdx(m_eType, m_eSubType); }
    bool IsValid() const;

    bool operator==(const CSePa_MaskDescription& o) const
    {
        return m_eType == o.m_eType && m_eSubType == o.m_eSubType;
    }
    bool operator!=(const CSePa_MaskDescription& o) const { return !(*this == o); }

    EType m_eType;
    ESubType m_eSubType;

private:
    static const std::vector<ESubType>* sList(EType type);

    static std::vector<ESubType> s_veSubTypeStandard;
    static std::vector<ESubType> s_veSubTypeComposite;
    static std::vector<ESubType> s_veSubTypeTexture;
    static std::vector<ESubType> s_veSubType3D;
    static std::vector<ESubType> s_veEnabled;
    static bool s_bSubTypesInitialised;
    static bool s_bEnableInitialised;
};

Q_DECLARE_METATYPE(CSePa_MaskDescription)
