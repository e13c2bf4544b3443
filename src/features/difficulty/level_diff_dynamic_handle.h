#pragma once

#include "contracts/game_events.h"
#include "features/difficulty/base_level_diff_handle.h"
#include "features/difficulty/curve_pool_provider.h"
#include "features/difficulty/dynamic_level_component.h"

namespace boltara {

// The levels before this one are never adapted to the player.
inline constexpr int DYNAMIC_DIFFICULTY_START_LEVEL = 11;

struct LevelDiffDynamicConfig {
  static constexpr const char* kAssetName = "dynamic_diff_config";

  // The base difficulty is d0 + kL * level, at most dMax.
  float d0 = 0.2f;
  float kL = 0.01f;
  float dMax = 2;
  // The band's edges as factors on the difficulty, and their floor and ceiling.
  float cMin = 0.2f;
  float cMax = 1.5f;
  float cMinDiff = 0.2f;
  float cMaxDiff = 5;
};
BOOST_DESCRIBE_STRUCT(LevelDiffDynamicConfig, (), (d0, kL, dMax, cMin, cMax, cMinDiff, cMaxDiff))

struct LevelDataWithDifficult {
  int Level = 0;
  std::vector<float> Difficults;
};
BOOST_DESCRIBE_STRUCT(LevelDataWithDifficult, (), (Level, Difficults))

// What the developer's overlay shows.
class IDDAStat {
 public:
  virtual ~IDDAStat() = default;
  virtual float CurrentDifficult() const = 0;
  virtual float MinDifficult() const = 0;
  virtual float MaxDifficult() const = 0;
  virtual const std::vector<Ref<DynamicLevelComponent>>& Components() const = 0;
};

// Works out a band of difficulty from the level's number and the components below its node, and
// follows a random curve inside it. It reports the start and the end of each level.
class LevelDiffDynamicHandle : public BaseLevelDiffHandle, public IDDAStat {
 public:
  void Init(std::shared_ptr<const IDifficultConfig> staticCurve, ELevelType levelType) override;
  float GetEvaluateValue(float levelProgress) const override;
  void OnLevelEnded(bool isWin) override;
  // Adds this attempt's difficulty to the saved list of the player's level.
  void RecordLevelDataWithDifficult() const;

  float CurrentDifficult() const override { return _currentDifficult; }
  float MinDifficult() const override { return _minDifficult; }
  float MaxDifficult() const override { return _maxDifficult; }
  const std::vector<Ref<DynamicLevelComponent>>& Components() const override { return _components; }

  // An early level without a curve of its own keeps this one, and the band's first values.
  Curve currentCurve{{{0, 0}, {0.6f, 0.15f}, {1, 0}}};

 protected:
  void OnCreate() override;

 private:
  void CreateADifficult();
  void OnGameFlow(const GameFlowEvent& event);
  void TrackLevelStart() const;
  Event_DDA_TRACK NewRecord() const;

  std::vector<Ref<DynamicLevelComponent>> _components;
  std::vector<Ref<ArithmeticComponentBase>> _arithmeticComponents;
  std::vector<Ref<ExponentialComponentBase>> _exponentialComponents;
  Subscription _eventBinding;
  float _currentDifficult = 1;
  float _minDifficult = 0.5f;
  float _maxDifficult = 2;
};

}  // namespace boltara
