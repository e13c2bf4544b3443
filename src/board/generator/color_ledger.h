#pragma once

#include <map>
#include <span>
#include <vector>

#include "board/contracts/obstacle_contracts.h"
#include "contracts/board_colors.h"

namespace boltara {

// For each colour: its screws that are not completed, easiest first, and how many box holes it has
// still to be given.
class ColorLedger {
 public:
  struct Need {
    eColorType color;
    int holes;
  };

  void Reset(const DovezList& screws);
  void Sort();
  void Complete(const Dovez& screw);
  // A box with that many holes has been made. This also shuffles the needs.
  void Provide(eColorType color, int holes);

  // Only the colours that need a hole.
  const std::vector<Need>& Needs() const { return _needs; }
  int HolesToFill() const;
  // The share of the screws that is completed.
  float Progress() const;

  const DovezList& ScrewsOf(eColorType color) const { return _screws.at(color); }
  // Those of all the screws it was given.
  std::vector<eColorType> Colors() const;
  // As many as would fill a box.
  std::span<const Ref<Dovez>> EasiestOf(eColorType color) const;
  // How many screws of other colours must go before those can, plus a half for each hidden one.
  float ColorPoint(eColorType color) const;
  std::map<eColorType, float> ColorPoints() const;

 private:
  std::map<eColorType, DovezList> _screws;
  std::vector<Need> _needs;
  int _total = 0;
  int _completed = 0;
  mutable std::vector<const Dovez*> _cacheBlock;
};

}  // namespace boltara
