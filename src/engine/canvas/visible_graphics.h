#pragma once

#include <vector>

#include "engine/core/math.h"

namespace boltara {

class Canvas;
class Graphic;
class Node;
class Shine;

// An enabled graphic, with all that its ancestors do to it. Good until the tree next changes.
struct VisibleGraphic {
  Graphic* graphic;
  // The outermost canvas, and what the graphic is sorted by.
  const Canvas* canvas;
  int sortOrder;
  std::size_t treeOrder;
  // From the node's own space to screen pixels.
  Mat4 toScreen;
  // The node's rectangle in its own space, and the box around it on the screen.
  Rect rect;
  Rect screenRect;
  // It shows only in here; without a RectClip above it that is far more than the screen.
  Rect clip;
  // The groups' alphas times the cross-fade; the colour's own alpha is not in it.
  float alpha;
  // A raycast target that no group has switched off.
  bool takesTouches;
  bool greyscale;
  const Shine* shine;

  // Whether a screen point lies in the node's rectangle and is not clipped away.
  bool Contains(Vec2 screenPoint) const;
  bool IsClipped() const;
  // Whether anything of it can be seen, should nothing cover it.
  bool IsDrawn() const;
  // Whether it hides all that is drawn before it.
  bool CoversScreen() const;
};

// From a node's own space to screen pixels, as its outermost canvas has it.
Mat4 ToScreen(const Node& node);

// The graphics of all canvases, back to front, without those that are clipped away or off the
// screen. Transparent ones are among them, for they still take touches.
std::vector<VisibleGraphic> VisibleGraphics();
// The same into a list that keeps its memory.
void CollectVisibleGraphics(std::vector<VisibleGraphic>& graphics);

}  // namespace boltara
