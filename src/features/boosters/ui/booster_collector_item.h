#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/canvas/sprite.h"
#include "engine/scene/component.h"
#include "features/boosters/pending_boosters.h"

namespace boltara {

class Image;
class ParticleSystem;
class Text;

// The picture of a grant, which pops up and flies to its button.
class BoosterCollectorItem : public Component {
 public:
  void SetUp(const BoosterGrant& grant);
  Task<> Appear();
  // Credits the grant on landing.
  Task<> Attractor(Ref<Node> target);

  Ref<Node> itemRoot;
  Ref<ParticleSystem> vfxAppear;
  Ref<Image> imgIcon;
  Ref<Text> txtAmount;
  SoundClip boosterShow, boosterCollect;

 private:
  BoosterGrant _grant;
  TaskHandle _disabling;
};

// The same flourish without a grant, for a scene to play: it ends at its parent's centre.
class BoosterUnlockAttraction : public Component {
 public:
  void SetBoosterIcon(Sprite sprite);
  Task<> Play();

  Ref<ParticleSystem> vfxUnlock;
  Ref<Image> imgBooster;
};

}  // namespace boltara
