#pragma once

#include "contracts/board_colors.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace boltara {

class ParticleSystem;
class TweenAnimation;

// Brings the lid down.
class BoxAnimation : public Component {
 public:
  // Over when the lid hits the box, while the clip plays on.
  Task<> PlayCloseBoxAnim();
  // Called by the clip.
  void OnHit();

  Ref<TweenAnimation> closeBoxAnim;
  SoundClip clipClosed;

 private:
  bool _isClosed = false;
};

// The burst of a closing box.
class BoxCloseParticle : public Component {
 public:
  void SetColor(eColorType color);
  void Play();
  // Its pictures are white, and the same for every colour.
  void MakePicturesAhead() const;

  // The other three lie below the master.
  Ref<ParticleSystem> master, ring, spark, glow;
};

// Shows and hides a magnet's visual on a box.
class BoxMagnet : public Component {
 public:
  void StartMagnet();
  void StopMagnet();

  Ref<Node> magnetContainer;

 protected:
  void OnCreate() override { StopMagnet(); }
};

}  // namespace boltara
