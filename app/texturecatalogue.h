// The system texture set: every texture file the program loads into the
// engine's texture table, in load order, with the slot, size and storage of
// each. Kept free of Qt so that the build-time texture generator reads the
// same list as the loader.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace TextureCatalogue {

// Where a row belongs. The add-on groups load only when a valid add-on
// declares them; the others always, in this order, with the fixed marks set
// before the first row of TwoD, Nature and Grain.
enum class ESection { TwoD, Cd0, Cd2, An, Nature, Light, Grain };

struct SFamily
{
    const char* format; // file name, "%d"-style number when count > 1 or firstNumber > 0
    int firstNumber;    // number of the first file; 0 for a single unnumbered file
    int count;
    int firstSlot;
    int width;
    int height;
    int type;
    bool halfSize;
    bool rgb888;
    ESection section;
};

struct SRow
{
    std::string name;
    int slot = 0;
    int width = 0;
    int height = 0;
    int type = 0;
    bool halfSize = false;
    bool rgb888 = false;
    ESection section = ESection::TwoD;
};

inline constexpr int kItemSize = 6;
inline constexpr int kRowCount = 531;

// clang-format off
inline constexpr SFamily kFamilies[] = {
    {"2d_structure.dat", 0, 1, 2, 993, 993, 0, true, false, ESection::TwoD},
    {"2d_cubes.dat", 0, 1, 3, 512, 512, 0, false, false, ESection::TwoD},
    {"2d_Fabric%02d.dat", 1, 7, 4, 512, 512, 0, true, true, ESection::TwoD},
    {"2d_crack%02d.dat", 1, 7, 11, 512, 512, 0, true, true, ESection::TwoD},
    {"2d_paper%02d.dat", 1, 7, 18, 512, 512, 0, true, true, ESection::TwoD},
    {"2d_metal%02d.dat", 1, 7, 25, 512, 512, 0, true, true, ESection::TwoD},
    {"2d_puzzle%d.dat", 1, 1, 33, 1024, 768, 0, true, true, ESection::TwoD},
    {"2d_puzzle%d.dat", 2, 1, 34, 768, 1024, 0, true, true, ESection::TwoD},
    {"2d_puzzle%d.dat", 3, 1, 35, 512, 512, 0, true, true, ESection::TwoD},
    {"2d_puzzle%d.dat", 4, 1, 36, 1024, 1024, 0, true, true, ESection::TwoD},
    {"2d_puzzle%d.dat", 5, 1, 37, 1024, 768, 0, true, true, ESection::TwoD},
    {"2d_puzzle%d.dat", 6, 1, 38, 768, 1024, 0, true, true, ESection::TwoD},
    {"2d_puzzle%d.dat", 7, 1, 39, 512, 512, 0, true, true, ESection::TwoD},
    {"2d_bubble%d.dat", 1, 6, 40, 128, 128, 0, false, false, ESection::TwoD},
    {"2d_linen%02d.dat", 1, 7, 46, 512, 512, 0, true, true, ESection::TwoD},
    {"2d_wave%02d.dat", 1, 4, 400, 1024, 1024, 0, true, true, ESection::TwoD},
    {"2d_pbrush%02d.dat", 1, 32, 440, 64, 64, 0, false, false, ESection::TwoD},
    {"2d_chalk%02d.dat", 1, 4, 510, 512, 512, 1, true, true, ESection::TwoD},
    {"2d_theme%02d.dat", 1, 4, 540, 384, 384, 1, true, false, ESection::TwoD},
    {"2d_Aquarell%02d.dat", 1, 16, 770, 128, 128, 0, false, false, ESection::TwoD},
    {"cd0_flag%02d.dat", 1, 32, 360, 1024, 768, 1, true, true, ESection::Cd0},
    {"cd0_motiv_%02d.dat", 1, 10, 420, 1024, 768, 1, true, true, ESection::Cd0},
    {"cd2_hwmotiv%02d.dat", 1, 18, 480, 1024, 1024, 1, true, true, ESection::Cd2},
    {"an_paper%02d.dat", 1, 7, 18, 512, 512, 0, true, true, ESection::An},
    {"an_lierr%02d.dat", 1, 10, 680, 1024, 1024, 1, true, true, ESection::An},
    {"an_stone%02d.dat", 1, 28, 200, 512, 512, 0, true, true, ESection::An},
    {"an_Staub%02d.dat", 1, 7, 61, 512, 512, 0, false, false, ESection::An},
    {"an_Bokeh%02d.dat", 1, 32, 68, 64, 64, 0, false, false, ESection::An},
    {"an_light%02d.dat", 1, 30, 110, 512, 512, 1, true, false, ESection::An},
    {"an_tone%02d.dat", 1, 32, 140, 128, 128, 1, false, false, ESection::An},
    {"an_vignette%02d.dat", 1, 21, 240, 320, 320, 1, true, true, ESection::An},
    {"an_double%02d.dat", 1, 12, 280, 768, 768, 2, true, true, ESection::An},
    {"an_frame%02d.dat", 1, 30, 300, 1024, 1024, 1, true, true, ESection::An},
    {"an_obscura%02d.dat", 1, 6, 340, 1024, 1024, 3, false, true, ESection::An},
    {"nat_snow.dat", 0, 1, 32, 576, 640, 1, false, false, ESection::Nature},
    {"nat_moon.dat", 0, 1, 1, 1000, 1000, 0, true, true, ESection::Nature},
    {"nat_fog%02d.dat", 1, 8, 520, 512, 512, 1, true, true, ESection::Nature},
    {"li_glow%02d.dat", 1, 24, 600, 1000, 1000, 1, true, true, ESection::Light},
    {"li_border%02d.dat", 1, 24, 630, 1000, 1000, 1, true, true, ESection::Light},
    {"li_bokeh%02d.dat", 1, 18, 660, 64, 64, 0, false, false, ESection::Light},
    {"li_lierr%02d.dat", 1, 10, 680, 1024, 1024, 1, true, true, ESection::Light},
    {"li_firework%02d.dat", 1, 18, 720, 512, 512, 1, true, true, ESection::Light},
    {"li_spot%02d.dat", 1, 24, 740, 600, 600, 1, false, true, ESection::Light},
    {"gr_grain%02d.dat", 1, 18, 900, 64, 64, 0, false, false, ESection::Grain},
};
// clang-format on

// The rows in load order.
inline std::vector<SRow> Rows()
{
    std::vector<SRow> rows;
    rows.reserve(kRowCount);
    for (const SFamily& f : kFamilies) {
        for (int k = 0; k < f.count; ++k) {
            char name[64];
            if (f.firstNumber > 0)
                std::snprintf(name, sizeof name, f.format, f.firstNumber + k);
            else
                std::snprintf(name, sizeof name, "%s", f.format);
            rows.push_back({name, f.firstSlot + k, f.width, f.height, f.type, f.halfSize, f.rgb888, f.section});
        }
    }
    return rows;
}

// The user textures the grid fill always reads (the corners of the 8 x 8
// grid); the program ships a picture for each.
inline constexpr int kAnchorCells[] = {0, 7, 56, 63};

} // namespace TextureCatalogue
