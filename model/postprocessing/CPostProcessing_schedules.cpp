// Operators that run a schedule of kernel calls instead of one: the
// tone-mapping kernels (repeats and 3D sharpening/averaging iterations) and
// the luminance de-noise kernels (a milder second pass, or a series).
#include "postprocessing/CPostProcessing.h"

#include <cmath>
#include <cstring>

#include "MP_math.h"
#include "MP_settings.h"
#include "postprocessing/CPostProcessing_run.h"
#include "progress/HDRProgressThread.h"

namespace {

// Blocks of the tone-mapping operators: 0 radius, 1 intensity, 3 macro and 4
// micro detail, 7 geometry.
constexpr int kTMGeometryBlock = 7;

} // namespace

// The operator's progress range is cut into 2 * it3 + 21 equal slots: the first pass and the m
// repeats share slots 0 to 19, each iteration takes two and the closing sharpen the last. With it3
// = 2 there are 25 slots, the iterations in 20 to 23 and the closing sharpen in 24.
void CPostProcessing::RunToneMappingSchedule(SRunState& run, const SOperator& op, bool W, bool R)
{
    const QByteArray name = op.Kernel.toLatin1();
    const char* K = name.constData();
    MP_Params* rec = run.rec.get();
    const MP_Params* store = run.store.get();
    auto p = rec->p;

    const int it3 = run.it3;
    const int m = MP_UI_GetTonemappingMultipleMode();
    // Read before the mode is switched to 0 below, so the transfer flags of the later passes still
    // follow the user's setting.
    const bool A = MP_UI_GetAdaptiveLumPerPixelMode() != 0;
    const float nSub = static_cast<float>(2 * it3 + 21);
    const float s = (1.0f - run.share) / run.nActive / nSub;
    const float s0 = (run.done + run.share) / run.nActive;
    auto step = [&](float j) { return s0 + j * s; };

    // Taken now because the repeats set both detail values to 0; the iterations need it for block
    // 0.
    const float d = MP_max(p[3][0], p[4][0]);
    if (m > 0) {
        const float x = p[1][0];
        // Mixes x^2.71 and x with x itself as the weight: 0 and 1 stay put, values between them
        // drop, 0.5 to about 0.33.
        p[1][0] = x * std::pow(x, 2.71f) + (1.0f - x) * x;
    }
    if (it3 == 0 && m == 0) {
        run.kernel(K, rec, s0, 20.0f * s, W, R);
        return;
    }
    run.kernel(K, rec, s0, static_cast<float>(20 - m) * s, W, false);

    // This is a global setting, so a return added before the restore below would leave it at 0.
    const int adaptiveMode = MP_UI_GetAdaptiveLumPerPixelMode();
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    for (int j = 0; j < MP_UI_GetTonemappingMultipleMode(); ++j) {
        p[0][0] = 0.0f;
        // Halves the distance to 0.5 on each repeat, from either side: 0.33 becomes 0.415, then
        // about 0.46.
        p[1][0] = 0.5f * p[1][0] + 0.25f;
        p[3][0] = 0.0f;
        p[4][0] = 0.0f;
        std::memcpy(p[kTMGeometryBlock], store->p[kTMGeometryBlock], sizeof(p[0]));
        const bool last = j + 1 >= MP_UI_GetTonemappingMultipleMode();
        run.kernel(K, rec, step(static_cast<float>(20 - m + j)), s, A, (last && it3 == 0) ? R : A);
    }
    MP_UI_SetAdaptiveLumPerPixelMode(adaptiveMode);

    if (it3 > 0) {
        // Strength climbs linearly to it3 / q: for it3 = 2, q is 3.4 and the iterations get about
        // 0.29 and 0.59.
        const float q = static_cast<float>(it3) * (1.7f + static_cast<float>(it3 - 2) / -18.0f);
        for (int k = 1; k <= it3; ++k) {
            p[0][0] = d;
            p[1][0] = static_cast<float>(k) / q;
            // The two iteration kernels take their geometry in block 2 instead of 7.
            std::memcpy(p[2], store->p[kTMGeometryBlock], sizeof(p[0]));
            run.kernel("MP_calcPixelSubSharpen", rec, step(static_cast<float>(20 + 2 * (k - 1))), s, A, A);
            std::memcpy(p[2], store->p[kTMGeometryBlock], sizeof(p[0]));
            run.kernel("MP_calcPixelSubDeNoiseAverage", rec, step(static_cast<float>(21 + 2 * (k - 1))), s, A, A);
        }
        std::memcpy(p[2], store->p[kTMGeometryBlock], sizeof(p[0]));
        run.kernel("MP_calcPixelSubSharpen", rec, step(static_cast<float>(20 + 2 * it3)), s, A, R || A);
    }
}

void CPostProcessing::RunDeNoiseSchedule(SRunState& run, const SOperator& op, bool W, bool R)
{
    const QByteArray name = op.Kernel.toLatin1();
    const char* K = name.constData();
    MP_Params* rec = run.rec.get();
    const float r = (1.0f - run.share) / run.nActive;
    const float s0 = (run.done + run.share) / run.nActive;
    const bool hd = name == "MP_calcPixelDeNoiseLumHD";
    const float firstRange = name == "MP_calcPixelDeNoiseLumU2HD" ? 0.85f : 0.75f;
    // True when just one of the two kernels is forced to the CPU; the picture then passes through
    // B, read back by the first pass and written in again by the second.
    const bool X = ForcesCPU(op.Kernel) != ForcesCPU(QStringLiteral("MP_calcPixelDeNoiseLumHD"));

    std::memcpy(run.spare.get(), rec, sizeof(MP_Params));
    // The first pass always blends normally at 100 %; the second uses the
    // operator's own blend settings.
    rec->p[3][0] = 0.0f;
    rec->p[3][1] = 100.0f;
    run.kernel(K, rec, s0, firstRange * r, W, hd ? false : X);

    std::memcpy(rec, run.spare.get(), sizeof(MP_Params));
    rec->p[0][0] *= 0.33333f;
    if (hd) {
        rec->p[1][0] *= 0.5f;
        // The literal 0.75 repeats firstRange for this kernel, so the two must change together.
        run.kernel(K, rec, s0 + 0.75f * r, 0.25f * r, false, R);
    } else {
        // Maps 0..1 onto 0.2..1, so 0.5 gives 0.6 and the second pass never gets less than 0.2.
        rec->p[1][0] = MP_clamp(rec->p[1][0], 0.0f, 1.0f) * 0.8f + 0.2f;
        run.kernel("MP_calcPixelDeNoiseLumHD", rec, s0 + firstRange * r, (1.0f - firstRange) * r, X, R);
    }
}

void CPostProcessing::RunDeNoiseIterSchedule(SRunState& run, const SOperator& op, bool W, bool R)
{
    const QByteArray name = op.Kernel.toLatin1();
    const char* K = name.constData();
    MP_Params* rec = run.rec.get();
    const float r = (1.0f - run.share) / run.nActive;
    const float s0 = (run.done + run.share) / run.nActive;

    std::memcpy(run.spare.get(), rec, sizeof(MP_Params));
    // The iteration slider gives 1 to 200 passes; clamp what an outside file
    // may hold beyond the slider's range.
    const float slider = MP_clamp(rec->p[2][0], 0.0f, 1.0f);
    // The cast truncates: 0 gives 1 pass, 0.5 gives 100 and 1 gives 200.
    const int n = static_cast<int>(slider * 199.0f + 1.0f);
    const float r0 = rec->p[0][0];
    const float q0 = rec->p[1][0];

    // Counts the passes whose radius is still above 0.001, but at least one. The number is needed
    // beforehand because the last pass alone reads back and keeps the operator's blending. A
    // radius of 1 allows all 200 passes, 0.1 stops at 133.
    int passes = 1;
    {
        float radius = r0;
        for (int k = 1; k <= n; ++k) {
            if (radius > 0.001f)
                passes = k;
            radius *= 0.9659f;
        }
    }

    float radius = r0;
    float quality = q0;
    // Since k starts at 1, the first slot stays empty and the last pass ends at s0 + r.
    const float slot = r / static_cast<float>(passes + 1);
    for (int k = 1; k <= passes; ++k) {
        // Drops the previous pass's blend override; radius and quality are kept in locals because
        // this copy resets them too.
        std::memcpy(rec, run.spare.get(), sizeof(MP_Params));
        rec->p[0][0] = radius;
        rec->p[1][0] = quality;
        if (k < passes) {
            rec->p[4][0] = 0.0f;
            rec->p[4][1] = 100.0f;
        }
        run.kernel(K, rec, s0 + static_cast<float>(k) * slot, slot, k == 1 ? W : false, k == passes ? R : false);
        HDRProgressThread::AddMessage(5, s0 + static_cast<float>(k) * slot);
        radius *= 0.9659f;
        quality *= 0.5f;
    }
}
