/*
 * Plays the starter pack and the endless sale from unlocking to expiry or purchase. A test
 * installs a save and remote values, moves the level or the clock, and then reads buttons, popups
 * and countdown texts. Paid steps go through the store sheet and the claim popup with the helpers
 * of the base fixture. The tables check which tier, chain or wave is chosen for a given save and
 * configuration.
 */
#include <fmt/core.h>

#include "contracts/coins.h"
#include "contracts/level_data.h"
#include "contracts/starter_pack.h"
#include "engine/scene/scenes.h"
#include "features/sales/endless_sale.h"
#include "features/sales/ui/bundles_scroll_hz.h"
#include "flows/store_test.h"
#include "ui/widgets/horizontal_scroll_snap.h"

namespace boltara {
namespace {

class SalesTest : public StoreTest {
 protected:
  // A null configuration takes one sale out, so that its popup and button cannot get in the way of
  // the other.
  static constexpr const char* kOnlyStarter =
      R"({"remote": {"values": {"scriptable_endless_Sale": null}}})";
  static constexpr const char* kOnlyEndless =
      R"({"remote": {"values": {"scriptable_starter_pack": null}}})";

  static IEndlessSaleService& Sale() { return IEndlessSaleService::Service(); }
  void Away(int seconds) {
    Do("away", Json::Object({{"seconds", seconds}}));
    // Lets more than a second pass, so that a countdown in seconds has moved on before it is read.
    Wait(1.1);
  }
  // Steps count from 1, so step 1 is element 0 of the packs. The index and the paid flag are read
  // before the tap, because the tap moves the sale on. Only a paid step passes through the store
  // sheet and a claim popup.
  void TakeStep() {
    const int step = Sale().PackIndexELS();
    const bool isPaid = Sale().GetPacks()[step - 1].isIAP;
    // The first card is the one at the top left.
    Do("tap", Json::Object({{"x", 315}, {"y", 930}}));
    if (isPaid) {
      Pay();
      Collect();
    }
    Wait(4);
    ASSERT_EQ(Sale().PackIndexELS(), step + 1);
  }
};

TEST_F(SalesTest, TheStarterPackOpensInTwoSessionsAndRunsOutAfterADay) {
  Install(R"({"level": 11})", kOnlyStarter);
  Wait(2);
  EXPECT_FALSE(HasButton("btnStarterPack"));
  ILevelPersistentDataService::Service().SetLevel(12);
  Wait(0.1);
  EXPECT_TRUE(HasButton("btnStarterPack"));

  Boot({}, Json::Parse(kOnlyStarter));
  ClosePopup(kStarter);
  Boot({}, Json::Parse(kOnlyStarter));
  Wait(3);
  // The pack has opened by itself in the session where level 12 was reached or the one after; from
  // here on it waits for a tap.
  EXPECT_FALSE(HasPopup(kStarter));

  Tap("btnStarterPack");
  WaitForText("23h 59m");
  // This is 86100 of the day's 86400 seconds. About 5 minutes remain, less the seconds already
  // played, and the text then runs down to 4m 45s.
  Away(23 * 3600 + 3300);
  WaitForText("4m 45s");
  // Runs past the end while the popup is open: it stays with 0s until it is closed.
  Away(3600);
  EXPECT_TRUE(HasText("0s "));
  ClosePopup(kStarter);
  ILevelPersistentDataService::Service().SetLevel(13);
  Wait(0.1);
  EXPECT_FALSE(HasButton("btnStarterPack"));
}

TEST_F(SalesTest, TheStarterPackOpensByItselfAndGoesWhenBought) {
  Install(R"({"level": 12, "coin": 0})", kOnlyStarter);
  ClosePopup(kStarter);
  Boot({}, Json::Parse(kOnlyStarter));
  Tap("btnPurchase", kStarter);
  Pay();
  Collect();

  EXPECT_EQ(Coins(), 1000);
  EXPECT_FALSE(HasPopup(kStarter));
  EXPECT_FALSE(HasButton("btnStarterPack"));
}

// A tier of 0 stands for no saved starter pack. The small packs are purchases of coin_pack_1 in
// the history: with two of them a spend of 4 gives tier 2, while 5 without any gives tier 3. The
// chain changes at a spend of 10 in these rows, and is the third at 30.
TEST_F(SalesTest, SpendChoosesTheTierTheChainAndTheSpecialOffer) {
  const struct {
    int level, spend, smallPacks, tier, chain;
  } cases[] = {{12, 0, 0, 1, 1}, {12, 2, 1, 1, 1},  {12, 4, 2, 2, 1}, {12, 5, 0, 3, 1},
               {13, 9, 0, 4, 1}, {12, 10, 0, 4, 2}, {13, 30, 0, 0, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spend);
    Json history = Json::Array();
    for (int i = 0; i < c.smallPacks; ++i) history.Push(Json::Object({{"idPack", "coin_pack_1"}}));
    Install(fmt::format(R"({{"level": {}, "iapValue": {}, "Purchase_History": {}}})", c.level,
                        c.spend, history.Dump()));

    const std::string starter = Pref("StarterPack");
    EXPECT_EQ(starter.empty() ? 0 : Json::Parse(starter)["packIndex"].AsInt(), c.tier);
    EXPECT_EQ(Json::Parse(Pref("EndlessSale"))["scriptIndex"], c.chain);
    IShopService::Service().ShowPopupShop();
    Wait(1);
    EXPECT_EQ(HasText("Special Offer"), c.spend == 0);
  }
}

// Starts and ends pair up by position, and a date without its partner is ignored. In the third row
// only the wave from 1 to 2 is complete, and it is long over; in the fourth the wave from 1 to
// 1772880000 is still running.
TEST_F(SalesTest, TheEndlessSaleRunsOnlyInsideACompleteWave) {
  // The clock stands just after 1772877600.
  const struct {
    const char* waves;
    bool runs;
  } cases[] = {{R"("startWaves": [1, 1772870000], "endWaves": [2, 1772880000])", true},
               {R"("startWaves": [1, 1772879000], "endWaves": [2, 1772880000])", false},
               {R"("startWaves": [1], "endWaves": [2, 1772880000])", false},
               {R"("startWaves": [1, 2], "endWaves": [1772880000])", true},
               {R"("startWaves": null)", false}};
  for (const auto& c : cases) {
    Install(R"({"level": 12, "EndlessSale": {"packIndex": -7}})",
            fmt::format(R"({{"remote": {{"values": {{"scriptable_endless_Sale": {{{}}}}}}}}})",
                        c.waves));
    EXPECT_EQ(Sale().IsActiveELS(), c.runs) << c.waves;
  }
}

TEST_F(SalesTest, TheEndlessSaleUnlocksStepByStepAndStartsAgainWhenFinished) {
  Install(R"({"level": 12, "coin": 0})", kOnlyEndless);
  Tap("btnPurchase", kEndless);
  Wait(1);
  // The tapped step is still locked, so no store sheet may open.
  EXPECT_FALSE(HasButton("btnBuy"));
  EXPECT_FALSE(HasText("$6.99"));

  int coins = 0;
  // Goes over a copy, since taking steps changes the sale from which the packs come.
  for (const EndlessSalePack& step : EndlessSaleChain(Sale().GetPacks())) {
    for (const GameRewardData& reward : step.rewards) {
      if (reward.type == ERewardType::COIN) coins += reward.amount;
    }
    // An ASSERT inside a helper leaves only the helper. Without this wrapper the loop would go on
    // from a step that was never taken.
    ASSERT_NO_FATAL_FAILURE(TakeStep());
    EXPECT_EQ(Coins(), coins);
  }
  EXPECT_TRUE(HasText("All claimed!"));
  ClosePopup(kEndless);
  EXPECT_FALSE(HasButton("btnEndlessSale"));

  // Now in the chain of those who have spent, with a countdown of its own.
  Do("clock", Json::Object({{"seconds", Sale().TimeRemainELS() - 100}}));
  ILevelPersistentDataService::Service().SetLevel(13);
  Tap("btnEndlessSale");
  WaitForText("$4.99");
  EXPECT_FALSE(HasText("All claimed!"));
  // The clock stands 100 seconds before the end, so 90 are left about ten seconds later. Going
  // away for 200 passes the end.
  WaitForText("1m 30s");
  Away(200);
  ClosePopup(kEndless);
  EXPECT_FALSE(HasButton("btnEndlessSale"));
}

TEST_F(SalesTest, TheCarouselTurnsUnlessHeldAndDropsWhatIsBought) {
  Install(R"({"level": 10, "StarterPack_Cheat": true})",
          R"({"attribution": {"campaign": "organic"},
              "remote": {"values": {"scriptable_starter_pack": {"LevelUnlock": 10}}}})");
  PlayUntilStuck();
  WaitForText("Keep Up Offer");
  const Ref<HorizontalScrollSnap> pager = Scenes::Find<BundlesScrollHZ>()->pager;
  const auto pageAfter = [&](double seconds) {
    Wait(seconds);
    return pager->CurrentScreen();
  };
  // With two pages the carousel shows the second after 6 seconds and is back at the first after
  // 13. A finger held down for 8 seconds keeps it where it is.
  EXPECT_EQ(pageAfter(4), 0);
  EXPECT_EQ(pageAfter(2), 1);
  EXPECT_EQ(pageAfter(7), 0);

  // Input counts y from the top and the node from the bottom, so the position is taken from the
  // screen height of 2340.
  const Json finger = Json::Object({{"x", 540}, {"y", 2340 - pager->GetNode().Position().y}});
  Do("down", finger);
  EXPECT_EQ(pageAfter(8), 0);
  Do("up", finger);
  EXPECT_EQ(pageAfter(6), 1);

  Tap("btnPurchase", "PopupOfferRevive");
  Pay();
  Collect();
  Wait(8);
  EXPECT_FALSE(IStarterPackService::Service().IsActiveSPack());
  EXPECT_FALSE(HasText("Starter Pack"));
  EXPECT_TRUE(HasText("Keep Up Offer"));
}

}  // namespace

}  // namespace boltara
