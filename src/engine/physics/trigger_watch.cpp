/*
 * Finds the colliders that came into a trigger's box since the last call, by comparing where each
 * was then and is now in the trigger's space.
 */
#include "engine/physics/trigger_watch.h"

#include "engine/physics/cast.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_set.h"

namespace boltara {

std::vector<Collider*> TriggerWatch::FindEntries() {
  const Placement& placement = _trigger->GetPlacement();
  if (placement.isCollapsed) return {};
  const Placement toLocal = placement.Inverse();
  const Bounds& zone = _trigger->LocalBounds();
  ++_round;

  std::vector<Collider*> entries;
  ColliderSet::Get().ForEach(_trigger->TriggerLayers(), [&](Collider& other, const Bounds& bounds) {
    const Bounds box = toLocal.ToWorld(bounds);
    const Sighting now{box.Center(), Overlap(box, zone), _round};
    // A collider seen for the first time counts as outside, so one that appears within the zone is
    // an entry.
    Sighting& last = _sightings.try_emplace(other.InstanceId(), Sighting{now.center}).first->second;
    const Bounds reach{zone.min - box.Extents(), zone.max + box.Extents()};
    // Growing the zone by the box's half size lets the path of its centre stand for the whole box.
    // With a zone from -1 to 1 and a half size of 0.5, a jump from -3 to 3 crosses -1.5 to 1.5 and
    // is caught.
    if (!last.isInside && SlabTest(last.center, now.center - last.center, 0).Touches(reach, 1)) {
      entries.push_back(&other);
      last = {now.center, true, _round};
    } else {
      last = now;
    }
  });
  std::erase_if(_sightings, [&](const auto& sighting) { return sighting.second.round != _round; });
  return entries;
}

}  // namespace boltara
