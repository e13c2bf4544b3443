/*
 * Builds the three settings rows from one button template, whose parameters name a settings
 * service with its getter and setter. A press reads the state, stores its opposite and reports the
 * new state with the current level.
 */
#include "features/audio/ui/setting_toggles.h"

#include "contracts/audio.h"
#include "contracts/level_data.h"
#include "contracts/sound_tracking.h"
#include "contracts/vibration.h"
#include "ui/buttons/v_button_toggle.h"
#include "ui/theme/theme.h"

namespace boltara {

namespace {

// Flips one of the player's settings, and reports the change under its placement.
template <class Settings, bool (Settings::*Get)() const, void (Settings::*Set)(bool)>
class SettingButton final : public VButtonToggle {
 public:
  // Keeps the pointer, not a copy, so the text must outlive the button; the string literals below
  // do.
  explicit SettingButton(const char* trackedAs) : _trackedAs(trackedAs) {}

 protected:
  // Asks the service each time instead of keeping a copy, so the button cannot drift from the
  // stored setting.
  bool GetCurrentState() const override { return (Services::Get<Settings>().*Get)(); }

  void InverseState() override {
    // Worked out before the setter runs, because afterwards GetCurrentState would give the new
    // state and the report would be inverted.
    const bool isOn = !GetCurrentState();
    (Services::Get<Settings>().*Set)(isOn);
    const int level = ILevelPersistentDataService::Service().GetCurrentLevel();
    ISoundTracking::Service().SoundHandle(_trackedAs, isOn, std::to_string(level));
  }

 private:
  const char* _trackedAs;
};

using Audio = IAudioPersistentData;
using Haptic = IVibrationPersistentData;
using ButtonMusic = SettingButton<Audio, &Audio::Music, &Audio::SetMusic>;
using ButtonSound = SettingButton<Audio, &Audio::Sound, &Audio::SetSound>;
using ButtonVibration = SettingButton<Haptic, &Haptic::Vibration, &Haptic::SetVibration>;

}  // namespace

Elements SettingToggles() {
  return {ToggleRow(ButtonOf<ButtonMusic>("btnMusic", "music"), "icon/music", "Music"),
          ToggleRow(ButtonOf<ButtonSound>("btnSound", "sound"), "icon/sound", "Sound"),
          ToggleRow(ButtonOf<ButtonVibration>("btnVibration", "vibrant"), "icon/vibration",
                    "Vibration")};
}

}  // namespace boltara
