/*
 * Chooses what the end of a step bar shows and answers a tap on it. Show stores the step in
 * _Config and ClickRewardInfo reads it from there, so the tooltip matches the step shown last.
 */
#include "features/key_collection/ui/step_reward.h"

#include "contracts/tooltips.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "features/rewards/ui/reward_widget.h"
#include "ui/buttons/v_button.h"
#include "ui/helpers/ui_helpers.h"
#include "ui/theme/theme.h"

namespace boltara::KeyCollection {

// Without the service no step counts as the grand prize.
bool IsGrandPrize(const KeyCLTMileStone& step) {
  const auto* service = IKeyCLTService::TryGet();
  return service && step.level == service->LevelMax();
}

void ShowStepTooltip(Node& anchor, const KeyCLTMileStone& step) {
  IToolTipService& tooltips = IToolTipService::Service();
  const Vec2 top = GameHelper::GetPosUI(anchor, 0, 0.5f);
  const Vec2 bottom = GameHelper::GetPosUI(anchor, 0, -0.5f);
  // A single reward is already visible on the bar, so just the general hint is shown for it.
  if (step.rewards.size() > 1) return tooltips.ShowTooltipRewardsInfo(top, bottom, step.rewards);
  tooltips.ShowTooltipInfo(top, bottom,
                           "Collect more key to unlock\n this maxColor and get this rewards!");
}

Element GrandPrize(Ref<GameRewardItemRender>& reward, Ref<Node>& look, float side) {
  constexpr float kCrownShare = 0.45f;
  return Stack(
             Vec2(side), Rays({.size = side * 2.2f, .sparkles = false}),
             RewardWidget(side).Bind(reward),
             Icon("icon/crown", side * kCrownShare).At(anchor::kTop, {0, side * 0.05f}).Rotate(-12))
      .Bind(look);
}

// The grand prize takes precedence over the chest: a last step with three rewards shows the first
// of them under the crown, and the tooltip lists all three.
void StepReward::Show(const std::optional<KeyCLTMileStone>& step) {
  _Config = step;
  _OBFinished->SetActive(!step);
  _OBNFinished->SetActive(step.has_value());
  // The looks below need no update, as they sit inside _OBNFinished, which has just been hidden.
  if (!step) return;
  const bool grand = IsGrandPrize(*step);
  const bool several = step->rewards.size() > 1;
  _OBChest->SetActive(!grand && several);
  _RewardRd->GetNode().SetActive(!grand && !several);
  _OBGrandPrize->SetActive(grand);
  if (step->rewards.empty()) return;
  _RewardRd->SetData(step->rewards.front());
  _RewardGrandPrize->SetData(step->rewards.front());
}

void StepReward::ClickRewardInfo() const {
  if (_OBFinished->IsActiveSelf() || !_Config) return;
  ShowStepTooltip(_BtnRewardInfo->GetNode(), *_Config);
}

}  // namespace boltara::KeyCollection
