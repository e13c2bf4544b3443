/*
 * Applies the sound settings as track volumes and sends clips to their tracks; a muted clip is
 * still played, at volume 0.
 */
#include "features/audio/sound_controller.h"

#include "engine/audio/sound_manager.h"

namespace boltara {

void SoundController::OnCreate() {
  _persistentData->RegisterOnMusicChange(*this, [this](bool) { ApplyVolumes(); });
  _persistentData->RegisterOnSoundChange(*this, [this](bool) { ApplyVolumes(); });
  // A device change also has the volumes set again from the settings.
  SoundManager::Get().onDeviceChanged.Subscribe(*this, &SoundController::ApplyVolumes);
  ApplyVolumes();
}

void SoundController::ApplyVolumes() {
  SoundManager& sound = SoundManager::Get();
  sound.SetVolume(SoundTrack::Music, _persistentData->Music() ? 1 : 0);
  sound.SetVolume(SoundTrack::Effects, _persistentData->Sound() ? 1 : 0);
  // Interface sounds have no setting of their own and follow the effects.
  sound.SetVolume(SoundTrack::Interface, _persistentData->Sound() ? 1 : 0);
}

void SoundController::PlaySoundUI(const SoundClip& clip) {
  SoundManager::Get().Play(clip, SoundTrack::Interface);
}

void SoundController::PlaySoundFx(const SoundClip& clip) {
  SoundManager::Get().Play(clip, SoundTrack::Effects);
}

void SoundController::PlaySoundCoin() {
  // clipCoins must not be empty, since an element is always indexed.
  PlaySoundFx(clipCoins[_rng.Range(0, static_cast<int>(clipCoins.size()))]);
}

}  // namespace boltara
