#pragma once

#include "features/difficulty/component_configs.h"
#include "features/difficulty/last_game_result_handle.h"

namespace boltara {

// For the components that look at how the player's last levels went.
class ReadsGameHistory : public Needs<ILastGameResultProvider> {
 public:
  void Init(ILastGameResultProvider& provider) override { _lastGameResultProvider = provider; }

 protected:
  const ILastGameResultProvider& History() const { return *_lastGameResultProvider; }

 private:
  Ref<ILastGameResultProvider> _lastGameResultProvider;
};

// Harder after a win, unless that took boosters or a long time.
class LastGameResultComponent : public ArithmeticComponent<LastGameResultComponentConfig>,
                                public ReadsGameHistory {
 public:
  float GetBase() const override;
  void UpdateTrackParam(Event_DDA_TRACK& record) const override;

 private:
  float ResultPoint() const;
};

// Easier with each loss in a row.
class LoseStreakComponent : public ArithmeticComponent<LoseStreakComponentConfig>,
                            public ReadsGameHistory {
 public:
  float GetBase() const override;
  void UpdateTrackParam(Event_DDA_TRACK& record) const override;

 private:
  int Streak() const;
};

// In proportion to the share of recent levels that were won.
class WinRateComponent : public ArithmeticComponent<WinRateComponentConfig>,
                         public ReadsGameHistory {
 public:
  float GetBase() const override;
  void UpdateTrackParam(Event_DDA_TRACK& record) const override;

 private:
  std::optional<float> Rate() const;
};

// Harder with each win in a row.
class WinStreakComponent : public ExponentialComponent<WinStreakComponentConfig>,
                           public ReadsGameHistory {
 public:
  float GetBase() const override;
  void UpdateTrackParam(Event_DDA_TRACK& record) const override;

 private:
  int Streak() const;
};

}  // namespace boltara
