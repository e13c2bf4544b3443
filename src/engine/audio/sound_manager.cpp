/*
 * Keeps the wanted volumes, looping music and pause apart from the device that plays them. A
 * change is recorded first and passed on if there is a device, and Adopt replays the record on one
 * that arrives later. The device comes at once through OpenDevice, or from a thread through
 * OpenDeviceAside, which is polled in the Update phase until it is done.
 */
#include "engine/audio/sound_manager.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace boltara {

SoundManager::SoundManager() {
  Engine::OnPause().Subscribe(*this, [this](bool paused) {
    _paused = paused;
    if (_device) _device->SetPaused(paused);
  });
}

// Defined here because the header only declares the device types, and unique_ptr needs them
// complete to delete them.
SoundManager::~SoundManager() = default;

SoundManager& SoundManager::Get() { return Global<SoundManager>(); }

void SoundManager::OpenDevice() {
  try {
    Adopt(std::make_unique<AudioDevice>());
  } catch (const std::exception& error) {
    Log::Warning("Playing without sound: {}", error.what());
  }
}

void SoundManager::OpenDeviceAside() {
  // The device touches nothing of the game's until it is taken, on the game's thread.
  _opening = std::make_unique<AudioDeviceOpening>();
  _waitForOpening = Engine::On(Phase::Update).Subscribe(*this, [this] { TakeOpenedDevice(); });
}

void SoundManager::TakeOpenedDevice() {
  if (!_opening->IsDone()) return;
  // Polling must end here, since the opening is reset below and another poll would go through a
  // null pointer.
  _waitForOpening.Cancel();
  try {
    Adopt(_opening->Take());
  } catch (const std::exception& error) {
    Log::Warning("Playing without sound: {}", error.what());
  }
  _opening.reset();
}

void SoundManager::Adopt(std::unique_ptr<AudioDevice> device) {
  _device = std::move(device);
  for (const auto track : {SoundTrack::Music, SoundTrack::Effects, SoundTrack::Interface}) {
    _device->SetVolume(track, Volume(track));
  }
  // Follows the volumes, so that the loop does not begin at the device's default.
  if (!_music.empty()) _device->PlayMusic(_music);
  if (_paused) _device->SetPaused(true);
}

void SoundManager::Play(const SoundClip& clip, SoundTrack track) {
  const std::string file = FindFile(clip);
  // FindFile runs first, so a missing clip is logged even on a muted track. The signal below is
  // raised without a device too.
  if (file.empty() || Volume(track) == 0) return;
  if (_device) _device->Play(file, track, Volume(track));
  onPlay.Raise(clip, track);
}

void SoundManager::PlayMusic(const SoundClip& clip) {
  const std::string file = FindFile(clip);
  if (file.empty()) return;
  // Also while it is muted, so that switching the music on brings it in.
  _music = file;
  if (_device) _device->PlayMusic(file);
  if (Volume(SoundTrack::Music) > 0) onPlay.Raise(clip, SoundTrack::Music);
}

void SoundManager::StopMusic() {
  _music.clear();
  if (_device) _device->StopMusic();
}

float SoundManager::Volume(SoundTrack track) const { return _volumes[std::to_underlying(track)]; }

void SoundManager::SetVolume(SoundTrack track, float volume) {
  _volumes[std::to_underlying(track)] = volume;
  if (_device) _device->SetVolume(track, volume);
}

std::string SoundManager::FindFile(const SoundClip& clip) {
  if (clip.name.empty()) return {};
  const std::string name = "sound/" + clip.name + ".wav";
  if (Assets::Exists(name)) return Assets::PathOf(name);
  // The insertion succeeds once for a name, which keeps a repeated clip from filling the log.
  if (_missing.insert(name).second) Log::Error("{}: no such sound", name);
  return {};
}

}  // namespace boltara
