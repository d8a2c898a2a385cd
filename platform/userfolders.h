// The per-user folders of the program. Every path to the per-user data
// folder or the family folder is built here, from the home folder ($HOME),
// so that tests can move them by setting HOME.
#pragma once

#include <QString>

namespace Platform {

// Name of the per-user data folder directly under the home folder.
inline constexpr char kUserDataFolderName[] = "Zarod Lumetra 6 Pro";
// Name of the folder in the home folder that the family's applications share.
inline constexpr char kFamilyFolderName[] = "Lumetra Series";

// The home folder (HOME), without a trailing "/".
QString homeFolder();
// Home folder + "/" + the per-user data folder name + "/".
QString userDataFolder();
// Home folder + "/" + the family folder name + "/".
QString familyFolder();

} // namespace Platform
