/*
 * Runs short visits to the game in which a player wins, buys or collects something, by tapping
 * buttons that are looked up by name and view. Errands pairs each name and level with a pointer to
 * the member function that plays it. SaveFor must come before the errand's function, on the same
 * object: it returns the save to start from and leaves the showcase in _showcase, where
 * RunShowcase reads it. OnGainBegins and OnGainIsSure enclose each gain, and a subclass that
 * overrides them learns when a reward may first arrive and when it must be there.
 */
#include "stress/errands.h"

#include <algorithm>

#include "app/features.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "features/profile/ui/profile_item.h"

namespace boltara {
namespace {

constexpr int kOrdinaryLevel = 12;
constexpr int kHardLevelWithRatingPrompt = 15;
// A button may act only once its popup has gone.
constexpr double kSecondsForAButtonToAct = 0.5;
// The frog, sold for coins.
constexpr int kAvatarForCoins = 6;

}  // namespace

std::vector<ErrandsTest::Errand> ErrandsTest::Errands() {
  // WinAndRate differs from Win only in its level; both play through WinAndClaim.
  std::vector<Errand> errands{{"Win", kOrdinaryLevel, &ErrandsTest::WinAndClaim},
                              {"WinAndRate", kHardLevelWithRatingPrompt, &ErrandsTest::WinAndClaim},
                              {"WinAndMultiply", kOrdinaryLevel, &ErrandsTest::WinAndMultiply},
                              {"GiftCode", kOrdinaryLevel, &ErrandsTest::RedeemGiftCode},
                              {"Shop", kOrdinaryLevel, &ErrandsTest::BuyInShop},
                              {"StarterPack", kOrdinaryLevel, &ErrandsTest::BuyStarterPack},
                              {"EndlessSale", kOrdinaryLevel, &ErrandsTest::TakeFreeStepOfSale},
                              {"Booster", kOrdinaryLevel, &ErrandsTest::BuyBooster},
                              {"Lives", kOrdinaryLevel, &ErrandsTest::RefillLives},
                              {"Community", kOrdinaryLevel, &ErrandsTest::JoinCommunity},
                              {"Avatar", kOrdinaryLevel, &ErrandsTest::BuyAvatar}};
  for (const ShowcaseErrand& errand : FeatureShowcase().errands) {
    // The entry borrows the name's characters and the errand's address, so it must not outlive the
    // showcase data they point into.
    errands.push_back({errand.name.c_str(), errand.level, &ErrandsTest::RunShowcase, &errand});
  }
  return errands;
}

Json ErrandsTest::SaveFor(const Errand& errand) {
  Json save = Json::Object({{"level", errand.level},
                            {"coin", 1000},
                            {"booster_amount_Magnet", 0},
                            {"live_system_left", 2},
                            {"live_system_last_auto_refill_time", R"("2026-03-07T10:00:00Z")"}});
  // Assigned even when null, so that an object used for several errands drops the showcase of the
  // one before.
  _showcase = errand.showcase;
  withEvents = _showcase != nullptr;
  if (!_showcase) return save;
  // Without a clock of its own, an errand leaves `now` as it stands, which may be the time that an
  // earlier errand set.
  if (_showcase->now) now = *_showcase->now;
  // These go in after the general values above, so that a feature can put its own in their place.
  for (const auto& [key, value] : _showcase->prefs.Members()) save.Set(key, value);
  return save;
}

void ErrandsTest::CollectEverything() {
  FindWayOut();
  Wait(2);
}

void ErrandsTest::StartLevel() {
  Tap("btnPlay");
  WaitForPlay();
}

void ErrandsTest::Gain(const std::string& button, const std::string& view, double seconds) {
  WaitUntil(button, [&] { return HasButton(button, view); });
  // Told before the tap, because the reward may arrive at any moment from the tap on.
  OnGainBegins();
  Tap(button, view);
  // The default of 0 seconds waits 0.5; a step that asks for 2 waits 2.
  Wait(std::max(kSecondsForAButtonToAct, seconds));
  OnGainIsSure();
}

// It is the player's as soon as any popup says so.
void ErrandsTest::Win() {
  StartLevel();
  OnGainBegins();
  PlayToWin();
  OnGainIsSure();
}

void ErrandsTest::WinAndClaim() {
  Win();
  Wait(2);
}

// Tells of two gains: Win encloses the first, and the advertisement brings the second.
void ErrandsTest::WinAndMultiply() {
  Win();
  Tap("adButton", "PopupWin");
  OnGainBegins();
  WatchAdvertisement();
  OnGainIsSure();
}

void ErrandsTest::RedeemGiftCode() {
  for (const char* button : {"btnSetting", "btnGiftCode", "inputField"}) Tap(button);
  Do("type", Json::Object({{"text", "WELCOME"}}));
  Gain("btnClaim", "PopupGiftCode");
}

void ErrandsTest::BuyInShop() {
  Tap("btnCoinShop");
  Wait(1);
  TapIn("coin_pack_1", "btnPurchase");
  Gain("btnBuy", "StoreSheet");
}

void ErrandsTest::BuyStarterPack() {
  Tap("btnStarterPack");
  Tap("btnPurchase", kStarter);
  Gain("btnBuy", "StoreSheet");
}

void ErrandsTest::TakeFreeStepOfSale() {
  Tap("btnEndlessSale");
  Wait(1.5);
  Gain("_BtnCollect", kEndless);
}

void ErrandsTest::BuyBooster() {
  StartLevel();
  // SaveFor gives the player no magnets, so this tap leads to PopupBooster, where one is bought.
  Tap("btnMagnet");
  Gain("btnCoin", "PopupBooster");
}

void ErrandsTest::RefillLives() {
  Tap("btnLives");
  Gain("btnCoin", "LiveSystem_PopupRefillLiveOffer");
}

// The button acts at once, and its coins are the player's from then on, although they are shown
// only later: the player is away in the browser meanwhile.
void ErrandsTest::JoinCommunity() {
  Tap("btnSetting");
  OnGainBegins();
  Tap("btnJoinWithUs", "PopupSetting");
  OnGainIsSure();
}

void ErrandsTest::BuyAvatar() {
  Tap("_BtnProfile");
  Wait(1);
  for (const ProfileItem* cell : Scenes::FindAll<ProfileItem>()) {
    if (cell->kind != ProfileItemKind::Avatar || cell->Id() != kAvatarForCoins) continue;
    const Vec3 centre = cell->GetNode().Position();
    // The node's y is turned over for the tap: at a screen height of 1920, a centre at 1500 is
    // tapped at 420.
    Do("tap", Json::Object({{"x", centre.x}, {"y", Screen::Size().y - centre.y}}));
  }
  Gain("_BtnUnlockByCoin", "Profile_Popup_Main");
}

// Needs an errand that has a showcase, since _showcase is used without a test for null.
void ErrandsTest::RunShowcase() {
  using Kind = ShowcaseStep::Kind;
  for (const ShowcaseStep& step : _showcase->steps) {
    // A step's name may be a text or a popup; Await ends on whichever shows first.
    const auto shown = [&] { return HasText(step.name) || HasPopup(step.name); };
    switch (step.kind) {
      case Kind::Tap:
        Tap(step.name, step.view);
        break;
      case Kind::TapIn:
        // TapIn takes the enclosing item first and the button second, the reverse of Tap's order.
        TapIn(step.view, step.name);
        break;
      case Kind::Gain:
        Gain(step.name, step.view, step.seconds);
        break;
      case Kind::Await:
        WaitUntil(step.name, shown);
        break;
      case Kind::Wait:
        Wait(step.seconds);
        break;
      case Kind::Play:
        StartLevel();
        break;
      case Kind::Win:
        Win();
        break;
      case Kind::GetStuck:
        PlayUntilStuck();
        break;
      case Kind::WatchAd:
        OnGainBegins();
        WatchAdvertisement();
        OnGainIsSure();
        break;
      case Kind::Start:
      case Kind::Stage:
        throw std::invalid_argument("an errand starts from its save, and only touches");
    }
  }
}

}  // namespace boltara
