/*
 * Turns a screen point into a node's local one through its root canvas, or directly at depth 0
 * without one.
 */
#include "engine/canvas/pointer.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"

namespace boltara {

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
  const Canvas* canvas = Canvas::RootOf(node);
  return node.InverseTransformPoint(canvas ? canvas->WorldPoint(screenPoint)
                                           : Vec3(screenPoint, 0));
}

}  // namespace boltara
