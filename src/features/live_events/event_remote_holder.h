#pragma once

#include <concepts>
#include <string>

#include "engine/core/log.h"
#include "features/live_events/event_data.h"
#include "framework/config/scriptable_variable.h"

namespace boltara {

// The value asset that holds one event's remote record, fed by the event's remote key. Members
// that a text lacks keep the event's defaults. A text that is not a record, null among them,
// leaves the record as it was, with a warning: an event is not switched off or rescheduled by a
// value that nobody meant.
template <std::derived_from<EventRemoteConfig> TRecord>
class ScriptableEvent : public ScriptableVariable<TRecord> {
 public:
  void ParseValue(const std::string& data) override {
    if (const auto record = Read(data)) this->SetValue(*record);
  }

 protected:
  void LoadPrefValue() override {
    if (const auto record = Read(Preferences().GetString(this->prefKey))) this->SetValue(*record);
  }

 private:
  std::optional<TRecord> Read(const std::string& data) const {
    try {
      const Json json = Json::Parse(data);
      if (!json.IsObject()) throw JsonError("it is not a record");
      return FromJson<TRecord>(json);
    } catch (const JsonError& error) {
      Log::Warning("The event record of {} stays as it was: {}", this->prefKey, error.what());
      return std::nullopt;
    }
  }
};

}  // namespace boltara
