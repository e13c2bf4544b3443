#include "engine/canvas/pictures_ahead.h"

#include "engine/canvas/painter.h"
#include "engine/canvas/sprite_source.h"
#include "engine/canvas/visible_graphics.h"

namespace boltara {

void PicturesAhead::Add(const Sprite& sprite, const Node& node, Vec2 drawnSize) {
  SpriteSource* source = SpriteSource::Of(sprite);
  if (!source) return;
  const Vec2 scale = drawnSize / glm::max(source->Size(), 1.0f);
  _waiting.push_back({source, std::max(scale.x, scale.y) * PixelScaleOf(ToScreen(node))});
}

void PicturesAhead::Make() {
  const auto made = std::ranges::find_if_not(_waiting, [](const Waiting& picture) {
    return picture.source->MakeAhead(picture.pixelScale);
  });
  _waiting.erase(_waiting.begin(), made);
}

}  // namespace boltara
