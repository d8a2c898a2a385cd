/*
 * Saves byte buffers to disk through the store, reads them back and compares bytes, file sizes and
 * return codes, 0 being success. A buffer goes out whole or as up to eight piece files, raw or
 * compressed, depending on engine settings shared by the process. The fixture sets these before
 * each test, and a test changes what it needs before it saves. A load has to run in the
 * compression mode of the save. The later tests cover damaged files, whole batches on one or more
 * threads, and the image-buffer service on top of the store.
 */
#include "project/databufferstore.h"

#include "MP_defs.h"
#include "MP_settings.h"
#include "engine_settings_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

class DataBufferStoreTest : public EngineSettingsTest
{
protected:
    // Tests that set no mode of their own rely on these values: compression on at level 1, eight
    // threads, split pieces. They come after the base set-up. A failed assertion here makes gtest
    // skip the test body.
    void SetUp() override
    {
        EngineSettingsTest::SetUp();
        MP_UI_SetBufferCompressionMode(1);
        MP_UI_SetCompressionLevel(1);
        MP_UI_SetIdealThreadCount(8);
        MP_UI_SetUseMultithreadingMode(1);
        DataBufferSettings().m_bMultithreadCompression = true;
        ASSERT_TRUE(m_Dir.isValid());
    }
    void TearDown() override
    {
        // The split flag lives in a shared object that outlasts the test, so a test that turned it
        // off must not pass that on to the next one.
        DataBufferSettings() = SDataBufferSettings();
        EngineSettingsTest::TearDown();
    }

    QString Path(const QString& name) const { return m_Dir.filePath(name); }

    // Reproducible noise from a linear congruential generator: the unsigned state wraps at 32 bits
    // and bits 16 to 23 become the byte. Seed 1 gives the state 2745024 and so the first byte 41,
    // then 35 and 190.
    static std::vector<unsigned char> Pattern(size_t bytes, unsigned seed = 1)
    {
        std::vector<unsigned char> data(bytes);
        unsigned state = seed;
        for (unsigned char& b : data) {
            state = state * 214013u + 2531011u;
            b = static_cast<unsigned char>(state >> 16);
        }
        return data;
    }

    // gtest builds a new fixture for each test, so each one starts with an empty folder, which is
    // deleted with its contents at the end.
    QTemporaryDir m_Dir;
};

TEST_F(DataBufferStoreTest, HundredBytesSplitIntoEightPiecesOfThirteen)
{
    // Raw pieces, so that the file sizes below are the piece sizes.
    MP_UI_SetBufferCompressionMode(0);
    const auto data = Pattern(100);
    ASSERT_EQ(CDataBufferStore::SaveDataBuffer(data.data(), data.size(), Path("Mask.dat")), 0);
    // The first piece has the plain name, the others append 1 to 7. 100 / 8 rounds up to 13, seven
    // pieces take 91 bytes and the last keeps 9.
    EXPECT_EQ(QFileInfo(Path("Mask.dat")).size(), 13);
    EXPECT_EQ(QFileInfo(Path("Mask.dat6")).size(), 13);
    EXPECT_EQ(QFileInfo(Path("Mask.dat7")).size(), 9);
    EXPECT_FALSE(QFileInfo::exists(Path("Mask.dat8")));

    std::vector<unsigned char> back(100, 0);
    ASSERT_EQ(CDataBufferStore::LoadDataBuffer(back.data(), back.size(), Path("Mask.dat")), 0);
    EXPECT_EQ(back, data);
}

// Round trips for the modes that change the files; a reader in the other
// compression mode must not reproduce the buffer.
TEST_F(DataBufferStoreTest, RoundTripsEveryModeAndRejectsTheOtherMode)
{
    struct Case { int compression; bool split; int level; size_t bytes; };
    // The 1-byte and 6-byte buffers have fewer bytes than there are pieces, so a split cannot give
    // every piece a byte. Level -1 is zlib's value for its default level.
    const Case cases[] = {{1, true, 1, 6}, {1, false, 9, 60006}, {0, true, 0, 1}, {0, false, 0, 600},
                          {1, true, -1, 100 * 100 * 6}, {1, true, 6, 7 * 3 * 6}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        MP_UI_SetBufferCompressionMode(c.compression);
        MP_UI_SetCompressionLevel(c.level);
        DataBufferSettings().m_bMultithreadCompression = c.split;
        // The increment takes effect before the pattern is made: the first case writes B0.dat with
        // seed 1, the second B1.dat with seed 2.
        const QString name = Path(QStringLiteral("B%1.dat").arg(index++));
        const auto data = Pattern(c.bytes, index);
        ASSERT_EQ(CDataBufferStore::SaveDataBuffer(data.data(), data.size(), name), 0);
        std::vector<unsigned char> back(c.bytes, 0xAB);
        ASSERT_EQ(CDataBufferStore::LoadDataBuffer(back.data(), back.size(), name), 0);
        EXPECT_EQ(back, data);

        MP_UI_SetBufferCompressionMode(!c.compression);
        std::vector<unsigned char> other(c.bytes, 0xAB);
        // The return code is left open: a failed load and a load of wrong bytes both pass, as long
        // as the data does not appear. Even the 1-byte case can tell, since seed 3 yields 48 and
        // the filler is 0xAB.
        CDataBufferStore::LoadDataBuffer(other.data(), other.size(), name);
        EXPECT_NE(other, data);
    }
}

// The compressed pieces are Qt's block form: a big-endian length, then zlib.
TEST_F(DataBufferStoreTest, CompressedPiecesAreReadByPythonZlib)
{
    const auto data = Pattern(1000);
    ASSERT_EQ(CDataBufferStore::SaveDataBuffer(data.data(), data.size(), Path("P.dat")), 0);
    // Walks the pieces in order, the first without a suffix, and skips the four length bytes
    // before inflating. A wrong length raises an assertion, which gives a nonzero exit code.
    const QString script = QStringLiteral(
        "import sys, zlib\n"
        "out = b''\n"
        "for k in range(8):\n"
        "    raw = open(sys.argv[1] + (str(k) if k else ''), 'rb').read()\n"
        "    body = zlib.decompress(raw[4:])\n"
        "    assert int.from_bytes(raw[:4], 'big') == len(body)\n"
        "    out += body\n"
        "open(sys.argv[2], 'wb').write(out)\n");
    QProcess python;
    // With -c, argv[0] is the option itself, so the two paths arrive as argv[1] and argv[2].
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, Path("P.dat"), Path("out.bin")});
    ASSERT_TRUE(python.waitForFinished(20000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QFile out(Path("out.bin"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(data.data()), 1000), bytes);
}

// Every damaged form fails the load and leaves the buffer as it was.
TEST_F(DataBufferStoreTest, DamagedPiecesFailAndLeaveTheBufferUntouched)
{
    struct Case { const char* what; int compression; void (*damage)(const QString& name); };
    // Each damage is paired with the mode in which it matters: wrong file sizes for raw pieces,
    // bad headers and streams for compressed ones. Of the 800 bytes a raw piece holds 100, so
    // cutting one to 5 leaves it short.
    const Case cases[] = {
        {"first piece missing", 1, [](const QString& n) { QFile::remove(n); }},
        {"middle piece missing", 1, [](const QString& n) { QFile::remove(n + "3"); }},
        {"last piece missing", 0, [](const QString& n) { QFile::remove(n + "7"); }},
        {"raw piece short", 0, [](const QString& n) { QFile::resize(n + "2", 5); }},
        {"raw piece too long", 0,
         [](const QString& n) {
             QFile f(n + "7");
             f.open(QIODevice::Append);
             f.write(QByteArray(20, 'x'));
         }},
        {"compressed piece cut", 1, [](const QString& n) { QFile::resize(n + "1", 8); }},
        {"length header too large", 1,
         [](const QString& n) {
             QFile f(n);
             // ReadWrite keeps the rest of the file; WriteOnly alone would truncate it and test a
             // different damage.
             f.open(QIODevice::ReadWrite);
             // Big-endian 0x7fffffff announces 2147483647 bytes for a piece of 100.
             f.write(QByteArray("\x7f\xff\xff\xff", 4));
         }},
        {"zlib stream corrupt", 1,
         [](const QString& n) {
             QFile f(n + "4");
             f.open(QIODevice::ReadWrite);
             // Bytes 0 to 3 are the length and 4 to 5 the zlib header, so this hits the start of
             // the deflate data. A first byte of 0xff selects block type 3, which deflate reserves
             // as an error.
             f.seek(6);
             f.write(QByteArray(6, '\xff'));
         }},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MP_UI_SetBufferCompressionMode(c.compression);
        const QString name = Path(QStringLiteral("D%1.dat").arg(index++));
        const auto data = Pattern(800, index);
        ASSERT_EQ(CDataBufferStore::SaveDataBuffer(data.data(), data.size(), name), 0);
        c.damage(name);
        std::vector<unsigned char> back(800, 0x5A);
        EXPECT_NE(CDataBufferStore::LoadDataBuffer(back.data(), back.size(), name), 0);
        // Seven of the eight pieces may still be good, so a load that copied those before noticing
        // the bad one would show here.
        EXPECT_EQ(back, std::vector<unsigned char>(800, 0x5A));
    }
}

TEST_F(DataBufferStoreTest, UnwritablePieceFailsTheSave)
{
    const auto data = Pattern(64);
    // The store does not create parent folders.
    EXPECT_EQ(CDataBufferStore::SaveDataBuffer(data.data(), data.size(), Path("missing/folder/X.dat")), 1);
    // Without splitting, an empty buffer is a failure; with it, nothing to do.
    DataBufferSettings().m_bMultithreadCompression = false;
    EXPECT_EQ(CDataBufferStore::SaveDataBuffer(data.data(), 0, Path("E.dat")), 1);
    if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
        // A full disk: the file opens, the write fails.
        EXPECT_EQ(CDataBufferStore::SaveDataBuffer(data.data(), data.size(), QStringLiteral("/dev/full")), 1);
    }
}

// Parallel batches write the same files and read the same buffers as a
// batch run on one thread.
TEST_F(DataBufferStoreTest, ParallelBatchEqualsSerialBatch)
{
    const int widths[] = {1, 7, 100, 33};
    const int heights[] = {1, 5, 100, 1};
    const int bpp[] = {6, 2, 6, 6};
    std::vector<std::vector<unsigned char>> pictures;
    std::vector<unsigned char*> buffers;
    for (int i = 0; i < 4; ++i) {
        pictures.push_back(Pattern(size_t(widths[i]) * heights[i] * bpp[i], i + 3));
        // The pointer stays valid when the outer vector grows, because moving an inner vector
        // keeps its heap storage.
        buffers.push_back(pictures.back().data());
    }
    // Creates the folder first, since the store would fail without it, and returns the names for
    // the later load. The check inside is an EXPECT because ASSERT cannot be used in a lambda that
    // returns a value.
    auto save = [&](const QString& folder, int threaded) {
        MP_UI_SetUseMultithreadingMode(threaded);
        QDir().mkpath(Path(folder));
        std::vector<QString> names;
        for (int i = 0; i < 4; ++i)
            names.push_back(Path(folder + QStringLiteral("/b%1.dat").arg(i)));
        EXPECT_EQ(CDataBufferStore::MT_SaveDataBuffer(4, names.data(), buffers.data(), widths, heights, bpp), 0);
        return names;
    };
    const auto serial = save("serial", 0);
    const auto parallel = save("parallel", 1);
    for (const QString& entry : QDir(Path("serial")).entryList(QDir::Files)) {
        QFile a(Path("serial/" + entry)), b(Path("parallel/" + entry));
        // A file the parallel run did not write fails to open here.
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << entry.toStdString();
        EXPECT_EQ(a.readAll(), b.readAll()) << entry.toStdString();
    }

    // Both rounds read the files of the parallel save, so its output must also load on a single
    // thread.
    for (int threaded = 0; threaded < 2; ++threaded) {
        MP_UI_SetUseMultithreadingMode(threaded);
        std::vector<std::vector<unsigned char>> back;
        std::vector<unsigned char*> targets;
        for (int i = 0; i < 4; ++i) {
            back.emplace_back(pictures[i].size(), 0);
            targets.push_back(back.back().data());
        }
        EXPECT_EQ(CDataBufferStore::MT_LoadDataBuffer(4, parallel.data(), targets.data(), widths, heights, bpp), 0);
        EXPECT_EQ(back, pictures);
    }
}

TEST_F(DataBufferStoreTest, BatchResults)
{
    const auto data = Pattern(12);
    // A null entry is skipped without an error, unlike a null array. The count decides how far a
    // batch gets: two entries stop before the folder that does not exist, three include it and
    // return 1.
    unsigned char* buffers[] = {const_cast<unsigned char*>(data.data()), nullptr,
                                const_cast<unsigned char*>(data.data())};
    const int w[] = {2, 2, 2}, h[] = {1, 1, 1}, bpp[] = {6, 6, 6};
    QString names[] = {Path("ok.dat"), Path("skipped.dat"), Path("no/such/folder.dat")};
    EXPECT_EQ(CDataBufferStore::MT_SaveDataBuffer(0, names, buffers, w, h, bpp), 0);
    EXPECT_EQ(CDataBufferStore::MT_SaveDataBuffer(2, names, buffers, w, h, bpp), 0);
    EXPECT_FALSE(QFileInfo::exists(Path("skipped.dat")));
    EXPECT_EQ(CDataBufferStore::MT_SaveDataBuffer(3, names, buffers, w, h, bpp), 1);
    EXPECT_EQ(CDataBufferStore::MT_SaveDataBuffer(3, names, nullptr, w, h, bpp), MP_ZEROPOINTER);
    EXPECT_EQ(CDataBufferStore::MT_LoadDataBuffer(3, names, buffers, w, nullptr, bpp), MP_ZEROPOINTER);
    // A load of a missing file is a failure now, not a silent partial load.
    unsigned char target[12] = {};
    unsigned char* targets[] = {target};
    QString missing[] = {Path("never-written.dat")};
    EXPECT_EQ(CDataBufferStore::MT_LoadDataBuffer(1, missing, targets, w, h, bpp), 1);
    // Impossible sizes fail instead of being read as nothing.
    const int badWidth[] = {-2};
    // ok.dat exists from the saves above, so only the size, -2 * 1 * 6 = -12 bytes, can make this
    // fail.
    EXPECT_EQ(CDataBufferStore::MT_LoadDataBuffer(1, names, targets, badWidth, h, bpp), 1);
}

// The image-buffer batches reach the store through the registered service.
TEST_F(DataBufferStoreTest, ServiceCarriesImageBufferBatches)
{
    CDataBufferService service;
    Helper::SetDataBufferService(&service);
    Helper::CRGB48Buffer picture, loaded;
    picture.tCreate(Helper::CSize(9, 4));
    // 9 * 4 pixels of 3 samples make 108 values, 100 to 207, all different, so swapped or shifted
    // samples are noticed.
    std::iota(picture.GetData(), picture.GetData() + 9 * 4 * 3, 100);
    loaded.tCreate(Helper::CSize(9, 4));

    Helper::CImageBufferIO<Helper::CRGB48Buffer> io;
    io.Queue().append({Path("pic.dat"), &picture});
    io.tSetUpIOBuffer();
    EXPECT_NO_THROW(io.tSaveIOBuffer());
    // The same object is reused: the queue is emptied and set up again so that the load targets
    // the second picture instead of the source.
    io.Queue().clear();
    io.Queue().append({Path("pic.dat"), &loaded});
    io.tSetUpIOBuffer();
    EXPECT_NO_THROW(io.tLoadIOBuffer());
    EXPECT_TRUE(std::equal(picture.GetData(), picture.GetData() + 108, loaded.GetData()));

    QFile::remove(Path("pic.dat"));
    // Through the service a failed load arrives as an exception instead of a return code.
    EXPECT_THROW(io.tLoadIOBuffer(), Helper::CExceptionIOFailure);
    // The registered pointer refers to a local object and must be withdrawn before that goes out
    // of scope.
    Helper::SetDataBufferService(nullptr);
}

} // namespace
