// Small pieces the module's picture widgets share.
#pragma once

#include "Helper_ImageBuffer.h"
#include "Helper_Math.h"

#include <QImage>
#include <QPointF>
#include <QRectF>

namespace ColorModule {

// A QImage over a 32-bit buffer's pixels, without a copy.
inline QImage ImageOver(Helper::CARGB32Buffer& buffer, QImage::Format format)
{
    return QImage(reinterpret_cast<uchar*>(buffer.GetData()), buffer.GetWidth(), buffer.GetHeight(),
                  4 * buffer.GetWidth(), format);
}

// A widget position, held to the contents, relative to the drawn picture:
// beside the picture outside [0, 1]; (-1, -1) while nothing is drawn.
inline QPointF ImagePosRel(const QRectF& contents, const QRectF& painting, const QPointF& pos)
{
    if (painting.isEmpty() || contents.isEmpty())
        return QPointF(-1, -1);
    const QPointF p(Helper::MathClamp(pos.x(), contents.left(), contents.right()),
                    Helper::MathClamp(pos.y(), contents.top(), contents.bottom()));
    const QPointF d = p - painting.topLeft();
    return QPointF(d.x() / painting.width(), d.y() / painting.height());
}

} // namespace ColorModule
