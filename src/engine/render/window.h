#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/render_surface.h"

namespace boltara {

class OffscreenTargets;

// The game's resizable window. Its frames are drawn on multisampled targets of their own and copied
// onto it, all but the first, which goes straight onto the window. The software driver takes a
// fifth of a second longer to open a window with samples of its own, and a tenth to draw its first
// multisampled picture, and the player would wait for both before seeing anything. The first
// picture is the loading screen's, which has no model whose edges the samples would smooth.
class Window final : public RenderSurface {
 public:
  // Without a size it has a phone's proportions. Either way it shrinks to fit the desktop, keeping
  // its proportions. Throws DisplayError.
  explicit Window(const std::string& title, std::optional<glm::ivec2> size = {});
  ~Window() override;

  // More than Size on a display of high density. For Screen::Resize.
  glm::ivec2 PixelSize() const;
  // In the units of SDL's mouse events.
  glm::ivec2 Size() const;
  // From the position of a mouse event.
  Vec2 ToScreenPoint(Vec2 windowPoint) const;

  void Begin() override;
  void Resolve() override;
  // Waits for the display's refresh where the driver can.
  void Present() override;

 private:
  std::unique_ptr<OffscreenTargets> _targets;
  bool _hasShown = false;
};

}  // namespace boltara
