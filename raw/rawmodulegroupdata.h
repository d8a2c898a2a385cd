// The items of the RAW adjust window, the ten groups that show them, and the
// class-wide registry of the items, values and groups that are available
// (a control exists) and active (usable for the current picture).
#pragma once

#include "rawmoduledata.h"

#include <QObject>
#include <QVarLengthArray>
#include <QVector>

// Holds the ordered list of items and gaps for each group. It describes the layout only and
// creates no controls; its constructor also marks the groups in CRawModuleContentManagement.
class CRawModuleGroupData : public QObject
{
    Q_OBJECT
public:
    // A slider, spin box or check box item is named after its value; 4, 64
    // and 68 are custom controls; 91 is the count; 92 a gap.
    enum EItem {
        // The values run from 0 to 90 without a hole, and kGroups in the source file uses the bare
        // numbers. Inserting or moving a name shifts the ones behind it, so the table has to
        // change with it. Items 1, 2, 3 and 67 stand in no group list.
        eITEM_WHITEBALANCE_TEMPERATURE, eITEM_WHITEBALANCE_RED, eITEM_WHITEBALANCE_GREEN,
        eITEM_WHITEBALANCE_BLUE, eITEM_WHITEBALANCE_PICKER, eITEM_DENOISE_QUALITY, eITEM_DENOISE_NOISE,
        eITEM_DENOISE_COLOR, eITEM_DENOISE_COLORCLOUDS, eITEM_DENOISE_BANDING, eITEM_DENOISE_SMOOTH,
        eITEM_DENOISE_HOTPIXEL, eITEM_DENOISE_SHARPEN, eITEM_COLORBALANCE_CR, eITEM_COLORBALANCE_MG,
        eITEM_COLORBALANCE_YB, eITEM_COLORBALANCE_WHITE, eITEM_COLORBALANCE_WHITE_CR, eITEM_COLORBALANCE_WHITE_MG,
        eITEM_COLORBALANCE_WHITE_YB, eITEM_COLORBALANCE_BLACK, eITEM_COLORBALANCE_BLACK_CR,
        eITEM_COLORBALANCE_BLACK_MG, eITEM_COLORBALANCE_BLACK_YB, eITEM_EXPOSE_EV, eITEM_EXPOSE_EV_FINE,
        eITEM_EXPOSE_BRILLIANCE, eITEM_EXPOSE_GAMMA, eITEM_EXPOSE_DYN_BRIGHTNESS, eITEM_EXPOSE_CONTRAST,
        eITEM_EXPOSE_SHADOWS, eITEM_EXPOSE_LIGHTS, eITEM_EXPOSE_BALANCE_SHADOWS, eITEM_EXPOSE_BALANCE_LIGHTS,
        eITEM_EXPOSE_BLACKPOINT, eITEM_EXPOSE_WHITEPOINT, eITEM_DETAIL_CLARITY, eITEM_DETAIL_CLARITY_SHADOWS,
        eITEM_DETAIL_CLARITY_MIDTONES, eITEM_DETAIL_CLARITY_LIGHTS, eITEM_DETAIL_MICRODETAIL,
        eITEM_DETAIL_MICRODETAIL_SHADOWS, eITEM_DETAIL_MICRODETAIL_MIDTONES, eITEM_DETAIL_MICRODETAIL_LIGHTS,
        eITEM_COLOR_CA_GREEN, eITEM_COLOR_CA_BLUE, eITEM_COLOR_CA_RED, eITEM_COLOR_ABERRATION,
        eITEM_COLOR_DYNAMIC, eITEM_COLOR_INTENSITY, eITEM_COLOR_SHADOWS, eITEM_COLOR_LIGHTS,
        eITEM_COLOR_GAMMA_RED, eITEM_COLOR_GAMMA_GREEN, eITEM_COLOR_GAMMA_BLUE, eITEM_COLOR_HUE,
        eITEM_PALETTE_RED, eITEM_PALETTE_ORANGE, eITEM_PALETTE_YELLOW, eITEM_PALETTE_GREEN, eITEM_PALETTE_CYAN,
        eITEM_PALETTE_BLUE, eITEM_PALETTE_PURPLE, eITEM_PALETTE_MAGENTA, eITEM_DISTORTION_GRID,
        eITEM_DISTORTION_VIGNETTE, eITEM_DISTORTION_LENS, eITEM_DISTORTION_ROTATE,
        eITEM_DISTORTION_ROTATE_PICKER, eITEM_DISTORTION_VERTICAL, eITEM_DISTORTION_HORIZONTAL,
        eITEM_DISTORTION_ZOOM, eITEM_DISTORTION_TRAPEZV, eITEM_DISTORTION_TRAPEZH, eITEM_DISTORTION_STRETCHH,
        eITEM_DISTORTION_STRETCHV, eITEM_DISTORTION_ASPECT, eITEM_DISTORTION_SCROLLH, eITEM_DISTORTION_SCROLLV,
        eITEM_DISTORTION_AUTOFIT, eITEM_FX_FOG, eITEM_FX_HIGHLIGHTS, eITEM_FX_GAUSS_BLUR, eITEM_FX_AURA,
        eITEM_FX_SEPIA, eITEM_FX_GRAIN, eITEM_FX_ND_TOP, eITEM_FX_ND_BOTTOM, eITEM_FX_ND_LEFT, eITEM_FX_ND_RIGHT,
        eITEM_PANORAMA_MODE,
        eITEM_COUNT,
        eITEM_SPACER = 92,
    };

    // One row of a group list, either an item or a gap between items. Test eItem for eITEM_SPACER
    // before using iParam as a height.
    struct SItem
    {
        EItem eItem;
        // The gap's height in pixels for a spacer; -1 otherwise.
        std::int32_t iParam;
    };

    // The lists are complete once this returns. A parent passed here deletes the object in the
    // usual QObject way.
    explicit CRawModuleGroupData(QObject* parent);
    ~CRawModuleGroupData() override;

    // Adds at the end, so the order of calls is the order of the list. A group number out of range
    // is ignored without a report.
    void AppendItem(int group, const SItem& item);
    void InitGroups();
    // Counts the lists allocated so far, which is 10 after construction. AppendItem and
    // GetGroupItems use it as their upper bound.
    int GetNumGroups() const { return static_cast<int>(m_aGroups.size()); }
    // The list stays owned by this object. A later AppendItem on the same group changes it under a
    // reference the caller still holds.
    const QVector<SItem>& GetGroupItems(int group) const;
    // Works without an object; a number outside 0 to 9 gives Helper::pcUNKNOWN.
    static QString sGetGroupName(int group);

    // Sizes both tables in the source file. If it is raised without new rows there, the added
    // group has an empty list, is not marked available and has a null name pointer.
    static constexpr int kGroupCount = 10;

private:
    // Up to 256 pointers fit inline before the array needs the heap. The destructor deletes the
    // lists.
    QVarLengthArray<QVector<SItem>*, 256> m_aGroups;
};

// State for the whole process, held in static members only. Available entries accumulate, while
// the active ones can be dropped together and marked afresh.
class CRawModuleContentManagement
{
public:
    using EItem = CRawModuleGroupData::EItem;

    static bool sIsItemAvailable(EItem item);
    static bool sIsItemActive(EItem item);
    static bool sIsValueAvailable(SRawModuleData::EValueFloat value);
    static bool sIsValueActive(SRawModuleData::EValueFloat value);
    static bool sIsValueAvailable(SRawModuleData::EValueBool value);
    static bool sIsValueActive(SRawModuleData::EValueBool value);
    static bool sIsGroupAvailable(int group);
    static bool sIsGroupActive(int group);

    // Marking twice has the same effect as marking once, and no method here withdraws an available
    // entry.
    static void sSetItemAvailable(EItem item);
    static void sSetItemActive(EItem item);
    static void sSetValueAvailable(SRawModuleData::EValueFloat value);
    static void sSetValueActive(SRawModuleData::EValueFloat value);
    static void sSetValueAvailable(SRawModuleData::EValueBool value);
    static void sSetValueActive(SRawModuleData::EValueBool value);
    static void sSetGroupAvailable(int group);
    static void sSetGroupActive(int group);

    // Empties the four active lists; what is available stays.
    static void sDeactivateContent();
    static void sDBG_ContentStatus();

    // The lists are public and can be changed past the setters. Code that does so has to keep them
    // free of duplicates, since the status output counts entries.
    static QVector<EItem> vAVAILABLE_ITEMS;
    static QVector<EItem> vACTIVE_ITEMS;
    static QVector<SRawModuleData::EValueFloat> vAVAILABLE_FLOAT_VALUES;
    static QVector<SRawModuleData::EValueFloat> vACTIVE_FLOAT_VALUES;
    static QVector<SRawModuleData::EValueBool> vAVAILABLE_BOOL_VALUES;
    static QVector<SRawModuleData::EValueBool> vACTIVE_BOOL_VALUES;
    static QVector<int> vAVAILABLE_GROUPS;
    static QVector<int> vACTIVE_GROUPS;
};
