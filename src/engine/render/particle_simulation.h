#pragma once

#include <array>
#include <vector>

#include "engine/core/rng.h"
#include "engine/render/particle_settings.h"

namespace boltara {

// A particle as it is to be drawn now.
struct ParticleSprite {
  Vec3 center;
  Vec2 right, up;  // From the centre to the edges, in the plane that faces the viewer.
  Rgba color;

  // Bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> Corners() const;
};

// Where an emitter stands.
struct EmitterPose {
  Mat4 world{1};
  bool flat = false;  // On a canvas.
};

// The live particles of one system, in the world and on a canvas alike. They are kept in the
// emitter's space, or in the world's when the settings say so.
class ParticleSimulation {
 public:
  void Emit(int count, const ParticleSettings& settings, const EmitterPose& pose);
  void Advance(float seconds, const ParticleSettings& settings, const EmitterPose& pose);
  void Clear() { _particles.clear(); }

  int Count() const { return static_cast<int>(_particles.size()); }
  // `transform` leads from the space that they are kept in to the one they are drawn in.
  ParticleSprite SpriteOf(int index, const ParticleSettings& settings, const Mat4& transform) const;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, lifetime;
    float size, rotation, spin;
    float tumble;  // Radians per second, for confetti.
    Rgba color;
  };

  Particle Spawn(const ParticleSettings& settings, bool flat);
  Ray Launch(const ParticleSettings& settings, bool flat);
  Vec3 DirectionWithin(float degrees, bool flat);
  Vec3 AroundUpAxis();
  float Draw(ParticleRange range) { return _rng.Range(range.min, range.max); }

  std::vector<Particle> _particles;
  Rng _rng = NewRng();
};

}  // namespace boltara
