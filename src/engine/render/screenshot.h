#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace boltara {

// The pixels of a frame.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // The bottom row first.

  // Reads the target of drawing.
  static Screenshot Read(int width, int height);

  // Throws std::out_of_range.
  Rgba At(Vec2 screenPoint) const;
  // Throws std::runtime_error.
  void SavePng(const std::string& path, bool withAlpha = false) const;
};

}  // namespace boltara
