/*
 * Plays the candy event's manager, collector and game bridge together on one node, against fake
 * levels, milestones, segment, remote switch and analytics. A test primes the collector's candy
 * count and then raises the level or reports a loss, and the manager turns that into score,
 * milestones and run state. The fakes sit in the shared service table and must be there before the
 * node is built. Dates move with the engine clock, while the countdown looks at them when the fake
 * ticker ticks. A restart of the game is played by destroying the node and building a new one on
 * the saved prefs.
 */
#include "features/pinata_party/pinata_manager.h"

#include <optional>
#include <string>
#include <vector>

#include "contracts/tracking.h"
#include "engine/scene/scenes.h"
#include "features/live_events/fake_services.h"
#include "features/pinata_party/pinata_collector.h"
#include "features/pinata_party/pinata_game_bridge.h"
#include "framework/helpers/time_helpers.h"
#include "support/engine_test.h"

namespace boltara::PinataParty {
namespace {

using testing_events::Levels;
using testing_events::Ticks;

GameRewardData Coins(int amount) { return GameRewardFactory::CreateCoinRewardData(amount); }

// Each reward equals its score: Set({10, 25}) gives a milestone at 10 paying 10 coins and one at
// 25 paying 25. Scores go in ascending order, since progress is measured from one milestone to the
// next.
std::vector<PinataMileStone> Set(std::vector<int> scores) {
  std::vector<PinataMileStone> set;
  for (int score : scores) set.push_back({score, {Coins(score)}});
  return set;
}

// Each set is told apart by its first score.
struct Chains final : Object, IPinataPartyConfig {
  const std::vector<PinataMileStone>& GetMileStonesFirst() const override { return first; }
  const std::vector<PinataMileStone>& GetMileStonesLowIAP() const override { return low; }
  const std::vector<PinataMileStone>& GetMileStonesMediumIAP() const override { return medium; }
  const std::vector<PinataMileStone>& GetMileStonesHightIAP() const override { return high; }

  // The first set completes at 50, its last score, and the completion checks below rely on that
  // number.
  std::vector<PinataMileStone> first = Set({10, 25, 50}), low = Set({11, 30}),
                               medium = Set({12, 40}), high = Set({13, 60});
};

struct Segment final : Object, ICdpSegmentProvider {
  ECdpSegment GetCdpSegment() const override { return {}; }
  EUserSegment GetUserSegment() const override { return segment; }

  EUserSegment segment = EUserSegment::high;
};

// What the event told analytics, as "action milestone".
struct LiveOps final : Object, ILiveOpsEventTracking {
  void TrackEventOpenPopup(const std::string&) override {}
  void TrackEventClaimReward(const std::string& name, const std::string& milestone) override {
    Note(name, "claim " + milestone);
  }
  void TrackEventEligibleForReward(const std::string& name, const std::string& milestone) override {
    Note(name, "reward " + milestone);
  }
  void TrackEventEligibleJoinEvent(const std::string& name) override { Note(name, "join"); }
  void TrackEventEligibleForBonusBank(const std::string&, const std::string&,
                                      const std::string&) override {}
  void TrackEventEnd(const std::string&, int) override {}
  void TrackMagicCauldronSelectPool(int, int) override {}

  void Note(const std::string& name, std::string what) {
    // Other event names are dropped, so a test can compare the whole list with this event's own
    // steps.
    if (name == PinataPartyConst::PinataEventName) events.push_back(std::move(what));
  }

  std::vector<std::string> events;
};

// The window's end, Friday 2026-03-13 at 00:00 UTC.
constexpr int kWindowEnd = 1773360000;

// A run saved before the start, on the first set.
struct Saved {
  // The record loads as a run that is on: its end date lies ahead of the fixture's Monday and its
  // completion is still unconfirmed. Tests then change just the fields they care about.
  PinataPartyData data = [] {
    PinataPartyData run;
    run.isActive = true;
    run.isNConfirmedCompleted = true;
    run.endDate = kWindowEnd;
    run.mlsId = kFirstSet;
    return run;
  }();
  // Points of the score that the popup has not shown yet: with score 30 and cache 10 its bar
  // stands at 20.
  int popupCache = 0;
};

// The engine's Saturday moved on to Monday 2026-03-09 10:00 UTC, the first day of a window that
// closes on Friday at 00:00.
class PinataManagerTest : public EngineTest {
 protected:
  PinataManagerTest() {
    clock.JumpWallClock(2 * 86400.0);
    remote.prefKey = ScriptablePinataParty::FILE_NAME;
    PinataPartyRemoteConfig on;
    on.IsEnable = true;
    remote.SetValue(on);
    // Level 21 is the unlock level, so Start() opens a run at once. A test that needs a locked
    // event lowers it before calling Start().
    levels.level = 21;
    Services::Set<IUpdateListenerService>(ticks);
    Services::Set<ILevelPersistentDataService>(levels);
    Services::Set<IPinataPartyConfig>(chains);
    Services::Set<ICdpSegmentProvider>(segment);
    Services::Set<ScriptablePinataParty>(remote);
    Services::Set<ILiveOpsEventTracking>(liveOps);
  }

  // The collector and the bridge are registered before the manager is added, so it can find both.
  // The Step gives the new node a frame before a test reads its state.
  PinataPartyManager& Start() {
    Node& node = Instantiate(Scenes::KeepAlive(), "PinataParty", [](Node& event) {
      Services::Set<IPinataPartyCollector>(event.Add<PinataParty_Collector>());
      Services::Set<IPinataPartyGameBridge>(event.Add<PinataPartyGameBridge>());
      Services::Set<IPinataPartyService>(event.Add<PinataPartyManager>());
    });
    Step();
    return *node.Get<PinataPartyManager>();
  }
  // A given record is written after the old manager has gone and before the new one loads; without
  // one the prefs stay as the last run left them. The reference passed in is dead afterwards, so
  // callers must go on with the returned one.
  PinataPartyManager& Restart(PinataPartyManager& party, const std::optional<Saved>& saved) {
    party.GetNode().Destroy();
    Step();
    if (saved) {
      PinataPartyDataHandle handle;
      handle.Init();
      handle.RuntimeValue() = saved->data;
      handle.Save();
      DisplayCache(PinataPartyDataHandle::kName, DisplayCache::kPopup).Set(saved->popupCache);
    }
    return Start();
  }
  static IPinataPartyCollector& Collector() { return IPinataPartyCollector::Service(); }
  static IPinataPartyGameBridge& Bridge() { return IPinataPartyGameBridge::Service(); }
  // The count is primed first because the level gain is what credits it: 1 candy for a normal
  // level, 2 for a hard one.
  void Win(bool hard = false) {
    Collector().SetKeyCount(hard);
    levels.IncreaseLevel();
  }
  void Lose(bool hard = false) {
    Collector().SetKeyCount(hard);
    Bridge().Lost();
  }
  // Past the window's end, and the countdown's look at it.
  void EndWindow() {
    // Monday 10:00 plus four days is Friday 10:00, ten hours past the end.
    clock.JumpWallClock(4 * 86400.0);
    ticks.Tick();
  }

  Ticks ticks;
  Levels levels;
  Chains chains;
  Segment segment;
  LiveOps liveOps;
  ScriptablePinataParty remote;
};

TEST_F(PinataManagerTest, WonLevelsAddCandiesAndLostOnesNothing) {
  levels.level = 20;
  PinataPartyManager& party = Start();
  ASSERT_FALSE(party.IsActive());
  Win(true);
  ASSERT_TRUE(party.IsActive()) << "the saved level reached the unlock level";
  EXPECT_EQ(party.Score(), 0) << "the win that started the run";
  EXPECT_TRUE(party.IsStartEvent());
  EXPECT_EQ(Collector().KeyCountThisLevel(), 2) << "the counter is reset only by a credit";

  // Priming replaces the count instead of adding to it: the 2 left over become 1, then the hard
  // level pays 2, so the score is 1 + 2 = 3.
  Win();
  Win(true);
  EXPECT_EQ(party.Score(), 3);
  EXPECT_EQ(party.ScoreButtonCache(), 3);
  EXPECT_EQ(party.ScorePopupCache(), 3);
  EXPECT_EQ(Collector().KeyCountThisLevel(), 0);

  // The loss clears the 2 primed candies, so the level gain after it has nothing to credit.
  Lose(true);
  EXPECT_FALSE(Bridge().CanWarning());
  levels.IncreaseLevel();
  EXPECT_EQ(party.Score(), 3) << "a level given up paid its candies";

  // 3 + 60 = 63 is past the last milestone at 50, so the next win changes neither the score nor
  // its primed candy.
  party.OnAddScore(60);
  Win();
  EXPECT_EQ(party.Score(), 63) << "a completed run counted";
  EXPECT_EQ(Collector().KeyCountThisLevel(), 1) << "past completion the counter stays primed";
}

TEST_F(PinataManagerTest, TheLoseRowWarnsOfTheLevelsCandiesWhileTheyCount) {
  PinataPartyManager& party = Start();
  const struct {
    bool hard;
    int score;
    bool enabled;
    int amount;
    bool warns;
  } cases[] = {{false, 0, true, 1, true},
               {true, 0, true, 2, true},
               {true, 49, true, 2, true},
               {true, 50, true, 2, false},
               {false, 0, false, 1, false}};
  for (const auto& c : cases) {
    // OnAddScore takes a difference, so this sets the score to the row's value, downwards as well
    // as upwards. At 49 a hard level still warns, because completion is judged before its 2
    // candies are added; at 50 the run is complete.
    party.OnAddScore(c.score - party.Score());
    PinataPartyRemoteConfig record;
    record.IsEnable = c.enabled;
    remote.SetValue(record);
    Collector().SetKeyCount(c.hard);
    EXPECT_EQ(Bridge().GetAmount(), c.amount) << c.hard;
    EXPECT_EQ(Bridge().CanWarning(), c.warns) << c.hard << " " << c.score << " " << c.enabled;
  }
  // The last row read an amount of 1 with the event off, so the 0 below comes from the loss and
  // not from the switch.
  Bridge().Lost();
  remote.SetValue(PinataPartyRemoteConfig{});
  EXPECT_EQ(Bridge().GetAmount(), 0);

  PinataPartyRemoteConfig on;
  on.IsEnable = true;
  remote.SetValue(on);
  // With the event on, the score at 0 and a candy primed, the ended run is the one reason left for
  // no warning.
  party.OnAddScore(-party.Score());
  Collector().SetKeyCount(false);
  EndWindow();
  ASSERT_FALSE(party.IsActive());
  EXPECT_FALSE(Bridge().CanWarning()) << "no run is on";
}

TEST_F(PinataManagerTest, MilestonesReachedShownAndTheBarBetweenThem) {
  PinataPartyManager* party = &Start();
  ASSERT_EQ(party->GetMileStones().front().score, 10);
  // The bar uses the score already shown, score minus popupCache, between the milestone before the
  // target and the target. Row {30, 10, 1} shows 20 on the way from 10 to 25, so 10 / 15 = 2/3;
  // row {30, 0, 2} gives (30 - 25) / (50 - 25) = 0.2. The level passed counts milestones reached
  // by the full score, while the target is the milestone at index levelPinata, or 0 when none is
  // left.
  const struct {
    int score, popupCache, levelPinata;
    int levelPass, target;
    float progress;
  } cases[] = {
      {0, 0, 0, 0, 10, 0},
      {10, 0, 0, 1, 10, 1},
      {30, 0, 2, 2, 50, 0.2f},
      {30, 30, 0, 2, 10, 0},
      {30, 10, 1, 2, 25, 2.0f / 3},
      {25, 0, 1, 2, 25, 1},
      {60, 0, 3, 3, 0, 1},
      {24, 0, 1, 1, 25, 14.0f / 15},
      // The popup's bar falls back below the last shown milestone rather than clamp.
      {12, 4, 1, 1, 25, -2.0f / 15},
  };
  for (const auto& c : cases) {
    Saved run;
    run.data.score = c.score;
    run.data.levelPinata = c.levelPinata;
    run.popupCache = c.popupCache;
    party = &Restart(*party, run);
    EXPECT_EQ(party->GetLevelPass(), c.levelPass) << c.score;
    EXPECT_EQ(party->ScoreTarget(), c.target) << c.score << " " << c.levelPinata;
    EXPECT_FLOAT_EQ(party->GetProgress(), c.progress) << c.score << " " << c.popupCache;
    EXPECT_EQ(party->IsCompletedEvent(), c.score >= 50);
  }
}

TEST_F(PinataManagerTest, TheSetOfARunFollowsTheFirstWinAndThenTheSegment) {
  PinataPartyManager* party = &Start();
  EXPECT_EQ(party->GetMileStones().front().score, 10) << "a first run, whatever the segment";
  // The idle record has no run on and no completion waiting, so the restart opens a new run and
  // must choose a set. Without a first win the segment is ignored.
  const struct {
    bool firstWin;
    EUserSegment segment;
    int first;
  } cases[] = {{false, EUserSegment::low, 10},
               {true, EUserSegment::low, 11},
               {true, EUserSegment::medium, 12},
               {true, EUserSegment::high, 13}};
  for (const auto& c : cases) {
    segment.segment = c.segment;
    Saved idle;
    idle.data.isActive = false;
    idle.data.isNConfirmedCompleted = false;
    idle.data.isFirstWin = c.firstWin;
    party = &Restart(*party, idle);
    ASSERT_TRUE(party->IsActive());
    EXPECT_EQ(party->GetMileStones().front().score, c.first) << c.firstWin;
    segment.segment = EUserSegment::low;
    EXPECT_EQ(party->GetMileStones().front().score, c.first) << "the segment is read at the start";
  }
  // The segment is low by now, so 13 cannot come from it: a saved mlsId of 0 leads to the high set
  // by itself.
  Saved never;
  never.data.mlsId = 0;
  party = &Restart(*party, never);
  EXPECT_EQ(party->GetMileStones().front().score, 13) << "a record of no run reads the high set";
}

TEST_F(PinataManagerTest, ClaimingTheLastPinataOfACompletedRunConfirmsItAtOnce) {
  PinataPartyManager& party = Start();
  // 55 passes the last score of 50, so three pinatas can be claimed. The third claim confirms the
  // completion although the window is still open.
  party.OnAddScore(55);
  for (int pinata = 1; pinata <= 2; ++pinata) party.OnClaimReward(pinata);
  EXPECT_TRUE(party.IsNotConfirmedCompleted());
  EXPECT_TRUE(party.IsFirstWin()) << "a claim with the run completed";
  party.OnClaimReward(3);
  EXPECT_FALSE(party.IsNotConfirmedCompleted());
  EXPECT_FALSE(party.IsCanShowButton());
  // One second past the recheck delay, a run started by the confirmation would already show as a
  // score of 0.
  Wait(PinataPartyManager::kRecheckSeconds + 1);
  EXPECT_TRUE(party.IsActive()) << "the run goes on to its end";
  EXPECT_EQ(party.Score(), 55) << "the look 15 seconds later started nothing";
  // There are no "reward" entries because OnAddScore changes the score without reporting
  // milestones; a credited win reports them.
  EXPECT_EQ(liveOps.events, (std::vector<std::string>{"join", "claim 1", "claim 2", "claim 3"}));
}

TEST_F(PinataManagerTest, AnEndedRunKeepsItsPinatasUntilTheLastClaimConfirmsIt) {
  PinataPartyManager& party = Start();
  party.OnAddScore(50);
  EndWindow();
  ASSERT_FALSE(party.IsActive());
  EXPECT_TRUE(party.IsCanShowButton());
  EXPECT_TRUE(party.IsCanClaimPinata());
  EXPECT_FALSE(party.IsFirstWin()) << "completed, but nothing claimed";
  // The first claim is what turns a completed run into a first win, and that moves the next run
  // off the first set.
  party.OnClaimReward(1);
  EXPECT_TRUE(party.IsFirstWin());
  party.OnClaimReward(2);
  EXPECT_TRUE(party.IsNotConfirmedCompleted()) << "the last pinata is still there";

  // The next window opens; only the confirmation lets a run start there.
  clock.JumpWallClock(3 * 86400.0);
  // It is now Monday 2026-03-16, 10:00. A level gain could start a run here, but the unconfirmed
  // completion holds it back.
  levels.IncreaseLevel();
  EXPECT_FALSE(party.IsActive());
  party.OnClaimReward(3);
  EXPECT_FALSE(party.IsNotConfirmedCompleted());
  EXPECT_FALSE(party.IsActive());
  Wait(PinataPartyManager::kRecheckSeconds + 1);
  ASSERT_TRUE(party.IsActive()) << "15 seconds after the confirmation";
  EXPECT_EQ(party.Score(), 0);
  EXPECT_TRUE(party.IsStartEvent());
  EXPECT_EQ(party.GetMileStones().front().score, 13);
}

TEST_F(PinataManagerTest, EachNewlyReachedMilestoneIsReportedOnce) {
  PinataPartyManager* party = &Start();
  // The hard win makes 9 + 2 = 11, past 10, and reports milestone 1; 12 is silent, and so is 13
  // after the restart. Adding 13 gives 26, past 25, and the win to 27 reports milestone 2. The
  // restart does not repeat "join" either.
  party->OnAddScore(9);
  Win(true);
  Win();
  party = &Restart(*party, std::nullopt);
  Win();
  party->OnAddScore(13);
  Win();
  EXPECT_EQ(liveOps.events, (std::vector<std::string>{"join", "reward 1", "reward 2"}));
}

TEST_F(PinataManagerTest, TheDevelopersSwitchEnablesTheEventToo) {
  remote.SetValue(PinataPartyRemoteConfig{});
  PinataPartyManager* party = &Start();
  EXPECT_FALSE(party->IsActive());
  // The remote record stays off, so the switch alone enables the event. The level gain that
  // follows gives the manager its occasion to start a run.
  PinataPartyCheatSwitch::SetCheatEnable(true);
  Step();
  EXPECT_TRUE(party->IsEnableEvent());
  levels.IncreaseLevel();
  EXPECT_TRUE(party->IsActive());
}

}  // namespace
}  // namespace boltara::PinataParty
