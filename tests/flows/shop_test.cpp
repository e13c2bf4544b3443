/*
 * Buys products through the shop, the sale popups and the offer to remove ads, with a store whose
 * answer each test can set. After a purchase the tests compare coins, the purchase history, the
 * analytics events and what a later start finds in the save. One test buys nothing and holds the
 * catalogue against what the offers promise. Another records the save files frame by frame and
 * starts the game from each recorded state.
 */
#include <fmt/core.h>
#include <filesystem>
#include <set>

#include "contracts/ads.h"
#include "contracts/coins.h"
#include "contracts/diversity.h"
#include "contracts/game_controller.h"
#include "contracts/remove_ads_offer.h"
#include "engine/assets/files.h"
#include "engine/scene/scenes.h"
#include "features/battle_pass/bp_config.h"
#include "features/sales/endless_sale_config.h"
#include "features/sales/starter_pack_config.h"
#include "features/shop/catalogue.h"
#include "features/shop/iap_reward_dictionary.h"
#include "features/shop/ui/iap_pack.h"
#include "flows/store_test.h"
#include "framework/config/configs.h"
#include "platform/platform.h"
#include "platform/purchase_store.h"

namespace boltara {
namespace {

using Texts = std::vector<std::string>;

class ShopTest : public StoreTest {
 protected:
  static constexpr const char* kInLevel = R"({"level": 10, "coin": 100})";

  // Flattens each event to its action and placement, a space, then its product and error, as in
  // "_purchase_error_shop coin_pack_1UserCancelled". Absent fields count as empty text, which is
  // why "_show_shop " ends in a space.
  Texts PurchaseActions() const {
    Texts actions;
    for (const Json& record : Events("iap_track")) {
      actions.push_back(record["action_name"].Or("") + record["placement"].Or("") + " " +
                        record["product_id"].Or("") + record["error_message"].Or(""));
    }
    return actions;
  }
};

TEST_F(ShopTest, EveryProductIsPricedAndGrantsWhatItsOfferShows) {
  Install(kInLevel);
  const auto grants = [](const std::string& sku) {
    return Ref(IIapRewardDictionary::Service().GetRewardData(sku))->Rewards();
  };
  // The season pass pays its own products, with premium.
  const auto& pass =
      Configs::Get<BattlePass::BattlePassConfig>(BattlePass::BattlePassConfig::CONFIG_NAME);
  const std::set<std::string> passProducts{pass.dovezPack, pass.dovezPack2, pass.dovezPack3};
  for (const IIapConfig* product : Services::Get<IIapSetting>().GetIapConfigs()) {
    if (passProducts.contains(product->GetSku())) {
      // These must have no entry at all, or a purchase could be paid out by the dictionary as well
      // as by the pass.
      EXPECT_EQ(IIapRewardDictionary::Service().GetRewardData(product->GetSku()), nullptr);
    } else {
      EXPECT_FALSE(grants(product->GetSku()).empty());
    }
    EXPECT_EQ(Platform::Get().store->FindProduct(product->GetSku())->priceText,
              product->GetDefaultPriceStringInDollar());
  }

  std::set<std::string> offered;
  // Checks that a pack grants exactly the rewards it shows, in the same order. The insert reports
  // false for a product already seen, so no two of the offers checked here may share one.
  const auto expectHonest = [&](const auto& pack) {
    EXPECT_EQ(grants(CatalogueEntry(pack.iap).GetSku()), pack.rewards) << pack.iap;
    EXPECT_TRUE(offered.insert(pack.iap).second) << pack.iap;
  };
  for (int tier = 1; tier <= 4; ++tier)
    expectHonest(Services::Get<IStarterPackConfig>().GetPack(tier));
  const IEndlessSaleConfig& sale = Services::Get<IEndlessSaleConfig>();
  for (const EndlessSaleChain& chain : {sale.Packs_1(), sale.Packs_2(), sale.Packs_3()}) {
    for (int id = 1; const EndlessSalePack& step : chain) {
      // Ids have to run 1, 2, 3 without gaps in each chain, because the saved step number is used
      // as a position in it. Free steps have no product to compare.
      EXPECT_EQ(step.id, id++);
      if (step.isIAP) expectHonest(step);
    }
  }
  // The second reward of this offer is half an hour of endless lives, given in seconds.
  EXPECT_EQ(grants("keep_up_offer").at(1), (GameRewardData{ERewardType::INFINITY_LIVE, 1800}));
}

TEST_F(ShopTest, ACoinPackIsCancelledDeclinedAndThenBoughtOnce) {
  Install(kInLevel, R"({"store": {"prices": {"coin_pack_1": 2.5}, "currency": "EUR",
                                  "price_text": "{price} EUR", "decline_message": "!"}})");
  // Asking for 101 with 100 in hand fails and opens the shop, which is how the test gets there.
  EXPECT_FALSE(ICoinService::Service().CheckCoinEnoughAndConsume(101, "test"));
  WaitForText("2.50 EUR");
  Wait(1);
  TapIn("coin_pack_1", "btnPurchase");
  Tap("btnCancel", "StoreSheet");
  WaitForText("Purchase failed");

  Wait(1);
  PatchStore(R"({"answer": "fail"})");
  TapIn("coin_pack_1", "btnPurchase");
  Pay();
  Wait(1);
  // Neither the cancelled nor the declined attempt may leave a trace in the history.
  EXPECT_EQ(Pref("Purchase_History"), "");

  PatchStore(R"({"answer": "ok"})");
  TapIn("coin_pack_1", "btnPurchase");
  Pay();
  Collect();
  ClosePopup("PopupShop");

  EXPECT_EQ(Coins(), 600);
  // The save counts 2 for this pack although the store asked 2.50 EUR. The attribution journal
  // further down does follow the store: 2.5 * 0.65 is 1.625, reported with the currency EUR.
  EXPECT_EQ(Pref("iapValue"), "2.0");
  // Compares only the beginning, as the entry goes on with fields that this test does not fix.
  EXPECT_TRUE(Pref("Purchase_History").starts_with(R"([{"idPack":"coin_pack_1","price":2,)"));
  EXPECT_EQ(Services::Get<IDiversityService>().GetCurrentScriptType(), EDiversityType::purchased);
  const std::string click = "_click_button_iap_shop coin_pack_1";
  // Three clicks end in a cancel, a decline and one success, in that order. The "!" is the decline
  // message set above.
  EXPECT_EQ(PurchaseActions(),
            (Texts{"_show_shop ", click, "_purchase_error_shop coin_pack_1UserCancelled", click,
                   "_purchase_error_shop coin_pack_1!", click, "_purchase_success_shop coin_pack_1",
                   "_end_shop "}));
  const Json revenue = Journal("attribution").back();
  EXPECT_NEAR(revenue["revenue"].AsDouble(), 2.5 * 0.65, 1e-6);
  EXPECT_EQ(revenue["currency"], "EUR");
  EXPECT_EQ(revenue["purchase_token"], "token-local-1");
}

TEST_F(ShopTest, APendingPurchaseOutlivesItsButtonAndCannotBePaidTwice) {
  Install(kInLevel);
  ICoinService::Service().CheckCoinEnoughAndConsume(101, "test");
  PatchStore(R"({"answer": "never"})");
  TapIn("coin_pack_2", "btnPurchase");
  Pay();
  Wait(1);
  // The first payment is still unanswered, so a second attempt at the same product has to be
  // refused.
  TapIn("coin_pack_2", "btnPurchase");
  WaitForText("Purchase failed");
  ClosePopup("PopupShop");

  // The answer arrives after the shop has closed, and the claim must open all the same. The
  // balance of 1500 is the 100 at the start plus one pack of 1400.
  PatchStore(R"({"answer": "ok"})");
  Collect();
  EXPECT_EQ(Coins(), 1500);
}

// The files of the running game are what a kill would leave. Each state that they pass through,
// frame by frame, is started again and played to its end.
TEST_F(ShopTest, AKillAtAnyFrameNeitherLosesNorDoublesAPurchase) {
  // The columns give the step of the endless sale before and after, the coins gained and the
  // purchases counted. The last row takes a free step, so nothing is paid and no purchase is
  // counted.
  const struct {
    const char *popup, *button;
    int step, coins, stepAfter, purchases;
  } cases[] = {{"PopupShop", "btnPurchase", 1, 500, 1, 1},
               {kStarter, "btnPurchase", 1, 1000, 1, 1},
               {kEndless, "btnPurchase", 2, 600, 3, 1},
               {kEndless, "_BtnCollect", 4, 50, 5, 0}};
  // SQLite keeps recent commits in the write-ahead log until they are moved to the main file, so
  // one file without the other is not a whole save.
  const Texts files{data.Path() + "/prefs.db", data.Path() + "/prefs.db-wal"};

  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} at step {}", c.popup, c.step));
    // Both sales are active in the save for each case, so a case also shows that the sale it does
    // not touch stays as it was.
    Install(fmt::format(R"({{"level": 12, "coin": 100, "booster_amount_Drill": 0,
        "StarterPack_FirstActive": false, "StarterPack_SessionFirstActive": -9,
        "StarterPack": {{"isActivated": true, "endDate": 1772900000, "packIndex": 1}},
        "EndlessSale": {{"endDate": 1772900000, "packIndex": {}}}}})",
                        c.step));
    const std::string popup = c.popup;
    Tap(popup == kStarter   ? "btnStarterPack"
        : popup == kEndless ? "btnEndlessSale"
                            : "btnCoinShop");
    Wait(1.5);
    popup == "PopupShop" ? TapIn("coin_pack_1", c.button) : Tap(c.button, popup);
    if (c.purchases > 0) Pay();

    // Recording starts after the tap and the payment, so even the first state has to lead to the
    // full reward.
    std::vector<Texts> states;
    for (int frame = 0; frame < 300; ++frame) {
      const Texts state{ReadFile(files[0]).value(), ReadFile(files[1]).value()};
      // Keeps a state only when it differs from the one before, which spares a boot for each frame
      // in which nothing was written.
      if (states.empty() || state != states.back()) states.push_back(state);
      // Every tenth frame taps Collect if the button is there; otherwise the game simply goes one
      // step on.
      frame % 10 == 0 && HasButton("btnCollect") ? Tap("btnCollect") : driver->Step();
    }
    ASSERT_EQ(Coins(), 100 + c.coins);
    // With fewer states there would be hardly any moment between payment and grant to test.
    ASSERT_GE(states.size(), 3u);
    // Taken from the run without a kill, as the measure for each replay.
    const std::string drills = Pref("booster_amount_Drill");

    for (const Texts& state : states) {
      // The game has to let go of its files before they are replaced.
      Stop();
      ASSERT_TRUE(WriteFile(files[0], state[0]) && WriteFile(files[1], state[1]));
      Boot();
      Wait(1);
      // Whether a claim is still open depends on the state: one saved before the grant offers it
      // again, one saved after it must not.
      if (HasPopup("PopupClaimReward")) Collect();
      EXPECT_FALSE(HasPopup("PopupClaimReward"));
      EXPECT_EQ(Coins(), 100 + c.coins);
      EXPECT_EQ(Pref("booster_amount_Drill"), drills);
      EXPECT_EQ(Pref("iapCount"), c.purchases > 0 ? "1" : "");
      EXPECT_EQ(IEndlessSaleService::Service().PackIndexELS(), c.stepAfter);
      EXPECT_EQ(IStarterPackService::Service().IsActiveSPack(), popup != kStarter);
    }
  }
}

TEST_F(ShopTest, RemovingAdsTakesAwayItsButtonAndTheAdvertisementsForGood) {
  // The base fixture turns the sales on, so this has to come before Install boots the game.
  withSales = false;
  Install(R"({"level": 20})");
  Tap("btnRemoveAds");
  Tap("btnPurchase", "PopupRemoveAds");
  Tap("btnCancel", "StoreSheet");
  Wait(1);
  Tap("btnPurchase", "PopupRemoveAds");
  Pay();
  Collect();
  EXPECT_FALSE(HasPopup("PopupRemoveAds"));
  EXPECT_FALSE(HasButton("btnRemoveAds"));
  EXPECT_EQ(PurchaseActions().at(4), "_purchase_success_home remove_ads");

  Boot();
  EXPECT_FALSE(HasButton("btnRemoveAds"));
  Tap("btnPlay");
  WaitForPlay();
  // Ends the waiting time between ads, so that only the purchase can be the reason why no
  // interstitial may show.
  IAdsService::Service().ForceDoneAdsInterval();
  EXPECT_FALSE(IAdsService::Service().CanShowInterstitial());
  EXPECT_FALSE(HasButton("btnExpand", "Banner"));
}

TEST_F(ShopTest, RemovingAdsIsOfferedOnceBeforeTheSecondInterstitial) {
  Install(R"({"level": 7})",
          R"({"remote": {"values": {"diversity_ads": {"show_popup_remove_ads": true}}}})");
  const auto isDue = [] { return IFirstTimeShowPopupRemoveAdsService::Service().CanShowPopup(); };
  const auto winWithAnInterstitialDue = [this] {
    Wait(5);
    IAdsService::Service().ForceDoneAdsInterval();
    IGameController::Service().Win();
    Tap("claimButton", "PopupWin");
  };
  // The first win shows a plain interstitial and no offer. At the second the offer comes first,
  // and because it is bought the interstitial that was due must not follow.
  winWithAnInterstitialDue();
  Tap("btnClose", "Advertisement");
  WaitForPlay();
  EXPECT_FALSE(isDue());

  winWithAnInterstitialDue();
  Tap("btnPurchase", "PopupRemoveAds");
  EXPECT_FALSE(isDue());
  Pay();
  Wait(5);
  EXPECT_FALSE(HasButton("btnClose", "Advertisement"));
  Collect();
  EXPECT_EQ(Pref("first_time_show_popup_remove_ads"), "true");
}

// Level 9 lacks the master bundle that level 10 has in variant 0; the other variants are tried at
// level 10. The names are joined as the packs are found in the scene, so their order counts as
// well.
TEST_F(ShopTest, TheBundlesFollowTheRemoteTrialAndTheLevel) {
  const struct {
    int level, variant;
    const char* bundles;
  } cases[] = {{9, 0, "beginner builder "},
               {10, 0, "beginner builder master "},
               {10, 1, "special workshop legend "},
               {10, 2, "workshop legend "},
               {10, 3, "beginner workshop legend "}};
  for (const auto& c : cases) {
    Install(fmt::format(R"({{"level": {}}})", c.level),
            fmt::format(R"({{"remote": {{"values": {{"test_bundle": {}}}}}}})", c.variant));
    IShopService::Service().ShowPopupShop();
    Wait(0.1);
    std::string shown;
    for (const IapPackBase* pack : Scenes::FindAll<IapPackBase>()) {
      const std::string sku = pack->GetIapConfig()->GetSku();
      // Drops everything up to the first underscore, so "bundle_master" adds "master ".
      if (sku.starts_with("bundle_")) shown += sku.substr(sku.find('_') + 1) + " ";
    }
    EXPECT_EQ(shown, c.bundles);
  }
}

}  // namespace

}  // namespace boltara
