/*
 * Lays out cells of one size in lines along startAxis. Capacity settles the columns and rows,
 * Measure turns them into a wanted size, and Plan gives each child its place on one axis. Plan is
 * asked for each axis separately, and the two results fit together because both start from the
 * same Capacity.
 */
#include "engine/canvas/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace boltara {
namespace {

// A cell that fits exactly must not be lost to rounding.
constexpr float kFitTolerance = 0.001f;

// Rounds up: 7 cells at 3 per line give (7 + 2) / 3 = 3 lines. No cells still give one line.
// perLine must not be 0, which Capacity ensures by never returning less than 1.
int LinesFor(int cells, int perLine) { return std::max((cells + perLine - 1) / perLine, 1); }
Axis Other(Axis axis) { return axis == kAxisX ? kAxisY : kAxisX; }

}  // namespace

glm::ivec2 GridLayoutGroup::Capacity(int cells) const {
  const int fixed = std::max(constraintCount, 1);
  if (constraint == Constraint::FixedColumnCount) return {fixed, LinesFor(cells, fixed)};
  if (constraint == Constraint::FixedRowCount) return {LinesFor(cells, fixed), fixed};

  glm::ivec2 capacity;
  for (const Axis axis : {kAxisX, kAxisY}) {
    const float pitch = cellSize[axis] + spacing[axis];
    // The last cell needs no gap after it, so one spacing is added to the room: 320 pixels hold
    // three cells of 100 with gaps of 10, as 330 / 110 = 3.
    const float room = OwnSize(axis) - padding.Total(axis) + spacing[axis] + kFitTolerance;
    capacity[axis] = std::max(pitch <= 0 ? cells : static_cast<int>(std::floor(room / pitch)), 1);
  }
  return capacity;
}

float GridLayoutGroup::Span(Axis axis, int cells) const {
  return static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

bool GridLayoutGroup::IsMirrored(Axis axis) const {
  return startCorner == Corner::LowerRight ||
         startCorner == (axis == kAxisX ? Corner::UpperRight : Corner::LowerLeft);
}

float GridLayoutGroup::Measure(Axis axis) const {
  const int cells = static_cast<int>(PlacedChildren().size());
  if (cells == 0) return padding.Total(axis);
  int count = std::min(Capacity(cells)[axis], cells);
  // Ten cells ask for a width of 4 columns. The height instead counts the lines for the columns
  // that fit the present width, so the width has to be settled first.
  if (constraint == Constraint::Flexible) {
    // Left to itself the grid would be about square.
    count = axis == kAxisX ? static_cast<int>(std::ceil(std::sqrt(cells)))
                           : LinesFor(cells, Capacity(cells).x);
  }
  return Span(axis, count) + padding.Total(axis);
}

std::vector<LayoutGroup::Slot> GridLayoutGroup::Plan(Axis axis,
                                                     const std::vector<Node*>& children) {
  const int cells = static_cast<int>(children.size());
  const glm::ivec2 capacity = Capacity(cells);
  const int perLine = capacity[startAxis];
  const bool alongLine = axis == startAxis;
  const int used = alongLine ? std::min(perLine, cells)
                             : std::min(capacity[Other(startAxis)], LinesFor(cells, perLine));
  // With 7 cells at 3 per line, 1 is left for the last line. A full last line gives remainder 0
  // and counts as perLine.
  const int inLastLine = cells % perLine == 0 ? perLine : cells % perLine;

  std::vector<Slot> slots;
  for (int i = 0; i < cells; ++i) {
    const int spanned = alongLine && i >= cells - inLastLine ? inLastLine : used;
    int index = alongLine ? i % perLine : i / perLine;
    if (IsMirrored(axis)) index = used - 1 - index;
    const float offset = static_cast<float>(index) * (cellSize[axis] + spacing[axis]);
    slots.push_back({StartOffset(axis, Span(axis, spanned)) + offset, cellSize[axis]});
  }
  return slots;
}

}  // namespace boltara
