/*
 * Checks how the game sets a level's difficulty from the player's saved history. Apart from one
 * test of the curve alone, each case boots a game with chosen preferences, starts a level and
 * reads the services and scene components that the running level provides. Results are judged by
 * the stat, by what is saved and by the tracking events sent. Later steps in a test build on the
 * state left by earlier ones, so their order matters.
 */
#include "board/config/difficult_config.h"
#include "contracts/global_data.h"
#include "contracts/level_data.h"
#include "contracts/scene_flow.h"
#include "engine/scene/scenes.h"
#include "features/difficulty/history_components.h"
#include "features/difficulty/level_diff_dynamic_handle.h"
#include "features/difficulty/player_components.h"
#include "flows/game_test.h"
#include "framework/events/event_bus.h"
#include "ui/app.h"

namespace boltara {

namespace {

using Flow = GameFlowEvent::EFlowType;

class DifficultyTest : public GameTest {
 protected:
  // Starts the level with that history and no other.
  void PlayLevel(int level, Json prefs = Json::Object({})) {
    Stop();
    // Deleting the save between Stop and Boot lets one test call this repeatedly without history
    // leaking from one call to the next.
    std::remove((data.Path() + "/prefs.db").c_str());
    Boot(prefs.Set("level", "10"));
    ILevelPersistentDataService::Service().SetLevel(level);
    Scenes::KeepAlive().Run(App::Main().PlayLevel(level));
    WaitUntil("loading", [this] { return Look()["loading"].AsBool(); });
    WaitForPlay();
  }

  // Looked up on each call, because PlayLevel restarts the game between readings.
  static const IDDAStat& Stat() { return Services::Get<IDDAStat>(); }
  // Raises the end event directly, so one started level can report many results.
  static void End(Flow flow) { EventBus<GameFlowEvent>::Raise({GlobalData::PlayingLevel(), flow}); }

  template <class T>
  static float BaseOf() {
    return Scenes::Find<T>()->GetBase();
  }
};

TEST(DifficultConfigVer2, StairsHoldUntilJustBeforeTheirKeyAndTheStartIsNeverReplaced) {
  DifficultConfigVer2 config;
  // Keys are given in percent and out of order. Between 50 and 80 the value falls from 1 to 0.5,
  // so progress 0.65, halfway, gives 0.75; past the last key it stays at 0.5.
  config.keyFrames = {{80, 0.5f, EKeyFrameType::Linear},
                      {50, 1, EKeyFrameType::Stair},
                      {0, 0, EKeyFrameType::Linear}};
  config.GenerateCurve();
  const std::pair<float, float> expected[] = {
      {0, 0}, {0.49f, 0}, {0.5f, 1}, {0.65f, 0.75f}, {1, 0.5f}};
  for (const auto& [progress, value] : expected)
    EXPECT_NEAR(config.GetDifficult(progress), value, 1e-4) << progress;

  // A lone key at 0 with value 1 still yields 0 there.
  config.keyFrames = {{0, 1, EKeyFrameType::Linear}};
  config.GenerateCurve();
  EXPECT_EQ(config.GetDifficult(0), 0);
}

TEST_F(DifficultyTest, TheShippedValuesEaseAfterLossesAndAbsenceAndTightenAfterWins) {
  const auto difficultyAfter = [this](const char* history) {
    PlayLevel(52, Json::Parse(history));
    return Stat().CurrentDifficult();
  };
  const float plain = difficultyAfter("{}");
  // With no history, level 52 gives 0.3 + 0.208 = 0.508, the yardstick for the comparisons below.
  EXPECT_NEAR(plain, 0.3f + 0.004f * 52, 1e-5);
  EXPECT_NEAR(Stat().MinDifficult(), plain * 0.4f, 1e-5);
  EXPECT_NEAR(Stat().MaxDifficult(), plain * 1.3f, 1e-5);

  EXPECT_LT(difficultyAfter(R"({"dynamic_diff_lose_streak": "3.0"})"), plain * 0.6f);
  EXPECT_NEAR(BaseOf<LoseStreakComponent>(), 0.52f, 1e-5);
  EXPECT_EQ(Events("dda_track").back()["k_lose_streak"], "3");

  // The 1.3 factor is no ceiling on the stat itself: a streak of four has to push it beyond
  // 0.6604.
  EXPECT_GT(difficultyAfter(
                R"({"dynamic_diff_win_streak": "4.0", "dynamic_diff_last_game_result": "true"})"),
            plain * 1.3f);
  EXPECT_EQ(BaseOf<WinStreakComponent>(), 3);

  EXPECT_GT(
      difficultyAfter(R"({"coin": "250.0", "booster_amount_Drill": "1", "booster_amount_Broom": "1",
                                "booster_amount_Magnet": "1", "booster_amount_Hammer": "1"})"),
      plain);
  EXPECT_NEAR(BaseOf<ResourcesStorageComponent>(), 1.9f, 1e-5);

  // These values fit in a float but lie near enough to its limit for further arithmetic to
  // overflow. Only finiteness is checked, not the size of the result.
  EXPECT_TRUE(std::isfinite(
      difficultyAfter(R"({"dynamic_diff_win_streak": "1e30", "dynamic_diff_lose_streak": "-1e30",
                                               "dynamic_diff_booster_use_last_game": "-3e38"})")));

  difficultyAfter("{}");
  // The clock moves three days within the running game. The level is then started directly, since
  // the fixture's PlayLevel would erase the save.
  Do("clock", Json::Object({{"seconds", 3 * 24 * 3600}}));
  Scenes::KeepAlive().Run(App::Main().PlayLevel(52));
  WaitUntil("the easy return",
            [] { return Services::TryGet<IDDAStat>() && Stat().CurrentDifficult() < 0.01f; });
}

TEST_F(DifficultyTest, OnlyThreeLevelsInFiveFromTheTwelfthOnAreDynamic) {
  PlayLevel(12);
  auto& handle = Services::Get<ILevelDifficultyHandle>();
  const auto ownCurve = std::make_shared<DifficultConfig>();
  // The value 99 lies above the dynamic maximum, so the evaluated value reveals which curve the
  // handle used.
  ownCurve->difficultCurve = {{{0, 99}}};
  const auto isDynamic = [&](int level, const std::shared_ptr<DifficultConfig>& curve) {
    GlobalData::SetPlayingLevel(level);
    handle.Init(curve, ELevelType::Model);
    return handle.GetEvaluateValue(0.5f) <= Stat().MaxDifficult();
  };
  // The cycle counts from 12: 99 - 12 = 87 leaves 2 when divided by 5, so it is dynamic like 14.
  // Levels 2 and 9 would fit the same cycle but come before its start.
  for (const int level : {12, 13, 14, 17, 99}) EXPECT_TRUE(isDynamic(level, ownCurve)) << level;
  for (const int level : {2, 9, 11, 15, 16}) EXPECT_FALSE(isDynamic(level, ownCurve)) << level;
  // Level 15 is outside the dynamic three, yet without a curve of its own it falls back to the
  // dynamic one.
  EXPECT_TRUE(isDynamic(15, nullptr));

  Configs::GetValueAsset("scriptable_level_diff_type").ParseValue("0");
  EXPECT_FALSE(isDynamic(12, ownCurve));
}

TEST_F(DifficultyTest, TheHistoryKeepsTheLastTenLevelsOfAMinuteOrMore) {
  PlayLevel(12);
  const auto& history = Services::Get<ILastGameResultProvider>();
  // This win comes before a minute of play: it is tracked but not saved, and it adds nothing to
  // the streak, which is why the loop below starts at 1.
  End(Flow::Win);
  EXPECT_EQ(Pref("dynamic_diff_game_results"), "");
  EXPECT_EQ(Events("dda_track").back()["result"], "_win");

  Wait(60);
  // The fifth counted win brings the streak back to 0.
  for (const int streak : {1, 2, 3, 4, 0}) {
    End(Flow::Win);
    EXPECT_EQ(history.WinStreak(), streak);
  }
  EXPECT_EQ(Pref("dynamic_diff_game_results"), R"("|1|1|1|1|1")");
  EXPECT_EQ(history.TimePlayedLastGameInMinute(), 1);
  EXPECT_FALSE(history.WinRate());
  End(Flow::Win);
  // Six wins over seven entries: the empty one ahead of the first bar counts too. One entry fewer
  // still gave no rate.
  EXPECT_FLOAT_EQ(history.WinRate().value_or(0), 6.0f / 7);

  for (int i = 0; i < 5; ++i) End(Flow::Lose);
  // Five losses bring the list to twelve entries; the empty one and the oldest win drop out,
  // leaving ten.
  EXPECT_EQ(Pref("dynamic_diff_game_results"), R"("1|1|1|1|1|0|0|0|0|0")");
  EXPECT_EQ(history.LoseStreak(), 5);
  EXPECT_EQ(history.WinStreak(), 0);
  EXPECT_EQ(BaseOf<WinRateComponent>(), 1);
}

}  // namespace

}  // namespace boltara
