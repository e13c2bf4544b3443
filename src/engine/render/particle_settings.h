#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace boltara {

// A value over a particle's life, from 0 to 1: straight between its keys, level outside them.
template <class T>
class LifeRamp {
 public:
  struct Key {
    float time;
    T value;
  };

  // At least one, in rising time.
  LifeRamp(std::initializer_list<Key> keys) : _keys(keys) {}

  T At(float time) const {
    const auto next = std::ranges::find_if(_keys, [&](const Key& key) { return key.time > time; });
    if (next == _keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == _keys.end()) return last.value;
    return Lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
  }

 private:
  std::vector<Key> _keys;
};

// One number, or a pair between which each particle draws its own.
struct ParticleRange {
  ParticleRange(float value) : min(value), max(value) {}
  ParticleRange(float min, float max) : min(min), max(max) {}

  float min, max;
};

enum class ParticleShape { Dot, Spark, Ring, Puff, Confetti };

// Where particles start and which way they set off. On a canvas all lie flat in its plane.
enum class EmitterShape {
  Sphere,  // Within `radius`, outwards.
  Cone,    // From a disc of `radius`, within `coneAngle` of the node's up axis.
  Ring,    // On a circle of `radius` around the up axis, outwards.
  Box,     // Within `boxSize`, and within `coneAngle` of the up axis.
};

// Lengths are in the units of the system's node, which on a canvas are canvas units.
struct ParticleSettings {
  ParticleShape shape = ParticleShape::Dot;
  int burst = 0;       // Emitted at once by Play, and at each repeat of a loop.
  float rate = 0;      // Emitted per second while playing.
  float duration = 1;  // Of the emission.
  bool loop = false;
  bool playOnEnable = false;

  EmitterShape emitter = EmitterShape::Sphere;
  float radius = 0;
  float coneAngle = 25;
  Vec3 boxSize{0};

  ParticleRange lifetime = 1;
  ParticleRange speed = 0;
  ParticleRange size = 1;      // Across.
  ParticleRange rotation = 0;  // Degrees.
  ParticleRange spin = 0;      // Degrees per second.
  float gravity = 0;           // Towards the world's down, however the node is turned.
  float drag = 0;              // How fast the speed dies away, per second.

  Rgba startColor;
  std::vector<Rgba> palette;  // With this each particle is also tinted by one of these.
  LifeRamp<Rgba> colorOverLifetime = {{0, Rgba{}}};
  LifeRamp<float> alphaOverLifetime = {{0.6f, 1}, {1, 0}};
  LifeRamp<float> sizeOverLifetime = {{0, 1}};
  bool additive = false;

  // Whether particles stay behind when the node moves on.
  bool worldSpace = false;
  int maxParticles = 500;
};

}  // namespace boltara
