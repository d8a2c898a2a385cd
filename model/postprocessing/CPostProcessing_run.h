// The working state of one run of CPostProcessing::Process, shared by the
// processing and the multi-pass schedule units.
#pragma once

#include <cstdlib>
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

