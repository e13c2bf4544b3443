/*
 * Builds the claim popup's view from top to bottom: title ribbon, reward grid and collect button,
 * in front of turning rays. On the way it fills the popup's own references, through which the
 * popup later reaches these parts.
 */
#include "engine/canvas/grid_layout_group.h"
#include "engine/text/typewriter.h"
#include "features/rewards/ui/game_reward_item.h"
#include "features/rewards/ui/popup_claim_reward.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

constexpr Vec2 kRibbonSize{960, 200};
constexpr Vec2 kButtonSize{520, 184};

// Of a fixed size, so that nothing moves as the title is typed.
Element Banner(Ref<Typewriter>& typewriter) {
  return Ribbon("", Tone::Orange, kRibbonSize.y)
      .Width(kRibbonSize.x)
      .Set<Text>([&typewriter](Text& title) { typewriter = title.GetNode().Add<Typewriter>(); });
}

}  // namespace

void PopupClaimReward::Build(PopupClaimReward& popup) {
  // Three cells side by side would take 3 x 300 + 2 x 32 = 964, about the ribbon's width.
  const Element cells =
      Grid({.cell = Vec2(GameRewardItem::kSize), .gap = Vec2(32)}).Bind(popup.gridItem);
  const Element collect =
      Button(FIELD(popup.btnCollect), "Collect", {.width = kButtonSize.x, .height = kButtonSize.y});
  Showcase(popup, FitToScreen(Column({.gap = 170}, Rays({.size = 1200}),
                                     PopIn(Banner(popup.typewriterByCharacter)), cells,
                                     Stack(kButtonSize, PopIn(Gleaming(collect))))));
}

}  // namespace boltara
