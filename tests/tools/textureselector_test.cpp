// The texture selector: its 17 grid layouts for a screen, the choice of a
// layout for a number of textures, and the window on textures of the engine's
// table: pressing a thumbnail returns its number, closing the slider's value,
// and cells past the table or on empty slots stay empty and disabled.
#include "textureselector.h"

#include "hdrslider.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include "gui_test_support.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QRect kScreen(0, 0, 1920, 1080);

// Slots first..last hold small pictures; the slot `empty` holds none.
class TextureTable
{
public:
    TextureTable(int first, int last, int empty = -1) : m_iFirst(first), m_iLast(last)
    {
        for (int s = first; s <= last; ++s) {
            MP_UI_FreeTextureData(s);
            if (s != empty)
                MP_UI_AllocTextureData(s, 8, 8, 3, 0);
        }
    }
    ~TextureTable()
    {
        for (int s = m_iFirst; s <= m_iLast; ++s)
            MP_UI_FreeTextureData(s);
    }

private:
    int m_iFirst;
    int m_iLast;
};

std::unique_ptr<HDRSlider> slider(int min, int max, int value)
{
    auto s = std::make_unique<HDRSlider>(nullptr, QStringLiteral("Textur"), QStringLiteral("-"), QStringLiteral("+"),
                                         QString(), min, max, false);
    s->SetValueInt(value);
    return s;
}

TEST(TextureSelectorGrids, LayoutsAndTheirChoice)
{
    TestSupport::ensureApplication();
    CTextureSelector selector(nullptr, kScreen);
    EXPECT_EQ(CTextureSelector::AreaForScreen(kScreen), QSize(1344, 756));
    // Show sets the grids up for the area; a slider without a valid value
    // opens nothing.
    auto s = slider(0, 29, 7);
    CTextureSelector::s_RunHook = [](CTextureSelector&) {};
    selector.Show(s.get());
    CTextureSelector::s_RunHook = nullptr;

    const int layouts[17][3] = {{3, 1, 3},  {4, 1, 4},  {6, 1, 6},  {4, 2, 8},  {5, 2, 10}, {4, 3, 12},
                                {5, 3, 15}, {6, 3, 18}, {7, 3, 21}, {6, 4, 24}, {7, 4, 28}, {6, 5, 30},
                                {8, 4, 32}, {9, 4, 36}, {8, 5, 40}, {9, 5, 45}, {10, 5, 50}};
    std::vector<int> capacities;
    for (int count = 1; count <= 60; ++count)
        capacities.push_back(layouts[selector.GetGridIdx(count)][2]);
    for (int count = 1; count <= 60; ++count) {
        const int capacity = capacities[static_cast<size_t>(count - 1)];
        // The smallest layout that holds them; 50 for more than 50.
        EXPECT_GE(capacity, std::min(count, 50)) << count;
        const unsigned idx = selector.GetGridIdx(count);
        if (idx > 0 && count <= 50)
            EXPECT_LT(layouts[idx - 1][2], count) << count;
    }
    EXPECT_EQ(selector.GetGridIdx(30), 11u);
    EXPECT_EQ(selector.GetGridIdx(31), 12u);
    EXPECT_EQ(selector.GetGridIdx(60), 16u);

    SGridData grid;
    grid.Set(6, 5, 5, QSize(1344, 756));
    EXPECT_EQ(grid.GetThumbnailSize(), QSize(141, 141));
    EXPECT_EQ(grid.GetFrameSize(), QSize(151, 151));
    for (int i = 0; i < 17; ++i) {
        grid.Set(layouts[i][0], layouts[i][1], 5, QSize(1344, 756));
        EXPECT_EQ(grid.MaxThumbnails(), layouts[i][2]) << i;
    }
    // Cells that would be empty: an unusable layout of capacity 0.
    grid.Set(10, 5, 5, QSize(100, 40));
    EXPECT_EQ(grid.MaxThumbnails(), 0);
    grid.Set(11, 6, 5, QSize(1344, 756));
    EXPECT_EQ(grid.GetNumX(), 10);
    EXPECT_EQ(grid.GetNumY(), 5);
}

TEST(TextureSelectorWindow, PressReturnsTheTextureAndClosingTheSlidersValue)
{
    TestSupport::ensureApplication();
    MP_ResetSettingsToStaticValues();
    const TextureTable table(0, 29);
    CTextureSelector selector(nullptr, kScreen);
    auto s = slider(0, 29, 7);
    CTextureSelector::s_RunHook = [](CTextureSelector& t) {
        EXPECT_EQ(t.GridIndex(), 11u); // 6 x 5
        EXPECT_TRUE(t.Button(4, 5)->isEnabled());
        EXPECT_EQ(t.Group()->id(t.Button(1, 1)), 7);
        // The twelfth thumbnail (row 1, column 5).
        QTest::mouseClick(t.Button(1, 5), Qt::LeftButton);
    };
    EXPECT_EQ(selector.Show(s.get()), 11);
    CTextureSelector::s_RunHook = [](CTextureSelector& t) { t.reject(); };
    EXPECT_EQ(selector.Show(s.get()), 7);
    CTextureSelector::s_RunHook = nullptr;
}

TEST(TextureSelectorWindow, CellsPastTheTableOrOnEmptySlotsAreEmptyAndDisabled)
{
    TestSupport::ensureApplication();
    MP_ResetSettingsToStaticValues();
    const TextureTable table(MP_MAX_TEXTURES - 31, MP_MAX_TEXTURES - 1, MP_MAX_TEXTURES - 3);
    CTextureSelector selector(nullptr, kScreen);
    // A range of 31 whose last number lies past the table's last slot: 8 x 4
    // with one cell to spare.
    auto s = slider(MP_MAX_TEXTURES - 29, MP_MAX_TEXTURES + 1, MP_MAX_TEXTURES - 29);
    CTextureSelector::s_RunHook = [](CTextureSelector& t) {
        EXPECT_EQ(t.GridIndex(), 12u);
        EXPECT_TRUE(t.Button(0, 0)->isEnabled());
        EXPECT_FALSE(t.Button(0, 0)->icon().isNull());
        // Slot MAX - 3 is empty: cell 26 (row 3, column 2).
        EXPECT_FALSE(t.Button(3, 2)->isEnabled());
        EXPECT_TRUE(t.Button(3, 2)->icon().isNull());
        EXPECT_TRUE(t.Button(3, 2)->isVisible());
        EXPECT_EQ(t.Group()->id(t.Button(3, 2)), -1);
        EXPECT_EQ(t.Group()->id(t.Button(3, 4)), MP_MAX_TEXTURES - 1);
        // Cells 29 and 30 lie past the table, cell 31 past the range.
        EXPECT_FALSE(t.Button(3, 5)->isEnabled());
        EXPECT_EQ(t.Group()->id(t.Button(3, 5)), -1);
        EXPECT_FALSE(t.Button(3, 6)->isEnabled());
        EXPECT_EQ(t.Group()->id(t.Button(3, 6)), -1);
        EXPECT_FALSE(t.Button(3, 7)->isEnabled());
        EXPECT_TRUE(t.Button(3, 7)->isVisible());
        EXPECT_EQ(t.Group()->id(t.Button(3, 7)), -1);
        // Columns past the layout are hidden.
        EXPECT_FALSE(t.Button(0, 8)->isVisible());
        QTest::mouseClick(t.Button(3, 7), Qt::LeftButton);
        EXPECT_TRUE(t.isVisible());
        t.reject();
    };
    EXPECT_EQ(selector.Show(s.get()), MP_MAX_TEXTURES - 29);
    CTextureSelector::s_RunHook = nullptr;

    // A negative range opens nothing and returns the value.
    auto negative = slider(-5, 3, 1);
    bool opened = false;
    CTextureSelector::s_RunHook = [&](CTextureSelector&) { opened = true; };
    EXPECT_EQ(selector.Show(negative.get()), 1);
    EXPECT_FALSE(opened);
    CTextureSelector::s_RunHook = nullptr;
}

} // namespace
