#include "features/battle_pass/ui/bp_purchase_popups.h"

#include <algorithm>

#include "contracts/iap_config.h"
#include "engine/core/callback.h"
#include "engine/text/text.h"
#include "features/battle_pass/bp_config.h"
#include "features/battle_pass/ui/bp_popups.h"
#include "features/battle_pass/ui/bp_prize.h"
#include "features/battle_pass/ui/bp_ui_center.h"
#include "framework/helpers/time_helpers.h"
#include "ui/buttons/v_button.h"
#include "ui/widgets/image_with_text_tmp.h"

namespace boltara::BattlePass {
namespace {

using ActionName = Event_IAP_TRACK::ACTION_NAME;

constexpr const char* kPurchaseFailed = "Purchase failed";
constexpr const char* kEvent = BattlePassConst::BattlePassEventName;

std::string Price(const IIapService& iap, const IIapConfig* product) {
  return product ? iap.GetPriceString(product->GetSku()) : std::string();
}

// What a purchase does reaches the player also when its popup closed before the store answered:
// only the popup's own exit needs the popup.
template <class TPopup>
void FinishPurchase(Ref<TPopup> popup, const PassOfferData& offer) {
  Call(offer.onPurchased);
  if (popup) popup->Close();
  if (offer.fromShop) BattlePassUICenter::Open<BP_Popup_Vip>();
  Event_IAP_TRACK::CreateAction(kEvent, ActionName::_purchase_success).Track();
}

void FailPurchase(const std::string& message) {
  if (auto* notification = INotificationService::TryGet())
    notification->ShowNotification(kPurchaseFailed);
  Event_IAP_TRACK::CreateAction(kEvent, ActionName::_purchase_error)
      .SetErrorMessage(message)
      .Track();
}

void OpenTracking(std::optional<Event_IAP_TRACK>& record) {
  Event_IAP_TRACK::SetPlacement(Event_IAP_TRACK::PLACEMENT::_popup);
  record.emplace(Event_IAP_TRACK::ShowPopup(kEvent)).Track();
}

}  // namespace

void BP_Popup_DovezPassLives::OnAwake() {
  _BtnPack1->RegisterOnClick(*this, [this] { BuyDovezPass(1); });
  _BtnPack2->RegisterOnClick(*this, [this] { BuyDovezPass(2); });
}

bool BP_Popup_DovezPassLives::IsSale() const {
  return _Service->GetTimeSaleUltimatePack() > DateTimeExtension::Now();
}

void BP_Popup_DovezPassLives::StartEnter() {
  PopupT::StartEnter();
  FromIn(PopupData().fromShop);
  // Premium is sold once a season: a player who has it is shown so, not offered it again.
  const bool owned = _Service->IsPremium();
  const bool sale = IsSale() && !owned;
  UpdatePrice(sale);
  UpdateTimeSale();
  UpdateRewards();
  _BtnPack1->GetNode().SetActive(!owned);
  _BtnPack2->GetNode().SetActive(!owned);
  for (const Ref<Node>& mark : _Owned) mark->SetActive(owned);
  _IWTTimeSale->GetNode().SetActive(sale);
  _Sale->SetActive(sale);
  _IWTPriceOld->GetNode().SetActive(sale);
  if (sale)
    _saleTicks = _UpdateService->RegisterOnUpdate(*this, [this](float) { UpdateTimeSale(); });
  OpenTracking(_event);
}

void BP_Popup_DovezPassLives::StartExit() {
  PopupT::StartExit();
  _saleTicks.Cancel();
}

void BP_Popup_DovezPassLives::EndExit() {
  PopupT::EndExit();
  if (_event) _event->End();
  _event.reset();
}

// The products stay as chosen for the whole showing, even if the sale ends meanwhile.
void BP_Popup_DovezPassLives::UpdatePrice(bool sale) {
  iapConfig1 = _Service->DovezPack();
  iapConfig2 = sale ? _Service->DovezPack2() : _Service->DovezPack3();
  _PricePack1->SetText(Price(*_Iap, iapConfig1));
  _PricePack2->SetText(Price(*_Iap, iapConfig2));
  _IWTPriceOld->SetText(Price(*_Iap, _Service->DovezPack3()));
}

// Rewritten every second while the popup is open, and held at nothing left once the sale is over.
void BP_Popup_DovezPassLives::UpdateTimeSale() {
  const int seconds =
      (_Service->GetTimeSaleUltimatePack() - DateTimeExtension::Now()).WholeSeconds();
  _IWTTimeSale->SetText(GameHelper::SecondToStringShort(std::max(seconds, 0)));
}

void BP_Popup_DovezPassLives::UpdateRewards() {
  const auto& steps = _Service->GetMileStones();
  if (!steps.empty()) ShowPremiumPreview(*avatarFrameUI, steps.front().premiumReward);
}

void BP_Popup_DovezPassLives::BuyDovezPass(int pIndex) {
  if (_Service->IsPremium()) return;
  const IIapConfig* product = pIndex < 2 ? iapConfig1 : iapConfig2;
  if (product) {
    const Ref<BP_Popup_DovezPassLives> popup = this;
    const PassOfferData offer{_FrShop, PopupData().onPurchased};
    _Iap->BuyProduct(
        product->GetSku(),
        [popup, offer, pIndex] {
          IBattlePassService& service = IBattlePassService::Service();
          if (pIndex > 1) {
            service.ActivateBPTypeLives2();
          } else {
            service.ActivateBPTypeLives1();
          }
          FinishPurchase(popup, offer);
        },
        &FailPurchase);
  }
  Event_IAP_TRACK::CreateAction(kEvent, ActionName::_click_button_iap).Track();
}

void BP_Popup_DovezPass::OnAwake() {
  _BtnBuy->RegisterOnClick(*this, &BP_Popup_DovezPass::BuyDovezPass);
}

void BP_Popup_DovezPass::StartEnter() {
  PopupT::StartEnter();
  FromIn(PopupData().fromShop);
  UpdatePrize();
  const bool owned = _Service->IsPremium();
  _BtnBuy->GetNode().SetActive(!owned);
  _Owned->SetActive(owned);
  OpenTracking(_event);
}

void BP_Popup_DovezPass::EndExit() {
  PopupT::EndExit();
  if (_event) _event->End();
  _event.reset();
}

void BP_Popup_DovezPass::UpdatePrize() { _Price->SetText(Price(*_Iap, _Service->DovezPack())); }

void BP_Popup_DovezPass::BuyDovezPass() {
  if (_Service->IsPremium()) return;
  if (const IIapConfig* product = _Service->DovezPack()) {
    const Ref<BP_Popup_DovezPass> popup = this;
    const PassOfferData offer{_FrShop, PopupData().onPurchased};
    _Iap->BuyProduct(
        product->GetSku(),
        [popup, offer] {
          IBattlePassService::Service().ActivateBP();
          FinishPurchase(popup, offer);
        },
        &FailPurchase);
  }
  Event_IAP_TRACK::CreateAction(kEvent, ActionName::_click_button_iap).Track();
}

}  // namespace boltara::BattlePass
