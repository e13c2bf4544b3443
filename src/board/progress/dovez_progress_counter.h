#pragma once

#include "board/contracts/view_services.h"
#include "contracts/level_progress.h"
#include "engine/audio/sound_clip.h"
#include "framework/services/needs.h"

namespace boltara {

class Image;
class ParticleSystem;
class Text;

// The counter's screw icon, which makes an entrance with the level's number of screws on it.
class DovezProgress_DovezIntro : public Component {
 public:
  // Counts up where it stands, then flies to its parent's origin.
  Task<> PlayIntro(int count, Ref<Image> backdrop);
  void ForceIntro();
  void SetCount(int count);

  Ref<Text> txt;
  Ref<ParticleSystem> vfxAppear;
  SoundClip clipSpawn, clipCounter;

 protected:
  void OnCreate() override { SetCount(0); }
};

// Shows "done/all". Its own node marks the middle of the screen, where the intro begins.
class DovezProgressCounter : public Component,
                             public IDovezCounterService,
                             public Needs<ILevelProgress> {
 public:
  static constexpr float kBarWidth = 200;
  static constexpr float FeedbackInterval = 0.2f;

  void Init(ILevelProgress& levelProgress) override;

  void PrepareIntro() override;
  Task<> PlayIntro() override;
  void ForceIntro() override;

  Ref<Image> backdrop;
  Ref<Node> root;
  Ref<Text> txtDovezCount;
  Ref<DovezProgress_DovezIntro> dovezIntro;
  Ref<Node> rectBar;

 private:
  void OnDovezCountChange(int count, int total);
  void Pop();

  Ref<ILevelProgress> _levelProgress;
  double _lastTimeFeedback = 0;
};

}  // namespace boltara
