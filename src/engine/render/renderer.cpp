#include "engine/render/renderer.h"

#include "engine/canvas/canvas.h"
#include "engine/core/scope_exit.h"
#include "engine/render/frame.h"
#include "engine/render/passes/frame_pass.h"
#include "engine/render/passes/offscreen_surface.h"
#include "engine/render/screen.h"

namespace boltara {

Renderer::Renderer() : _frame(std::make_unique<Frame>()) {}

Renderer::Renderer(RenderSurface& surface) : Renderer() { _surface = &surface; }

Renderer::~Renderer() = default;

void Renderer::Prepare() { _frame->Gather(DrawList::Sharpness::Progressive); }

void Renderer::Draw() {
  if (!_pass) {
    Open();
    Prepare();  // Again: a new pass starts with an empty atlas.
  }
  DrawOnSurface();
  _surface->Present();
}

Screenshot Renderer::Capture() {
  if (!_pass) Open();
  _frame->Gather(DrawList::Sharpness::Full);
  DrawOnSurface();
  return Screenshot::Read(Screen::Width(), Screen::Height());
}

Screenshot Renderer::Capture(int scale) {
  if (scale <= 1) return Capture();
  const Vec2 size = Screen::Size();
  const Rect safeArea = Screen::SafeArea();
  // The canvases fit themselves to the screen as they are gathered, and again once it is back.
  const ScopeExit restore([&] {
    Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    Screen::SetSafeArea(safeArea);
    Canvas::FitAll();
  });
  if (!_pass) Open();
  const auto factor = static_cast<float>(scale);
  Screen::Resize(static_cast<int>(size.x * factor), static_cast<int>(size.y * factor));
  Screen::SetSafeArea({safeArea.min * factor, safeArea.max * factor});
  if (_surface == _offscreen.get()) return Capture();
  // A window's own picture keeps the window's size, so this one is drawn beside it, in the same
  // context, and the window's next frame draws on the window again.
  const OffscreenTargets targets{glm::ivec2(Screen::Size())};
  _frame->Gather(DrawList::Sharpness::Full);
  targets.Begin();
  _drawCalls = _pass->Draw(*_frame);
  targets.Resolve();
  return Screenshot::Read(Screen::Width(), Screen::Height());
}

void Renderer::Open() {
  if (!_surface) {
    _offscreen = std::make_unique<OffscreenSurface>();
    _surface = _offscreen.get();
  }
  _pass = std::make_unique<FramePass>();
}

void Renderer::DrawOnSurface() {
  _surface->Begin();
  _drawCalls = _pass->Draw(*_frame);
  _surface->Resolve();
}

}  // namespace boltara
