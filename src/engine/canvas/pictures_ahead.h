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
