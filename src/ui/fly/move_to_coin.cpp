/*
 * Moves a node to a destination in a random 0.6 to 0.9 seconds, adding a curve's value to x.
 * Enabling draws the duration, scale and swerve and starts the flight, whose end deactivates the
 * node.
 */
#include "ui/fly/move_to_coin.h"

#include "engine/core/rng.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace boltara {

void MoveToCoin::OnEnable() {
  Rng& rng = SharedRng();
  _start = GetNode().Position();
  _duration = rng.Range(0.6f, 0.9f);
  GetNode().SetLocalScale(rng.Range(0.7f, 1.2f));
  animationCurve.AddKey({.time = 0.5f, .value = rng.Range(-1.0f, 1.0f)});
  if (!_mover.IsRunning()) _mover = RunWhileActive(Move());
}

void MoveToCoin::OnDisable() {
  GetNode().SetPosition({0, 0, 0});
  auto& keys = animationCurve.keys;
  // Takes out the key that OnEnable put between the two ends; otherwise one more would stay after
  // each flight.
  if (keys.size() > 1) keys.erase(keys.begin() + 1);
}

Task<> MoveToCoin::Move() {
  const Vec2 end = destination->Position();
  for (float elapsed = 0; elapsed < _duration;) {
    elapsed += Time::Delta();
    const float progress = elapsed / _duration;
    // The last frame can overshoot, as 0.63 of 0.6 seconds does, and the clamp then holds the node
    // at the destination.
    const Vec2 straight = Lerp(Vec2(_start), end, Clamp01(progress));
    GetNode().SetPosition({straight.x + animationCurve.Evaluate(progress), straight.y, 0});
    co_await NextFrame();
  }
  GetNode().SetActive(false);
}

}  // namespace boltara
