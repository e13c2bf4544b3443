#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace boltara {

class Font;
class Node;
class Sprite;
class SpriteSource;
struct Glyph;

// Pictures that are soon to be drawn for the first time, made beforehand with what the frames
// leave of their budget, so that the frame that first shows one has nothing to rasterise. A level
// names those of its own while the player waits for it.
//
// Each is named for the node that will draw it, and is let go unmade once that node is destroyed:
// what a level names goes with the level, whether or not the frames came to it.
class PicturesAhead {
 public:
  // A picture to be drawn `drawnSize` large in the space of a node on a canvas, at the scale that
  // the node has on the screen now.
  void Add(const Sprite& sprite, const Node& node, Vec2 drawnSize);
  // With that many screen pixels to a unit of the picture.
  void Add(SpriteSource& source, float pixelScale, const Node& node);
  // A glyph's distance field, which has one size whatever the text's.
  void Add(Font& font, Glyph& glyph, const Node& node);
  // Every picture and glyph that the graphics under a node will draw once it is shown, as they
  // would draw it now: laid out, at their scale on the screen, each picture at the copy that it
  // settles on. The node may still be inactive; what is inactive under it is left out.
  void AddDrawnUnder(Node& root);
  // As much as the frame's budget allows, oldest first. Each gathering of the canvases ends with
  // it.
  void Make();
  bool IsDone() const { return _waiting.empty(); }
  // Whether every picture and glyph named for a node at or under `root` is made.
  bool IsMadeUnder(const Node& root) const;
  // Whether the last frame gathered the canvases, and so made what was named. A game that draws
  // nothing never makes anything.
  bool IsMaking() const;

 private:
  struct Waiting {
    // A picture at a scale, or else a glyph.
    SpriteSource* source = nullptr;
    float pixelScale = 0;
    Font* font = nullptr;
    Glyph* glyph = nullptr;
    Ref<const Node> drawnOn;

    bool IsSame(const Waiting& other) const;
    bool MakeAhead() const;
    bool IsMade() const;
  };

  void Wait(Waiting waiting);
  void LetGoOfTheGone();

  std::vector<Waiting> _waiting;
  int _madeInFrame = -1;
};

}  // namespace boltara
