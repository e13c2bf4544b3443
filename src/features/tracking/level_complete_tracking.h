#pragma once

#include <map>

#include "contracts/analytics.h"
#include "contracts/attribution.h"
#include "framework/config/game_config.h"
#include "framework/services/needs.h"

namespace boltara {

struct LevelEventData {
  const std::string& Token() const;

  std::string eventName;
  std::string adjustTokenAndroid;
  std::string adjustTokenIos;
};
BOOST_DESCRIBE_STRUCT(LevelEventData, (), (eventName, adjustTokenAndroid, adjustTokenIos))

struct LevelEventsConfig : GameConfig {
  // By the level whose win sends it.
  std::map<int, LevelEventData> levelEvents;
  // Sent on every win.
  LevelEventData achievedEvent;
};
BOOST_DESCRIBE_STRUCT(LevelEventsConfig, (), (levelEvents, achievedEvent))

// Reports the wins by which campaigns are measured.
class LevelCompleteTracking : public Component, public Needs<IAdjustService, IFirebaseService> {
 public:
  void Init(IAdjustService& attribution, IFirebaseService& analytics) override;

  Ref<LevelEventsConfig> config;

 private:
  void OnStart() override;
  void OnWin(int level);

  Ref<IAdjustService> _attribution;
  Ref<IFirebaseService> _analytics;
};

}  // namespace boltara
