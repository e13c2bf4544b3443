#pragma once

#include "contracts/event_collectors.h"
#include "engine/scene/component.h"

namespace boltara::PinataParty {

// The candies that the level about to be played adds to the run if it is won, primed at every
// level start whatever the state of the event.
class PinataParty_Collector final : public Component, public IPinataPartyCollector {
 public:
  static constexpr int kCandiesOfLevel = 1;
  static constexpr int kCandiesOfHardLevel = 2;

  int KeyCountThisLevel() const override { return _keyCountThisLevel; }
  void SetKeyCount(bool pIsHardLv) override {
    _keyCountThisLevel = pIsHardLv ? kCandiesOfHardLevel : kCandiesOfLevel;
  }
  void ResetKeyCount() override { _keyCountThisLevel = 0; }

 protected:
  void OnCreate() override;

 private:
  int _keyCountThisLevel = 0;
};

}  // namespace boltara::PinataParty
