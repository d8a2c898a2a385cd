// An add-on package as the main window keeps it: one of 128 slots, filled
// from the installed package at start.
#pragma once

#include <QString>

#include <cstdint>

struct sAddon
{
    bool bValid = false;
    QString strName;
    bool bTextures2d = false;
    bool bTextures3d = false;
    bool bTexturesAn = false;
    bool bTexturesLi = false;
    bool bTexturesNat = false;
    bool bTexturesCd0 = false;
    bool bTexturesCd2 = false;
    QString strPPXml;
    QString strSettings;
    QString strTextures;
    QString strXml;
    QString strPresets;
    int iAddonVersion = -1;
    int iFamily = -1;
    int iMajorVersion = -1;
    int iMinorVersion = -1;
    int iBuildVersion = -1;
    std::int32_t iHash = 0;
    int iState = 0; // 0 accepted or not examined, 1 incompatible, 2 changed files
};

namespace Addon {

inline constexpr int kSlots = 128;
// The key a package made for this program carries in "Addon/hash".
inline constexpr std::int32_t kHash = 0x4C4D4144;
inline constexpr int kFamily = 1;

// A version as one comparable number.
inline constexpr std::int64_t Composite(int major, int minor, int build)
{
    return std::int64_t(major) * 10000000 + std::int64_t(minor) * 100000 + build;
}

} // namespace Addon
