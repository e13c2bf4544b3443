#include <fmt/core.h>

#include "contracts/battle_pass.h"
#include "contracts/lives.h"
#include "contracts/profile.h"
#include "engine/canvas/event_system.h"
#include "engine/json/json_convert.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "features/battle_pass/ui/bp_popup_main.h"
#include "features/battle_pass/ui/bp_track.h"
#include "flows/game_test.h"

namespace boltara::BattlePass {
namespace {

constexpr const char* kMain = "BP_Popup_Main";
constexpr const char* kButton = "btnBattlePass";
// The keys of steps 28, 30 and 33 and of the top step on the shipped track.
constexpr int kStep28 = 105, kStep33 = 130, kTop = 215;

class BattlePassTrackTest : public GameTest {
 protected:
  BattlePassTrackTest() {
    awake = {"scriptable_bp"};
    now = {2025, 6, 10, 10, 0, 0, DateTimeKind::Utc};
  }

  static IBattlePassService& Pass() { return IBattlePassService::Service(); }
  static BP_Popup_Main* Main() { return IPopupContainer::Service().GetPopup<BP_Popup_Main>(); }

  // A season under way since the 10th: `record` is laid over its saved record.
  void Season(Json record, int popupCache = 0, int buttonCache = 0) {
    Json data = Json::Object(
        {{"isActive", true}, {"isBPWorked", true}, {"isTutorial", false}, {"endDate", 1751155140}});
    data.MergePatch(record);
    Boot(Json::Object({{"level", 40},
                       {"coin", 100},
                       {"BattlePass", data.Dump()},
                       {"BattlePass_ScorePopupCache", popupCache},
                       {"BattlePass_ScoreButtonCache", buttonCache}}));
  }
  void OpenMain() {
    Tap(kButton);
    WaitForPopup(kMain);
  }
  std::string LevelBarText() const { return Main()->_ProgressLv->_TxtAmount->GetText(); }
};

// Below the unlock level the button is a teaser on the days that seasons start, and gone on the
// others.
TEST_F(BattlePassTrackTest, BelowTheUnlockLevelTheButtonTeasesAndToasts) {
  Boot(Json::Object({{"level", 19}}));
  WaitForText("Level 20");
  Tap(kButton);
  WaitForText("Unlock at level 20");
  EXPECT_FALSE(HasPopup(kMain));
  Stop();
  now = {2025, 6, 29, 10, 0, 0, DateTimeKind::Utc};
  Boot();
  Wait(1);
  EXPECT_FALSE(HasButton(kButton));
}

// The keys since the last showing climb the track one step at a time with touch off, and the bank's
// steps passed save their coins into it.
TEST_F(BattlePassTrackTest, AClimbPastTheLastRewardedStepSavesTheBanksCoins) {
  Season(Json::Object({{"score", kStep33}}), kStep33 - kStep28);
  OpenMain();
  ASSERT_EQ(Main()->DisplayedLevel(), 28);
  WaitUntil("the climb", [] { return Main()->DisplayedLevel() > 28; });
  EXPECT_FALSE(EventSystem::IsEnabled()) << "touch during the climb";
  EXPECT_EQ(Pass().GetScorePopupCache(), 0) << "the same keys would climb again";
  WaitUntil("the top of the climb", [] { return Main()->DisplayedLevel() == 33; });
  WaitForText("150");
  EXPECT_TRUE(HasText("150/1000"));
  WaitUntil("touch back", [] { return EventSystem::IsEnabled(); });
}

// One reward rises from its prize; a chest opens the claim popup. Each claim is recorded with what
// it pays, and the badge counts one less. A later opening shows the highest step left to claim.
TEST_F(BattlePassTrackTest, APrizeIsClaimedOnceAndTheBadgeDropsAndBothStayAfterARestart) {
  Season(Json::Object({{"score", 10}, {"claimedRewardLevelsFree", Json::Array({1, 2, 3, 4})}}));
  const int badge = Pass().GetNumNoti();
  const int coins = Coins();
  for (int prize = 0; prize < 2; ++prize) {
    OpenMain();
    Wait(1);
    Tap("_BtnClaim", kMain);
    Wait(1.5);
    if (HasPopup("PopupClaimReward")) {
      WaitForText("Battle Pass Reward");
      Tap("btnCollect", "PopupClaimReward");
      Wait(2);
    }
    EXPECT_FALSE(HasButton("_BtnClaim", kMain));
    Tap("btnClose", kMain);
    WaitUntil("the track to close", [this] { return !HasPopup(kMain); });
  }
  EXPECT_TRUE(Pass().IsCollectedRw(0, false) && Pass().IsCollectedRw(5, false));
  EXPECT_EQ(Coins(), coins + 50 + 70) << "step 0's coins, and those of step 5's chest";
  EXPECT_EQ(Pass().GetNumNoti(), badge - 2);
  Stop();
  Boot();
  EXPECT_TRUE(Pass().IsCollectedRw(0, false) && Pass().IsCollectedRw(5, false));
  EXPECT_EQ(Pass().GetNumNoti(), badge - 2);
  EXPECT_EQ(Coins(), coins + 50 + 70);
}

// A Claim button is a thumb's size on the common screen and the shortest, and takes a touch a
// little beyond its edges.
TEST_F(BattlePassTrackTest, AClaimButtonIsBigEnoughForAThumb) {
  constexpr float kLeastSide = 96, kLeastReach = 120;
  const struct {
    glm::ivec2 size;
    BattlePassType theme;
  } cases[] = {{{1080, 2340}, BattlePassType::Dovez},
               {{1080, 1920}, BattlePassType::Dovez},
               {{1080, 1920}, BattlePassType::Summer}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{}x{}, theme {}", c.size.x, c.size.y, static_cast<int>(c.theme)));
    options.size = c.size;
    Season(Json::Object({{"score", 10},
                         {"claimedRewardLevelsFree", Json::Array({1, 2, 3, 4})},
                         {"battlePassType", static_cast<int>(c.theme)}}));
    OpenMain();
    Wait(1);
    Node* claim = nullptr;
    for (const auto& [node, point] : EventSystem::Clickables()) {
      if (node->Name() == "_BtnClaim") claim = node;
    }
    ASSERT_NE(claim, nullptr);
    const Vec3 scale = claim->WorldScale();
    const Vec2 drawn = claim->UiRect().Size() * Vec2(scale.x, scale.y);
    EXPECT_GE(std::min(drawn.x, drawn.y), kLeastSide) << drawn.x << " x " << drawn.y;
    const Vec2 centre(claim->Position());
    for (const Vec2& way : {Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}}) {
      EXPECT_EQ(EventSystem::ClickTargetAt(centre + way * (kLeastReach / 2 - 1)), claim)
          << way.x << ", " << way.y;
    }
    Stop();
  }
}

// The first opening on the install shows how the pass works and then points at step 0, which it
// brings into view however far the player has come.
TEST_F(BattlePassTrackTest, TheTutorialBringsStepZeroIntoViewAndClaimsItsFreePrize) {
  Season(Json::Object({{"score", 40}, {"isTutorial", true}}));
  OpenMain();
  WaitForPopup("BP_Popup_Info");
  EXPECT_FALSE(Pass().IsTutorial()) << "cleared as the track entered";
  Tap("btnClose", "BP_Popup_Info");
  Tap("tutorialButton");
  Wait(2);
  EXPECT_TRUE(Pass().IsCollectedRw(0, false));
  EXPECT_TRUE(HasButton("tutorialButton")) << "then the premium prize's hint";
}

TEST_F(BattlePassTrackTest, TheTutorialSkipsAStepZeroAlreadyClaimed) {
  Season(Json::Object(
      {{"score", 40}, {"isTutorial", true}, {"claimedRewardLevelsFree", Json::Array({0})}}));
  OpenMain();
  Tap("btnClose", "BP_Popup_Info");
  Wait(6);
  Tap("tutorialButton");
  WaitForPopup("BP_Popup_DovezPassLives");
}

// Premium bought on the track: the reveal, then the premium prizes open from the top row down, and
// pack 2's two steps climb.
TEST_F(BattlePassTrackTest, PackTwoBoughtOnTheTrackRevealsUnlocksAndClimbsTwoSteps) {
  Season(Json::Object({{"score", 10}}));
  OpenMain();
  Wait(1);
  Tap("_BtnActivate", kMain);
  Tap("_BtnPack2", "BP_Popup_DovezPassLives");
  Tap("btnBuy", "StoreSheet");
  WaitForPopup("BP_Popup_Vip");
  EXPECT_EQ(Services::Get<IMaxLiveConfig>().GetMaxLive(), 8);
  Wait(2.5);
  Tap("btnClaim", "BP_Popup_Vip");
  WaitUntil("the end of the reveal", [this] { return !HasPopup("BP_Popup_Vip"); });
  EXPECT_EQ(IProfileService::Service().IdAvatar(), 11) << "the pass's avatar, worn";
  EXPECT_TRUE(Pass().IsCollectedRw(0, true));
  WaitUntil("the two steps", [] { return Main()->DisplayedLevel() == 7; });
  WaitUntil("touch back", [] { return EventSystem::IsEnabled(); });
  EXPECT_TRUE(HasButton("_BtnClaim", kMain)) << "a reached premium prize to claim";
  EXPECT_TRUE(HasText("Premium Active!"));
}

// At the top of the track the level bar is full and says so, and a bank paid with premium leads to
// the finished popup, which pays what was left and closes the season for the player.
TEST_F(BattlePassTrackTest, TheTopStepPaysTheBankThenTheFinishedPopupPaysTheRest) {
  std::vector<int> claimed;
  for (int step = 1; step <= 30; ++step) claimed.push_back(step);
  Season(Json::Object({{"score", kTop},
                       {"isPremium", true},
                       {"claimedRewardLevelsFree", ToJson(claimed)},
                       {"claimedRewardLevelsPremium", ToJson(claimed)}}),
         5);
  const int coins = Coins();
  OpenMain();
  WaitForPopup("BP_Popup_BonusBank");
  EXPECT_EQ(LevelBarText(), "Finished");
  int bank = 0, full = 0;
  EXPECT_TRUE(Pass().GetStateBonusBank(bank, full)) << "recorded as its coins were owed";
  Wait(2);
  Tap("btnCollect", "BP_Popup_BonusBank");
  WaitForPopup("BP_Popup_Finished");
  Tap("_BtnContinue", "BP_Popup_Finished");
  WaitForText("Battle Pass Reward");
  Tap("btnCollect", "PopupClaimReward");
  Wait(2);
  EXPECT_EQ(Coins(), coins + 1000 + 50) << "the bank and step 0's free coins";
  EXPECT_TRUE(Pass().IsConfirmedCompleted());
  EXPECT_FALSE(HasButton(kButton)) << "the season is over for the player";
}

}  // namespace
}  // namespace boltara::BattlePass
