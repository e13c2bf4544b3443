#pragma once

#include <string>
#include <utility>

#include "engine/core/signal.h"
#include "engine/json/json_convert.h"
#include "engine/json/json_limits.h"
#include "framework/config/game_config.h"
#include "platform/preferences/preference_store.h"

namespace boltara {

// A tuning value that remote configuration may replace. Its file is
// {"type": "int", "defaultValue": 200, "saved": true, "prefKey": "live_price"}; see Configs.
class ScriptableBase : public GameConfig {
 public:
  // Never fails: a text that cannot be read sets the default.
  virtual void ParseValue(const std::string& data) = 0;
  virtual std::string GetStringValue() const = 0;

  friend void ReadJson(const Json& json, ScriptableBase& asset) { asset.ReadFields(json); }

  // Whether the next run starts from the last value.
  bool saved = false;
  std::string prefKey;

 protected:
  virtual void ReadFields(const Json& json);
};

template <class TValue>
class ScriptableVariable : public ScriptableBase {
 public:
  const TValue& Value() const { return _value; }

  // Saves and notifies even when the value is the same.
  void SetValue(TValue value) {
    _value = value;
    if (saved) SavePrefValue();
    _onValueChanged.Raise(value);
  }

  // Without saving or notifying.
  void LoadDefaultValue() { _value = defaultValue; }

  Subscription RegisterOnValueChanged(const Object& owner, Signal<const TValue&>::Handler action) {
    return _onValueChanged.Subscribe(owner, std::move(action));
  }

  std::string GetStringValue() const override { return ToJsonText(_value); }

  TValue defaultValue{};

  friend void CheckLimits(const ScriptableVariable& asset) {
    CheckMemberWithinLimits("defaultValue", asset.defaultValue);
  }

 protected:
  virtual void SavePrefValue() { Preferences().SetString(prefKey, GetStringValue()); }
  virtual void LoadPrefValue() { ParseValue(Preferences().GetString(prefKey)); }

  void ReadFields(const Json& json) override {
    ScriptableBase::ReadFields(json);
    detail::ReadField(json, "defaultValue", defaultValue);
  }

  void OnLoaded() override {
    LoadDefaultValue();
    if (saved && Preferences().HasKey(prefKey)) LoadPrefValue();
  }

 private:
  TValue _value{};
  Signal<const TValue&> _onValueChanged;
};

// A described record, whose text is its JSON.
template <class TValue>
class ScriptableSerializable : public ScriptableVariable<TValue> {
 public:
  void ParseValue(const std::string& data) override { this->SetValue(ParseOrDefault(data)); }

 private:
  // A record outside its limits is no more usable than one that does not read.
  TValue ParseOrDefault(const std::string& data) const {
    try {
      auto value = FromJsonText<TValue>(data);
      CheckWithinLimits(value);
      return value;
    } catch (const JsonError&) {
      return this->defaultValue;
    }
  }
};

}  // namespace boltara
