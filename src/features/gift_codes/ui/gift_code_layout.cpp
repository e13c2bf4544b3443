/*
 * Builds the gift code popup and fills the two references that it works with, the input through
 * Bind and the button through FIELD. PopupGiftCode uses both without a null check, so neither may
 * be dropped here.
 */
#include "engine/canvas/text_field.h"
#include "features/gift_codes/ui/popup_gift_code.h"
#include "ui/theme/theme.h"
#include "ui/widgets/small_effects.h"

namespace boltara {

void BuildGiftCode(PopupGiftCode& popup) {
  Dialog(popup, {.title = "Gift code", .close = ClosesPopup(), .frame = Tone::Purple},
         Glow(Icon("icon/gift", 340).Bob()).Add(Sparkle(72).Do([](Node& node) {
           auto& orbit = node.Add<CircularMovement>();
           orbit.radius = 230;
           orbit.speed = 1.4f;
         })),
         Body("Have a code?<br>Type it here for your gift!"),
         InputBox("inputField", "Enter code", {.characterLimit = 64}).Bind(popup.inputField),
         Button(FIELD(popup.btnClaim), "Claim", {.width = 480}));
}

}  // namespace boltara
