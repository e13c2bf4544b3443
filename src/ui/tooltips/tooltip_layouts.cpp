/*
 * Builds the node trees of the bubbles and registers each as a template. One shared layout makes
 * the text, the plate, the arrows and the two animations, and the reward and button bubbles pass
 * it a further body. Applying a template adds the component to the node first, because the layout
 * binds the nodes that it makes to that component's fields.
 */
#include "ui/tooltips/tooltip_layouts.h"

#include "engine/canvas/grid_layout_group.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_animation.h"
#include "ui/buttons/v_button.h"
#include "ui/theme/theme.h"
#include "ui/tooltips/tool_tip_manager.h"
#include "ui/tooltips/tooltip_go.h"
#include "ui/tooltips/tooltip_rewards_info.h"
#include "ui/ui_templates.h"

namespace boltara {
namespace {

// Also the most rewards that a bubble can show, since TooltipRewardsInfo passes over those beyond
// its widgets.
constexpr int kRewardWidgets = 8;
constexpr float kWidestText = 620;
// The room that the arrows take above and below the plate.
constexpr Padding kArrowRoom{.top = 38, .bottom = 30};

Tween PopIn(Node& node) { return tween::Scale(node, 1, 0.22f).SetEase(Ease::OutBack).From(0.0f); }
Tween PopOut(Node& node) { return tween::Scale(node, 0, 0.12f).SetEase(Ease::InQuad); }

// The pivot is the middle of the lower edge and lies on the node's point, so the arrow turned by
// 180 degrees still touches that point.
Element Arrow() { return Picture("ui/bubble_arrow").Pivot({0.5f, 0}).At(anchor::kCenter); }

Element Tooltip(TooltipInfo& tooltip, const Elements& body = {}) {
  // Starts at nothing, so the bubble stays unseen in the frame that Appear waits before it plays
  // Show.
  return Element()
      .Scale(0)
      .With<TweenAnimation>(TooltipInfo::Show, PopIn)
      .With<TweenAnimation>(TooltipInfo::Hide, PopOut)
      .Add(Column({.padding = kArrowRoom},
                  Surface("ui/bubble", {.gap = 20, .padding = {40, 40, 32, 46}},
                          Body("", {.size = 42}).MaxWidth(kWidestText).Bind(tooltip.m_TxtContent),
                          body)
                      .MinSize(220, 130)
                      .BlockTouches()
                      .Bind(tooltip.plate))
               .Bind(tooltip.m_Bubble),
           Arrow().Bind(tooltip._ArrowDown), Arrow().Rotate(180).Bind(tooltip._ArrowTop));
}

Element RewardsTooltip(TooltipRewardsInfo& tooltip) {
  const auto widget = [&](int) {
    return Element("Reward")
        .Do(UiTemplates::Get(IRewardRender::kTemplatePath))
        .Bind(tooltip.m_RewardRenders);
  };
  return Tooltip(tooltip,
                 {Grid({.cell = Vec2(150), .gap = Vec2(24)}, Repeat(kRewardWidgets, widget))
                      .Bind(tooltip.m_GridLayout)});
}

Element GoTooltip(TooltipGo& tooltip) {
  return Tooltip(tooltip, {Button(FIELD(tooltip._BtnGo), "Go", {.height = 120})});
}

template <class T, class Layout>
void AddTemplate(Layout layout) {
  // The key ends in the type's name, so renaming a bubble's class changes the path of its
  // template.
  UiTemplates::Add(ToolTipManager::kResourcePath + TypeName<T>(),
                   [layout](Node& node) { layout(node.Add<T>()).ApplyTo(node); });
}

}  // namespace

void AddTooltipTemplates() {
  AddTemplate<TooltipInfo>([](TooltipInfo& tooltip) { return Tooltip(tooltip); });
  AddTemplate<TooltipRewardsInfo>(RewardsTooltip);
  AddTemplate<TooltipGo>(GoTooltip);
}

}  // namespace boltara
