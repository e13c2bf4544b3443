#pragma once

#include "engine/canvas/layout.h"

namespace boltara {

// Cells of one size in lines. An incomplete last line is aligned by itself.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  float Measure(Axis axis) const override;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = kAxisX;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

 protected:
  std::vector<Slot> Plan(Axis axis, const std::vector<Node*>& children) override;

 private:
  // How many columns and rows there is room for.
  glm::ivec2 Capacity(int cells) const;
  float Span(Axis axis, int cells) const;
  bool IsMirrored(Axis axis) const;
};

}  // namespace boltara
