/*
 * Spawns icons from a pool in a short burst, lets them hover, and then sends them to the counter.
 * Attractor runs Burst, which spawns through SpawnItem and then starts one LandItem task per icon;
 * each landing calls the callback and shows a hit. BuildParts, or the same fields set by hand,
 * must come before the first burst.
 */
#include "ui/fly/resources_attractor.h"

#include <utility>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/render/ui_particles.h"
#include "engine/task/run_to_end.h"
#include "engine/tween/node_tweens.h"
#include "ui/sort_order.h"
#include "ui/theme/element.h"

namespace boltara {
namespace {

constexpr float kSpawnSeconds = 0.5f;
constexpr float kHoverSeconds = 0.1f;
constexpr float kPopScale = 1.1f;
constexpr float kPopSeconds = 0.2f;
constexpr int kSparksPerHit = 2;

ParticleSettings Sparks() {
  return {.radius = 30,
          .lifetime = {0.35f, 0.55f},
          .speed = {200, 380},
          .size = {40, 70},
          .drag = 3,
          .startColor = Rgba::Hex(0xffe98a)};
}

Node& AddLooseChild(Node& parent, std::string name) {
  return Mount(parent, Element(std::move(name)).At(anchor::kCenter));
}

}  // namespace

void ResourcesAttractor::BuildParts(Node& counter, Sprite icon, float size) {
  target = counter;
  vfx = AddSparks(counter);
  Node& items = AddFlightLayer(GetNode());
  pool = items.Add<BasePool<ResourcesAttractorItem>>(
      ObjectTemplate("FlyingItem", ResourcesAttractorItem::Template(std::move(icon), size)));
}

Task<> ResourcesAttractor::Attractor(int count, Vec2 screenPoint, float burstRange, Action onHit) {
  _onHit = std::move(onHit);
  return RunToEnd(*this, Burst(count, screenPoint, burstRange));
}

Task<> ResourcesAttractor::Burst(int count, Vec2 screenPoint, float burstRange) {
  const Vec3 worldPoint = Ref(Canvas::RootOf(GetNode()))->WorldPoint(screenPoint);
  std::vector<Ref<ResourcesAttractorItem>> items;
  // Each delay below gives the target time to go, and SpawnItem dereferences it, so it is looked
  // at again for every icon.
  for (int i = 0; i < count && target; ++i) {
    // Ten icons appear 0.05 seconds apart, and icon i also waits i times 0.05 seconds before it
    // flies. A count of zero never reaches this division.
    const float eachDelay = kSpawnSeconds / static_cast<float>(count);
    items.emplace_back(SpawnItem(worldPoint, burstRange, eachDelay * static_cast<float>(i)));
    co_await Delay(eachDelay);
  }
  co_await Delay(kHoverSeconds);

  TaskHandle lastLanding;
  // All landings start together, and the icons' own delays spread them out. Flights last equally
  // long, so the last icon, with the longest delay, is the one to wait for.
  for (const auto& item : items) lastLanding = Run(LandItem(item));
  co_await lastLanding;
}

ResourcesAttractorItem& ResourcesAttractor::SpawnItem(Vec3 worldPoint, float burstRange,
                                                      float delayMove) {
  const Ref<ResourcesAttractorItem> item = pool->GetPooledObject();
  // Landing leaves a pooled item inactive, so it has to be switched on again.
  item->GetNode().SetActive(true);
  item->SpawnNear(worldPoint, burstRange, *target, delayMove);
  return *item;
}

Task<> ResourcesAttractor::LandItem(Ref<ResourcesAttractorItem> item) {
  if (item) co_await item->Move();
  // Either can go during the flight; there is then no callback and no hit.
  if (!item || !target) co_return;
  // A copy, since it may start another burst.
  Call(Action(_onHit));
  ShowHit(*target, vfx.Get());
}

ParticleSystem& ResourcesAttractor::AddSparks(Node& counter) {
  return AddUiParticles(AddLooseChild(counter, "Sparks"), Sparks(), "ui/sparkle");
}

Node& ResourcesAttractor::AddFlightLayer(Node& parent) {
  Node& layer = AddLooseChild(parent, "FlyingItems");
  // Overriding the sorting orders this layer by its own value instead of its parent's canvas.
  layer.Add<Canvas>(sort_order::kFly).overrideSorting = true;
  return layer;
}

void ResourcesAttractor::ShowHit(Node& counter, ParticleSystem* sparks) {
  // Hits can come faster than the 0.2 seconds of a pop. Ending the old one lets each pop start at
  // 1.1 and settle at 1.
  tween::Kill(counter);
  tween::Scale(counter, 1, kPopSeconds).SetEase(Ease::OutBack).From(kPopScale);
  if (sparks) sparks->Emit(kSparksPerHit);
}

}  // namespace boltara
