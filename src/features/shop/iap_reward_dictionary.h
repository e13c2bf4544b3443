#pragma once

#include <map>
#include <memory>

#include "contracts/purchases.h"
#include "engine/json/json_limits.h"
#include "features/rewards/game_reward_datas_so.h"

namespace boltara {

class Json;

// With lives on, half an hour of unlimited ones comes second in the list.
class KeepUpOfferRewardDatasSO final : public GameRewardDatasSO {
 public:
  std::vector<GameRewardData> Rewards() const override;
};

// A product together with its rewards.
class IapRewardDataSO final : public GameConfig {
 public:
  void Init(const IIapConfig& iapConfig, const GameRewardDatasSO& gameRewardDatas) {
    _iapConfig = &iapConfig;
    _gameRewardDatas = &gameRewardDatas;
  }

  const IIapConfig* _iapConfig = nullptr;
  const GameRewardDatasSO* _gameRewardDatas = nullptr;
};

class IIapRewardDictionary : public IService<IIapRewardDictionary> {
 public:
  // Null for a product that has no entry.
  virtual const GameRewardDatasSO* GetRewardData(const std::string& sku) const = 0;
};

// What each product grants.
class IapRewardDictionary final : public GameConfig, public IIapRewardDictionary {
 public:
  static constexpr const char* CONFIG_NAME = "IapRewardDictionary";

  struct RewardData {
    // The product's identifier.
    std::string iapConfig;
    std::shared_ptr<GameRewardDatasSO> rewards;
  };

  const GameRewardDatasSO* GetRewardData(const std::string& sku) const override;

  std::vector<RewardData> rewardDatas;

 protected:
  void OnLoaded() override;

 private:
  std::map<std::string, const GameRewardDatasSO*> _bySku;
};
BOOST_DESCRIBE_STRUCT(IapRewardDictionary, (), (rewardDatas))

// "keepUpOffer": true makes the rewards a KeepUpOfferRewardDatasSO.
void ReadJson(const Json& json, IapRewardDictionary::RewardData& entry);
inline void CheckLimits(const IapRewardDictionary::RewardData& entry) {
  CheckMemberWithinLimits("rewards", entry.rewards);
}

}  // namespace boltara
