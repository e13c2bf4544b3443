#include "board/boxes/hole.h"

#include "board/dovez/dovez.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

constexpr float kFlatScale = 15;
constexpr float kFlattenSeconds = 0.2f;

}  // namespace

void Hole::SetShape(EDovezShape shape) {
  _shape = shape;
  ShowShape(shape);
}

void Hole::ShowShape(EDovezShape shape) {
  if (!picture) return;
  picture->SetSprite(shape == EDovezShape::Star ? "board/hole_star" : "board/hole");
  picture->SetNativeSize();
}

bool Hole::IsActive() const { return !IsDestroyed() && GetNode().IsActiveSelf(); }

void Hole::LinkDovez(Dovez& screw) { _linkingDovez = _movingDovez = screw; }

void Hole::UnlinkDovez(Dovez& screw) {
  if (_linkingDovez == &screw) _linkingDovez = _movingDovez = nullptr;
  _onLinked.Raise();
}

void Hole::EndMove(Dovez&) {
  _movingDovez = nullptr;
  // Every head is round, and needs the dark ring around it to stand out from a box of its colour.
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
}

}  // namespace boltara
