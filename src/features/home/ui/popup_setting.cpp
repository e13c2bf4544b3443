/*
 * Waits for the settings popup to exit before asking the gift code service to show its own popup.
 */
#include "features/home/ui/popup_setting.h"

#include "contracts/gift_codes.h"
#include "ui/app.h"

namespace boltara {

void PopupSetting::OnAwake() { btnGiftCode->RegisterOnClick(*this, &PopupSetting::OpenGiftCode); }

Task<> PopupSetting::OpenGiftCode() {
  co_await Exit();
  // Uses no member, since the popup has already exited by now.
  IGiftCodeService::Service().ShowPopup();
}

void ButtonOpenSetting::OnClick() { App::OpenPopup<PopupSetting>(); }

}  // namespace boltara
