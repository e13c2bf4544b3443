#pragma once

#include <vector>

#include "engine/core/math.h"

namespace boltara {

class Node;
class Sprite;
class SpriteSource;

// Pictures that are soon to be drawn for the first time, made beforehand with what the frames
// leave of their budget, so that the frame that first shows one has nothing to rasterise. A level
// names those of its own while the player waits for it.
class PicturesAhead {
 public:
  // A picture to be drawn `drawnSize` large in the space of a node on a canvas, at the scale that
  // the node has on the screen now.
  void Add(const Sprite& sprite, const Node& node, Vec2 drawnSize);
  // With that many screen pixels to a unit of the picture.
  void Add(SpriteSource& source, float pixelScale);
  // Every picture that the graphics under a node will draw once it is shown, as they would draw
  // it now: laid out, at their scale on the screen, each at the copy that it settles on. The node
  // may still be inactive; what is inactive under it is left out. Glyphs, which are small, are
  // made at once.
  void AddDrawnUnder(Node& root);
  // As much as the frame's budget allows, oldest first. Each gathering of the canvases ends with
  // it.
  void Make();
  bool IsDone() const { return _waiting.empty(); }

 private:
  struct Waiting {
    SpriteSource* source;
    float pixelScale;
  };

  std::vector<Waiting> _waiting;
};

}  // namespace boltara
