#include "inifile.h"

#include "Helper_IniValues.h"

#include <QFile>
#include <QSettings>

#include <cstdio>

namespace Config {

bool CheckIniFile(const QString& path)
{
    if (!QFile::exists(path))
        return true;
    // A value whose decoding would ask for far more than the file holds is
    // damage too, and is found before the settings library decodes it.
    if (Helper::IniFileValuesAreBounded(path)) {
        QSettings settings(path, QSettings::IniFormat);
        if (settings.status() != QSettings::FormatError)
            return true;
    }
    const QString aside = path + QStringLiteral(".broken");
    QFile::remove(aside);
    const bool moved = QFile::rename(path, aside);
    std::fprintf(stderr, "The settings file \"%s\" is damaged and cannot be read; its defaults are used%s\n",
                 QFile::encodeName(path).constData(),
                 moved ? qPrintable(QStringLiteral(" (the damaged file was kept as \"%1\").").arg(aside)) : ".");
    return false;
}

} // namespace Config
