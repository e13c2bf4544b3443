#pragma once

#include "engine/canvas/sprite.h"
#include "engine/core/ref.h"
#include "framework/pools/base_pool.h"
#include "ui/fly/flying_item.h"

namespace boltara {

class ParticleSystem;

// Bursts icons out at a point of the screen and flies them, one by one, into a counter.
class ResourcesAttractor final : public Component {
 public:
  // Sets the target, and makes sparks on it and a pool of icons that are drawn over the popups.
  void BuildParts(Node& counter, Sprite icon, float size = 96);

  // Over when the last icon has landed. The range is in canvas units.
  Task<> Attractor(int count, Vec2 screenPoint, float burstRange, Action onHit = {});

  // The pieces, for a counter that drives its own icons.
  static ParticleSystem& AddSparks(Node& counter);
  // A child whose own children are drawn over the popups.
  static Node& AddFlightLayer(Node& parent);
  static void ShowHit(Node& counter, ParticleSystem* sparks);

  // Pops at every hit.
  Ref<Node> target;
  Ref<BasePool<ResourcesAttractorItem>> pool;
  // Optional.
  Ref<ParticleSystem> vfx;

 private:
  Task<> Burst(int count, Vec2 screenPoint, float burstRange);
  ResourcesAttractorItem& SpawnItem(Vec3 worldPoint, float burstRange, float delayMove);
  Task<> LandItem(Ref<ResourcesAttractorItem> item);

  // That of the latest burst serves all icons in the air.
  Action _onHit;
};

}  // namespace boltara
