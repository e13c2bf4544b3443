/*
 * Tells which rewards a product grants. Reading an entry picks the type of its reward set,
 * OnLoaded indexes the sets by product, and GetRewardData looks them up there.
 */
#include "features/shop/iap_reward_dictionary.h"
#include "contracts/lives.h"
#include "engine/core/log.h"
#include "engine/json/json_convert.h"

namespace boltara {

std::vector<GameRewardData> KeepUpOfferRewardDatasSO::Rewards() const {
  constexpr GameRewardData kUnlimitedLives{ERewardType::INFINITY_LIVE, 1800};
  // A copy, so that repeated calls do not pile up lives in the stored list.
  std::vector<GameRewardData> list = rewards;
  if (ILiveService::Service().IsEnable()) {
    // An empty list has no second place, so there the lives come first.
    list.insert(list.begin() + (list.empty() ? 0 : 1), kUnlimitedLives);
  }
  return list;
}

const GameRewardDatasSO* IapRewardDictionary::GetRewardData(const std::string& sku) const {
  const auto entry = _bySku.find(sku);
  return entry == _bySku.end() ? nullptr : entry->second;
}

void IapRewardDictionary::OnLoaded() {
  for (const RewardData& entry : rewardDatas) {
    // The index only points to the sets, which rewardDatas keeps alive. Of two entries for one
    // product, the first stays.
    if (!_bySku.emplace(entry.iapConfig, entry.rewards.get()).second) {
      Log::Error("{} repeats the product '{}'", CONFIG_NAME, entry.iapConfig);
    }
  }
}

void ReadJson(const Json& json, IapRewardDictionary::RewardData& entry) {
  entry.iapConfig = json["iapConfig"].AsString();
  // The type is settled before ReadInto, which fills the object in place.
  entry.rewards = json["keepUpOffer"].Or(false) ? std::make_shared<KeepUpOfferRewardDatasSO>()
                                                : std::make_shared<GameRewardDatasSO>();
  ReadInto(json["rewards"], *entry.rewards);
}

}  // namespace boltara
