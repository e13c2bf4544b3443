#include "features/shop/iap_reward_handle.h"
#include <algorithm>
#include "contracts/ads.h"

namespace boltara {

void IapRewardHandle::Init(IIapService& purchases, IIapRewardDictionary& dictionary,
                           IGameRewardService& rewards) {
  _dictionary = dictionary;
  _rewards = rewards;
  purchases.RegisterOnIapSuccess(*this, std::bind_front(&IapRewardHandle::OnPurchaseIap, this));
}

void IapRewardHandle::OnPurchaseIap(const IIapConfig& config) {
  const GameRewardDatasSO* set = _dictionary->GetRewardData(config.GetSku());
  if (!set) return;
  _rewards->ClaimReward(*set);

  // This cannot wait for Collect: an interstitial follows the offer that comes after a win.
  if (std::ranges::count(set->rewards, ERewardType::REMOVE_ADS, &GameRewardData::type) > 0) {
    IRemoveAdsService::Service().RemoveAds();
  }
}

}  // namespace boltara
