/*
 * Opens the game's window on a real display and runs its frames through Begin, Resolve and
 * Present. Until the first Present there are no targets, so the latter two skip them; from then on
 * Begin makes them, and again whenever the window's pixel size has changed.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <string_view>

#include "engine/render/gl.h"
#include "engine/render/passes/offscreen_surface.h"

namespace boltara {
namespace {

constexpr glm::ivec2 kPhoneSize{1080, 2340};
constexpr glm::ivec2 kMinSize{180, 320};
// Leaves room for the window's frame.
constexpr float kShareOfDesktop = 0.92f;

// With no display SDL falls back on drivers that show nothing, and the game would run unseen.
bool IsUnaskedBlindDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // A blind driver is accepted when the hint names it, as an automated run may do.
  return (driver == "offscreen" || driver == "dummy") && (!asked || driver != asked);
}

// Without a runtime folder the Wayland library prints an error of its own when it is tried.
const char* DriverToInsistOn() {
  const bool mayHaveWayland = SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY");
  return mayHaveWayland || SDL_GetHint(SDL_HINT_VIDEODRIVER) ? nullptr : "x11";
}

glm::ivec2 FitDesktop(glm::ivec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  // For 1080 by 2340 on a desktop of 1920 by 1080 the height decides: 1080 / 2340 = 0.46, times
  // 0.92, gives 458 by 993. A size that fits is left as it is.
  const Vec2 room = Vec2(desktop.w, desktop.h) / Vec2(size);
  const float scale = std::min(room.x, room.y);
  return scale >= 1 ? size : glm::ivec2(Vec2(size) * scale * kShareOfDesktop);
}

}  // namespace

Window::Window(const std::string& title, std::optional<glm::ivec2> size)
    : RenderSurface(DriverToInsistOn()) {
  // The base is complete by now, so its destructor still shuts the video system down.
  if (IsUnaskedBlindDriver()) throw DisplayError("No display to draw on: no desktop was found");

  const glm::ivec2 fitted = FitDesktop(size.value_or(kPhoneSize));
  const unsigned flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!Open(title, fitted, flags)) ThrowNoContext();
  SDL_SetWindowMinimumSize(_window, kMinSize.x, kMinSize.y);
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

Vec2 Window::ToScreenPoint(Vec2 windowPoint) const {
  // Mouse positions count from the top and in window units. In a window of 400 by 800 with twice
  // the pixels, (100, 200) becomes (200, 1200).
  const Vec2 share = windowPoint / Vec2(Size());
  return Vec2(share.x, 1 - share.y) * Vec2(PixelSize());
}

void Window::Begin() {
  if (!_hasShown) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  // A window may report no pixels at all, and targets need at least one.
  const glm::ivec2 size = glm::max(PixelSize(), 1);
  if (!_targets || _targets->Size() != size) _targets = std::make_unique<OffscreenTargets>(size);
  _targets->Begin();
}

void Window::Resolve() {
  if (_targets) _targets->Resolve();
}

void Window::Present() {
  if (_targets) _targets->CopyToWindow();
  SDL_GL_SwapWindow(_window);
  _hasShown = true;
}

}  // namespace boltara
