/*
 * Gives each game sound a method and a clip, and sends them to the audio engine by track.
 * PlaySoundUI uses the interface track; the other play methods end in PlaySoundFx and the effects
 * track. None of them reads the settings, because muting is done by ApplyVolumes on whole tracks.
 */
#pragma once

#include "contracts/audio.h"
#include "contracts/board_feedback.h"
#include "engine/core/rng.h"
#include "framework/services/needs.h"

namespace boltara {

// Plays the game's sounds, and keeps the tracks' volumes in step with the player's settings.
class SoundController : public Component,
                        public IAudioService,
                        public IBoltaraAudioService,
                        public Needs<IAudioPersistentData> {
 public:
  // Must run before OnCreate, which subscribes through this reference and reads the settings from
  // it.
  void Init(IAudioPersistentData& persistentData) override { _persistentData = persistentData; }

  void PlaySoundUI(const SoundClip& clip) override;
  void PlaySoundFx(const SoundClip& clip) override;
  void PlaySoundCoin() override;
  // Goes to the effects track, although PlaySoundUI exists for the interface track.
  void PlaySoundClick() override { PlaySoundFx(clipClick); }
  void PlaySoundLock() override { PlaySoundFx(clipLock); }
  void PlaySoundAppear() override { PlaySoundFx(clipAppear); }
  void PlaySoundChestOpen() override { PlaySoundFx(clipChestOpen); }
  void PlaySoundPropShow() override { PlaySoundFx(clipPropShow); }
  void PlaySoundPropCollect() override { PlaySoundFx(clipPropCollect); }
  void PlaySoundPropPopup() override { PlaySoundFx(clipPropPopup); }
  void PlaySoundBrokenBallon() override { PlaySoundFx(clipBrokenBallon); }
  void PlaySoundLockMLS() override { PlaySoundFx(clipLockMls); }
  void PlaySoundFall() override { PlaySoundFx(clipFall); }
  void PlaySoundDovezPick() override { PlaySoundFx(clipDovezPick); }
  void PlaySoundDovezBox() override { PlaySoundFx(clipDovezBox); }

  SoundClip clipClick{"click"};
  // PlaySoundCoin picks one of these at random, so adding a variant here needs no other change.
  std::vector<SoundClip> clipCoins{{"coin_1"}, {"coin_2"}, {"coin_3"}};
  SoundClip clipLock{"lock"};
  SoundClip clipAppear{"appear"};
  SoundClip clipChestOpen{"chest_open"};
  SoundClip clipPropShow{"prop_show"};
  SoundClip clipPropCollect{"prop_collect"};
  SoundClip clipPropPopup{"prop_popup"};
  SoundClip clipBrokenBallon{"broken_balloon"};
  SoundClip clipLockMls{"lock_mls"};
  SoundClip clipFall{"fall"};
  SoundClip clipDovezPick{"dovez_pick"};
  SoundClip clipDovezBox{"dovez_box"};

 private:
  void OnCreate() override;
  // Reads both settings afresh whichever one changed, so it can be called at any time and
  // repeatedly.
  void ApplyVolumes();

  Ref<IAudioPersistentData> _persistentData;
  // Its own, so that the sound setting cannot change a level's colours.
  Rng _rng = NewRng();
};

}  // namespace boltara
