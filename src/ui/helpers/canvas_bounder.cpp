/*
 * Reports where a UI rectangle lies in world space. Position and size come from the canvas
 * conversions, and the bounds and screen point build on them. The edge getters read the marker
 * nodes instead, so those must have been made or assigned first.
 */
#include "ui/helpers/canvas_bounder.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "ui/helpers/canvas_positioning.h"

namespace boltara {

void CanvasBounder::BuildMarkers() {
  const auto marker = [this](const char* name, Vec2 anchor) -> Node& {
    return GetNode().AddChild(name).UiRect().SetAnchor(anchor).GetNode();
  };
  top = marker("Top", {0.5f, 1});
  bot = marker("Bot", {0.5f, 0});
  left = marker("Left", {0, 0.5f});
  right = marker("Right", {1, 0.5f});
}

Canvas* CanvasBounder::CanvasParent() const {
  // A canvas once found is kept, even if the node moves under another; while there is none, each
  // call searches again.
  if (!_canvas) _canvas = GetNode().GetInParents<Canvas>();
  return _canvas.Get();
}

Vec3 CanvasBounder::GetPosition() const {
  // This call also fills _canvas, which the next line dereferences; GetSize and GetScreenPoint
  // depend on it in the same way.
  if (!CanvasParent()) return {};
  return {Vec2(CanvasPositioningExtensions::CanvasObjectToWorldPosition(GetNode(), *_canvas)), 0};
}

Vec2 CanvasBounder::GetSize() const {
  if (!CanvasParent()) return {};
  return CanvasPositioningExtensions::CanvasObjectToWorldSize(GetNode(), *_canvas);
}

Bounds CanvasBounder::GetBounds() const { return Bounds::Around(GetPosition(), {GetSize(), 0}); }

Vec2 CanvasBounder::GetScreenPoint() const {
  const Camera* camera = CanvasParent() ? _canvas->WorldCamera() : nullptr;
  // Without a world camera, the x and y of the world position are returned unconverted.
  return camera ? camera->WorldToScreenPoint(GetPosition()) : GetPosition();
}

Vec3 CanvasBounder::GetTopPosition() const { return top->Position(); }
Vec3 CanvasBounder::GetBotPosition() const { return bot->Position(); }
Vec3 CanvasBounder::GetLeftPosition() const { return left->Position(); }
Vec3 CanvasBounder::GetRightPosition() const { return right->Position(); }
Vec3 CanvasBounder::GetCenterPosition() const { return GetNode().Position(); }

void FollowCanvasBounder::DoUpdate() {
  if (canvasBounder) GetNode().SetPosition(canvasBounder->GetPosition());
}

}  // namespace boltara
