#pragma once

#include <vector>

#include "contracts/daily_challenge.h"
#include "contracts/difficulty.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "framework/config/game_config.h"
#include "framework/services/needs.h"

namespace boltara::DailyChallenge {

// A difficulty for each progress through a daily level.
struct DailyDifficultCurve final : IDifficultConfig {
  float GetDifficult(float progress) const override { return difficultCurve.Evaluate(progress); }
  bool IsEmpty() const { return difficultCurve.keys.empty(); }

  Curve difficultCurve;
};
BOOST_DESCRIBE_STRUCT(DailyDifficultCurve, (), (difficultCurve))

class IDailyChallengeLevelDiffProvider {
 public:
  virtual ~IDailyChallengeLevelDiffProvider() = default;
  // Null when there are no curves.
  virtual const DailyDifficultCurve* GetDifficultConfig(int streak) const = 0;
};

// The daily levels' curves, by the days won this month; they come round again in a cycle.
struct DailyChallengeLevelDiffProvider final : GameConfig, IDailyChallengeLevelDiffProvider {
  static constexpr const char* CONFIG_NAME = "DailyChallengeLevelDiffProvider";

  const DailyDifficultCurve* GetDifficultConfig(int streak) const override;

  std::vector<DailyDifficultCurve> diffConfig;
};
BOOST_DESCRIBE_STRUCT(DailyChallengeLevelDiffProvider, (), (diffConfig))

// The difficulty of the daily scene: the curve of the days won, whatever the level's own.
class DailyChallengeLevelDiffHandle final
    : public Component,
      public ILevelDifficultyHandle,
      public Needs<IDailyChallengeStreakProvider, IDailyChallengeLevelDiffProvider> {
 public:
  void Init(IDailyChallengeStreakProvider& streak,
            IDailyChallengeLevelDiffProvider& curves) override;

  void Init(std::shared_ptr<const IDifficultConfig> staticCurve, ELevelType levelType) override;
  float GetEvaluateValue(float levelProgress) const override;

 private:
  IDailyChallengeStreakProvider* _streakProvider = nullptr;
  IDailyChallengeLevelDiffProvider* _levelDiffProvider = nullptr;
  mutable const DailyDifficultCurve* _currentConfig = nullptr;
};

// Fixes the streak for a test scene: it answers 4, in place of the challenge's own count.
class StreakProviderTestEnv final : public Component, public IDailyChallengeStreakProvider {
 public:
  static constexpr int kStreak = 4;

  int GetStreak() const override { return kStreak; }

 protected:
  void OnCreate() override { Services::Set<IDailyChallengeStreakProvider>(*this); }
};

}  // namespace boltara::DailyChallenge
