/*
 * Drives the Pinata Party event through the booted game: it taps buttons, waits for popups and
 * then checks texts, nodes, coins and the saved record. A test that needs a run in progress builds
 * its prefs with Saved, hands them to Boot and opens the popup with OpenMain. The popup then plays
 * a chain that shows the cached candies and claims the pinatas passed before the last one reached,
 * so the counts settle only when that chain has ended. Boot without prefs goes on from what the
 * previous boot stored, which is how restarts are tested.
 */
#include "contracts/pinata_party.h"

#include <cstdlib>
#include <ctime>

#include "contracts/event_collectors.h"
#include "contracts/game_controller.h"
#include "contracts/level_collection.h"
#include "contracts/level_data.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/clip/clip_player.h"
#include "engine/core/scope_exit.h"
#include "engine/json/json_convert.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "features/coins/ui/currency_attraction_move_fast.h"
#include "features/pinata_party/pinata_data.h"
#include "features/pinata_party/ui/pp_button.h"
#include "features/pinata_party/ui/pp_popup_main.h"
#include "features/pinata_party/ui/pp_progress.h"
#include "flows/game_test.h"
#include "ui/popups/popups.h"

namespace boltara {
namespace {

using namespace PinataParty;

constexpr const char* kMain = "PinataParty_Popup_Main";
constexpr const char* kClaim = "PopupClaimReward";
constexpr const char* kButton = "btnPinataParty";
// Monday 2025-03-31 opens a window that closes at the start of Friday.
const DateTime kMonday{2025, 3, 31, 11, 30, 0, DateTimeKind::Utc};
// 2025-04-04 00:00:00 UTC in Unix seconds, four days after the midnight that begins kMonday's
// date. The two have to move together.
constexpr int kWindowEnd = 1743724800;

// A run on the beginner's set, 10, 25, 50 and 80 candies, whose start the popup has acknowledged.
struct SavedRun {
  // Tests fill this with designated initializers, which C++ accepts only in declaration order, so
  // reordering the fields breaks calls such as {.score = 12, .popupCache = 3, .buttonCache = 3}.
  bool active = true;
  // Total of the whole run, not the candies since the last pinata: 30 is past the milestones 10
  // and 25.
  int score = 0;
  // Milestones the popup has already registered. It may lag behind score, and the chain then
  // catches up.
  int levelPinata = 0;
  // Pinatas are claimed in order, so this count is also the index of the next one to claim.
  int claimed = 0;
  // Candies within score that the popup has yet to show: with 30 and 20 it starts from 10.
  int popupCache = 0;
  bool firstWin = false;
  // The same for the menu button, which keeps a cache of its own.
  int buttonCache = 0;
};

class PinataPartyTest : public GameTest {
 protected:
  PinataPartyTest() {
    awake = {"scriptable_pinataparty"};
    // A test that plays on another day overwrites this before it calls Boot.
    now = kMonday;
  }

  static IPinataPartyService& Service() { return IPinataPartyService::Service(); }
  // Needs the popup to exist, so call this and the helpers built on it after OpenMain or
  // WaitForPopup.
  static PinataParty_Popup_Main& Main() {
    return *IPopupContainer::Service().GetPopup<PinataParty_Popup_Main>();
  }
  static std::string Description() { return Main()._TxtDes->GetText(); }

  // The record goes in as a string holding JSON, the level and the two caches as plain numbers
  // beside it.
  static Json Saved(int level, const SavedRun& run) {
    PinataPartyData data;
    data.isActive = run.active;
    // True while the end of the run is still to be acknowledged; it turns false once the popup has
    // shown that end.
    data.isNConfirmedCompleted = true;
    data.endDate = kWindowEnd;
    data.score = run.score;
    data.levelPinata = run.levelPinata;
    data.pinataClaimed = run.claimed;
    data.isFirstWin = run.firstWin;
    // This set fixes the milestones that the scores in these tests are chosen around.
    data.mlsId = kFirstSet;
    return Json::Object({{"level", level},
                         {"PinataParty", ToJson(data).Dump()},
                         {"PinataParty_ScorePopupCache", run.popupCache},
                         {"PinataParty_ScoreButtonCache", run.buttonCache}});
  }
  // Reads the stored pref and not the service, so a check on it proves that the change was saved.
  Json Record() { return Json::Parse(Pref("PinataParty")); }

  // Asks for the item as well as its effect, so a pinata that is hidden after its claim does not
  // count as glowing.
  static bool Glows(int pinata) {
    const PinataParty_Item& item = *Main()._PinataProgress->_Items[pinata];
    return item.GetNode().IsActiveSelf() && item._Vfx->IsActiveSelf();
  }
  static bool Shows(int pinata) {
    return Main()._PinataProgress->_Items[pinata]->GetNode().IsActiveSelf();
  }
  void OpenMain() {
    Tap(kButton);
    WaitForPopup(kMain);
  }
  // Input has to be enabled and the popup's cache used up. The extra half second leaves time for
  // what follows the last candy.
  void WaitForTheChain() {
    WaitUntil("the chain",
              [] { return EventSystem::IsEnabled() && Service().ScorePopupCache() == 0; });
    Wait(0.5);
  }
  // Needs the popup open on a pinata that is reached but unclaimed. Claim has to come before
  // Break, and the rewards text tells that the smash went through.
  void Smash() {
    Tap("_BtnClaim", kMain);
    Tap("_BtnBreak", kMain);
    WaitForText("Rewards!");
  }
};

TEST_F(PinataPartyTest, ARunOpensItsPopupOnceAndWonLevelsAddCandies) {
  Boot(Json::Object({{"level", 21}}));
  WaitForPopup(kMain);
  EXPECT_EQ(Description(),
            "Beat levels to collect <color=#C10400>10</color> more candies\nto break the next "
            "pinata!");
  const Json record = Record();
  EXPECT_EQ(record["mlsId"], kFirstSet);
  EXPECT_EQ(record["endDate"], kWindowEnd);
  EXPECT_FALSE(record["isStartEvent"].AsBool()) << "the popup acknowledged the start";
  WaitUntil("Play", [this] { return HasButton("_BtnPlay", kMain); });
  EXPECT_FALSE(HasButton("_BtnContinue", kMain));
  Tap("btnClose", kMain);

  Boot();
  // An absence cannot be waited for, so the popup gets three seconds in which it could turn up.
  Wait(3);
  EXPECT_FALSE(HasPopup(kMain)) << "it opened by itself again";

  // Level data decides the gain: a hard level gives two candies, another gives one.
  const bool hard = ILevelCollection::Service().GetLevel(21).isHard;
  Tap("btnPlay");
  WaitForPlay();
  PlayToWin();
  Wait(0.5);
  EXPECT_EQ(Service().Score(), hard ? 2 : 1);
  // Stands in for winning a second level. The collector holds two candies and the change of level
  // adds them to the score: 2 + 2 = 4 after a hard level 21, otherwise 1 + 2 = 3.
  IPinataPartyCollector::Service().SetKeyCount(true);
  ILevelPersistentDataService::Service().SetLevel(23);
  EXPECT_EQ(Service().Score(), hard ? 4 : 3);
}

// Runs start and end at midnight UTC, wherever the phone is.
TEST_F(PinataPartyTest, TheWindowIsTheSameFarAheadOfAndBehindUtc) {
  // Kiritimati is 14 hours ahead of UTC and Pago Pago 11 behind. Half an hour before this midnight
  // it is 13:30 on Monday in the first, and half an hour after it 13:30 on Sunday in the second,
  // so a window based on local dates would fail here.
  const DateTime midnight{2025, 3, 31, 0, 0, 0, DateTimeKind::Utc};
  const struct {
    const char* zone;
    DateTime now;
    bool runs;
  } cases[] = {
      {"Pacific/Kiritimati", midnight.AddMinutes(-30), false},  // Monday there already
      {"Pacific/Kiritimati", midnight.AddMinutes(30), true},
      {"Pacific/Pago_Pago", midnight.AddMinutes(30), true},  // still Sunday there
      {"Pacific/Pago_Pago", midnight.AddDays(4).AddMinutes(-1), true},
      {"Pacific/Kiritimati", midnight.AddDays(4), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", c.zone, c.now.ToIso()));
    // Without this, a run started by one case would still be in the save for the next.
    EraseSave();
    LiveIn(c.zone);
    now = c.now;
    Boot(Json::Object({{"level", 21}}));
    Wait(1);
    EXPECT_EQ(Service().IsActive(), c.runs);
    EXPECT_EQ(HasPopup(kMain), c.runs);
  }
}

// Three candies won since the last visit take pinata 0 from 9 of 10 candies to 12.
TEST_F(PinataPartyTest, CandiesJumpIntoTheButtonBeforeItsBarAndBadgeMove) {
  Boot(Saved(30, {.score = 12, .popupCache = 3, .buttonCache = 3}));
  const auto& button = *Scenes::Find<PinataParty_Button>();
  EXPECT_FLOAT_EQ(button._ProgressFill->FillAmount(), 0.9f);
  EXPECT_FALSE(button._Notice->IsActiveSelf());
  EXPECT_TRUE(button._BannerTime->IsActiveSelf());
  WaitUntil("the fill", [&button] { return button._ProgressFill->FillAmount() == 1; });
  EXPECT_EQ(button.iconAttraction->txtValue->GetText(), "+3");
  WaitUntil("the badge", [&button] { return button._Notice->IsActiveSelf(); });
  EXPECT_EQ(button._TxtNotice->GetText(), "1");
  EXPECT_TRUE(button._BannerOpen->IsActiveSelf());
  EXPECT_EQ(Service().ScoreButtonCache(), 0);
  EXPECT_TRUE(button._Pinatas[0]->IsActiveSelf()) << "the next pinata to show";
  EXPECT_FALSE(button._Pinatas[1]->IsActiveSelf());
}

TEST_F(PinataPartyTest, AGivenUpLevelWarnsOfItsCandiesAndAddsNone) {
  Boot(Saved(22, {.score = 3}));
  const bool hard = ILevelCollection::Service().GetLevel(22).isHard;
  Tap("btnPlay");
  WaitForPlay();
  // Each poll looks at the board afresh, taps the first screw that is free to go, and ends the
  // wait once IsFirstMove holds.
  WaitUntil("a move", [this] {
    for (const Json& screw : Look()["board"]["screws"].Items()) {
      if (!screw["tappable"].AsBool() || screw["blocked"].AsBool()) continue;
      Do("tap", Json::Object({{"x", screw["x"]}, {"y", screw["y"]}}));
      break;
    }
    return IGameController::Service().IsFirstMove();
  });
  Tap("btnPause");
  Tap("btnHome", "PopupPause");
  Tap("btnQuit", "PopupWarningLose_Live");
  WaitForPopup("PopupWarningLose_LiveOps");
  EXPECT_TRUE(HasText(hard ? "2" : "1"));
  Tap("btnQuit", "PopupWarningLose_LiveOps");
  WaitForMenu();
  EXPECT_EQ(IPinataPartyCollector::Service().KeyCountThisLevel(), 0);
  // A change of level adds whatever the collector still holds, so a score that stays at 3 shows
  // that the candies were really dropped.
  ILevelPersistentDataService::Service().SetLevel(23);
  EXPECT_EQ(Service().Score(), 3);
}

TEST_F(PinataPartyTest, PassedPinatasPayByThemselvesAndTheLastOneIsSmashedForItsRewards) {
  Boot(Saved(30, {.score = 30, .popupCache = 30}));
  // Taken before the popup opens, because the chain pays pinata 0 without a tap.
  const int coins = Coins();
  OpenMain();
  WaitForTheChain();
  EXPECT_EQ(Service().PinataClaimed(), 1);
  EXPECT_EQ(Service().LevelPinata(), 2);
  EXPECT_FALSE(Shows(0));
  EXPECT_TRUE(Glows(1));
  EXPECT_FALSE(Glows(2));
  EXPECT_EQ(Coins(), coins + 10 * 4) << "pinata 0's coins flew up";
  // Each of the four pinatas has a quarter of the bar. Two are passed, which makes 0.5, and 30
  // lies (30 - 25) / (50 - 25) = 0.2 into the third quarter, so the fill is 0.55.
  EXPECT_FLOAT_EQ(Main()._PinataProgress->_SlicedFilled->FillAmount(), 0.5f + 0.25f * 0.2f);
  EXPECT_EQ(Description(), "Congratulations! You can now smash the pinata.");

  Smash();
  EXPECT_EQ(Service().PinataClaimed(), 2) << "recorded at the smash";
  Wait(1);
  Tap("btnCollect", kMain);
  WaitUntil("all closed", [this] { return Look()["popups"].Items().empty(); });
  // 40 from pinata 0, paid by the chain, and 60 from pinata 1, paid at the smash.
  EXPECT_EQ(Coins(), coins + 40 + 60);
  EXPECT_EQ(Record()["pinataClaimed"], 2);
}

TEST_F(PinataPartyTest, ASmashedPinataIsPaidOnceAfterAKillBeforeCollect) {
  Boot(Saved(30, {.score = 30, .levelPinata = 2, .claimed = 1}));
  const int coins = Coins();
  OpenMain();
  Wait(1);
  Smash();
  // Stops between the smash, which is already recorded, and the collecting. The reward therefore
  // has to come from the separate claim popup at the next boot.
  Stop();
  Boot();
  WaitForPopup(kClaim);
  Wait(1);
  Tap("btnCollect", kClaim);
  WaitUntil("the claim", [this] { return !HasPopup(kClaim); });
  EXPECT_EQ(Coins(), coins + 60);
  EXPECT_EQ(Record()["pinataClaimed"], 2);
  Boot();
  Wait(3);
  EXPECT_FALSE(HasPopup(kClaim));
  EXPECT_EQ(Coins(), coins + 60);
}

// Counts below zero in a damaged save read as none: the first pinata is the one to smash.
TEST_F(PinataPartyTest, CountsBelowZeroInTheSaveLeaveTheFirstPinataToSmash) {
  Boot(Saved(30, {.score = 12, .levelPinata = -2, .claimed = -3}));
  const int coins = Coins();
  OpenMain();
  WaitForTheChain();
  EXPECT_TRUE(Glows(0));
  Smash();
  EXPECT_EQ(Service().PinataClaimed(), 1);
  Wait(1);
  Tap("btnCollect", kMain);
  WaitUntil("all closed", [this] { return Look()["popups"].Items().empty(); });
  EXPECT_EQ(Coins(), coins + 40);
  EXPECT_EQ(Record()["pinataClaimed"], 1);
}

// Pinata 0 glows with Claim offered, and new candies reach pinata 1: the chain claims pinata 0
// by itself, so a Claim that got in before it would pay pinata 0 twice.
TEST_F(PinataPartyTest, ClaimWaitsUntilTheChainHasClaimedWhatItPassed) {
  // With 20 of 30 candies unshown the popup opens at 10, exactly pinata 0's milestone, and the
  // chain then passes 25.
  Boot(Saved(30, {.score = 30, .levelPinata = 1, .popupCache = 20}));
  const int coins = Coins();
  OpenMain();
  Tap("_BtnClaim", kMain);
  EXPECT_EQ(Service().LevelPinata(), 2) << "the tap came before the chain's end";
  Tap("_BtnBreak", kMain);
  WaitForText("Rewards!");
  Wait(1);
  Tap("btnCollect", kMain);
  WaitUntil("all closed", [this] { return Look()["popups"].Items().empty(); });
  EXPECT_EQ(Service().PinataClaimed(), 2);
  EXPECT_EQ(Coins(), coins + 40 + 60);
}

// The popup closed mid-chain last time: its cache is claimed, with milestones left unshown.
TEST_F(PinataPartyTest, AChainCutShortGoesOnAtTheNextOpeningWithoutClaimingTooFar) {
  Boot(Saved(30, {.score = 30, .levelPinata = 1, .claimed = 1}));
  OpenMain();
  WaitForTheChain();
  EXPECT_EQ(Service().LevelPinata(), 2);
  EXPECT_EQ(Service().PinataClaimed(), 1) << "the reached pinata was claimed by itself";
  EXPECT_TRUE(Glows(1));
  EXPECT_TRUE(HasButton("_BtnClaim", kMain));
  Tap("btnClose", kMain);

  // 27 is past both 10 and 25 with neither registered. The chain may claim pinata 0 but has to
  // leave pinata 1 to the player, and the next target is 50.
  Boot(Saved(30, {.score = 27, .levelPinata = 0, .claimed = 0}));
  OpenMain();
  WaitForTheChain();
  EXPECT_EQ(Service().PinataClaimed(), 1) << "only pinata 0, before the last reached";
  EXPECT_TRUE(Glows(1));
  EXPECT_EQ(Service().ScoreTarget(), 50);
}

TEST_F(PinataPartyTest, TheLastPinataCompletesTheEventAndTheNextRunFollowsTheSegment) {
  Boot(Saved(30, {.score = 81, .levelPinata = 4, .claimed = 3}));
  OpenMain();
  Wait(1);
  Smash();
  EXPECT_EQ(Description(), "Congratulations! You have completed the event.");
  EXPECT_FALSE(Main()._PinataProgress->GetNode().IsActiveSelf());
  Wait(1);
  Tap("btnCollect", kMain);
  WaitUntil("all closed", [this] { return Look()["popups"].Items().empty(); });
  EXPECT_FALSE(Record()["isNConfirmedCompleted"].AsBool());
  EXPECT_TRUE(Record()["isFirstWin"].AsBool());
  Boot();
  Wait(2);
  EXPECT_FALSE(HasButton(kButton));

  const struct {
    const char* segment;
    int set;
  } cases[] = {{"ad_minnow", kLowSet}, {"ad_dolphin", kMediumSet}, {"ad_whale", kHighSet}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.segment);
    Json prefs = Saved(30, {.active = false, .firstWin = true});
    Json record = Json::Parse(prefs["PinataParty"].AsString());
    // Saved writes true here, so the record is unpacked, changed and packed again: a new run needs
    // the old one's end acknowledged.
    record.Set("isNConfirmedCompleted", false);
    prefs.Set("PinataParty", record.Dump());
    // The segment is stored as JSON too, so the string keeps its quotation marks.
    prefs.Set("cdp_segment_current", Json(std::string(c.segment)).Dump());
    Boot(prefs);
    WaitForPopup(kMain);
    EXPECT_EQ(Record()["mlsId"], c.set);
  }
}

TEST_F(PinataPartyTest, AnEndedRunWithNothingToClaimIsGreyAndConfirmedOnce) {
  // Friday 11:30 UTC, eleven and a half hours after the window closed.
  now = kMonday.AddDays(4);
  // 12 candies reach only pinata 0, and that one is claimed already.
  Boot(Saved(30, {.active = false, .score = 12, .levelPinata = 1, .claimed = 1}));
  WaitForPopup(kMain);
  Wait(1);
  EXPECT_EQ(Description(), "The Pinata Party is over! Better luck next time!");
  EXPECT_TRUE(Main()._PinataProgress->IsGreyScale());
  const PinataPartyTimer& timer = *Scenes::Find<PinataPartyTimer>();
  EXPECT_TRUE(timer._TxtFinished->IsActiveSelf());
  EXPECT_FALSE(timer._Timer->IsActiveSelf());
  EXPECT_TRUE(HasButton("_BtnContinue", kMain));
  // Showing the popup is enough to confirm the end; Continue has not been tapped yet.
  EXPECT_FALSE(Record()["isNConfirmedCompleted"].AsBool());
  Tap("_BtnCandy", kMain);
  Wait(0.5);
  EXPECT_FALSE(HasText("Beat levels to collect Candies")) << "the grey bar's hint";
}

}  // namespace
}  // namespace boltara
