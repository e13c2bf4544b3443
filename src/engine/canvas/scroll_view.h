#pragma once

#include <optional>

#include "engine/canvas/layout.h"
#include "engine/canvas/pointer.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace boltara {

// Lets a finger move `content` within its parent, the viewport, and lets it coast on. A subclass
// may hand a drag to another scroll view by calling that one's drag handlers.
class ScrollView : public Component, public IDragHandler {
 public:
  enum class Movement { Elastic, Clamped };

  // Makes the node a clipping viewport that takes touches, and gives it an empty content node that
  // starts at the top (or the left) and spans the other axis.
  Node& BuildContent(Axis direction);
  Node& Viewport() const;

  // (0, 0) shows the content's bottom left and (1, 1) its top right. On an axis where the content
  // fits it is 0, and setting it does nothing.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetNormalizedPosition(Axis axis, float position);

  // Of the content, in its parent's units a second.
  Vec2 Velocity() const { return _velocity; }
  void StopMovement() { _velocity = {}; }
  bool IsDragging() const { return _drag.has_value(); }

  void OnDragPossible(const PointerEvent& pointer) override;
  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;

  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  bool inertia = true;
  // The part of its speed that coasting content keeps after a second.
  float decelerationRate = 0.135f;
  // About the seconds in which overdrawn content springs back.
  float elasticity = 0.1f;
  // With the normalised position, late in every frame in which the content has moved.
  Signal<Vec2> onValueChanged;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  struct Drag {
    int finger;
    Vec2 pointerStart, contentStart;
  };

  bool Scrolls(Axis axis) const { return axis == kAxisX ? horizontal : vertical; }
  // The anchored positions at which the content covers the viewport.
  Rect Range() const;
  void Coast(float seconds);

  std::optional<Drag> _drag;
  Vec2 _velocity;
  std::optional<Vec2> _lastPosition;
};

}  // namespace boltara
