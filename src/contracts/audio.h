/*
 * Separates playing sounds from the player's audio switches. IAudioService plays clips, while
 * IAudioPersistentData holds music and sound as two independent settings and lets others listen
 * for changes to either.
 */
#pragma once

#include <functional>

#include "engine/audio/sound_clip.h"
#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

// Everything here is silent while the player has sound off.
class IAudioService : public IService<IAudioService> {
 public:
  // This and PlaySoundFx take the caller's clip; the calls below take none, so the choice of clip
  // is left to the implementation.
  virtual void PlaySoundUI(const SoundClip& clip) = 0;
  virtual void PlaySoundFx(const SoundClip& clip) = 0;
  virtual void PlaySoundClick() = 0;
  virtual void PlaySoundCoin() = 0;
  virtual void PlaySoundLock() = 0;
  virtual void PlaySoundAppear() = 0;
  virtual void PlaySoundChestOpen() = 0;
  virtual void PlaySoundPropShow() = 0;
  virtual void PlaySoundPropCollect() = 0;
  virtual void PlaySoundPropPopup() = 0;
  virtual void PlaySoundBrokenBallon() = 0;
  virtual void PlaySoundLockMLS() = 0;
  virtual void PlaySoundFall() = 0;
};

class IAudioPersistentData {
 public:
  virtual ~IAudioPersistentData() = default;

  virtual bool Music() const = 0;
  virtual void SetMusic(bool on) = 0;
  virtual bool Sound() const = 0;
  virtual void SetSound(bool on) = 0;
  // Sound and music have separate listeners, so code that depends on both must register twice.
  virtual Subscription RegisterOnSoundChange(const Object& owner,
                                             std::function<void(bool)> listener) = 0;
  virtual Subscription RegisterOnMusicChange(const Object& owner,
                                             std::function<void(bool)> listener) = 0;
};

}  // namespace boltara
