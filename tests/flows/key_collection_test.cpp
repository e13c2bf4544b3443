#include <algorithm>
#include <set>

#include "board/dovez/dovez.h"
#include "contracts/key_collection.h"
#include "contracts/level_data.h"
#include "engine/json/json_convert.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "features/key_collection/key_collector_key.h"
#include "features/key_collection/keyclt_data.h"
#include "features/key_collection/ui/keyclt_button.h"
#include "features/key_collection/ui/keyclt_popups.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "flows/game_test.h"
#include "ui/popups/popups.h"

namespace boltara {
namespace {

using namespace KeyCollection;

constexpr int kLevel = 20;

constexpr const char* kStart = "KeyCLT_Popup_Start";
constexpr const char* kMain = "KeyCLT_Popup_Main";
constexpr const char* kButton = "btnKeyCollection";

// This week's run, which ends on the Monday after the tests' Saturday.
constexpr int kWeekEnd = 1773014400;

class KeyCollectionTest : public GameTest {
 protected:
  KeyCollectionTest() { awake = {"scriptable_keyclt"}; }

  // At level 20, a run whose start popup has been seen.
  static Json Run(int score, std::vector<int> claimed, int buttonCache = 0) {
    KeyCLTData data;
    data.isActive = true;
    data.isNConfirmedCompleted = true;
    data.endDate = kWeekEnd;
    data.score = score;
    data.claimedRewardLevel = std::move(claimed);
    return Json::Object(
        {{"level", kLevel},
         {KeyCLTDataHandle::kName, ToJson(data).Dump()},
         {std::string(KeyCLTDataHandle::kName) + "_ScoreButtonCache", buttonCache}});
  }
  // Keys brought home from a won level, which the button has not shown yet.
  static void WinWithKeys(int keys) {
    Counter().SetKeyCount(keys);
    ILevelPersistentDataService& levels = ILevelPersistentDataService::Service();
    levels.SetLevel(levels.GetCurrentLevel() + 1);
  }
  static KeyCLT_Button& Button() { return *Scenes::Find<KeyCLT_Button>(); }
  static KeyCLT_Popup_Main& Main() {
    return *IPopupContainer::Service().GetPopup<KeyCLT_Popup_Main>();
  }

  static IKeyCLTService& Service() { return IKeyCLTService::Service(); }
  static IKeyCollectorGameBridge& Counter() { return IKeyCollectorGameBridge::Service(); }
  static std::vector<KeyCollector_Key*> Keys() { return Scenes::FindAll<KeyCollector_Key>(); }
  // Takes a free screw that carries a key; false when there is none.
  static bool TakeScrewWithKey() {
    for (const KeyCollector_Key* key : Keys()) {
      Dovez* screw = key->GetNode().Parent()->Get<Dovez>();
      if (screw && screw->State() == DovezState::Idle && screw->TryMove()) return true;
    }
    return false;
  }
};

TEST_F(KeyCollectionTest, TheButtonTeasesBelowTheUnlockLevelAndTheStartOpensOnceAtIt) {
  Boot(Json::Object({{"level", 11}}));
  EXPECT_FALSE(HasButton("btnKeyCollection"));
  Boot(Json::Object({{"level", 13}}));
  WaitForText("Level 16");
  Tap("btnKeyCollection");
  WaitForText("Unlock at level 16");
  EXPECT_FALSE(Service().IsActive());

  Boot(Json::Object({{"level", 16}}));
  WaitForPopup(kStart);
  WaitForText("Collect 3 Keys to win the reward!\nComplete all steps to win the Grand Prize!");
  Tap("_BtnContinue", kStart);
  WaitForPopup(kMain);
  const std::vector<Json> reports = Events("live_ops");
  EXPECT_GE(std::ranges::count_if(reports,
                                  [](const Json& report) {
                                    return report.Dump().find("key_collection") !=
                                           std::string::npos;
                                  }),
            2)
      << "the join and the opening of the main popup";
  Boot();
  Wait(3);
  EXPECT_FALSE(HasPopup(kStart)) << "the start opened twice";
}

TEST_F(KeyCollectionTest, KeysSitOnTheirOwnScrewsFlyToTheBarAndAreLostWithTheLevel) {
  Boot(Json::Object({{"level", 18}}));
  Tap("btnClose", kStart);
  Tap("btnPlay");
  WaitForPlay();
  std::set<const Node*> screws;
  for (const KeyCollector_Key* key : Keys()) screws.insert(key->GetNode().Parent());
  EXPECT_EQ(Keys().size(), 8u) << "level 18 carries 8";
  EXPECT_EQ(screws.size(), Keys().size());

  // Fewer than the four open temporary holes, so that the board cannot be stuck by them, whatever
  // screws the keys were dealt.
  for (int taken = 0; taken < 3; ++taken) {
    WaitUntil("a screw with a key that can go", TakeScrewWithKey);
    Wait(KeyCollector_Key::kFlightSeconds / 2);
    const int before = Counter().KeyCountThisLevel();
    Wait(KeyCollector_Key::kFlightSeconds);
    EXPECT_EQ(Counter().KeyCountThisLevel(), before + 1) << "a key did not land";
  }
  Tap("btnPause");
  Tap("btnHome", "PopupPause");
  Tap("btnQuit", "PopupWarningLose_Live");
  WaitForPopup("PopupWarningLose_LiveOps");
  EXPECT_TRUE(HasText("3"));
  EXPECT_FALSE(HasText("-3"));
  Tap("btnQuit", "PopupWarningLose_LiveOps");
  WaitForMenu();
  EXPECT_EQ(Counter().KeyCountThisLevel(), 0);
  EXPECT_EQ(Service().Score(), 0) << "a level given up paid its keys";
}

// Steps that the button reached but never paid, as when the home screen was left in the middle of
// its animation, are paid at the next visit, once.
TEST_F(KeyCollectionTest, StepsLeftBehindArePaidAtTheNextVisitAndOnlyOnce) {
  const Json run = Json::Parse(R"({"level": 20, "coin": 100, "KeyCLT": {"isActive": true,
      "isNConfirmedCompleted": true, "endDate": 1773014400, "score": 9,
      "claimedRewardLevel": [1], "isStartEvent": false}})");
  Boot(run);
  WaitForPopup("PopupClaimReward");
  Tap("btnCollect", "PopupClaimReward");
  Wait(3);
  EXPECT_EQ(Coins(), 130) << "the second step pays 30";
  EXPECT_TRUE(Service().IsCollectedRw(2));
  Boot();
  Wait(3);
  EXPECT_FALSE(HasPopup("PopupClaimReward"));
  EXPECT_EQ(Coins(), 130);
}

// The track runs from the grand prize at the top down to the first step. A first opening puts the
// step being collected two rows below the top; a kept popup opens on the highest step reached and
// not yet paid.
TEST_F(KeyCollectionTest, TheTrackShowsEachStepsStateAndOpensOnTheStepThatMatters) {
  // Steps of 3, 5, 6 and 8 keys: the fourth is reached, unpaid, and the fifth is being collected.
  Boot(Run(14, {1, 2, 3}));
  Popups::Add<KeyCLT_Popup_Main>([](KeyCLT_Popup_Main& popup) {
    KeyCLT_Popup_Main::Build(popup);
    popup.recyclePopup = true;
  });
  WinWithKeys(9);
  ASSERT_EQ(Service().GetLevelCurrent(), 4);
  Tap(kButton);
  WaitForPopup(kMain);
  Wait(0.5);
  RecyclingList& list = *Main().scroller;
  constexpr int kSteps = 25;
  EXPECT_FLOAT_EQ(list.ScrollPosition(), (kSteps - 4 - 3) * KeyCLT_Popup_Main::kCellHeight);

  int seen = 0;
  for (int row = 0; row < kSteps; ++row) {
    const auto* cell = dynamic_cast<const KeyCLTItem*>(list.CellAt(row));
    if (!cell) continue;
    ++seen;
    const int level = kSteps - row;
    SCOPED_TRACE(level);
    EXPECT_EQ(cell->_TxtLevels.front()->GetText(), std::to_string(level));
    const bool reached = level <= 4, collecting = level == 5, ahead = level > 5;
    EXPECT_EQ(cell->_OBFinished->IsActiveSelf(), reached);
    EXPECT_EQ(cell->_IWTPassLevel->IsActiveSelf(), reached);
    EXPECT_EQ(cell->_OBCardForcus->IsActiveSelf(), collecting);
    EXPECT_EQ(cell->_IMForcusLevel->IsActiveSelf(), collecting);
    EXPECT_EQ(cell->_OBCardNForcus->IsActiveSelf(), !collecting);
    EXPECT_EQ(cell->_OBLock->IsActiveSelf(), ahead);
    EXPECT_EQ(cell->_IWTNPassLevel->IsActiveSelf(), ahead);
    // Step 5 pays two rewards, the others in view one.
    EXPECT_EQ(cell->_OBChest->IsActiveSelf(), level == 5);
    EXPECT_EQ(cell->_RewardRd->GetNode().IsActiveSelf(), level > 5);
    EXPECT_FALSE(cell->_OBGrandPrize->IsActiveSelf());
  }
  EXPECT_GE(seen, 4);

  list.JumpToDataIndex(0);
  Wait(0.1);
  const auto* top = dynamic_cast<const KeyCLTItem*>(list.CellAt(0));
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->_OBGrandPrize->IsActiveSelf());
  EXPECT_TRUE(top->_OBLock->IsActiveSelf());
  EXPECT_FALSE(top->_OBChest->IsActiveSelf());
  EXPECT_FALSE(top->_RewardRd->GetNode().IsActiveSelf());

  Tap("btnClose", kMain);
  WaitUntil("the popup to close", [this] { return !HasPopup(kMain); });
  Tap(kButton);
  WaitForPopup(kMain);
  Wait(0.5);
  EXPECT_FLOAT_EQ(list.ScrollPosition(), (kSteps - 3 - 3) * KeyCLT_Popup_Main::kCellHeight)
      << "not on the fourth step, which waits to be paid";
}

// The week rolls over while the button fills: the new run sets the bar afresh, which kills the
// fill, and the animation ends rather than waiting for a fill that never completes.
TEST_F(KeyCollectionTest, ANewRunInTheMiddleOfTheButtonsFillEndsItsAnimation) {
  // Half an hour before the end, when the countdown looks at the clock every second.
  now = DateTime{2026, 3, 8, 23, 30, 0, DateTimeKind::Utc};
  Boot(Run(0, {}));
  Wait(2);
  // Enough for four steps, a second's fill each.
  WinWithKeys(20);
  KeyCLT_Button& button = Button();
  const TaskHandle animation = button.Run(button.asyncAnimateButton());
  WaitUntil("the fill", [&] { return tween::IsTweening(*button._PBTEvent); });
  Do("clock", Json::Object({{"seconds", 3600}}));
  WaitUntil("the next run", [] { return Service().IsActive() && Service().Score() == 0; }, 3);
  WaitUntil("the animation's end", [&] { return !animation.IsRunning(); }, 3);
  EXPECT_EQ(Service().ScoreButtonCache(), 0);
  EXPECT_EQ(button._PBTEvent->Level(), 1) << "the bar shows the new run's first step";
}

}  // namespace
}  // namespace boltara
