
/*
 * Lays out the pause dialog: the setting toggles above four buttons, which are bound to the
 * popup's fields for its code to act on.
 */
#include "features/audio/ui/setting_toggles.h"
#include "features/level_flow/ui/popup_pause.h"
#include "ui/theme/theme.h"

namespace boltara {

void BuildPause(PopupPause& popup) {
  // A tap beside the dialog closes it too, like the close button.
  popup.isBackDropClickedExitPopup = true;
  constexpr float kHalf = 376;
  // Two halves and the gap between them: 376 + 32 + 376 = 784, so the rows end flush.
  constexpr float kWhole = 784;
  Dialog(popup, {.title = "Paused", .close = ClosesPopup(), .gap = 32},
         Well({.gap = 20}, SettingToggles()).FillWidth(),
         Button(FIELD(popup.btnGiftCode), "Gift code",
                {.tone = Tone::Purple, .width = kWhole, .height = 140, .icon = "icon/gift"}),
         Row({.gap = 32},
             Button(FIELD(popup.btnHome), "Home",
                    {.tone = Tone::Red, .width = kHalf, .height = 140, .icon = "icon/home"}),
             Button(FIELD(popup.btnRetry), "Retry",
                    {.tone = Tone::Blue, .width = kHalf, .height = 140, .icon = "icon/retry"})),
         Button(FIELD(popup.btnContinue), "Continue", {.width = kWhole}));
}

}  // namespace boltara
