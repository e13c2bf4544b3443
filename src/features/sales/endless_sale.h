#pragma once

#include <string>
#include <vector>
#include "contracts/game_reward_data.h"
#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

// One step of a chain.
struct EndlessSalePack {
  bool IsMultiRws() const { return rewards.size() > 1; }

  bool isIAP = false;
  // A paid step's product, which no other step shares.
  std::string iap;
  // Its place in the chain, from 1.
  int id = 0;
  // A paid step only shows them: the product's entry in the IapRewardDictionary grants them.
  std::vector<GameRewardData> rewards;
  bool isChest = false;
  int idChest = 0;
};
BOOST_DESCRIBE_STRUCT(EndlessSalePack, (), (isIAP, iap, id, rewards, isChest, idChest))

using EndlessSaleChain = std::vector<EndlessSalePack>;

// A chain of free and paid packs, each of which unlocks the next, on offer during scheduled waves.
class IEndlessSaleService : public IService<IEndlessSaleService> {
 public:
  // In seconds; negative once it is over.
  virtual int TimeRemainELS() const = 0;
  virtual bool IsEnableELS() const = 0;
  virtual bool IsActiveELS() const = 0;
  // Whether its popup is due to open by itself; OnConfirmActiveSale notes that it has.
  virtual bool ForceShowELS() const = 0;
  // The step to take next, from 1.
  virtual int PackIndexELS() const = 0;
  virtual int MaxPackELS() const = 0;
  virtual std::string NameTitleEls() const = 0;
  virtual bool FinishPackELS() const = 0;
  virtual void OnClaimPackELS() = 0;
  virtual void OnConfirmActiveSale() = 0;
  virtual Subscription RegisterOnUpdateTimeELS(const Object& owner,
                                               std::function<void(int)> listener) = 0;
  virtual Subscription RegisterOnStartELS(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterOnEndELS(const Object& owner, Action listener) = 0;
  virtual const EndlessSaleChain& GetPacks() const = 0;
};

}  // namespace boltara
