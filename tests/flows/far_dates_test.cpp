#include <cstdint>

#include <fmt/core.h>

#include "contracts/battle_pass.h"
#include "contracts/duck_race.h"
#include "contracts/key_collection.h"
#include "contracts/magic_cauldron.h"
#include "contracts/pinata_party.h"
#include "contracts/win_streak.h"
#include "flows/game_test.h"

namespace boltara {
namespace {

// A clock set past January 2038, where 32-bit unix seconds run out: early in a month of the season
// pass, and on the second day of a window of the duck race, the pinata party, the key collection
// and the magic cauldron.
const DateTime kIn2040{2040, 3, 6, 10, 0, 0, DateTimeKind::Utc};
constexpr std::int64_t kIn2040Unix = 2214640800;
// The 28th of that month, 23:59 UTC.
constexpr std::int64_t kSeasonEnd2040 = 2216591940;
constexpr int kDay = 86400;
// The duck race's rivals move at its look every half minute.
constexpr double kRivalsLook = 31;

Json Record(GameSession& game, const std::string& key) { return Json::Parse(game.Pref(key)); }

class FarDatesTest : public GameTest {
 protected:
  FarDatesTest() { now = kIn2040; }
};

// The season of March 2040 runs to its 28th; going home again shows no end and pays nothing.
TEST_F(FarDatesTest, ASeasonIn2040RunsToItsEndAndIsNotOverAtEachVisit) {
  awake = {"scriptable_bp"};
  for (const char* zone : {"UTC", "Pacific/Auckland"}) {
    SCOPED_TRACE(zone);
    Stop();
    EraseSave();
    LiveIn(zone);
    Boot(Json::Object({{"level", 25}, {"BattlePass", R"({"isTutorial": false})"}}));
    Wait(2);
    ASSERT_TRUE(IBattlePassService::Service().IsActive());
    EXPECT_EQ(Record(*this, "BattlePass")["endDate"].AsLong(), kSeasonEnd2040);
    const int coins = Coins();
    for (int visit = 0; visit < 2; ++visit) {
      Stop();
      Boot();
      Wait(2);
      EXPECT_TRUE(IBattlePassService::Service().IsActive());
      EXPECT_FALSE(HasPopup("BP_Popup_End"));
    }
    EXPECT_EQ(Coins(), coins);
  }
}

// A race started in 2040 lets its rivals play their levels from its start, not all at once.
TEST_F(FarDatesTest, ARaceIn2040StartsNowAndItsRivalsFinishLater) {
  awake = {"scriptable_dr"};
  Boot(Json::Object({{"level", 30}}));
  Wait(1);
  IDRService& race = IDRService::Service();
  ASSERT_TRUE(race.IsActive());
  race.StartRaceStage(1);
  const std::int64_t start = Record(*this, "DuckRace")["sTimeStage"].AsLong();
  EXPECT_GE(start, kIn2040Unix);
  EXPECT_LT(start, kIn2040Unix + kDay);
  for (const DRBotData& rival : race.Bots()) {
    ASSERT_FALSE(rival.botJourneys.empty());
    EXPECT_GT(rival.botJourneys.front().time, start);
  }
  Wait(kRivalsLook);
  EXPECT_FALSE(race.IsBWin()) << "a rival finished as the race began";
  Do("clock", Json::Object({{"seconds", kDay}}));
  Wait(kRivalsLook);
  EXPECT_TRUE(race.IsBWin());
}

TEST_F(FarDatesTest, EveryTimedEventRunsIn2040) {
  withEvents = true;
  Boot(Json::Object(
      {{"level", 50},
       {"scriptable_wtk",
        R"({"IsEnable":true,"LevelUnlock":21,"ScheduleEvents":[{"startDate":21,"endDate":27}]})"}}));
  Wait(2);
  const struct {
    const char* name;
    const ILiveEvent& event;
  } events[] = {{"duck race", IDRService::Service()},
                {"pinata party", IPinataPartyService::Service()},
                {"key collection", IKeyCLTService::Service()},
                {"magic cauldron", IMagicCauldronService::Service()},
                {"win streak", IWTKService::Service()},
                {"season pass", IBattlePassService::Service()}};
  for (const auto& e : events) {
    SCOPED_TRACE(e.name);
    EXPECT_TRUE(e.event.IsActive());
    EXPECT_GT(e.event.GetTimeRemain(), 0);
    EXPECT_LE(e.event.GetTimeRemain(), 23 * kDay);
  }
}

// Records as a build that kept its instants in 32 bits wrote them read as they did.
TEST_F(FarDatesTest, ASaveWithInstantsIn32BitsStillReads) {
  // Tuesday 2026-03-10, the second day of a window of the duck race.
  now = DateTime{2026, 3, 10, 10, 0, 0, DateTimeKind::Utc};
  awake = {"scriptable_bp", "scriptable_dr"};
  constexpr int kSeasonEnd = 1774742340, kRaceEnd = 1773360000, kRaceStart = 1773133200;
  constexpr int kRivalLater = kRaceStart + 2 * kDay;
  const std::string season = fmt::format(
      R"({{"isActive": true, "isBPWorked": true, "isTutorial": false, "endDate": {}, "score": 3}})",
      kSeasonEnd);
  const std::string rival = fmt::format(
      R"({{"name": "Rival", "score": 0, "botJourneys": [{{"isWin": true, "time": {}}}]}})",
      kRivalLater);
  const std::string race = fmt::format(
      R"({{"isActive": true, "isNConfirmedCompleted": true, "endDate": {}, "isTutorial": false,
           "isWorked": true, "isFirstJoin": false, "raceStage": 1, "sTimeStage": {},
           "bots": [{}, {}, {}]}})",
      kRaceEnd, kRaceStart, rival, rival, rival);
  Boot(Json::Object({{"level", 30}, {"BattlePass", season}, {"DuckRace", race}}));
  Wait(kRivalsLook);
  EXPECT_TRUE(IBattlePassService::Service().IsActive());
  EXPECT_EQ(IBattlePassService::Service().GetScore(), 3);
  EXPECT_EQ(Record(*this, "BattlePass")["endDate"].AsLong(), kSeasonEnd);
  IDRService& duckRace = IDRService::Service();
  ASSERT_TRUE(duckRace.IsActive());
  ASSERT_EQ(duckRace.Bots().size(), 3u);
  EXPECT_EQ(duckRace.Bots()[0].botJourneys.at(0).time, kRivalLater);
  EXPECT_FALSE(duckRace.IsBWin());
  EXPECT_EQ(Record(*this, "DuckRace")["sTimeStage"].AsLong(), kRaceStart);
}

}  // namespace
}  // namespace boltara
