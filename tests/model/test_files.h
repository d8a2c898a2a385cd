// Fixtures made at test time by outside programs: ImageMagick for the common
// formats, Python for float files with special samples and for OpenEXR
// (which this ImageMagick build cannot write).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// A little-endian PFM of width x height RGB floats, rows bottom-up as the
// format stores them (the values are given top-down). "nan", "inf" and
// "-inf" in `values` stand for those samples.
QString PythonWritePFM(const QString& path, int width, int height, const QStringList& values);

// A 16-bit-per-pixel 565 BMP (BI_BITFIELDS with its masks), from 8-bit
// R, G, B values given top-down. ImageMagick 6 writes such files without
// their masks.
QString PythonWriteBMP565(const QString& path, int width, int height, const QStringList& values);

// An uncompressed single-part scan-line OpenEXR with float R, G, B channels,
// values given top-down, row by row, R G B per pixel.
QString PythonWriteEXR(const QString& path, int width, int height, const QStringList& values);
