/*
 * Ties a hole to its screw and keeps its picture and mark in step with that. LinkDovez reserves
 * the hole while the screw is on its way, EndMove marks the landing and UnlinkDovez frees it; the
 * last two raise the signal that listeners subscribe to. Picture and mark may be unbound, and the
 * methods that show them then do nothing.
 */
#include "board/boxes/hole.h"

#include <map>

#include "board/colors/color_config.h"
#include "board/colors/color_marks.h"
#include "board/dovez/dovez.h"
#include "board/skins/dovez_meshes.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pictures_ahead.h"
#include "engine/canvas/sprite_source.h"
#include "engine/core/global.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

// Against the seat's normal scale of 212, this leaves about 7% of a screw's height.
constexpr float kFlatScale = 15;
// In the seat's units, within the hole's dark disc.
constexpr float kMarkRadius = 0.12f;
constexpr float kMarkShade = 0.62f;

Sprite PictureOf(EDovezShape shape) {
  return shape == EDovezShape::Star ? "board/hole_star" : "board/hole";
}

struct HoleMarkMeshes {
  std::map<eColorType, MeshPtr> meshes;

  const MeshPtr& Of(eColorType color) {
    // A colour's first lookup inserts an empty pointer and fills it; later holes of that colour
    // share the mesh.
    MeshPtr& mesh = meshes[color];
    if (!mesh) mesh = MakeFlatMarkMesh(ColorMarks::Of(color), kMarkRadius, 0);
    return mesh;
  }
};
constexpr float kFlattenSeconds = 0.2f;

}  // namespace

void Hole::SetColor(eColorType color) {
  _color = color;
  ShowMark();
}

void Hole::ShowMark() {
  if (!mark) return;
  // Hidden for a colour without marks, and as soon as a screw is linked, even before it lands.
  const bool shown = !ColorMarks::Of(_color).empty() && !IsLinked();
  mark->SetEnabled(shown);
  if (!shown) return;
  mark->mesh = Global<HoleMarkMeshes>().Of(_color);
  const Rgba tint = ColorExtension::GetDovezColor(_color);
  // Each channel goes 62% of the way to white: 0.2 becomes about 0.7.
  mark->color = {Lerp(tint.r, 1.0f, kMarkShade), Lerp(tint.g, 1.0f, kMarkShade),
                 Lerp(tint.b, 1.0f, kMarkShade), 1};
}

void Hole::SetShape(EDovezShape shape) {
  _shape = shape;
  ShowShape(shape);
}

void Hole::MakePictureAhead(EDovezShape shape) const {
  if (!picture) return;
  const Sprite sprite = PictureOf(shape);
  if (const SpriteSource* source = SpriteSource::Of(sprite)) {
    Global<PicturesAhead>().Add(sprite, picture->GetNode(), source->Size());
  }
}

void Hole::ShowShape(EDovezShape shape) {
  if (!picture) return;
  picture->SetSprite(PictureOf(shape));
  picture->SetNativeSize();
}

bool Hole::IsActive() const { return !IsDestroyed() && GetNode().IsActiveSelf(); }

void Hole::LinkDovez(Dovez& screw) {
  _linkingDovez = _movingDovez = screw;
  ShowMark();
}

void Hole::UnlinkDovez(Dovez& screw) {
  // A screw that is not the linked one clears nothing, yet the signal is raised all the same.
  if (_linkingDovez == &screw) _linkingDovez = _movingDovez = nullptr;
  ShowMark();
  _onLinked.Raise();
}

void Hole::EndMove(Dovez&) {
  // Cleared before the signal, so listeners find IsAnimating false.
  _movingDovez = nullptr;
  // The star's outline would show round the head's lobes.
  ShowShape(EDovezShape::None);
  _onLinked.Raise();
}

Subscription Hole::RegisterOnLinked(const Object& owner, Action callback) {
  return _onLinked.Subscribe(owner, std::move(callback));
}

void Hole::ScaleDownY() {
  tween::ScaleY(*dovezRoot, kFlatScale, kFlattenSeconds).SetEase(Ease::OutQuad);
}

void Hole::ResetHandle() {
  if (_linkingDovez) _linkingDovez->GetNode().Destroy();
  _linkingDovez = _movingDovez = nullptr;
  ShowMark();
}

}  // namespace boltara
