/*
 * Plays the running game through its buttons and popups to check how boosters are unlocked, used,
 * bought and interrupted. Most tests boot on a prepared save, act, wait for an effect to start and
 * finish, and then compare the saved stock, the board and the analytics events. The save is the
 * state that the steps share: a plain Boot() restarts on what the last run wrote, which is how the
 * tests show that something was kept or was not granted twice. Helpers that tap need a booted
 * level first, and those that aim need the hammer's hint on screen.
 */
#include <algorithm>

#include "board/boxes/box.h"
#include "board/boxes/box_slot.h"
#include "board/contracts/box_services.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "contracts/diversity.h"
#include "contracts/game_controller.h"
#include "contracts/monetisation.h"
#include "contracts/scene_flow.h"
#include "engine/scene/scenes.h"
#include "features/boosters/game_booster_collector.h"
#include "features/boosters/ui/button_booster.h"
#include "features/boosters/ui/purchase_popups.h"
#include "features/coins/ui/button_coin.h"
#include "flows/game_test.h"
#include "framework/prefs/saved_count.h"
#include "ui/app.h"

namespace boltara {

namespace {

const std::string kBoosters[] = {"Drill", "Hammer", "Broom", "Magnet"};
const std::string kHammerHint = "Tap a part to break it!";

class BoostersTest : public GameTest {
 protected:
  // Level 10 has every booster unlocked, and starts without the home screen.
  void BootWithStock(const char* stock, const char* coins = "100.0") {
    Json prefs = Json::Object({{"level", "10"}, {"coin", coins}, {"live_system_left", "5"}});
    for (const std::string& booster : kBoosters) prefs.Set("booster_amount_" + booster, stock);
    Boot(prefs);
  }

  std::string Stock(const std::string& booster) { return Pref("booster_amount_" + booster); }
  static IBoosterService& Boosters() { return Services::Get<IBoosterService>(); }
  static IHolesTempService& Row() { return IHolesTempService::Service(); }
  static size_t Parts() { return Services::Get<Level>().Obstacles().size(); }

  // The start must be seen before the end. A tap does not put the booster to work in the same
  // instant, so waiting for the end alone could succeed before anything had begun.
  void WaitForEffect() {
    WaitUntil("the effect", [] { return Boosters().IsUsingBooster(); });
    WaitUntil("its end", [] { return !Boosters().IsUsingBooster(); });
  }

  // Screws that no box wants.
  static void Park(int count) {
    // Only a screw that really moved lowers the count, so Park(3) goes on past refusals until
    // three are in the row. Too few movable screws leave the count above zero and fail the
    // assertion, which ends this helper but not the test that called it.
    for (const Ref<Dovez>& screw : Services::Get<Level>().Screws()) {
      if (count > 0 && screw && screw->State() == DovezState::Idle && !screw->CanMoveBox()) {
        count -= screw->TryMoveTemp();
      }
    }
    ASSERT_EQ(count, 0);
  }

  // Behind most screws lies the part that they hold.
  void TapAPart() {
    // The positions come from one look taken before the first tap. A tap that hits no part leaves
    // the hint up, and the next idle screw is tried; the hint's disappearance is the sign that the
    // hammer took its target.
    const Json look = Look();
    for (const Json& screw : look["board"]["screws"].Items()) {
      if (screw["state"] != "Idle") continue;
      Do("tap", Json::Object({{"x", screw["x"]}, {"y", screw["y"]}}));
      if (!HasText(kHammerHint)) return;
    }
  }

  void AimTheHammer() {
    Tap("btnHammer");
    WaitForText(kHammerHint);
  }

  // The placements of the uses that analytics heard of; a change of stock has none.
  std::vector<std::string> Uses() const {
    std::vector<std::string> placements;
    for (const Json& event : Events("booster_track")) {
      if (event["placement"].IsString()) placements.push_back(event["placement"].AsString());
    }
    return placements;
  }
};

TEST(BoosterCoinPrice, RoundsHalvesToEvenAndTamesWildValues) {
  // Halves go to the even neighbour: 5 * 0.5 = 2.5 gives 2, while 7 * 0.5 = 3.5 gives 4. A
  // negative rate ends at 0, and 50 * 1e30 stops at one billion instead of overflowing the int.
  const struct {
    int price;
    float rate;
    int coins;
  } cases[] = {
      {100, 1.25f, 125}, {5, 0.5f, 2}, {7, 0.5f, 4}, {50, -1, 0}, {50, 1e30f, 1'000'000'000}};
  for (const auto& c : cases) EXPECT_EQ(BoosterCoinPrice(c.price, c.rate), c.coins) << c.rate;
}

TEST_F(BoostersTest, EachUnlocksOnceWithItsPopupBonusAndGuidedUse) {
  const std::pair<const char*, std::string> unlocks[] = {
      {"3", "Drill"}, {"5", "Broom"}, {"7", "Hammer"}, {"9", "Magnet"}};
  for (const auto& [level, booster] : unlocks) {
    SCOPED_TRACE(booster);
    Boot(Json::Object({{"level", level}}));
    WaitForText(booster);
    Tap("btnClaim", "PopupBoosterUnlocked");
    WaitUntil("the guide", [this] { return HasButton("gameBoosterTutorialButton"); });
    // Read from the service, so the test holds for whatever bonus is configured: the claim brings
    // the stock to it, and the guided use takes one away.
    const int bonus = IBoosterBonusTut::Service().GetBoosterBonusTut();
    EXPECT_EQ(Stock(booster), std::to_string(bonus));
    EXPECT_FALSE(HasButton("btnPause"));
    // The broom needs something to sweep, so its guide alone starts with screws in the row.
    EXPECT_EQ(Row().IsCacheEmpty(), booster != "Broom");

    Tap("gameBoosterTutorialButton");
    Wait(0.1);
    // The guide's button only arms the hammer, which then waits for a part. The other three act
    // without a target.
    if (booster == "Hammer") TapAPart();
    WaitForEffect();
    EXPECT_EQ(Stock(booster), std::to_string(bonus - 1));
    EXPECT_EQ(Uses(), std::vector<std::string>{"tutorial"});
    EXPECT_TRUE(HasButton("btnPause"));

    // A restart on the same save, where the claimed popup must not come back.
    Boot();
    Wait(1);
    EXPECT_FALSE(HasPopup("PopupBoosterUnlocked"));
  }
}

TEST_F(BoostersTest, AFailedUnlockStillLetsTheLevelStart) {
  Boot(Json::Object({{"level", "3"}}));
  WaitForPopup("PopupBoosterUnlocked");
  // Removed only once the popup is up, so that the failure falls inside the claim and not in the
  // boot.
  Services::Unset<IBoosterCollector>();
  Tap("btnClaim");

  Tap("btnPause");
  // The claim reports exactly one error, and the level's start is still the first level event.
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(Events("level_track").at(0)["action_name"], "_start");
}

TEST_F(BoostersTest, EachWorksAndCostsOne) {
  BootWithStock("2");
  Tap("btnDrill");
  WaitForEffect();
  EXPECT_EQ(Row().GetFreeHoleCount(), 5);
  EXPECT_FALSE(HasButton("btnDrill")) << "no hole is left to drill";
  EXPECT_FALSE(HasButton("btnBroom")) << "nothing to sweep";

  // Three parked screws give the broom its work. The row has five holes since the drill, so all
  // five are free again once it is swept.
  Park(3);
  Tap("btnBroom");
  WaitForEffect();
  EXPECT_EQ(Row().GetFreeHoleCount(), 5);

  // A Ref turns false when its object is destroyed, which lets the wait below watch the filled box
  // go.
  const Ref<Box> box = IBoxCreatorService::Service().GetSlot(0)->LinkBox();
  Tap("btnMagnet");
  WaitForEffect();
  WaitUntil("the full box to leave", [&] { return !box; });

  Wait(3);
  const size_t parts = Parts();
  AimTheHammer();
  // A tap beside the board breaks nothing and leaves the hammer armed, so the next tap can still
  // use it. The stock check at the end shows that the miss cost nothing.
  Do("tap", Json::Object({{"x", 5}, {"y", 300}}));
  Wait(1);
  EXPECT_EQ(Parts(), parts);
  TapAPart();
  WaitForEffect();
  EXPECT_LT(Parts(), parts);

  for (const std::string& booster : kBoosters) EXPECT_EQ(Stock(booster), "1") << booster;
  EXPECT_EQ(Uses(), std::vector<std::string>(4, "consume"));
}

TEST_F(BoostersTest, TheMagnetLeavesAStarForTheHoleOfItsShape) {
  BootWithStock("1");
  const Box& box = *IBoxCreatorService::Service().GetSlot(0)->LinkBox();
  // The star has the colour of the open box, so its shape is the only reason for the magnet to
  // pass it over.
  const Ref<Dovez> star = Services::Get<Level>().GetRandomDovez(box.Color());
  star->SetShape(EDovezShape::Star);
  Tap("btnMagnet");
  WaitForEffect();
  // The reference is empty if the magnet took the screw away, so this has to hold before the state
  // is read.
  ASSERT_TRUE(star);
  EXPECT_EQ(star->State(), DovezState::Idle);
}

TEST_F(BoostersTest, WithNoneInStockItIsSoldForCoinsOrAnAdvertisement) {
  BootWithStock("0", "60.0");
  Tap("btnMagnet");
  Tap("btnCoin", "PopupBooster");
  // The 60 coins pay for exactly one magnet and are gone at once, while the stock rises only when
  // the flying booster lands.
  EXPECT_EQ(Pref("coin"), "0.0");
  EXPECT_EQ(Stock("Magnet"), "0") << "not before it lands";
  WaitUntil("the landing", [this] { return Stock("Magnet") == "1"; });

  // An advertisement pays for one immediate use: the hole opens and the stock stays at 0. The
  // magnet bought above was stocked but not used, so "ads" is the single use on record.
  Tap("btnDrill");
  Tap("btnAds", "PopupBooster");
  WatchAdvertisement();
  WaitForEffect();
  EXPECT_TRUE(Row().IsFullHoleUnlocked());
  EXPECT_EQ(Stock("Drill"), "0");
  EXPECT_EQ(Uses(), std::vector<std::string>{"ads"});

  Tap("btnHammer");
  Tap("btnCoin", "PopupBooster");
  Wait(3);
  // With no coins left the purchase opens the shop and keeps the offer beneath it, hence two
  // popups.
  EXPECT_EQ(Look()["popups"].Items().size(), 2u) << "the shop, over the offer";
  EXPECT_EQ(Stock("Hammer"), "0");
}

// A save may hold counts that the game never makes. They read as the nearest that it makes: the
// counter shows that, a drill is bought from it, and its button shows what was bought.
TEST_F(BoostersTest, SavedCountsBeyondWhatTheGameMakesReadAsTheNearestItMakes) {
  const struct {
    const char* coins;
    const char* drills;
    int shown;
    bool buys;
  } cases[] = {{"100.0", "-10", 100, true},
               {"9223372036854775807", "0", kMaxCount, true},
               {"1e30", "-2147483648", kMaxCount, true},
               {"-50.0", "0", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} coins, {} drills", c.coins, c.drills));
    // Parse puts numbers in the save, where the other tests store these counts as text.
    Boot(Json::Object({{"level", "10"},
                       {"coin", Json::Parse(c.coins)},
                       {"booster_amount_Drill", Json::Parse(c.drills)},
                       {"live_system_left", "5"}}));
    WaitForPlay();
    const std::vector<ButtonBooster*> buttons = Scenes::FindAll<ButtonBooster>();
    // The search compares boosterType through each pointer and yields an iterator to a pointer,
    // hence the double dereference below.
    const auto found = std::ranges::find(buttons, eBoosterType::Drill, &ButtonBooster::boosterType);
    ASSERT_NE(found, buttons.end());
    const ButtonBooster& drill = **found;
    // The raw saved texts, kept to show that a refused purchase does not rewrite them, not even
    // the coins of -50.0.
    const std::string coins = Pref("coin"), drills = Stock("Drill");
    EXPECT_EQ(Scenes::Find<ButtonCoin>()->txtCoin->GetText(), std::to_string(c.shown));
    EXPECT_TRUE(drill.containerPlus->IsActiveSelf()) << "offered for sale";
    EXPECT_FALSE(drill.containerAmount->IsActiveSelf());

    Tap("btnDrill");
    WaitForPopup("PopupBooster");
    const int price =
        std::stoi(IPopupContainer::Service().GetPopup<PopupBooster>()->txtCoinPrice->GetText());
    Tap("btnCoin", "PopupBooster");
    if (!c.buys) {
      WaitForPopup("PopupShop");
      EXPECT_EQ(Pref("coin"), coins) << "nothing paid";
      EXPECT_EQ(Stock("Drill"), drills);
      continue;
    }
    WaitUntil("the landing", [this] { return Stock("Drill") == "1"; });
    // The price comes off the count as shown, not as saved: a save of 1e30 is left with kMaxCount
    // minus the price, and that ordinary number is what gets written back.
    EXPECT_EQ(ICoinService::Service().GetCoin(), c.shown - price);
    EXPECT_EQ(Pref("coin"), fmt::format("{}.0", c.shown - price));
    EXPECT_TRUE(drill.containerAmount->IsActiveSelf());
    EXPECT_EQ(drill.txtAmount->GetText(), "1");
  }
}

TEST_F(BoostersTest, APurchaseIsCreditedOnceWhateverCutsItsFlightShort) {
  // Each cuts in right after the payment, while the booster is still in flight. The last one runs
  // a second collection on the object that outlives scenes.
  const std::pair<const char*, Action> interruptions[] = {
      {"the scene changes", [] { App::GoHome(); }},
      {"the app closes", [this] { Boot(); }},
      {"another starts", [] {
         Scenes::KeepAlive().Run(
             IBoosterCollector::Service().CollectBooster(eBoosterType::Broom, 2, "test"));
       }}};
  for (const auto& [what, interrupt] : interruptions) {
    BootWithStock("0");
    Tap("btnDrill");
    Tap("btnCoin");
    interrupt();
    // Time enough for a second credit to show, if there were one. The restart after it checks that
    // the purchase is not handed out again from the save.
    Wait(4);
    EXPECT_EQ(Stock("Drill"), "1") << what;
    Boot();
    EXPECT_EQ(Stock("Drill"), "1") << what;
  }
  // The last round began with no brooms, so these two come from the collection that interrupted
  // the drill, and they outlived the restart as well.
  EXPECT_EQ(Stock("Broom"), "2");

  // As a run that was killed leaves it.
  Boot(Json::Object(
      {{"booster_pending", R"([{"type": "Drill", "amount": 3, "placement": "test"}])"}}));
  // One drill bought in the last round and the three still pending make four. The emptied entry
  // below keeps a further start from adding them again.
  EXPECT_EQ(Stock("Drill"), "4");
  EXPECT_EQ(Pref("booster_pending"), "");
}

TEST_F(BoostersTest, AnExtraBoxIsSoldOnceEvenWhenAReviveOpensItsSlot) {
  BootWithStock("0", "300.0");
  IBoxCreatorService& boxes = IBoxCreatorService::Service();
  Services::Get<IDiversityService>().SwitchScript(EDiversityType::iap, false);
  Tap("BoxSlot2");
  Tap("btnCoin", "PopupAddBox");
  WaitUntil("the slot", [&] { return boxes.GetSlot(2)->IsUnlocked(); });
  // One extra box costs 90 of the 300 coins.
  EXPECT_EQ(Pref("coin"), "210.0");

  Tap("BoxSlot3");
  WaitUntil("the offer", [this] { return HasButton("btnCoin", "PopupAddBox"); });
  // Opens the slot by the other route while its offer is still up. The offer has to close, or the
  // player could pay for a box already there.
  boxes.AddMoreBox();
  Wait(1);
  EXPECT_FALSE(HasPopup("PopupAddBox"));
}

TEST_F(BoostersTest, ARowThatFillsUpWaitsForTheBoosterAtWork) {
  BootWithStock("1");
  Tap("btnDrill");
  // Parked while the drill is still at work. The hole that it opens leaves room, so the level
  // plays on.
  Park(4);
  WaitForEffect();
  Wait(1);
  EXPECT_EQ(Look()["state"], "Playing");

  AimTheHammer();
  // This screw takes the last free hole, but an armed hammer counts as a booster at work, so no
  // revive is offered while it waits.
  Park(1);
  Wait(3);
  EXPECT_FALSE(HasPopup("PopupOfferRevive"));
}

TEST_F(BoostersTest, TheWaitingHammerIgnoresTapsOnAPopupAndGivesWayToAWin) {
  BootWithStock("1");
  const size_t parts = Parts();
  AimTheHammer();
  Tap("btnPause");
  Wait(1);
  for (int y = 600; y < 1500; y += 100) {
    // Pressed and dragged off, so that no button of the popup is clicked.
    Drag({540, y}, {5, 5}, 2);
  }
  Wait(2);
  EXPECT_EQ(Parts(), parts);
  EXPECT_TRUE(Boosters().IsUsingBooster());

  // Winning must release the waiting hammer, which otherwise would still count as in use behind
  // the popup.
  IGameController::Service().Win();
  WaitForPopup("PopupWin");
  EXPECT_FALSE(Boosters().IsUsingBooster());
}

TEST_F(BoostersTest, LeavingInTheMiddleOfAnEffectLeavesNothingBehind) {
  // Each booster is started at most twice, so nine of each cannot run out.
  BootWithStock("9");
  for (const std::string& booster : kBoosters) {
    for (const bool closesApp : {false, true}) {
      SCOPED_TRACE(booster);
      // Gives the broom something to sweep; with an empty row its button is not there.
      Park(1);
      Tap("btn" + booster);
      // The hammer is left in both of its stages: still aiming when the level changes, and
      // striking when the app closes.
      if (booster == "Hammer" && closesApp) TapAPart();
      Wait(0.3);
      if (closesApp) {
        Boot();
      } else {
        // Waiting for the old level to be destroyed keeps WaitForPlay from being satisfied by the
        // level that is being left.
        const Ref<Level> level = Services::Get<Level>();
        Scenes::KeepAlive().Run(App::Main().PlayLevel(10));
        WaitUntil("the scene to go", [&] { return !level; });
        WaitForPlay();
      }
      EXPECT_FALSE(Boosters().IsUsingBooster());
      EXPECT_TRUE(HasButton("btnPause"));
    }
  }
}

}  // namespace

}  // namespace boltara
