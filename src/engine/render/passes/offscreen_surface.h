#pragma once

#include <memory>

#include "engine/render/render_surface.h"

namespace boltara {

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
  struct Targets;

  std::unique_ptr<Targets> _targets;
};

}  // namespace boltara
