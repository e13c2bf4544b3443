/*
 * Keeps the one list of features and walks it twice: to install them, and to gather what they show
 * of themselves. Installing follows the list's order, after the toolkit. Gathering lets the
 * features add to one shared Showcase in turn and notes which part each added. A second pass then
 * fills in the quiet settings of the other features, which it can do only when the whole list has
 * been gathered.
 */
#include "app/features.h"

#include <map>
#include <string>
#include <vector>

#include "board/install.h"
#include "contracts/scene_names.h"
#include "devtools/install.h"
#include "engine/scene/scenes.h"
#include "features/ads/install.h"
#include "features/attribution/install.h"
#include "features/audio/install.h"
#include "features/battle_pass/install.h"
#include "features/boosters/install.h"
#include "features/clock/install.h"
#include "features/daily_challenge/install.h"
#include "features/daily_reward/install.h"
#include "features/difficulty/install.h"
#include "features/duck_race/install.h"
#include "features/force_update/install.h"
#include "features/gift_codes/install.h"
#include "features/home/install.h"
#include "features/key_collection/install.h"
#include "features/level_flow/install.h"
#include "features/lives/install.h"
#include "features/lose_flow/install.h"
#include "features/magic_cauldron/install.h"
#include "features/monetisation/install.h"
#include "features/pinata_party/install.h"
#include "features/player/install.h"
#include "features/profile/install.h"
#include "features/rating/install.h"
#include "features/remote_config/install.h"
#include "features/rewards/install.h"
#include "features/sales/install.h"
#include "features/shop/install.h"
#include "features/support/install.h"
#include "features/tracking/install.h"
#include "features/weekly_quest/install.h"
#include "features/win_streak/install.h"
#include "framework/showcase/showcase.h"
#include "ui/toolkit.h"

namespace boltara {

namespace {

// What a feature brings: its Install(), and what it shows of itself to the test programs.
struct Feature {
  void (*install)();
  // Null for a feature with nothing to show; FeatureShowcase skips it.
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
    {DailyReward::Install, DailyReward::AddToShowcase},
    {WinStreak::Install, WinStreak::AddToShowcase},
    {DuckRace::Install, DuckRace::AddToShowcase},
    {KeyCollection::Install, KeyCollection::AddToShowcase},
    {MagicCauldron::Install, MagicCauldron::AddToShowcase},
    {BattlePass::Install, BattlePass::AddToShowcase},
    {DailyChallenge::Install, DailyChallenge::AddToShowcase},
    {WeeklyQuest::Install, WeeklyQuest::AddToShowcase},
    {PinataParty::Install, PinataParty::AddToShowcase},
    {DevTools::Install, DevTools::AddToShowcase},
};
// clang-format on

}  // namespace

void InstallFeatures() {
  // The toolkit goes in ahead of the features, so that its objects come first in the service
  // scene.
  Scenes::Add(SERVICE_SCENE, InstallToolkit);
  for (const Feature& feature : kFeatures) feature.install();
}

namespace {

// Each feature's pictures and errands keep the others quiet, so that they show that one alone.
struct Added {
  // Index ranges into the showcase's lists, each end exclusive: 4 pictures before and 7 after make
  // the range 4 to 7, which is pictures 4, 5 and 6. They hold only while features append and do
  // not insert or remove.
  size_t pictures, picturesEnd, errands, errandsEnd;
  std::map<std::string, std::string> own;
};

// Writes the quiet settings of other features into the starting prefs of this one. A feature's own
// keys are left out, and a key the prefs already set keeps its value. If the quiet list has a and
// b, and a is the feature's own, the prefs gain b alone.
void QuietTheOthers(Showcase& showcase, const Added& feature) {
  const auto quiet = [&](Json& prefs) {
    // Prefs that were never filled in are not an object yet, and keys can be set only on one.
    if (!prefs.IsObject()) prefs = Json::Object();
    for (const auto& [key, text] : showcase.quiet) {
      if (!feature.own.contains(key) && !prefs.Contains(key)) prefs.Set(key, text);
    }
  };
  for (size_t i = feature.pictures; i < feature.picturesEnd; ++i) {
    for (ShowcaseStep& step : showcase.pictures[i].steps) {
      // Steps of other kinds are left as they are; the prefs of a Start step are the ones filled
      // in.
      if (step.kind == ShowcaseStep::Kind::Start) quiet(step.prefs);
    }
  }
  for (size_t i = feature.errands; i < feature.errandsEnd; ++i) quiet(showcase.errands[i].prefs);
}

}  // namespace

// Built on the first call and kept for the life of the program, so later calls return the same
// object and the features are asked once.
const Showcase& FeatureShowcase() {
  static const Showcase kShowcase = [] {
    Showcase showcase;
    std::vector<Added> added;
    for (const Feature& feature : kFeatures) {
      if (!feature.showcase) continue;
      // A full copy, because what the feature added is found by comparing before with after.
      const Showcase before = showcase;
      feature.showcase(showcase);
      std::map<std::string, std::string> own;
      for (const auto& entry : showcase.quiet) {
        // A key that an earlier feature already put there does not count as this one's own, even
        // if this one sets it again.
        if (!before.quiet.contains(entry.first)) own.insert(entry);
      }
      added.push_back({before.pictures.size(), showcase.pictures.size(), before.errands.size(),
                       showcase.errands.size(), std::move(own)});
    }
    // Kept apart from the gathering loop: inside it, the first features would miss the quiet
    // settings of those further down the list.
    for (const Added& feature : added) QuietTheOthers(showcase, feature);
    return showcase;
  }();
  return kShowcase;
}

}  // namespace boltara
