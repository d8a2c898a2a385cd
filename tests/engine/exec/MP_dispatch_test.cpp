/*
 * Exercises the dispatcher that runs kernels by name: names are listed and looked up in its table,
 * and a call is carried to the driver stored under its name. The tests swap drivers in and out
 * with ScopedDriver, call MP_UI_executeKernel and check the return code, the progress globals, the
 * image and the printed text. recordingDriver leaves its arguments in g_call, while stripeKernel
 * does real work on the task pool and reports through recordMessage. These globals are shared, so
 * the Dispatcher fixture puts the settings, g_call and the progress range back to known values
 * before each test.
 */
#include "MP_defs.h"
#include "MP_dispatch.h"
#include "MP_settings.h"
#include "MP_tasks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The kernel the stripe tests put into the table: a per-pixel negative mixed
// with the source by p[0][0], computed in stripes of rows on the task pool.
struct StripeKernelData
{
    const unsigned short* source;
    unsigned short* dest;
    int width;
    float strength;
};

// Writes only the rows from y_start up to, but not including, y_end, so stripes that do not
// overlap can run at the same time without a lock.
void stripeKernelTask(TaskFuncParams t)
{
    const auto* data = static_cast<const StripeKernelData*>(t.variables);
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x = 0; x < data->width * 3; ++x)
        {
            // The casts come before the multiplication, so the index is computed in size_t and not
            // in int.
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(data->width) * 3 + static_cast<size_t>(x);
            const float v = data->source[i] * MP_INV65535;
            // Strength 0 keeps v and strength 1 gives 1 - v. With v = 0.25 and strength 0.7 the
            // result is 0.25 + 0.5 * 0.7 = 0.6. For strengths from 0 to 1 it stays between v and 1
            // - v, so the cast below stays in range; it truncates and does not round.
            const float r = v + (1.0f - 2.0f * v) * data->strength;
            data->dest[i] = static_cast<unsigned short>(r * 65535.0f);
        }
}

int stripeKernel(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                 unsigned, MP_Params* params)
{
    StripeKernelData data{source, dest, static_cast<int>(width), params->p[0][0]};
    const int rows = static_cast<int>(height);
    const int stripes = MP_UI_GetIdealThreadCount();
    TaskFuncParams task{};
    task.variables = &data;
    task.params = params;
    task.thread_count = stripes;
    task.y_start = 0;
    // The end of one stripe becomes the start of the next, so the stripes join without gaps or
    // overlaps. k counts from 1 because MP_StripeEnd is asked for the end of stripe k, while
    // thread_index counts from 0.
    for (int k = 1; k <= stripes; ++k)
    {
        task.thread_index = k - 1;
        task.y_end = MP_StripeEnd(k, rows, stripes);
        C_AddTask(stripeKernelTask, task);
        task.y_start = task.y_end;
    }
    // The tasks point at data on this function's stack, so the function must not return before
    // they are done.
    C_WaitTasks();
    // Reports the end of the range that the dispatcher stored in the globals, for example 0.25 +
    // 0.5 = 0.75.
    C_AddMessage(_category, _progressstart + _progressdelta);
    return MP_SUCCESS;
}

// A driver that records what it was given.
struct DriverCall
{
    int count = 0;
    unsigned width = 0, height = 0, srcBpp = 0, dstBpp = 0;
    unsigned short *source = nullptr, *dest = nullptr;
    MP_Params* params = nullptr;
};
DriverCall g_call;

int recordingDriver(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                    unsigned dstBpp, MP_Params* params)
{
    // The values follow the field order of DriverCall, where both Bpp values come before the
    // pointers, unlike in the parameter list. The old count is read before the assignment replaces
    // it.
    g_call = {g_call.count + 1, width, height, srcBpp, dstBpp, source, dest, params};
    // An error code, so that a test can tell the driver's own result from a plain success.
    return MP_OUTOFMEMORY;
}

// Both start at values the stripe test does not expect, so a message that did not arrive shows up.
float g_lastProgress = -1.0f;
int g_lastCategory = -2;
void recordMessage(int category, float progress)
{
    g_lastCategory = category;
    g_lastProgress = progress;
}

// Puts a driver into one entry of the table for the life of a test.
class ScopedDriver
{
public:
    // Keeps the driver that was in the entry so the destructor can put it back. A null driver
    // empties the entry. The name is held as a pointer and must outlive the object, which string
    // literals do.
    ScopedDriver(const char* name, MP_KernelDriver driver)
        : m_name(name), m_old(MP_SetKernelDriverForTest(name, driver))
    {
    }
    // Runs also when a failed ASSERT leaves the test early, so the next test finds the table as it
    // was.
    ~ScopedDriver() { MP_SetKernelDriverForTest(m_name, m_old); }

private:
    const char* m_name;
    MP_KernelDriver m_old;
};

std::unique_ptr<MP_Params> makeParams()
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    return params;
}

// Fills the three channels of each pixel from a linear congruential generator with a fixed seed,
// so equal sizes give equal images in every run. The upper 16 bits of the state are used; the
// first value is 40352.
std::vector<unsigned short> makeImage(int width, int height)
{
    std::vector<unsigned short> image(static_cast<size_t>(width) * height * 3);
    unsigned seed = 12345;
    for (auto& v : image)
    {
        seed = seed * 214013u + 2531011u;
        v = static_cast<unsigned short>(seed >> 16);
    }
    return image;
}

class Dispatcher : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToStaticValues();
        g_call = {};
        // No test passes 99, so finding its own values here later proves that the call stored
        // them.
        _category = 99;
        _progressstart = 99.0f;
        _progressdelta = 99.0f;
    }
    void TearDown() override
    {
        // The handler is global and would otherwise go on receiving the messages of later tests.
        C_SetMessageHandler(nullptr);
        MP_ResetSettingsToStaticValues();
    }
};

TEST_F(Dispatcher, TableHoldsEveryKernelOnceAndNoNameIsAPrefixOfAnother)
{
    // Fatal, because the index checks below rely on this count: 0 to 297 are valid, and -1 and 298
    // lie just outside.
    ASSERT_EQ(MP_UI_getKernelCount(), 298);
    std::set<std::string> names;
    for (int i = 0; i < MP_UI_getKernelCount(); ++i)
    {
        const std::string name = MP_UI_getKernelName(i);
        // A search with rfind from position 0 can match only at the start, so 0 means the name has
        // the prefix.
        EXPECT_EQ(name.rfind("MP_calcPixel", 0), 0u) << name;
        EXPECT_LE(name.size(), size_t{MP_MAX_KERNELNAME});
        EXPECT_TRUE(names.insert(name).second) << "repeated: " << name;
        EXPECT_EQ(MP_UI_isKernelKnown(name.c_str()), 1) << name;
    }
    EXPECT_EQ(MP_UI_getKernelName(-1), nullptr);
    EXPECT_EQ(MP_UI_getKernelName(298), nullptr);
    // In a sorted set a name that is a prefix of others sorts right before them.
    for (auto it = names.begin(); std::next(it) != names.end(); ++it)
        EXPECT_NE(std::next(it)->rfind(*it, 0), 0u) << *it << " is a prefix of " << *std::next(it);
    // The black-and-white-point kernels begin with a lower-case word.
    for (const char* name : {"MP_calcPixelbwpoint", "MP_calcPixelmanualbwpoint", "MP_calcPixelautomaticbwpoint",
                             "MP_calcPixelpercentbwpoint", "MP_calcPixelManualRGBpoint"})
        EXPECT_EQ(MP_UI_isKernelKnown(name), 1) << name;
    // The lookup minds the case: the same name with a small m was found just above.
    EXPECT_EQ(MP_UI_isKernelKnown("MP_calcPixelManualbwpoint"), 0);
}

TEST_F(Dispatcher, RunsTheDriverOfTheNameWithItsArgumentsUnchanged)
{
    ScopedDriver driver("MP_calcPixelNegative", recordingDriver);
    auto params = makeParams();
    auto image = makeImage(4, 3);
    const auto before = image;

    // In place: source and destination are the same buffer and pass as they are.
    const int result = MP_UI_executeKernel("MP_calcPixelNegative", 4, 3, image.data(), image.data(), 6, 2,
                                           params.get(), 5, 0.25f, 0.5f);
    EXPECT_EQ(result, MP_OUTOFMEMORY); // the driver's own code comes back unchanged
    EXPECT_EQ(g_call.count, 1);
    EXPECT_EQ(g_call.width, 4u);
    EXPECT_EQ(g_call.height, 3u);
    EXPECT_EQ(g_call.source, image.data());
    EXPECT_EQ(g_call.dest, image.data());
    // The two sizes differ, 6 and 2, so a mix-up of them on the way would show.
    EXPECT_EQ(g_call.srcBpp, 6u);
    EXPECT_EQ(g_call.dstBpp, 2u);
    EXPECT_EQ(g_call.params, params.get());
    EXPECT_EQ(_category, 5);
    EXPECT_FLOAT_EQ(_progressstart, 0.25f);
    EXPECT_FLOAT_EQ(_progressdelta, 0.5f);
    EXPECT_EQ(image, before);
    EXPECT_EQ(MP_UI_isKernelBuilt("MP_calcPixelNegative"), 1);
}

TEST_F(Dispatcher, NullBufferReturnsZeroPointerAfterStoringTheProgressRange)
{
    ScopedDriver driver("MP_calcPixelNegative", recordingDriver);
    auto params = makeParams();
    auto image = makeImage(4, 3);
    struct Case
    {
        const char* name;
        bool nullSource;
    };
    // The buffers are checked before the name, so an unknown name gives -2 too.
    for (const Case& c : {Case{"MP_calcPixelNegative", false}, Case{"MP_calcPixelNegative", true},
                          Case{"MP_calcPixelNoSuchKernel", false}})
    {
        // The previous pass left 3 here, so the mark is set again to show that this pass stores
        // the category too.
        _category = 99;
        unsigned short* source = c.nullSource ? nullptr : image.data();
        unsigned short* dest = c.nullSource ? image.data() : nullptr;
        EXPECT_EQ(MP_UI_executeKernel(c.name, 4, 3, source, dest, 6, 6, params.get(), 3, 0.1f, 0.2f),
                  MP_ZEROPOINTER)
            << c.name;
        EXPECT_EQ(_category, 3);
        EXPECT_FLOAT_EQ(_progressstart, 0.1f);
        EXPECT_FLOAT_EQ(_progressdelta, 0.2f);
    }
    EXPECT_EQ(g_call.count, 0);
}

TEST_F(Dispatcher, UnknownNamesRunNothingAndSaySo)
{
    auto params = makeParams();
    auto image = makeImage(4, 3);
    const auto before = image;
    // 20 + 300 = 320 characters, which is more than the whole message may hold below, so the name
    // cannot be printed in full.
    const std::string tooLong = "MP_calcPixelNegative" + std::string(300, 'x');
    const std::string exactlyMaxLength(MP_MAX_KERNELNAME, 'x');
    // The names cover wrong case, a trailing space, empty, overlong and null. The null needs its
    // cast because all elements of the list must have the same type. Both strings live outside the
    // loop, which keeps their c_str pointers valid.
    for (const char* name : {"MP_calcPixelAddframe", "MP_calcPixelTMmean", "", "MP_calcPixelNegative ",
                             "MP_calcPixel3duv", "MP_calcPixel3drotation", tooLong.c_str(),
                             exactlyMaxLength.c_str(), static_cast<const char*>(nullptr)})
    {
        MP_UI_SetShowExecuteKernelOutput(1);
        testing::internal::CaptureStdout();
        EXPECT_EQ(MP_UI_executeKernel(name, 4, 3, image.data(), image.data(), 6, 6, params.get(), 1, 0.0f, 1.0f),
                  MP_UNKNOWNKERNEL)
            << (name ? name : "(null)");
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.rfind("MP_UI_executeKernel: unknown kernel ", 0), 0u) << out;
        EXPECT_LE(out.size(), 300u);
        EXPECT_EQ(MP_UI_isKernelKnown(name), 0);
        EXPECT_EQ(MP_UI_isKernelBuilt(name), 0);

        // The same call again with output off: the result is no different, but nothing may be
        // printed.
        MP_UI_SetShowExecuteKernelOutput(0);
        testing::internal::CaptureStdout();
        MP_UI_executeKernel(name, 4, 3, image.data(), image.data(), 6, 6, params.get(), 1, 0.0f, 1.0f);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
    EXPECT_EQ(image, before);
    // Setting a driver under an unknown name returns null and adds no entry, as the next check
    // confirms.
    EXPECT_EQ(MP_SetKernelDriverForTest("MP_calcPixelAddframe", recordingDriver), nullptr);
    EXPECT_EQ(MP_UI_isKernelKnown("MP_calcPixelAddframe"), 0);
}

TEST_F(Dispatcher, KnownKernelWithoutDriverReportsNotBuilt)
{
    // Empties the entry whether or not the build has a driver for it, so the outcome does not
    // depend on the build.
    ScopedDriver driver("MP_calcPixelAddFrame", nullptr);
    auto params = makeParams();
    auto image = makeImage(4, 3);
    const auto before = image;
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelAddFrame", 4, 3, image.data(), image.data(), 6, 6, params.get(), -1,
                                  0.0f, 0.0f),
              MP_KERNELNOTBUILT);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "MP_UI_executeKernel: kernel not built MP_calcPixelAddFrame\r\n");
    EXPECT_EQ(image, before);
    EXPECT_EQ(MP_UI_isKernelKnown("MP_calcPixelAddFrame"), 1);
    EXPECT_EQ(MP_UI_isKernelBuilt("MP_calcPixelAddFrame"), 0);
}

TEST_F(Dispatcher, BuiltKernelsCanBeListed)
{
    auto builtNames = [] {
        std::set<std::string> built;
        for (int i = 0; i < MP_UI_getKernelCount(); ++i)
            if (MP_UI_isKernelBuilt(MP_UI_getKernelName(i)))
                built.insert(MP_UI_getKernelName(i));
        return built;
    };
    auto before = builtNames();
    // The build may or may not have a driver here. Without this name the set is the right baseline
    // for both blocks below.
    before.erase("MP_calcPixelColorMix");
    {
        // The inner block ends this replacement before the next one begins, so each starts from
        // the original entry.
        ScopedDriver driver("MP_calcPixelColorMix", recordingDriver);
        auto expected = before;
        expected.insert("MP_calcPixelColorMix");
        EXPECT_EQ(builtNames(), expected);
    }
    {
        ScopedDriver driver("MP_calcPixelColorMix", nullptr);
        EXPECT_EQ(builtNames(), before);
    }
}

TEST_F(Dispatcher, StripeKernelGivesTheSameResultOnOneAndEightThreads)
{
    ScopedDriver driver("MP_calcPixelNegative", stripeKernel);
    C_SetMessageHandler(recordMessage);
    auto params = makeParams();
    params->p[0][0] = 0.7f;
    // 53 rows do not divide evenly by 8, so the stripes cannot all have the same height.
    const int width = 37, height = 53;
    const auto source = makeImage(width, height);

    std::vector<std::vector<unsigned short>> results;
    for (int threads : {1, 8})
    {
        MP_UI_SetIdealThreadCount(threads);
        std::vector<unsigned short> dest(source.size(), 0);
        g_lastProgress = -1.0f;
        // The cast is needed because the interface takes a non-const source; stripeKernel only
        // reads it.
        EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelNegative", width, height,
                                      const_cast<unsigned short*>(source.data()), dest.data(), 6, 6, params.get(), 2,
                                      0.25f, 0.5f),
                  MP_SUCCESS);
        EXPECT_EQ(g_lastCategory, 2);
        EXPECT_FLOAT_EQ(g_lastProgress, 0.75f);
        results.push_back(dest);
    }
    ASSERT_EQ(results[0].size(), results[1].size());
    EXPECT_TRUE(results[0] == results[1]);
    // Every row was written, the last stripe's included.
    const float v = source.back() * MP_INV65535;
    // Repeats the kernel's float expression, truncation included, so the values can be compared
    // exactly. Two results that both lacked the last row would still equal each other, which is
    // why one value is checked on its own.
    EXPECT_EQ(results[1].back(), static_cast<unsigned short>((v + (1.0f - 2.0f * v) * 0.7f) * 65535.0f));
}

} // namespace
