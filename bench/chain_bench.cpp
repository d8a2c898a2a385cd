// The operator chain's own cost: a chain of four built operators with their
// catalogue defaults on a 24-megapixel 16-bit picture, against the sum of
// the same kernels run alone with the same records. The difference is what
// the chain adds (record set-up, placement queries, progress).
//
//   build/bin/lumetra-bench-chain [repeats]
#include "bench_image.h"
#include "bench_kernel.h"

#include "MP_calc.h"
#include "MP_defs.h"
#include "postprocessing/COperatorCatalogue.h"
#include "postprocessing/CPostProcessing.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned kWidth = 6000;
constexpr unsigned kHeight = 4000;
// Each name serves twice: as the catalogue lookup key and, through the operator it creates, as the
// kernel run alone later. The array order is the chain order.
const char* const kChain[] = {"MP_calcPixelSoftDetail", "MP_calcPixelSoftContrast", "MP_calcPixelNeonLight",
                              "MP_calcPixelAddGrain"};


} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // No argument gives 3 repeats. Text that atoi reads as 0, or a negative number, is raised to
    // 1, so the medians have at least one time.
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    Bench::StartEngine(QThread::idealThreadCount(), false);

    COperatorCatalogue catalogue;
    if (!catalogue.AddFromResource()) {
        std::fprintf(stderr, "operator catalogue not readable\n");
        return 2;
    }
    CPostProcessing chain;
    for (const char* kernel : kChain) {
        const int index = catalogue.FindOperatorListItemIdx(OperatorID(QString::fromLatin1(kernel)));
        if (index < 0) {
            std::fprintf(stderr, "%s is not in the catalogue\n", kernel);
            return 2;
        }
        // The solo runs below read their parameters from this same list, so both sides of the
        // comparison use the same values.
        chain.m_veOperators.push_back(catalogue.NewOperator(index));
    }

    const Bench::SImage picture = Bench::MakeTestPicture(kWidth, kHeight);
    std::vector<double> chainTimes;
    for (int r = 0; r < repeats; ++r) {
        // Set up again for each repeat and before the clock starts, so that a pass does not work
        // on the previous pass's result and the set-up stays out of the chain's time.
        if (!CPostProcessing::InitBuffer(picture.pixels.data(), QSize(kWidth, kHeight), QSize(), false))
            return 2;
        const double t = MP_UI_GetActualTime();
        chain.Process(kWidth, kHeight, false);
        chainTimes.push_back(MP_UI_CalcTimeDifference(t));
    }

    // Each kernel alone, in place on a copy, with the record the chain builds.
    double sum = 0.0;
    std::vector<unsigned short> work = picture.pixels;
    for (const SOperator& op : chain.m_veOperators) {
        std::vector<double> times;
        for (int r = 0; r < repeats; ++r) {
            // The kernel overwrites its own input, so without this copy the second repeat would
            // process the first one's output. It is done before the clock starts.
            std::memcpy(work.data(), picture.pixels.data(), work.size() * sizeof(unsigned short));
            MP_Params params;
            std::memset(&params, 0, sizeof(params));
            Bench::FillRecordHeader(params);
            // Copies one full block per parameter, so pfValues must hold at least
            // sizeof(params.p[k]) bytes. Blocks without a parameter stay zero from the memset.
            for (size_t k = 0; k < op.vParameters.size() && k < MP_MAX_PARAMETER; ++k)
                std::memcpy(params.p[k], op.vParameters[k].pfValues.data(), sizeof(params.p[k]));
            const double t = MP_UI_GetActualTime();
            const int result = Bench::RunKernel(op.Kernel.toStdString(), kWidth, kHeight, work.data(), work.data(), params);
            times.push_back(MP_UI_CalcTimeDifference(t));
            if (result != MP_SUCCESS) {
                std::fprintf(stderr, "%s: %s\n", op.Kernel.toLatin1().constData(), Bench::ResultName(result));
                return 2;
            }
        }
        // With times of 40, 90 and 42 ms the kernel counts as 42, so one slow run does not distort
        // the sum.
        const double m = Bench::Median(times);
        std::printf("%-28s %10.1f ms\n", op.Kernel.toLatin1().constData(), m);
        sum += m;
    }
    const double c = Bench::Median(chainTimes);
    std::printf("%-28s %10.1f ms\n", "sum of the kernels", sum);
    std::printf("%-28s %10.1f ms (%ux%u, %d threads, median of %d)\n", "chain", c, kWidth, kHeight,
                QThread::idealThreadCount(), repeats);
    // Can come out negative, since the two figures are medians of separate runs: a chain of 195 ms
    // against a sum of 200 prints -5.0.
    std::printf("%-28s %10.1f ms\n", "chain overhead", c - sum);
    CPostProcessing::DeleteBuffer();
    Bench::StopEngine();
    return 0;
}
