#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace qx::bench {

/// Registers a measure that runs once: its games are seeded, so a second run would only repeat the first.
template <class Measure, class... Values>
benchmark::internal::Benchmark* add(const std::string& name, Measure measure, Values... values) {
    return benchmark::RegisterBenchmark(name.c_str(), measure, values...)->Iterations(1)->Unit(benchmark::kMillisecond);
}

void add_frame_measures();
void add_loading_measures();
void add_rendering_measures();
void add_stall_measures();

}  // namespace qx::bench
