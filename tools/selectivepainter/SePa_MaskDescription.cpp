/*
 * Converts between a mask subtype's value and its index within its type, and decides which pairs a
 * description may take. The static lists are filled on first use: sInitSubTypes() builds one per
 * type, and sInitEnable() merges them into s_veEnabled. Set() asks sIsEnabled() before it stores
 * anything, so a refused pair leaves the description reset. The index lookups go back to the
 * per-type lists, except for Standard, where the value itself is the index.
 */
#include "SePa_MaskDescription.h"

#include "Helper_Trace.h"

#include <QString>

#include <algorithm>

std::vector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::s_veSubTypeStandard;
std::vector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::s_veSubTypeComposite;
std::vector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::s_veSubTypeTexture;
std::vector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::s_veSubType3D;
// Offered subtypes of all types in one flat list. The value ranges do not overlap (0-13, 100-103,
// 200-215), so the type need not be stored beside them.
std::vector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::s_veEnabled;
bool CSePa_MaskDescription::s_bSubTypesInitialised = false;
bool CSePa_MaskDescription::s_bEnableInitialised = false;

// An index without a subtype becomes eSUBTYPE_NONE, which is never in s_veEnabled, so the object
// stays reset. The result of Set() is dropped here; callers can ask IsValid().
CSePa_MaskDescription::CSePa_MaskDescription(EType type, unsigned index)
{
    Set(type, sSubType(type, index));
}

CSePa_MaskDescription::CSePa_MaskDescription(EType type, ESubType subType)
{
    Set(type, subType);
}

unsigned CSePa_MaskDescription::sMaxSubTypes(EType type)
{
    switch (type) {
    case eTYPE_STANDARD:
        return 14;
    case eTYPE_COMPOSITE:
        return 4;
    case eTYPE_TEXTURE:
        return 16;
    case eTYPE_3D:
        return 1;
    default:
        return 0;
    }
}

const std::vector<CSePa_MaskDescription::ESubType>* CSePa_MaskDescription::sList(EType type)
{
    switch (type) {
    case eTYPE_STANDARD:
        return &s_veSubTypeStandard;
    case eTYPE_COMPOSITE:
        return &s_veSubTypeComposite;
    case eTYPE_TEXTURE:
        return &s_veSubTypeTexture;
    case eTYPE_3D:
        return &s_veSubType3D;
    default:
        return nullptr;
    }
}

void CSePa_MaskDescription::sInitSubTypes()
{
    if (s_bSubTypesInitialised)
        return;
    s_veSubTypeStandard.clear();
    s_veSubTypeComposite.clear();
    s_veSubTypeTexture.clear();
    s_veSubType3D.clear();
    // 5 and 7 are left out, so list positions drift from the values: position 5 holds 6 and
    // position 6 holds 8.
    for (int v : {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13})
        s_veSubTypeStandard.push_back(static_cast<ESubType>(v));
    for (int v = 100; v <= 103; ++v)
        s_veSubTypeComposite.push_back(static_cast<ESubType>(v));
    for (int v = 200; v <= 215; ++v)
        s_veSubTypeTexture.push_back(static_cast<ESubType>(v));
    s_bSubTypesInitialised = true;
}

void CSePa_MaskDescription::sInitEnable()
{
    if (s_bEnableInitialised)
        return;
    // The per-type lists must be filled first, or the merge below would copy nothing.
    sInitSubTypes();
    s_veEnabled.clear();
    for (EType t : {eTYPE_STANDARD, eTYPE_COMPOSITE, eTYPE_TEXTURE, eTYPE_3D}) {
        const std::vector<ESubType>& list = *sList(t);
        // The smaller count keeps the end iterator inside the list: Standard gives min(14, 12) =
        // 12 and 3D gives min(1, 0) = 0.
        const std::size_t n = std::min<std::size_t>(sMaxSubTypes(t), list.size());
        s_veEnabled.insert(s_veEnabled.end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
    }
    s_bEnableInitialised = true;
}

CSePa_MaskDescription::ESubType CSePa_MaskDescription::sSubType(EType type, unsigned index)
{
    sInitSubTypes();
    // Standard bypasses its list because of the gaps: index 6 must give value 6, not the 8 at that
    // position. Index 5 therefore gives a subtype too, though sIsEnabled() refuses it.
    if (type == eTYPE_STANDARD)
        return index <= 13 ? static_cast<ESubType>(index) : eSUBTYPE_NONE;
    const std::vector<ESubType>* list = sList(type);
    if (!list || index >= list->size())
        return eSUBTYPE_NONE;
    return (*list)[index];
}

unsigned CSePa_MaskDescription::sSubTypeIdx(EType type, ESubType subType)
{
    sInitSubTypes();
    if (type == eTYPE_STANDARD)
        return (subType >= 0 && subType <= 13) ? static_cast<unsigned>(subType) : kNotFound;
    const std::vector<ESubType>* list = sList(type);
    if (!list)
        return kNotFound;
    // The position in the list is the index, so texture value 205 gives 5.
    const auto it = std::find(list->begin(), list->end(), subType);
    return it == list->end() ? kNotFound : static_cast<unsigned>(it - list->begin());
}

bool CSePa_MaskDescription::sIsEnabled(EType type, ESubType subType)
{
    sInitEnable();
    // As unsigned, eTYPE_NONE (-1) becomes a huge number, so one comparison rejects it along with
    // values above 3.
    if (static_cast<unsigned>(type) <= 3u
        && std::find(s_veEnabled.begin(), s_veEnabled.end(), subType) != s_veEnabled.end())
        return true;
    Helper::TraceLine(QStringLiteral("CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: %1 / %2")
                          .arg(static_cast<int>(type))
                          .arg(static_cast<int>(subType)));
    return false;
}

bool CSePa_MaskDescription::sIsEnabled(EType type, unsigned index)
{
    return sIsEnabled(type, sSubType(type, index));
}

unsigned CSePa_MaskDescription::sNumEnabled(EType type)
{
    sInitEnable();
    unsigned n = 0;
    const unsigned max = sMaxSubTypes(type);
    for (unsigned i = 0; i < max; ++i) {
        const ESubType s = sSubType(type, i);
        // Searching the list directly avoids the trace line sIsEnabled() would write for each
        // refused slot. Standard walks 14 slots and counts 12.
        if (s != eSUBTYPE_NONE && std::find(s_veEnabled.begin(), s_veEnabled.end(), s) != s_veEnabled.end())
            ++n;
    }
    return n;
}

bool CSePa_MaskDescription::Set(EType type, ESubType subType)
{
    // Resetting first means a refused pair does not leave the former mask in place.
    Reset();
    if (!sIsEnabled(type, subType))
        return false;
    m_eType = type;
    m_eSubType = subType;
    return true;
}

// Counts list entries, not slots: 12 for Standard against 14 from MaxSubTypes(), so it is no upper
// bound for a Standard index.
unsigned CSePa_MaskDescription::NumSubTypes() const
{
    const std::vector<ESubType>* list = sList(m_eType);
    return list ? static_cast<unsigned>(list->size()) : 0;
}

bool CSePa_MaskDescription::IsValid() const
{
    if (m_eType == eTYPE_NONE || m_eSubType == eSUBTYPE_NONE)
        return false;
    // kNotFound is the largest unsigned value, so a subtype that does not belong to the type fails
    // this comparison.
    return SubTypeIdx() < MaxSubTypes();
}
