#include "features/rewards/ui/reward_widget.h"

#include "features/rewards/game_reward_datas_so.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "ui/theme/shrink_to_parent.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

// The look is laid out at this size and shrunk, so that it fits any rectangle.
constexpr float kFullSize = 400;
// A third of the reward's side, so that the amount stays readable on the smallest of them.
constexpr float kAmountSize = 132;

Element Look(GameRewardItemRender& render) {
  return Stack(Vec2(kFullSize),
               Icon("icon/gift", 350).Dock(anchor::kTop).Hidden().Bind(render.imgIcon),
               Stack(Vec2(330)).Dock(anchor::kTop, {0, 10}).Bind(render.avfParent),
               Number("", {.size = kAmountSize})
                   .MaxWidth(kFullSize)
                   .At(anchor::kBottom, {0, 56})
                   .Bind(render.txtAmount))
      .With<ShrinkToParent>();
}

}  // namespace

Element RewardWidget(float size) {
  return Widget<GameRewardItemRender>(
      "Reward", [size](GameRewardItemRender& render) { return Stack(Vec2(size), Look(render)); });
}

Element RewardWidget(GameRewardData reward, float size) {
  return RewardWidget(size).Set<GameRewardItemRender>(
      [reward](GameRewardItemRender& render) { render.SetData(reward); });
}

Element RewardRow(const GameRewardDatasSO& bundle, int widgets, float size) {
  return Widget<GameRewardItemRenders>(
      "RewardRow", [config = Ref(bundle), widgets, size](GameRewardItemRenders& row) {
        row.config = config;
        return Row({.gap = size / 10},
                   Repeat(widgets, [&](int) { return RewardWidget(size).Bind(row.items); }));
      });
}

}  // namespace boltara
