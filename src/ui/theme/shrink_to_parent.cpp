/*
 * Fits a node into its parent when it is enabled and again after each layout phase, until it is
 * disabled.
 */
#include "ui/theme/shrink_to_parent.h"

#include <algorithm>

#include "engine/canvas/layout.h"
#include "engine/core/engine.h"
#include "engine/scene/node.h"

namespace boltara {

void ShrinkToParent::OnEnable() {
  // Fit reads sizes, so they must be laid out first.
  Layout::Rebuild(GetNode());
  Fit();
  _afterLayout = Engine::On(Phase::Layout).Subscribe(*this, [this] { Fit(); });
}

void ShrinkToParent::OnDisable() { _afterLayout.Cancel(); }

float ShrinkToParent::Fit() {
  Node& node = GetNode();
  if (!node.Parent()) return node.LocalScale().x;
  const Vec2 room = node.Parent()->UiRect().Size() - 2.0f * margin;
  const Vec2 size = node.UiRect().Size();
  if (std::min({room.x, room.y, size.x, size.y}) <= 0) return node.LocalScale().x;
  // A node 800 wide in a parent 500 wide with a margin of 50 has 400 of room and gets 0.5.
  const float scale = std::min({most, 1.0f, room.x / size.x, room.y / size.y});
  node.SetLocalScale({scale, scale, 1});
  return scale;
}

}  // namespace boltara
