/*
 * Keeps one finder for each timed event in a shared registry and asks them all whenever the
 * present losses are wanted.
 */
#include "contracts/lose_flow.h"

#include <map>
#include <utility>

#include "engine/core/global.h"

namespace boltara {
namespace {

struct Losses {
  // Sorted by enum value, so Keys precedes Streak whichever was added first.
  std::map<ELiveOpsLoss, std::function<ILoseWarning*()>> byPlace;
};

}  // namespace

void LiveOpsLosses::Add(ELiveOpsLoss place, std::function<ILoseWarning*()> find) {
  Global<Losses>().byPlace[place] = std::move(find);
}

std::vector<ILoseWarning*> LiveOpsLosses::Present() {
  std::vector<ILoseWarning*> present;
  for (const auto& [place, find] : Global<Losses>().byPlace) {
    if (ILoseWarning* warning = find()) present.push_back(warning);
  }
  return present;
}

}  // namespace boltara
