#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "imagefileaccess.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <cstring>
#include <QTemporaryDir>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "MP_calc.h"
#include "MP_dispatch.h"
#include "MP_settings.h"
#include "postprocessing/COperatorCatalogue.h"
#include "postprocessing/CPostProcessing.h"
#include "userfolders.h"

namespace {

QApplication& presetsApp()
{
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    static int argc = 1;
    static char name[] = "test_docks";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

std::vector<unsigned short> tinyPicture(int w, int h)
{
    std::vector<unsigned short> v(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<unsigned short>((i * 2111 + (i / 3) * 977) % 60000 + 2000);
    return v;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every case gets its own home folder, so the user presets and
// "favourites.ini" of one case never reach another.
class PresetsDockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        presetsApp();
        static bool engineStarted = [] {
            MP_UI_Init("", 2);
            return true;
        }();
        (void)engineStarted;
        MP_ResetSettingsToStaticValues();
        MP_UI_SetShowExecuteKernelOutput(0);
        ASSERT_TRUE(home.isValid());
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        ASSERT_TRUE(QDir().mkpath(Platform::userDataFolder()));
    }
    void TearDown() override
    {
        CPostProcessing::DeleteBuffer();
        qputenv("HOME", oldHome);
    }

    QString writeUserPreset(int number, const QString& name, const QString& category)
    {
        CPostProcessing chain;
        chain.m_strDisplayName = name;
        chain.m_strCategory = category;
        chain.m_uiTimeStamp = static_cast<unsigned>(number);
        const QString path =
            Platform::userDataFolder() + QStringLiteral("colorpp_vu_%1.ini").arg(number, 6, 10, QLatin1Char('0'));
        EXPECT_TRUE(chain.ToSettings(path, false));
        return path;
    }

    QTemporaryDir home;
    QByteArray oldHome;
};

TEST_F(PresetsDockTest, StartsWithTheSystemPresetsThenTheUserPresets)
{
    const QStringList system = HDRPresetsDockWidget::SystemPresetPaths(HDRPresetsDockWidget::SystemPresetFolder());
    ASSERT_FALSE(system.isEmpty()) << "no system presets in " << HDRPresetsDockWidget::SystemPresetFolder().toStdString();
    const QString user = writeUserPreset(1, QStringLiteral("Mein Stil"), QStringLiteral("user"));

    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    ASSERT_EQ(dock.PresetCount(), system.size() + 1);
    for (int i = 0; i < system.size(); ++i) {
        HDRPresetGroupBox* tile = dock.GetPresetGroupBox(static_cast<unsigned>(i));
        EXPECT_EQ(tile->m_pPostProcessing->m_strSettingsPath, system[i]);
        EXPECT_FALSE(tile->m_bUserPreset);
        EXPECT_FALSE(tile->m_pPostProcessing->m_veOperators.empty());
    }
    HDRPresetGroupBox* last = dock.GetPresetGroupBox(static_cast<unsigned>(system.size()));
    EXPECT_EQ(last->m_pPostProcessing->m_strSettingsPath, user);
    EXPECT_TRUE(last->m_bUserPreset);
    EXPECT_EQ(last->title(), QStringLiteral("user Mein Stil"));
}

// User presets come from the fixture home folder in file-name order, after
// the system presets; a tile listed in "favourites.ini" (in other letter
// case) starts marked, the others do not.
TEST_F(PresetsDockTest, TilesAndFavouritesComeFromTheFixtureFolder)
{
    const QString second = writeUserPreset(7, QStringLiteral("Zweiter"), QStringLiteral("user"));
    const QString first = writeUserPreset(3, QStringLiteral("Erster"), QStringLiteral("user"));
    {
        QFile f(HDRPresetGroupBox::FavouritesFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((second.toUpper() + QStringLiteral("\n")).toUtf8());
    }
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    const int n = dock.PresetCount();
    ASSERT_GE(n, 3);
    HDRPresetGroupBox* a = dock.GetPresetGroupBox(static_cast<unsigned>(n - 2));
    HDRPresetGroupBox* b = dock.GetPresetGroupBox(static_cast<unsigned>(n - 1));
    EXPECT_EQ(a->m_pPostProcessing->m_strSettingsPath, first);
    EXPECT_EQ(b->m_pPostProcessing->m_strSettingsPath, second);
    EXPECT_FALSE(a->m_pFavouriteButton->isChecked());
    EXPECT_TRUE(b->m_pFavouriteButton->isChecked());
    for (int i = 0; i < n - 2; ++i)
        EXPECT_FALSE(dock.GetPresetGroupBox(static_cast<unsigned>(i))->m_pFavouriteButton->isChecked()) << i;
    // Unmarking the tile stored in other case removes it from the file.
    b->m_pFavouriteButton->click();
    EXPECT_FALSE(HDRPresetGroupBox::IsInFavouritesList(second));
    EXPECT_TRUE(dock.LastWriteError().isEmpty());
}

// Without system presets the dock shows the critical message and ends the
// program; the folder lookup that decides it finds nothing in an empty or
// missing folder, and ignores user presets and other versions there.
TEST_F(PresetsDockTest, FindsNoSystemPresetsWhereThereAreNone)
{
    QTemporaryDir folder;
    EXPECT_TRUE(HDRPresetsDockWidget::SystemPresetPaths(folder.path()).isEmpty());
    EXPECT_TRUE(HDRPresetsDockWidget::SystemPresetPaths(folder.filePath(QStringLiteral("missing"))).isEmpty());
    for (const char* name : {"colorpp_vu_000001.ini", "colorpp_v2_old.ini", "colorpp_v3_x.txt"}) {
        QFile f(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(HDRPresetsDockWidget::SystemPresetPaths(folder.path()).isEmpty());
    EXPECT_EQ(HDRPresetsDockWidget::MissingPresetsMessage(),
              QStringLiteral("No post-processing presets found! Please reinstall..."));
}

TEST_F(PresetsDockTest, EveryShippedPresetLoadsThroughTheChainAndRuns)
{
    COperatorCatalogue catalogue;
    ASSERT_TRUE(catalogue.AddFromResource());
    const QStringList system = HDRPresetsDockWidget::SystemPresetPaths(HDRPresetsDockWidget::SystemPresetFolder());
    ASSERT_FALSE(system.isEmpty());
    QStringList categories;
    QStringList operatorTypes;
    const int w = 24, h = 16;
    const std::vector<unsigned short> picture = tinyPicture(w, h);
    for (const QString& path : system) {
        SCOPED_TRACE(path.toStdString());
        CPostProcessing chain;
        chain.SetSettingsPath(path);
        ASSERT_TRUE(chain.FromSettings());
        EXPECT_FALSE(chain.GetDisplayName().isEmpty());
        categories << chain.m_strCategory;
        ASSERT_FALSE(chain.m_veOperators.empty());
        for (const SOperator& op : chain.m_veOperators) {
            EXPECT_TRUE(op.bActive);
            const QString known = catalogue.FindKernel(op.Kernel);
            ASSERT_FALSE(known.isEmpty()) << op.Kernel.toStdString();
            EXPECT_EQ(MP_UI_isKernelBuilt(op.Kernel.toLatin1().constData()), 1) << op.Kernel.toStdString();
            for (int i = 0; i < catalogue.Count(); ++i) {
                if (catalogue.Entry(i).record.Kernel == known)
                    operatorTypes << catalogue.Entry(i).type;
            }
        }
        ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), {w, h}, {0, 0}, false));
        chain.Process(static_cast<unsigned>(w), static_cast<unsigned>(h), false);
        const unsigned short* result = CPostProcessing::GetBuffer();
        ASSERT_NE(result, nullptr);
        EXPECT_NE(std::memcmp(result, picture.data(), picture.size() * 2), 0) << "the preset changed nothing";
    }
    categories.removeDuplicates();
    EXPECT_GE(categories.size(), 5);
    // The shipped looks use every kind of operator they were made from.
    for (const char* type : {"color", "exposure", "geometry", "smooth", "artwork"})
        EXPECT_TRUE(operatorTypes.contains(QString::fromLatin1(type))) << "no preset uses a " << type << " operator";
}

// The colour cast each shipped preset promises by its name, measured on a
// real photo: a warm preset raises red against blue, a cool one lowers it, a
// black-and-white one leaves the three channels equal. Every shipped preset
// must be listed, so a new one is checked against its name too.
enum class ECast { Warm, Cool, Grey, Free };
struct SPresetCast
{
    const char* file;
    ECast cast;
};
constexpr SPresetCast kShippedCasts[] = {
    {"colorpp_v3_0001_natural_warmlight.ini", ECast::Warm},     // "Warmes Licht"
    {"colorpp_v3_0002_landscape_clearview.ini", ECast::Free},   // "Klare Weite"
    {"colorpp_v3_0003_portrait_softskin.ini", ECast::Warm},     // "Weiche Haut": skin is not made colder
    {"colorpp_v3_0004_fotostyle_analogfilm.ini", ECast::Free},  // "Analogfilm"
    {"colorpp_v3_0005_architecture_straightlines.ini", ECast::Free}, // "Gerade Linien"
    {"colorpp_v3_0006_artistic_coolfilter.ini", ECast::Cool},   // "Kühle Stunde"
    {"colorpp_v3_0007_lightfx_neonglow.ini", ECast::Free},      // "Neonglühen"
    {"colorpp_v3_0008_surreal_dreamwave.ini", ECast::Free},     // "Traumwelle"
    {"colorpp_v3_0009_kirlian_aura.ini", ECast::Free},          // "Kirlian" "Aura"
    {"colorpp_v3_0010_natural_clearday.ini", ECast::Free},      // "Klarer Tag"
    {"colorpp_v3_0011_natural_coolmorning.ini", ECast::Cool},   // "Kühler Morgen"
    {"colorpp_v3_0012_natural_richcolours.ini", ECast::Free},   // "Satte Farben"
    {"colorpp_v3_0013_landscape_deepsky.ini", ECast::Free},     // "Tiefblauer Himmel"
    {"colorpp_v3_0014_landscape_haze.ini", ECast::Free},        // "Klarsicht"
    {"colorpp_v3_0015_landscape_goldenhour.ini", ECast::Warm},  // "Goldene Stunde"
    {"colorpp_v3_0016_portrait_mono.ini", ECast::Grey},         // "Klassisch Schwarzweiß"
    {"colorpp_v3_0017_portrait_bright.ini", ECast::Free},       // "Hell und freundlich"
    {"colorpp_v3_0018_portrait_focus.ini", ECast::Free},        // "Fokus auf die Mitte"
    {"colorpp_v3_0019_fotostyle_bleach.ini", ECast::Free},      // "Bleichbad"
    {"colorpp_v3_0020_fotostyle_cross.ini", ECast::Free},       // "Cross-Entwicklung"
    {"colorpp_v3_0021_fotostyle_miniature.ini", ECast::Free},   // "Miniaturwelt"
    {"colorpp_v3_0022_architecture_structures.ini", ECast::Free}, // "Starke Strukturen"
    {"colorpp_v3_0023_architecture_monofacade.ini", ECast::Grey}, // "Fassade in Schwarzweiß"
    {"colorpp_v3_0024_architecture_verticals.ini", ECast::Free}, // "Stürzende Linien"
    {"colorpp_v3_0025_artistic_sepia.ini", ECast::Warm},        // "Sepia-Erinnerung"
    {"colorpp_v3_0026_artistic_redaccent.ini", ECast::Free},    // "Roter Akzent"
    {"colorpp_v3_0027_artistic_popart.ini", ECast::Free},       // "Pop-Art"
    {"colorpp_v3_0028_lightfx_lensflare.ini", ECast::Free},     // "Linsenreflex"
    {"colorpp_v3_0029_lightfx_sunshine.ini", ECast::Warm},      // "Sonnenschein"
    {"colorpp_v3_0030_lightfx_softglow.ini", ECast::Free},      // "Weiches Leuchten"
    {"colorpp_v3_0031_surreal_mirrorworld.ini", ECast::Free},   // "Spiegelwelt"
    {"colorpp_v3_0032_surreal_kaleidoscope.ini", ECast::Free},  // "Kaleidoskop"
    {"colorpp_v3_0033_surreal_strangecolours.ini", ECast::Free}, // "Fremde Farben"
    {"colorpp_v3_0034_kirlian_green.ini", ECast::Free},         // "Grüne Aura"
    {"colorpp_v3_0035_kirlian_glow.ini", ECast::Free},          // "Leuchtspuren"
    {"colorpp_v3_0036_kirlian_soft.ini", ECast::Free},          // "Sanftes Feld"
    {"colorpp_v3_0037_kirlian_fluid.ini", ECast::Free},         // "Fließende Aura"
    {"colorpp_v3_0038_painting_pencil.ini", ECast::Grey},       // "Bleistiftskizze"
    {"colorpp_v3_0039_painting_colourpencil.ini", ECast::Free}, // "Buntstiftzeichnung"
    {"colorpp_v3_0040_painting_comic.ini", ECast::Free},        // "Comic"
    {"colorpp_v3_0041_painting_brush.ini", ECast::Free},        // "Pinselmalerei"
    {"colorpp_v3_0042_painting_hatching.ini", ECast::Free},     // "Schraffur"
};

struct SMeans
{
    double r = 0.0, g = 0.0, b = 0.0;
};

SMeans channelMeans(const unsigned short* rgb, size_t pixels)
{
    SMeans m;
    for (size_t i = 0; i < pixels; ++i) {
        m.r += rgb[3 * i];
        m.g += rgb[3 * i + 1];
        m.b += rgb[3 * i + 2];
    }
    const double scale = 1.0 / (65535.0 * static_cast<double>(pixels));
    return {m.r * scale, m.g * scale, m.b * scale};
}

TEST_F(PresetsDockTest, EveryShippedPresetShiftsColoursAsItsNameSays)
{
    const QString photo = QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_20200827_231612.jpg");
    if (!QFileInfo::exists(photo))
        GTEST_SKIP() << "package forensics-samples-files is not installed: no real photo";
    const int w = 640, h = 480;
    std::vector<unsigned short> picture(static_cast<size_t>(w) * h * 3);
    ASSERT_EQ(CImageFileAccess::LoadImageToRGB48Buffer(photo, w, h, picture.data(), nullptr, nullptr, false), 0);
    const SMeans before = channelMeans(picture.data(), static_cast<size_t>(w) * h);

    const QStringList system = HDRPresetsDockWidget::SystemPresetPaths(HDRPresetsDockWidget::SystemPresetFolder());
    ASSERT_EQ(system.size(), static_cast<int>(std::size(kShippedCasts)));
    for (const SPresetCast& expected : kShippedCasts) {
        const QString path = HDRPresetsDockWidget::SystemPresetFolder() + QLatin1String(expected.file);
        SCOPED_TRACE(expected.file);
        ASSERT_TRUE(system.contains(path)) << "not shipped";
        CPostProcessing chain;
        chain.SetSettingsPath(path);
        ASSERT_TRUE(chain.FromSettings());
        ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), {w, h}, {0, 0}, false));
        chain.Process(static_cast<unsigned>(w), static_cast<unsigned>(h), false);
        ASSERT_NE(CPostProcessing::GetBuffer(), nullptr);
        const SMeans after = channelMeans(CPostProcessing::GetBuffer(), static_cast<size_t>(w) * h);
        // Red against blue, as a share of 0..1; 0.01 is a cast the eye sees.
        const double shift = (after.r - after.b) - (before.r - before.b);
        RecordProperty(expected.file, QString::number(shift, 'f', 4).toStdString());
        switch (expected.cast) {
        case ECast::Warm:
            EXPECT_GT(shift, 0.01) << "red " << before.r << " -> " << after.r << ", blue " << before.b << " -> "
                                   << after.b;
            break;
        case ECast::Cool:
            EXPECT_LT(shift, -0.01) << "red " << before.r << " -> " << after.r << ", blue " << before.b << " -> "
                                    << after.b;
            break;
        case ECast::Grey:
            EXPECT_NEAR(after.r, after.g, 0.002);
            EXPECT_NEAR(after.g, after.b, 0.002);
            break;
        case ECast::Free:
            break;
        }
    }
}

// Every shipped preset on a real photo (a street scene from above), computed
// as a preset tile does (the reduced picture in preview mode for the photo's
// full size), gives a look of its own: the result differs from the photo by
// more than 1 % of the
// range on average; within a theme no two results are nearly the same picture
// (they differ by at least 1.5 % on average); and it crushes or blows out at
// most 5 % more of the picture than the photo itself has (a pixel whose
// brightest channel is below 1.2 % of the range is crushed, one whose darkest
// channel is above 98.8 % blown).
struct SLook
{
    QString file;
    std::vector<unsigned short> rgb;
};

double meanDifference(const std::vector<unsigned short>& a, const std::vector<unsigned short>& b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
    return sum / (65535.0 * static_cast<double>(a.size()));
}

// The shares of crushed and blown pixels.
std::pair<double, double> clippedShares(const std::vector<unsigned short>& rgb)
{
    const unsigned low = static_cast<unsigned>(0.012 * 65535.0);
    const unsigned high = static_cast<unsigned>(0.988 * 65535.0);
    size_t crushed = 0, blown = 0;
    const size_t pixels = rgb.size() / 3;
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned short* p = &rgb[3 * i];
        crushed += std::max({p[0], p[1], p[2]}) < low ? 1 : 0;
        blown += std::min({p[0], p[1], p[2]}) > high ? 1 : 0;
    }
    return {static_cast<double>(crushed) / static_cast<double>(pixels),
            static_cast<double>(blown) / static_cast<double>(pixels)};
}

TEST_F(PresetsDockTest, EveryShippedPresetGivesALookOfItsOwnWithoutClipping)
{
    const QString photo = QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG");
    if (!QFileInfo::exists(photo))
        GTEST_SKIP() << "package forensics-samples-files is not installed: no real photo";
    const int w = 320, h = 240;     // a quarter of the photo's 1280 x 960
    std::vector<unsigned short> picture(static_cast<size_t>(w) * h * 3);
    ASSERT_EQ(CImageFileAccess::LoadImageToRGB48Buffer(photo, w, h, picture.data(), nullptr, nullptr, false), 0);
    const auto [photoCrushed, photoBlown] = clippedShares(picture);

    std::map<QString, std::vector<SLook>> themes;
    for (const QString& path : HDRPresetsDockWidget::SystemPresetPaths(HDRPresetsDockWidget::SystemPresetFolder())) {
        const QString file = QFileInfo(path).fileName();
        SCOPED_TRACE(file.toStdString());
        CPostProcessing chain;
        chain.SetSettingsPath(path);
        ASSERT_TRUE(chain.FromSettings());
        ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), {w, h}, {w, h}, true));
        chain.Process(static_cast<unsigned>(4 * w), static_cast<unsigned>(4 * h), true);
        ASSERT_EQ(CPostProcessing::GetPreviewBufferSize(), QSize(w, h));
        const unsigned short* out = CPostProcessing::GetPreviewBuffer();
        SLook look{file, std::vector<unsigned short>(out, out + picture.size())};
        EXPECT_GT(meanDifference(look.rgb, picture), 0.01);
        const auto [crushed, blown] = clippedShares(look.rgb);
        EXPECT_LE(crushed, photoCrushed + 0.05);
        EXPECT_LE(blown, photoBlown + 0.05);
        themes[chain.m_strCategory].push_back(std::move(look));
    }
    for (const auto& [theme, looks] : themes)
        for (size_t i = 0; i < looks.size(); ++i)
            for (size_t j = i + 1; j < looks.size(); ++j)
                EXPECT_GE(meanDifference(looks[i].rgb, looks[j].rgb), 0.015)
                    << looks[i].file.toStdString() << " and " << looks[j].file.toStdString() << " look the same";
}

// A tick of the preview timer computes two tiles through their chains: the
// first of the pressed category, then the first of any. With "Alle" that is
// the first two; "Favouriten" matches no preset's category, so a tick computes
// one; a hidden dock computes none.
TEST_F(PresetsDockTest, ATickComputesTwoPreviewsThoseOfThePressedCategoryFirst)
{
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    dock.show();
    const int n = dock.PresetCount();
    ASSERT_GE(n, 5);
    auto done = [&] {
        QList<int> tiles;
        for (int i = 0; i < n; ++i)
            if (dock.GetPresetGroupBox(static_cast<unsigned>(i))->m_bPreviewCalculated)
                tiles << i;
        return tiles;
    };

    // No picture loaded yet: the tick computes nothing.
    dock.createOnePreview();
    EXPECT_EQ(done(), QList<int>());
    EXPECT_TRUE(dock.GetPresetGroupBox(0)->m_pLabel->pixmap().isNull());

    const std::vector<unsigned short> picture = tinyPicture(40, 30);
    dock.SetPreviewSource(picture.data(), QSize(40, 30));
    EXPECT_TRUE(dock.PreferredPreviewCategory().isEmpty());
    dock.createOnePreview();
    EXPECT_EQ(done(), (QList<int>{0, 1}));
    const QPixmap shown = dock.GetPresetGroupBox(1)->m_pLabel->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(40, 30));

    // The last tile's category pressed: its first tile comes before tile 2.
    const QString category = dock.GetPresetGroupBox(static_cast<unsigned>(n - 1))->m_pPostProcessing->m_strCategory;
    int first = -1;
    for (int i = 0; i < n && first < 0; ++i)
        if (dock.GetPresetGroupBox(static_cast<unsigned>(i))->m_pPostProcessing->m_strCategory == category)
            first = i;
    ASSERT_GT(first, 3) << "the shipped presets' last category starts late in the list";
    _QPushButton* button = nullptr;
    for (int i = 1; i < HDRPresetsDockWidget::kCategoryButtonCount; ++i)
        if (dock.FilterButton(i)->m_strCategoryKey == category)
            button = dock.FilterButton(i);
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(dock.PreferredPreviewCategory(), category);
    dock.createOnePreview();
    EXPECT_EQ(done(), (QList<int>{0, 1, 2, first}));

    dock.GetPresetGroupBox(4)->m_pFavouriteButton->click();
    ASSERT_TRUE(dock.FilterButton(dock.FavouritesButtonIndex())->isEnabled());
    dock.FilterButton(dock.FavouritesButtonIndex())->click();
    EXPECT_EQ(dock.PreferredPreviewCategory(), QStringLiteral("favourites"));
    dock.createOnePreview();
    EXPECT_EQ(done(), (QList<int>{0, 1, 2, 3, first}));

    dock.hide();
    dock.createOnePreview();
    EXPECT_EQ(done(), (QList<int>{0, 1, 2, 3, first}));
}

TEST_F(PresetsDockTest, FavouritesCompareWithoutLetterCase)
{
    const QString stored = QStringLiteral("/Presets/COLORPP_VU_000001.ini");
    const QString asRead = QStringLiteral("/presets/colorpp_vu_000001.INI");
    {
        QFile f(HDRPresetGroupBox::FavouritesFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((stored + QStringLiteral("\n/other.ini\n")).toUtf8());
    }
    EXPECT_TRUE(HDRPresetGroupBox::IsInFavouritesList(asRead));
    EXPECT_TRUE(HDRPresetGroupBox::HandleFavouritesList(true, asRead)); // already there
    EXPECT_EQ(fileBytes(HDRPresetGroupBox::FavouritesFilePath()), (stored + QStringLiteral("\n/other.ini\n")).toUtf8());
    EXPECT_TRUE(HDRPresetGroupBox::HandleFavouritesList(false, asRead));
    EXPECT_FALSE(HDRPresetGroupBox::IsInFavouritesList(stored));
    EXPECT_EQ(fileBytes(HDRPresetGroupBox::FavouritesFilePath()), QByteArray("/other.ini\n"));
}

TEST_F(PresetsDockTest, FavouriteButtonMarksUnmarksAndReportsAFailedWrite)
{
    const QString path = writeUserPreset(1, QStringLiteral("Eins"), QStringLiteral("user"));
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    HDRPresetGroupBox* tile = dock.GetPresetGroupBox(static_cast<unsigned>(dock.PresetCount() - 1));
    ASSERT_EQ(tile->m_pPostProcessing->m_strSettingsPath, path);

    tile->m_pFavouriteButton->click();
    EXPECT_TRUE(HDRPresetGroupBox::IsInFavouritesList(path.toUpper()));
    tile->m_pFavouriteButton->click();
    EXPECT_FALSE(HDRPresetGroupBox::IsInFavouritesList(path));
    EXPECT_TRUE(dock.LastWriteError().isEmpty());

    // A folder where the list should be: the write fails, the button shows
    // the state on disk and the failure reaches the user.
    QFile::remove(HDRPresetGroupBox::FavouritesFilePath());
    ASSERT_TRUE(QDir().mkpath(HDRPresetGroupBox::FavouritesFilePath()));
    tile->m_pFavouriteButton->click();
    EXPECT_FALSE(tile->m_pFavouriteButton->isChecked());
    EXPECT_FALSE(dock.LastWriteError().isEmpty());
}

TEST_F(PresetsDockTest, ReorderSwapsTheFilesOrKeepsBothWhenAWriteFails)
{
    const QString pathA = writeUserPreset(1, QStringLiteral("Erster"), QStringLiteral("user"));
    const QString pathB = writeUserPreset(2, QStringLiteral("Zweiter"), QStringLiteral("user"));
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    const unsigned ia = static_cast<unsigned>(dock.PresetCount() - 2);
    HDRPresetGroupBox* a = dock.GetPresetGroupBox(ia);
    HDRPresetGroupBox* b = dock.GetPresetGroupBox(ia + 1);
    const QByteArray bytesA = fileBytes(pathA);
    const QByteArray bytesB = fileBytes(pathB);

    // The scratch file of the second preset cannot be written.
    ASSERT_TRUE(QDir().mkpath(pathB + QStringLiteral(".swap")));
    a->moveDownClicked();
    EXPECT_EQ(dock.GetPresetGroupBox(ia), a);
    EXPECT_EQ(fileBytes(pathA), bytesA);
    EXPECT_EQ(fileBytes(pathB), bytesB);
    EXPECT_FALSE(dock.LastWriteError().isEmpty());
    EXPECT_FALSE(QFile::exists(pathA + QStringLiteral(".swap")));
    ASSERT_TRUE(QDir().rmdir(pathB + QStringLiteral(".swap")));

    a->moveDownClicked();
    EXPECT_EQ(dock.GetPresetGroupBox(ia), b);
    EXPECT_EQ(dock.GetPresetGroupBox(ia + 1), a);
    EXPECT_EQ(QSettings(pathA, QSettings::IniFormat).value(QStringLiteral("DisplayName")).toString(),
              QStringLiteral("Zweiter"));
    EXPECT_EQ(QSettings(pathB, QSettings::IniFormat).value(QStringLiteral("DisplayName")).toString(),
              QStringLiteral("Erster"));
    EXPECT_EQ(a->m_pPostProcessing->m_strSettingsPath, pathB);
    EXPECT_EQ(b->m_pPostProcessing->m_strSettingsPath, pathA);

    // The first of its category: moving up past the system presets does nothing.
    b->moveUpClicked();
    EXPECT_EQ(dock.GetPresetGroupBox(ia), b);
}

} // namespace
