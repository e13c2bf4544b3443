/*
 * Plays rewards through the running game: a test hands them to the reward service, steps frames or
 * taps Collect, and then compares the coin balance, the stored preferences, the popups and the
 * touch state. The main fixture boots with 100 coins, so an expected balance is 100 plus whatever
 * was granted. Tests that boot a second time look at what the save still owes, since rewards are
 * stored as owed until they are granted. The second fixture plays on a shorter screen and measures
 * the Collect button there.
 */
#include "contracts/boosters.h"
#include "contracts/game_rewards.h"
#include "contracts/lives.h"
#include "contracts/profile.h"
#include "contracts/tooltips.h"
#include "engine/canvas/event_system.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "features/coins/coin_collector_handle.h"
#include "features/coins/ui/button_coin.h"
#include "features/coins/ui/coin_counter.h"
#include "features/coins/ui/currency_attraction_move_fast.h"
#include "features/rewards/game_reward_config.h"
#include "features/rewards/owed_rewards.h"
#include "flows/game_test.h"
#include "ui/popups/popups.h"
#include "ui/sort_order.h"
#include "ui/toolkit.h"

namespace boltara {
namespace {

using enum ERewardType;

constexpr const char* kClaim = "PopupClaimReward";
constexpr Vec2 kMiddle{540, 1170};

class RewardsTest : public GameTest {
 protected:
  RewardsTest() { Boot(Json::Object({{"level", "10"}, {"coin", "100.0"}})); }

  static IGameRewardService& Rewards() { return IGameRewardService::Service(); }
  static Node& Show(const Element& element) {
    return Mount(AddCanvas(Scenes::KeepAlive(), "Test", sort_order::kPage), element);
  }
  // Waits for the button to go, not for the popup, so a test that cares about the popup has to
  // check it afterwards.
  void Collect() {
    Tap("btnCollect", kClaim);
    WaitUntil("the end of the claim", [this] { return !HasButton("btnCollect"); });
    Wait(2);
  }
  // What a kill in this frame would leave: the stored coins and those that are stored as owed.
  int SavedAndOwedCoins() {
    // The preference holds text such as "350.0"; stoi stops at the point and gives 350.
    int coins = std::stoi(Pref("coin"));
    for (const auto& batch : FromJsonText<std::vector<RewardBatch>>(Pref("owed_rewards"))) {
      // Adds each amount without looking at the kind, so the sum is right only while nothing but
      // coins is owed.
      for (const GameRewardData& reward : batch.rewards) coins += reward.amount;
    }
    return coins;
  }
};

TEST_F(RewardsTest, AClaimThatIsClosedUncollectedComesBack) {
  Rewards().ClaimReward("Gift", {{COIN, 250}}, "test");
  WaitForText("Collect");
  // Takes the popup away without a tap on Collect. The tap inside Collect then needs the claim to
  // have opened again by itself.
  IPopupContainer::Service().HideAll();
  Wait(1);

  Collect();
  EXPECT_EQ(Coins(), 350);
  EXPECT_FALSE(HasPopup(kClaim));
}

TEST_F(RewardsTest, TheClaimPopupGrantsAtCollectAndNotOnTheBackdrop) {
  const int drills = IBoosterPersistentData::Service().GetBoosterAmount(eBoosterType::Drill);
  Rewards().ClaimReward(
      "Gift", {{COIN, 250}, {BOOSTER_DRILL, 3}, {LIVE, 2}, {INFINITY_LIVE, 5400}, {REMOVE_ADS}},
      "test");
  WaitForText("Collect");
  // The 5400 seconds of endless lives must read as 1h 30m.
  for (const char* text : {"Gift", "250", "x3", "1h 30m"}) EXPECT_TRUE(HasText(text)) << text;
  Do("tap", Json::Object({{"x", 40}, {"y", 2200}}));
  Wait(1);
  EXPECT_EQ(Coins(), 100);

  Collect();
  EXPECT_FALSE(HasPopup(kClaim));
  EXPECT_EQ(Pref("coin"), "350.0");
  EXPECT_EQ(Pref("booster_amount_Drill"), std::to_string(drills + 3));
  EXPECT_EQ(Pref("live_system_left"), "7");
  EXPECT_EQ(Pref("remove_ads"), "true");
  // Time runs on while Collect waits, so a few seconds may be gone from the 5400.
  EXPECT_NEAR(ILivePersistentData::Service().InfinityLiveTimeLeft().TotalSeconds(), 5400, 5);
  WaitForText("350");
}

// The stored 100, the claim of 10 + 10 + 200 and the fly of 1000 + 2000 + 4000 make 7320. The two
// equal rewards of 10 would expose a grant that strikes off both at once.
TEST_F(RewardsTest, NoFrameLosesOrDoublesAReward) {
  Rewards().ClaimReward("Gift", {{COIN, 10}, {COIN, 10}, {COIN, 200}}, "test");
  (void)Rewards().ClaimRewardFlyUp({{COIN, 1000}, {COIN, 2000}, {COIN, 4000}}, kMiddle, "test");
  for (int frame = 0; frame < 300; ++frame) {
    if (frame == 120) Tap("btnCollect", kClaim);
    driver->Step();
    // A grant has to store the coins and strike the reward off in the same frame. Were a reward of
    // 10 struck off first, the sum would dip to 7310; were it paid first, it would rise to 7330.
    ASSERT_EQ(SavedAndOwedCoins(), 7320) << frame;
  }
  EXPECT_EQ(Coins(), 7320);
}

TEST_F(RewardsTest, WhatIsLeftIsOfferedAtTheNextStart) {
  Rewards().ClaimReward("First", {{COIN, 10}, {COIN, 200}}, "test");
  Rewards().Owe("Second", {{COIN, 3000}}, "test");
  Tap("btnCollect", kClaim);
  // Stops at 110, after the 10 and before the 200, so the next boot cuts a half-paid claim in two.
  WaitUntil("the first grant", [] { return Coins() == 110; });

  // No coins are passed, so the balance comes from the save: 110 + 200 gives 310, and the second
  // batch then makes 3310.
  Boot(Json::Object({{"level", "40"}}));
  WaitForText("Collect");
  EXPECT_TRUE(HasText("First"));
  // Two batches are owed, but they are offered one after the other.
  EXPECT_EQ(Look()["popups"].Items().size(), 1u);
  Collect();
  EXPECT_EQ(Coins(), 310);
  WaitForText("Second");
  Collect();

  Boot(Json::Object({{"level", "10"}}));
  Wait(2);
  EXPECT_FALSE(HasPopup(kClaim));
  EXPECT_EQ(Coins(), 3310);
}

TEST_F(RewardsTest, WhatIsLeftIsAlsoOfferedInALevel) {
  Rewards().Owe("Gift", {{COIN, 5}}, "test");
  Boot();
  Collect();
  EXPECT_EQ(Coins(), 105);
}

// The value 77 is outside the enumeration. The coins after it must still be paid, and the unknown
// reward must leave the owed list too, or it would return at each start.
TEST_F(RewardsTest, AnUnknownKindKeepsNothingElseBackAndIsNotOfferedForEver) {
  Rewards().ClaimReward("Gift", {{static_cast<ERewardType>(77), 1}, {COIN, 5}}, "test");
  Collect();
  EXPECT_EQ(Coins(), 105);
  EXPECT_EQ(Pref("owed_rewards"), "[]");
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(RewardsTest, ALentAvatarIsWornOnlyWhenItsRewardWasShown) {
  const IProfileService& profile = IProfileService::Service();
  Rewards().CollectRewardData({INFINITY_AVATAR, 7, 86400}, kMiddle, "test");
  EXPECT_TRUE(profile.IsContainAvatarTemporary(7));
  EXPECT_EQ(profile.IdAvatar(), 1);

  Rewards().ClaimRewardFlyUp(GameRewardData{INFINITY_AVATAR, 8, 60}, kMiddle, "test");
  // The permanent frame 9999 comes after the lent frame 5 in the same claim and must not displace
  // it.
  Rewards().ClaimReward("Gift", {{INFINITY_FRAME, 5, 60}, {FRAME, 9999}}, "test");
  Collect();
  EXPECT_EQ(profile.IdAvatar(), 8);
  EXPECT_EQ(profile.IdFrame(), 5);
}

TEST_F(RewardsTest, EveryKindHasAnIconAndTheTooltipDrawsRewards) {
  // The kinds come from the enumeration itself, so a new one without an icon fails here under its
  // name.
  for (const EnumEntry& kind : EnumEntries<ERewardType>()) {
    const auto type = static_cast<ERewardType>(kind.value);
    EXPECT_TRUE(GameRewardExtension::ConvertToRewardItemConfig(type).icon.Exists()) << kind.name;
  }
  IToolTipService::Service().ShowTooltipRewardsInfo(kMiddle, kMiddle, {{BOOSTER_BROOM, 42}});
  WaitForText("x42");
}

TEST_F(RewardsTest, OverlappingFliesCountUpToTheRealBalance) {
  const Ref<Text> number = Show(CoinCounter()).Get<ButtonCoin>()->txtCoin;
  Wait(0.1);
  Rewards().CollectRewardData({COIN, 10}, kMiddle, "test");
  // The balance is paid at once, while the number on screen still shows 100 and touch stays off
  // until the icons have landed.
  EXPECT_EQ(Coins(), 110);
  EXPECT_EQ(number->GetText(), "100");
  EXPECT_FALSE(EventSystem::IsEnabled());

  int shown = 100;
  for (int frame = 0; frame < 260; ++frame) {
    if (frame == 40) Rewards().CollectRewardData({COIN, 333}, kMiddle, "test");
    driver->Step();
    // Stores the new number and yields that of the frame before. It may not fall, nor rise by more
    // than 40 in a frame, so a jump by the whole 333 would fail.
    const int before = std::exchange(shown, std::stoi(number->GetText()));
    ASSERT_GE(shown, before);
    ASSERT_LE(shown, before + 40);
  }
  EXPECT_EQ(shown, 443);
  EXPECT_TRUE(EventSystem::IsEnabled());
}

TEST_F(RewardsTest, ACounterDestroyedMidFlyEndsItAndGivesTouchBack) {
  ICoinCollector* older = CoinCollectorHandle::GetCoinCollector();
  for (const double seconds : {0.2, 1.0, 2.2}) {
    Node& counter = Show(CoinCounter());
    Wait(0.1);
    // The task runs on the scene that is kept alive, not on the counter, so destroying the counter
    // does not by itself explain why the task ends.
    const TaskHandle caller = Scenes::KeepAlive().Run(
        []() -> Task<> { co_await CoinCollectorHandle::CollectCoin(10, kMiddle, "test"); });
    Wait(seconds);
    ASSERT_TRUE(caller.IsRunning());
    counter.Destroy();
    Wait(0.05);
    EXPECT_FALSE(caller.IsRunning());
    EXPECT_TRUE(EventSystem::IsEnabled());
    EXPECT_EQ(CoinCollectorHandle::GetCoinCollector(), older);
  }
}

TEST_F(RewardsTest, TheCurrencyPopCallsBackAsItsIconArrives) {
  auto& pop = *Show(CurrencyPop("icon/star")).Get<CurrencyAttractionMoveFast>();
  pop.SetValue(25);
  // Both ways to start must call back once, between 0.9 and 1.7 seconds after the start. The last
  // wait lets one run finish before the next begins.
  for (const auto start :
       {&CurrencyAttractionMoveFast::StartJump, &CurrencyAttractionMoveFast::StartMove}) {
    int calls = 0;
    (pop.*start)([&] { ++calls; });
    Wait(0.9);
    EXPECT_TRUE(HasText("+25"));
    EXPECT_EQ(calls, 0);
    Wait(0.8);
    EXPECT_EQ(calls, 1);
    Wait(3);
  }
}

// Designer data hands over no more rewards at once than a claim popup shows with its Collect
// button whole, on the shortest screen.
class ShortScreenRewardsTest : public GameTest {
 protected:
  ShortScreenRewardsTest() {
    // Has to be set before Boot, which starts the game with these options.
    options.size = glm::ivec2(1080, 1920);
    Boot(Json::Object({{"level", "10"}}));
  }
};

TEST_F(ShortScreenRewardsTest, TheMostRewardsAtOnceLeaveCollectWhole) {
  const auto collectShown = [this](size_t count) {
    IGameRewardService::Service().ClaimReward(
        "Gift", std::vector<GameRewardData>(count, {BOOSTER_DRILL, 1}), "test");
    WaitForText("Collect");
    Wait(1);
    Json collect;
    for (const Json& button : Look()["buttons"].Items()) {
      if (button["name"] == "btnCollect") collect = button;
    }
    Tap("btnCollect", kClaim);
    WaitUntil("the end of the claim", [this] { return !HasPopup(kClaim); });
    // A missing button gives 0 by 0. Two such results would compare as equal, hence the check
    // below that the height is above zero.
    return std::pair(collect["w"].Or(0), collect["h"].Or(0));
  };
  const auto whole = collectShown(1);
  EXPECT_GT(whole.second, 0);
  EXPECT_EQ(collectShown(kMostRewardsAtOnce), whole);
}

}  // namespace
}  // namespace boltara
