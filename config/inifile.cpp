#include "inifile.h"

#include <QFile>
#include <QSettings>

#include <cstdio>

namespace Config {

bool CheckIniFile(const QString& path)
{
    if (!QFile::exists(path))
        return true;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::FormatError)
        return true;
    const QString aside = path + QStringLiteral(".broken");
    QFile::remove(aside);
    const bool moved = QFile::rename(path, aside);
    std::fprintf(stderr, "The settings file \"%s\" is damaged and cannot be read; its defaults are used%s\n",
                 QFile::encodeName(path).constData(),
                 moved ? qPrintable(QStringLiteral(" (the damaged file was kept as \"%1\").").arg(aside)) : ".");
    return false;
}

} // namespace Config
