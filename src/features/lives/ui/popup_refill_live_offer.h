#pragma once

#include "contracts/coins.h"
#include "contracts/lives.h"
#include "features/lives/live_system_config.h"
#include "framework/services/needs.h"
#include "ui/popups/popup.h"

namespace boltara {

class Text;
class UIProgressBarTMP;
class VButton;

// One of the two is called, if it is given, when the offer has closed.
struct RefillOfferData {
  Action onBuyLive;
  Action onReject;
};

// Sells a full refill for coins, or one life for an advertisement.
class LiveSystem_PopupRefillLiveOffer final
    : public PopupT<RefillOfferData>,
      public Needs<ILiveService, ILiveSystemConfig, ICoinService> {
 public:
  static void Build(LiveSystem_PopupRefillLiveOffer& popup);

  void Init(ILiveService& lives, ILiveSystemConfig& config, ICoinService& coins) override;

  Ref<Text> txtRefillLive, txtRefillLiveCost;
  Ref<VButton> btnCoin, btnAds;
  Ref<Node> groupTime, groupFull;
  // The lives there are, of the most there can be.
  Ref<UIProgressBarTMP> barLives;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void EndExit() override;

 private:
  void BuyWithCoins();
  void WatchAdvertisement();
  void CloseAsBought();

  Ref<ILiveService> _lives;
  Ref<ILiveSystemConfig> _config;
  Ref<ICoinService> _coins;
  bool _isBuy = false;
  int _shownLives = -1;
};

}  // namespace boltara
