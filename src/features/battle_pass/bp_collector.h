#pragma once

#include "contracts/event_collectors.h"
#include "engine/scene/component.h"

namespace boltara::BattlePass {

// The keys that the level about to be played will earn if it is won, primed before each normal
// level loads. A level given up leaves them to be overwritten by the next one.
class BattlePassCollector final : public Component, public IBattlePassCollector {
 public:
  static constexpr int kKeysOfLevel = 1;
  static constexpr int kKeysOfHardLevel = 2;

  int KeyCountThisLevel() const override { return _keyCountThisLevel; }
  void SetKeyCount(bool isHard) override {
    _keyCountThisLevel = isHard ? kKeysOfHardLevel : kKeysOfLevel;
  }
  void ResetKeyCount() override { _keyCountThisLevel = 0; }

 protected:
  void OnCreate() override;

 private:
  int _keyCountThisLevel = 0;
};

}  // namespace boltara::BattlePass
