/*
 * Ties the grant of a reward to the animation that shows it. A popup cell grants after it has
 * disappeared, a fly-up icon as soon as it appears, and both go through CollectReward. Data,
 * placement and any owed id must be set before that.
 */
#include "features/rewards/ui/game_reward_item.h"

#include "contracts/audio.h"
#include "contracts/vibration.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/core/log.h"
#include "engine/tween/node_tweens.h"
#include "features/rewards/owed_rewards.h"
#include "features/rewards/reward_grant.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "ui/transitions/feedback_player.h"

namespace boltara {
namespace {

constexpr float kRiseHeight = 200;
constexpr float kRiseSeconds = 0.8f;

}  // namespace

void RewardCarrier::SetData(const GameRewardData& data) {
  _data = data;
  // A reward that cannot be drawn must not keep the others of its batch from the player.
  LogFailure([this] { itemRender->SetData(_data); });
}

void RewardCarrier::CollectReward() {
  // Striking off comes first, so a second call for the same debt grants nothing. A reward without
  // an owed id skips this check and is granted on each call.
  if (_owed != OwedId::None && !OwedRewards::Service().StrikeOff(_owed, _data)) return;
  GrantOptions options{.wearLentItem = true};
  // Read at the time of the grant, so coins start where the cell is then.
  if (LetsCoinsFly()) options.coinsFlyFrom = Vec2(GetNode().Position());
  GrantReward(_data, _placement, options);
}

void GameRewardItem::Appear() {
  fbAppear->PlayFeedbacks();
  IAudioService::Service().PlaySoundPropShow();
}

Task<> GameRewardItem::Disappear() {
  co_await fbDisappear->PlayAsync();
  CollectReward();
  IAudioService::Service().PlaySoundPropCollect();
}

void GameRewardItemFlyUp::Appear() {
  GetNode().SetActive(true);
  // Rise runs alongside, so the grant below does not wait for the animation.
  Run(Rise());
  // A grant that throws is logged, and the sound and vibration still follow.
  LogFailure([this] { CollectReward(); });
  IAudioService::Service().PlaySoundPropCollect();
  if (auto* vibration = Services::TryGet<IVibrationService>()) vibration->PlayVibrationClick();
}

Task<> GameRewardItemFlyUp::Rise() {
  Node& icon = itemRender->GetNode();
  // Rise ends with the icon moved up by kRiseHeight, so a reused icon has to be put back first.
  icon.SetLocalPosition({});
  // Not awaited: it takes 0.15 s and is over before the 0.3 s scaling ends, so it does not meet
  // the fade-out. The whole rise lasts 0.3 + 0.8 = 1.1 s.
  tween::Fade(*cvg, 1, 0.15f).SetEase(Ease::Linear).From(0.0f);
  co_await tween::Scale(icon, 1, 0.3f).SetEase(Ease::OutBack).From(0.0f);
  co_await WhenAll(tween::Fade(*cvg, 0, kRiseSeconds).SetEase(Ease::InCubic),
                   tween::LocalMoveY(icon, kRiseHeight, kRiseSeconds).SetEase(Ease::InQuart));
  GetNode().SetActive(false);
}

}  // namespace boltara
