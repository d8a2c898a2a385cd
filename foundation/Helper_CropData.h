// The crop description handed from the crop window to the image pipeline and
// the image writer: a rectangle in relative coordinates, an aspect choice,
// helper-overlay settings and an optional caption. Plain value types, copied
// freely, never shared between threads. Also the two operations every user
// of the record needs: its pixel rectangle on a picture of a given size, and
// the caption drawing (white text over the whole paint device).
#pragma once

#include "Helper_Types.h"

#include <QString>

class QPainter;

class CAspectRatio
{
public:
    enum ERatios : unsigned
    {
        eRATIO_FREE = 0,
        eRATIO_FREE_AB_FIXED = 1,
        eRATIO_FREE_AB = 2,
        eRATIO_LAST = 71,
    };

    static constexpr float fASPECT_VALUE_MIN = 1.0f;
    static constexpr float fASPECT_VALUE_MAX = 999.99f;

    CAspectRatio() { Reset(); }

    void Reset() { Set(eRATIO_FREE); }
    // A preset 0..71; a higher number leaves the mode and sets both values -1.
    void Set(ERatios e);
    void Set(float a, float b, ERatios e);
    void SetValue(unsigned index, float value);
    float GetValue(unsigned index) const;
    void SetFixedAB(float a, float b)
    {
        m_fFixedA = a;
        m_fFixedB = b;
    }
    // A / B, or -1 for the free mode or a missing value.
    float Ratio() const;
    bool InputAvailable() const { return m_eRatio > eRATIO_FREE_AB_FIXED; }

    ERatios m_eRatio = eRATIO_FREE;
    float m_fFixedA = 1.0f;
    float m_fFixedB = 1.0f;
    float m_pfValues[2] = {-1.0f, -1.0f};
};

struct SCropData
{
    enum EHelper : int
    {
        eHELPER_NONE = 0,
        eHELPER_LINES = 1,
        eHELPER_SPIRAL = 2,
    };
    enum ETextSize : int
    {
        eTXT_SMALL = 0,
        eTXT_NORMAL = 1,
        eTXT_LARGE = 2,
    };

    SCropData() { Reset(); }
    void Reset();

    bool bIsCropUsed = false;
    Helper::SRangedRectRel rRectCropRel;
    // A / B of the aspect choice; -1 (or anything not above 0) = any shape.
    float fAspectRatio = -1.0f;
    float fHelperRatio = -1.0f;
    bool bCenterEnabled = false;
    bool bCenterCrop = false;
    bool bFlipHelperX = false;
    bool bFlipHelperY = false;
    EHelper eHelper = eHELPER_NONE;
    CAspectRatio aspectRatio;
    bool bIsBottom = true;
    bool bHasBackground = false;
    ETextSize eTextSize = eTXT_NORMAL;
    QString strText;
    QString strFontName;
};

struct SCropResult
{
    SCropResult() { Reset(); }
    void Reset()
    {
        bIsRejected = true;
        sCropData.Reset();
    }

    bool bIsRejected = true;
    SCropData sCropData;
};

namespace CropData {

// Pixel rectangle of `data` on a w x h picture: left L, right R (exclusive),
// top T, bottom B (exclusive), width R - L and height B - T, narrowed to the
// aspect ratio around its centre when that is above 0 and pushed back into
// the picture. Every out-pointer may be null.
void CreateCropLRTBvaluesFromData(const SCropData* data, int w, int h, int* L, int* R, int* T, int* B, int* W,
                                  int* H);

// Draws the caption of `data` over the painter's whole device: white text in
// the caption font and size class, centred, at the top or bottom edge; no
// band. Nothing for a device without area or an unknown size class.
void DrawText(QPainter& painter, const SCropData& data);
// Where a caption goes inside rect on a device of the given size: its point
// size, margin and text box; valid false for an empty rect or an unknown size
// class.
struct SCaptionLayout
{
    bool valid = false;
    float pointSize = 0.0f;
    int margin = 0;
    QRect box;
};
SCaptionLayout CaptionLayout(const Helper::SRangedRect<int>& rect, int textSize, int deviceWidth, int deviceHeight);

// The caption laid out inside rect: point size the smaller side over 40, 30
// or 20 by size class, a margin of a twentieth of the height; with drawBand
// (and a text, and the band switched on) a translucent dark band behind it,
// never beyond rect.
void DrawText(QPainter& painter, const Helper::SRangedRect<int>& rect, const SCropData& data, bool drawBand);

} // namespace CropData
