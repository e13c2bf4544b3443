/*
 * Plays what accompanies a closing box: the lid's animation with its sound, the burst of particles
 * in the box's colour, and the magnet's display. PlayCloseBoxAnim and OnHit work through one
 * shared flag, which lets the caller go on at the moment of the hit.
 */
#include "board/boxes/box_effects.h"

#include "board/colors/color_config.h"
#include "contracts/audio.h"
#include "engine/canvas/pictures_ahead.h"
#include "engine/core/global.h"
#include "engine/render/particle_system.h"
#include "engine/render/ui_particles.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_animation.h"

namespace boltara {

Task<> BoxAnimation::PlayCloseBoxAnim() {
  // Cleared before the restart, so that a hit from an earlier closing does not end this wait.
  _isClosed = false;
  closeBoxAnim->Restart();
  co_await WaitUntil([this] { return _isClosed; });
}

void BoxAnimation::OnHit() {
  if (auto* audio = IAudioService::TryGet()) audio->PlaySoundFx(clipClosed);
  _isClosed = true;
}

void BoxCloseParticle::SetColor(eColorType color) {
  constexpr Rgba kWhite;
  constexpr float kShade = 0.3f;
  const Rgba plain = ColorExtension::GetDovezColor(color);
  const Rgba light = Lerp(plain, kWhite, kShade).WithAlpha(1);
  // Scaled to 0.7, a channel of 0.5 becomes 0.35; alpha is set back to 1 afterwards so the shade
  // stays opaque.
  const Rgba dark = (plain * (1 - kShade)).WithAlpha(1);

  for (ParticleSystem* system : {ring.Get(), spark.Get()}) {
    system->settings.colorOverLifetime = {{0, kWhite}, {0.5f, light}, {1, dark}};
    // Opaque for the first 80 percent of a particle's life, then fading to nothing.
    system->settings.alphaOverLifetime = {{0, 1}, {0.8f, 1}, {1, 0}};
  }
  glow->settings.colorOverLifetime = {{0, light}, {1, dark}};
  glow->settings.alphaOverLifetime = {{0, 1}};
}

void BoxCloseParticle::Play() { master->Play(); }

void BoxCloseParticle::MakePicturesAhead() const {
  for (const ParticleSystem* system : {master.Get(), glow.Get(), ring.Get(), spark.Get()}) {
    // A system without UiParticles on its node has no picture to prepare and is passed over.
    if (const auto* particles = system->GetNode().Get<UiParticles>()) {
      Global<PicturesAhead>().Add(particles->Picture(), system->GetNode(),
                                  particles->LargestSize());
    }
  }
}

void BoxMagnet::StartMagnet() { magnetContainer->SetActive(true); }
void BoxMagnet::StopMagnet() { magnetContainer->SetActive(false); }

}  // namespace boltara
