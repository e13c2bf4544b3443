#pragma once

#include <optional>
#include <string>

#include "engine/render/render_surface.h"

namespace boltara {

// The game's resizable window.
class Window final : public RenderSurface {
 public:
  // Without a size it has a phone's proportions. Either way it shrinks to fit the desktop, keeping
  // its proportions. Throws DisplayError.
  explicit Window(const std::string& title, std::optional<glm::ivec2> size = {});

  // More than Size on a display of high density. For Screen::Resize.
  glm::ivec2 PixelSize() const;
  // In the units of SDL's mouse events.
  glm::ivec2 Size() const;
  // From the position of a mouse event.
  Vec2 ToScreenPoint(Vec2 windowPoint) const;

  void Begin() override;
  // Waits for the display's refresh where the driver can.
  void Present() override;
};

}  // namespace boltara
