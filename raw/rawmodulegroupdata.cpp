/*
 * Turns a constant table of item numbers into the ten group lists of the window and keeps the
 * registry of what is available and active. The constructor allocates one list per group, fills
 * the lists from kGroups through AppendItem and then marks the filled groups as available. The
 * registry consists of static lists that belong to no group data object and are not locked. Its
 * setters go through addOnce, so they add no duplicates, and only the active lists are ever
 * emptied here.
 */
#include "rawmodulegroupdata.h"

#include "Helper_Names.h"

#include <QCoreApplication>

#include <cstdio>

namespace
{
using G = CRawModuleGroupData;

// One group list: items, with a gap written as -height.
struct SGroupTable
{
    // An initializer_list only refers to its array. The braces in kGroups give each array the
    // static lifetime of the table, which a list stored from a temporary would not have.
    std::initializer_list<int> entries;
};

// Negative numbers are gaps of that height.
const SGroupTable kGroups[G::kGroupCount] = {
    {{0, -15, 4}},
    {{5, -15, 6, -15, 7, 8, 9, 10, 11, -15, 12}},
    {{13, 14, 15, -15, 16, 17, 18, 19, -15, 20, 21, 22, 23}},
    {{24, 25, -15, 26, 27, 28, 29, -15, 30, 31, -15, 32, 33, -15, 34, 35}},
    {{36, -5, 37, 38, 39, -20, 40, -5, 41, 42, 43}},
    {{44, 45, 46, 47, -15, 48, 49, 50, 51, -15, 52, 53, 54, -15, 55}},
    {{56, 57, 58, 59, 60, 61, 62, 63}},
    {{-10, 64, -15, 65, -15, 66, 68, 69, 70, 71, -15, 72, 73, 74, 75, -15, 76, -15, 77, 78, -20, 79}},
    {{80, 81, -15, 82, 83, -15, 84, 85, -15, 86, 87, 88, 89}},
    {{-15, 90}},
};

// QT_TRANSLATE_NOOP only marks the text for extraction, so the array holds the raw source strings.
// The context must match the one in sGetGroupName, and the order must match the rows of kGroups,
// since both are read with the same group number.
const char* const kGroupNames[G::kGroupCount] = {
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißabgleich"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Entrauschen / Schärfen"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbbalance"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Belichtung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Detail"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Palette"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verzeichnung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "FX"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Allgemein"),
};

// Keeps the order of insertion. A repeated value changes nothing, so a second group data object
// can mark the same groups again.
template<typename T>
void addOnce(QVector<T>& list, T value)
{
    if (!list.contains(value))
        list.append(value);
}
} // namespace

CRawModuleGroupData::CRawModuleGroupData(QObject* parent)
    : QObject(parent)
{
    // The lists must exist before InitGroups runs: AppendItem checks against GetNumGroups, which
    // is the size of m_aGroups, and would drop each entry while that is 0.
    for (int g = 0; g < kGroupCount; ++g)
        m_aGroups.append(new QVector<SItem>);
    InitGroups();
    for (int g = 0; g < GetNumGroups(); ++g)
        if (!m_aGroups[g]->isEmpty())
            CRawModuleContentManagement::sSetGroupAvailable(g);
}

CRawModuleGroupData::~CRawModuleGroupData()
{
    std::printf("CRawModuleGroupData::~CRawModuleGroupData\n");
    // The group lists are owned here, while the groups marked in the static registry stay marked
    // after the object is gone.
    qDeleteAll(m_aGroups);
}

void CRawModuleGroupData::AppendItem(int group, const SItem& item)
{
    if (group < 0 || group >= GetNumGroups())
        return;
    m_aGroups[group]->append(item);
}

// Appends without clearing, so a second call would double the contents. Entry 0 is a real item,
// hence the test for less than 0: -15 becomes a spacer with iParam 15, and 4 becomes item 4 with
// iParam -1.
void CRawModuleGroupData::InitGroups()
{
    for (int g = 0; g < kGroupCount; ++g)
        for (int entry : kGroups[g].entries)
            AppendItem(g, entry < 0 ? SItem{eITEM_SPACER, -entry} : SItem{static_cast<EItem>(entry), -1});
}

const QVector<CRawModuleGroupData::SItem>& CRawModuleGroupData::GetGroupItems(int group) const
{
    // A group number out of range gets this shared empty list, so a caller can loop over the
    // result without a check of its own.
    static const QVector<SItem> none;
    return group >= 0 && group < GetNumGroups() ? *m_aGroups[group] : none;
}

QString CRawModuleGroupData::sGetGroupName(int group)
{
    if (group < 0 || group >= kGroupCount)
        return QString::fromLatin1(Helper::pcUNKNOWN);
    // Looked up on each call, so the result follows the translators installed at that moment.
    // Without a match the German source text comes back.
    return QCoreApplication::translate("CRawModuleGroupData", kGroupNames[group]);
}

QVector<CRawModuleGroupData::EItem> CRawModuleContentManagement::vAVAILABLE_ITEMS;
QVector<CRawModuleGroupData::EItem> CRawModuleContentManagement::vACTIVE_ITEMS;
QVector<SRawModuleData::EValueFloat> CRawModuleContentManagement::vAVAILABLE_FLOAT_VALUES;
QVector<SRawModuleData::EValueFloat> CRawModuleContentManagement::vACTIVE_FLOAT_VALUES;
QVector<SRawModuleData::EValueBool> CRawModuleContentManagement::vAVAILABLE_BOOL_VALUES;
QVector<SRawModuleData::EValueBool> CRawModuleContentManagement::vACTIVE_BOOL_VALUES;
QVector<int> CRawModuleContentManagement::vAVAILABLE_GROUPS;
QVector<int> CRawModuleContentManagement::vACTIVE_GROUPS;

bool CRawModuleContentManagement::sIsItemAvailable(EItem item) { return vAVAILABLE_ITEMS.contains(item); }
bool CRawModuleContentManagement::sIsItemActive(EItem item) { return vACTIVE_ITEMS.contains(item); }
// The enum type selects the float or the bool overload, so equal numbers in the two enums are kept
// apart.
bool CRawModuleContentManagement::sIsValueAvailable(SRawModuleData::EValueFloat v)
{
    return vAVAILABLE_FLOAT_VALUES.contains(v);
}
bool CRawModuleContentManagement::sIsValueActive(SRawModuleData::EValueFloat v)
{
    return vACTIVE_FLOAT_VALUES.contains(v);
}
bool CRawModuleContentManagement::sIsValueAvailable(SRawModuleData::EValueBool v)
{
    return vAVAILABLE_BOOL_VALUES.contains(v);
}
bool CRawModuleContentManagement::sIsValueActive(SRawModuleData::EValueBool v)
{
    return vACTIVE_BOOL_VALUES.contains(v);
}
bool CRawModuleContentManagement::sIsGroupAvailable(int group) { return vAVAILABLE_GROUPS.contains(group); }
bool CRawModuleContentManagement::sIsGroupActive(int group) { return vACTIVE_GROUPS.contains(group); }

void CRawModuleContentManagement::sSetItemAvailable(EItem item) { addOnce(vAVAILABLE_ITEMS, item); }
// Does not check that the item is available, and marks no value or group along with it; those need
// calls of their own.
void CRawModuleContentManagement::sSetItemActive(EItem item) { addOnce(vACTIVE_ITEMS, item); }
void CRawModuleContentManagement::sSetValueAvailable(SRawModuleData::EValueFloat v)
{
    addOnce(vAVAILABLE_FLOAT_VALUES, v);
}
void CRawModuleContentManagement::sSetValueActive(SRawModuleData::EValueFloat v) { addOnce(vACTIVE_FLOAT_VALUES, v); }
void CRawModuleContentManagement::sSetValueAvailable(SRawModuleData::EValueBool v)
{
    addOnce(vAVAILABLE_BOOL_VALUES, v);
}
void CRawModuleContentManagement::sSetValueActive(SRawModuleData::EValueBool v) { addOnce(vACTIVE_BOOL_VALUES, v); }
void CRawModuleContentManagement::sSetGroupAvailable(int group) { addOnce(vAVAILABLE_GROUPS, group); }
void CRawModuleContentManagement::sSetGroupActive(int group) { addOnce(vACTIVE_GROUPS, group); }

// The setters only add, so without this call the entries of the previous picture would stay active
// beside the new ones.
void CRawModuleContentManagement::sDeactivateContent()
{
    vACTIVE_ITEMS.clear();
    vACTIVE_FLOAT_VALUES.clear();
    vACTIVE_BOOL_VALUES.clear();
    vACTIVE_GROUPS.clear();
}

void CRawModuleContentManagement::sDBG_ContentStatus()
{
    const char* const prefix = "CRawModuleContentManagement() -> ";
    // Available counts are set against the total, active counts against the available ones. After
    // construction the line for available groups reads 10/10. The casts are there for %d, because
    // size() can be wider than int.
    std::printf("%sAvailable items: %d/%d\n", prefix, int(vAVAILABLE_ITEMS.size()), int(G::eITEM_COUNT));
    std::printf("%sActive items: %d/%d\n", prefix, int(vACTIVE_ITEMS.size()), int(vAVAILABLE_ITEMS.size()));
    std::printf("%sAvailable float-values: %d/%d\n", prefix, int(vAVAILABLE_FLOAT_VALUES.size()),
                SRawModuleData::kValueCount);
    std::printf("%sActive float-values: %d/%d\n", prefix, int(vACTIVE_FLOAT_VALUES.size()),
                int(vAVAILABLE_FLOAT_VALUES.size()));
    std::printf("%sAvailable bool-values: %d/%d\n", prefix, int(vAVAILABLE_BOOL_VALUES.size()),
                SRawModuleData::kSwitchCount);
    std::printf("%sActive bool-values: %d/%d\n", prefix, int(vACTIVE_BOOL_VALUES.size()),
                int(vAVAILABLE_BOOL_VALUES.size()));
    std::printf("%sAvailable groups: %d/%d\n", prefix, int(vAVAILABLE_GROUPS.size()), G::kGroupCount);
    std::printf("%sActive groups: %d/%d\n", prefix, int(vACTIVE_GROUPS.size()), int(vAVAILABLE_GROUPS.size()));
}
