#pragma once

#include "engine/scene/component.h"

namespace boltara {

// Shows one of two looks, by whether the player's next level is hard. Either may be absent.
class HardLevelUISwitcher : public Component {
 public:
  Ref<Node> groupNormalLevel, groupHardLevel;

 protected:
  virtual bool IsHard() const;
  void OnStart() override;
};

// The same for the level that is being played.
class HardLevelUISwitcherInGame final : public HardLevelUISwitcher {
 protected:
  bool IsHard() const override;
};

}  // namespace boltara
