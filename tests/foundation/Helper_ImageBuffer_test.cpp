/*
 * Checks the growing image buffers, the metric that points at pixels, the batch that saves and
 * loads buffers, and the exception texts. Buffers print a line when they allocate or release, so
 * many tests capture standard output to see whether an array was replaced or reused. A batch is
 * queued, set up and then saved or loaded through a registered service, which here keeps its files
 * in memory. Set-up has to come before saving or loading, and clearing the batch makes a new
 * set-up necessary.
 */
#include "Helper_ImageBuffer.h"
#include "Helper_MetaTypes.h"

#include <gtest/gtest.h>

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Helper::CExceptionInvalidParameter;
using Helper::CExceptionIOFailure;
using Helper::CSize;

// Runs body and returns what it printed; many callers use it just to keep the test output quiet.
// Calls must not be nested, because GoogleTest allows one stdout capture at a time. An exception
// leaving body would skip the line that ends the capture, so calls expected to throw are made
// outside of it.
std::string CapturedLines(const std::function<void()>& body)
{
    testing::internal::CaptureStdout();
    body();
    return testing::internal::GetCapturedStdout();
}

TEST(ImageBuffer, CreateAllocatesZeroedAndLogsBytes)
{
    Helper::CRGB48Buffer buffer;
    EXPECT_EQ(buffer.GetData(), nullptr);
    EXPECT_EQ(buffer.GetSize(), CSize(0, 0));

    const std::string out = CapturedLines([&] { buffer.tCreate(CSize(10, 10)); });
    // The log counts bytes, GetCount() counts samples: 10 * 10 pixels with 3 samples are 300
    // samples, and 2 bytes each make 600.
    EXPECT_EQ(out, "CGrowingBuffer::tCreate() -> Size: 600\n");
    ASSERT_NE(buffer.GetData(), nullptr);
    EXPECT_EQ(buffer.GetCount(), 300u);
    for (unsigned i = 0; i < 300; ++i)
        ASSERT_EQ(buffer.GetData()[i], 0) << i;

    Helper::CARGB32Buffer argb;
    EXPECT_EQ(CapturedLines([&] { argb.tCreate(CSize(4, 2)); }), "CGrowingBuffer::tCreate() -> Size: 32\n");
}

TEST(ImageBuffer, SmallerCreateReusesTheArrayWithItsContents)
{
    Helper::CRGB48Buffer buffer;
    CapturedLines([&] { buffer.tCreate(CSize(20, 20)); });
    unsigned short* data = buffer.GetData();
    data[0] = 0x1234;
    // Index 1199 is the last of 20 * 20 * 3 samples, so the marks sit at both ends of the array.
    data[1199] = 0x4321;

    EXPECT_EQ(CapturedLines([&] { buffer.tCreate(CSize(10, 10)); }), "");
    EXPECT_EQ(buffer.GetData(), data);
    // The count stays at the capacity of 1200 although 10 x 10 pixels need just 300 samples. Code
    // that wants the pixels in use must go by GetSize().
    EXPECT_EQ(buffer.GetCount(), 1200u);
    EXPECT_EQ(buffer.GetSize(), CSize(10, 10));
    EXPECT_EQ(buffer.GetData()[0], 0x1234);
    EXPECT_EQ(buffer.GetData()[1199], 0x4321);

    // Growing past the capacity replaces the array: the old one is released
    // (logged) and the new one is zeroed.
    const std::string out = CapturedLines([&] { buffer.tCreate(CSize(30, 20)); });
    // The old array is released before the new one is allocated: 1200 samples are 2400 bytes, and
    // 30 * 20 * 3 samples are 3600 bytes.
    EXPECT_EQ(out, "CGrowingBuffer::Destroy() -> Size: 2400\nCGrowingBuffer::tCreate() -> Size: 3600\n");
    EXPECT_EQ(buffer.GetCount(), 1800u);
    EXPECT_EQ(buffer.GetData()[0], 0);
}

TEST(ImageBuffer, ImpossibleSizesThrowAndLeaveTheBufferUnchanged)
{
    Helper::CMono16Buffer buffer;
    CapturedLines([&] { buffer.tCreate(CSize(8, 4)); });
    unsigned short* data = buffer.GetData();
    // 70000 * 70000 is 4.9 billion pixels, more than a 32-bit count can hold, so such a size has
    // to be refused before anything is released.
    for (const CSize& size : {CSize(0, 5), CSize(5, 0), CSize(-1, -1), CSize(70000, 70000)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        EXPECT_THROW(buffer.tCreate(size), CExceptionInvalidParameter);
        EXPECT_EQ(buffer.GetData(), data);
        EXPECT_EQ(buffer.GetSize(), CSize(8, 4));
    }
}

TEST(ImageBuffer, DestroyLogsOnceAndEmptiesTheBuffer)
{
    // A buffer that was never created has nothing to release, so it prints nothing.
    Helper::CRGB48Buffer never;
    EXPECT_EQ(CapturedLines([&] { never.Destroy(); }), "");

    std::string out = CapturedLines([&] {
        Helper::CRGB48Buffer buffer;
        buffer.tCreate(CSize(2, 3));
        buffer.Destroy();
        EXPECT_EQ(buffer.GetData(), nullptr);
        EXPECT_EQ(buffer.GetCount(), 0u);
        EXPECT_EQ(buffer.GetSize(), CSize(0, 0));
        buffer.Destroy();
    }); // the destructor finds nothing left to release
    EXPECT_EQ(out, "CGrowingBuffer::tCreate() -> Size: 36\nCGrowingBuffer::Destroy() -> Size: 36\n");

    // Without an explicit Destroy() the destructor releases the array and prints the line: 5 * 5
    // samples of 2 bytes are 50.
    out = CapturedLines([&] {
        Helper::CMono16Buffer buffer;
        buffer.tCreate(CSize(5, 5));
    });
    EXPECT_EQ(out, "CGrowingBuffer::tCreate() -> Size: 50\nCGrowingBuffer::Destroy() -> Size: 50\n");
}

TEST(ImageBuffer, PixelTypeIsZeroedAndRegisteredByName)
{
    // Declared without an initializer, so the zeros must come from the pixel type itself.
    const Helper::CMono16Buffer::SPixel mono;
    EXPECT_EQ(mono.samples[0], 0);
    const Helper::CRGB48Buffer::SPixel rgb;
    EXPECT_EQ(rgb.samples[0] + rgb.samples[1] + rgb.samples[2], 0);

    // Has to run before the lookups, since fromName() finds a type only once its name is
    // registered.
    Helper::RegisterMetaTypes();
    EXPECT_EQ(QMetaType::fromName("Helper::CMono16Buffer::SPixel"),
              QMetaType::fromType<Helper::CMono16Buffer::SPixel>());
    EXPECT_EQ(QMetaType::fromName("Helper::CRectF"), QMetaType::fromType<Helper::CRectF>());
}

TEST(ImageMetric, ValidOnlyWithDataAndPositiveSides)
{
    unsigned short pixels[30] = {};
    EXPECT_FALSE(Helper::SImageMetric().IsValid());
    EXPECT_FALSE(Helper::SImageMetric(pixels, CSize(0, 5)).IsValid());
    EXPECT_FALSE(Helper::SImageMetric(nullptr, CSize(10, 10)).IsValid());
    // The pixels live on the stack, so the metric merely points at them; Reset() forgets the
    // pointer and must not free it.
    Helper::SImageMetric view(pixels, CSize(5, 2));
    EXPECT_TRUE(view.IsValid());
    view.Reset();
    EXPECT_EQ(view.pData, nullptr);
    EXPECT_EQ(view.size, CSize(0, 0));
}

TEST(ImageBuffer, CheckerboardOf48PixelsHas16PixelCells)
{
    Helper::CRGB48Buffer buffer;
    bool drawn = false;
    const std::string out = CapturedLines([&] {
        buffer.tCreate(CSize(48, 48));
        drawn = buffer.SetCheckerboard();
    });
    ASSERT_TRUE(drawn);
    EXPECT_NE(out.find("CRGB48Buffer::SetCheckerboard()\n"), std::string::npos);

    // Reads the first of a pixel's three samples. Rows follow each other without padding, so pixel
    // (x, y) starts at sample 3 * (y * 48 + x).
    const auto sample = [&](int x, int y) { return buffer.GetData()[3 * (y * 48 + x)]; };
    // (cell column, cell row): the top-left cell is background; cells alternate.
    EXPECT_EQ(sample(0, 0), 0x5858);
    EXPECT_EQ(sample(15, 15), 0x5858);
    EXPECT_EQ(sample(16, 0), 0xA8A8);
    EXPECT_EQ(sample(31, 15), 0xA8A8);
    EXPECT_EQ(sample(32, 0), 0x5858);
    EXPECT_EQ(sample(0, 16), 0xA8A8);
    EXPECT_EQ(sample(16, 16), 0x5858);
    EXPECT_EQ(sample(47, 47), 0x5858);
    EXPECT_EQ(sample(47, 32), 0x5858);
    EXPECT_EQ(sample(47, 16), 0xA8A8);
    // Pixel (16, 0) again, now its second and third samples, to show that the cell is grey in all
    // channels.
    const unsigned short* px = buffer.GetData() + 3 * 16;
    EXPECT_EQ(px[1], 0xA8A8);
    EXPECT_EQ(px[2], 0xA8A8);

    Helper::CRGB48Buffer empty;
    EXPECT_FALSE(empty.SetCheckerboard());
}

// Stands in for the application's job pool: keeps "files" in memory.
class CMemoryService : public Helper::IDataBufferService
{
public:
    // Notes every path, even one whose data is null, but stores bytes just for real data. The
    // files are stored even when m_iResult simulates a failure, because that value affects only
    // what is returned.
    int SaveDataBuffers(int count, const QString* paths, unsigned char* const* data, const int* widths,
                        const int* heights, const int* bytesPerPixel) override
    {
        ++m_iSaveCalls;
        m_LastPaths.clear();
        for (int i = 0; i < count; ++i) {
            m_LastPaths << paths[i];
            if (!data[i])
                continue;
            // Each factor is widened before the multiplication, so a large image cannot overflow
            // int.
            const size_t bytes = size_t(widths[i]) * size_t(heights[i]) * size_t(bytesPerPixel[i]);
            m_Files[paths[i].toStdString()].assign(data[i], data[i] + bytes);
        }
        return m_iResult;
    }
    // Reports a missing or short file, as the interface requires.
    int LoadDataBuffers(int count, const QString* paths, unsigned char* const* data, const int* widths,
                        const int* heights, const int* bytesPerPixel) override
    {
        ++m_iLoadCalls;
        int result = 0;
        for (int i = 0; i < count; ++i) {
            if (!data[i])
                continue;
            const size_t bytes = size_t(widths[i]) * size_t(heights[i]) * size_t(bytesPerPixel[i]);
            const auto file = m_Files.find(paths[i].toStdString());
            // A longer file is accepted and its first bytes are used. After a missing or short
            // file the loop goes on, so the other buffers are still filled while the result stays
            // -1.
            if (file == m_Files.end() || file->second.size() < bytes) {
                result = -1;
                continue;
            }
            std::memcpy(data[i], file->second.data(), bytes);
        }
        return result;
    }

    std::map<std::string, std::vector<unsigned char>> m_Files;
    QStringList m_LastPaths;
    int m_iSaveCalls = 0;
    int m_iLoadCalls = 0;
    int m_iResult = 0;
};

// Registers a fresh in-memory service for each test. The registration is a plain pointer to a
// member, so TearDown() takes it back before the fixture and its service are destroyed.
class BufferBatch : public ::testing::Test
{
protected:
    void SetUp() override { Helper::SetDataBufferService(&m_Service); }
    void TearDown() override { Helper::SetDataBufferService(nullptr); }

    // Mask batch as its owner drives it: clear, queue, set up.
    void Queue(Helper::CImageBufferIO<Helper::CMono16Buffer>& io,
               std::initializer_list<std::pair<QString, Helper::CMono16Buffer*>> entries)
    {
        // The two clears do different work: ClrIOBuffer() drops what set-up prepared but keeps the
        // queue, as FailuresThrowIOFailure shows by setting up again without queueing. Both are
        // needed to start a new batch.
        io.ClrIOBuffer();
        io.Queue().clear();
        for (const auto& [path, buffer] : entries)
            io.Queue().append({path, buffer});
    }

    CMemoryService m_Service;
};

TEST_F(BufferBatch, SetUpListsTheQueueInOrderAndTracesEachEntry)
{
    Helper::CMono16Buffer a, b, unused;
    CapturedLines([&] {
        a.tCreate(CSize(4, 3));
        b.tCreate(CSize(2, 2));
    });
    Helper::CImageBufferIO<Helper::CMono16Buffer> io;
    Queue(io, {{"d/a.bin", &a}, {"d/unused.bin", &unused}, {"d/b.bin", &b}});
    const std::string out = CapturedLines([&] { io.tSetUpIOBuffer(); });

    // Each line holds the path, the data address, width, height and bytes per pixel. The last
    // value is 2 even for the buffer that was never created, as it follows from the pixel type and
    // not from the contents.
    const QString expected = QStringLiteral("d/a.bin  0x%1   4   3   2\nd/unused.bin  0x0   0   0   2\n"
                                            "d/b.bin  0x%2   2   2   2\n")
                                 .arg(reinterpret_cast<quintptr>(a.GetData()), 0, 16)
                                 .arg(reinterpret_cast<quintptr>(b.GetData()), 0, 16);
    EXPECT_EQ(QString::fromStdString(out), expected);

    // The empty buffer still takes part and simply writes no file.
    CapturedLines([&] { io.tSaveIOBuffer(); });
    EXPECT_EQ(m_Service.m_LastPaths, (QStringList {"d/a.bin", "d/unused.bin", "d/b.bin"}));
    EXPECT_EQ(m_Service.m_Files.count("d/unused.bin"), 0u);
    // 4 * 3 pixels of 2 bytes.
    EXPECT_EQ(m_Service.m_Files.at("d/a.bin").size(), 24u);
}

TEST_F(BufferBatch, SaveAndLoadRoundTripThroughTheService)
{
    Helper::CRGB48Buffer image;
    CapturedLines([&] { image.tCreate(CSize(3, 2)); });
    // Every sample gets its own value, so swapped or shifted data would show in the comparison.
    for (unsigned i = 0; i < image.GetCount(); ++i)
        image.GetData()[i] = static_cast<unsigned short>(1000 + i);

    Helper::CImageBufferIO<Helper::CRGB48Buffer> io;
    io.Queue().append({"d/image.bin", &image});
    CapturedLines([&] {
        io.tSetUpIOBuffer();
        io.tSaveIOBuffer();
    });
    ASSERT_EQ(m_Service.m_Files.at("d/image.bin").size(), 36u);

    Helper::CRGB48Buffer restored;
    // The target must have its memory before set-up, because loading fills an existing array and
    // the service skips null data. The size must match the file as well: 3 * 2 pixels of 6 bytes
    // are 36.
    CapturedLines([&] { restored.tCreate(CSize(3, 2)); });
    io.ClrIOBuffer();
    io.Queue().clear();
    io.Queue().append({"d/image.bin", &restored});
    CapturedLines([&] {
        io.tSetUpIOBuffer();
        io.tLoadIOBuffer();
    });
    EXPECT_EQ(std::memcmp(restored.GetData(), image.GetData(), 36), 0);
}

TEST_F(BufferBatch, FailuresThrowIOFailure)
{
    Helper::CMono16Buffer mask;
    CapturedLines([&] { mask.tCreate(CSize(4, 4)); });
    Helper::CImageBufferIO<Helper::CMono16Buffer> io;

    // An empty queue, and a batch cleared after set-up, never reach the service.
    EXPECT_THROW(io.tSetUpIOBuffer(), CExceptionIOFailure);
    Queue(io, {{"d/mask.bin", &mask}});
    CapturedLines([&] { io.tSetUpIOBuffer(); });
    io.ClrIOBuffer();
    EXPECT_THROW(io.tSaveIOBuffer(), CExceptionIOFailure);
    EXPECT_THROW(io.tLoadIOBuffer(), CExceptionIOFailure);
    // The throws alone would not show where the batch stopped; the zero counters prove that the
    // service was not called.
    EXPECT_EQ(m_Service.m_iSaveCalls + m_Service.m_iLoadCalls, 0);

    // A service that reports an error.
    CapturedLines([&] { io.tSetUpIOBuffer(); });
    m_Service.m_iResult = -2;
    EXPECT_THROW(io.tSaveIOBuffer(), CExceptionIOFailure);
    // The count of one shows that this failure came from the service's result and not from an
    // earlier check.
    EXPECT_EQ(m_Service.m_iSaveCalls, 1);

    // A load that finds no file, or a short one, fails instead of leaving a
    // partly filled mask behind.
    m_Service.m_iResult = 0;
    m_Service.m_Files.clear();
    EXPECT_THROW(io.tLoadIOBuffer(), CExceptionIOFailure);
    // A 4 x 4 mask of 2-byte samples needs 32 bytes, so 31 is one short and 32 is the smallest
    // file that loads.
    m_Service.m_Files["d/mask.bin"].assign(31, 0);
    EXPECT_THROW(io.tLoadIOBuffer(), CExceptionIOFailure);
    m_Service.m_Files["d/mask.bin"].assign(32, 0);
    EXPECT_NO_THROW(io.tLoadIOBuffer());

    // No service registered.
    Helper::SetDataBufferService(nullptr);
    // The batch is still set up and has just loaded, so the missing service is the one reason left
    // for these throws.
    EXPECT_THROW(io.tSaveIOBuffer(), CExceptionIOFailure);
    EXPECT_THROW(io.tLoadIOBuffer(), CExceptionIOFailure);
}

TEST(Exceptions, WhatTextsAndBase)
{
    // An exception_ptr keeps the concrete type, which lets different exceptions share one table.
    // Catching them as std::exception then proves the common base and that what() is overridden.
    const std::vector<std::pair<std::exception_ptr, const char*>> cases {
        {std::make_exception_ptr(Helper::CExceptionIOFailure()), "Failure during IO process detected"},
        {std::make_exception_ptr(Helper::CExceptionInvalidParameter()), "Invalid parameter detected"},
        {std::make_exception_ptr(Helper::CExceptionInvalidImageMetric()), "Invalid image metric detected"},
    };
    for (const auto& [ptr, text] : cases) {
        try {
            std::rethrow_exception(ptr);
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), text);
        }
    }
}

} // namespace
