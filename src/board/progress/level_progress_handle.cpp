/*
 * Turns each screw's completion into one step down of the remaining count, which goes out to
 * listeners together with the total.
 */
#include "board/progress/level_progress_handle.h"

#include "board/dovez/dovez.h"
#include "board/level/level.h"

namespace boltara {

void LevelProgressHandle::SetLevel(Level& level) {
  for (const Ref<Dovez>& screw : level.Screws()) {
    screw->RegisterOnCompleted(*this,
                               [this](Dovez&) { _onDovezCountChange.Raise(--_remaining, _total); });
  }
  _total = _remaining = static_cast<int>(level.Screws().size());
  _onDovezCountChange.Raise(_remaining, _total);
}

float LevelProgressHandle::GetLevelProgress() const {
  // With 10 screws and 4 remaining this gives 0.6; the zero check avoids a division by zero when
  // there are no screws.
  return _total == 0 ? 0 : 1 - static_cast<float>(_remaining) / static_cast<float>(_total);
}

Subscription LevelProgressHandle::RegisterOnDovezChange(const Object& owner,
                                                        std::function<void(int, int)> listener) {
  return _onDovezCountChange.Subscribe(owner, std::move(listener));
}

}  // namespace boltara
