// The presets dock's filters: category buttons with their counts and
// enabled states, the search text and the search-tag list, over the shipped
// presets and user presets written by configparser.
#include "presets_test_support.h"

#include <QComboBox>
#include <QLineEdit>

#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"

namespace {

using namespace PresetsTest;

// A preset that names an effect the program lacks is marked so when the
// post-processing dock reads it; here the mark is set as that read would.
void markMissingEffect(HDRPresetsDockWidget& dock)
{
    for (int i = 0; i < dock.PresetCount(); ++i) {
        HDRPresetGroupBox* tile = dock.GetPresetGroupBox(static_cast<unsigned>(i));
        if (tile->m_pPostProcessing->m_strDisplayName == QLatin1String("Kaputt Warm"))
            tile->m_bMissingEffect = true;
    }
    dock.EnableFilterButtons();
    dock.setAllVisibleStates();
}

class PresetFilters : public PresetsFixture
{
protected:
    void SetUp() override
    {
        PresetsFixture::SetUp();
        ASSERT_TRUE(writePresets({
            preset(userPath(1), QStringLiteral("Mein Abend"), QStringLiteral("user"), 11, QStringLiteral("warm, Abend rot")),
            preset(userPath(2), QStringLiteral("Zweite Weite"), QStringLiteral("landscape"), 12),
            [] {
                QJsonObject o = preset(userPath(3), QStringLiteral("Kaputt Warm"), QStringLiteral("user"), 13,
                                       QStringLiteral("warm"));
                o.insert("kernel", "MP_calcNoSuchEffect");
                return o;
            }(),
        }));
    }
};

TEST_F(PresetFilters, CategoriesCountAndDisableWhatTheyDoNotHold)
{
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    markMissingEffect(dock);
    ASSERT_EQ(dock.PresetCount(), systemCount + 3);
    EXPECT_TRUE(dock.GetPresetGroupBox(static_cast<unsigned>(systemCount + 2))->m_bMissingEffect);
    struct Case
    {
        int button;
        const char* text;
        bool enabled;
    };
    // The missing-effect preset is in no count.
    const QString all = QStringLiteral("Alle: %1").arg(systemCount + 2);
    for (const Case c : {Case{0, nullptr, true}, Case{1, "Benutzer: 1", true}, Case{4, "Landschaft: 5", true},
                         Case{2, "Natürlich: 4", true}, Case{8, "Zeichnungen: 5", true}, Case{12, "Favouriten", false}}) {
        _QPushButton* b = dock.FilterButton(c.button);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), c.text ? QString::fromUtf8(c.text) : all) << c.button;
        EXPECT_EQ(b->isEnabled(), c.enabled) << c.button;
        EXPECT_EQ(b->width(), c.button == 12 ? 284 : 140);
    }
    EXPECT_TRUE(dock.IsFilterButtonChecked(0));
    EXPECT_FALSE(dock.IsFilterButtonChecked(13));
    EXPECT_EQ(dock.GetActiveCategoryName(), QStringLiteral("Alle"));

    // A favourite enables "Favouriten" with its count.
    ASSERT_TRUE(HDRPresetGroupBox::HandleFavouritesList(true, userPath(2)));
    dock.EnableFilterButtons();
    EXPECT_TRUE(dock.FilterButton(12)->isEnabled());
    EXPECT_EQ(dock.FilterButton(12)->text(), QStringLiteral("Favouriten: 1"));
}

TEST_F(PresetFilters, CategorySearchAndTagDecideWhatIsShown)
{
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    markMissingEffect(dock);
    ASSERT_TRUE(HDRPresetGroupBox::HandleFavouritesList(true, userPath(1)));
    dock.EnableFilterButtons();
    struct Case
    {
        int button;       // clicked first (-1: none)
        const char* search; // typed afterwards
        QStringList shown;
        int pressed; // the button pressed afterwards
    };
    const QStringList everyone = [&] {
        QStringList n;
        for (int i = 0; i < dock.PresetCount(); ++i)
            if (!dock.GetPresetGroupBox(static_cast<unsigned>(i))->m_bMissingEffect)
                n << dock.GetPresetGroupBox(static_cast<unsigned>(i))->m_pPostProcessing->m_strDisplayName;
        return n;
    }();
    const Case cases[] = {
        {0, "", everyone, 0},
        {4, "", {"Klare Weite", "Tiefblauer Himmel", "Klarsicht", "Goldene Stunde", "Zweite Weite"}, 4},
        {1, "", {"Mein Abend"}, 1},
        {12, "", {"Mein Abend"}, 12},
        // A search switches to "Alle"; it matches name with category or the
        // tag, ignoring case; the missing-effect preset never shows.
        {4, "WARM", {"Warmes Licht", "Mein Abend"}, 0},
        {2, "weite", {"Klare Weite", "Zweite Weite"}, 0},
        {-1, "landscape", {"Klare Weite", "Tiefblauer Himmel", "Klarsicht", "Goldene Stunde", "Zweite Weite"}, 0},
        {-1, "abend r", {"Mein Abend"}, 0},
        {-1, "nichts davon", {}, 0},
    };
    for (const Case& c : cases) {
        if (c.button >= 0)
            dock.SelectFilterButton(c.button);
        dock.SearchLineEdit()->setText(QString::fromUtf8(c.search));
        EXPECT_EQ(visibleNames(dock), c.shown) << c.button << " " << c.search;
        for (int i = 0; i < HDRPresetsDockWidget::kCategoryButtonCount; ++i)
            EXPECT_EQ(dock.IsFilterButtonChecked(i), i == c.pressed) << c.button << " " << c.search << " " << i;
    }
    // Clicking a category empties the search first.
    dock.SearchLineEdit()->setText(QStringLiteral("warm"));
    dock.SelectFilterButton(4);
    EXPECT_TRUE(dock.SearchLineEdit()->text().isEmpty());
    EXPECT_EQ(dock.TagComboBox()->currentIndex(), 1);
    EXPECT_EQ(visibleNames(dock), (QStringList{"Klare Weite", "Tiefblauer Himmel", "Klarsicht", "Goldene Stunde", "Zweite Weite"}));
}

TEST_F(PresetFilters, TagListHoldsEachTagThenItsWordsOnce)
{
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    markMissingEffect(dock);
    const QStringList tags = dock.SearchTags();
    // Shipped tags in dock order, then the user's tag and its new words; "warm"
    // is there once although three presets carry it.
    const QStringList expected{"",          "",          "warm",    "Landschaft",    "Portrait",   "Film",
                               "Architektur", "kalt",     "Leuchten", "Traum",        "klar",       "Farbe",
                               "Himmel",    "Nebel",     "Sonne",   "Monochrom",     "hell",       "Fokus",
                               "Cross",     "Miniatur",  "Struktur", "Perspektive",  "Sepia",      "Farbakzent",
                               "Pop",       "Spiegel",   "Aura",    "Bleistift",     "Buntstift",  "Comic",
                               "Malerei",   "warm, Abend rot", "Abend", "rot"};
    EXPECT_EQ(tags, expected);
    EXPECT_EQ(dock.TagComboBox()->count(), expected.size());
    EXPECT_EQ(dock.TagComboBox()->currentIndex(), 1);

    // Picking a tag fills the search; typing a tag picks its entry; the
    // first two entries empty the search.
    dock.SelectFilterButton(4);
    dock.TagComboBox()->setCurrentIndex(static_cast<int>(expected.indexOf("Abend")));
    EXPECT_EQ(dock.SearchLineEdit()->text(), QStringLiteral("Abend"));
    EXPECT_TRUE(dock.IsFilterButtonChecked(0));
    EXPECT_EQ(visibleNames(dock), QStringList{"Mein Abend"});
    dock.SearchLineEdit()->setText(QStringLiteral("Traum"));
    EXPECT_EQ(dock.TagComboBox()->currentIndex(), expected.indexOf("Traum"));
    dock.SearchLineEdit()->setText(QStringLiteral("Trau"));
    EXPECT_EQ(dock.TagComboBox()->currentIndex(), 0);
    dock.TagComboBox()->setCurrentIndex(1);
    dock.TagComboBox()->setCurrentIndex(0);
    EXPECT_TRUE(dock.SearchLineEdit()->text().isEmpty());
    EXPECT_EQ(visibleNames(dock).size(), systemCount + 2);
}

TEST_F(PresetFilters, SelectionFollowsOnlyWhenTheHighlightedPresetGoesOutOfView)
{
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    markMissingEffect(dock);
    int applied = -1;
    QObject::connect(&dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                     [&](CPostProcessing*, HDRPresetGroupBox* tile) {
                         for (int i = 0; i < dock.PresetCount(); ++i)
                             if (dock.GetPresetGroupBox(static_cast<unsigned>(i)) == tile)
                                 applied = i;
                     });
    HDRPresetGroupBox* landscape = nullptr;
    for (int i = 0; i < dock.PresetCount(); ++i)
        if (dock.GetPresetGroupBox(static_cast<unsigned>(i))->m_pPostProcessing->m_strCategory == "landscape") {
            landscape = dock.GetPresetGroupBox(static_cast<unsigned>(i));
            break;
        }
    ASSERT_NE(landscape, nullptr);
    landscape->SetLabelHighlight(true);
    dock.SelectFilterButton(4); // still shown: nothing applied
    EXPECT_EQ(applied, -1);
    dock.SelectFilterButton(1); // hidden now: the first user preset is applied
    EXPECT_EQ(applied, systemCount);
    EXPECT_TRUE(dock.GetPresetGroupBox(static_cast<unsigned>(systemCount))->IsLabelHighlighted());
    EXPECT_FALSE(landscape->IsLabelHighlighted());
    // A search switches to "Alle" without applying another preset.
    applied = -1;
    dock.SelectFilterButton(4);
    applied = -1;
    dock.SearchLineEdit()->setText(QStringLiteral("Abend"));
    EXPECT_EQ(applied, -1);
}

// Add-on presets come after the system presets and before the user's, per
// add-on in slot order and file-name order; a prefix two add-ons share gives
// each file once; a prefix that is no plain name start lists nothing. Their
// tiles are like system tiles (no user buttons) and count in the filters.
TEST_F(PresetFilters, AddonPresetsFollowTheSystemPresetsOnceEach)
{
    const QString folder = Platform::userDataFolder() + QStringLiteral("Addons/settings/");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(writePresets({
        preset(folder + "pp_va_two_a.ini", QStringLiteral("Zwei A"), QStringLiteral("landscape"), 21),
        preset(folder + "pp_va_one_b.ini", QStringLiteral("Eins B"), QStringLiteral("landscape"), 22),
        preset(folder + "pp_va_one_a.ini", QStringLiteral("Eins A"), QStringLiteral("surreal"), 23),
        preset(folder + "other.ini", QStringLiteral("Fremd"), QStringLiteral("surreal"), 24),
        preset(Platform::userDataFolder() + "pp_va_one_c.ini", QStringLiteral("Daneben"), QStringLiteral("surreal"), 25),
    }));
    const auto old = HDRPresetsDockWidget::s_AddonPresets;
    HDRPresetsDockWidget::s_AddonPresets = [] {
        return QList<HDRPresetsDockWidget::SAddonPresets>{
            {"one.xml", "pp_va_one_"}, {"two.xml", "pp_va_two_"}, {"again.xml", "pp_va_one_"},
            {"wild.xml", "*"},         {"up.xml", "../pp_va_one_"}, {"none.xml", ""}};
    };
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    HDRPresetsDockWidget::s_AddonPresets = old;
    QStringList names;
    for (int i = systemCount; i < dock.PresetCount(); ++i)
        names << dock.GetPresetGroupBox(static_cast<unsigned>(i))->m_pPostProcessing->m_strDisplayName;
    EXPECT_EQ(names, (QStringList{"Eins A", "Eins B", "Zwei A", "Mein Abend", "Zweite Weite", "Kaputt Warm"}));
    for (int i = systemCount; i < systemCount + 3; ++i) {
        HDRPresetGroupBox* tile = dock.GetPresetGroupBox(static_cast<unsigned>(i));
        EXPECT_TRUE(tile->m_bEditable);
        EXPECT_FALSE(tile->m_bUserPreset);
    }
    auto shownAfterSystem = [&] {
        QStringList shown;
        for (int i = systemCount; i < dock.PresetCount(); ++i)
            if (dock.GetPresetGroupBox(static_cast<unsigned>(i))->m_bVisible)
                shown << dock.GetPresetGroupBox(static_cast<unsigned>(i))->m_pPostProcessing->m_strDisplayName;
        return shown;
    };
    dock.SelectFilterButton(4);
    EXPECT_EQ(shownAfterSystem(), (QStringList{"Eins B", "Zwei A", "Zweite Weite"}));
    dock.SelectFilterButton(3);
    EXPECT_EQ(shownAfterSystem(), QStringList{"Eins A"});
}

} // namespace
