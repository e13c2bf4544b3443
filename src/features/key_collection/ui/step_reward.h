#pragma once

#include <optional>

#include "contracts/key_collection.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "ui/theme/element.h"

namespace boltara {
class GameRewardItemRender;
class VButton;
}  // namespace boltara

namespace boltara::KeyCollection {

// The end of a step bar: the step's chest, its one reward or the grand prize, or the finished
// mark once every step is reached. A tap on it tells what the step pays.
struct StepReward {
  void Show(const std::optional<KeyCLTMileStone>& step);
  void ClickRewardInfo() const;

  Ref<VButton> _BtnRewardInfo;
  Ref<Node> _OBChest, _OBFinished, _OBNFinished;
  Ref<GameRewardItemRender> _RewardRd, _RewardGrandPrize;
  // The grand prize's look, around its reward.
  Ref<Node> _OBGrandPrize;
  std::optional<KeyCLTMileStone> _Config;
};

// The tooltip of a step that is not reached yet, anchored on a button.
void ShowStepTooltip(Node& anchor, const KeyCLTMileStone& step);

bool IsGrandPrize(const KeyCLTMileStone& step);

// The grand prize's reward in its glory, bound to a step bar's end.
Element GrandPrize(Ref<GameRewardItemRender>& reward, Ref<Node>& look, float side);

}  // namespace boltara::KeyCollection
