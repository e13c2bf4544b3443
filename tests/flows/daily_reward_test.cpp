/*
 * Claims day four of the reward week from the popup that opens by itself after boot: plainly,
 * doubled by an advertisement, and with no advertisement to show. Each test starts with
 * BootOnDayFour, which returns once that popup is up.
 */
#include "contracts/boosters.h"
#include "engine/scene/scenes.h"
#include "flows/game_test.h"
#include "ui/fly/flying_item.h"

namespace boltara {
namespace {

constexpr const char* kPopup = "PopupDailyReward";

// Day 3 was the last; the shipped campaign chooses the parameter set that has the reward.
class DailyRewardFlow : public GameTest {
 protected:
  DailyRewardFlow() { awake = {"daily_reward_save_data"}; }

  void BootOnDayFour(const Json& services = Json::Object(), int level = 12) {
    // Three days are claimed and the fourth is due. The starting 100 coins and no Hammers make the
    // sums checkable: the plain claim brings 50 coins, the doubled one 100 coins and two Hammers.
    Boot(Json::Object({{"level", level},
                       {"coin", 100},
                       {"booster_amount_Hammer", 0},
                       {"daily_reward_save_data",
                        R"({"isActive": true, "lastClaimDate": "2026-03-06T00:00:00",
                            "isClaimToday": true, "currentDay": 3})"}}),
         services);
    WaitForPopup(kPopup);
    Wait(1);
  }
};

TEST_F(DailyRewardFlow, TheWeekOpensByItselfAndAnAdvertisementDoublesTheDay) {
  BootOnDayFour();
  EXPECT_TRUE(HasText("Today"));
  for (const char* day : {"Day 1", "Day 5", "Day 6", "Day 7"}) EXPECT_TRUE(HasText(day)) << day;
  EXPECT_FALSE(HasText("Day 4")) << "today is not called by its number";

  Tap("btnClaimAds", kPopup);
  WatchAdvertisement();
  WaitForPopup("PopupClaimReward");
  Wait(1);
  EXPECT_TRUE(HasText("Daily Reward"));
  Tap("btnCollect", "PopupClaimReward");
  // Coins and boosters are waited for separately, since they need not arrive together.
  WaitUntil("the reward", [] {
    return IBoosterPersistentData::Service().GetBoosterAmount(eBoosterType::Hammer) == 2;
  });
  WaitUntil("the coins", [] { return Coins() == 200; });

  Tap("btnDailyReward");
  WaitForPopup(kPopup);
  Wait(1);
  EXPECT_FALSE(HasButton("btnClaim", kPopup)) << "a claimed day can be claimed again";
  EXPECT_FALSE(HasButton("btnClaimAds", kPopup));
}

// The key collection's start opens next in the home screen's queue.
TEST_F(DailyRewardFlow, TheCoinsLandBeforeTheNextPopupOpens) {
  // Has to be added before the boot, which is when the home screen's queue is set going.
  awake.insert("scriptable_keyclt");
  BootOnDayFour(Json::Object(), 16);
  Tap("btnClaim", kPopup);
  WaitForPopup("PopupClaimReward");
  Tap("btnCollect", "PopupClaimReward");
  WaitForPopup("KeyCLT_Popup_Start");
  EXPECT_TRUE(Scenes::FindAll<CoinCollector>().empty()) << "coins fly over the next popup";
  // 100 at the start plus the plain 50, already counted when the next popup is up.
  EXPECT_EQ(Coins(), 150);
}

TEST_F(DailyRewardFlow, WithNoAdvertisementReadyTheWeekStaysOpen) {
  // No advertisement can be filled, so the tap below has nothing to show and must not use up the
  // day.
  BootOnDayFour(Json::Object({{"ads", Json::Object({{"fill", false}})}}));
  Tap("btnClaimAds", kPopup);
  Wait(2);
  EXPECT_TRUE(HasPopup(kPopup));
  EXPECT_TRUE(HasButton("btnClaim", kPopup)) << "the plain claim went with the advertisement";
  TakeErrors();
}

}  // namespace
}  // namespace boltara
