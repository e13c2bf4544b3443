/*
 * Keeps the list of screws that a bot still has to take, and tests which of them can be seen from
 * far away. CheckLevel fills the list once for a level through SetLevel, and the bots then ask
 * IsOnBoard and IsFirstHit about its entries.
 */
#include "devtools/level_bot.h"

#include "board/contracts/layer_mask_config.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "framework/services/services.h"

namespace boltara {

void LevelBot::SetLevel(Level& level) {
  _level = level;
  screws = level.Screws();
  ClearAllNull();
  // Empty references must be gone by now, as the key reads each screw. Layer and id pairs (2, 5),
  // (1, 9), (1, 3) end up as (1, 3), (1, 9), (2, 5).
  std::ranges::sort(screws, {}, [](const Ref<Dovez>& screw) {
    return std::pair(screw->GetLayer(), screw->InstanceId());
  });
}

bool LevelBot::CheckLevel() {
  if (_level) return true;
  Level* level = Services::TryGet<Level>();
  // A level is registered some frames before its build has found its screws.
  if (!level || !level->DragContainer()) return false;
  SetLevel(*level);
  return true;
}

void LevelBot::ClearAllNull() { std::erase(screws, nullptr); }

std::vector<Vec3> LevelBot::GetListCheckPoint() {
  std::vector<Vec3> points;
  for (const float x : {-1, 0, 1}) {
    for (const float y : {-1, 0, 1}) {
      for (const float z : {-1, 0, 1}) {
        // Of the 27 combinations only the origin is left out. A side lies 100 away, a corner about
        // 173.
        if (x != 0 || y != 0 || z != 0) points.push_back(Vec3(x, y, z) * kCheckDistance);
      }
    }
  }
  return points;
}

bool LevelBot::IsOnBoard(const Ref<Dovez>& screw) {
  return screw && screw->State() == DovezState::Idle;
}

bool LevelBot::IsFirstHit(const Dovez& screw, Vec3 point, float radius) {
  constexpr auto kLayers = LayerMaskConfig::CLICK_LAYER_MASK;
  const Vec3 way = screw.GetNode().Position() - point;
  const Ray ray{point, Normalized(way)};
  // The cast ends at the screw's position, so nothing beyond it can count as the first hit.
  const auto hit = radius > 0 ? Physics::SphereCast(ray, radius, glm::length(way), kLayers)
                              : Physics::Raycast(ray, glm::length(way), kLayers);
  return hit && &hit->GetNode() == &screw.GetNode();
}

}  // namespace boltara
