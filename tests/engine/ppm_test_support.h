// 16-bit binary PPM files for the tests that compare with ImageMagick.
#pragma once

#include <QFile>
#include <QString>

#include <cctype>
#include <vector>

// Samples are interleaved by pixel, row after row, so a filled picture holds width x height x 3 of
// them.
struct Ppm
{
    int width = 0, height = 0;
    std::vector<unsigned short> samples;
};

// Reads a binary 16-bit PPM (P6, maximum 65535, big-endian samples).
inline bool readPpm16(const QString& path, Ppm& out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    int pos = 0;
    // Skips white space and comments from # to the end of the line, then takes everything up to
    // the next white space, leaving pos on it. At the end of the data the token is empty, and
    // toInt turns that into 0.
    auto token = [&]() {
        while (pos < data.size()) {
            if (data[pos] == '#')
                while (pos < data.size() && data[pos] != '\n')
                    ++pos;
            else if (std::isspace(static_cast<unsigned char>(data[pos])))
                ++pos;
            else
                break;
        }
        const int start = pos;
        while (pos < data.size() && !std::isspace(static_cast<unsigned char>(data[pos])))
            ++pos;
        return data.mid(start, pos - start);
    };
    if (token() != "P6")
        return false;
    out.width = token().toInt();
    out.height = token().toInt();
    if (token().toInt() != 65535)
        return false;
    // Only one byte may be skipped, because a sample byte can itself have the value of a space or
    // line feed.
    ++pos; // the single white space after the maximum
    const qsizetype count = static_cast<qsizetype>(out.width) * out.height * 3;
    // Each sample takes two bytes, so a 2 x 1 picture needs 12. Bytes beyond that are ignored.
    if (data.size() - pos < 2 * count)
        return false;
    out.samples.resize(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        out.samples[static_cast<size_t>(i)] = static_cast<unsigned short>(
            (static_cast<unsigned char>(data[pos + 2 * i]) << 8) | static_cast<unsigned char>(data[pos + 2 * i + 1]));
    return true;
}

// Writes a binary 16-bit PPM (big-endian samples).
inline bool writePpm16(const QString& path, int width, int height, const std::vector<unsigned short>& samples)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QStringLiteral("P6\n%1 %2\n65535\n").arg(width).arg(height).toLatin1());
    QByteArray data(static_cast<qsizetype>(samples.size()) * 2, 0);
    for (size_t i = 0; i < samples.size(); ++i) {
        // High byte first, whatever the machine's own order: 0x1234 is stored as 0x12, 0x34.
        data[static_cast<qsizetype>(2 * i)] = static_cast<char>(samples[i] >> 8);
        data[static_cast<qsizetype>(2 * i + 1)] = static_cast<char>(samples[i] & 0xff);
    }
    return f.write(data) == data.size();
}
