/*
 * Lets the player look through an obstacle by holding the pointer on it. A press picks the object
 * once by a ray cast, a long enough hold shows it transparent, and the release undoes this and
 * clears the press. Picking a Dovez meanwhile interrupts the press.
 */
#include "board/camera/transparent_object_handle.h"

#include "board/contracts/layer_mask_config.h"
#include "board/contracts/obstacle_contracts.h"
#include "board/picking/pick_dovez_event.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

ITransparentable* NearestTransparentable(Vec2 screenPoint) {
  constexpr float kReach = 100;
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  std::array<RayHit, 20> hits;
  for (const RayHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(screenPoint), kReach,
                                               LayerMaskConfig::OBSTACLE_LAYER_MASK, hits)) {
    // A hit without an ITransparentable above it, or with one that declines, is passed over, so a
    // later hit can still be chosen.
    auto* body = hit.GetNode().GetInParents<ITransparentable>();
    if (body && body->CanTransparent()) return body;
  }
  return nullptr;
}

}  // namespace

void TransparentObjectHandle::OnStart() {
  PickDovezEvent::Register(*this, [this](Dovez&) { Interrupt(); });
}

void TransparentObjectHandle::OnUpdate() {
  if (!_boosterService || !_boosterService->IsUsingBooster()) {
    if (Input::PointerDown()) Press();
    if (_press && !_interrupt && !_showed && IsHeldStill()) {
      if (_currentObject) _currentObject->ShowTransparent();
      // Set even when no object was found, so this branch runs once a press.
      _showed = true;
    }
  }
  // Also during a booster, which would otherwise leave the body see-through for good.
  if (Input::PointerUp()) Release();
}

void TransparentObjectHandle::Press() {
  _pressMousePosition = Input::PointerPosition();
  _timePress = Time::Now();
  _press = true;
  _showed = false;
  _currentObject = NearestTransparentable(_pressMousePosition);
}

bool TransparentObjectHandle::IsHeldStill() const {
  return Time::Now() - _timePress > TimeDelay &&
         glm::distance(Input::PointerPosition(), _pressMousePosition) < DistanceThreshold;
}

void TransparentObjectHandle::Release() {
  // Runs after a short tap too, when ShowTransparent was not called, so implementations must
  // accept a hide without a show.
  if (_currentObject) _currentObject->HideTransparent();
  _currentObject = nullptr;
  // Cleared here and not in Press, so an interrupt that comes before Press in the same frame still
  // counts.
  _interrupt = false;
  _press = false;
}

}  // namespace boltara
