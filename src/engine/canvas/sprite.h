#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

namespace boltara {

// The edges of a nine-sliced picture that keep their size, in canvas units.
struct SliceBorder {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const SliceBorder&) const = default;
};

// A picture by name: "ui/button_green" is assets/art/ui/button_green.svg, or else .png. An SVG's
// root element gives its `width` and `height` in canvas units, and may give
// `data-slice="left top right bottom"` and, for a soft picture that needs fewer pixels,
// `data-resolution="0.25"`. The empty name is a plain rectangle.
class Sprite {
 public:
  Sprite() = default;
  Sprite(const char* name) : _name(name) {}
  Sprite(std::string_view name) : _name(name) {}
  Sprite(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  bool IsEmpty() const { return _name.empty(); }
  bool Exists() const;

  // Both are zero for a missing picture, which logs one error.
  Vec2 Size() const;
  SliceBorder Border() const;

  bool operator==(const Sprite&) const = default;

 private:
  std::string _name;
};

}  // namespace boltara
