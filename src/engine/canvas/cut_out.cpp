/*
 * Paints a sheet in two parts: four plain rectangles around the hole image's rectangle, then the
 * image itself through an inverted painter. Both are laid out in the hole node's space, so the
 * sheet's edges follow that node when it turns. If there is no usable hole, the sheet is painted
 * whole.
 */
#include "engine/canvas/cut_out.h"

#include "engine/canvas/image.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/visible_graphics.h"
#include "engine/core/global.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// From the hole, this is beyond the edge of any screen.
constexpr float kFarPixels = 10'000;
constexpr float kLeastScale = 1e-3f;

void PaintAround(Painter& painter, Rect hole, Rgba color) {
  // Turns pixels into the node's units: at a scale of 2, 5,000 units reach 10,000 pixels.
  const Vec2 reach(kFarPixels / painter.PixelScale());
  const Rect all{hole.min - reach, hole.max + reach};
  // Two sides span the full width and the other two only the hole's height. They meet without
  // overlapping, as a translucent colour would show twice where they did.
  for (const Rect& side :
       {Rect{all.min, {all.max.x, hole.min.y}}, Rect{{all.min.x, hole.max.y}, all.max},
        Rect{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
        Rect{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}}) {
    painter.Add(side, Global<Atlas>().Solid(), {color});
  }
}

}  // namespace

void CutOut::FitTo(Node& target) {
  Node& node = hole->GetNode();
  // Goes from the target's space to the screen and back into the space of the hole's parent. The
  // lengths of the first two columns are then the target's scale along its own axes.
  const Mat4 toParent = glm::inverse(ToScreen(*node.Parent())) * ToScreen(target);
  const Rect rect = target.UiRect().LocalRect();
  const Vec2 scale(glm::length(Vec3(toParent[0])), glm::length(Vec3(toParent[1])));
  node.UiRect().SetPivot(Vec2(0.5f));
  node.UiRect().SetSize(rect.Size() * scale);
  node.SetLocalPosition(Vec3(Vec2(toParent * Vec4(rect.Center(), 0, 1)), 0));
}

void CutOut::Paint(Painter& painter) {
  if (!PaintWithHole(painter)) painter.Add(painter.LocalRect(), Global<Atlas>().Solid(), {color});
}

bool CutOut::PaintWithHole(Painter& painter) const {
  if (!hole || !hole->GetNode().IsActiveInHierarchy()) return false;
  VisibleGraphic shape = painter.Visible();
  // Confines the far-reaching rectangles to the sheet's own area, so it must be done before
  // screenRect is widened below.
  shape.clip = Intersection(shape.clip, shape.screenRect);
  shape.toScreen = ToScreen(hole->GetNode());
  shape.rect = hole->PictureRect();
  shape.screenRect = {Vec2(-kFarPixels), Vec2(kFarPixels)};
  Painter holePainter = painter.For(shape);
  const Vec2 size = shape.rect.Size();
  // PaintAround divides by this scale, so a hole shrunk to almost nothing counts as no hole.
  if (holePainter.PixelScale() < kLeastScale || size.x <= 0 || size.y <= 0) return false;

  PaintAround(holePainter, shape.rect, color);
  holePainter.Invert(color);
  hole->Paint(holePainter);
  return true;
}

}  // namespace boltara
