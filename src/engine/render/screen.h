#pragma once

#include "engine/core/math.h"

namespace boltara {

// The picture the game is shown in, measured in pixels from the bottom left. Whoever owns the
// window, or stands in for it, keeps it up to date.
class Screen {
 public:
  static Vec2 Size();
  static int Width() { return static_cast<int>(Size().x); }
  static int Height() { return static_cast<int>(Size().y); }
  static float Aspect() { return Size().x / Size().y; }

  // The part that no notch or system bar covers.
  static Rect SafeArea();

  // A movement in the pixels of a phone 1080 wide, so that a gesture does the same in any window.
  static float ToPhonePixels(float pixels);

  // Also makes the whole screen safe.
  static void Resize(int width, int height);
  static void SetSafeArea(Rect area);
};

}  // namespace boltara
