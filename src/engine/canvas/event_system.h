#pragma once

#include <vector>

#include "engine/core/math.h"

namespace boltara {

class Node;

// Hands the frame's touches to the UI: see pointer.h.
class EventSystem {
 public:
  // Pixels that a finger must move before its press becomes a drag.
  static constexpr float kDragThreshold = 10;

  // Hooks the event system into the frame; every other call does so too.
  static void Start();

  // While off no touch reaches the UI, and presses and drags in progress are ended. System
  // overlays are exempt.
  static bool IsEnabled();
  static void SetEnabled(bool enabled);

  // The nodes whose graphics take touches at a screen point, topmost first, whether on or off.
  static std::vector<Node*> HitsAt(Vec2 screenPoint);
  // The node that a tap at the point would click now, or null.
  static Node* ClickTargetAt(Vec2 screenPoint);

  struct Clickable {
    Node* node;
    Vec2 screenPoint;  // A tap here reaches it: its centre unless that is covered.
  };
  // Every node with a click handler that a tap could reach now, in drawing order.
  static std::vector<Clickable> Clickables();
};

}  // namespace boltara
