/*
 * Holds the total and the remaining count, which start out equal for a level, and offers them as
 * numbers, as a fraction and through a signal.
 */
#pragma once

#include "board/contracts/level_implement.h"
#include "contracts/level_progress.h"
#include "engine/scene/component.h"

namespace boltara {

// Counts the screws that have ended in a closed box.
class LevelProgressHandle : public Component, public ILevelProgress, public ILevelImplement {
 public:
  void SetLevel(Level& level) override;

  float GetLevelProgress() const override;
  int TotalDovezCount() const override { return _total; }
  int CurrentDovez() const override { return _remaining; }
  Subscription RegisterOnDovezChange(const Object& owner,
                                     std::function<void(int, int)> listener) override;

 private:
  int _total = 0;
  int _remaining = 0;
  // Carries the remaining count first, then the total.
  Signal<int, int> _onDovezCountChange;
};

}  // namespace boltara
