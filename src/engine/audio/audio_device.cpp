#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace boltara {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// The music has two channels, so that one loop can fade out while the next fades in.
constexpr int kMusicChannels = 2;
constexpr int kChannelsPerTrack = 12;
constexpr int kMusicFadeMilliseconds = 600;
// One sound started several times at the same instant would only add up to a louder one.
constexpr double kShortestRepeat = 0.03;

int FirstChannel(SoundTrack track) {
  if (track == SoundTrack::Music) return 0;
  return kMusicChannels + (track == SoundTrack::Effects ? 0 : kChannelsPerTrack);
}

int LastChannel(SoundTrack track) {
  return FirstChannel(track) + (track == SoundTrack::Music ? kMusicChannels : kChannelsPerTrack) -
         1;
}

int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

}  // namespace

AudioDevice::AudioDevice() {
  // Started here and stopped with the device, so that nothing of the system's sound outlives it.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    const std::string error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error(error);
  }
  Mix_AllocateChannels(LastChannel(SoundTrack::Interface) + 1);
  for (const auto track : {SoundTrack::Effects, SoundTrack::Interface}) {
    Mix_GroupChannels(FirstChannel(track), LastChannel(track), std::to_underlying(track));
  }
}

AudioDevice::~AudioDevice() {
  Mix_HaltChannel(-1);
  _sounds.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Play(const std::string& file, SoundTrack track, float volume) {
  Loaded& sound = Load(file);
  if (!sound.chunk || Time::Real() - sound.lastPlayedAt < kShortestRepeat) return;
  sound.lastPlayedAt = Time::Real();
  // With every channel busy, cutting one off would click; nobody misses one more sound.
  const int channel = Mix_GroupAvailable(std::to_underlying(track));
  if (channel < 0) return;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, sound.chunk.get(), 0);
}

void AudioDevice::PlayMusic(const std::string& file) {
  StopMusic();
  _musicChannel = (_musicChannel + 1) % kMusicChannels;
  if (const auto& chunk = Load(file).chunk) Mix_PlayChannel(_musicChannel, chunk.get(), -1);
}

void AudioDevice::StopMusic() { Mix_FadeOutChannel(_musicChannel, kMusicFadeMilliseconds); }

void AudioDevice::SetVolume(SoundTrack track, float volume) {
  for (int channel = FirstChannel(track); channel <= LastChannel(track); ++channel) {
    // The end of a fade would put the old volume back.
    if (Mix_FadingChannel(channel) != MIX_NO_FADING) Mix_HaltChannel(channel);
    Mix_Volume(channel, MixerVolume(volume));
  }
}

void AudioDevice::SetPaused(bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

AudioDevice::Loaded& AudioDevice::Load(const std::string& file) {
  const auto [entry, isNew] = _sounds.try_emplace(file);
  if (isNew) {
    entry->second.chunk.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!entry->second.chunk) Log::Error("{}: {}", file, Mix_GetError());
  }
  return entry->second;
}

AudioDeviceOpening::AudioDeviceOpening() {
  _thread = SDL_CreateThread(&AudioDeviceOpening::Open, "sound", this);
  if (!_thread) _device.set_exception(std::make_exception_ptr(std::runtime_error(SDL_GetError())));
}

AudioDeviceOpening::~AudioDeviceOpening() {
  if (_thread) SDL_WaitThread(_thread, nullptr);
}

int AudioDeviceOpening::Open(void* self) {
  auto& opening = *static_cast<AudioDeviceOpening*>(self);
  try {
    opening._device.set_value(std::make_unique<AudioDevice>());
  } catch (...) {
    opening._device.set_exception(std::current_exception());
  }
  return 0;
}

bool AudioDeviceOpening::IsDone() const {
  return _opened.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::unique_ptr<AudioDevice> AudioDeviceOpening::Take() { return _opened.get(); }

}  // namespace boltara
