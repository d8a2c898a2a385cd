// The shared device functions of the kernel source against their host twins:
// blend modes with opacity, geometry-mask weights on a stripe window, the
// bilinear samplers, the curve through six points and the colour of a light
// temperature.
#include "opencl_test_support.h"

#include "MP_blend.h"
#include "MP_calc_sp_draw.h"
#include "MP_geometry.h"
#include "MP_interpol.h"
#include "MP_params.h"
#include "MP_spline.h"
#include "../engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// One kernel for each function under test, with one work item per sample. The strides here must
// match those of the tests: blendProbe reads 8 floats and writes 3, samplerProbe reads 2 and
// writes 6, curveProbe writes 4 per item. The text does not compile alone; it calls functions and
// uses STRUCTTYPE from the kernel source it is built with.
const char* const kFunctionProbes = R"CL(
__kernel void blendProbe(__global const float* in, __global float* out, const int count)
{
    const int i = get_global_id(0);
    const int type = (int)in[8 * i];
    const float3 s = (float3)(in[8 * i + 1], in[8 * i + 2], in[8 * i + 3]);
    const float3 e = (float3)(in[8 * i + 4], in[8 * i + 5], in[8 * i + 6]);
    const float3 r = MP_calcLayerMethodOpacity(type, s, e, in[8 * i + 7]);
    out[3 * i] = r.x;
    out[3 * i + 1] = r.y;
    out[3 * i + 2] = r.z;
}

__kernel void geometryProbe(const uint sizex, const uint sizey, STRUCTTYPE Params* params, __global float* out)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    out[y * sizex + x] = MP_calcGeometryMethodOpacity(x, y + params->y_offset, 3, params);
}

// Position i of `at` sampled clamped and wrapped round.
__kernel void samplerProbe(const int w, const int h, __global const ushort* picture, __global const float* at,
                           __global float* out)
{
    const int i = get_global_id(0);
    const float4 c = MP_tex2D16intBilinear(picture, w, h, at[2 * i], at[2 * i + 1]);
    const float4 s = MP_tex2D16intBilinearSeemless(picture, w, h, at[2 * i], at[2 * i + 1]);
    out[6 * i] = c.x;
    out[6 * i + 1] = c.y;
    out[6 * i + 2] = c.z;
    out[6 * i + 3] = s.x;
    out[6 * i + 4] = s.y;
    out[6 * i + 5] = s.z;
}

// The curve of the six points in `points` at x = i / 64, clamped, and the
// light of i x 250 K.
__kernel void curveProbe(__global const float* points, __global float* out)
{
    const int i = get_global_id(0);
    __global const float* c = points;
    out[4 * i] = MP_cubicSpline(1, (float)i / 64.0f - 0.1f, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                                c[7], c[9], c[11]);
    const float3 t = GetRGBFromTemperatur((float)i * 250.0f);
    out[4 * i + 1] = t.x;
    out[4 * i + 2] = t.y;
    out[4 * i + 3] = t.z;
}
)CL";

// Builds the probes afresh for each test and owns what the tests allocate. A test creates its
// kernel, takes buffers from buffer(), sets the arguments, then calls launch() and read(); it
// releases just the kernel itself, since buffers and program go in TearDown, also after an
// assertion has left the test early.
class OpenCLDeviceFunctions : public OpenCLDeviceTest
{
protected:
    void SetUp() override
    {
        OpenCLDeviceTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // build below would still run.
        if (IsSkipped())
            return;
        m = OpenCLManager::getInstance();
        m_program = buildWithKernelSource(kFunctionProbes);
        // A fatal failure here keeps the test body from running, but TearDown still runs, hence
        // its check of m_program.
        ASSERT_NE(m_program, nullptr);
    }
    void TearDown() override
    {
        // Empty after a skipped SetUp, so the loop then does nothing.
        for (cl_mem b : m_buffers)
            clReleaseMemObject(b);
        if (m_program)
            clReleaseProgram(m_program);
        OpenCLDeviceTest::TearDown();
    }

    // With data the buffer is an input for the kernel, filled during this call, so the caller's
    // memory may change or go afterwards. With null it is a read-write buffer of undefined
    // content, for kernels that write every element that is read back. The size is in bytes,
    // unlike the count of read().
    cl_mem buffer(size_t bytes, const void* data)
    {
        cl_int status = CL_SUCCESS;
        // The API takes a non-const pointer, but CL_MEM_COPY_HOST_PTR just reads from it, which
        // makes the const_cast harmless.
        cl_mem b = clCreateBuffer(m->cpu_context, data ? CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR : CL_MEM_READ_WRITE,
                                  bytes, const_cast<void*>(data), &status);
        EXPECT_EQ(status, CL_SUCCESS);
        m_buffers.push_back(b);
        return b;
    }

    // Runs the kernel over `global` and waits for its end. All arguments must be set before. The
    // assertions leave this helper, not the calling test, which goes on to read and compare.
    void launch(cl_kernel kernel, cl_uint dims, const size_t* global)
    {
        // No offset and no local size: ids start at 0 and the OpenCL implementation picks the work
        // groups.
        ASSERT_EQ(clEnqueueNDRangeKernel(m->cpu_queue, kernel, dims, nullptr, global, nullptr, 0, nullptr, nullptr),
                  CL_SUCCESS);
        ASSERT_EQ(clFinish(m->cpu_queue), CL_SUCCESS);
    }

    // Copies the first `count` elements (not bytes) of the buffer to the host. The read blocks, so
    // the vector is filled on return. The check is an EXPECT because an ASSERT cannot stand in a
    // function that returns a value.
    template <typename T>
    std::vector<T> read(cl_mem b, size_t count)
    {
        std::vector<T> v(count);
        EXPECT_EQ(clEnqueueReadBuffer(m->cpu_queue, b, CL_TRUE, 0, count * sizeof(T), v.data(), 0, nullptr, nullptr),
                  CL_SUCCESS);
        return v;
    }

    // Set in SetUp after the base class is ready, and not released here.
    OpenCLManager* m = nullptr;
    cl_program m_program = nullptr;
    // Each buffer made by buffer(), released in TearDown.
    std::vector<cl_mem> m_buffers;
};

// Cuts off the fraction and does not clamp: 0.5 gives 32767.5 and so 32767. Two nearly equal
// floats on either side of a whole number, such as 32767.99 and 32768.01, therefore land one step
// apart, which the tolerance of one step has to allow for too.
int to16(float v)
{
    return static_cast<int>(v * 65535.0f);
}

// Every blend mode number (known and unknown), at full and partial opacity,
// over colours that cross the modes' case splits: the 16-bit results agree
// within one step (the device may fuse multiply-adds).
TEST_F(OpenCLDeviceFunctions, BlendModesMatchHost)
{
    const float colours[][3] = {{0.0f, 0.0f, 0.0f},  {1.0f, 1.0f, 1.0f},  {0.2f, 0.5f, 0.8f}, {0.9f, 0.1f, 0.4f},
                                {0.5f, 0.5f, 0.5f},  {0.3f, 0.3f, 0.31f}, {0.75f, 0.6f, 0.05f}, {0.45f, 0.9f, 0.7f}};
    std::vector<float> in;
    // 72 modes x 8 x 8 colour pairs x 2 opacities make 9216 records.
    for (int mode = -1; mode <= 70; ++mode)
        for (const auto& s : colours)
            for (const auto& e : colours)
                for (float opacity : {1.0f, 0.35f}) {
                    // The record blendProbe unpacks: mode, three channels of the first colour,
                    // three of the second, opacity. The mode travels as a float, which holds such
                    // small whole numbers exactly, and is cast back to int on both sides.
                    const float rec[8] = {static_cast<float>(mode), s[0], s[1], s[2], e[0], e[1], e[2], opacity};
                    in.insert(in.end(), rec, rec + 8);
                }
    const cl_int count = static_cast<cl_int>(in.size() / 8);
    cl_int status = CL_SUCCESS;
    cl_kernel kernel = clCreateKernel(m_program, "blendProbe", &status);
    ASSERT_EQ(status, CL_SUCCESS);
    cl_mem input = buffer(in.size() * sizeof(float), in.data());
    cl_mem output = buffer(static_cast<size_t>(count) * 3 * sizeof(float), nullptr);
    clSetKernelArg(kernel, 0, sizeof input, &input);
    clSetKernelArg(kernel, 1, sizeof output, &output);
    // OpenCL checks the size against the kernel's parameter, so count has to be a cl_int for the
    // kernel's int.
    clSetKernelArg(kernel, 2, sizeof count, &count);
    const size_t global = static_cast<size_t>(count);
    launch(kernel, 1, &global);
    clReleaseKernel(kernel);
    const std::vector<float> got = read<float>(output, global * 3);

    int worst = 0;
    for (size_t i = 0; i < global; ++i) {
        // The host works from the very record the device got, so a difference can come from the
        // calculation alone.
        const float* r = &in[8 * i];
        const MP_RGBf want =
            MP_calcLayerMethodOpacity(static_cast<int>(r[0]), r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
        const float w[3] = {want.r, want.g, want.b};
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(to16(got[3 * i + c]) - to16(w[c]));
            worst = std::max(worst, d);
            EXPECT_LE(d, 1) << "mode " << r[0] << " record " << i << " channel " << c;
        }
    }
    // Goes into the test report on success as well, where a growing difference shows before it
    // breaks the limit.
    RecordProperty("worst16BitDifference", worst);
}

// Mask weights of additive and subtractive sets of several shapes, computed
// on the device for a stripe window (row 0 = image row y_offset), equal the
// host's prepared tables for the same image rows within 1/512.
TEST_F(OpenCLDeviceFunctions, GeometryMatchesHostOnAStripeWindow)
{
    const int width = 97;
    const int height = 83;
    const int offset = 20;
    const int rows = 40;
    auto params = std::make_unique<MP_Params>();
    const float sets[][8] = {
        {1, 0.30f, 0.25f, 0.5f, 0.5f, 1.0f, 0.40f, 0.45f},  // soft ellipse
        {1, 0.20f, 0.40f, 0.9f, 1.0f, 0.8f, 0.75f, 0.60f},  // hard, nearly rectangular
        {2, 0.15f, 0.10f, 0.2f, 0.0f, 0.7f, 0.45f, 0.50f},  // subtractive diamond
        {2, 0.10f, 0.10f, 0.5f, 0.5f, 1.0f, 0.98f, 0.35f},  // at the right edge
    };
    // Fills sets 2 to 5 of block 3, that is floats 16 to 47 (8 x 2 up to 8 x 5 + 7); sets 0 and 1
    // stay zero.
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 8; ++k)
            params->p[3][8 * (i + 2) + k] = sets[i][k];
    params->geometry_needed = 6; // the runner: one more than the last set in use
    // The size of the whole picture, not of the window: the window is given by y_offset and the
    // number of rows launched.
    params->width = width;
    params->height = height;
    // geometryProbe adds this to its row, so its rows 0 to 39 are image rows 20 to 59 of 83.
    params->y_offset = offset;

    // The copy is taken before the preparation, so nothing the host prepares in its record reaches
    // the device, which has to work from the plain settings.
    auto host = std::make_unique<MP_Params>(*params);
    ASSERT_EQ(MP_calcPrepareGeometry(width, height, 3, host.get()), MP_SUCCESS);

    cl_int status = CL_SUCCESS;
    cl_kernel kernel = clCreateKernel(m_program, "geometryProbe", &status);
    ASSERT_EQ(status, CL_SUCCESS);
    // The record goes over byte by byte, so the kernel's Params must lay out its fields just as
    // MP_Params does.
    cl_mem record = buffer(sizeof(MP_Params), params.get());
    cl_mem output = buffer(static_cast<size_t>(width) * rows * sizeof(float), nullptr);
    const cl_uint w = width;
    const cl_uint h = rows;
    clSetKernelArg(kernel, 0, sizeof w, &w);
    clSetKernelArg(kernel, 1, sizeof h, &h);
    clSetKernelArg(kernel, 2, sizeof record, &record);
    clSetKernelArg(kernel, 3, sizeof output, &output);
    // Dimension 0 is x and dimension 1 is y, as the probe's get_global_id calls expect.
    const size_t global[2] = {static_cast<size_t>(width), static_cast<size_t>(rows)};
    launch(kernel, 2, global);
    clReleaseKernel(kernel);
    const std::vector<float> got = read<float>(output, static_cast<size_t>(width) * rows);

    int inside = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) {
            // The host gets the image row itself, while `got` is indexed by the row within the
            // window.
            const float want = MP_calcGeometryMethodOpacity(x, y + offset, width, height, 3, host.get());
            inside += want > 0.0f && want < 1.0f;
            EXPECT_NEAR(got[static_cast<size_t>(y) * width + x], want, 1.0f / 512) << x << "," << y + offset;
        }
    EXPECT_GT(inside, 100); // the window crosses soft edges, not only flat areas
}

// Bilinear samples inside, on the edges, past them and far off, clamped and
// wrapped round: the host's 14-bit arithmetic exactly.
TEST_F(OpenCLDeviceFunctions, BilinearSamplesEqualTheHost)
{
    // Unequal sides, so that swapped width and height would show.
    const int w = 13, h = 9;
    TestNoise noise(3);
    std::vector<unsigned short> picture(static_cast<size_t>(w) * h * 3);
    // Noise over the full 16-bit range makes neighbouring pixels unrelated, so a sample taken from
    // a wrong pixel stands out.
    for (unsigned short& c : picture)
        c = static_cast<unsigned short>(noise.next() % 65536);
    std::vector<float> at;
    // Column 12 is the last one, so 12.5 already reaches past the edge. The far positions need
    // more than one turn to wrap: 40.2 is three widths of 13 plus 1.2, and -200.3 needs sixteen
    // widths to come to 7.7. With six y values this makes 60 positions.
    for (float x : {0.0f, 0.25f, 6.5f, 12.0f, 12.5f, -0.5f, -3.75f, 13.0f, 40.2f, -200.3f})
        for (float y : {0.0f, 4.125f, 8.5f, -1.5f, 9.0f, 31.7f})
            at.insert(at.end(), {x, y});
    const size_t count = at.size() / 2;
    cl_int status = CL_SUCCESS;
    cl_kernel kernel = clCreateKernel(m_program, "samplerProbe", &status);
    ASSERT_EQ(status, CL_SUCCESS);
    cl_mem image = buffer(picture.size() * sizeof(unsigned short), picture.data());
    cl_mem positions = buffer(at.size() * sizeof(float), at.data());
    cl_mem output = buffer(count * 6 * sizeof(float), nullptr);
    clSetKernelArg(kernel, 0, sizeof w, &w);
    clSetKernelArg(kernel, 1, sizeof h, &h);
    clSetKernelArg(kernel, 2, sizeof image, &image);
    clSetKernelArg(kernel, 3, sizeof positions, &positions);
    clSetKernelArg(kernel, 4, sizeof output, &output);
    launch(kernel, 1, &count);
    clReleaseKernel(kernel);
    const std::vector<float> got = read<float>(output, count * 6);
    for (size_t i = 0; i < count; ++i) {
        float c[3], s[3];
        MP_tex2D16intBilinear(w, h, picture.data(), at[2 * i], at[2 * i + 1], &c[0], &c[1], &c[2]);
        MP_tex2D16intBilinearSeemless(w, h, picture.data(), at[2 * i], at[2 * i + 1], &s[0], &s[1], &s[2]);
        for (int k = 0; k < 3; ++k) {
            // Floats 0 to 2 of an item are the clamped sample, 3 to 5 the wrapped one. Both are
            // compared without tolerance.
            EXPECT_EQ(got[6 * i + k], c[k]) << at[2 * i] << "," << at[2 * i + 1];
            EXPECT_EQ(got[6 * i + 3 + k], s[k]) << at[2 * i] << "," << at[2 * i + 1];
        }
    }
}

// The curve through six points over and past 0..1 (two sharing an x; the
// inner x falling and y beyond 0..1, as a curve file may hold them), and the
// light of 0 to 15,750 K: the device computes them as the host does, to the
// last bits of a float.
TEST_F(OpenCLDeviceFunctions, CurveAndLightTemperatureMatchTheHost)
{
    // Each curve is six x, y pairs: x at the even places, y at the odd ones. MP_cubicSpline takes
    // all six x first and then all six y, hence the order of its arguments below.
    const float curves[][12] = {
        {0.0f, 0.1f, 0.3f, 0.6f, 0.3f, 0.2f, 0.7f, 0.95f, 0.85f, 0.4f, 1.0f, 0.9f},
        {0.0f, 0.0f, 0.5f, 1.5f, 0.45f, -0.25f, 0.6f, 0.6f, 0.1f, 0.5f, 1.0f, 1.0f},
        // Six equal y beyond 1, as a curve file may hold them: clamped too.
        {0.0f, 2.0f, 0.2f, 2.0f, 0.4f, 2.0f, 0.6f, 2.0f, 0.8f, 2.0f, 1.0f, 2.0f},
    };
    // Must fit both sweeps of curveProbe: item 0 samples the curve at x = -0.1, before the first
    // point, and item 63 the light at 63 x 250 = 15,750 K.
    const size_t count = 64;
    for (const auto& points : curves) {
        cl_int status = CL_SUCCESS;
        cl_kernel kernel = clCreateKernel(m_program, "curveProbe", &status);
        ASSERT_EQ(status, CL_SUCCESS);
        // `points` is a reference to the array, so sizeof gives all 12 floats (48 bytes); a copy
        // by plain auto would be a pointer and give its size instead.
        cl_mem curve = buffer(sizeof points, points);
        cl_mem output = buffer(count * 4 * sizeof(float), nullptr);
        clSetKernelArg(kernel, 0, sizeof curve, &curve);
        clSetKernelArg(kernel, 1, sizeof output, &output);
        launch(kernel, 1, &count);
        clReleaseKernel(kernel);
        const std::vector<float> got = read<float>(output, count * 4);
        const float* c = points;
        for (size_t i = 0; i < count; ++i) {
            // The same float expression as in curveProbe, so both sides start from the same x.
            const float x = static_cast<float>(i) / 64.0f - 0.1f;
            EXPECT_NEAR(got[4 * i], MP_cubicSpline(1, x, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7],
                                                   c[9], c[11]),
                        1e-6f)
                << c[3] << " at " << x;
            float t[3];
            MP_UI_GetRGBFromTemperatur(&t[0], &t[1], &t[2], static_cast<float>(i) * 250.0f);
            // The light follows the curve value in the item's four floats, hence the 1 + k.
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(got[4 * i + 1 + k], t[k], 2e-6f) << i * 250 << " K";
        }
    }
}

} // namespace
