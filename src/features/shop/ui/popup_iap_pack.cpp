/*
 * Listens to its pack and reports the click and the outcome under ProductId, while a separate
 * record spans the popup's time on screen. Init must run before SetIapConfig, which goes through
 * the pack stored here.
 */
#include "features/shop/ui/popup_iap_pack.h"

namespace boltara {

using ActionName = Event_IAP_TRACK::ACTION_NAME;

void PopupIapPack::Init(IapPackBase& pack) {
  _pack = pack;
  pack.RegisterOnClickPurchase(*this, [this] { OnClickPurchase(); });
  pack.RegisterOnPurchaseSuccess(*this, [this] { OnPurchased(); });
  pack.RegisterOnPurchaseFail(*this, std::bind_front(&PopupIapPack::OnPurchaseFailed, this));
}

void PopupIapPack::StartEnter() {
  Popup::StartEnter();
  // Kept as a member so that EndExit ends the very record begun here.
  _showing.emplace(Event_IAP_TRACK::ShowPopup(ProductId())).Track();
}

void PopupIapPack::EndExit() {
  Popup::EndExit();
  // Empty if the popup never began to enter.
  if (_showing) _showing->End();
}

void PopupIapPack::OnClickPurchase() {
  Event_IAP_TRACK::CreateAction(ProductId(), ActionName::_click_button_iap).Track();
}

void PopupIapPack::OnPurchased() {
  Close();
  Event_IAP_TRACK::CreateAction(ProductId(), ActionName::_purchase_success).Track();
}

void PopupIapPack::OnPurchaseFailed(const std::string& message) {
  Event_IAP_TRACK::CreateAction(ProductId(), ActionName::_purchase_error)
      .SetErrorMessage(message)
      .Track();
}

}  // namespace boltara
