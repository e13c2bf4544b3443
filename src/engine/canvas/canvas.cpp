/*
 * Places each outermost canvas over the whole screen, or across a camera's view at a set distance,
 * and converts between screen pixels and world points. The fit runs when a canvas is enabled or
 * given a camera, when the field of view changes, and in each frame phase before Commit. Inner
 * canvases skip it and use the root's camera and plane.
 */
#include "engine/canvas/canvas.h"

#include "engine/core/engine.h"
#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/enabled_list.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// A camera may move in any phase, and the next one may read where a hole on its canvas is.
struct CanvasFitter : Object {
  CanvasFitter() {
    for (int phase = 0; phase < static_cast<int>(Phase::Commit); ++phase) {
      Engine::On(static_cast<Phase>(phase)).Subscribe(*this, &Canvas::FitAll);
    }
  }
};

}  // namespace

float Canvas::ScaleFactor() {
  // The smaller ratio wins. On 1200x1600 that is 1600 / 1920 = 0.833 rather than 1200 / 1080,
  // which makes the canvas 1440 by 1920 units.
  return std::min(Screen::Size().x / kReferenceSize.x, Screen::Size().y / kLeastHeight);
}

Vec2 Canvas::Size() { return Screen::Size() / ScaleFactor(); }

Canvas* Canvas::RootOf(const Node& node) {
  // Ancestors are asked first, so that the outermost canvas wins over this node's own.
  Canvas* outer = node.Parent() ? RootOf(*node.Parent()) : nullptr;
  return outer ? outer : node.Get<Canvas>();
}

void Canvas::FitAll() {
  for (Canvas* canvas : EnabledList<Canvas>::All()) canvas->Fit();
}

void Canvas::SetCamera(Camera& camera, float planeDistance) {
  _camera = camera;
  _planeDistance = planeDistance;
  camera.onFieldOfViewChanged.Subscribe(*this, &Canvas::Fit);
  Fit();
}

Camera* Canvas::WorldCamera() const { return Root()._camera.Get(); }

void Canvas::Fit() {
  if (!IsRoot()) return;
  Node& node = GetNode();
  // Divided out below, so that a scaled parent does not change the canvas's size in the world.
  const Vec3 parentScale = node.Parent() ? node.Parent()->WorldScale() : Vec3(1);
  node.UiRect().SetSize(Size());
  if (!_camera) {
    node.SetPosition({Screen::Size() / 2.0f, 0});
    node.SetRotation({});
    node.SetLocalScale(ScaleFactor() / parentScale);
    return;
  }
  node.SetPosition(_camera->ViewportToWorldPoint({0.5f, 0.5f, _planeDistance}));
  node.SetRotation(_camera->GetNode().Rotation());
  node.SetLocalScale(_camera->ViewSizeAt(_planeDistance).y / Size().y / parentScale);
}

Mat4 Canvas::ScreenToWorld() const {
  const Canvas& root = Root();
  if (!root._camera) return Mat4(1);
  // Scales pixels to canvas units, then moves the origin from the bottom left to the centre: on
  // 1200x1600, pixel (600, 800) becomes (720, 960) and then (0, 0).
  return root.GetNode().WorldMatrix() * Compose({-Size() / 2.0f, 0}, {}, Vec3(1 / ScaleFactor()));
}

Vec2 Canvas::ScreenPoint(Vec3 worldPoint) const {
  const Camera* camera = WorldCamera();
  return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

Vec3 Canvas::WorldPoint(Vec2 screenPoint) const {
  return ScreenToWorld() * Vec4(screenPoint, 0, 1);
}

void Canvas::OnEnable() {
  Global<CanvasFitter>();
  EnabledList<Canvas>::Add(*this);
  Fit();
}

void Canvas::OnDisable() { EnabledList<Canvas>::Remove(*this); }

const Canvas& Canvas::Root() const { return *RootOf(GetNode()); }

}  // namespace boltara
