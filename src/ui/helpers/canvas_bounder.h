#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/components/update_optimize_behaviour.h"

namespace boltara {

class Canvas;

// Marks an area of the screen with its node's rectangle, and reports it in world space.
class CanvasBounder : public Component {
 public:
  // Makes the four markers, at the middles of the rectangle's edges.
  void BuildMarkers();

  // The nearest canvas at or above the node, as first found.
  Canvas* CanvasParent() const;

  // On the main camera's near plane, but with z 0. All are zero without a canvas.
  Vec3 GetPosition() const;
  Vec2 GetSize() const;
  Bounds GetBounds() const;
  Vec2 GetScreenPoint() const;

  // Where the nodes themselves are.
  Vec3 GetTopPosition() const;
  Vec3 GetBotPosition() const;
  Vec3 GetLeftPosition() const;
  Vec3 GetRightPosition() const;
  Vec3 GetCenterPosition() const;

  Ref<Node> top, bot, left, right;

 private:
  mutable Ref<Canvas> _canvas;
};

// Keeps its node on a marked area.
class FollowCanvasBounder : public UpdateOptimizeBehaviour {
 public:
  Ref<CanvasBounder> canvasBounder;

 protected:
  void OnStart() override { DoUpdate(); }
  void DoUpdate() override;
};

// Tags a camera that frames a marked area.
class CameraFollowBounder : public Component {};

}  // namespace boltara
