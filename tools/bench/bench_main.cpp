// The benchmark program's entry: every file in this folder adds its own benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
