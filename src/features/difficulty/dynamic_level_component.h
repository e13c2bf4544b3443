#pragma once

#include <string>
#include "contracts/records/event_dda_track.h"
#include "engine/scene/component.h"
#include "framework/config/configs.h"
#include "framework/config/scriptable_variable.h"

namespace boltara {

// The remotely tunable asset that holds a record of the difficulty system, by the record's
// kAssetName.
template <class Record>
struct DifficultyAsset {
  static void Declare() { Configs::Declare<ScriptableSerializable<Record>>(Record::kAssetName); }
  static const Record& Value() {
    return Configs::Get<ScriptableSerializable<Record>>(Record::kAssetName).Value();
  }
};

// One thing about the player that bears on a dynamic level's difficulty.
class DynamicLevelComponent : public Component {
 public:
  // Neutral when its config is missing, or it fails or gives no finite number.
  float Value() const;
  virtual float GetBase() const = 0;
  virtual void UpdateTrackParam(Event_DDA_TRACK& /*record*/) const {}

 protected:
  virtual float Weighted() const = 0;
  virtual float Neutral() const = 0;
};

// Scales the level's base difficulty.
class ArithmeticComponentBase : public DynamicLevelComponent {
 protected:
  virtual float Exponent() const = 0;
  float Weighted() const final;
  float Neutral() const final { return 1; }
};

// Is added to the scaled difficulty.
class ExponentialComponentBase : public DynamicLevelComponent {
 protected:
  virtual float Multiply() const = 0;
  float Weighted() const final { return GetBase() * Multiply(); }
  float Neutral() const final { return 0; }
};

struct ArithmeticComponentConfig {
  float Exponent = 0;
};

struct ExponentialComponentConfig {
  float Multiply = 0;
};

template <std::derived_from<ArithmeticComponentConfig> T>
class ArithmeticComponent : public ArithmeticComponentBase {
 public:
  using Asset = DifficultyAsset<T>;
  static const T& Config() { return Asset::Value(); }

 private:
  float Exponent() const final { return Config().Exponent; }
};

template <std::derived_from<ExponentialComponentConfig> T>
class ExponentialComponent : public ExponentialComponentBase {
 public:
  using Asset = DifficultyAsset<T>;
  static const T& Config() { return Asset::Value(); }

 private:
  float Multiply() const final { return Config().Multiply; }
};

}  // namespace boltara
