#include "userfolders.h"

#include <QDir>

namespace Platform {

QString homeFolder()
{
    // QDir::homePath reads HOME on every call, so a test that points HOME at
    // a temporary folder moves every path built from it.
    return QDir::homePath();
}

QString userDataFolder()
{
    return homeFolder() + QLatin1Char('/') + QLatin1String(kUserDataFolderName) + QLatin1Char('/');
}

QString familyFolder()
{
    return homeFolder() + QLatin1Char('/') + QLatin1String(kFamilyFolderName) + QLatin1Char('/');
}

} // namespace Platform
