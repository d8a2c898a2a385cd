// One QCoreApplication for the model tests: queued signals (progress
// window updates) need an event dispatcher on the main thread.
#pragma once

#include <QCoreApplication>

inline QCoreApplication& ModelTestApp()
{
    static int argc = 1;
    static char name[] = "test_model";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return app ? *app : *QCoreApplication::instance();
}

#include "MP_calc.h"
#include "MP_catalogue.h"
#include "MP_settings.h"
#include "postprocessing/CPostProcessing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The engine is started once per test program, as the application does.
inline void ModelEngineInit()
{
    static bool started = [] {
        MP_UI_Init("", 2);
        return true;
    }();
    (void)started;
}

// One kernel call as the chain made it.
struct SKernelCall
{
    std::string name;
    bool writeInput = false;
    bool readOutput = false;
    int category = 0;
    float start = 0.0f;
    float range = 0.0f;
    int calcForceMode = 0;
    bool sourceIsDestination = true;
    bool needed = true;
    float p00 = 0.0f;
    float p01 = 0.0f;
    float p10 = 0.0f;
    float p31 = 0.0f;
};

// Starts each case from the static engine settings with a recording kernel
// runner; `forward` makes the recorder also run the real kernel.
class ChainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModelTestApp();
        ModelEngineInit();
        MP_ResetSettingsToStaticValues();
        MP_UI_SetShowExecuteKernelOutput(0);
        CPostProcessing::SetHost(nullptr);
        CPostProcessing::SetKernelRunner([this](const char* name, unsigned w, unsigned h, float* src, float* dst,
                                                unsigned sb, unsigned db, MP_Params* params, int category,
                                                float start, float range, bool wi, bool ro) {
            SKernelCall c;
            c.name = name;
            c.writeInput = wi;
            c.readOutput = ro;
            c.category = category;
            c.start = start;
            c.range = range;
            c.calcForceMode = MP_UI_GetCalcForceMode();
            c.sourceIsDestination = src == dst;
            c.needed = MP_UI_isKernelExecutionNeeded(name, params) != 0;
            c.p00 = params->p[0][0];
            c.p01 = params->p[0][1];
            c.p10 = params->p[1][0];
            c.p31 = params->p[3][1];
            calls.push_back(c);
            if (!forward)
                return 0;
            return CPostProcessing::DefaultKernelRunner(name, w, h, src, dst, sb, db, params, category, start,
                                                        range, wi, ro);
        });
    }
    void TearDown() override
    {
        CPostProcessing::SetKernelRunner(nullptr);
        CPostProcessing::SetHost(nullptr);
        CPostProcessing::DeleteBuffer();
        MP_ResetSettingsToStaticValues();
    }

    std::vector<std::string> names(bool neededOnly = false) const
    {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (!neededOnly || c.needed)
                out.push_back(c.name);
        return out;
    }

    bool forward = false;
    std::vector<SKernelCall> calls;
};

#include "postprocessing/COperatorCatalogue.h"

// The shipped catalogue, read once.
inline const COperatorCatalogue& ShippedCatalogue()
{
    static COperatorCatalogue catalogue = [] {
        COperatorCatalogue c;
        c.AddFromResource();
        return c;
    }();
    return catalogue;
}

// A new chain operator of a catalogued kernel with the catalogue defaults.
inline SOperator CatalogueOperator(const char* kernel)
{
    const COperatorCatalogue& c = ShippedCatalogue();
    const int index = c.FindOperatorListItemIdx(OperatorID(QString::fromLatin1(kernel)));
    EXPECT_GE(index, 0) << kernel;
    return index >= 0 ? c.NewOperator(index) : SOperator{};
}

// An operator of any engine kernel with `groups` empty groups.
inline SOperator PlainOperator(const char* kernel, int groups = 6)
{
    SOperator op;
    op.Kernel = QString::fromLatin1(kernel);
    op.uiID = OperatorID(op.Kernel);
    op.vParameters.resize(static_cast<size_t>(groups));
    return op;
}

// A small RGB48 gradient with some texture, w x h.
inline std::vector<unsigned short> TestPicture(int w, int h)
{
    std::vector<unsigned short> v(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                v[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3 + static_cast<size_t>(c)] =
                    static_cast<unsigned short>((x * 2111 + y * 1237 + c * 9001 + ((x ^ y) & 7) * 1500) % 65536);
    return v;
}
