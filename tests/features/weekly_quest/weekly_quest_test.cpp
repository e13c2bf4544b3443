/*
 * Runs the weekly quest manager against a small fixed board, fake coins and levels, and game
 * events raised on the event bus. Spending, wins, booster uses and logins raise quest progress,
 * and finished quests and reached chests light the dot until they are collected. The week and the
 * last login day live in the prefs, while the time detector follows the engine clock, so tests
 * change days and weeks by moving that clock and waiting. The last test leaves the fixed board and
 * checks the shipped configuration.
 */
#include <algorithm>
#include <set>

#include "contracts/game_events.h"
#include "engine/assets/named_assets_json.h"
#include "engine/scene/scenes.h"
#include "features/clock/time_detector.h"
#include "features/live_events/fake_services.h"
#include "features/weekly_quest/weekly_quest_manager.h"
#include "framework/config/configs.h"
#include "framework/helpers/time_helpers.h"
#include "support/engine_test.h"

namespace boltara::WeeklyQuest {
namespace {

using enum EWeeklyQuestQuestType;
using testing_events::Levels;

// Quest rows hold type, target amount and points. The target need not match the type's name:
// Complete25Levels ends at 2 wins here. A week offers 10 + 20 + 15 points plus 10 for its booster
// quest, 55 in total, against a last chest at 40.
WeeklyQuestConfig Board() {
  WeeklyQuestConfig board;
  board.questList = {{Login3Day, 3, 10}, {Spend300Coin, 300, 20}, {Complete25Levels, 2, 15}};
  board.useBoosterQuestList = {{UseDrill3Time, 3, 10}, {UseHammer30Time, 30, 10}};
  board.chestList = {{.chestId = 1, .targetPoint = 20}, {.chestId = 2, .targetPoint = 40}};
  return board;
}

struct Coins final : Object, ICoinService {
  bool IsFirstTimeCoinChange() const override { return false; }
  void SetCoin(int value) override { coins = value; }
  int GetCoin() const override { return coins; }
  void ConsumeCoin(int amount, const std::string&) override { Change(-amount); }
  void AddCoin(int amount, const std::string&) override { Change(amount); }
  Subscription RegisterOnCoinChange(const Object& owner,
                                    std::function<void(int, int)> listener) override {
    return changed.Subscribe(owner, std::move(listener));
  }
  // The balance is updated before the signal, so a listener gets the change together with the new
  // total. SetCoin changes the balance without a signal.
  void Change(int delta) {
    coins += delta;
    changed.Raise(delta, coins);
  }

  int coins = 1000;
  Signal<int, int> changed;
};

// The engine's clock starts on Saturday 2026-03-07, 10:00 local.
class WeeklyQuestTest : public EngineTest {
 protected:
  WeeklyQuestTest() {
    TimeDetector::Start();
    Services::Set<IWeeklyQuestConfig>(board);
    Services::Set<ILevelPersistentDataService>(levels);
    Services::Set<ICoinService>(coins);
  }
  WeeklyQuestManager& Start() {
    WeeklyQuestManager& quests = *Instantiate(Scenes::KeepAlive(), "WeeklyQuest", [](Node& node) {
                                    node.Add<WeeklyQuestManager>();
                                  }).Get<WeeklyQuestManager>();
    Step();
    return quests;
  }
  // Jumps to 10:00 on the next date with that day of the month, strictly later than now. From
  // Saturday the 7th, ToLocalDay(9) passes the 8th and stops on Monday the 9th, in a new week. The
  // wait gives the detector time to see the change.
  void ToLocalDay(int day) {
    const DateTime now = DateTime::LocalNow();
    DateTime target = now.Date().AddHours(10);
    while (target.Day() != day || target <= now) target = target.AddDays(1);
    clock.JumpWallClock((target - now).TotalSeconds());
    Wait(1.1);
  }

  struct Tables : Object, IWeeklyQuestConfig {
    const std::vector<WeeklyQuest_ChestConfig>& ChestList() const override {
      return real.chestList;
    }
    std::vector<WeeklyQuest_QuestConfig> GetQuestList(int week) const override {
      return real.GetQuestList(week);
    }
    WeeklyQuestConfig real = Board();
  } board;
  Levels levels;
  Coins coins;
};

TEST_F(WeeklyQuestTest, AFirstActiveWeekResetsAndTakesTheSecondBoosterQuest) {
  WeeklyQuestManager& quests = Start();
  const auto list = quests.GetQuestList();
  ASSERT_EQ(list.size(), 4u);
  // The first active week already counts as a change of week and moves the index to 1, which picks
  // the second of the two booster quests.
  EXPECT_EQ(list.back().type, UseHammer30Time);
  EXPECT_EQ(PrefsInt("weekly_quest_week_index").Value(), 1);
  EXPECT_EQ(quests.GetQuestProgress(Login3Day), 1);
}

TEST_F(WeeklyQuestTest, LoginsCountConsecutiveDaysOfTheMonth) {
  // The record keeps just the day of the month, and a run of logins goes on if that day is one
  // below today's. From the 7th to the 8th progress goes from 1 to 2, while from the 8th to the
  // 10th it starts again at 1. 31 March to 1 April starts again too, since 31 + 1 is not 1. With
  // progress 0, even a login on the recorded day gives 1.
  const struct {
    DateTime day;
    int lastDay, progress, expected;
  } cases[] = {{{2026, 3, 8, 10}, 7, 1, 2},       {{2026, 3, 10, 10}, 8, 2, 1},
               {{2026, 3, 31, 10}, 30, 1, 2},     {{2026, 4, 1, 10}, 31, 2, 1},
               {{2026, 4, 2, 10}, INT_MIN, 0, 1}, {{2026, 4, 3, 10}, 3, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day.ToIso());
    clock.JumpWallClock((c.day - DateTime::LocalNow()).TotalSeconds());
    Wait(1.1);
    // The stored week must equal the current one, or the manager would take this for a new week
    // and clear the record written below.
    PrefsInt("weekly_quest_this_week").SetValue(TimeDetector::CurrentWeek());
    WeeklyQuest_SaveDataEntity record{.LastDayActive = c.lastDay};
    record.Quests.push_back({.Type = Login3Day, .CurrentPoint = c.progress});
    VPrefs<WeeklyQuest_SaveDataEntity>("weekly_quest_save_data").SetValue(record);
    WeeklyQuestManager& quests = Start();
    EXPECT_EQ(quests.GetQuestProgress(Login3Day), c.expected);
    // The old manager must be gone before the next row writes its record and starts another.
    quests.GetNode().Destroy();
    Step();
  }
}

TEST_F(WeeklyQuestTest, SpendingWinsAndBoostersCountUpToTheirTargets) {
  WeeklyQuestManager& quests = Start();
  // Two spends of 50 make 100, the income of 500 is ignored, and spending 900 more stops at the
  // target of 300.
  coins.Change(-50);
  coins.Change(-50);
  coins.Change(+500);
  EXPECT_EQ(quests.GetQuestProgress(Spend300Coin), 100);
  coins.Change(-900);
  EXPECT_EQ(quests.GetQuestProgress(Spend300Coin), 300);
  // The third win goes past the target of 2 and leaves the progress there.
  for (int i = 0; i < 3; ++i) EventBus<GameFlowEvent>::Raise({12, GameFlowEvent::EFlowType::Win});
  EventBus<GameFlowEvent>::Raise({12, GameFlowEvent::EFlowType::Lose});
  EXPECT_EQ(quests.GetQuestProgress(Complete25Levels), 2);
  // Of the two hammer uses, the tutorial's does not count and the consumed one does.
  EventBus<UseBoosterEvent>::Raise({eBoosterType::Hammer, EBoosterUsePlacement::tutorial});
  EventBus<UseBoosterEvent>::Raise({eBoosterType::Hammer, EBoosterUsePlacement::consume});
  EventBus<UseBoosterEvent>::Raise({eBoosterType::Drill, EBoosterUsePlacement::consume});
  EXPECT_EQ(quests.GetQuestProgress(UseHammer30Time), 1);
  EXPECT_EQ(quests.GetQuestProgress(UseDrill3Time), 0) << "not this week's booster";
}

TEST_F(WeeklyQuestTest, TheDotShowsWhatWaitsAndANewWeekClearsEverything) {
  WeeklyQuestManager& quests = Start();
  EXPECT_FALSE(quests.CanNoti());
  coins.Change(-300);
  EXPECT_TRUE(quests.CanNoti());
  // 20 points reach chest 1 exactly. Collecting the quest must not add its own 20 points, or 40
  // would reach chest 2 and the dot would stay on after chest 1 is collected.
  quests.AddPointAmountWithoutNoti(20);
  quests.CollectQuestReward(Spend300Coin);
  EXPECT_TRUE(quests.CanNoti()) << "the reached chest does not show";
  quests.CollectChest(1);
  EXPECT_FALSE(quests.CanNoti());

  ToLocalDay(9);
  EXPECT_EQ(quests.GetCurrentPoint(), 0);
  EXPECT_FALSE(quests.IsChestCollected(1));
  EXPECT_FALSE(quests.IsCollected(Spend300Coin));
  // With two booster quests, the second week comes round to the first of them.
  EXPECT_EQ(quests.GetQuestList().back().type, UseDrill3Time);
  EXPECT_EQ(quests.GetQuestProgress(Login3Day), 0) << "the reset ran the login check";
}

TEST_F(WeeklyQuestTest, ABoardBelowItsLevelWaitsForTheUnlock) {
  levels.level = 10;
  WeeklyQuestManager& quests = Start();
  EXPECT_FALSE(quests.IsActive());
  // The win is raised while the level is still 10, so the inactive board does not count it.
  // Reaching level 11 then unlocks the board.
  EventBus<GameFlowEvent>::Raise({10, GameFlowEvent::EFlowType::Win});
  levels.SetLevel(11);
  EXPECT_TRUE(quests.IsActive());
  EXPECT_EQ(quests.GetQuestProgress(Complete25Levels), 0) << "the unlocking win counted";
  EventBus<GameFlowEvent>::Raise({11, GameFlowEvent::EFlowType::Win});
  EXPECT_EQ(quests.GetQuestProgress(Complete25Levels), 1);
}

// Every week can reach the last chest, each booster quest comes in turn, and a login quest fits in
// a week.
TEST_F(WeeklyQuestTest, TheShippedBoardCanBeFinishedEveryWeek) {
  const auto& shipped = Configs::Get<WeeklyQuestConfig>(WeeklyQuestConfig::CONFIG_NAME);
  const auto types = [](const std::vector<WeeklyQuest_QuestConfig>& quests) {
    std::multiset<EWeeklyQuestQuestType> all;
    for (const auto& quest : quests) all.insert(quest.type);
    return all;
  };
  // Multisets ignore the order of the quests but still catch one that is listed twice.
  EXPECT_EQ(types(shipped.questList), (std::multiset{Online60Minutes, Login3Day, Spend300Coin,
                                                     Complete25Levels, AddBox50Times}));
  EXPECT_EQ(types(shipped.useBoosterQuestList),
            (std::multiset{UseDrill3Time, UseBroom30Time, UseMagnet30Time, UseHammer30Time}));
  // Calling back() on an empty vector is undefined, so the test has to stop here if there are no
  // chests.
  ASSERT_FALSE(shipped.chestList.empty());
  const int lastChest = shipped.chestList.back().targetPoint;
  EXPECT_LE(lastChest, IWeeklyQuestService::MaxPoint);
  std::set<int> ids;
  // Targets must rise strictly, which makes the last chest the highest and so the right one to
  // hold the weekly sum against. The insert reports false for a repeated id.
  for (size_t i = 0; i < shipped.chestList.size(); ++i) {
    EXPECT_TRUE(ids.insert(shipped.chestList[i].chestId).second) << "chest " << i;
    if (i > 0) EXPECT_GT(shipped.chestList[i].targetPoint, shipped.chestList[i - 1].targetPoint);
  }
  // One pass over the booster list tries each booster quest in its week, together with the quests
  // that stay. The points of that week's list must add up to at least the last chest's target, or
  // a player who finished everything could not open it.
  for (int week = 0; week < static_cast<int>(shipped.useBoosterQuestList.size()); ++week) {
    int stars = 0;
    for (const auto& quest : shipped.GetQuestList(week)) {
      EXPECT_GT(quest.amount, 0) << quest.description;
      if (quest.type == Login3Day) EXPECT_LE(quest.amount, 7);
      stars += quest.point;
    }
    EXPECT_GE(stars, lastChest) << "week " << week;
  }
}

}  // namespace
}  // namespace boltara::WeeklyQuest
