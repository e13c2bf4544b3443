#include <algorithm>
#include <set>

#include "board/dovez/dovez.h"
#include "contracts/key_collection.h"
#include "contracts/level_data.h"
#include "engine/scene/scenes.h"
#include "features/key_collection/key_collector_key.h"
#include "flows/game_test.h"

namespace boltara {
namespace {

using KeyCollection::KeyCollector_Key;

constexpr const char* kStart = "KeyCLT_Popup_Start";
constexpr const char* kMain = "KeyCLT_Popup_Main";

class KeyCollectionTest : public GameTest {
 protected:
  KeyCollectionTest() { awake = {"scriptable_keyclt"}; }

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
  // The win streak's row has no picture yet on this branch.
  for (const std::string& error : TakeErrors())
    EXPECT_NE(error.find("win_streak/icon"), error.npos);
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

}  // namespace
}  // namespace boltara
