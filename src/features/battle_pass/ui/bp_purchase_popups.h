#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/battle_pass.h"
#include "contracts/notifications.h"
#include "contracts/purchases.h"
#include "contracts/records/event_iap_track.h"
#include "contracts/update_listener.h"
#include "engine/core/signal.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"

namespace boltara {

class AvatarFrameUI;
class ImageWithTextTMP;
class Text;
class VButton;

namespace BattlePass {

struct SeasonLook;

struct PassOfferData {
  // Opened from the shop, where the reveal follows the purchase; the main popup plays its own.
  bool fromShop = false;
  // After a purchase, even once the popup is gone.
  Action onPurchased;
};

// Premium in two packs: pack 1 with more lives, and pack 2 with more lives and two steps, on sale
// for the first two days of the season.
class BP_Popup_DovezPassLives final
    : public PopupT<PassOfferData>,
      public Needs<IBattlePassService, IIapService, INotificationService, IUpdateListenerService> {
 public:
  static void Build(BP_Popup_DovezPassLives& popup, const SeasonLook& look);

  void Init(IBattlePassService& service, IIapService& iap, INotificationService& notification,
            IUpdateListenerService& updates) override {
    _Service = &service;
    _Iap = &iap;
    _Notification = &notification;
    _UpdateService = &updates;
  }

  bool IsSale() const;
  void UpdatePrice(bool sale);
  void UpdateTimeSale();
  void UpdateRewards();
  void BuyDovezPass(int pIndex);
  void FromIn(bool fromShop) { _FrShop = fromShop; }

  Ref<Text> _PricePack1, _PricePack2;
  Ref<ImageWithTextTMP> _IWTTimeSale, _IWTPriceOld;
  Ref<AvatarFrameUI> avatarFrameUI;
  Ref<Node> _Sale;
  Ref<VButton> _BtnPack1, _BtnPack2;
  // Stand in the buttons' places for a player who has premium already.
  std::vector<Ref<Node>> _Owned;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void StartExit() override;
  void EndExit() override;

 private:
  bool _FrShop = false;
  const IIapConfig* iapConfig1 = nullptr;
  const IIapConfig* iapConfig2 = nullptr;
  std::optional<Event_IAP_TRACK> _event;
  Subscription _saleTicks;
  IBattlePassService* _Service = nullptr;
  IIapService* _Iap = nullptr;
  INotificationService* _Notification = nullptr;
  IUpdateListenerService* _UpdateService = nullptr;
};

// Premium alone, in one pack.
class BP_Popup_DovezPass final
    : public PopupT<PassOfferData>,
      public Needs<IBattlePassService, IIapService, INotificationService> {
 public:
  static void Build(BP_Popup_DovezPass& popup);

  void Init(IBattlePassService& service, IIapService& iap,
            INotificationService& notification) override {
    _Service = &service;
    _Iap = &iap;
    _Notification = &notification;
  }

  void UpdatePrize();
  void BuyDovezPass();
  void FromIn(bool fromShop) { _FrShop = fromShop; }

  Ref<Text> _Price;
  Ref<VButton> _BtnBuy;
  Ref<Node> _Owned;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndExit() override;

 private:
  bool _FrShop = false;
  std::optional<Event_IAP_TRACK> _event;
  IBattlePassService* _Service = nullptr;
  IIapService* _Iap = nullptr;
  INotificationService* _Notification = nullptr;
};

}  // namespace BattlePass
}  // namespace boltara
