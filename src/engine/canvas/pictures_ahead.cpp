#include "engine/canvas/pictures_ahead.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/sprite_source.h"
#include "engine/canvas/visible_graphics.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

constexpr Rect kNoClip{Vec2(-1e9f), Vec2(1e9f)};

// Paints the graphics of a node and of what is active below it with painters that only name what
// they would fetch. Groups' alphas are left out: a page fades in from nothing.
void NameDrawn(PicturesAhead& ahead, const Canvas& canvas, Node& node,
               std::vector<CanvasVertex>& scratch) {
  for (Component* component : node.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component);
    if (!graphic || !graphic->IsEnabled()) continue;
    const Rect rect = node.UiRect().LocalRect();
    const VisibleGraphic visible{.graphic = graphic,
                                 .canvas = &canvas,
                                 .sortOrder = 0,
                                 .treeOrder = 0,
                                 .toScreen = ToScreen(node),
                                 .rect = rect,
                                 .screenRect = rect,
                                 .clip = kNoClip,
                                 .alpha = 1,
                                 .takesTouches = false,
                                 .greyscale = false,
                                 .shine = nullptr};
    Painter painter(visible, scratch);
    painter.NameAhead(ahead);
    graphic->Paint(painter);
  }
  for (Node* child : node.Children()) {
    if (child->IsActiveSelf()) NameDrawn(ahead, canvas, *child, scratch);
  }
}

}  // namespace

void PicturesAhead::Add(const Sprite& sprite, const Node& node, Vec2 drawnSize) {
  SpriteSource* source = SpriteSource::Of(sprite);
  if (!source) return;
  const Vec2 scale = drawnSize / glm::max(source->Size(), 1.0f);
  Add(*source, std::max(scale.x, scale.y) * PixelScaleOf(ToScreen(node)));
}

void PicturesAhead::Add(SpriteSource& source, float pixelScale) {
  _waiting.push_back({&source, pixelScale});
}

void PicturesAhead::AddDrawnUnder(Node& root) {
  const Canvas* canvas = Canvas::RootOf(root);
  if (!canvas) return;
  // An inactive node keeps the sizes that it had when it was last laid out, or none.
  Layout::Rebuild(root);
  std::vector<CanvasVertex> scratch;
  NameDrawn(*this, *canvas, root, scratch);
}

void PicturesAhead::Make() {
  const auto made = std::ranges::find_if_not(_waiting, [](const Waiting& picture) {
    return picture.source->MakeAhead(picture.pixelScale);
  });
  _waiting.erase(_waiting.begin(), made);
}

}  // namespace boltara
