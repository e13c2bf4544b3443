#include "features/lives/ui/popup_refill_live_offer.h"

#include <fmt/core.h>

#include "contracts/ads.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "ui/buttons/v_button.h"
#include "ui/widgets/ui_progress_bar_tmp.h"

namespace boltara {
namespace {

constexpr const char* kPlacement = "refill_live";

}  // namespace

void LiveSystem_PopupRefillLiveOffer::Init(ILiveService& lives, ILiveSystemConfig& config,
                                           ICoinService& coins) {
  _lives = lives;
  _config = config;
  _coins = coins;
}

void LiveSystem_PopupRefillLiveOffer::OnStart() {
  txtRefillLiveCost->SetText(std::to_string(_config->RefillCoinCost()));
  btnCoin->RegisterOnClick(*this, &LiveSystem_PopupRefillLiveOffer::BuyWithCoins);
  btnAds->RegisterOnClick(*this, &LiveSystem_PopupRefillLiveOffer::WatchAdvertisement);
}

// Lives may come back, or be bought in the shop, while the offer is open.
void LiveSystem_PopupRefillLiveOffer::OnUpdate() {
  if (_isBuy) return;
  const bool isFull = _lives->IsFullLive();
  txtRefillLive->SetText(isFull ? "Full" : fmt::format("+{}", _lives->GetLiveToMaxLive()));
  if (const int lives = _lives->LiveLeft(); lives != _shownLives) {
    // A life that comes in while the offer is open fills the bar up to it.
    barLives->SetProgress(lives, lives + _lives->GetLiveToMaxLive(), {}, _shownLives >= 0);
    _shownLives = lives;
  }
  groupTime->SetActive(!isFull);
  groupFull->SetActive(isFull);
  for (const Ref<VButton>& button : {btnCoin, btnAds}) {
    button->GetNode().GetOrAdd<CanvasGroup>().greyscale = isFull;
  }
}

void LiveSystem_PopupRefillLiveOffer::BuyWithCoins() {
  if (!_lives->IsFullLive()) {
    if (!_coins->CheckCoinEnoughAndConsume(_config->RefillCoinCost(), kPlacement)) return;
    _lives->RefillLive();
  }
  CloseAsBought();
}

void LiveSystem_PopupRefillLiveOffer::WatchAdvertisement() {
  if (_lives->IsFullLive()) return CloseAsBought();
  // The life has been earned even if the offer has gone meanwhile.
  IAdsService::Service().ShowRewarded(kPlacement, [offer = Ref(this)] {
    ILiveService::Service().IncreaseLive(1);
    if (offer) offer->CloseAsBought();
  });
}

void LiveSystem_PopupRefillLiveOffer::CloseAsBought() {
  _isBuy = true;
  Close();
}

void LiveSystem_PopupRefillLiveOffer::EndExit() {
  Popup::EndExit();
  Call(_isBuy ? PopupData().onBuyLive : PopupData().onReject);
}

}  // namespace boltara
