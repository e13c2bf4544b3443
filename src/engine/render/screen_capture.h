#pragma once

#include <functional>

#include "engine/render/screenshot.h"

namespace boltara {

class Object;

// The present picture, for code that does not own the renderer: whoever draws the game lends it.
class ScreenCapture {
 public:
  // With the screen's size times the scale.
  using Source = std::function<Screenshot(int scale)>;

  // Ends when the owner is destroyed.
  static void Lend(const Object& owner, Source source);
  static bool IsAvailable();
  // Throws std::runtime_error when nothing draws.
  static Screenshot Take(int scale = 1);
};

}  // namespace boltara
