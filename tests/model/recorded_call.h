// One kernel call of a fixed kernel sequence (optimiser passes, looks) as a
// recording kernel runner saw it, with a copy of its whole record.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "MP_params.h"
#include "postprocessing/CPostProcessing.h"

struct SRecordedCall
{
    std::string name;
    int category = 0;
    float start = 0.0f;
    float range = 0.0f;
    bool inPlace = false;
    int result = 0;
    std::shared_ptr<MP_Params> params;
    float p(int k, int i = 0) const { return params->p[k][i]; }
};

// The six curve points of a block: x = 0, 0.2, ..., 1 with the given y.
inline void expectCurve(const SRecordedCall& c, int block, std::initializer_list<float> y)
{
    int i = 0;
    for (float v : y) {
        EXPECT_FLOAT_EQ(c.p(block, 2 * i), 0.2f * static_cast<float>(i)) << c.name << " x" << i;
        EXPECT_NEAR(c.p(block, 2 * i + 1), v, 1e-6) << c.name << " y" << i;
        ++i;
    }
}

// A kernel runner that records every call into `out`; a call counts as in
// place when it reads and writes `picture`. With `forward` set it also runs
// the engine's kernel and records its result.
inline CPostProcessing::KernelRunner RecordingRunner(std::vector<SRecordedCall>& out,
                                                     std::vector<unsigned short>& picture, const bool& forward)
{
    return [&out, &picture, &forward](const char* name, unsigned w, unsigned h, float* src, float* dst, unsigned sb,
                                      unsigned db, MP_Params* params, int category, float start, float range,
                                      bool wi, bool ro) {
        SRecordedCall c;
        c.name = name;
        c.category = category;
        c.start = start;
        c.range = range;
        c.inPlace = src == dst && src == reinterpret_cast<float*>(picture.data());
        c.params = std::make_shared<MP_Params>(*params);
        if (forward)
            c.result = CPostProcessing::DefaultKernelRunner(name, w, h, src, dst, sb, db, params, category, start,
                                                            range, wi, ro);
        out.push_back(c);
        return c.result;
    };
}
