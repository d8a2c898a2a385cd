/*
 * Works out which controls of the descriptor tables can be used for a picture, and what values an
 * untouched window starts with. RegisterAvailable records values and items in the static state of
 * CRawModuleContentManagement. Activate then rebuilds the active part of that state and skips
 * items that are not available, so registration has to come first. DefaultData depends on neither
 * and reads only the tables.
 */
#include "rawmoduledesc.h"

#include "Helper_Math.h"

namespace
{
using G = CRawModuleGroupData;
using M = CRawModuleContentManagement;

constexpr G::EItem kCustomItems[] = {G::eITEM_WHITEBALANCE_PICKER, G::eITEM_DISTORTION_GRID,
                                     G::eITEM_DISTORTION_ROTATE_PICKER};

bool usable(const SRawModuleValueDescBase& desc, int shorterSide)
{
    // With a limit of 250, a side of 200 fails and 250 passes; side 0, meaning no picture, passes
    // only descriptors without a limit.
    return desc.iMinImageSize <= 0 || (shorterSide > 0 && shorterSide >= desc.iMinImageSize);
}

template<typename Container>
void registerAvailable(const Container& container)
{
    for (int i = 0; i < container.GetNumDescs(); ++i) {
        M::sSetValueAvailable(container.GetDesc(i).eValue);
        M::sSetItemAvailable(container.GetDesc(i).eItem);
    }
}

template<typename Container>
void activate(const Container& container, const G& groups, int shorterSide)
{
    for (int i = 0; i < container.GetNumDescs(); ++i) {
        const auto& desc = container.GetDesc(i);
        // An item that was never registered stays inactive whatever the picture's size.
        if (!M::sIsItemAvailable(desc.eItem) || !usable(desc, shorterSide))
            continue;
        M::sSetItemActive(desc.eItem);
        M::sSetGroupActive(CRawModuleValueContainer::GroupOfItem(groups, desc.eItem));
        desc.SetValueActive();
    }
}
} // namespace

// A default of 1000 in the range 500 to 1500 gives 0.5.
float SRawModuleValueFloatDesc::GetDefaultRel() const { return Helper::MathPos<int>(iMin, iMax, iDefault); }

SRawModuleData CRawModuleValueContainer::DefaultData() const
{
    SRawModuleData d;
    for (int i = 0; i < m_Sliders.GetNumDescs(); ++i)
        d.SetValue(m_Sliders.GetDesc(i).eValue, m_Sliders.GetDesc(i).GetDefaultRel());
    for (int i = 0; i < m_SpinBoxes.GetNumDescs(); ++i)
        d.SetValue(m_SpinBoxes.GetDesc(i).eValue, m_SpinBoxes.GetDesc(i).GetDefaultRel());
    for (int i = 0; i < m_CheckBoxes.GetNumDescs(); ++i)
        d.SetValue(m_CheckBoxes.GetDesc(i).eValue, m_CheckBoxes.GetDesc(i).GetDefault());
    return d;
}

void CRawModuleValueContainer::RegisterAvailable() const
{
    registerAvailable(m_Sliders);
    registerAvailable(m_SpinBoxes);
    registerAvailable(m_CheckBoxes);
    for (G::EItem item : kCustomItems)
        M::sSetItemAvailable(item);
}

void CRawModuleValueContainer::Activate(const CRawModuleGroupData& groups, int shorterSide) const
{
    // Needed first: the steps below only switch things on, so controls left over from a larger
    // picture would stay active.
    M::sDeactivateContent();
    activate(m_Sliders, groups, shorterSide);
    activate(m_SpinBoxes, groups, shorterSide);
    activate(m_CheckBoxes, groups, shorterSide);
    for (G::EItem item : kCustomItems) {
        if (!M::sIsItemAvailable(item))
            continue;
        M::sSetItemActive(item);
        M::sSetGroupActive(GroupOfItem(groups, item));
    }
    M::sDBG_ContentStatus();
}

int CRawModuleValueContainer::GroupOfItem(const CRawModuleGroupData& groups, CRawModuleGroupData::EItem item)
{
    // The white-balance numbers live in the colour picker, the rotation
    // slider in the rotation picker.
    if (item >= G::eITEM_WHITEBALANCE_RED && item <= G::eITEM_WHITEBALANCE_BLUE)
        item = G::eITEM_WHITEBALANCE_PICKER;
    else if (item == G::eITEM_DISTORTION_ROTATE)
        item = G::eITEM_DISTORTION_ROTATE_PICKER;
    // The first group that lists the item wins.
    for (int g = 0; g < groups.GetNumGroups(); ++g)
        for (const G::SItem& entry : groups.GetGroupItems(g))
            if (entry.eItem == item)
                return g;
    return -1;
}
