/*
 * Keeps three offers in one component behind three service interfaces. Init must come first, as it
 * finds the services and configs that OnStart needs to load the records and check for offers to
 * start. That check runs again when the level changes and when the remote values arrive. Whether
 * the endless sale is active or finished is not stored but derived from its record and chain at
 * each call.
 */
#pragma once

#include "contracts/level_data.h"
#include "contracts/tracking.h"
#include "contracts/update_listener.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "features/live_events/event_countdown.h"
#include "features/sales/endless_sale_config.h"
#include "features/sales/sale_records.h"
#include "features/sales/shop_services.h"
#include "features/sales/starter_pack_config.h"
#include "framework/services/needs.h"

namespace boltara {

class IIapConfig;

// Runs the starter pack, the endless sale and the special offer.
class SalePackMgr final
    : public Component,
      public IStarterPackService,
      public IEndlessSaleService,
      public IShopServices,
      public Needs<IUpdateListenerService, ILevelPersistentDataService, ITotalIAPProvider> {
 public:
  void Init(IUpdateListenerService& updates, ILevelPersistentDataService& levels,
            ITotalIAPProvider& spend) override;

  bool IsEnableSPack() const;
  bool IsPremiumSPack() const override;
  bool IsActiveSPack() const override;
  bool ForceShowSPack() const override;
  const StarterPack& GetCurrentPack() const override;
  void OnForceShowSPack() override;
  void OnPurchasedSPack() override;
  int GetTimeRemainSPack() const override;
  void SetSPack(int index) override;
  Subscription RegisterOnUpdateTimeSPack(const Object& owner,
                                         std::function<void(int)> listener) override;
  Subscription RegisterOnStartSPack(const Object& owner, Action listener) override;
  Subscription RegisterOnEndSPack(const Object& owner, Action listener) override;

  int TimeRemainELS() const override;
  // Gates only the start: IsActiveELS does not ask it, so switching it off leaves a running sale
  // open until its end.
  bool IsEnableELS() const override { return _saleRemote->IsEnable(); }
  // Needs both time and steps left, so a finished chain ends the sale even hours before its date.
  bool IsActiveELS() const override { return TimeRemainELS() > 0 && !FinishPackELS(); }
  // Stays set in the saved record until OnConfirmActiveSale clears it.
  bool ForceShowELS() const override { return _sale.RuntimeValue().isForceShow; }
  int PackIndexELS() const override { return _sale.RuntimeValue().packIndex; }
  int MaxPackELS() const override { return static_cast<int>(GetPacks().size()); }
  std::string NameTitleEls() const override { return _saleRemote->Name(); }
  // The step runs from 1 to one past the last pack: with 10 packs, 10 is the last step and 11
  // means finished. Check this before using PackIndexELS() - 1 as an index into GetPacks(),
  // because at 11 it lies past the end. An empty chain counts as finished at step 1.
  bool FinishPackELS() const override { return MaxPackELS() < PackIndexELS(); }
  void OnClaimPackELS() override;
  void OnConfirmActiveSale() override;
  Subscription RegisterOnUpdateTimeELS(const Object& owner,
                                       std::function<void(int)> listener) override;
  Subscription RegisterOnStartELS(const Object& owner, Action listener) override;
  Subscription RegisterOnEndELS(const Object& owner, Action listener) override;
  const EndlessSaleChain& GetPacks() const override;

  bool CanShowSpecialOffer() const override;
  void OnPurchasedSpecialOffer() override;

 protected:
  void OnStart() override;

 private:
  // Looks only at offers that are not active, so it can be called repeatedly without restarting a
  // running one.
  void CheckOffers();
  // Does nothing for an endless step already recorded: the step has moved on by then, and no other
  // step shares its product.
  void CatchUpWithPurchase(const IIapConfig& product);

  void LoadSPack();
  void CheckActiveSPack();
  int ChooseTierSPack() const;
  void CountDownSPack();

  // Must come before CheckActiveELS, which would otherwise take the unloaded sale for an inactive
  // one and replace its record.
  void LoadELS();
  void CheckActiveELS();
  // Empty when no wave is running at this moment.
  std::optional<std::int64_t> EndOfRunningWave() const;
  void CountDownELS();

  Ref<IUpdateListenerService> _updates;
  Ref<ILevelPersistentDataService> _levels;
  Ref<ITotalIAPProvider> _spend;

  Ref<IStarterPackRemoteConfig> _starterRemote;
  Ref<IStarterPackConfig> _starterConfig;
  StarterPackDataHandle _starter{"StarterPack"};
  PrefsBool _isFirstActive{"StarterPack_FirstActive", true};
  PrefsInt _sessionFirstActive{"StarterPack_SessionFirstActive"};
  // A plain member, unlike the prefs above, so it is true again in each run.
  bool _isForceSPack = true;
  EventCountdown _starterCountdown;
  Signal<> _onStartSPack;

  Ref<IEndlessSaleConfig> _saleConfig;
  Ref<IEndlessSaleRemoteConfig> _saleRemote;
  ELSDataHandle _sale{"EndlessSale"};
  EventCountdown _saleCountdown;
  // The time updates and the end come from the countdown's signals; the start is raised by the
  // manager itself.
  Signal<> _onStartELS;

  ShopDataHandle _shop{"ShopData"};
};

}  // namespace boltara
