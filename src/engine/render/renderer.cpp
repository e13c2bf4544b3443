#include "engine/render/renderer.h"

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
