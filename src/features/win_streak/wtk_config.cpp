/*
 * Checks both ladders on loading and throws JsonError at the first bad rung.
 */
#include "features/win_streak/wtk_config.h"

#include <fmt/core.h>

#include "engine/json/json.h"

namespace boltara::WinStreak {
namespace {

void CheckLadder(const std::vector<WTKMileStone>& rungs, const char* member) {
  if (rungs.empty()) throw JsonError(fmt::format("{}: the list is empty", member));
  for (int i = 0, below = 0; i < static_cast<int>(rungs.size()); ++i) {
    if (rungs[i].level != i + 1) {
      throw JsonError(fmt::format("{}[{}].level: expected {}", member, i, i + 1));
    }
    // Starting from 0, each score must beat the one before: 2, 5, 5 fails at index 2 with
    // "expected more than 5".
    if (rungs[i].score <= below) {
      throw JsonError(fmt::format("{}[{}].score: expected more than {}", member, i, below));
    }
    below = rungs[i].score;
  }
}

}  // namespace

void WTKConfig::OnLoaded() {
  CheckLadder(milestonesEasy, "milestonesEasy");
  CheckLadder(milestonesHard, "milestonesHard");
}

}  // namespace boltara::WinStreak
