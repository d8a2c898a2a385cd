// The 64 user textures and texture databases: ids, the grid fill, the
// export, and databases written, read back by Python and refused when broken.
#include "hdrmainwindow.h"

#include "window_test_support.h"

#include <FreeImage.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "MP_calc.h"
#include "MP_settings.h"

namespace {

// One user texture file: 1024 x 1024 texels of three 16-bit channels, 6291456 bytes. A database
// keeps one byte per channel, so a picture there takes half of this, 3145728 bytes.
constexpr qint64 kFileBytes = 1024LL * 1024 * 6;

// Cell index 0 to 63 in the file names corresponds to texture id 800 to 863 in the window's calls.
// The tests change the files directly and then call load(), because the loaded slots do not follow
// the disk by themselves.
class UserTextureTest : public AppTest::WindowTest
{
protected:
    // The base class has to run first, since it provides the window whose program texture folder
    // is redirected here to an empty temporary one. A test thus sees only the anchors it writes
    // itself.
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(program.isValid());
        window->m_sProgramTextureFolder = program.path() + "/";
        // The slots are reached through free functions rather than through the window, so pictures
        // loaded by an earlier test have to be dropped here.
        MP_UI_FreeTexturesData();
    }
    void TearDown() override
    {
        // The hook is static and may still hold a lambda that refers to locals of the finished
        // test, so it is cleared before anything else runs.
        HDRMainWindow::s_TextureFileDialog = nullptr;
        MP_UI_FreeTexturesData();
        WindowTest::TearDown();
    }
    QString userFile(int index) const { return window->m_sUserFolder + QString::asprintf("textures/sp_%03d.dat", index); }
    // A user texture file of one 16-bit value.
    static void writeTexture(const QString& path, unsigned short value)
    {
        // The textures folder need not exist yet, and opening a file for writing does not create
        // its parent folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        std::vector<unsigned short> data(size_t(kFileBytes / 2), value);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(reinterpret_cast<const char*>(data.data()), kFileBytes), kFileBytes);
    }
    // Gives an empty array for a file that cannot be opened, so a missing texture differs from any
    // real hash.
    static QByteArray hashOf(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QCryptographicHash h(QCryptographicHash::Sha1);
        h.addData(&f);
        return h.result();
    }
    // Reads the red channel of the first texel. A missing file gives 0, the same as a black
    // texture, so existence has to be checked separately.
    static unsigned short firstValue(const QString& path)
    {
        QFile f(path);
        unsigned short v = 0;
        if (f.open(QIODevice::ReadOnly))
            f.read(reinterpret_cast<char*>(&v), 2);
        return v;
    }
    // Hashes in cell order, with an empty string for a missing file. Comparing two such lists
    // therefore notices textures that appeared or vanished as well as changed ones.
    QStringList userFileHashes() const
    {
        QStringList hashes;
        for (int i = 0; i < 64; ++i)
            hashes << QString::fromLatin1(hashOf(userFile(i)).toHex());
        return hashes;
    }
    void load() { window->SelectivePainterUpdateTextures(); }

    QTemporaryDir program;
};

// The valid ids are 800 to 863, so 799 and 864 are the nearest neighbours on either side.
// Removing, exporting and creating share the code -10 for an id outside that range.
TEST_F(UserTextureTest, IdsOutsideTheGridAreRefused)
{
    for (int id : {799, 864, -1}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(window->SelectivePainterIsUserTexture(id));
        EXPECT_EQ(window->SelectivePainterRemoveUserTexture(id), -10);
        EXPECT_EQ(window->SelectivePainterSaveUserTextureAsImage("/tmp/never.png", id), -10);
    }
    // Deleting a texture that does not exist is no error.
    EXPECT_EQ(window->SelectivePainterRemoveUserTexture(805), 0);
}

TEST_F(UserTextureTest, GridFillFromTheAnchorsAloneWritesEveryCell)
{
    // The anchors come from the program folder and count as no user texture.
    const unsigned short anchor[4] = {0x4000, 0x8000, 0xC000, 0xFF00};
    // In the 8 x 8 grid a cell's index is row * 8 + column, so these four are the corners.
    const int cells[4] = {0, 7, 56, 63};
    for (int a = 0; a < 4; ++a)
        writeTexture(program.path() + QString::asprintf("/sp_%03d.dat", cells[a]), anchor[a]);
    // Loading has to come between writing the anchors and filling the grid, so that the fill finds
    // their pictures in the slots.
    load();
    EXPECT_EQ(window->SelectivePainterCreateAllTexturesFromUserTextures(), 0);
    // The anchor cells are included: after the fill they too have a file in the user folder,
    // although their source was in the program folder.
    for (int id = 800; id <= 863; ++id)
        ASSERT_TRUE(window->SelectivePainterIsUserTexture(id)) << id;
    // dmin = 1, exponent 1: an anchor is its own picture (the far corners
    // weigh 0), byte b widened to b * 257 within the float rounding.
    for (int a = 0; a < 4; ++a)
        EXPECT_NEAR(firstValue(userFile(cells[a])), (anchor[a] >> 8) * 257, 1) << cells[a];
    // Cell 1 lies 1/7 from cell 0 and 6/7 from cell 7.
    const float w0 = 6.0f / 7.0f, w7 = 1.0f / 7.0f, w56 = 1.0f - std::min(1.0f, std::sqrt(1.0f + 49.0f) / 7.0f);
    // From cell 1 (column 1, row 0), cell 56 is sqrt(50) / 7 = 1.01 away and cell 63 is sqrt(85) /
    // 7 = 1.32. Both are clamped to 1 and weigh nothing, which leaves only the two upper anchors.
    const float w63 = 1.0f - std::min(1.0f, std::sqrt(36.0f + 49.0f) / 7.0f);
    // The blend works on the anchors' high bytes and is then widened: 64 * 6/7 + 128 * 1/7 =
    // 73.14, times 257 gives about 18798, whose high byte is 73.
    const float expected = (0x40 * w0 + 0x80 * w7 + 0xC0 * w56 + 0xFF * w63) / (w0 + w7 + w56 + w63) / 255.0f * 65535.0f;
    EXPECT_NEAR(firstValue(userFile(1)), expected, 2);
    // The slots were reloaded: cell 1 now holds the blend.
    EXPECT_NEAR(static_cast<const unsigned char*>(MP_UI_GetTexturePointer(801))[0], int(expected) >> 8, 1);
}

TEST_F(UserTextureTest, GridFillWithAFullGridWritesNothingAndAFailedCellIsReported)
{
    // The shift gives each cell its own value, up to 63 << 10 = 64512, which still fits 16 bits. A
    // cell overwritten with a neighbour's picture would change its hash.
    for (int i = 0; i < 64; ++i)
        writeTexture(userFile(i), static_cast<unsigned short>(i << 10));
    load();
    const QStringList before = userFileHashes();
    EXPECT_EQ(window->SelectivePainterCreateAllTexturesFromUserTextures(), 0);
    EXPECT_EQ(userFileHashes(), before);

    // A cell whose file cannot be written: the others are made, the result
    // says so.
    QFile::remove(userFile(9));
    // Cell 10 is missing as well and has a higher index than the blocked cell 9, so its file shows
    // that the fill carries on after a failure.
    QFile::remove(userFile(10));
    ASSERT_TRUE(QDir().mkpath(userFile(9))); // a folder in the file's place
    EXPECT_EQ(window->SelectivePainterCreateAllTexturesFromUserTextures(), -1);
    EXPECT_TRUE(QFileInfo(userFile(10)).isFile());
    EXPECT_EQ(QFileInfo(userFile(10)).size(), kFileBytes);
}

// The slot keeps only the high byte of a value, so 0x12AB is exported as 0x1200 and the low byte
// 0xAB is lost.
TEST_F(UserTextureTest, ExportWritesTheSlotPictureAsSixteenBitMultiplesOf256)
{
    writeTexture(userFile(3), 0x12AB);
    load();
    // The process id in the name keeps test runs that share the temporary folder apart.
    const QString path = QDir::tempPath() + QString("/w35_export_%1.png").arg(QCoreApplication::applicationPid());
    QString caption;
    // Stands in for the file dialog: it checks what the export proposes and returns the path as if
    // the user had typed it.
    HDRMainWindow::s_TextureFileDialog = [&](const QString& c, const QString& start, const QString&,
                                             const QString& selected, bool save) {
        caption = c;
        EXPECT_TRUE(save);
        EXPECT_TRUE(start.endsWith("/Texture_003"));
        EXPECT_EQ(selected, "Jpeg 8-Bit (*.jpg)");
        return path;
    };
    // The empty path makes the export ask through the hook. Id 803 is cell 3, hence the proposed
    // name Texture_003.
    ASSERT_EQ(window->SelectivePainterSaveUserTextureAsImage(QString(), 803), 0);
    EXPECT_EQ(caption, "Textur als Bilddatei speichern");
    // The preselected filter is Jpeg but the chosen name ends in .png. Loading the file as PNG
    // succeeds only if the format follows the name.
    FIBITMAP* png = FreeImage_Load(FIF_PNG, QFile::encodeName(path).constData(), 0);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(png), 1024u);
    EXPECT_EQ(FreeImage_GetImageType(png), FIT_RGB16);
    // FreeImage counts scan lines from the bottom. The texture has one uniform value, so the
    // choice of row does not matter here.
    const auto* texel = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(png, 0));
    EXPECT_EQ(texel[0].red, 0x1200);
    FreeImage_Unload(png);
    // Removed now because the last check expects that no file exists at this same path.
    QFile::remove(path);

    // Cancelled dialog; an empty slot is a failure, not a file.
    HDRMainWindow::s_TextureFileDialog = [](auto&&...) { return QString(); };
    EXPECT_EQ(window->SelectivePainterSaveUserTextureAsImage(QString(), 803), -8);
    // Frees the slot so that the next call has a valid id and a path but no picture. That gives
    // -2, distinct from the -8 of a cancelled dialog.
    MP_UI_FreeTextureData(804);
    EXPECT_EQ(window->SelectivePainterSaveUserTextureAsImage(path, 804), -2);
    EXPECT_FALSE(QFile::exists(path));
}

// Python reads a database: count, presence bytes and the first bytes of
// every present picture.
QString pythonReadsDatabase(const QString& path)
{
    QProcess python;
    // The layout is a little-endian 32-bit count n, then n presence bytes, then 3145728 bytes for
    // each present picture. Absent cells take no space, so the k-th present picture starts at 4 +
    // n + 3145728 * k whatever its cell index is.
    python.start("python3", {"-c", R"(import struct,sys,os
d=open(sys.argv[1],'rb').read()
(n,)=struct.unpack_from('<i',d,0)
p=list(d[4:4+n])
first=[d[4+n+3145728*k] for k in range(sum(1 for x in p if x))]
print(os.path.getsize(sys.argv[1]),n,''.join(str(x) for x in p),first))",
                             path});
    // If Python is missing or fails, the output stays empty or incomplete and the caller's string
    // comparison fails.
    python.waitForFinished(60000);
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

TEST_F(UserTextureTest, DatabasesRoundTripThroughPythonAndWidenEachByte)
{
    const QString empty = QDir::tempPath() + QString("/w35_empty_%1").arg(QCoreApplication::applicationPid());
    load();
    // A database without textures is still valid: 4 bytes of count and 64 presence bytes make 68
    // bytes.
    ASSERT_EQ(window->SelectivePainterSaveTextureDatabase(empty), 0); // ".tdb" appended
    EXPECT_EQ(pythonReadsDatabase(empty + ".tdb"), "68 64 " + QString(64, '0') + " []");

    writeTexture(userFile(2), 4660); // 0x1234: the file keeps 0x12, reads back 0x1212
    writeTexture(userFile(40), 0xFFFF);
    load();
    // The ending is in capitals on purpose: it has to be recognised as it stands, without a second
    // .tdb being appended.
    const QString two = QDir::tempPath() + QString("/w35_two_%1.TDB").arg(QCoreApplication::applicationPid());
    ASSERT_EQ(window->SelectivePainterSaveTextureDatabase(two), 0);
    EXPECT_FALSE(QFile::exists(two + ".tdb"));
    QString presence(64, '0');
    presence[2] = presence[40] = '1';
    // Python lists the first byte of the two pictures in cell order: 18 is 0x12 from cell 2 and
    // 255 comes from cell 40. The size is 68 + 2 * 3145728 = 6291524.
    EXPECT_EQ(pythonReadsDatabase(two), QString("%1 64 %2 [18, 255]").arg(68 + 2 * 3145728).arg(presence));

    writeTexture(userFile(5), 0x7777); // not in the database: gone after loading
    // Loading replaces the whole set instead of merging: cells marked absent lose their files, and
    // a stored byte b returns as b * 257, so 18 becomes 4626 and 255 becomes 65535.
    ASSERT_EQ(window->SelectivePainterLoadTextureDatabase(two), 0);
    EXPECT_EQ(firstValue(userFile(2)), 4626);
    EXPECT_EQ(firstValue(userFile(40)), 65535);
    EXPECT_FALSE(QFile::exists(userFile(5)));
    EXPECT_EQ(QFileInfo(userFile(2)).size(), kFileBytes);
    // Checks the slot as well as the file, since loading a database has to refresh both without a
    // separate load().
    EXPECT_EQ(static_cast<const unsigned char*>(MP_UI_GetTexturePointer(802))[0], 0x12);

    // By the same rule a database with no pictures empties the grid.
    ASSERT_EQ(window->SelectivePainterLoadTextureDatabase(empty + ".tdb"), 0);
    for (int i = 0; i < 64; ++i)
        EXPECT_FALSE(window->SelectivePainterIsUserTexture(800 + i)) << i;
    QFile::remove(empty + ".tdb");
    QFile::remove(two);
}

// A refused database must leave the user's textures untouched, so the hashes are compared after
// each case. The first and last cells are filled to cover both ends of the grid.
TEST_F(UserTextureTest, BrokenDatabasesAreRefusedAndTheUserTexturesStay)
{
    writeTexture(userFile(0), 0x1111);
    writeTexture(userFile(63), 0x2222);
    load();
    const QStringList before = userFileHashes();
    // Builds the start of a database with a count and a presence block that may contradict each
    // other. The count is stored in the machine's byte order, which is little-endian on the usual
    // platforms.
    auto header = [](qint32 count, QByteArray presence) {
        QByteArray d(reinterpret_cast<const char*>(&count), 4);
        return d + presence;
    };
    // A well-formed database with cell 0 present. The cases use it only with its last byte cut off
    // or one byte added, so the length has to match exactly in both directions.
    QByteArray onePicture = header(64, QByteArray(1, 1) + QByteArray(63, 0)) + QByteArray(3145728, 7);
    struct Case
    {
        const char* what;
        QByteArray content;
        int result;
    };
    // The count 65 case brings 65 presence bytes, so its length is consistent and only the count
    // can be the reason for refusing it.
    const std::vector<Case> cases = {
        {"empty", {}, -3},
        {"three bytes", QByteArray(3, 64), -3},
        {"count -1", header(-1, {}), -3},
        {"count 65", header(65, QByteArray(65, 0)), -3},
        {"count 0", header(0, {}), -3},
        {"presence cut short", header(64, QByteArray(10, 0)), -3},
        {"picture cut short", onePicture.left(onePicture.size() - 1), -3},
        {"a byte too many", onePicture + "x", -3},
    };
    const QString path = QDir::tempPath() + QString("/w35_broken_%1.tdb").arg(QCoreApplication::applicationPid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        // Closing flushes the content to disk before the window opens the same path.
        f.close();
        EXPECT_EQ(window->LoadTextureDatabase(path), c.result);
        EXPECT_EQ(userFileHashes(), before);
    }
    // A file that cannot be opened gives -1, which keeps it apart from the -3 of malformed
    // content.
    EXPECT_EQ(window->LoadTextureDatabase(path + ".missing"), -1);
    EXPECT_EQ(userFileHashes(), before);
    // No staging folder is left behind.
    EXPECT_EQ(QDir(window->m_sUserFolder + "textures").entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
    QFile::remove(path);
}

TEST_F(UserTextureTest, AFullSetMakesTheLargestDatabase)
{
    load();
    ASSERT_EQ(window->SelectivePainterCreateAllTexturesFromUserTextures(), 0); // anchors black: all 64 made
    const QString path = QDir::tempPath() + QString("/w35_full_%1.tdb").arg(QCoreApplication::applicationPid());
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(window->SaveTextureDatabase(path), 0);
    const qint64 saveMs = clock.elapsed();
    // 68 bytes of header and 64 pictures of 3145728 bytes.
    EXPECT_EQ(QFileInfo(path).size(), 201326660);
    // Read back over the same set: all 64 textures come back unchanged.
    const QStringList before = userFileHashes();
    clock.restart();
    // A round trip keeps a texture unchanged only if its values have the form b * 257. Black meets
    // this, which is why the hashes can be compared here.
    EXPECT_EQ(window->LoadTextureDatabase(path), 0);
    const qint64 loadMs = clock.elapsed();
    EXPECT_EQ(userFileHashes(), before);
    // The times are only printed; no limit is checked, so a slow machine does not fail the test.
    std::printf("Full texture database (64 textures): save %lld ms, load %lld ms\n", static_cast<long long>(saveMs),
                static_cast<long long>(loadMs));
    QFile::remove(path);
}

// A 2000 x 500 picture, red on its left half and blue on its right, or a
// horizontal ramp.
QString writeWidePicture(const QString& path, bool ramp)
{
    // The rows are identical, so FreeImage's bottom-up row order has no effect on the picture.
    FIBITMAP* bitmap = FreeImage_Allocate(2000, 500, 24);
    for (int y = 0; y < 500; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < 2000; ++x) {
            const bool left = x < 1000;
            // The ramp runs from 0 at x = 0 to 255 at x = 1999, with the same value in all three
            // channels, so it is grey. The FI_RGBA constants pick the byte order FreeImage uses on
            // the platform.
            line[x * 3 + FI_RGBA_RED] = ramp ? BYTE(x * 255 / 1999) : (left ? 255 : 0);
            line[x * 3 + FI_RGBA_GREEN] = ramp ? BYTE(x * 255 / 1999) : 0;
            line[x * 3 + FI_RGBA_BLUE] = ramp ? BYTE(x * 255 / 1999) : (left ? 0 : 255);
        }
    }
    FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), 0);
    FreeImage_Unload(bitmap);
    return path;
}

// Adds scripted answers to the question boxes that appear while a texture is made from a picture.
// The texts of the boxes are recorded, so a test can check which questions came and in what order.
class TextureMakerTest : public UserTextureTest
{
protected:
    void TearDown() override
    {
        // The hook captures this fixture, so it must not outlive it.
        HDRMainWindow::s_TextureQuestion = nullptr;
        UserTextureTest::TearDown();
    }
    // Answers the boxes in turn; records their texts.
    void answer(std::vector<int> answers)
    {
        asked.clear();
        // The answers are copied into the lambda because the parameter is gone when the boxes
        // appear. The text is recorded first, so the size of the list minus one is the index of
        // the current answer.
        HDRMainWindow::s_TextureQuestion = [this, answers](const QString& text, const QString&, const QStringList&) {
            asked << text;
            // Once the answers run out, -2 is returned, which differs from the -1 used for
            // cancelling. answer({}) therefore lets the work go on with neither option chosen.
            return asked.size() <= int(answers.size()) ? answers[size_t(asked.size() - 1)] : -2;
        };
    }
    unsigned short texel(int id, int x, int y, int channel) const
    {
        QFile f(UserTextureTest::userFile(id - 800));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Texels are stored row by row, 6 bytes each, with channels 0, 1, 2 for red, green, blue.
        // For x = 100, y = 512 and blue the offset is (512 * 1024 + 100) * 6 + 4 = 3146332.
        f.seek((qint64(y) * 1024 + x) * 6 + channel * 2);
        unsigned short v = 0;
        f.read(reinterpret_cast<char*>(&v), 2);
        return v;
    }
    QStringList asked;
    QTemporaryDir pictures;
};

TEST_F(TextureMakerTest, RefusalsComeBeforeAnyQuestionAndCancelKeepsTheOldTexture)
{
    answer({});
    HDRMainWindow::s_TextureFileDialog = [](auto&&...) { return QString(); };
    // The id is judged before the file: x.png is not created by this test, yet the result is -10
    // and not the -1 of an unreadable picture.
    EXPECT_EQ(window->SelectivePainterLoadAndCreateUserTexture("x.png", 799), -10);
    EXPECT_EQ(window->SelectivePainterLoadAndCreateUserTexture("x.png", 864), -10);
    // With a valid id and no path the dialog is asked, and its empty reply gives -8.
    EXPECT_EQ(window->SelectivePainterLoadAndCreateUserTexture(QString(), 810), -8);
    EXPECT_TRUE(asked.isEmpty());

    writeTexture(userFile(10), 0x3333);
    const QByteArray before = hashOf(userFile(10));
    const QString picture = writeWidePicture(pictures.filePath("wide.png"), false);
    struct Case
    {
        const char* what;
        std::vector<int> answers;
        int boxes;
    };
    // Answer 0 in the first box leads on to the structure size, while answer 1 goes straight to
    // the brightness box. Cancelling is therefore tried at every box on both ways, and boxes says
    // how many were shown by then.
    for (const Case& c : {Case{"first box", {-1}, 1}, Case{"structure box", {0, -1}, 2},
                          Case{"brightness box", {1, -1}, 2}, Case{"brightness after structure", {0, 2, -1}, 3}}) {
        SCOPED_TRACE(c.what);
        answer(c.answers);
        EXPECT_EQ(window->SelectivePainterLoadAndCreateUserTexture(picture, 810), -11);
        EXPECT_EQ(asked.size(), c.boxes);
        EXPECT_EQ(hashOf(userFile(10)), before);
    }
    // A file that is no picture: -1, the old texture stays.
    QFile junk(pictures.filePath("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    answer({3, 1});
    EXPECT_EQ(window->SelectivePainterLoadAndCreateUserTexture(junk.fileName(), 810), -1);
    EXPECT_EQ(hashOf(userFile(10)), before);
}

// The 2000 columns are squeezed into 1024, so texture column 100 comes from about column 195, in
// the red half, and column 900 from about 1758, in the blue half.
TEST_F(TextureMakerTest, AWidePictureIsStretchedToTheSquareWithoutEdgeMatching)
{
    const QString picture = writeWidePicture(pictures.filePath("wide.png"), false);
    answer({}); // no button reported: no edge matching, no levelling
    ASSERT_EQ(window->SelectivePainterLoadAndCreateUserTexture(picture, 812), 0);
    // The structure size is not asked, because it only matters when stencils are used for the
    // edges.
    EXPECT_EQ(asked, QStringList({"Automatischer Kantenangleich", "Helligkeitsangleich"}));
    EXPECT_EQ(QFileInfo(userFile(12)).size(), 6291456);
    // 8-bit pictures come in shifted by 8 bits.
    EXPECT_EQ(texel(812, 100, 512, 0), 65280);
    EXPECT_EQ(texel(812, 100, 512, 2), 0);
    EXPECT_EQ(texel(812, 900, 512, 2), 65280);
    QProcess identify;
    // ImageMagick reads the raw file independently of the program, as 16-bit little-endian RGB
    // without a header.
    identify.start("identify", {"-size", "1024x1024", "-depth", "16", "-endian", "LSB", "rgb:" + userFile(12)});
    ASSERT_TRUE(identify.waitForFinished(60000));
    EXPECT_TRUE(identify.readAllStandardOutput().contains(" 1024x1024 ")) << identify.readAllStandardError().toStdString();
    // The slot holds the new texture.
    EXPECT_EQ(static_cast<const unsigned char*>(MP_UI_GetTexturePointer(812))[0], 255);
}

TEST_F(TextureMakerTest, EdgeMatchingMakesOppositeBordersMeetAndLevellingRestoresPanoramaMode)
{
    const QString ramp = writeWidePicture(pictures.filePath("ramp.png"), true);
    // Mirror blend ("Symmetrie"): the ramp's black left and white right
    // border both end near the middle grey.
    answer({2, 1});
    // The mean of the borders 0 and 65280 is 32640. The tolerance of 2500 leaves room for the
    // slope of the ramp near the edge and for filtering.
    ASSERT_EQ(window->SelectivePainterLoadAndCreateUserTexture(ramp, 820), 0);
    EXPECT_NEAR(texel(820, 0, 300, 1), texel(820, 1023, 300, 1), 2500);
    EXPECT_NEAR(texel(820, 0, 300, 1), 32768, 2500);
    EXPECT_LT(texel(820, 300, 300, 1), texel(820, 700, 300, 1)); // the inside keeps its ramp

    // Levelling switches the panorama mode on for its passes only.
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        // Both starting values are tried, since with 0 alone a mode that is merely switched off
        // afterwards would look the same as one that is restored.
        MP_UI_SetPanoramaMode(panorama);
        answer({1, 0}); // radial blend, levelled
        ASSERT_EQ(window->SelectivePainterLoadAndCreateUserTexture(ramp, 821), 0);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), panorama);
    }
    // The mode is not part of the fixture's own state, so it is put back before the remaining
    // steps and later tests.
    MP_UI_SetPanoramaMode(0);
    // Radial: the corners come from the shifted copy alone, where the old
    // centre pixels meet.
    EXPECT_NEAR(texel(821, 0, 0, 1), texel(821, 1023, 1023, 1), 600);

    // Stencils along the seams, coarse structures.
    answer({0, 2, 1});
    ASSERT_EQ(window->SelectivePainterLoadAndCreateUserTexture(ramp, 822), 0);
    // Only this edge method adds the structure size, asked between the other two questions.
    EXPECT_EQ(asked, QStringList({"Automatischer Kantenangleich", "Strukturgröße", "Helligkeitsangleich"}));
    EXPECT_EQ(QFileInfo(userFile(22)).size(), 6291456);
}

// The function is static and fills plain arrays, so no window is needed. Larger structures need
// fewer stencils to cover the seams: 50 for 0.03, but 14 for 0.1.
TEST(TextureStencils, StructureSizeSetsTheNumberOfSeamStencils)
{
    struct Case
    {
        float s;
        int count;
    };
    for (const Case& c : {Case{0.03f, 50}, Case{0.06f, 24}, Case{0.1f, 14}, Case{0.05f, 30}}) {
        SCOPED_TRACE(c.s);
        // The function is not told the array size. 200 entries are ample for the largest count
        // here, 50.
        float x[200], y[200], r[200];
        ASSERT_EQ(HDRMainWindow::TextureStencilTargets(c.s, x, y, r), c.count);
        // They run along both centre lines from 0.8 s to 1 - 0.8 s, off the
        // line by nothing at the ends.
        EXPECT_FLOAT_EQ(x[0], 0.5f);
        // Entry 0 starts the vertical line x = 0.5, entry 1 lies on the horizontal line y = 0.5,
        // and the last entry ends that one. For s = 0.1 this gives y[0] = 0.08 and x[13] = 0.92.
        EXPECT_FLOAT_EQ(y[0], 0.8f * c.s);
        EXPECT_FLOAT_EQ(y[1], 0.5f);
        EXPECT_NEAR(x[c.count - 1], 1.0f - 0.8f * c.s, 1e-6);
        EXPECT_FLOAT_EQ(r[c.count - 1], c.s);
    }
}

} // namespace
