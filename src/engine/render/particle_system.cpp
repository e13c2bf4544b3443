/*
 * Runs particle emitters on the engine's clock. In each Clips phase one shared ticker goes through
 * the enabled systems and advances those that play, which moves the particles they have and then
 * adds the ones that rate and burst have made due. Play, Stop and Clear pass through the node's
 * children, while timing and emission belong to the single system. Sprites hands the result on for
 * drawing.
 */
#include "engine/render/particle_system.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/enabled_list.h"
#include "engine/scene/node.h"

namespace boltara {

struct ParticleSystem::Ticker : Object {
  Ticker() {
    Engine::On(Phase::Clips).Subscribe(*this, [] {
      for (ParticleSystem* system : EnabledList<ParticleSystem>::All()) {
        if (system->IsPlaying()) system->Advance(Time::Delta());
      }
    });
  }
};

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
    system->_emitting = false;
  }
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
    system->_simulation.Clear();
  }
}

void ParticleSystem::Emit(int count) {
  if (IsActiveAndEnabled()) _simulation.Emit(count, settings, Pose());
}

std::vector<ParticleSprite> ParticleSystem::Sprites(const Mat4& fromWorld) const {
  const Mat4 transform = settings.worldSpace ? fromWorld : fromWorld * GetNode().WorldMatrix();
  std::vector<ParticleSprite> sprites;
  sprites.reserve(ParticleCount());
  for (int i = 0; i < ParticleCount(); ++i) {
    sprites.push_back(_simulation.SpriteOf(i, settings, transform));
  }
  return sprites;
}

void ParticleSystem::OnEnable() {
  Global<Ticker>();
  EnabledList<ParticleSystem>::Add(*this);
  if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  EnabledList<ParticleSystem>::Remove(*this);
  _emitting = false;
  _simulation.Clear();
}

void ParticleSystem::Begin() {
  if (!IsActiveAndEnabled()) return;
  // A loop that is already running goes on as it is.
  if (_emitting && settings.loop) return;
  _emitting = settings.loop || settings.rate > 0;
  _elapsed = 0;
  _owed = 0;
  Emit(settings.burst);
}

void ParticleSystem::Advance(float seconds) {
  // This comes before the test of _emitting because particles already under way must go on ageing
  // after emission ends. New ones are added further down, so they are first advanced in the next
  // step.
  _simulation.Advance(seconds, settings, Pose());
  if (!_emitting) return;

  // The fraction is carried over, so that a low rate still adds up: at a rate of 10 and steps of
  // 0.04 s, _owed goes 0.4, 0.8, 1.2, and the third step emits one particle and keeps 0.2.
  _owed += settings.rate * seconds;
  const int due = static_cast<int>(_owed);
  _owed -= static_cast<float>(due);
  Emit(due);

  _elapsed += seconds;
  if (_elapsed < settings.duration) return;
  _elapsed = 0;
  _emitting = settings.loop;
  if (settings.loop) Emit(settings.burst);
}

EmitterPose ParticleSystem::Pose() const { return {GetNode().WorldMatrix(), onCanvas}; }

}  // namespace boltara
