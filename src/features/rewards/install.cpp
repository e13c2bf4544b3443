/*
 * Wires the rewards feature together: its config, the record of debts, the claim popup, the reward
 * template and the scene services. The calls outside the scene callback take effect at once, the
 * callback's when the scene is filled.
 */
#include "features/rewards/install.h"

#include "contracts/reward_render.h"
#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/rewards/game_reward_config.h"
#include "features/rewards/game_reward_service.h"
#include "features/rewards/owed_rewards.h"
#include "features/rewards/ui/popup_claim_reward.h"
#include "features/rewards/ui/reward_fly_up_container.h"
#include "features/rewards/ui/reward_widget.h"
#include "framework/config/configs.h"
#include "ui/popups/popups.h"
#include "ui/sort_order.h"
#include "ui/toolkit.h"

namespace boltara::Rewards {

void Install() {
  Configs::Declare<GameRewardConfig, IGameRewardSetting>(GameRewardConfig::CONFIG_NAME);
  // Must exist before GameRewardService starts, since that asks it for the debts of earlier runs.
  Services::Create<OwedRewards>();
  Popups::Add<PopupClaimReward>(PopupClaimReward::Build);
  UiTemplates::Add(IRewardRender::kTemplatePath, [](Node& node) { RewardWidget().ApplyTo(node); });
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("Rewards");
    Services::Set<IGameRewardService>(node.Add<GameRewardService>());
    // The icons get a canvas of their own, whose sort order is kFly.
    Services::Set<IRewardFlyUpContainer>(
        AddCanvas(node, "FlyUpCanvas", sort_order::kFly).Add<RewardFlyUpContainer>());
  });
}

}  // namespace boltara::Rewards
