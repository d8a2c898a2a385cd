// The records of an operator chain: one parameter group (the values one
// control feeds to one kernel block) and one operator (a named kernel with its
// groups). The same operator record, without groups, is a catalogue entry.
#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <vector>

#include "MP_defs.h"

enum EParameterType : unsigned int
{
    eSLIDER = 0, // [0] position as a fraction of the slider's range
    ePOS = 1,    // [0], [1] point relative to the picture
    eSPLINE = 2, // [0]..[11] six curve points as x, y pairs
    eCOLOR = 3,  // [0], [1] colour-field position; [2]..[4] red, green, blue
    eLINE = 4,   // [0]..[3] two end points
    eCOMBO = 5,  // [0] blend-mode number; [1] opacity in percent
    eGEO = 6,    // up to 32 shapes of 8 values; value 0 of a shape: kind, 0 = none
};

// How many values of a group of each kind mean something (and survive a
// preset file); 0 for a code that is no kind.
inline constexpr unsigned int ParameterValueCount(unsigned int type)
{
    constexpr unsigned int counts[] = {1, 2, 12, 5, 4, 2, MP_MAX_PARAMETERSETS};
    return type < sizeof(counts) / sizeof(counts[0]) ? counts[type] : 0;
}

struct SParameter
{
    unsigned int eType = eSLIDER;
    std::array<float, MP_MAX_PARAMETERSETS> pfValues{};
};

// Category codes of the catalogue's "type" attribute.
enum EOperatorCategory : unsigned int
{
    eCatTonemapping = 0,
    eCatEnhance = 1,
    eCatGeometry = 2,
    eCatExposure = 3,
    eCatColor = 4,
    eCatSmooth = 5,
    eCatArtwork = 6,
    eCatMask = 7,
};

// The catalogue id of a kernel: its string hash, kept to 32 bits as the
// list items and chain rows store it.
inline unsigned int OperatorID(const QString& kernel)
{
    return static_cast<unsigned int>(qHash(kernel));
}

struct SOperator
{
    QString Kernel;             // "MP_calcPixel" + effect name
    unsigned int uiID = 0;      // OperatorID(Kernel)
    QString name;               // translated display name
    unsigned int eType = 0;     // category code
    bool bActive = true;
    int iprecalcSmooth = 0;     // > 0: smoothing pre-pass before the kernel
    bool bReadBWPoint = false;  // measure the luminance range first
    bool bCalcBW = false;       // black/white-point stretch after the kernel
    bool bCalcGradation = false;
    bool bPano = false;
    // In the fixed kind order sliders, positions, lines, splines, colours,
    // combos, geometry; group k feeds kernel block k, so only the first
    // MP_MAX_PARAMETER ever reach a kernel.
    std::vector<SParameter> vParameters;
};
