// The program's shipped data folders ("settings/", "images/", "textures/",
// "translations/") lie in the resource root: the parent of the folder that
// holds the executable. The build tree is laid out the same way (build/bin/
// holds the executables, build/translations/ the compiled translations).
#pragma once

#include <QString>

namespace Platform {

// The folder that holds the executable, cut at its last "/"; no trailing "/".
// Needs the application object.
QString resourceRoot();

// resourceRoot() + "/" + name + "/", for example "settings".
QString resourceFolder(const QString& name);

} // namespace Platform
