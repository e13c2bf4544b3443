#pragma once

namespace boltara {

enum class HapticPreset { LightImpact, SoftImpact };

// The vibration motor. This class only journals; a phone's subclass would buzz.
class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Play(HapticPreset preset);
};

}  // namespace boltara
