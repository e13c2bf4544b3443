/*
 * Turns a reward into a change of the player's state by passing it to the service that owns that
 * kind. It neither checks nor updates what is owed, so a caller with an owed reward must strike it
 * off first.
 */
#include "features/rewards/reward_grant.h"

#include <stdexcept>

#include <fmt/core.h>

#include "contracts/ads.h"
#include "contracts/boosters.h"
#include "contracts/lives.h"
#include "contracts/profile.h"
#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "features/coins/coin_collector_handle.h"
#include "features/rewards/game_reward_config.h"

namespace boltara {
namespace {

void GrantCoins(int amount, const std::string& placement, std::optional<Vec2> flyFrom) {
  if (flyFrom) {
    // The flight is a task, so it runs on the KeepAlive node and not on the popup or level that
    // granted the coins.
    Scenes::KeepAlive().Run(CoinCollectorHandle::CollectCoin(amount, *flyFrom, placement));
  } else {
    ICoinService::Service().AddCoin(amount, placement);
  }
}

}  // namespace

void LogClaim(const std::string& placement, std::span<const GameRewardData> rewards) {
  std::string listed;
  for (const GameRewardData& reward : rewards) {
    listed +=
        fmt::format("{}{} {}", listed.empty() ? "" : ", ", EnumName(reward.type), reward.amount);
  }
  Log::Info("Claimed at {}: {}", placement, listed);
}

void GrantReward(const GameRewardData& reward, const std::string& placement,
                 const GrantOptions& options) {
  using enum ERewardType;
  // Looking up the entry first makes a kind that is not configured throw before any service is
  // touched. This holds for NONE too.
  switch (GameRewardExtension::ConvertToRewardItemConfig(reward.type).type) {
    case NONE:
      return;
    case COIN:
      return GrantCoins(reward.amount, placement, options.coinsFlyFrom);
    case BOOSTER_DRILL:
    case BOOSTER_MAGNET:
    case BOOSTER_BROOM:
    case BOOSTER_HAMMER:
      return IBoosterPersistentData::Service().AddBoosterAmount(
          GameRewardExtension::ConvertToBoosterType(reward.type), reward.amount, placement);
    case REMOVE_ADS:
      return IRemoveAdsService::Service().RemoveAds();
    case LIVE:
      return ILivePersistentData::Service().IncreaseLive(reward.amount);
    case INFINITY_LIVE:
      return ILivePersistentData::Service().IncreaseInfinityLive(reward.amount);
    case AVATAR:
      // For avatars and frames, amount says which one is meant and is not a quantity.
      return IProfileService::Service().UnlockAvatar(reward.amount);
    case INFINITY_AVATAR:
      // The lent avatar is added before it is put on, and value_1 goes along with it. Frames below
      // follow the same order.
      IProfileService::Service().OnAddTemporaryAvatar(reward.amount, reward.value_1);
      if (options.wearLentItem) IProfileService::Service().SetAvatar(reward.amount);
      return;
    case FRAME:
      return IProfileService::Service().UnlockFrame(reward.amount);
    case INFINITY_FRAME:
      IProfileService::Service().OnAddTemporaryFrame(reward.amount, reward.value_1);
      if (options.wearLentItem) IProfileService::Service().SetFrame(reward.amount);
      return;
  }
  // Every case above returns, so only a value outside the listed kinds gets here.
  throw std::out_of_range("The kind of reward is out of range");
}

}  // namespace boltara
