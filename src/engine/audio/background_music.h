/*
 * Ties a piece of music to a component's life: it asks the shared SoundManager to play on start,
 * or later through Play, and to stop on destruction.
 */
#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_manager.h"
#include "engine/scene/component.h"

namespace boltara {

// A scene's music, which fades out when the scene goes.
class BackgroundMusic : public Component {
 public:
  // WhenTold leaves the start to a call of Play.
  enum class Starts { ByItself, WhenTold };

  explicit BackgroundMusic(SoundClip clip, Starts starts = Starts::ByItself)
      : _clip(std::move(clip)), _starts(starts) {}

  void Play() { SoundManager::Get().PlayMusic(_clip); }

 private:
  void OnStart() override {
    if (_starts == Starts::ByItself) Play();
  }
  void OnDestroy() override { SoundManager::Get().StopMusic(); }

  SoundClip _clip;
  Starts _starts;
};

}  // namespace boltara
