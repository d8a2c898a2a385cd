// One application of the selective painter's brush: where the pointer is on
// the canvas and in the picture, the brush diameter, and the rendered tip.
// The empty brush (after construction or Reset) has no area: whoever gets it
// works on the whole mask or picture.
#pragma once

#include "Helper_Types.h"

#include <QImage>

#include <cstdint>

struct SSePa_Brush
{
    SSePa_Brush() { Reset(); }

    void Reset()
    {
        m_iSize = 0;
        m_fSizeRel = 0.0f;
        m_ptCanvas = Helper::CPoint(-1, -1);
        m_ptPicture = Helper::CPoint(-1, -1);
        m_imgBrush = QImage();
        m_bValid = false;
    }
    void Set(const Helper::CPoint& canvas, const Helper::CPoint& picture, int size, float sizeRel, const QImage& image)
    {
        Reset();
        m_ptCanvas = canvas;
        m_ptPicture = picture;
        m_iSize = size;
        m_fSizeRel = sizeRel;
        m_imgBrush = image;
        m_bValid = true;
    }
    bool IsValid() const
    {
        return m_bValid && m_iSize > 0 && m_fSizeRel > 0.0f && m_ptCanvas.x() >= 0 && m_ptCanvas.y() >= 0
            && m_ptPicture.x() >= 0 && m_ptPicture.y() >= 0 && !m_imgBrush.isNull();
    }

    std::int32_t m_iSize;
    float m_fSizeRel;
    Helper::CPoint m_ptCanvas;
    Helper::CPoint m_ptPicture;
    QImage m_imgBrush;
    bool m_bValid;
};
