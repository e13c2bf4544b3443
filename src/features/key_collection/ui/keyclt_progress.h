#pragma once

#include <optional>

#include "features/key_collection/ui/step_reward.h"
#include "ui/theme/element.h"
#include "ui/widgets/ui_progress_bar_tmp.h"

namespace boltara {
class SlicedFilledImage;
class Text;
}  // namespace boltara

namespace boltara::KeyCollection {

// The step being collected, in the start and main popups: its keys so far of those it needs, and
// what it pays.
class KeyCLTProgressLv final : public Component, public StepReward {
 public:
  static Element Look(KeyCLTProgressLv& bar);

  // None once every step is reached.
  void InitProgressBar(const std::optional<KeyCLTMileStone>& step);

  Ref<SlicedFilledImage> _FillProgress;
  Ref<Text> _TxtProgress;

 protected:
  void OnCreate() override;
};

// The same on the home button, which fills it step by step.
class KeyCLTProgressLvMenu final : public UIProgressBarTMP, public StepReward {
 public:
  static Element Look(KeyCLTProgressLvMenu& bar);

  void InitProgressBar(const std::optional<KeyCLTMileStone>& config, int score);

  const std::vector<GameRewardData>& Rewards() const;
  // Where the single reward is drawn, for the reward that flies up from it.
  Vec2 PosReward() const;
  int Level() const { return _Config ? _Config->level : 0; }

 protected:
  void OnCreate() override;
};

}  // namespace boltara::KeyCollection
