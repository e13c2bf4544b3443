#include "features/key_collection/key_collector_key.h"

#include "board/dovez/dovez.h"
#include "contracts/audio.h"
#include "contracts/key_collection.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara::KeyCollection {
namespace {

// Where a point of the screen-space bar lies on the way from the camera.
Vec3 FlightTarget(const Node& bar, const Camera& camera) {
  const Canvas* canvas = Canvas::RootOf(bar);
  const Vec2 screenPoint = canvas ? canvas->ScreenPoint(bar.Position()) : Vec2(bar.Position());
  return camera.ScreenPointToRay(screenPoint).At(KeyCollector_Key::kFlightDistance);
}

}  // namespace

void KeyCollector_Key::SetUp(Dovez& screw, Node& flightRoot) {
  _flightRoot = flightRoot;
  screw.RegisterOnFirstMove(*this, [this](Dovez&) { OnFirstMove(); });
}

void KeyCollector_Key::OnFirstMove() {
  if (!IKeyCollectorBar::TryGet() || !_flightRoot) return GetNode().Destroy();
  Run(MoveToBar());
}

Task<> KeyCollector_Key::MoveToBar() {
  if (auto* audio = IAudioService::TryGet()) audio->PlaySoundFx(clipCollect);
  Node& key = GetNode();
  key.SetParent(*_flightRoot);
  // It turns its face to the player, and is drawn over the board on its way out.
  Camera* camera = Camera::Main();
  if (camera) key.SetRotation(camera->GetNode().Rotation() * AngleAxis(-90, kRight));
  SetDrawStage(key, DrawStage::Front);

  IKeyCollectorBar* bar = IKeyCollectorBar::TryGet();
  if (bar && camera) {
    co_await tween::Move(key, FlightTarget(bar->Transform(), *camera), kFlightSeconds)
        .SetEase(Ease::InQuad);
  }
  key.Destroy();
  if (auto* landing = IKeyCollectorBar::TryGet()) landing->OnCollect();
}

}  // namespace boltara::KeyCollection
