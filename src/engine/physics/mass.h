#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace boltara {

class Collider;

// How a body's mass of 1 is spread in the world, taking each piece for the box around it.
class MassDistribution {
 public:
  // Without any volume, all of the mass lies at the fallback.
  MassDistribution(std::span<Collider* const> colliders, Vec3 fallback);

  Vec3 Center() const { return _center; }
  float InertiaAbout(Vec3 pivot, Vec3 axis) const;

 private:
  struct Lump {
    Vec3 center;
    glm::mat3 edges;
    float volume = 0;
  };

  std::vector<Lump> _lumps;
  float _volume = 0;
  Vec3 _center;
};

}  // namespace boltara
