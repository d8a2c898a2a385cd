#include "MP_blur.h"

#include "MP_blur_box.h"
#include "MP_settings.h"

#include <cmath>
#include <cstring>

using namespace mp_box;

namespace {

// The unit's block of step variables: one blur of this unit runs at a time.
MP_BoxStepVars TaskParamsV;

float float3VerticalScale(int r)
{
    const float f = static_cast<float>(2 * r + 1);
    return (1.0f / f) / f;
}

float float1Scale(int r)
{
    return 1.0f / (static_cast<float>(r) * 2.0f + 1.0f);
}

// The task-pool blurs of the layouts with a banded pass.
template <typename L>
constexpr Blur bandedBlur(TaskFunc horizontal, TaskFunc vertical)
{
    return Blur{horizontal, vertical,       L::nch * sizeof(typename L::Acc), false,
                nullptr,    Exec::TaskPool, &bandHalo<L>,                     &bandPass<L>,
                &BandArea<L>::bytes};
}

const Blur kGrey16 = [] {
    Blur b = bandedBlur<Grey16>(&MP_hor_BlurUnsignedShortBufferKernelSize, &MP_vert_BlurUnsignedShortBufferKernelSize);
    b.narrowHorizontal = &narrowHorizontalStep<Grey16>;
    b.narrowVertical = &narrowVerticalStep<Grey16>;
    return b;
}();
const Blur kSigned16 =
    bandedBlur<Signed16>(&MP_hor_BlurSignedShortBufferKernelSize, &MP_vert_BlurSignedShortBufferKernelSize);
const Blur kRgb48 =
    bandedBlur<Rgb48>(&MP_hor_BlurUnsignedShort3BufferKernelSize, &MP_vert_BlurUnsignedShort3BufferKernelSize);
const Blur kRgb48RB = {&MP_hor_BlurUnsignedShort3RBBufferKernelSize, &MP_vert_BlurUnsignedShort3RBBufferKernelSize,
                       2 * sizeof(Rgb48RB::Acc), false, nullptr, Exec::TaskPool};
// The float RGB steps take their factors from the unit's step variables; the
// horizontal one writes raw sums, so only the vertical factor is set.
const Blur kFloat3 = {&MP_hor_BlurFloat3BufferKernelSize, &MP_vert_BlurFloat3BufferKernelSize,
                      3 * sizeof(Float3::Acc), false, &float3VerticalScale, Exec::TaskPool};
const Blur kFloat1Serial = blurOf<Float1, Clamp, Out::Scaled, Out::ScaledNonNeg>(Exec::CallingThread, &float1Scale);
const Blur kSigned16Serial = blurOf<Signed16, Clamp, Out::Fixed, Out::Fixed>(Exec::CallingThread);
const Blur kSigned16Wrap = blurOf<Signed16, Wrap, Out::Fixed, Out::Fixed>(Exec::CallingThread);
const Blur kGrey16Wrap = blurOf<Grey16, Wrap, Out::Fixed, Out::Fixed>(Exec::CallingThread);

size_t pictureBytes(int width, int height, size_t pixelBytes)
{
    return MP_ArrayBytes(static_cast<size_t>(width), static_cast<size_t>(height), pixelBytes);
}

// Bytes of the bands' work areas for a banded run of `plan`, or 0 when the
// blur has no banded pass or its windows' sums could leave 32 bits. Every
// pass after the first reads its own destination, so a halo is needed then
// as for a blur in place.
size_t bandedBytes(const Blur& blur, const PassPlan& plan, int width, int bands, bool inPlace)
{
    if (!blur.bandBody)
        return 0;
    int rMax = 0;
    long long passes = 0;
    for (int k = 0; k < plan.runs; ++k) {
        rMax = plan.run[k].radius > rMax ? plan.run[k].radius : rMax;
        passes += plan.run[k].passes;
    }
    if (2LL * rMax + 1 > 65535)
        return 0;
    const size_t per = blur.bandAreaBytes(width, rMax, inPlace || passes > 1);
    return MP_ArrayBytes(per, static_cast<size_t>(bands), 1);
}

// Every pass of `plan` with both steps in bands of rows: see bandPass. A
// blur in place first copies what each band reads of its neighbours (the
// only round that yields to a cancel request then); out of place the first
// pass yields before it starts. From the first write on, the blur finishes.
int runBanded(const Blur& blur, const PassPlan& plan, int width, int height, const void* src, void* dst,
              void* scratch, size_t bandBytes, int bands, bool lastWriteBack)
{
    MP_BoxStepVars& v = TaskParamsV;
    const void* in = src;
    bool first = true;
    for (int k = 0; k < plan.runs; ++k)
        for (long long i = 0; i < plan.run[k].passes; ++i) {
            const int r = plan.run[k].radius;
            v = MP_BoxStepVars{width, height, r, in, dst, nullptr, 65536 / (2 * r + 1), 1.0f};
            v.scratch = scratch;
            v.bandBytes = bandBytes;
            v.inPlace = in == dst;
            v.writeBack = lastWriteBack && k == plan.runs - 1 && i == plan.run[k].passes - 1;
            if (v.inPlace) {
                const int rc = MP_RunStripes(blur.haloBody, &v, 0, height, bands,
                                             first ? MP_STRIPES_STOP : MP_STRIPES_COMPLETE);
                if (rc != MP_SUCCESS)
                    return rc;
            }
            const int rc = MP_RunStripes(blur.bandBody, &v, 0, height, bands,
                                         first && !v.inPlace ? MP_STRIPES_FINISH : MP_STRIPES_COMPLETE);
            if (rc != MP_SUCCESS)
                return rc;
            in = dst;
            first = false;
        }
    return MP_SUCCESS;
}

// Runs `plan` with a work buffer: the caller's (NoAlloc) or one allocated for
// the call. A plan without passes writes nothing, except that the copying
// drivers make a separate destination a copy of the source.
//
// Blurs with a banded pass run it when the bands' work areas fit in the
// caller's work buffer, or else in an allocation no larger than the picture
// (or 16 MiB for small pictures); very wide windows on short pictures keep
// the two separate steps, whose work buffer does not grow with the radius.
// Both give the same result.
//
// lastWriteBack (banded unsigned 16-bit blurs only): the last pass writes
// every sample through the 0..1 round trip of rowWriteBack; *mapped says
// whether it did (not for an empty plan or the two-step fallback).
int blurWith(const Blur& blur, const PassPlan& plan, int width, int height, const void* src, void* dst,
             size_t pixelBytes, void* callerWork, bool copyWhenEmpty, bool lastWriteBack = false,
             bool* mapped = nullptr)
{
    if (mapped)
        *mapped = false;
    if (!src || !dst)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (plan.empty()) {
        if (copyWhenEmpty && src != dst)
            std::memcpy(dst, src, pictureBytes(width, height, pixelBytes));
        return MP_SUCCESS;
    }
    const size_t picture = pictureBytes(width, height, pixelBytes);
    // Two bands a thread: the pool hands them out as threads come free, so
    // one thread slowed by other programs delays a pass by half a band, not
    // a whole one (worth about 15 % at 8 threads on a busy machine), for a
    // little more work at the bands' edges.
    const int threads = MP_LightStripeCount();
    const int bands = threads > 1 ? 2 * threads : 1;
    const size_t banded = bandedBytes(blur, plan, width, bands, src == dst);
    if (banded > 0 && banded != SIZE_MAX) {
        constexpr size_t kSmall = size_t(16) << 20;
        const bool fitsCaller = callerWork && banded <= picture &&
                                reinterpret_cast<uintptr_t>(callerWork) % alignof(uint32_t) == 0;
        if (fitsCaller || (!callerWork && banded <= (picture > kSmall ? picture : kSmall))) {
            void* scratch = fitsCaller ? callerWork : MP_malloc(banded);
            if (!scratch)
                return MP_OUTOFMEMORY;
            const int rc =
                runBanded(blur, plan, width, height, src, dst, scratch, banded / bands, bands, lastWriteBack);
            if (mapped)
                *mapped = lastWriteBack;
            if (!fitsCaller)
                std::free(scratch);
            return rc;
        }
    }
    void* work = callerWork ? callerWork : MP_malloc(picture);
    if (!work)
        return MP_OUTOFMEMORY;
    const int rc = MP_BoxRunPasses(blur, plan, width, height, src, dst, work, TaskParamsV);
    if (!callerWork)
        std::free(work);
    return rc;
}

// Passes of the single-threaded parameter variants: trunc(p0 / p1) in
// trunc(p1) passes, the quotient taken in single precision.
PassPlan parameterSplit(const MP_Params* params, int width)
{
    PassPlan plan;
    const float p0 = params->p[0][0];
    const float p1 = params->p[1][0];
    if (!(p1 >= 1.0f))
        return plan;
    const float r = p0 / p1;
    // Limited before the conversion, which is undefined for huge values.
    const float limit = static_cast<float>(width);
    const long long radius = r >= limit ? width : (r > 0.0f ? static_cast<long long>(r) : 0);
    const long long passes = p1 >= 1e18f ? 1000000000000000000LL : static_cast<long long>(p1);
    plan.add(radius, passes, width);
    return plan;
}

long long truncatedCount(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 1e18f ? 1000000000000000000LL : static_cast<long long>(v);
}

// One RGB48 step from source straight into destination. In place the source
// is copied first, since a step reads samples it has already overwritten.
int singleRgb48Step(bool horizontal, int radius, int limit, int width, int height, const unsigned short* src,
                    unsigned short* dst)
{
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    if (!src || !dst)
        return MP_ZEROPOINTER;
    if (radius > limit)
        radius = limit;
    if (radius <= 0)
        return MP_SUCCESS;
    const size_t bytes = pictureBytes(width, height, 6);
    unsigned short* copy = nullptr;
    if (src == dst) {
        copy = static_cast<unsigned short*>(MP_malloc(bytes));
        if (!copy)
            return MP_OUTOFMEMORY;
        std::memcpy(copy, src, bytes);
        src = copy;
    }
    Rgb48::Acc* acc = nullptr;
    if (!horizontal) {
        acc = static_cast<Rgb48::Acc*>(MP_malloc(MP_ArrayBytes(static_cast<size_t>(width), 3, sizeof(Rgb48::Acc))));
        if (!acc) {
            std::free(copy);
            return MP_OUTOFMEMORY;
        }
    }
    TaskParamsV = MP_BoxStepVars{width, height, radius, src, dst, acc, 65536 / (2 * radius + 1), 1.0f};
    // One step is the whole operation: a cancel is honoured before it starts,
    // never half way.
    const int rc = horizontal ? MP_RunStripes(&MP_hor_BlurUnsignedShort3BufferKernelSize, &TaskParamsV, 0, height,
                                              MP_StripeCount(), MP_STRIPES_FINISH)
                              : MP_RunStripes(&MP_vert_BlurUnsignedShort3BufferKernelSize, &TaskParamsV, 0, width,
                                              MP_StripeCount(), MP_STRIPES_FINISH);
    std::free(acc);
    std::free(copy);
    return rc;
}

// A step's stripes: rows of a horizontal step, columns of a vertical one.
int runStep(TaskFunc body, MP_BoxStepVars& vars, int count, Exec exec, MP_StripeCancel onCancel)
{
    if (exec == Exec::TaskPool)
        return MP_RunStripes(body, &vars, 0, count, MP_StripeCount(), onCancel);
    TaskFuncParams tp{};
    tp.y_start = 0;
    tp.y_end = count;
    tp.thread_count = 1;
    tp.variables = &vars;
    body(tp);
    return MP_SUCCESS;
}

} // namespace

int MP_BoxRunPasses(const Blur& blur, const PassPlan& plan, int width, int height, const void* src, void* dst,
                    void* work, MP_BoxStepVars& vars)
{
    void* acc = MP_malloc(MP_ArrayBytes(static_cast<size_t>(width), blur.accBytesPerColumn, 1));
    if (!acc)
        return MP_OUTOFMEMORY;
    const void* in = src;
    bool first = true;
    auto pass = [&](int r) {
        vars.width = width;
        vars.height = height;
        vars.radius = r;
        vars.g = 65536 / (blur.twoR ? 2 * r : 2 * r + 1);
        vars.scale = blur.scaleOf ? blur.scaleOf(r) : 1.0f;
        vars.acc = acc;
        vars.src = in;
        vars.dst = work;
        const bool narrow = blur.narrowHorizontal && 2LL * r + 1 <= 65535;
        const int rc = runStep(narrow ? blur.narrowHorizontal : blur.horizontal, vars, height, blur.exec,
                               first ? MP_STRIPES_STOP : MP_STRIPES_COMPLETE);
        if (rc != MP_SUCCESS)
            return rc;
        vars.src = work;
        vars.dst = dst;
        runStep(narrow ? blur.narrowVertical : blur.vertical, vars, width, blur.exec, MP_STRIPES_COMPLETE);
        in = dst;
        first = false;
        return MP_SUCCESS;
    };
    int rc = MP_SUCCESS;
    for (int k = 0; k < plan.runs && rc == MP_SUCCESS; ++k)
        for (long long i = 0; i < plan.run[k].passes && rc == MP_SUCCESS; ++i)
            rc = pass(plan.run[k].radius);
    std::free(acc);
    return rc;
}

extern "C" {

void MP_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams p) { horizontalStep<Grey16, Clamp, Out::Fixed, false>(p); }
void MP_hor_BlurSignedShortBufferKernelSize(TaskFuncParams p) { horizontalStep<Signed16, Clamp, Out::Fixed, false>(p); }
void MP_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p) { horizontalStep<Rgb48, Clamp, Out::Fixed, false>(p); }
void MP_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p)
{
    horizontalStep<Rgb48RB, Clamp, Out::Fixed, false>(p);
}
void MP_hor_BlurFloat3BufferKernelSize(TaskFuncParams p) { horizontalStep<Float3, Clamp, Out::Raw, false>(p); }
void MP_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams p) { verticalStep<Grey16, Clamp, Out::Fixed, false>(p); }
void MP_vert_BlurSignedShortBufferKernelSize(TaskFuncParams p) { verticalStep<Signed16, Clamp, Out::Fixed, false>(p); }
void MP_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p) { verticalStep<Rgb48, Clamp, Out::Fixed, false>(p); }
void MP_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p)
{
    verticalStep<Rgb48RB, Clamp, Out::Fixed, false>(p);
}
void MP_vert_BlurFloat3BufferKernelSize(TaskFuncParams p) { verticalStep<Float3, Clamp, Out::Scaled, false>(p); }

int MP_MT_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height, const unsigned short* src,
                                            unsigned short* dst, int, int)
{
    return MP_MT_BlurUnsignedShortBufferKernelSizeWork(radius, passes, width, height, src, dst, nullptr);
}

int MP_MT_BlurUnsignedShortBufferKernelSizeWork(int radius, int passes, int width, int height, const unsigned short* src,
                                                unsigned short* dst, unsigned short* work)
{
    PassPlan plan;
    if (radius > 0) {
        const long long p = passes < 1 ? 1 : passes;
        plan = shareSplit(radius, p, (radius + p - 1) / p, width);
    }
    return blurWith(kGrey16, plan, width, height, src, dst, 2, work, false);
}

int MP_MT_BlurSignedShortBufferKernelSize(int radius, int passes, int width, int height, const short* src, short* dst,
                                          int, int)
{
    return blurWith(kSigned16, equalSplit(radius, passes, width), width, height, src, dst, 2, nullptr, false);
}

int MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int radius, int passes, int width, int height,
                                                   const unsigned short* src, unsigned short* dst, int, int,
                                                   unsigned short* work)
{
    if (!work)
        return MP_OUTOFMEMORY;
    return blurWith(kGrey16, equalSplit(radius, passes, width), width, height, src, dst, 2, work, false);
}

int MP_MT_BlurSignedShortBufferKernelSizeNoAlloc(int radius, int passes, int width, int height, const short* src,
                                                 short* dst, int, int, short* work)
{
    if (!work)
        return MP_OUTOFMEMORY;
    return blurWith(kSigned16, equalSplit(radius, passes, width), width, height, src, dst, 2, work, false);
}

int MP_MT_BlurUnsignedShort3BufferKernelSize(int radius, int passes, int width, int height, const unsigned short* src,
                                             unsigned short* dst, int, int)
{
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    return blurWith(kRgb48, equalSplit(radius, passes, width), width, height, src, dst, 6, nullptr, true);
}

int MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(int radius, int passes, int width, int height,
                                                    const unsigned short* src, unsigned short* dst, int, int,
                                                    unsigned short* work)
{
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    if (!work)
        return MP_OUTOFMEMORY;
    return blurWith(kRgb48, equalSplit(radius, passes, width), width, height, src, dst, 6, work, true);
}

int MP_MT_BlurUnsignedShort3BufferKernelSizeWriteBack(int radius, int passes, int width, int height,
                                                      const unsigned short* src, unsigned short* dst,
                                                      unsigned short* work, bool* mapped)
{
    if (mapped)
        *mapped = false;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    if (!work)
        return MP_OUTOFMEMORY;
    return blurWith(kRgb48, equalSplit(radius, passes, width), width, height, src, dst, 6, work, true, true, mapped);
}

int MP_MT_BlurUnsignedShort3RBBufferKernelSize(int radius, int passes, int width, int height,
                                               const unsigned short* src, unsigned short* dst, int, int)
{
    return blurWith(kRgb48RB, equalSplit(radius, passes, width), width, height, src, dst, 6, nullptr, false);
}

int MP_MT_BlurFloat3BufferKernelSize(int radius, int passes, int width, int height, const float* src, float* dst,
                                     int, int)
{
    return blurWith(kFloat3, equalSplit(radius, passes, width), width, height, src, dst, 12, nullptr, false);
}

int MP_BlurFloatBufferKernelSize(int radius, int passes, int width, int height, const float* src, float* dst, int,
                                 int)
{
    return blurWith(kFloat1Serial, equalSplit(radius, passes, width), width, height, src, dst, 4, nullptr, false);
}

int MP_BlurSignedShortBuffer(int width, int height, const short* src, short* dst, int, int, const MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    return blurWith(kSigned16Serial, parameterSplit(params, width), width, height, src, dst, 2, nullptr, false);
}

int MP_BlurSignedShortBufferNoClip(int width, int height, const short* src, short* dst, int, int,
                                   const MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    return blurWith(kSigned16Wrap, parameterSplit(params, width), width, height, src, dst, 2, nullptr, false);
}

int MP_BlurUnsignedShortBufferNoClip(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                                     const MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    const long long e = truncatedCount(params->p[0][0]);
    const long long f = truncatedCount(params->p[1][0]);
    PassPlan plan;
    if (e > 0 && f > 0)
        plan = shareSplit(e, f, (e + 1) / f, width);
    return blurWith(kGrey16Wrap, plan, width, height, src, dst, 2, nullptr, false);
}

int MP_MT_HorBlurUnsignedShort3BufferKernelSize(int radius, int width, int height, const unsigned short* src,
                                                unsigned short* dst, int)
{
    return singleRgb48Step(true, radius, width - 1, width, height, src, dst);
}

int MP_MT_VerBlurUnsignedShort3BufferKernelSize(int radius, int width, int height, const unsigned short* src,
                                                unsigned short* dst, int)
{
    return singleRgb48Step(false, radius, width - 1, width, height, src, dst);
}

int MP_MT_ColumnBlurUnsignedShort3BufferKernelSize(int radius, int width, int height, const unsigned short* src,
                                                   unsigned short* dst, int)
{
    return singleRgb48Step(false, radius, height - 1, width, height, src, dst);
}

} // extern "C"
