#include "features/daily_challenge/install.h"

#include <string>
#include <vector>

#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/json/json_convert.h"
#include "engine/scene/scenes.h"
#include "features/daily_challenge/daily_challenge_config.h"
#include "features/daily_challenge/daily_challenge_manager.h"
#include "features/daily_challenge/daily_challenge_popups.h"
#include "features/daily_challenge/daily_level_difficulty.h"
#include "features/daily_challenge/daily_level_provider.h"
#include "features/daily_challenge/ui/daily_layouts.h"
#include "features/level_flow/ui/popup_win.h"
#include "framework/config/configs.h"
#include "framework/config/remote_config_data.h"
#include "framework/showcase/showcase.h"
#include "framework/slots/slots.h"
#include "ui/popups/popups.h"

namespace boltara::DailyChallenge {

namespace {

using Step = ShowcaseStep;

// From the unlock level on, so that a month has started.
constexpr int kShowcaseLevel = 20;
constexpr const char* kLose = "PopupLoseDailyChallenge";
constexpr const char* kPlay = "_BtnPlay";

// A month under way, for the gallery and the errands to start from.
struct ShowcaseMonth {
  int year = 2026, month = 3;
  std::vector<int> daysWin;
  int chestIndex = 0;
  // Won days that the daily page has not shown yet.
  int scoreCache = 0;
};

Json Prefs(const ShowcaseMonth& run) {
  DailyChallengeData data;
  data.isActive = true;
  data.isFirstPlayEvent = false;
  data.year = run.year;
  data.month = run.month;
  data.daysWin = run.daysWin;
  data.score = static_cast<int>(run.daysWin.size());
  data.chestIndex = run.chestIndex;
  const std::string key = DailyChallengeDataHandle::kName;
  return Json::Object({{key, ToJson(data).Dump()},
                       {key + std::string(DailyChallengeDataHandle::kScoreCache), run.scoreCache}});
}

DateTime At(int year, int month, int day) {
  return {year, month, day, 10, 0, 0, DateTimeKind::Utc};
}

Step StartIn(const ShowcaseMonth& run, int day) {
  return Step::Start(kShowcaseLevel, Prefs(run), Json::Object(), At(run.year, run.month, day));
}

void AddPictures(Showcase& showcase) {
  const Step openPage = Step::Tap("btnDaily");
  const ShowcaseMonth march{.daysWin = {2, 3, 5, 6}, .chestIndex = 1};
  const ShowcasePicture pictures[] = {
      {"daily_challenge_locked", "Unlock at level 15", {Step::Start(14), openPage}},
      {"daily_challenge_february",
       "February 2027",
       {StartIn({.year = 2027, .month = 2, .daysWin = {1, 2, 4, 8, 9, 10, 13, 14}, .chestIndex = 2},
                17),
        openPage}},
      // Today is won: Play is greyed and the countdown runs.
      {"daily_challenge_april",
       "April 2026",
       {StartIn({.month = 4, .daysWin = {3, 12, 29, 30}, .chestIndex = 1}, 30), openPage}},
      {"daily_challenge_march", "Play March 7", {StartIn(march, 7), openPage}},
      // One day won: the bar shows it beside the badge.
      {"daily_challenge_first_win",
       "Play December 29",
       {StartIn({.year = 2027, .month = 12, .daysWin = {28}}, 29), openPage}},
      // The last day, and no chest that it could still reach.
      {"daily_challenge_out_of_reach",
       "Play December 31",
       {StartIn({.year = 2027, .month = 12}, 31), openPage}},
      {"daily_challenge_level", "March 7", {StartIn(march, 7), openPage, Step::Tap(kPlay)}, 4},
      {"daily_challenge_win",
       "PopupWin",
       {StartIn(march, 7), openPage, Step::Tap(kPlay), Step::Win()}},
      {"daily_challenge_lose",
       kLose,
       {StartIn(march, 7), openPage, Step::Tap(kPlay), Step::GetStuck(),
        Step::Tap("btnX", "PopupOfferRevive"), Step::Await(kLose)}},
  };
  showcase.pictures.insert(showcase.pictures.end(), std::begin(pictures), std::end(pictures));
}

void AddErrands(Showcase& showcase) {
  // The chest is claimed after the day's mark and the bar have played on the daily page.
  constexpr double kSecondsToTheChest = 4;
  Step openPage = Step::Gain("btnDaily");
  openPage.seconds = kSecondsToTheChest;
  const ShowcaseErrand errands[] = {
      // The day and the level's coins, both at the win.
      {.name = "DailyChallengeWin",
       .level = kShowcaseLevel,
       .prefs = Prefs({.daysWin = {2}}),
       .now = At(2026, 3, 7),
       .steps = {Step::Tap("btnDaily"), Step::Tap(kPlay), Step::Win(), Step::Wait(1)}},
      // The third day, won but not yet shown, opens the first chest on the daily page.
      {.name = "DailyChallengeChest",
       .level = kShowcaseLevel,
       .prefs = Prefs({.daysWin = {2, 5, 7}, .scoreCache = 1}),
       .now = At(2026, 3, 7),
       .steps = {openPage, Step::Wait(2)}},
  };
  showcase.errands.insert(showcase.errands.end(), std::begin(errands), std::end(errands));
}

}  // namespace

void Install() {
  Configs::Declare<DailyChallengeConfig, IDailyChallengeConfig>(DailyChallengeConfig::CONFIG_NAME);
  Configs::Declare<DailyChallengeLevelProvider, IDailyChallengeLevelProvider>(
      DailyChallengeLevelProvider::CONFIG_NAME);
  Configs::Declare<DailyChallengeLevelDiffProvider, IDailyChallengeLevelDiffProvider>(
      DailyChallengeLevelDiffProvider::CONFIG_NAME);
  Configs::Declare<ScriptableDailyChallenge>(ScriptableDailyChallenge::FILE_NAME);
  RemoteBindings::Add(ScriptableDailyChallenge::kRemoteKey, ScriptableDailyChallenge::FILE_NAME);
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    auto& manager = scene.AddChild("DailyChallenge").Add<DailyChallengeManager>();
    manager.remote = &Configs::Get<ScriptableDailyChallenge>(ScriptableDailyChallenge::FILE_NAME);
    Services::Set<IDailyChallengeService, IDailyChallengeStreakProvider>(manager);
  });
  Scenes::Add(DAILY_CHALLENGE_SCENE, BuildDailyScene);
  Slots::Add(kDailyPageSlot, BuildDailyPage);

  Popups::Add<PopupWin>(BuildWinDailyChallenge, kPopupWinDailyChallenge);
  Popups::Add<PopupLoseDailyChallenge>(BuildLoseDailyChallenge, "PopupLoseDailyChallenge");
}

void AddToShowcase(Showcase& showcase) {
  AddPictures(showcase);
  AddErrands(showcase);
  showcase.quiet.emplace(ScriptableDailyChallenge::FILE_NAME, "False");
}

}  // namespace boltara::DailyChallenge
