/*
 * Shows how near a page is to its place by sampling a clip: each scroll turns the distance from
 * the stored position into a time in that clip.
 */
#include "ui/navigation/navigation_scroll_snap_item.h"

#include <cmath>

#include "engine/clip/clip_player.h"
#include "engine/scene/node.h"

namespace boltara {

void NavigationScrollSnapItem::Setup(const FAScrollSnapItemSettings& settings) {
  _settings = settings;
  ShowState(0);
}

void NavigationScrollSnapItem::SetSelected() {
  _isSelected = true;
  if (hasAnimations) ShowState(1);
}

void NavigationScrollSnapItem::OnScrollHandler(Vec2 position) {
  const float away =
      std::abs((_settings.IsHorisontal ? position.x : position.y) - _settings.Position);
  // With a spacing of 600, being 150 away shows 0.75. Zero is handled apart because a lone page
  // has a spacing of 0.
  if (away <= _settings.Difference) ShowState(away == 0 ? 1 : 1 - away / _settings.Difference);
}

void NavigationScrollSnapItem::ShowState(float state) {
  auto* animator = GetNode().Get<ClipPlayer>();
  if (animator && animator->Has(animatorParam)) {
    animator->Sample(animatorParam, state * animator->Length(animatorParam));
  }
}

}  // namespace boltara
