// Benchmarks of the selective painter's engine, registered with the kernel
// benchmarks of lumetra-bench-kernels.
#pragma once

#include "bench_image.h"

void RegisterPaintingBenchmarks(const Bench::SImage& picture, int cores);
