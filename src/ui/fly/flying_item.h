#pragma once

#include <array>

#include "engine/canvas/sprite.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace boltara {

// An icon that pops up, wobbles, and flies along a bent path into a counter.
class FlyingItem : public Component {
 public:
  // The bend is a fraction of the distance, to the left of the way when positive.
  void SetUp(Node& target, float curveHeigh, float delayMove);
  void Spawn();
  // Both, at a random place within `range` canvas units of a point and with a random bend.
  void SpawnNear(Vec3 worldPoint, float range, Node& target, float delayMove);
  // To where the target is when the delay is over; with the target gone, nowhere.
  Task<> Move();

  // From its spawn until it lands, or goes with its screen.
  static bool AnyInTheAir();

  static std::array<Vec3, 6> GetQuadraticBezierPoints(Vec3 startpoint, Vec3 endPoint,
                                                      float curveHeigh);

 protected:
  virtual void Land() = 0;
  // Gives a node the look of an item.
  static void Dress(Node& node, const Sprite& icon, float size);

 private:
  Task<> Fly();

  Ref<Node> _target;
  float _curveHeigh = 0;
  float _delayMove = 0;
};

// Goes back to its pool when it lands.
class ResourcesAttractorItem final : public FlyingItem {
 public:
  static NodeBuilder Template(Sprite icon, float size);

 protected:
  void Land() override { GetNode().SetActive(false); }
};

// Is destroyed when it lands.
class CoinCollector final : public FlyingItem {
 public:
  static NodeBuilder Template(float size = 96);

 protected:
  void Land() override { GetNode().Destroy(); }
};

}  // namespace boltara
