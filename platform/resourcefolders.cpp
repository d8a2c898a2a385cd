/*
 * Derives the data folder paths from the location of the running executable, one level above its
 * folder.
 */
#include "resourcefolders.h"

#include <QCoreApplication>

namespace Platform {

QString resourceRoot()
{
    const QString appFolder = QCoreApplication::applicationDirPath();
    const qsizetype cut = appFolder.lastIndexOf(QLatin1Char('/'));
    // "/opt/app/bin" gives "/opt/app"; a path without a slash stays whole.
    return cut < 0 ? appFolder : appFolder.left(cut);
}

QString resourceFolder(const QString& name)
{
    return resourceRoot() + QLatin1Char('/') + name + QLatin1Char('/');
}

} // namespace Platform
