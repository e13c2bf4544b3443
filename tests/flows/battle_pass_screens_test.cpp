/*
 * Runs the booted game through the battle pass's screens: season popups, shop offers, purchase,
 * premium reveal, quit warning and the payout at a season's end. The tests set the clock and saved
 * preferences first, because Boot starts the game from them, then act by tapping named buttons or
 * calling services. What happened is read back from three places: the screen's texts and buttons,
 * the pass service, and the saved preferences. The fixture's helpers wait for popups to come and
 * go between steps, so a check does not run against a screen still changing.
 */
#include <cmath>
#include <map>

#include <fmt/core.h>

#include "contracts/battle_pass.h"
#include "contracts/coins.h"
#include "contracts/game_controller.h"
#include "contracts/level_data.h"
#include "contracts/lives.h"
#include "contracts/profile.h"
#include "engine/json/json_convert.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "features/battle_pass/ui/bp_end_popups.h"
#include "features/battle_pass/ui/bp_popups.h"
#include "features/battle_pass/ui/bp_purchase_popups.h"
#include "features/battle_pass/ui/bp_shop.h"
#include "features/battle_pass/ui/bp_ui_center.h"
#include "flows/game_test.h"
#include "framework/helpers/time_helpers.h"
#include "ui/buttons/v_button.h"

namespace boltara::BattlePass {
namespace {

const DateTime kJune10{2027, 6, 10, 10, 0, 0, DateTimeKind::Utc};
constexpr const char* kPurchase = "BP_Popup_DovezPassLives";
constexpr const char* kVip = "BP_Popup_Vip";
// The shipped track's step 0 pays the pass's own avatar, and a frame lent for the season.
constexpr int kPassAvatar = 11, kPassFrame = 7;
// The keys of the top step.
constexpr int kTopScore = 215;

class BattlePassScreensTest : public GameTest {
 protected:
  // Both values must be in place before Boot. With awake empty a level 25 player gets no season at
  // all, and a test that needs another date assigns now ahead of its own Boot or StartSeason.
  BattlePassScreensTest() {
    awake = {"scriptable_bp"};
    now = kJune10;
  }

  static IBattlePassService& Pass() { return IBattlePassService::Service(); }
  // Looks the popup up by its class, not by the name that the waits use. PackPrice dereferences
  // the result unchecked, so the popup has to be showing by then.
  template <class T>
  static T* Popup() {
    return IPopupContainer::Service().GetPopup<T>();
  }

  // On the home screen with a season that began at the start of the test.
  // The home screen introduces it, and its track follows.
  void StartSeason(Json prefs = Json::Object()) {
    // Level 25 is past the unlock level of 20, so the season starts during Boot. With isTutorial
    // false the track does not open its how-it-works popup, which would stand in the way of the
    // closing taps below.
    Boot(prefs.Set("level", 25).Set("BattlePass", R"({"isTutorial": false})"));
    ASSERT_TRUE(Pass().IsActive());
    // The order is the one in which the game shows them. Both must be gone before a test goes on,
    // or they would lie over the home screen's buttons and the popups opened next.
    for (const char* popup : {"BP_Popup_Start", "BP_Popup_Main"}) {
      WaitForPopup(popup);
      Wait(1);
      ClosePopup(popup);
    }
  }
  // The offer's second member is a callback run when the purchase succeeds; an empty offer leaves
  // it unset.
  void OpenPurchase(PassOfferData offer) {
    BattlePassUICenter::Open<BP_Popup_DovezPassLives>(std::move(offer));
    WaitForPopup(kPurchase);
    Wait(1);
  }
  // Changes how the simulated store behaves while the game runs, so one test can hold an answer
  // back and release it later.
  void PatchStore(const char* settings) {
    PatchServices(Json::Object({{"store", Json::Parse(settings)}}));
  }
  void Pay() { Tap("btnBuy", "StoreSheet"); }
  void ClosePopup(const std::string& type) {
    Tap("btnClose", type);
    WaitGone(type);
  }
  // Reads the label from the popup object itself, since a price on the screen does not tell which
  // pack it belongs to. A number other than 1 reads pack 2.
  std::string PackPrice(int pack) {
    BP_Popup_DovezPassLives& popup = *Popup<BP_Popup_DovezPassLives>();
    return (pack == 1 ? popup._PricePack1 : popup._PricePack2)->GetText();
  }
  void WaitGone(const std::string& type) {
    WaitUntil("the end of " + type, [&] { return !HasPopup(type); });
  }

  void OpenShop() {
    IShopService::Service().ShowPopupShop();
    WaitForPopup("PopupShop");
    Wait(1);
  }
  // The shop's bundle of the pass, and the pass's page of the sales carousel.
  static bool BundleShown() {
    // Find gives null when the scene has no such component, and a bundle that exists may still be
    // hidden by itself or by a parent, so both are checked.
    const BPInShop* holder = Scenes::Find<BPInShop>();
    return holder && holder->GetNode().IsActiveInHierarchy();
  }
  bool PageShown() { return HasText("See"); }
  // The shop shows two offers that lead to the same purchase popup. Finding the component by type
  // and tapping at its button's position makes sure that the intended one is used.
  template <class TOffer>
  void TapOffer() {
    const TOffer* offer = Scenes::Find<TOffer>();
    // The ASSERT macros return from the enclosing function without a value, which is why this
    // helper is void and hands nothing back.
    ASSERT_NE(offer, nullptr);
    const Vec3 at = offer->_BtnActivate->GetNode().Position();
    // Node positions count y upward from the bottom, touches downward from the top. On a screen
    // 2340 high, a button at y 340 is tapped at 2000.
    Do("tap", Json::Object({{"x", at.x}, {"y", Screen::Size().y - at.y}}));
    WaitForPopup(kPurchase);
    Wait(1);
  }
  // Expects the purchase popup to be open and returns once the reveal has gone. The claim on the
  // reveal is part of the flow, because that is where step 0's premium prize is granted.
  void BuyAndClaim(const char* pack) {
    Tap(pack, kPurchase);
    Pay();
    WaitForPopup(kVip);
    Wait(2);
    Tap("btnClaim", kVip);
    WaitGone(kVip);
  }
};

// The month that remote configuration themes is counted in UTC, wherever the phone is; its season
// is drawn in the theme's own look from the start popup on.
TEST_F(BattlePassScreensTest, ASummerSeasonWearsTheSummerLookInItsUtcMonth) {
  // The third case tells UTC from local time: 02:00 UTC on 1 July is 19:00 on 30 June in Los
  // Angeles, so a month taken from the phone's date would give the ordinary look. The last case is
  // June by either calendar.
  const struct {
    const char* zone;
    DateTime now;
    bool summer;
  } cases[] = {
      {"UTC", {2027, 7, 10, 10, 0, 0, DateTimeKind::Utc}, true},
      {"Pacific/Auckland", {2027, 7, 10, 10, 0, 0, DateTimeKind::Utc}, true},
      {"America/Los_Angeles", {2027, 7, 1, 2, 0, 0, DateTimeKind::Utc}, true},  // June there
      {"Pacific/Auckland", {2027, 6, 27, 14, 0, 0, DateTimeKind::Utc}, false},  // the 28th
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", c.zone, c.now.ToIso()));
    // Without a fresh save the season of the previous case would carry over, theme included, and
    // the new zone and clock would decide nothing.
    EraseSave();
    LiveIn(c.zone);
    now = c.now;
    Boot(Json::Object({{"level", 25}, {"BattlePass", R"({"isTutorial": false})"}}));
    for (const char* popup : {"BP_Popup_Start", "BP_Popup_Main"}) {
      WaitForPopup(popup);
      Wait(1);
      EXPECT_EQ(HasText("Summer Pass"), c.summer) << popup;
      EXPECT_EQ(HasText("Battle Pass"), !c.summer) << popup;
      ClosePopup(popup);
    }
  }
}

// Every popup of a summer season comes in the summer look. One that the theme lacks is asked for
// under its themed key first, which the popup stack logs, and then shows in the ordinary look.
TEST_F(BattlePassScreensTest, EveryPopupOfASummerSeasonWearsItsLookOrLogsThatItHasNone) {
  now = {2027, 7, 10, 10, 0, 0, DateTimeKind::Utc};
  StartSeason();
  ASSERT_EQ(Pass().Type(), BattlePassType::Summer);
  // The popup's node is named after the key it was loaded under, so the name tells which look was
  // used. It has to be read before HideAll, while the popup is still on the stack, and hiding it
  // leaves the next popup alone there.
  const auto shownUnder = [this](const std::string& type) {
    WaitForPopup(type);
    Wait(1);
    const std::string key = IPopupContainer::Service().ActivePopups().back()->GetNode().Name();
    IPopupContainer::Service().HideAll();
    WaitGone(type);
    return key;
  };
  // For BP_Popup_Vip this gives Summer/BP_Popup_Vip_Summer.
  const auto summer = [](const std::string& type) { return "Summer/" + type + "_Summer"; };
  BattlePassUICenter::Open<BP_Popup_DovezPassLives>({});
  EXPECT_EQ(shownUnder(kPurchase), summer(kPurchase));
  BattlePassUICenter::Open<BP_Popup_Vip>();
  EXPECT_EQ(shownUnder(kVip), summer(kVip));
  BattlePassUICenter::Open<BP_Popup_BonusBank>({{GameRewardFactory::CreateCoinRewardData(50)}});
  EXPECT_EQ(shownUnder("BP_Popup_BonusBank"), summer("BP_Popup_BonusBank"));
  BattlePassUICenter::Open<BP_Popup_WarningLose>({ELosePopupType::Quit, {}});
  EXPECT_EQ(shownUnder("BP_Popup_WarningLose"), summer("BP_Popup_WarningLose"));
  // Proves that the four popups above loaded without a fallback, so the single error expected
  // below can come only from BP_Popup_DovezPass.
  EXPECT_TRUE(TakeErrors().empty());

  BattlePassUICenter::Open<BP_Popup_DovezPass>({});
  EXPECT_EQ(shownUnder("BP_Popup_DovezPass"), "BP_Popup_DovezPass");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Popup prefab not found key: " +
                                                   summer("BP_Popup_DovezPass")});
}

// Premium bought from the shop's bundle takes the pass off both places in the shop, and its popup
// opened again sells nothing.
TEST_F(BattlePassScreensTest, TheShopSellsPremiumOnceFromItsBundle) {
  StartSeason();
  OpenShop();
  EXPECT_TRUE(BundleShown());
  EXPECT_TRUE(PageShown());
  TapOffer<BPBundle>();
  BuyAndClaim("_BtnPack1");
  ASSERT_TRUE(Pass().IsPremium());
  EXPECT_TRUE(HasPopup("PopupShop"));
  EXPECT_FALSE(BundleShown());
  EXPECT_FALSE(PageShown()) << "the carousel is laid out again";

  OpenPurchase({true, {}});
  EXPECT_FALSE(HasButton("_BtnPack1", kPurchase));
  EXPECT_FALSE(HasButton("_BtnPack2", kPurchase));
  EXPECT_TRUE(HasText("Owned"));
  EXPECT_FALSE(HasText("SALE")) << "nor is it on sale";
  ClosePopup(kPurchase);
  // Closing without a purchase must not play the reveal a second time, even though the player is
  // premium.
  EXPECT_FALSE(HasPopup(kVip));
}

// A season that starts while the shop is open brings both offers in; the carousel's page sells
// the same premium and goes with it.
TEST_F(BattlePassScreensTest, ASeasonStartFillsTheOpenShopAndItsCarouselPageSellsPremiumOnce) {
  // One level below the unlock, so the shop opens with no season to sell.
  Boot(Json::Object({{"level", 19}, {"BattlePass", R"({"isTutorial": false})"}}));
  OpenShop();
  EXPECT_FALSE(BundleShown());
  EXPECT_FALSE(PageShown());

  // Raising the level through the service starts the season without playing a level, which keeps
  // the shop open throughout.
  ILevelPersistentDataService::Service().SetLevel(25);
  Wait(1);
  ASSERT_TRUE(Pass().IsActive());
  EXPECT_TRUE(BundleShown());
  EXPECT_TRUE(PageShown());

  TapOffer<BPOffer>();
  BuyAndClaim("_BtnPack2");
  // Pack 2 adds two steps to a season that stood at step 0.
  EXPECT_EQ(Pass().GetLevelCurrent(), 2);
  EXPECT_FALSE(BundleShown());
  EXPECT_FALSE(PageShown());
}

// Follows one purchase from price labels to prizes: the popup must offer the sale product, the
// store must record that same product, and the reveal's claim must then grant step 0's avatar and
// frame.
TEST_F(BattlePassScreensTest, PackTwoOnSaleClimbsTwoStepsAndTheRevealGrantsAndWearsStepZero) {
  StartSeason();
  int bought = 0;
  OpenPurchase({true, [&bought] { ++bought; }});
  EXPECT_EQ(PackPrice(1), "$4.99");
  EXPECT_EQ(PackPrice(2), "$7.99") << "the sale's product";
  EXPECT_TRUE(HasText("$12.99")) << "the regular price, struck through";
  EXPECT_TRUE(HasText("1d 23h"));
  // Under both packs the sale's countdown read as the season's end.
  std::map<std::string, Vec2> at;
  // Positions are keyed by the text itself, so a text shown twice keeps the last place. A missing
  // text makes at() throw, which fails the test.
  for (const Json& text : Look()["texts"].Items()) {
    at[text["text"].AsString()] = {text["x"].AsDouble(), text["y"].AsDouble()};
  }
  const Vec2 countdown = at.at("1d 23h");
  EXPECT_LT(std::abs(countdown.x - at.at("Premium+").x), std::abs(countdown.x - at.at("Premium").x))
      << "on the pack on sale";
  // In these coordinates y grows downward, so the smaller value is the higher one.
  EXPECT_LT(countdown.y, at.at("$12.99").y) << "above its prices";

  Tap("_BtnPack2", kPurchase);
  Pay();
  WaitForPopup(kVip);
  WaitGone(kPurchase);
  EXPECT_EQ(bought, 1);
  EXPECT_TRUE(Pass().IsPremium());
  EXPECT_EQ(Pass().GetLevelCurrent(), 2);
  // Premium lifts the limit from the usual 5 lives.
  EXPECT_EQ(Services::Get<IMaxLiveConfig>().GetMaxLive(), 8);
  EXPECT_TRUE(Pref("Purchase_History").find("battle_pass_2_sale") != std::string::npos);

  Wait(2);
  Tap("btnClaim", kVip);
  WaitGone(kVip);
  EXPECT_TRUE(Pass().IsCollectedRw(0, true));
  const IProfileService& profile = IProfileService::Service();
  EXPECT_EQ(profile.IdAvatar(), kPassAvatar);
  EXPECT_EQ(profile.IdFrame(), kPassFrame);
  EXPECT_TRUE(profile.IsContainFrameTemporary(kPassFrame));
  EXPECT_EQ(profile.GetTemporaryFrameTimeLeft(kPassFrame), Pass().GetTimeRemain())
      << "lent for the rest of the season";
}

// The store may answer after the popup has gone; the purchase still counts, and the reveal follows
// one made from the shop.
TEST_F(BattlePassScreensTest, AFailedPurchaseKeepsThePopupAndALateOneStillActivates) {
  StartSeason();
  int bought = 0;
  OpenPurchase({true, [&bought] { ++bought; }});
  Tap("_BtnPack1", kPurchase);
  Tap("btnCancel", "StoreSheet");
  WaitForText("Purchase failed");
  EXPECT_TRUE(HasPopup(kPurchase));
  EXPECT_FALSE(Pass().IsPremium());
  Wait(1);

  // The answer must be held back before the tap, so that the popup can be closed with the purchase
  // still pending. Switching to ok afterwards releases it with no popup left to receive it.
  PatchStore(R"({"answer": "never"})");
  Tap("_BtnPack1", kPurchase);
  Pay();
  ClosePopup(kPurchase);
  PatchStore(R"({"answer": "ok"})");
  WaitForPopup(kVip);
  EXPECT_TRUE(Pass().IsPremium());
  EXPECT_EQ(Pass().GetLevelCurrent(), 0) << "pack 1 adds no steps";
  // The cancelled attempt did not run the callback, and the late success ran it once although its
  // popup had closed.
  EXPECT_EQ(bought, 1);
}

// The choice between sale and regular product is made when the popup opens, so the test opens it
// once just before the sale ends and once after.
TEST_F(BattlePassScreensTest, TheSaleCountdownStopsAtNothingAndTheNextShowingSellsTheRegularPack) {
  StartSeason();
  const double saleLeft =
      (Pass().GetTimeSaleUltimatePack() - DateTimeExtension::Now()).TotalSeconds();
  // Leaves three seconds of sale: with 172000 seconds to go the clock skips 171997. The popup
  // opens inside that margin and chooses the sale product, then the waits of one and four seconds
  // carry it past the end.
  Do("clock", Json::Object({{"seconds", saleLeft - 3}}));
  OpenPurchase({});
  Wait(4);
  EXPECT_TRUE(HasText("0s "));
  EXPECT_EQ(PackPrice(2), "$7.99") << "the products stay as the showing chose them";
  ClosePopup(kPurchase);

  OpenPurchase({});
  EXPECT_EQ(PackPrice(2), "$12.99");
  EXPECT_FALSE(HasText("0s "));
}

// Above the track's last rewarded step a level's keys are worth a warning of their own.
TEST_F(BattlePassScreensTest, QuittingOnTheBankStepsWarnsAndADismissedWarningStaysInTheLevel) {
  StartSeason(Json::Object({{"live_system_infinity_time", 0}}));
  // Step 33 takes 130 keys and the top step 215, so 150 lands among the bank's steps, short of the
  // top.
  Pass().AddScore(150);
  ASSERT_GT(Pass().GetLevelCurrent(), Pass().LevelMlsMax());
  Tap("btnPlay");
  WaitForPlay();
  // A level counts as lost only after a move. Each try reads the board afresh and taps the first
  // screw that is free, until the game reports the move.
  WaitUntil("a move", [this] {
    for (const Json& screw : Look()["board"]["screws"].Items()) {
      if (!screw["tappable"].AsBool() || screw["blocked"].AsBool()) continue;
      Do("tap", Json::Object({{"x", screw["x"]}, {"y", screw["y"]}}));
      break;
    }
    return IGameController::Service().IsFirstMove();
  });
  const auto quit = [this] {
    Tap("btnPause");
    Tap("btnHome", "PopupPause");
    Tap("btnQuit", "PopupWarningLose_Live");
    WaitForPopup("BP_Popup_WarningLose");
    Wait(1);
  };
  quit();
  EXPECT_TRUE(HasButton("btnQuit", "BP_Popup_WarningLose"));
  EXPECT_FALSE(HasButton("btnReplay", "BP_Popup_WarningLose"));
  ClosePopup("BP_Popup_WarningLose");
  Wait(1);
  EXPECT_EQ(Look()["state"], "Playing");

  // The second quit shows that dismissing the warning did not use it up. Confirming it leaves the
  // level, and the score below shows that the keys already earned are kept.
  quit();
  Tap("btnQuit", "BP_Popup_WarningLose");
  WaitForMenu();
  EXPECT_EQ(Pass().GetScore(), 150);
}

// The bank and what was left are owed as the season is confirmed, so that a kill while they are
// shown loses neither.
TEST_F(BattlePassScreensTest, AnEndedSeasonPaysItsBankThenWhatWasLeftThenStartsTheNext) {
  // The free list starts at 1 and the premium list at 0, which leaves exactly one prize unclaimed:
  // step 0's free one.
  std::vector<int> free, premium;
  for (int step = 1; step <= 50; ++step) free.push_back(step);
  for (int step = 0; step <= 50; ++step) premium.push_back(step);
  const Json june = Json::Object({{"isActive", true},
                                  {"isPremium", true},
                                  {"isBPWorked", true},
                                  {"endDate", 1814227140},
                                  {"score", kTopScore},
                                  {"claimedRewardLevelsFree", ToJson(free)},
                                  {"claimedRewardLevelsPremium", ToJson(premium)},
                                  {"isTutorial", false}});
  // The saved endDate is 28 June, 23:59 UTC, so on 1 July the season is already over when the game
  // boots.
  now = {2027, 7, 1, 10, 0, 0, DateTimeKind::Utc};
  Boot(Json::Object({{"level", 25}, {"coin", 100}, {"BattlePass", june.Dump()}}));
  Wait(2);
  ASSERT_TRUE(Pass().IsNotConfirmedCompleted()) << "June ended at the first look";
  ASSERT_TRUE(Pass().BonusBankValid());

  WaitForPopup("BP_Popup_End");
  Tap("_BtnContinue", "BP_Popup_End");
  WaitForPopup("BP_Popup_BonusBank");
  EXPECT_TRUE(Pass().IsActive()) << "July's season began at the confirmation";
  EXPECT_EQ(Pass().GetScore(), 0);
  EXPECT_EQ(Pass().Type(), BattlePassType::Summer);
  // Read while the bank popup is still up and nothing has been collected: both payments are
  // already saved, in the order in which they will be shown.
  const Json owed = Json::Parse(Pref("owed_rewards"));
  ASSERT_EQ(owed.Items().size(), 2u) << owed.Dump();
  EXPECT_EQ(owed.Items()[0]["placement"], "bp_bonus_bank");
  EXPECT_EQ(owed.Items()[0]["rewards"].Items()[0]["amount"].AsInt(), 1000);
  EXPECT_EQ(owed.Items()[1]["rewards"].Items()[0]["amount"].AsInt(), 50) << "step 0's free coins";
  EXPECT_TRUE(IPopupContainer::Service().IsBusy());

  Tap("btnCollect", "BP_Popup_BonusBank");
  WaitForText(kClaimTitle);
  Tap("btnCollect", "PopupClaimReward");
  WaitForPopup("BP_Popup_Start");
  EXPECT_EQ(Coins(), 100 + 1000 + 50);
  // Each debt leaves the list as it is paid, so a restart from here would not pay it again.
  EXPECT_EQ(Pref("owed_rewards"), "[]");
  // This is 28 July, 23:59 UTC, 2592000 seconds or 30 days after June's end.
  EXPECT_EQ(Json::Parse(Pref("BattlePass"))["endDate"].AsLong(), 1816819140);
  // Premium belonged to June, so its extra lives end with it.
  EXPECT_EQ(Services::Get<IMaxLiveConfig>().GetMaxLive(), 5);
}

}  // namespace
}  // namespace boltara::BattlePass
