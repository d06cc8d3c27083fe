// Number forms are written for every cell of the reports and every DXF value,
// tens of thousands per export: time the common ones.

#include <benchmark/benchmark.h>

#include "runtime/number_reader.h"
#include "runtime/number_text.h"

namespace {

void BM_Str(benchmark::State& state) {
    double x = 0.123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(merivane::Str(x));
        x += 0.37;
    }
}
BENCHMARK(BM_Str);

void BM_Format(benchmark::State& state) {
    double x = -1.23456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(merivane::Format(x, "0.0000"));
        x += 0.37;
    }
}
BENCHMARK(BM_Format);

void BM_Val(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(merivane::Val("45.74805"));
    }
}
BENCHMARK(BM_Val);

}  // namespace
