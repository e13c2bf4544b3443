#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace boltara {

class AudioDevice;
class AudioDeviceOpening;

enum class SoundTrack { Music, Effects, Interface };

// Plays clips on three tracks, each with a volume of its own. It is silent until a device is
// opened, and stays so when there is none; a clip without a file is reported either way, once.
class SoundManager : public Object {
 public:
  SoundManager();
  ~SoundManager() override;
  static SoundManager& Get();

  void OpenDevice();
  // The same beside the game: probing the system's sound drivers takes a while that the first
  // picture need not wait for. Until the device is there the game plays silent, and the music it
  // asked for meanwhile starts with it.
  void OpenDeviceAside();
  bool HasDevice() const { return _device != nullptr; }

  void Play(const SoundClip& clip, SoundTrack track);
  // In a loop, in place of the music before.
  void PlayMusic(const SoundClip& clip);
  void StopMusic();

  float Volume(SoundTrack track) const;
  void SetVolume(SoundTrack track, float volume);

  // For each clip that is started audibly.
  Signal<const SoundClip&, SoundTrack> onPlay;
  // The output has changed, as when headphones are plugged in.
  Signal<> onDeviceChanged;

 private:
  // Empty when there is no such file.
  std::string FindFile(const SoundClip& clip);
  void TakeOpenedDevice();
  void Adopt(std::unique_ptr<AudioDevice> device);

  std::unique_ptr<AudioDevice> _device;
  std::unique_ptr<AudioDeviceOpening> _opening;
  Subscription _waitForOpening;
  // What plays, or would, so that a device that comes later takes it up.
  std::string _music;
  bool _paused = false;
  std::array<float, 3> _volumes{1, 1, 1};
  std::set<std::string> _missing;
};

}  // namespace boltara
