/*
 * Registers every group of measures and runs those chosen; the frame group goes first, as its
 * memory measure needs a fresh process.
 */
#include "measures.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    qx::bench::add_frame_measures();
    qx::bench::add_loading_measures();
    qx::bench::add_rendering_measures();
    qx::bench::add_stall_measures();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
