/*
 * Pops one coin out near its starting place, flies it to a target, hides it and reports back.
 * Config must come before Attract, which reads the target and the callback.
 */
#include "features/coins/ui/coin_attraction.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/rng.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

constexpr float kScatter = 150;

Vec3 PointInUnitCircle() {
  const float angle = SharedRng().Range(0.0f, 2 * std::numbers::pi_v<float>);
  // The square root spreads points evenly by area: a quarter of them fall within radius 0.5, which
  // holds a quarter of the circle.
  return std::sqrt(SharedRng().Value()) * Vec3(std::cos(angle), std::sin(angle), 0);
}

}  // namespace

void CoinAttraction::Config(Node& target, Action onDone) {
  _target = target;
  _onDone = std::move(onDone);
}

Task<> CoinAttraction::Attract() {
  Node& node = GetNode();
  node.SetActive(true);
  node.SetLocalPosition(node.LocalPosition() + PointInUnitCircle() * kScatter);
  co_await tween::Scale(node, 1, 0.2f).SetEase(Ease::OutBack).From(0.0f);
  co_await Delay(0.5);
  // Without a target the flight is skipped, but the coin is still hidden and the callback still
  // called.
  if (_target) co_await tween::Move(node, _target->Position(), 0.7f).SetEase(Ease::InBack);
  node.SetActive(false);
  Call(_onDone);
}

}  // namespace boltara
