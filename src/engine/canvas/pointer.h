#pragma once

#include "engine/core/math.h"

// What a component implements to be touched. A touch goes to the nearest node, from the graphic
// that was hit upwards, that has an enabled handler of the kind, and there to every such handler.
namespace boltara {

class Node;

// Where a screen point lies in the space of a UI node.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);

// Positions are pixels from the bottom left.
struct PointerEvent {
  int finger = 0;
  Vec2 position;
  Vec2 delta;  // Since the previous frame; for the beginning of a drag, since the press.
  Vec2 pressPosition;
};

class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  // The press is over: the finger went up, a drag took it over, or touches were switched off.
  virtual void OnPointerUp(const PointerEvent&) {}
};

class IClickHandler {
 public:
  virtual ~IClickHandler() = default;
  // The finger went down and up on this node, and no other node's drag came between.
  virtual void OnPointerClick(const PointerEvent& pointer) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // A finger went down, which may become a drag.
  virtual void OnDragPossible(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& pointer) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace boltara
