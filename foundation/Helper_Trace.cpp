/*
 * Encodes the line as UTF-8 and writes it by byte count, so embedded null characters survive.
 */
#include "Helper_Trace.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace Helper {

void TraceLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace Helper
