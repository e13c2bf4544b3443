#pragma once

#include "engine/canvas/layout.h"

namespace boltara {

// A row or column that does not let a long text stick out at the sides: where it is too narrow,
// the children whose width follows their content give way, the widest first.
class FittingLayout final : public LinearLayout {
 public:
  using LinearLayout::LinearLayout;

 protected:
  std::vector<Slot> Plan(Axis axis, const std::vector<Node*>& children) override;

 private:
  void NarrowRow(std::vector<Slot>& slots, const std::vector<Node*>& children) const;
  void NarrowColumn(std::vector<Slot>& slots, const std::vector<Node*>& children) const;
  float InnerWidth() const;
};

}  // namespace boltara
