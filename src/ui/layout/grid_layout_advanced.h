#pragma once

#include "engine/canvas/layout.h"

namespace boltara {

// A fixed number of cells to a line, as large as the node's breadth allows. The node grows with the
// number of lines.
class GridLayoutAdvanced final : public LayoutGroup {
 public:
  // The way in which it grows: a vertical grid's lines are rows.
  enum class BasicDirection { Vertical, Horizontal };

  // It asks nothing of a parent.
  float Measure(Axis axis) const override { return OwnSize(axis); }

  int CellsPerLine = 3;
  int Spacing = 0;
  // Width by height.
  float CellAspectRatio = 1;
  BasicDirection direction = BasicDirection::Vertical;

 protected:
  std::vector<Slot> Plan(Axis axis, const std::vector<Node*>& children) override;

 private:
  void FollowDirection();
  Vec2 CellSize(Axis lineAxis, int perLine, float spacing) const;

  BasicDirection _oldDirection = BasicDirection::Vertical;
};

}  // namespace boltara
