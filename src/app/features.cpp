#include "app/features.h"

#include "board/install.h"
#include "contracts/scene_names.h"
#include "devtools/install.h"
#include "engine/scene/scenes.h"
#include "features/ads/install.h"
#include "features/attribution/install.h"
#include "features/audio/install.h"
#include "features/boosters/install.h"
#include "features/clock/install.h"
#include "features/daily_challenge/install.h"
#include "features/difficulty/install.h"
#include "features/force_update/install.h"
#include "features/gift_codes/install.h"
#include "features/home/install.h"
#include "features/level_flow/install.h"
#include "features/lives/install.h"
#include "features/lose_flow/install.h"
#include "features/monetisation/install.h"
#include "features/player/install.h"
#include "features/profile/install.h"
#include "features/rating/install.h"
#include "features/remote_config/install.h"
#include "features/rewards/install.h"
#include "features/sales/install.h"
#include "features/shop/install.h"
#include "features/support/install.h"
#include "features/tracking/install.h"
#include "features/upcoming/install.h"
#include "features/win_streak/install.h"
#include "framework/showcase/showcase.h"
#include "ui/toolkit.h"

namespace boltara {

namespace {

// What a feature brings: its Install(), and what it shows of itself to the test programs.
struct Feature {
  void (*install)();
  void (*showcase)(Showcase&) = nullptr;
};

// In the order of installing.
// clang-format off
constexpr Feature kFeatures[] = {
    {Board::Install},
    {Player::Install},
    {Audio::Install},
    {GameClock::Install},
    {RemoteConfig::Install},
    {Tracking::Install},
    {Attribution::Install},
    {Monetisation::Install},
    {Ads::Install},
    {Rewards::Install},
    {Lives::Install},
    {LoseWarnings::Install},
    {Difficulty::Install},
    {LevelFlow::Install},
    {Boosters::Install},
    {Profile::Install},
    {Rating::Install},
    {GiftCodes::Install},
    {ForceUpdate::Install},
    {Support::Install},
    {Home::Install},
    {Shop::Install},
    {Sales::Install},
    {WinStreak::Install, WinStreak::AddToShowcase},
    {DailyChallenge::Install, DailyChallenge::AddToShowcase},
    {Upcoming::Install},
    {DevTools::Install},
};
// clang-format on

}  // namespace

void InstallFeatures() {
  Scenes::Add(SERVICE_SCENE, InstallToolkit);
  for (const Feature& feature : kFeatures) feature.install();
}

const Showcase& FeatureShowcase() {
  static const Showcase kShowcase = [] {
    Showcase showcase;
    for (const Feature& feature : kFeatures) {
      if (feature.showcase) feature.showcase(showcase);
    }
    return showcase;
  }();
  return kShowcase;
}

}  // namespace boltara
