#pragma once

#include <functional>
#include <map>
#include <string>

namespace boltara {

using Figures = std::map<std::string, double>;

// Adds a benchmark that runs once and reports what it has measured by itself.
void AddFigures(const std::string& name, std::function<Figures()> measure);

void AddBoardFigures();
void AddPopupFigures();
void AddProgramFigures();

}  // namespace boltara
