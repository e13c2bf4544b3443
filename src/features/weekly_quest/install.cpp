#include "features/weekly_quest/install.h"

#include <string>
#include <vector>

#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/assets/named_assets_json.h"
#include "engine/json/json_convert.h"
#include "engine/scene/scenes.h"
#include "features/weekly_quest/ui/weekly_quest_board.h"
#include "features/weekly_quest/ui/weekly_quest_button.h"
#include "features/weekly_quest/weekly_quest_manager.h"
#include "features/weekly_quest/weekly_quest_tutorial.h"
#include "framework/config/configs.h"
#include "framework/showcase/showcase.h"
#include "framework/slots/slots.h"
#include "ui/popups/popups.h"
#include "ui/theme/theme.h"

namespace boltara::WeeklyQuest {

void Install() {
  Configs::Declare<WeeklyQuestConfig, IWeeklyQuestConfig>(WeeklyQuestConfig::CONFIG_NAME);
  Services::Create<WeeklyQuestTutorial, IWeeklyQuestTutorialService>();
  Popups::Add<PopupWeeklyQuest>(PopupWeeklyQuest::Build);
  Popups::Add<PopupWeeklyQuest_Tutorial>(PopupWeeklyQuest_Tutorial::Build);
  Slots::Add(kHomeRightSlot, [](Node& column) { Mount(column, WeeklyQuestHomeButton()); });
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Services::Set<IWeeklyQuestService>(scene.AddChild("WeeklyQuest").Add<WeeklyQuestManager>());
  });
  Scenes::Add(MENU_SCENE, [](Node& scene) {
    scene.AddChild("WeeklyQuestTutorial").Add<WeeklyQuest_MenuTutorial>();
  });
}

namespace {

using Step = ShowcaseStep;
using enum EWeeklyQuestQuestType;

constexpr int kLevel = 20;
constexpr const char* kBoard = "PopupWeeklyQuest";
// The tests' clock stands on Saturday 7 March 2026, in the tenth week of the year by the clock
// service's count; a record of another week would be reset at the start.
constexpr int kThisWeek = 10;
constexpr int kToday = 7;
// Its booster quest is the magnet's.
constexpr int kWeekIndex = 2;

struct Board {
  std::vector<QuestSaveData> quests;
  int stars = 0;
  std::vector<int> chests;
};

Json Prefs(const Board& board) {
  WeeklyQuest_SaveDataEntity record{.TimeActiveEvent = DateTime(2026, 3, 2),
                                    .LastDayActive = kToday,
                                    .Quests = board.quests,
                                    .CurrentPoint = board.stars,
                                    .CollectedChests = board.chests};
  return Json::Object({{"weekly_quest_save_data", ToJson(record).Dump()},
                       {"weekly_quest_this_week", kThisWeek},
                       {"weekly_quest_week_index", kWeekIndex}});
}

// Coins spent to the end, stars a little short of the first chest.
Board SpentAll() {
  return {.quests = {{Login3Day, 2}, {Spend300Coin, 300}, {Complete25Levels, 9}}, .stars = 12};
}

// Half-way through the week: a quest and a chest wait.
Board MidWeek() {
  return {.quests = {{Login3Day, 2},
                     {Online60Minutes, 60, true},
                     {Spend300Coin, 300},
                     {Complete25Levels, 9},
                     {AddBox50Times, 4},
                     {UseMagnet30Time, 11}},
          .stars = 45,
          .chests = {1}};
}

Board AllDone() {
  Board board{.stars = 100, .chests = {1, 2, 3, 4}};
  for (const auto type :
       {Online60Minutes, Login3Day, Spend300Coin, Complete25Levels, AddBox50Times, UseMagnet30Time})
    board.quests.push_back({type, 1000, true});
  return board;
}

}  // namespace

void AddToShowcase(struct Showcase& showcase) {
  const Step home = Step::Start(kLevel, Prefs(MidWeek()));
  const Step open = Step::Tap("btnWeeklyQuest");
  const ShowcasePicture pictures[] = {
      {"weekly_quest", kBoard, {home, open}},
      {"weekly_quest_stars",
       kBoard,
       {home, open, Step::Wait(1), Step::Tap("btnQuestSpend300Coin", kBoard)},
       0.5},
      {"weekly_quest_chest",
       "PopupClaimReward",
       {home, open, Step::Wait(1), Step::Tap("btnChest2", kBoard)}},
      {"weekly_quest_done", kBoard, {Step::Start(kLevel, Prefs(AllDone())), open}},
      {"weekly_quest_info",
       "PopupWeeklyQuest_Tutorial",
       {home, open, Step::Tap("btnInfo", kBoard)}},
      {"weekly_quest_first_time",
       "PopupWeeklyQuest_Tutorial",
       {Step::Start(11), Step::Tap("tutorialButton")}},
      {"weekly_quest_button", "Play", {home}},
      {"weekly_quest_home_tutorial", "Play", {Step::Start(11)}, 4},
  };
  showcase.pictures.insert(showcase.pictures.end(), std::begin(pictures), std::end(pictures));
  const ShowcaseErrand errands[] = {
      // The stars are saved with the quest's collection, and carry the bar to the first chest.
      {.name = "WeeklyQuestStars",
       .level = kLevel,
       .prefs = Prefs(SpentAll()),
       .steps = {open, Step::Tap("btnQuestSpend300Coin", kBoard), Step::Wait(2),
                 Step::Gain("btnChest1", kBoard)}},
      {.name = "WeeklyQuestChest",
       .level = kLevel,
       .prefs = Prefs(MidWeek()),
       .steps = {open, Step::Gain("btnChest2", kBoard)}},
  };
  showcase.errands.insert(showcase.errands.end(), std::begin(errands), std::end(errands));
  showcase.exits.emplace_back("btnGotIt");
  // The board comes with the level, so it cannot be switched off by a saved value; but only its
  // home tutorial, on the unlock level, speaks unasked, and this says it has been shown.
  showcase.quiet.emplace("weekly_quest_is_showed_tutorial", "true");
}

}  // namespace boltara::WeeklyQuest
