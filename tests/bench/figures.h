#pragma once

#include <functional>
#include <map>
#include <string>

namespace boltara {

using Figures = std::map<std::string, double>;

// Of many things measured alike, the highest of each figure and whose it is.
struct Worst {
  void Add(const std::string& name, const Figures& measured);

  Figures figures;
  std::map<std::string, std::string> names;
};

// Each adds a benchmark that runs once and reports what it has measured by itself.
void AddFigures(const std::string& name, std::function<Figures()> measure);
void AddWorstFigures(const std::string& name, std::function<Worst()> measure);

void AddBoardFigures();
void AddFlowFigures();
void AddFrameFigures();
void AddPopupFigures();
void AddProgramFigures();

}  // namespace boltara
