/*
 * Plans a grid from a number of cells per line and an aspect ratio. Plan answers for one axis at a
 * time: along a line it shares out the node's own size among the cells, and across the lines it
 * also resizes the node to hold them all.
 */
#include "ui/layout/grid_layout_advanced.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"

namespace boltara {
namespace {

constexpr float kLeastAspectRatio = 0.1f;

}  // namespace

void GridLayoutAdvanced::FollowDirection() {
  // The exchange records the new direction while comparing the old one, so the rectangle is reset
  // only after a change.
  if (std::exchange(_oldDirection, direction) == direction) return;
  const bool isVertical = direction == BasicDirection::Vertical;
  RectTransform& rect = GetNode().UiRect();
  // A vertical grid stretches along the parent's top edge, the other along its left edge.
  rect.SetAnchors(isVertical ? Vec2(0, 1) : Vec2(0, 0), isVertical ? Vec2(1, 1) : Vec2(0, 1));
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

Vec2 GridLayoutAdvanced::CellSize(Axis lineAxis, int perLine, float spacing) const {
  const auto cells = static_cast<float>(perLine);
  // A width of 340 with 20 of padding, spacing 10 and 3 cells gives (340 - 20 - 20) / 3 = 100; a
  // ratio of 2 then makes the cell 50 high.
  const float side = (OwnSize(lineAxis) - padding.Total(lineAxis) - (cells - 1) * spacing) / cells;
  const float ratio = std::max(CellAspectRatio, kLeastAspectRatio);
  return lineAxis == kAxisX ? Vec2(side, side / ratio) : Vec2(side * ratio, side);
}

std::vector<LayoutGroup::Slot> GridLayoutAdvanced::Plan(Axis axis,
                                                        const std::vector<Node*>& children) {
  FollowDirection();
  const Axis lineAxis = direction == BasicDirection::Vertical ? kAxisX : kAxisY;
  const int perLine = std::max(CellsPerLine, 1);
  const auto spacing = static_cast<float>(std::max(Spacing, 0));
  const float cell = CellSize(lineAxis, perLine, spacing)[axis];
  const int cells = static_cast<int>(children.size());
  // Rounds up: 7 cells at 3 per line need 3 lines.
  const int lines = (cells + perLine - 1) / perLine;

  if (axis != lineAxis) {
    Vec2 size = GetNode().UiRect().Size();
    // There is one gap fewer than lines: 3 lines of 50 with spacing 10 and padding 20 take 3 * 60
    // - 10 + 20 = 190.
    size[axis] = static_cast<float>(lines) * (cell + spacing) - spacing + padding.Total(axis);
    GetNode().UiRect().SetSize(size);
  }

  // Counted in cells: 7 cells in 3 lines of 3 leave 2 places free, so a fraction of 0.5 moves the
  // last line by 1.
  const float lastLineShift = AlignmentFraction(axis) * static_cast<float>(lines * perLine - cells);
  std::vector<Slot> slots;
  for (int i = 0; i < cells; ++i) {
    auto index = static_cast<float>(axis == lineAxis ? i % perLine : i / perLine);
    if (axis == lineAxis && i / perLine == lines - 1) index += lastLineShift;
    slots.push_back({padding.Leading(axis) + index * (cell + spacing), cell});
  }
  return slots;
}

}  // namespace boltara
