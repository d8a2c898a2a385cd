// A look at the values of an INI text before the settings library decodes
// them. The library reads a value written as "@Variant(...)" or
// "@DateTime(...)" through its binary stream, which reserves room for as many
// list entries as the stream claims before it reads one: a line of a hundred
// bytes can make it ask for gigabytes. Every reader of an INI file that comes
// from outside (a user's folder, a project, a preset, a curve file) asks
// IniFileValuesAreBounded first and treats a file that fails like a damaged
// one. The library parses a whole group, and on writing the whole file, as
// soon as one key is touched, so the check covers every value of the text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace Helper {

// One key line of an INI text as the settings library splits and unescapes
// it: the key as written (blanks around it dropped, no escapes undone), and
// the value's text, or its items where the value is a list.
struct SIniValue
{
    QByteArray rawKey;
    QString text;
    QStringList items;
    bool isList = false;
};

QList<SIniValue> ReadIniValues(QByteArrayView text);

// Whether every serialized value of the text can be decoded without the
// stream asking for more than its own bytes: only the value types a file of
// this program holds (numbers, texts, byte arrays, lists and maps of them,
// dates and times, points, sizes, rectangles and lines), every container's
// count covered by the entries that follow it, and containers nested a few
// levels at most. Anything else counts as unsafe.
bool IniValuesAreBounded(QByteArrayView text);

// The same for a file. A missing or unreadable file holds no value and
// passes: the settings library finds nothing in it either.
bool IniFileValuesAreBounded(const QString& path);

} // namespace Helper
