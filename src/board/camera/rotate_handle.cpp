/*
 * Turns the root by drags and, after a rest, by itself. Drags and Rotate add to one velocity,
 * which the late update damps and applies as a turn; picks and drags restart the idle time. While
 * a booster is in use or the game isn't playing, velocity and idle time are wiped.
 */
#include "board/camera/rotate_handle.h"

#include "board/picking/pick_dovez_event.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

constexpr float kRestVelocity = 0.1f;
constexpr float kAutoDegreesPerSecond = 10;

}  // namespace

void RotateHandle::Init(RotateHandleConfig& config, IDragHandle& drag,
                        IBoosterService* boosterService, IGameController* gameController) {
  _config = &config;
  _boosterService = boosterService;
  _gameController = gameController;
  drag.OnDeltaDrag().Subscribe(*this, &RotateHandle::OnDeltaDrag);
}

void RotateHandle::OnStart() {
  PickDovezEvent::Register(*this, [this](Dovez&) { _idleTime = 0; });
}

void RotateHandle::OnLateUpdate() {
  if (IsHeldStill()) {
    _idleTime = 0;
    _currentVelocity = {};
    return;
  }
  ApplyVelocity();
  if (_canAutoRotate) AutoRotate();
}

bool RotateHandle::IsHeldStill() const {
  return (_boosterService && _boosterService->IsUsingBooster()) ||
         (_gameController && _gameController->State() != GameState::Playing);
}

void RotateHandle::Rotate(Vec2 velocity) {
  _currentVelocity += velocity;
  ApplyVelocity();
}

void RotateHandle::OnDeltaDrag(Vec2 delta) {
  if (glm::length(delta) < _config->threshold) return;
  _idleTime = 0;
  _currentVelocity += delta;
}

void RotateHandle::ApplyVelocity() {
  if (glm::length(_currentVelocity) < kRestVelocity) return;
  // The damping is per call, not per second: a stopAcceleration of 0.1 leaves 90% each time, until
  // the length falls below 0.1 and the turning stops.
  _currentVelocity *= 1 - Clamp01(_config->stopAcceleration);
  Vec2 turn = _currentVelocity * _config->sensitivity;
  // Caps only this turn; the stored velocity stays as it is.
  if (glm::length(turn) > _config->maxVelocity) turn = glm::normalize(turn) * _config->maxVelocity;
  if (!_root) return;
  _root->RotateAround(kUp, -turn.x);
  _root->RotateAround(kRight, turn.y);
}

void RotateHandle::AutoRotate() {
  // Counts up to the interval first, then turns 10 degrees a second until something resets the
  // count.
  if (_idleTime < _config->autoRotateInterval) {
    _idleTime += Time::Delta();
  } else if (_root) {
    _root->RotateAround(kUp, Time::Delta() * kAutoDegreesPerSecond);
  }
}

}  // namespace boltara
