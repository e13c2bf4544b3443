/*
 * Two thin components, each turning a call on its contract into one record that is sent at once.
 * Neither keeps any state.
 */
#pragma once

#include "contracts/button_tracking.h"
#include "contracts/records/event_sound_track.h"
#include "contracts/records/event_ui_track.h"
#include "contracts/sound_tracking.h"
#include "engine/scene/component.h"

namespace boltara {

class SoundTracking : public Component, public ISoundTracking {
 public:
  void SoundHandle(const std::string& placement, bool isOn, const std::string& level) override {
    Event_SOUND_TRACK::SoundHandle(placement, isOn, level).Track();
  }
};

class UITracking : public Component, public IButtonTracking {
 public:
  void ClickButton(const std::string& placement, const std::string& buttonName) override {
    // This is the record from contracts/records, not the type of the same name in the Analytics
    // namespace, which has no Track.
    Event_UI_TRACK::Create(placement, buttonName).Track();
  }
};

}  // namespace boltara
