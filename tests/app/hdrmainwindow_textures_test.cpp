// Loading the texture table: which of the add-on, user and program folders
// supplies a texture, what an unmarked, out-of-range or short-filed slot
// holds, and the whole system catalogue with the generated texture set.
#include "hdrmainwindow.h"

#include "resourcefolders.h"
#include "texturecatalogue.h"
#include "window_test_support.h"

#include <FreeImage.h>

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <vector>

#include "MP_calc.h"
#include "MP_settings.h"

namespace {

// Slots no catalogue row and no operator uses.
constexpr int kFreeSlot = 950;

// Writes pixels x 3 equal 16-bit values, so 16 x 16 pixels give 1536 bytes. A cutTo of 0 or more
// writes that many bytes instead: 100 pixels cut to 300 give half of the 600 bytes. It must not
// exceed the full size, since the write reads straight from the vector.
void writeRaw(const QString& path, int pixels, unsigned short value, qint64 cutTo = -1)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::vector<unsigned short> data(size_t(pixels) * 3, value);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const qint64 bytes = cutTo >= 0 ? cutTo : qint64(data.size() * 2);
    ASSERT_EQ(f.write(reinterpret_cast<const char*>(data.data()), bytes), bytes);
}

// A solid 8-bit picture in the format its extension names.
void writeImage(const QString& path, int w, int h, int r, int g, int b)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        // FreeImage's channel order depends on the platform, so the bytes are placed through its
        // FI_RGBA constants. Its lines run from the bottom up, which makes no difference for a
        // solid colour.
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < w; ++x) {
            line[x * 3 + FI_RGBA_RED] = BYTE(r);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(g);
            line[x * 3 + FI_RGBA_BLUE] = BYTE(b);
        }
    }
    // A path ending in .tif is written as TIFF with lossless deflate. Other paths become JPEG,
    // whose values can shift slightly even at the best quality, so checks on them need a
    // tolerance.
    const bool tif = path.endsWith(".tif");
    ASSERT_TRUE(FreeImage_Save(tif ? FIF_TIFF : FIF_JPEG, bitmap, QFile::encodeName(path).constData(),
                               tif ? TIFF_ADOBE_DEFLATE : JPEG_QUALITYSUPERB));
    FreeImage_Unload(bitmap);
}

// Marks every slot that a texture slider of the operator definitions can
// select, as the program's operators and those add-ons bring do.
void markEveryOperatorRange()
{
    // Reads the operator definitions from the Qt resources compiled into the binary and scans them
    // as text, tag by tag, without an XML parser.
    QFile xml(":/operators/PPOperators.xml");
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(xml.readAll());
    static const QRegularExpression slider("<[^>]*hastexture=\"1\"[^>]*>");
    // A tag without one of these attributes gives an empty capture, which toInt turns into 0. Both
    // ends of the range belong to it: min 10 and max 12 mark slots 10, 11 and 12.
    static const QRegularExpression min("\\bmin=\"(-?\\d+)\""), max("\\bmax=\"(-?\\d+)\"");
    int sliders = 0;
    for (auto it = slider.globalMatch(text); it.hasNext(); ++sliders) {
        const QString tag = it.next().captured(0);
        for (int slot = min.match(tag).captured(1).toInt(); slot <= max.match(tag).captured(1).toInt(); ++slot)
            MP_UI_SetTextureNeeded(slot, 1);
    }
    // Guards against the pattern no longer fitting the definitions. With few or no slots marked,
    // the catalogue tests would fail far from the cause.
    ASSERT_GT(sliders, 30);
}

// Points the window at an empty temporary program folder, so that a texture found there was
// written by the test itself. The texture table is reached through free functions and not through
// the window, so it is emptied both before and after each test.
class TextureLoadingTest : public AppTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(program.isValid());
        window->m_sProgramTextureFolder = program.path() + "/";
        MP_UI_FreeTexturesData();
    }
    void TearDown() override
    {
        MP_UI_FreeTexturesData();
        WindowTest::TearDown();
    }
    QString addonFolder() const { return window->m_sUserFolder + "Addons/textures/"; }
    QString userFolder() const { return window->m_sUserFolder + "textures/"; }
    QString programFolder() const { return program.path() + "/"; }
    // Reads the first channel of the first pixel as a 16-bit value. That suits slots of 6 bytes
    // per pixel, and the slot must be filled, as the pointer is not checked here.
    unsigned short firstValue(int slot) const
    {
        return static_cast<const unsigned short*>(MP_UI_GetTexturePointer(slot))[0];
    }

    // Deletes its folder and the files in it when the fixture is destroyed.
    QTemporaryDir program;
};

// Each case puts candidates for one base name into different folders and kinds, then asks for the
// .dat name. The value found in the slot tells which candidate was taken.
TEST_F(TextureLoadingTest, TheFirstFolderGroupHoldingAnyCandidateSuppliesTheTexture)
{
    // Raw files carry 0x1000 x folder; pictures a grey level that tells
    // tif (200) from jpg (100).
    struct Case
    {
        // Shown in the trace of a failing case.
        const char* what;
        std::vector<std::pair<int, const char*>> files; // folder 0 add-on, 1 user, 2 program; kind
        unsigned short expect;                        // value of the first channel
    };
    // An 8-bit grey level g becomes g x 257 in 16 bits, so 100 reads as 25700 and 200 as 51400. In
    // the third case the add-on's jpg must win although tif comes before jpg inside one folder:
    // the folder is decided first, the kind second.
    const std::vector<Case> cases = {
        {"raw in add-on and program", {{0, "dat"}, {2, "dat"}}, 0x1000},
        {"raw in user and program", {{1, "dat"}, {2, "dat"}}, 0x2000},
        {"add-on jpg beats program tif", {{0, "jpg"}, {2, "tif"}}, 100 * 257},
        {"tif before raw in one folder", {{2, "tif"}, {2, "dat"}}, 200 * 257},
        {"jpg before raw in one folder", {{1, "jpg"}, {1, "dat"}}, 100 * 257},
        {"tif before jpg", {{2, "jpg"}, {2, "tif"}}, 200 * 257},
        {"nothing anywhere stays black", {}, 0},
    };
    // Each case gets the next slot, and its base name contains that slot number. Files or data
    // left by one case therefore cannot answer for the next.
    int slot = kFreeSlot;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString base = QString("t_case%1").arg(slot);
        const QString folders[] = {addonFolder(), userFolder(), programFolder()};
        for (const auto& [folder, kind] : c.files) {
            const QString path = folders[folder] + base + "." + kind;
            if (QString(kind) == "dat")
                writeRaw(path, 16 * 16, static_cast<unsigned short>(0x1000 * (folder + 1)));
            else
                writeImage(path, 16, 16, QString(kind) == "tif" ? 200 : 100, 7, 7);
        }
        // An unmarked slot is skipped by LoadTexture, so the mark has to come before the load.
        MP_UI_SetTextureNeeded(slot, 1);
        window->LoadTexture(base + ".dat", slot, 16, 16, 6, 0, 0, 0);
        ASSERT_NE(MP_UI_GetTexturePointer(slot), nullptr);
        // The tolerance is three grey levels, 771, for the loss in JPEG. The nearest competing
        // values are 4096 apart, so a wrong source still shows. In the last case the slot must
        // exist and hold zeros.
        EXPECT_NEAR(firstValue(slot), c.expect, 3 * 257);
        ++slot;
    }
}

// The file is there, so its absence cannot be what keeps the slots empty. Slot 970 lies inside the
// table but is not marked, -1 and 1024 lie just outside its 1024 slots, and 5000 far outside.
TEST_F(TextureLoadingTest, UnmarkedAndOutOfRangeSlotsStayUntouched)
{
    writeRaw(programFolder() + "t_free.dat", 16 * 16, 0x4242);
    MP_UI_SetTextureNeeded(kFreeSlot + 20, 0);
    for (int slot : {kFreeSlot + 20, -1, 1024, 5000}) {
        SCOPED_TRACE(slot);
        window->LoadTexture("t_free.dat", slot, 16, 16, 6, 0, 0, 0);
        EXPECT_EQ(MP_UI_GetTexturePointer(slot), nullptr);
        EXPECT_EQ(MP_UI_GetTextureSizeX(slot), -1);
    }
    // An exact zero is right here because SetUp emptied the table and none of the four calls may
    // have allocated anything.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

// A raw file is copied byte by byte up to the slot's size, and the rest of the slot must be zero
// and not left-over memory.
TEST_F(TextureLoadingTest, RawFilesFillFromTheirFirstBytesAndZeroWhatTheyLack)
{
    const int slot = kFreeSlot + 30;
    MP_UI_SetTextureNeeded(slot, 1);
    // 10 x 10 x 6 = 600 bytes wanted.
    struct Case
    {
        const char* what;
        int pixels;
        qint64 cut;
        qint64 valueBytes;
    };
    // With a cut of 300, bytes 0 to 299 hold 0x51 and bytes 300 to 599 are zero. One byte ends in
    // the middle of a 16-bit value and must still arrive. In the last case the file has 400 x 6 =
    // 2400 bytes, of which the first 600 are used.
    for (const Case& c : {Case{"short by half", 100, 300, 300}, Case{"one odd byte", 100, 1, 1},
                          Case{"empty", 100, 0, 0}, Case{"longer than the slot", 400, -1, 600}}) {
        SCOPED_TRACE(c.what);
        // Leave garbage in the heap the next block may reuse.
        MP_UI_AllocTextureData(slot, 10, 10, 6, 0);
        // 0xAB is neither the file's byte nor zero, so a byte that the load leaves unwritten is
        // noticed if the memory is used again.
        std::memset(MP_UI_GetTexturePointer(slot), 0xAB, 600);
        // Both bytes of 0x5151 are equal, so the byte-wise check below does not depend on byte
        // order or on where the file is cut.
        writeRaw(programFolder() + "t_short.dat", c.pixels, 0x5151, c.cut);
        window->LoadTexture("t_short.dat", slot, 10, 10, 6, 0, 0, 0);
        const auto* bytes = static_cast<const unsigned char*>(MP_UI_GetTexturePointer(slot));
        ASSERT_NE(bytes, nullptr);
        for (qint64 i = 0; i < 600; ++i)
            ASSERT_EQ(bytes[i], i < c.valueBytes ? 0x51 : 0) << "byte " << i;
    }
}

// The picture is 40 x 10 and the slot 32 x 32, so the two directions are scaled by different
// factors. A solid colour in a lossless file survives the scaling unchanged, which allows exact
// comparisons.
TEST_F(TextureLoadingTest, PicturesAreScaledToTheSlotAndConvertedToEightBitsWhenAsked)
{
    const int slot = kFreeSlot + 40;
    MP_UI_SetTextureNeeded(slot, 1);
    writeImage(userFolder() + "t_pic.tif", 40, 10, 255, 0, 255);
    // ".dat" twice: both go for the picture's base name.
    window->LoadTexture("t_pic.dat.dat", slot, 32, 32, 6, 1, 1, 1);
    ASSERT_NE(MP_UI_GetTexturePointer(slot), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(slot), 32);
    EXPECT_EQ(MP_UI_GetTextureSizeY(slot), 32);
    // Three bytes per pixel although the call passes 6: the conversion to 8 bits must also change
    // the size the slot reports.
    EXPECT_EQ(MP_UI_GetTextureItemsize(slot), 3);
    EXPECT_EQ(MP_UI_GetTextureTyp(slot), 1);
    const auto* rgb = static_cast<const unsigned char*>(MP_UI_GetTexturePointer(slot));
    EXPECT_EQ(rgb[0], 255);
    EXPECT_EQ(rgb[1], 0);
    // The last byte is the blue of the last pixel, so the picture must fill the slot to its end.
    EXPECT_EQ(rgb[32 * 32 * 3 - 1], 255);
}

// The mark says that a slot is wanted, not that it is filled. Freeing must keep it, or a later
// load would skip the slot.
TEST_F(TextureLoadingTest, FreeingEmptiesEverySlotButKeepsTheMarks)
{
    MP_UI_SetTextureNeeded(kFreeSlot, 1);
    writeRaw(programFolder() + "t_free.dat", 4, 1);
    window->LoadTexture("t_free.dat", kFreeSlot, 2, 2, 6, 0, 0, 0);
    // LoadTexture was called directly, so the flag of a complete load is set by hand to see
    // FreeAllTextures clear it.
    window->m_bTexturesLoaded = true;
    testing::internal::CaptureStdout();
    window->FreeAllTextures();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FreeAllTextures - Texture Memory: 0 MB\n");
    EXPECT_FALSE(window->m_bTexturesLoaded);
    EXPECT_EQ(MP_UI_GetTexturePointer(kFreeSlot), nullptr);
    EXPECT_EQ(MP_UI_GetTextureNeeded(kFreeSlot), 1);
}

// The catalogue over a program folder of small raw files, each filled with
// its slot number, so that what ends in a slot tells which row loaded it.
class TextureCatalogueTest : public TextureLoadingTest
{
protected:
    // LoadTexture ignores unmarked slots, so the operators' ranges are marked before a test loads
    // the catalogue.
    void SetUp() override
    {
        TextureLoadingTest::SetUp();
        markEveryOperatorRange();
    }
    // The high byte is what an RGB888 slot keeps.
    void writeRow(const char* name, int value)
    {
        writeRaw(programFolder() + name, 1024 * 1024, static_cast<unsigned short>(value << 8));
    }
    // Reads a single byte, which fits slots converted to 8 bits per channel. For writeRow with
    // value 2 the file holds 0x0200 and the slot keeps 2.
    static int firstByte(int slot) { return static_cast<const unsigned char*>(MP_UI_GetTexturePointer(slot))[0]; }
};

// In slot 18 the add-on's paper replaces the standard one, so 1 becomes 2 when the an group loads.
// In slot 680 the value stays 4 in all three cases, so the 3 from an_lierr01 must not be what
// remains.
TEST_F(TextureCatalogueTest, AddOnGroupsLoadOnlyForAValidAddOnAndLaterRowsWin)
{
    writeRow("2d_paper01.dat", 1);
    writeRow("an_paper01.dat", 2);
    writeRow("an_lierr01.dat", 3);
    writeRow("li_lierr01.dat", 4);
    struct Case
    {
        const char* what;
        bool valid, an;
        int paper;
        bool addOnSlots;
    };
    for (const Case& c : {Case{"no add-on", false, false, 1, false}, Case{"invalid add-on declaring an", false, true, 1, false},
                          Case{"valid add-on declaring an", true, true, 2, true}}) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty table and a cleared flag. Without the flag reset the load
        // would return at once, and without the freeing the slots of an earlier case would still
        // be filled.
        MP_UI_FreeTexturesData();
        // A fresh sAddon keeps the fields of the previous case from leaking into this one.
        window->m_Addons[5] = sAddon{};
        window->m_Addons[5].bValid = c.valid;
        window->m_Addons[5].bTexturesAn = c.an;
        window->m_bTexturesLoaded = false;
        window->LoadAllTexturesIfNeeded();
        EXPECT_TRUE(window->m_bTexturesLoaded);
        // Slot 18 holds RGB888 after loading: the high byte.
        ASSERT_NE(MP_UI_GetTexturePointer(18), nullptr);
        EXPECT_EQ(firstByte(18), c.paper);
        ASSERT_NE(MP_UI_GetTexturePointer(680), nullptr);
        EXPECT_EQ(firstByte(680), 4);
        // Most of these slots have no file in the test folder. A marked slot is still allocated
        // and zeroed when its file is missing, so a pointer shows that the group's rows were
        // processed, not that a picture was found.
        for (int slot : {61, 67, 68, 99, 110, 139, 140, 171, 200, 227, 240, 260, 280, 291, 300, 329, 340, 345})
            EXPECT_EQ(MP_UI_GetTexturePointer(slot) != nullptr, c.addOnSlots) << "slot " << slot;
        // These slots stay empty even with the valid add-on, since it declares the an group and no
        // other.
        for (int slot : {360, 391, 420, 429, 480, 497})
            EXPECT_EQ(MP_UI_GetTexturePointer(slot), nullptr) << "slot " << slot;
    }
    // Puts the entry back to its default state after the last case.
    window->m_Addons[5] = sAddon{};
}

// Slot 3 is emptied behind the window's back, with m_bTexturesLoaded left set. A second pass over
// the catalogue would fill it again, so an empty slot proves that the request returned early.
TEST_F(TextureCatalogueTest, ASecondRequestAfterACompleteLoadReadsNothing)
{
    writeRow("2d_cubes.dat", 9);
    window->LoadAllTexturesIfNeeded();
    MP_UI_FreeTextureData(3);
    window->LoadAllTexturesIfNeeded();
    EXPECT_EQ(MP_UI_GetTexturePointer(3), nullptr);
}

// The generated texture set in the build tree, as the program finds it.
class GeneratedTexturesTest : public AppTest::WindowTest
{
protected:
    // Uses the real texture folder in place of the temporary one, which is why this fixture does
    // not build on TextureLoadingTest.
    void SetUp() override
    {
        WindowTest::SetUp();
        window->m_sProgramTextureFolder = Platform::resourceFolder("textures");
        markEveryOperatorRange();
    }
};

TEST_F(GeneratedTexturesTest, AFullLoadHoldsEveryMarkedCatalogueSlotAndTheUserTextures)
{
    MP_UI_FreeTexturesData();
    // The switch is a global setting and the timing line is expected while it is on. The old value
    // is put back straight after the load so that later tests see what they had.
    const int shown = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    window->LoadAllTexturesIfNeeded();
    const std::string log = testing::internal::GetCapturedStdout();
    MP_UI_SetShowExecuteKernelOutput(shown);
    EXPECT_NE(log.find(" ms - LoadAllTextures - Texture Memory: 476.598 MB\n"), std::string::npos) << log;
    // The same sum is taken from the table itself, in units of 1024 x 1024 bytes, so the log line
    // and the real allocation must agree.
    EXPECT_EQ(QString::number(MP_UI_GetTextureMemory() / 1048576.0, 'f', 3), "476.598");
    // The theme mosaic reads 540..542 only; no operator marks 543.
    EXPECT_EQ(MP_UI_GetTexturePointer(543), nullptr);
    // Every user slot is filled; the corners from the shipped anchors.
    for (int id = 800; id <= 863; ++id)
        ASSERT_EQ(MP_UI_GetTextureItemsize(id), 3) << id;
    // A missing file would leave the slot allocated but black. A sum above zero shows that slot
    // 800 received real picture data.
    const auto* corner = static_cast<const unsigned char*>(MP_UI_GetTexturePointer(800));
    EXPECT_GT(int(corner[0]) + corner[1] + corner[2], 0);
    MP_UI_FreeTexturesData();

    // Every add-on group declared: 577 slots.
    window->m_Addons[127].bValid = true;
    // One valid add-on that declares all three groups is enough to switch their rows on.
    window->m_Addons[127].bTexturesAn = window->m_Addons[127].bTexturesCd0 = window->m_Addons[127].bTexturesCd2 =
        true;
    // The first load left the flag set, and emptying the table through MP_UI_FreeTexturesData goes
    // past the window. Without this reset the second load would do nothing.
    window->m_bTexturesLoaded = false;
    window->LoadAllTexturesIfNeeded();
    EXPECT_EQ(QString::number(MP_UI_GetTextureMemory() / 1048576.0, 'f', 3), "839.751");
    // Counts over the whole table, so a slot filled by mistake outside the catalogue changes the
    // total as well.
    int filled = 0;
    for (int slot = 0; slot < 1024; ++slot)
        filled += MP_UI_GetTexturePointer(slot) ? 1 : 0;
    EXPECT_EQ(filled, 577);
    MP_UI_FreeTexturesData();
}

// The generator's output against its manifest: version 1 of the generator,
// every catalogue file at its size, magenta-keyed types lossless with the
// pixels the generator hashed.
TEST(GeneratedTextureSet, MatchesTheManifestOfGeneratorVersionOne)
{
    const QString folder = QStringLiteral(LUMETRA_BUILD_DIR) + "/textures/";
    QFile manifest(folder + "manifest.txt");
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(manifest.readLine().trimmed(), "generator 1");
    // Each manifest line has five fields separated by single spaces: file name, width, height,
    // type and pixel hash. The whole line is stored under its name, so field 1 is the width. A
    // repeated name would replace the earlier entry and lower the count.
    QMap<QString, QStringList> entries;
    while (!manifest.atEnd()) {
        const QStringList f = QString::fromUtf8(manifest.readLine().trimmed()).split(' ');
        ASSERT_EQ(f.size(), 5);
        entries.insert(f[0], f);
    }
    EXPECT_EQ(entries.size(), 535);
    int magentaFiles = 0;
    for (const TextureCatalogue::SRow& row : TextureCatalogue::Rows()) {
        // The catalogue names raw files, so the four characters of .dat are cut off and the type
        // picks the extension: 2d_cubes.dat becomes 2d_cubes.tif for type 1 and 2d_cubes.jpg
        // otherwise.
        const QString base = QString::fromStdString(row.name).chopped(4);
        const QString file = base + (row.type == 1 ? ".tif" : ".jpg");
        SCOPED_TRACE(file.toStdString());
        // Must stop the test for an unknown file. The map's operator[] would insert an empty list,
        // and reading its fields would run past the end.
        ASSERT_TRUE(entries.contains(file));
        const QStringList& e = entries[file];
        EXPECT_EQ(e[1].toInt(), row.width);
        EXPECT_EQ(e[2].toInt(), row.height);
        EXPECT_EQ(e[3].toInt(), row.type);
        const QByteArray path = QFile::encodeName(folder + file);
        FIBITMAP* bitmap = FreeImage_Load(row.type == 1 ? FIF_TIFF : FIF_JPEG, path.constData(), 0);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(bitmap)), row.width);
        EXPECT_EQ(int(FreeImage_GetHeight(bitmap)), row.height);
        // Pixels are hashed for type 1 alone, because TIFF returns exactly what the generator
        // wrote while JPEG does not.
        if (row.type == 1) {
            ASSERT_EQ(FreeImage_GetBPP(bitmap), 24u);
            // The hash takes each byte with an exclusive or and then multiplies, wrapping at 64
            // bits, in the manner of FNV-1a. The start value and the factor have to be those the
            // generator uses, or no file would match.
            quint64 hash = 1469598103934665603ull;
            bool magenta = false;
            for (int y = 0; y < row.height; ++y) {
                const BYTE* line = FreeImage_GetScanLine(bitmap, row.height - 1 - y);
                for (int x = 0; x < row.width; ++x) {
                    // Puts the bytes in the order red, green, blue whatever the platform's layout,
                    // since the hash depends on the order.
                    const BYTE rgb[3] = {line[x * 3 + FI_RGBA_RED], line[x * 3 + FI_RGBA_GREEN],
                                         line[x * 3 + FI_RGBA_BLUE]};
                    // Exact magenta counts, and one such pixel is enough for the file.
                    magenta = magenta || (rgb[0] == 255 && rgb[1] == 0 && rgb[2] == 255);
                    for (BYTE b : rgb) {
                        hash ^= b;
                        hash *= 1099511628211ull;
                    }
                }
            }
            // Padded to 16 hexadecimal digits, because a hash with leading zeros would otherwise
            // print shorter than its manifest entry.
            EXPECT_EQ(QString::number(hash, 16).rightJustified(16, '0'), e[4]);
            magentaFiles += magenta ? 1 : 0;
        }
        FreeImage_Unload(bitmap);
    }
    // Frames, motifs, hand-drawn motifs and snow mark transparency.
    EXPECT_EQ(magentaFiles, 30 + 10 + 18 + 1);
}

} // namespace
