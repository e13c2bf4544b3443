#pragma once

#include <string>
#include <vector>
#include "contracts/game_reward_data.h"
#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

// One tier of the starter pack.
struct StarterPack {
  // The product's identifier.
  std::string iap;
  // For showing only: the product's entry in the IapRewardDictionary grants them.
  std::vector<GameRewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(StarterPack, (), (iap, rewards))

// An offer that is made once, for a day, in a tier that suits what the player has spent.
class IStarterPackService : public IService<IStarterPackService> {
 public:
  // The preference by which a developer enables it.
  static constexpr const char* kCheatKey = "StarterPack_Cheat";

  virtual bool IsPremiumSPack() const = 0;
  virtual bool IsActiveSPack() const = 0;
  // Whether its popup is due to open by itself; OnForceShowSPack notes that it has.
  virtual bool ForceShowSPack() const = 0;
  virtual const StarterPack& GetCurrentPack() const = 0;
  virtual void OnForceShowSPack() = 0;
  virtual void OnPurchasedSPack() = 0;
  // In seconds; negative once it is over.
  virtual int GetTimeRemainSPack() const = 0;
  virtual void SetSPack(int index) = 0;
  virtual Subscription RegisterOnUpdateTimeSPack(const Object& owner,
                                                 std::function<void(int)> listener) = 0;
  virtual Subscription RegisterOnStartSPack(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterOnEndSPack(const Object& owner, Action listener) = 0;
};

}  // namespace boltara
