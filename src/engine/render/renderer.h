#pragma once

#include <memory>

#include "engine/render/screenshot.h"

namespace boltara {

class FramePass;
class RenderSurface;
struct Frame;

// Turns the scene into pictures of the Screen's size, in the order that draw_stage.h describes.
// Only one may draw at a time. It holds nothing of the scene but meshes.
class Renderer {
 public:
  // Draws without a window, and asks for a GPU only when it first has to draw.
  Renderer();
  // The surface must outlive the renderer.
  explicit Renderer(RenderSurface& surface);
  ~Renderer();

  // The game's own share of a frame: gathering and batching, without GL.
  void Prepare();
  // Draws and presents what Prepare gathered since the engine's last step. Throws DisplayError.
  void Draw();
  // Gathers and draws the present scene at its sharpest, and reads it back. Throws DisplayError.
  Screenshot Capture();
  // The same with that many times the screen's pixels each way, the layout unchanged, also when
  // the renderer draws into a window.
  Screenshot Capture(int scale);

  // Of the last picture drawn.
  int DrawCalls() const { return _drawCalls; }

 private:
  void Open();
  void DrawOnSurface();

  std::unique_ptr<RenderSurface> _offscreen;
  RenderSurface* _surface = nullptr;
  std::unique_ptr<FramePass> _pass;
  std::unique_ptr<Frame> _frame;
  int _drawCalls = 0;
};

}  // namespace boltara
