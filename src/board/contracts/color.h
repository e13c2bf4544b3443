#pragma once

#include "contracts/board_colors.h"

namespace boltara {

// What screws and holes are matched by.
class IColor {
 public:
  virtual ~IColor() = default;

  virtual eColorType Color() const = 0;
  virtual EDovezShape Shape() const = 0;

  // The shape Any matches every shape; the colour Any is a colour like the others.
  bool IsEquals(const IColor& other) const {
    if (Color() != other.Color()) return false;
    return Shape() == EDovezShape::Any || other.Shape() == EDovezShape::Any ||
           Shape() == other.Shape();
  }
};

}  // namespace boltara
