/*
 * Animates an icon from its pop-up to its landing. SetUp stores the target, bend and delay, Spawn
 * starts the pop and an endless wobble, and Move waits, flies the icon along a curve and calls
 * Land, which each subclass defines. SpawnNear covers the first two steps, so Move comes after
 * them.
 */
#include "ui/fly/flying_item.h"

#include "engine/canvas/image.h"
#include "engine/core/rng.h"
#include "engine/scene/scenes.h"
#include "engine/task/run_to_end.h"
#include "engine/tween/node_tweens.h"
#include "framework/helpers/vector_helpers.h"

namespace boltara {
namespace {

constexpr float kAppearSeconds = 0.2f;
constexpr float kWobbleRange = 20;
constexpr float kGreatestBend = 0.3f;
constexpr float kFlightSeconds = 0.8f;

void Wobble(Node& node, Tween (*move)(Node&, float, float)) {
  const float distance = SharedRng().Range(-kWobbleRange, kWobbleRange);
  // A relative yoyo loop swings between the start and the start plus the distance, and does not
  // end by itself; Fly has to kill it.
  move(node, distance, SharedRng().Range(0.4f, 1.0f))
      .SetRelative()
      .SetEase(Ease::InOutQuad)
      .SetLoops(Tween::kForever, Loop::Yoyo);
}

}  // namespace

void FlyingItem::SetUp(Node& target, float curveHeigh, float delayMove) {
  _target = target;
  _curveHeigh = curveHeigh;
  _delayMove = delayMove;
}

void FlyingItem::Spawn() {
  Node& node = GetNode();
  // A reused item may still have tweens from its last use, which would compete with the new ones.
  tween::Kill(node);
  tween::Scale(node, 1, kAppearSeconds).SetEase(Ease::OutBack).From(0.0f);
  Wobble(node, tween::LocalMoveY);
  Wobble(node, tween::LocalMoveX);
}

void FlyingItem::SpawnNear(Vec3 worldPoint, float range, Node& target, float delayMove) {
  Rng& rng = SharedRng();
  Node& node = GetNode();
  node.SetPosition(worldPoint);
  // The world point is set first, so that this offset counts in local units: a range of 50 moves
  // each axis by at most 50 either way.
  const Vec3 offset{rng.Range(-range, range), rng.Range(-range, range), 0};
  node.SetLocalPosition(node.LocalPosition() + offset);
  SetUp(target, rng.Range(-1.0f, 1.0f) * kGreatestBend, delayMove);
  Spawn();
}

Task<> FlyingItem::Move() { return RunToEnd(*this, Fly()); }

Task<> FlyingItem::Fly() {
  co_await Delay(_delayMove);
  // The wobble drives the same position as the path, so it must stop before the flight.
  tween::Kill(GetNode());
  // The target can go during the delay. The item then lands where it is, so that it is still put
  // away.
  if (_target) {
    const Vec3 start = GetNode().Position();
    const Vec3 end = _target->Position();
    // The bend grows with the way: 0.3 over a distance of 10 gives a curve height of 3. The path
    // takes the last five of the six points.
    const auto path = GetQuadraticBezierPoints(start, end, glm::distance(start, end) * _curveHeigh);
    co_await tween::Path(GetNode(), {path.begin() + 1, path.end()}, kFlightSeconds)
        .SetEase(Ease::InSine);
  }
  Land();
}

// A landed item is either put away inactive or destroyed.
bool FlyingItem::AnyInTheAir() { return !Scenes::FindAll<FlyingItem>().empty(); }

std::array<Vec3, 6> FlyingItem::GetQuadraticBezierPoints(Vec3 startpoint, Vec3 endPoint,
                                                         float curveHeigh) {
  return BezierCurveExtension::GetQuadraticBezierPoints(startpoint, endPoint, curveHeigh);
}

void FlyingItem::Dress(Node& node, const Sprite& icon, float size) {
  node.UiRect().SetSize(Vec2(size));
  auto& image = node.Add<Image>(icon);
  image.preserveAspect = true;
  image.raycastTarget = false;
}

NodeBuilder ResourcesAttractorItem::Template(Sprite icon, float size) {
  return [=](Node& node) {
    Dress(node, icon, size);
    node.Add<ResourcesAttractorItem>();
  };
}

NodeBuilder CoinCollector::Template(float size) {
  return [=](Node& node) {
    Dress(node, "icon/coin", size);
    node.Add<CoinCollector>();
  };
}

}  // namespace boltara
