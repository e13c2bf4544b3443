/*
 * Builds the support rows into a column that the caller passes, and fills the feedback popup. The
 * rows share one set of sizes, so that the pair of narrow buttons lines up with the wide one above
 * it. What a tap does is left to the button classes; this code gives them their looks, ids and
 * bound elements.
 */
#include "features/support/ui/support_layout.h"

#include "engine/canvas/text_field.h"
#include "features/support/ui/button_join_with_us.h"
#include "features/support/ui/popup_feedback.h"
#include "features/support/ui/support_button.h"
#include "features/support/ui/text_idfa.h"
#include "platform/links.h"
#include "ui/theme/theme.h"

namespace boltara {

namespace {

constexpr float kWhole = 784, kHalf = 380, kHeight = 140;
// The identifier is copied at a tap, so its line is a button as high as the least of them.
constexpr float kIdfaHeight = 96;

// Sets the link on the component and binds the reward's element to its gojCoinEarn, so that the
// component can reach the reward once the button is built.
Element JoinButton(ButtonJoinWithUs& button) {
  button.fbLink = OutsideAddress("community");
  // The amount comes from the button's own constant, so the text follows when CoinEarn is changed.
  const Element reward =
      Amount("icon/coin", "+" + std::to_string(ButtonJoinWithUs::CoinEarn), 116).Sway(8, 1.6f);
  return Button("btnJoinWithUs", "Join us",
                {.tone = Tone::Orange,
                 .width = kWhole,
                 .height = kHeight,
                 .icon = "support/community"})
      .Add(Element(reward).At(anchor::kRight, {-84, 20}).Bind(button.gojCoinEarn));
}

}  // namespace

void BuildSupportRows(Node& column) {
  const auto half = [](const ButtonId& id, std::string text, Sprite icon) {
    return Button(id, std::move(text),
                  {.tone = Tone::Blue, .width = kHalf, .height = kHeight, .icon = std::move(icon)});
  };
  Mount(column, Widget<ButtonJoinWithUs>("btnJoinWithUs", JoinButton));
  // The gap is what two halves leave of the whole, 784 - 2 * 380 = 24, so this row ends level with
  // the wide button.
  Mount(column,
        Row({.gap = kWhole - 2 * kHalf},
            half(ButtonOf<SupportButton>("btnSupport"), "Support", "icon/mail"),
            half(ButtonOf<ButtonOpenFeedbackForm>("btnFeedback"), "Feedback", "icon/pencil")));
  // The text starts empty because TextIDFA writes it in OnStart.
  Mount(column, Tappable(ButtonOf<TextIDFA>("txtIdfa"),
                         Body("", {.size = 34, .color = palette::kLightBrown, .wrap = false})
                             .Size(kWhole, kIdfaHeight)));
}

void BuildFeedback(PopupFeedback& popup) {
  Dialog(popup, {.title = "Feedback", .close = ClosesPopup(), .gap = 32},
         Glow(Icon("support/community", 260).Bob(), {.size = 440}),
         Body("Found a bug, or have an idea?<br>We would love to hear it!"),
         InputBox("inputField", "Write here...", {.characterLimit = 240, .lines = 9})
             .Bind(popup.inputField),
         Button(FIELD(popup.btnSubmit), "Send", {.width = 480}));
}

}  // namespace boltara
