/*
 * Keeps a queue of pictures and glyphs to be made before they are first drawn. Entries are named
 * one by one, or by painting the graphics under a node with a painter that only passes on what it
 * would fetch. Make works through the queue from the front, and IsMadeUnder looks at what is still
 * waiting for a node. Entries whose node is destroyed are swept out before the queue is added to
 * or worked on.
 */
#include "engine/canvas/pictures_ahead.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/sprite_source.h"
#include "engine/canvas/visible_graphics.h"
#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"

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
  // Only children are tested for being active, so a root that is still inactive is painted too.
  for (Node* child : node.Children()) {
    if (child->IsActiveSelf()) NameDrawn(ahead, canvas, *child, scratch);
  }
}

}  // namespace

void PicturesAhead::Add(const Sprite& sprite, const Node& node, Vec2 drawnSize) {
  SpriteSource* source = SpriteSource::Of(sprite);
  if (!source) return;
  // The larger stretch decides, so that neither axis is short of pixels: a 100 by 50 picture drawn
  // 200 by 50 gives 2, and 3 pixels to a unit where the node's scale is 1.5. The floor of 1 avoids
  // dividing by an empty size.
  const Vec2 scale = drawnSize / glm::max(source->Size(), 1.0f);
  Add(*source, std::max(scale.x, scale.y) * PixelScaleOf(ToScreen(node)), node);
}

void PicturesAhead::Add(SpriteSource& source, float pixelScale, const Node& node) {
  Wait({.source = &source, .pixelScale = pixelScale, .drawnOn = node});
}

void PicturesAhead::Add(Font& font, Glyph& glyph, const Node& node) {
  Wait({.font = &font, .glyph = &glyph, .drawnOn = node});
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
  _madeInFrame = Time::Frame();
  LetGoOfTheGone();
  // The first entry to report false ends the turn and stays in front: if the third of five does,
  // two go and three wait for the next call.
  const auto made = std::ranges::find_if_not(_waiting, &Waiting::MakeAhead);
  _waiting.erase(_waiting.begin(), made);
}

bool PicturesAhead::IsMadeUnder(const Node& root) const {
  const auto isUnderRoot = [&root](const Node* node) {
    for (; node; node = node->Parent()) {
      if (node == &root) return true;
    }
    return false;
  };
  // An entry can outlast its node until the next sweep, so such entries are passed over. With
  // nothing waiting under the root the answer is true.
  return std::ranges::none_of(_waiting, [&](const Waiting& picture) {
    return picture.drawnOn && isUnderRoot(picture.drawnOn.Get()) && !picture.IsMade();
  });
}

// A call of Make in frame 7 keeps this true in frames 7 and 8.
bool PicturesAhead::IsMaking() const { return _madeInFrame >= Time::Frame() - 1; }

// A text names each of its glyphs once for its shadow, its outline and its face.
void PicturesAhead::Wait(Waiting waiting) {
  LetGoOfTheGone();
  if (std::ranges::any_of(_waiting, [&](const Waiting& other) { return other.IsSame(waiting); })) {
    return;
  }
  _waiting.push_back(std::move(waiting));
}

void PicturesAhead::LetGoOfTheGone() {
  std::erase_if(_waiting, [](const Waiting& picture) { return !picture.drawnOn; });
}

// The same picture named for two nodes waits twice, so losing one node does not drop it for the
// other.
bool PicturesAhead::Waiting::IsSame(const Waiting& other) const {
  return source == other.source && pixelScale == other.pixelScale && glyph == other.glyph &&
         drawnOn == other.drawnOn;
}

bool PicturesAhead::Waiting::MakeAhead() const {
  return source ? source->MakeAhead(pixelScale) : font->MakeAhead(*glyph);
}

bool PicturesAhead::Waiting::IsMade() const {
  return source ? source->IsMade(pixelScale) : Global<Atlas>().Keeps(glyph->slot);
}

}  // namespace boltara
