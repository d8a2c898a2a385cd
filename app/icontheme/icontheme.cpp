#include "icontheme.h"

#include <QIcon>

// The resource registration has to be named from the global namespace.
static void RegisterIconResources()
{
    Q_INIT_RESOURCE(lumetra_icons);
}

namespace IconTheme {

void Install()
{
    static const bool registered = (RegisterIconResources(), true);
    (void)registered;
    QIcon::setThemeName(QStringLiteral("silk"));
}

} // namespace IconTheme
