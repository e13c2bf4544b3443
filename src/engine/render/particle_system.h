#pragma once

#include "engine/render/draw_stage.h"
#include "engine/render/particle_settings.h"
#include "engine/render/particle_simulation.h"
#include "engine/scene/component.h"

namespace boltara {

// Emits particles from its node, which the main camera sees as sprites that face it. For a canvas
// use AddUiParticles. Deactivating the node stops it and clears its particles.
//
//   node.Add<ParticleSystem>(ParticleSettings{
//       .shape = ParticleShape::Spark, .burst = 12, .lifetime = 0.5f, .speed = {1, 3}, .size =
//       0.2f});
class ParticleSystem final : public Component {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}, bool onCanvas = false)
      : settings(std::move(settings)), onCanvas(onCanvas) {}

  // These three also act on the systems below the node. Play starts the emission anew and Stop ends
  // it; neither takes away the particles that are under way.
  void Play();
  void Stop();
  void Clear();
  // From this system alone, whether it plays or not.
  void Emit(int count);

  // Emitting, or with particles left.
  bool IsPlaying() const { return _emitting || ParticleCount() > 0; }
  int ParticleCount() const { return _simulation.Count(); }
  // In the space that `fromWorld` leads to.
  std::vector<ParticleSprite> Sprites(const Mat4& fromWorld) const;

  ParticleSettings settings;
  DrawStage stage = DrawStage::World;
  // Emits flat, and leaves the drawing to the UiParticles of its node.
  bool onCanvas;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Ticker;

  void Begin();
  void Advance(float seconds);
  EmitterPose Pose() const;

  ParticleSimulation _simulation;
  bool _emitting = false;
  float _elapsed = 0;
  float _owed = 0;  // The part of a particle that the rate has not yet emitted.
};

}  // namespace boltara
