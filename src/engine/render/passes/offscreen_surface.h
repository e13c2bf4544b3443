#pragma once

#include <memory>

#include "engine/render/render_surface.h"

namespace boltara {

// Multisampled pictures of one size in the current context, beside whatever it draws on. Throws
// DisplayError when the context cannot hold so many pixels.
class OffscreenTargets {
 public:
  explicit OffscreenTargets(glm::ivec2 size);
  ~OffscreenTargets();

  glm::ivec2 Size() const;
  // Makes the samples the target of drawing.
  void Begin() const;
  // Turns them into pixels and leaves those bound for reading.
  void Resolve() const;
  // Copies the pixels, once resolved, onto the window's own surface.
  void CopyToWindow() const;

 private:
  struct Buffers;

  std::unique_ptr<Buffers> _buffers;
};

// A surface that needs no display and follows the size of the Screen.
class OffscreenSurface final : public RenderSurface {
 public:
  OffscreenSurface();
  ~OffscreenSurface() override;

  void Begin() override;
  void Resolve() override;
  // Waits until the picture is done.
  void Present() override;

 private:
  std::unique_ptr<OffscreenTargets> _targets;
};

}  // namespace boltara
