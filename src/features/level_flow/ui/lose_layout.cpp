
/*
 * Lays out the dialog of a failed level, with a slot in which running events can add their own
 * content.
 */
#include "contracts/slot_names.h"
#include "engine/text/text.h"
#include "features/level_flow/ui/popup_lose.h"
#include "framework/slots/slots.h"
#include "ui/theme/theme.h"
#include "ui/widgets/custom_progress_bar.h"

namespace boltara {

// The bar and the retry button must be bound here, since PopupLose uses both unchecked. The close
// button leaves the retry unchosen, which leads home.
void BuildLose(PopupLose& popup) {
  Dialog(popup, {.title = "Level failed", .close = ClosesPopup(), .ribbon = Tone::Red},
         Glow(Icon("icon/heart_broken", 380).Sway(),
              {.color = Rgba::Hex(0xff9aa8), .sparkles = false}),
         Well({.gap = 20, .padding = Padding::Sides(40, 22), .direction = kAxisX},
              Icon("icon/screw", 96),
              ProgressBar({.width = 440, .height = 84}).Bind(popup.progressBar)),
         Body("Don't give up, try again!"),
         Column({}).Do([](Node& node) { Slots::Fill(kLevelEndEventsSlot, node); }),
         Button(FIELD(popup.btnRetry), "Retry", {.width = 520, .icon = "icon/retry"}));
}

}  // namespace boltara
