#include <benchmark/benchmark.h>

#include "bench/figures.h"

void boltara::AddFigures(const std::string& name, std::function<Figures()> measure) {
  const auto run = [measure = std::move(measure)](benchmark::State& state) {
    try {
      for ([[maybe_unused]] const auto once : state) {
        for (const auto& [figure, value] : measure()) state.counters[figure] = value;
      }
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
    }
  };
  benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1)->Unit(benchmark::kSecond);
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  boltara::AddBoardFigures();
  boltara::AddPopupFigures();
  boltara::AddProgramFigures();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
