/*
 * Registers the groups of benchmarks and runs those that the command line selects. Initialize
 * takes the library's own flags out of the arguments first, so whatever remains is unknown and
 * ends the program with 2.
 */
#include <benchmark/benchmark.h>

#include "bench/figures.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  boltara::AddBoardFigures();
  boltara::AddFrameFigures();
  boltara::AddFlowFigures();
  boltara::AddPopupFigures();
  boltara::AddProgramFigures();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
