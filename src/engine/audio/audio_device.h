#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/sound_manager.h"

struct Mix_Chunk;
struct SDL_Thread;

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

// A device that is being opened on a thread of its own. It is one of SDL's threads, since SDL
// keeps state for each thread that calls it and frees it only as one of its own ends.
class AudioDeviceOpening {
 public:
  AudioDeviceOpening();
  AudioDeviceOpening(const AudioDeviceOpening&) = delete;
  // Waits for the thread.
  ~AudioDeviceOpening();

  bool IsDone() const;
  // Once it is done: the device, or throws why there is none.
  std::unique_ptr<AudioDevice> Take();

 private:
  static int Open(void* self);

  std::promise<std::unique_ptr<AudioDevice>> _device;
  std::future<std::unique_ptr<AudioDevice>> _opened = _device.get_future();
  SDL_Thread* _thread = nullptr;
};

}  // namespace boltara
