/*
 * Passes the typed code to the gift code service when the claim button is clicked, and puts the
 * focus on the input once the popup has entered.
 */
#include "features/gift_codes/ui/popup_gift_code.h"

#include "contracts/gift_codes.h"
#include "contracts/notifications.h"
#include "engine/canvas/text_field.h"
#include "ui/app.h"

namespace boltara {

void PopupGiftCode::OnAwake() { btnClaim->RegisterOnClick(*this, &PopupGiftCode::Claim); }

void PopupGiftCode::EndEnter() {
  Popup::EndEnter();
  inputField->Focus();
}

void PopupGiftCode::Claim() {
  const GiftCodeResult result =
      IGiftCodeService::Service().TryCollectGiftCodeData(inputField->GetText());
  // Only a failure is announced here. The popup closes either way, so another try means opening it
  // again.
  if (!result.success) INotificationService::Service().ShowNotification(result.message);
  Close();
}

void ButtonGiftCode::OnClick() { App::OpenPopup<PopupGiftCode>(); }

}  // namespace boltara
