#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/sound_manager.h"

struct Mix_Chunk;

namespace boltara {

// The system's sound output.
class AudioDevice {
 public:
  // Throws when there is none.
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  ~AudioDevice();

  void Play(const std::string& file, SoundTrack track, float volume);
  void PlayMusic(const std::string& file);
  void StopMusic();
  void SetVolume(SoundTrack track, float volume);
  void SetPaused(bool paused);

 private:
  struct Loaded {
    std::shared_ptr<Mix_Chunk> chunk;
    double lastPlayedAt = -1;
  };
  Loaded& Load(const std::string& file);

  std::map<std::string, Loaded> _sounds;
  int _musicChannel = 0;
};

}  // namespace boltara
