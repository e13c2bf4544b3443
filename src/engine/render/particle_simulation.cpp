/*
 * Spawns particles, moves them and turns them into flat sprites. Emit takes a random start from
 * Launch by way of Spawn, in the node's space, and carries it into the world if the settings ask
 * for that. Advance and SpriteOf then work in whichever space the particles are in, so the
 * transform given to SpriteOf must start from that same space.
 */
#include "engine/render/particle_simulation.h"

namespace boltara {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kLeastTumble = 5;
constexpr float kMostTumble = 12;

// Reads the first axis alone, so it speaks for the whole matrix only when the scale is uniform.
float ScaleOf(const Mat4& matrix) { return glm::length(Vec3(matrix[0])); }

}  // namespace

std::array<Vec2, 4> ParticleSprite::Corners() const {
  const Vec2 middle(center);
  // The order matches the corner coordinates that ParticleList pairs with these.
  return {middle - right - up, middle - right + up, middle + right + up, middle + right - up};
}

void ParticleSimulation::Emit(int count, const ParticleSettings& settings,
                              const EmitterPose& pose) {
  // With 490 of 500 in use, a burst of 30 emits 10. A negative remainder emits none.
  for (int left = std::min(count, settings.maxParticles - Count()); left > 0; --left) {
    Particle& particle = _particles.emplace_back(Spawn(settings, pose.flat));
    if (!settings.worldSpace) continue;
    particle.position = pose.world * Vec4(particle.position, 1);
    // The zero leaves out the node's translation, which must not add to a velocity.
    particle.velocity = pose.world * Vec4(particle.velocity, 0);
    particle.size *= ScaleOf(pose.world);
  }
}

void ParticleSimulation::Advance(float seconds, const ParticleSettings& settings,
                                 const EmitterPose& pose) {
  // A vector times a matrix applies the transpose, which turns the world's up into the node's
  // space; normalizing removes the scale. In world space gravity is scaled instead, since its
  // setting is in the node's units.
  const Vec3 up =
      settings.worldSpace ? kUp * ScaleOf(pose.world) : Normalized(kUp * glm::mat3(pose.world));
  const Vec3 fall = -up * (settings.gravity * seconds);
  // Exponential decay does not depend on the frame rate: a drag of 2 keeps 37% after half a
  // second, in one step or in many.
  const float kept = std::exp(-settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + fall;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(_particles,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

ParticleSprite ParticleSimulation::SpriteOf(int index, const ParticleSettings& settings,
                                            const Mat4& transform) const {
  const Particle& particle = _particles[index];
  // A lifetime of zero counts as fully lived, which avoids dividing by zero.
  const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
  const float half = particle.size * settings.sizeOverLifetime.At(life) * ScaleOf(transform) / 2;
  const float angle = glm::radians(particle.rotation);
  const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * half;
  // Confetti seems to flip over as its height swings between full, none and mirrored.
  const float tilt =
      settings.shape == ParticleShape::Confetti ? std::cos(particle.tumble * particle.age) : 1;

  Rgba color = particle.color * settings.colorOverLifetime.At(life);
  color.a *= settings.alphaOverLifetime.At(life);
  return {transform * Vec4(particle.position, 1), right, Vec2(-right.y, right.x) * tilt, color};
}

ParticleSimulation::Particle ParticleSimulation::Spawn(const ParticleSettings& settings,
                                                       bool flat) {
  const Ray launch = Launch(settings, flat);
  const int tints = static_cast<int>(settings.palette.size());
  return {.position = launch.origin,
          .velocity = launch.direction * Draw(settings.speed),
          .age = 0,
          .lifetime = Draw(settings.lifetime),
          .size = Draw(settings.size),
          .rotation = Draw(settings.rotation),
          .spin = Draw(settings.spin),
          .tumble = _rng.Range(kLeastTumble, kMostTumble),
          .color = settings.startColor * (tints ? settings.palette[_rng.Range(0, tints)] : Rgba{})};
}

Ray ParticleSimulation::Launch(const ParticleSettings& settings, bool flat) {
  // Flattens starting points into the canvas plane.
  const Vec3 kept(1, 1, flat ? 0 : 1);
  switch (settings.emitter) {
    case EmitterShape::Sphere: {
      const Vec3 outwards = DirectionWithin(kHalfTurn, flat);
      return {outwards * (settings.radius * std::sqrt(_rng.Value())), outwards};
    }
    case EmitterShape::Ring: {
      // A flat ring lies in the canvas plane, as one around the up axis would be seen edge on.
      const Vec3 outwards = flat ? DirectionWithin(kHalfTurn, true) : AroundUpAxis();
      return {outwards * settings.radius, outwards};
    }
    case EmitterShape::Cone: {
      const Vec3 onRim = AroundUpAxis() * kept * settings.radius;
      // The square root fills the disc evenly: a quarter of the particles start within half the
      // radius.
      return {onRim * std::sqrt(_rng.Value()), DirectionWithin(settings.coneAngle, flat)};
    }
    case EmitterShape::Box: {
      const Vec3 share{_rng.Value(), _rng.Value(), _rng.Value()};
      return {(share - 0.5f) * settings.boxSize * kept, DirectionWithin(settings.coneAngle, flat)};
    }
  }
  return {};
}

// Spread evenly around the up axis.
Vec3 ParticleSimulation::DirectionWithin(float degrees, bool flat) {
  if (flat) return AngleAxis(_rng.Range(-degrees, degrees), kForward) * kUp;
  // Equal steps of height cover equal areas of a sphere, so an even draw of height gives even
  // directions. For 180 degrees it runs from -1 to 1, for 25 from about 0.91.
  const float height = _rng.Range(std::cos(glm::radians(degrees)), 1.0f);
  return kUp * height + AroundUpAxis() * std::sqrt(std::max(1 - height * height, 0.0f));
}

Vec3 ParticleSimulation::AroundUpAxis() {
  return AngleAxis(_rng.Range(-kHalfTurn, kHalfTurn), kUp) * kRight;
}

}  // namespace boltara
