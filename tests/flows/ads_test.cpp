/*
 * Checks when advertisements may appear and what the game does around them, by booting it with a
 * chosen level and scripted service answers. A test asks for an advertisement through the service
 * or plays until one is due, closes or watches it, and then reads the journal, the log and the
 * tracked events. Many tests share one counting callback to see whether the game was allowed to go
 * on. The timing checks depend on the moment of the last advertisement, so added waits can change
 * their results.
 */
#include "contracts/ads.h"
#include "contracts/game_controller.h"
#include "contracts/level_data.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "features/ads/disable_on_remove_ads.h"
#include "flows/game_test.h"
#include "ostra/service/ad_static.h"
#include "ui/popups/popups.h"

namespace boltara {
namespace {

using Texts = std::vector<std::string>;

class AdsTest : public GameTest {
 protected:
  void BootAtLevel(const char* level, const Json& services = {}) {
    Boot(Json::Object({{"level", level}}), services);
  }
  static Json Remote(const char* key, const char* value) {
    return Serving(Json::Object({{key, value}}));
  }
  static IAdsService& Ads() { return IAdsService::Service(); }

  void SetFill(bool fill) {
    PatchServices(Json::Object({{"ads", Json::Object({{"fill", fill}})}}));
  }
  // Waits for a moment on the game's clock, not for a span, so time already spent on booting
  // counts towards it.
  void WaitUntilSecond(double second) { Wait(second - Time::Now()); }
  void CloseAdvertisement() {
    Tap("btnClose", "Advertisement");
    Wait(0.5);
  }
  bool HasBanner() { return HasButton("btnExpand", "Banner"); }

  // Whole seconds from the unit's first load to each.
  std::vector<int> LoadTimes(const char* unit) const {
    std::vector<int> times;
    int firstFrame = -1;
    for (const Json& entry : Journal("ads")) {
      if (entry["call"] != "load" || entry["unit"] != unit) continue;
      if (firstFrame < 0) firstFrame = entry["frame"].AsInt();
      // Sixty frames make a second and the remainder is dropped: a load 135 frames after the first
      // is listed as 2.
      times.push_back((entry["frame"].AsInt() - firstFrame) / 60);
    }
    return times;
  }
  Texts ShownUnits() const {
    Texts units;
    for (const Json& entry : Journal("ads")) {
      if (entry["call"] == "show") units.push_back(entry["unit"].AsString());
    }
    return units;
  }
  Texts InterstitialValues(const char* event, const char* parameter) const {
    Texts values;
    for (const Json& record : Events(event)) {
      if (record["ad_format"] == "Interstitial") values.push_back(record[parameter].Or(""));
    }
    return values;
  }

  // Never reset within a test, so expectations after several requests are running totals.
  int calls = 0;
  Action count = [this] { ++calls; };
};

TEST_F(AdsTest, AWinIsFollowedByTheNoticeAndATrackedInterstitial) {
  BootAtLevel("8");
  WaitUntilSecond(90);
  IGameController::Service().Win();
  Tap("claimButton", "PopupWin");
  WaitUntil("the notice", [] {
    const Node* notice = Scenes::Root("Service")->Find("AdsBreak");
    return notice->GetInChildren<Text>() != nullptr;
  });
  // The notice comes before the advertisement, so at this moment nothing may have been shown.
  EXPECT_TRUE(ShownUnits().empty());
  CloseAdvertisement();
  Wait(1);

  // Two loads surround one show. The second "opportunity" stands before "show_end" because the
  // next load begins while the first advertisement is still open.
  EXPECT_EQ(InterstitialValues("ad_track", "action_name"),
            (Texts{"opportunity", "sdk_success", "load_success", "show_success", "opportunity",
                   "show_end", "sdk_success", "load_success"}));
  EXPECT_EQ(InterstitialValues("paid_ad_impression", "placement"), Texts{"next_level"});
  EXPECT_EQ(InterstitialValues("ad_impression", "placement"), Texts{"next_level"});
}

TEST_F(AdsTest, InterstitialsWaitForTheLevelAndTheInterval) {
  BootAtLevel("5");
  WaitUntilSecond(90);
  Ads().ShowInterstitial("next_level", count);
  EXPECT_EQ(Logged("Show Inter Fail: level not enough"), 1);

  ILevelPersistentDataService::Service().SetLevel(6);
  Ads().ShowInterstitial("next_level", count);
  Wait(2);
  // This one call comes from the refusal at level 5: a refused request calls back so that play can
  // go on. The advertisement now open calls back only once it is closed.
  EXPECT_EQ(calls, 1);
  CloseAdvertisement();
  EXPECT_EQ(calls, 2);

  // The interval is 90 seconds, counted from the showing and not from the closing: 179 is 89
  // seconds after 90 and is refused, while 1.1 seconds later the time is up.
  WaitUntilSecond(179);
  Ads().ShowInterstitial("next_level", count);
  EXPECT_EQ(Logged("Show Inter Fail: interval not enough: 89"), 1);
  EXPECT_EQ(calls, 3);
  Wait(1.1);
  EXPECT_TRUE(Ads().CanShowInterstitial());
}

TEST_F(AdsTest, SilentRemoteConfigurationEndsInTheDefaultProvider) {
  BootAtLevel("8", Json::Parse(R"({"remote": {"answer": "never"}})"));
  // The two moments enclose the timeout: at 19 seconds the game still waits for an answer, and by
  // 23 it has given up and taken the default provider.
  WaitUntilSecond(19);
  EXPECT_FALSE(Ads().IsRewardedReady());
  WaitUntilSecond(23);
  EXPECT_EQ(Logged("[Ads] Remote Config Timeout"), 1);
  EXPECT_EQ(ostra::AdStatic::Get().CurrentAdProvider, ostra::EAdProvider::MaxDefault);
  Ads().ShowRewarded("revive", count);
  WatchAdvertisement();
  EXPECT_EQ(calls, 1);
  for (const std::string& error : TakeErrors()) {
    EXPECT_TRUE(error.contains("update check cancelled")) << error;
  }
}

TEST_F(AdsTest, WithoutFillLoadsBackOffUntilItReturns) {
  BootAtLevel("8", Json::Parse(R"({"ads": {"fill": false}})"));
  WaitUntilSecond(40);
  // The last argument is the callback for failure, which must come at once when nothing is loaded.
  Ads().ShowRewarded("revive", {}, count);
  EXPECT_EQ(calls, 1);
  // Each wait doubles, from 2 to 64 seconds, which puts the chain at 0, 2, 6, 14, 30, 62 and 126.
  // The loads at 60 and 120 are those of the full minutes, and 124 is the one at 60 tried again
  // after 64 seconds.
  WaitUntilSecond(130);
  // The chain of retries, with the loads of each full minute and the first one's own retry.
  EXPECT_EQ(LoadTimes("android_rewarded"), (std::vector{0, 2, 6, 14, 30, 60, 62, 120, 124, 126}));

  SetFill(true);
  // A minute is long enough, whatever the back-off has grown to, because each full minute brings a
  // load of its own.
  WaitUntil("fill", [] { return Ads().IsRewardedReady(); }, 60);
}

TEST_F(AdsTest, ARewardedAdvertisementPaysOnceAndOnlyIfWatched) {
  BootAtLevel("8");
  Ads().ShowRewarded("revive", count);
  Wait(2);
  EXPECT_FALSE(HasButton("btnPause"));
  // Time spent away from the game must not count as watching, so closing after this minute pays
  // nothing.
  Do("away", Json::Object({{"seconds", 60}}));
  CloseAdvertisement();
  Wait(5);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(HasButton("btnPause"));

  Ads().ShowRewarded("revive", count);
  Wait(10);
  CloseAdvertisement();
  EXPECT_EQ(calls, 1);
}

TEST_F(AdsTest, APinchOnAnAdvertisementDoesNotReachTheBoard) {
  BootAtLevel("8");
  const auto pinch = [this] {
    const float before = Camera::Main()->FieldOfView();
    // The fingers move from 200 to 400 apart, which zooms in and narrows the field of view, so a
    // pinch that reaches the board returns a positive difference.
    for (const auto& [command, finger, x] : {std::tuple{"down", 0, 300},
                                             {"down", 1, 500},
                                             {"move", 1, 700},
                                             {"up", 1, 700},
                                             {"up", 0, 300}}) {
      Do(command, Json::Object({{"finger", finger}, {"x", x}, {"y", 1200}}));
    }
    return before - Camera::Main()->FieldOfView();
  };
  Ads().ShowRewarded("revive", {});
  Wait(0.5);
  EXPECT_EQ(pinch(), 0);

  CloseAdvertisement();
  EXPECT_GT(pinch(), 0);
}

TEST_F(AdsTest, TheBannerComesWithTheSixthLevel) {
  BootAtLevel("4");
  // The first win leads to level 5, still without a banner, and the second to level 6.
  for (const bool hasBanner : {false, true}) {
    IGameController::Service().Win();
    Tap("claimButton", "PopupWin");
    WaitForPlay();
    EXPECT_EQ(HasBanner(), hasBanner);
  }
}

TEST_F(AdsTest, RemoveAdsLeavesOnlyRewardedOnesForGood) {
  BootAtLevel("8");
  Ads().CheckShowBanner();
  EXPECT_TRUE(HasBanner());
  EXPECT_EQ(Ads().GetBannerHeight(), 150);
  const Ref<Node> offer = Scenes::KeepAlive().AddChild("offer");
  offer->Add<DisableOnRemoveAds>();
  Wait(0.1);
  IRemoveAdsService::Service().RemoveAds();
  Wait(0.1);
  // The reference turns false once its node is destroyed, which shows that the offer was removed
  // and not just hidden.
  EXPECT_FALSE(offer);
  EXPECT_FALSE(HasBanner());

  // Boots again on the stored preferences, so what follows shows that the removal outlasts the
  // session.
  Boot();
  Ads().CheckShowBanner();
  EXPECT_EQ(Ads().GetBannerHeight(), 0);
  Ads().CheatAdsInterval();
  Ads().ShowInterstitial("next_level", count);
  EXPECT_FALSE(Ads().ShowAdsBreakLevel("break_level", count));
  Ads().ShowRewarded("revive", count);
  WatchAdvertisement();
  // The interstitial and the break call back although neither is shown; the third call is the
  // reward.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(ShownUnits(), Texts{"android_rewarded"});
}

TEST_F(AdsTest, TheRemoteKeyChoosesTheProvider) {
  const std::pair<const char*, const char*> cases[] = {{"1", "android_rewarded"},
                                                       {"2", "android_rewarded_bf_high"},
                                                       {"4", "android_rewarded_floor_32"}};
  for (const auto& [key, unit] : cases) {
    Json services = Remote("ad_provider_key", key);
    services.Set("ads",
                 Json::Parse(R"({"units": {"android_rewarded_floor_32": {"revenue": 0.04}}})"));
    BootAtLevel("8", services);
    Wait(7);
    Ads().ShowRewarded("revive", {});
    WatchAdvertisement();
    // One entry is enough in each round because the journal starts afresh with every boot.
    EXPECT_EQ(ShownUnits(), Texts{unit});
  }
}

TEST_F(AdsTest, BreaksCountOnlyUndisturbedPlayAndRetryWithoutFill) {
  BootAtLevel("8", Remote("diversity_ads",
                          R"({"type": "ads", "ad_break_level": 2, "ad_break_interval": 30})"));
  Tap("btnPause");
  Wait(40);
  IPopupContainer::Service().HideAll();
  // Forty paused seconds would exceed the interval of 30 on their own. With these 24 of play there
  // is still no break, so the pause was not counted.
  Wait(24);
  EXPECT_TRUE(ShownUnits().empty());
  // The coming break already has its advertisement loaded and still shows it; only the load for
  // the next one fails.
  SetFill(false);
  CloseAdvertisement();
  EXPECT_EQ(InterstitialValues("ad_impression", "placement"), Texts{"break_level"});

  const auto misses = [this] {
    return std::ranges::count(InterstitialValues("ad_track", "action_name"), "show_fail");
  };
  WaitUntil("a break without fill", [&] { return misses() == 1; }, 40);
  const double missedAt = Time::Now();
  WaitUntil("its retry", [&] { return misses() == 2; }, 30);
  // A missed break is tried again after 20 seconds, not after the full interval of 30.
  EXPECT_NEAR(Time::Now() - missedAt, 20, 1);
}

}  // namespace
}  // namespace boltara
