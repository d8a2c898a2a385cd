/*
 * Registers two value types with Qt under their fully qualified names, the spelling that lookups
 * by name must use.
 */
#include "Helper_MetaTypes.h"

#include "Helper_ImageBuffer.h"
#include "Helper_Types.h"

#include <QMetaType>

namespace Helper {

void RegisterMetaTypes()
{
    qRegisterMetaType<Helper::CMono16Buffer::SPixel>("Helper::CMono16Buffer::SPixel");
    qRegisterMetaType<Helper::CRectF>("Helper::CRectF");
}

} // namespace Helper
