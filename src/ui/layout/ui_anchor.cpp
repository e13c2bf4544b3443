/*
 * Pins a node to one of nine points of its parent, found from the enum's order, and renames the
 * node after that point.
 */
#include "ui/layout/ui_anchor.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/scene/node.h"

namespace boltara {

void UIAnchor::UpdateAnchor() {
  static constexpr std::array kNames{"TopLeft", "Top",     "TopRight", "Left",    "Center",
                                     "Right",   "BotLeft", "Bot",      "BotRight"};
  const int index = std::to_underlying(anchorType);
  if (index < 0 || index >= std::ssize(kNames)) throw std::out_of_range("anchorType");

  // Anchors count upwards, so the rows are turned round: Right is 5, column 2 and row 1, which
  // gives (1, 0.5).
  const Vec2 point = Vec2(index % 3, 2 - index / 3) / 2.0f;
  RectTransform& rect = GetNode().UiRect();
  rect.SetAnchors(point, point);
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  GetNode().SetName(fmt::format("*{}*", kNames[index]));
}

}  // namespace boltara
