/*
 * Lays out the settings dialog from top to bottom: the toggles, the gift code button, whatever has
 * been registered for kSettingsSlot, and the version text. The gift code button is bound to the
 * popup's field here, and its click is wired in PopupSetting::OnAwake.
 */
#include "contracts/slot_names.h"
#include "features/audio/ui/setting_toggles.h"
#include "features/home/ui/popup_setting.h"
#include "framework/slots/slots.h"
#include "ui/theme/theme.h"
#include "ui/widgets/fixed_texts.h"

namespace boltara {

void BuildSetting(PopupSetting& popup) {
  popup.isBackDropClickedExitPopup = true;
  Dialog(popup, {.title = "Settings", .close = ClosesPopup(), .gap = 28},
         Well({.gap = 20}, SettingToggles()).FillWidth(),
         Button(FIELD(popup.btnGiftCode), "Gift code",
                {.tone = Tone::Purple, .width = 784, .height = 140, .icon = "icon/gift"}),
         Column({.gap = 28}).Do([](Node& node) { Slots::Fill(kSettingsSlot, node); }),
         Caption("", {.color = palette::kLightBrown}).With<TextVersion>());
}

}  // namespace boltara
