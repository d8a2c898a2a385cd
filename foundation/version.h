// The program's version, shared by the start-up log, the registration file and
// the about window.
#pragma once

namespace Helper {

constexpr int kVersionMajor = 6;
constexpr int kVersionMinor = 63;
constexpr int kVersionBuild = 3376;
// Family member number: written as "Version_Version" and put into the program
// identifier.
constexpr int kVersionFamilyMember = 3;
constexpr int kVersionFamily = 1;

} // namespace Helper
