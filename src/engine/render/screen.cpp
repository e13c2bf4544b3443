/*
 * Keeps the picture's size and safe area in one global state that starts as a phone's.
 */
#include "engine/render/screen.h"

#include "engine/core/global.h"

namespace boltara {
namespace {

constexpr Vec2 kDefaultSize{1080, 2340};

struct ScreenState {
  Vec2 size = kDefaultSize;
  Rect safeArea{{0, 0}, kDefaultSize};
};

}  // namespace

Vec2 Screen::Size() { return Global<ScreenState>().size; }

Rect Screen::SafeArea() { return Global<ScreenState>().safeArea; }

float Screen::ToPhonePixels(float pixels) {
  // Measured by the shorter side, so turning the screen changes nothing: 10 pixels in a window of
  // 540 by 1170 count as 20.
  return pixels * kDefaultSize.x / std::min(Size().x, Size().y);
}

void Screen::Resize(int width, int height) {
  // At least one pixel, so that Aspect can divide.
  const Vec2 size(std::max(width, 1), std::max(height, 1));
  Global<ScreenState>() = {size, {{0, 0}, size}};
}

void Screen::SetSafeArea(Rect area) { Global<ScreenState>().safeArea = area; }

}  // namespace boltara
