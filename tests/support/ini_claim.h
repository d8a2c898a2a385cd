// A settings value in the settings library's variant form whose list claims
// 185 million texts (the count 0x0B0B0B0B) in a few bytes: the library
// reserves room for every one of them before it reads the first.
#pragma once

#include <QByteArray>

namespace TestSupport {

inline QByteArray IniValueClaimingGigabytes()
{
    return QByteArrayLiteral("@Variant(\\0\\0\\0\\v\\v\\v\\v\\v)");
}

} // namespace TestSupport
