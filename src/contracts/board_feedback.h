/*
 * Declares the board's own sounds and vibrations as two services, so that a pick, a blocked screw
 * or a full box can be signalled without naming a clip or a pattern.
 */
#pragma once

#include "framework/services/services.h"

namespace boltara {

class IBoltaraAudioService : public IService<IBoltaraAudioService> {
 public:
  virtual void PlaySoundDovezPick() = 0;
  virtual void PlaySoundDovezBox() = 0;
};

class IBoltaraVibrationService : public IService<IBoltaraVibrationService> {
 public:
  virtual void PlayVibrationPickDovez() = 0;
  virtual void PlayVibrationDovezBlocked() = 0;
  virtual void VibrationBoxComplete() = 0;
};

}  // namespace boltara
