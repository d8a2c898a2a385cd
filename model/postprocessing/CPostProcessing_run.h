// The working state of one run of CPostProcessing::Process, shared by the
// processing and the multi-pass schedule units.
#pragma once

#include <cstdlib>
#include <cstring>
#include <memory>

#include "MP_settings.h"
#include "postprocessing/CPostProcessing.h"

int PP_RunKernel(const char* name, unsigned width, unsigned height, float* src, float* dst, MP_Params* params,
                 int category, float start, float range, bool writeInput, bool readOutput);

// A section title of the timing output, padded with '-' to 67 characters.
void PP_SectionLine(const char* title);

struct ParamsDeleter
{
    void operator()(MP_Params* p) const { std::free(p); }
};
using ParamsPtr = std::unique_ptr<MP_Params, ParamsDeleter>;

inline ParamsPtr newParams()
{
    return ParamsPtr(static_cast<MP_Params*>(std::calloc(1, sizeof(MP_Params))));
}

// Neutral position of the colour-temperature control.
inline constexpr float PP_kNeutralTemperature = 0.35385185f;

// The six curve points at x = 0, 0.2, ..., 1 with the given y values.
inline void PP_SetCurve(float* block, const float (&y)[6])
{
    for (int i = 0; i < 6; ++i) {
        block[2 * i] = 0.2f * static_cast<float>(i);
        block[2 * i + 1] = y[i];
    }
}

// One record for a fixed sequence of kernels run in place on a buffer (the
// optimiser passes, the looks): cleared once, then before each kernel only
// its geometry block, so every other block keeps what an earlier kernel of
// the sequence wrote.
class CPassRecord
{
public:
    CPassRecord(unsigned fullWidth, unsigned fullHeight, unsigned short* buffer, QSize size)
        : m_B(buffer), m_w(size.width()), m_h(size.height())
    {
        if (!m_rec)
            return;
        m_rec->loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanzConvRGB(&m_rec->lumr, &m_rec->lumg, &m_rec->lumb);
        m_rec->kernel_exponent = MP_UI_GetKernelExponent();
        m_rec->previewscalingfactor = MP_UI_GetPreviewScalingFactorFromResolution(
            static_cast<int>(fullWidth), static_cast<int>(fullHeight), m_w, m_h);
    }

    bool valid() const { return m_rec != nullptr && m_B != nullptr; }
    MP_Params* rec() { return m_rec.get(); }
    float* p(int k) { return m_rec->p[k]; }
    float F() const { return m_rec->previewscalingfactor; }

    // Clears the kernel's geometry block (its last control) and runs it in
    // place on the buffer; category -1 reports no progress.
    void run(const char* kernel, int geometryBlock, int category, float start, float range)
    {
        std::memset(m_rec->p[geometryBlock], 0, sizeof(m_rec->p[geometryBlock]));
        runAsIs(kernel, category, start, range);
    }
    // Runs the kernel on the record as it stands.
    void runAsIs(const char* kernel, int category, float start, float range)
    {
        PP_RunKernel(kernel, static_cast<unsigned>(m_w), static_cast<unsigned>(m_h), reinterpret_cast<float*>(m_B),
                     reinterpret_cast<float*>(m_B), m_rec.get(), category, category < 0 ? 0.0f : start,
                     category < 0 ? 0.0f : range, true, true);
    }

private:
    ParamsPtr m_rec = newParams();
    unsigned short* m_B;
    int m_w;
    int m_h;
};

struct CPostProcessing::SRunState
{
    unsigned short* B = nullptr;
    int w = 0;
    int h = 0;
    unsigned int W = 0;
    unsigned int H = 0;
    bool thumbnail = false;
    ParamsPtr rec = newParams();   // the kernel record
    ParamsPtr store = newParams(); // unchanged copy of the operator's groups
    ParamsPtr spare = newParams(); // save/restore and grain record
    unsigned short* inputCopy = nullptr;
    float nActive = 1.0f;
    float done = 0.0f;
    float share = 0.0f;
    int it3 = 0;

    bool valid() const { return rec && store && spare; }

    // One kernel call on B in the argument order of every chain call; a
    // thumbnail run reports no progress.
    void kernel(const char* name, MP_Params* params, float start, float range, bool writeInput, bool readOutput,
                bool categoryNone = false, unsigned short* source = nullptr, bool explicitSource = false)
    {
        const bool quietCall = thumbnail || categoryNone;
        unsigned short* src = explicitSource ? source : B;
        PP_RunKernel(name, static_cast<unsigned>(w), static_cast<unsigned>(h), reinterpret_cast<float*>(src),
                     reinterpret_cast<float*>(B), params, quietCall ? -1 : 5, quietCall ? 0.0f : start,
                     quietCall ? 0.0f : range, writeInput, readOutput);
    }

    void fillHeader(MP_Params* p) const
    {
        p->previewscalingfactor =
            MP_UI_GetPreviewScalingFactorFromResolution(static_cast<int>(W), static_cast<int>(H), w, h);
        MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
        p->kernel_exponent = MP_UI_GetKernelExponent();
        p->loopstep = MP_UI_GetLoopstep();
    }
};

