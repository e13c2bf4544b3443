/*
 * Builds the look of the two reward items: a card for the grid and a bare icon for the flight.
 * Both bind their parts to the item's fields, through which the item's own code reaches them. The
 * card starts at scale 0 and the icon at alpha 0, so neither is seen until it is animated.
 */
#include "engine/canvas/canvas_group.h"
#include "features/rewards/ui/game_reward_item.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "features/rewards/ui/reward_widget.h"
#include "ui/theme/theme.h"
#include "ui/transitions/feedback_player.h"
#include "ui/transitions/feedback_steps.h"

namespace boltara {
namespace {

// Adds a player with a single scale step and does not start it. The caller must keep the returned
// player; Cell puts two on one node, one for each direction.
FeedbackPlayer& AddScaling(Node& node, float from, float to, float seconds, Ease ease) {
  auto& player = node.Add<FeedbackPlayer>();
  auto& step = player.AddStep<ScaleTweenFeedback>(node);
  step.from = Vec3(from);
  step.to = Vec3(to);
  step.duration = seconds;
  step.ease = ease;
  return player;
}

Element Cell(GameRewardItem& cell) {
  const Element card = Plate(Toned("card", Tone::Cream))
                           .Stretch()
                           .Add(Picture("ui/glow", {.width = 280}).Tint(palette::kGlow),
                                RewardWidget(232).At(anchor::kCenter, {0, 8}).Bind(cell.itemRender))
                           .Scale(0)
                           .Do([&cell](Node& node) {
                             // Starts from 0 to match the card's own scale, so the card does not
                             // jump when it first plays.
                             cell.fbAppear = AddScaling(node, 0, 1, 0.35f, Ease::OutBack);
                             cell.fbDisappear = AddScaling(node, 1, 0, 0.25f, Ease::InBack);
                           });
  // Only the inner card is scaled; the outer stack keeps the cell's full size.
  return Stack(Vec2(GameRewardItem::kSize), card);
}

}  // namespace

Element RewardCell() { return Widget<GameRewardItem>("RewardCell", Cell); }

Element RewardFlyUpIcon() {
  return Widget<GameRewardItemFlyUp>("RewardFlyUp", [](GameRewardItemFlyUp& icon) {
    return Stack({}, RewardWidget(220).Bind(icon.itemRender)).Alpha(0).Bind(icon.cvg);
  });
}

}  // namespace boltara
