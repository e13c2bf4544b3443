/*
 * Turns measuring functions into Google Benchmark entries that run once and report their figures
 * as counters. A plain set of figures takes the same path as a worst of many: it is wrapped in a
 * Worst without names, so its label stays empty.
 */
#include "bench/figures.h"

#include <benchmark/benchmark.h>

namespace boltara {

// An equal value keeps the earlier name: 5 from A and then 5 from B stays A's.
void Worst::Add(const std::string& name, const Figures& measured) {
  for (const auto& [figure, value] : measured) {
    if (figures.contains(figure) && figures[figure] >= value) continue;
    figures[figure] = value;
    names[figure] = name;
  }
}

void AddFigures(const std::string& name, std::function<Figures()> measure) {
  AddWorstFigures(name, [measure = std::move(measure)] { return Worst{measure()}; });
}

void AddWorstFigures(const std::string& name, std::function<Worst()> measure) {
  const auto run = [measure = std::move(measure)](benchmark::State& state) {
    try {
      for ([[maybe_unused]] const auto once : state) {
        const Worst worst = measure();
        for (const auto& [figure, value] : worst.figures) state.counters[figure] = value;
        std::string label;
        for (const auto& [figure, whose] : worst.names) label += figure + ":" + whose + " ";
        state.SetLabel(label);
      }
    } catch (const std::exception& error) {
      // Ends this benchmark with the message as its error, and leaves the rest of the run to go
      // on.
      state.SkipWithError(error.what());
    }
  };
  benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace boltara
