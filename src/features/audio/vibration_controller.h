/*
 * Maps game moments to haptic presets and plays them through the platform, with one gate for the
 * player's setting.
 */
#pragma once

#include "contracts/board_feedback.h"
#include "contracts/vibration.h"
#include "framework/services/needs.h"
#include "platform/haptics.h"
#include "platform/platform.h"

namespace boltara {

class VibrationController : public Component,
                            public IVibrationService,
                            public IBoltaraVibrationService,
                            public Needs<IVibrationPersistentData> {
 public:
  void Init(IVibrationPersistentData& persistentData) override { _persistentData = persistentData; }

  void PlayVibrationClick() override { Play(HapticPreset::LightImpact); }
  void PlayVibrationPickDovez() override { Play(HapticPreset::LightImpact); }
  void PlayVibrationDovezBlocked() override { Play(HapticPreset::SoftImpact); }
  void VibrationBoxComplete() override { Play(HapticPreset::LightImpact); }

 private:
  void Play(HapticPreset preset) {
    // The setting is read on each call, so a change applies from the next vibration without a
    // subscription, and the haptics backend is not touched while it is off.
    if (_persistentData->Vibration()) Platform::Get().haptics->Play(preset);
  }

  Ref<IVibrationPersistentData> _persistentData;
};

}  // namespace boltara
