/*
 * Runs the SDK against a fake game and the local ad network, asking for advertisements through the
 * ad service. Settings and remote values are put in place first, then StartSdk, then the requests
 * and touches. The outcome is read from three records: the callback counter, the records tracked
 * by the game and the journal of network calls.
 */
#include <algorithm>

#include "ostra/events/ad_events.h"
#include "ostra/service/ad_static.h"
#include "platform/preferences/preference_store.h"
#include "sdk_test.h"

namespace boltara::ostra {
namespace {

// One row: the key kept in the preferences, the remote key and the provider expected of the two.
// An empty remote key leaves the choice to the stored one.
struct Choice {
  std::variant<std::string, int> stored;
  std::string remote, provider;
};
struct SelectionTest : SdkTest, testing::WithParamInterface<Choice> {};

TEST_P(SelectionTest, TheRemoteKeyOverridesTheStoredOneIfItCanBeRead) {
  const auto& stored = GetParam().stored;
  // The key is written in the type the row holds, so an int 4 in the preferences has to select the
  // same provider as the remote text "4".
  if (const auto* number = std::get_if<int>(&stored)) {
    Preferences().SetInt("ad_provider_key", *number);
  } else {
    Preferences().SetString("ad_provider_key", std::get<std::string>(stored));
  }
  game.remote["max_bidfloor_super_remote_config_key"] = "{}";
  StartSdk(GetParam().remote);
  EXPECT_EQ(game.properties["ad_provider"], GetParam().provider);
}

// "7" is readable as a number, so it beats the stored "2" and ends at max_default.
// "maxbidfloorsuper" is not readable, so the stored "2" stands and gives max_bidfloor.
INSTANTIATE_TEST_SUITE_P(Keys, SelectionTest,
                         testing::Values(Choice{"", "4", "max_bidfloor_super"},
                                         Choice{"4", "MaxBidfloor", "max_bidfloor"},
                                         Choice{"2", "7", "max_default"},
                                         Choice{"2", "maxbidfloorsuper", "max_bidfloor"},
                                         Choice{4, "", "max_bidfloor_super"}));

TEST_F(SdkTest, RequestsBeforeThereIsAProviderOnlyWarn) {
  // Must precede StartSdk: until the values are fetched, the fake game answers with defaults.
  game.isFetched = false;
  StartSdk();
  EXPECT_FALSE(Ads().ShowInterstitial("early", count));
  Ads().ShowRewardedVideo("early", count);
  Ads().ShowBanner();
  // Both requests were given the counter, yet only one callback runs.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Logged("Ad provider is not initialized."), 3);
}

TEST_F(SdkTest, AnInterstitialIsTrackedFromOpportunityToClose) {
  std::vector<AdImpressionEvent> impressions;
  EventBus<AdImpressionEvent>::Subscribe(owner, [&](auto& event) { impressions.push_back(event); });
  StartSdk();
  ASSERT_TRUE(Ads().ShowInterstitial("next_level", count));
  Tap("btnLearnMore");
  EXPECT_TRUE(AdStatic::Get().IsFullscreenAdsShowing);
  EXPECT_EQ(calls, 0);
  // Leaves the show_success of this advertisement and the opportunity already opened for the next
  // one. The click is recorded after this point.
  game.tracked.erase(game.tracked.begin(), game.tracked.end() - 2);
  // Copies, because closing appends to the vector and may move its elements.
  const Json shown = game.tracked[0], next = game.tracked[1];
  CloseAd();

  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(AdStatic::Get().IsFullscreenAdsShowing);
  EXPECT_EQ(TrackedActions("Interstitial"), (Texts{"show_success", "opportunity", "click",
                                                   "show_end", "sdk_success", "load_success"}));
  EXPECT_EQ(shown["placement"], "next_level");
  EXPECT_NE(shown["opportunity_id"], next["opportunity_id"]);
  // The reload after closing belongs to the opportunity that was opened during the show.
  EXPECT_EQ(game.tracked.back()["opportunity_id"], next["opportunity_id"]);
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(impressions[0].Position, "next_level");
}

TEST_F(SdkTest, AFailureToDisplayClosesTracksAndReloads) {
  SetNetwork(R"({"displayFails": true})");
  StartSdk();
  // Drops the records of the first load, so that the sequence below starts at the failed show.
  game.tracked.clear();
  Ads().ShowInterstitial("next_level", count);
  Step(4);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(TrackedActions("Interstitial"),
            (Texts{"show_fail", "opportunity", "sdk_success", "load_success"}));
  EXPECT_TRUE(Ads().IsInterstitialReady());
}

TEST_F(SdkTest, ASecondAdvertisementFailsToDisplayOverTheFirst) {
  StartSdk();
  Ads().ShowRewardedVideo("first", {});
  Ads().ShowInterstitial("second", count);
  Step(3);
  EXPECT_EQ(calls, 1);
  // A single close empties the screen, so the refused interstitial was not queued behind the
  // first.
  CloseAd();
  EXPECT_FALSE(IsAdOnScreen());
}

TEST_F(SdkTest, NotReadyReportsAreFiveSecondsApart) {
  StartSdk();
  // The calls fall 3, 5, 9.9 and 10 seconds after the start, and two of the four get through.
  for (const double seconds : {3.0, 2.0, 4.9, 0.1}) {
    Wait(seconds);
    AdStatic::RaiseAdShowFailNotReady("revive", EAdFormat::RewardedVideo);
  }
  EXPECT_EQ(std::ranges::count(TrackedActions("RewardedVideo"), "show_fail"), 2);
}

TEST_F(SdkTest, SomeNetworksCountAsImpressionsOnlyWhenBidding) {
  SetNetwork(R"({"network": "AdMob", "networkPlacement": "Bid-2"})");
  StartSdk();
  // The list is split at "||", and its entries match without regard to case or outer spaces, so
  // "BID-2" covers the placement "Bid-2". Only that second round adds an ad_impression.
  for (const char* biddingIds : {"", " bid-1 || BID-2 "}) {
    game.remote["id_Admob_Bidding"] = biddingIds;
    Ads().ShowInterstitial("next_level", {});
    CloseAd();
  }
  Texts events;
  for (const Json& event : Calls("event")) events.push_back(event["name"].AsString());
  EXPECT_EQ(events, (Texts{"paid_ad_impression", "paid_ad_impression", "ad_impression"}));
}

TEST_F(SdkTest, TheBannerStartsHiddenAndHearsEachChangeOnce) {
  StartSdk();
  Ads().HideBanner();
  EXPECT_FALSE(Screen("Banner"));
  Ads().ShowBanner();
  Ads().ShowBanner();
  EXPECT_TRUE(Screen("Banner"));
  // Two show requests in a row reach the network as one.
  EXPECT_EQ(Calls("hide_banner").size(), 1u);
  EXPECT_EQ(Calls("show_banner").size(), 1u);

  // An expanded banner counts as a fullscreen advertisement until it is closed.
  Tap("btnExpand");
  EXPECT_TRUE(AdStatic::Get().IsFullscreenAdsShowing);
  CloseAd();
  EXPECT_FALSE(AdStatic::Get().IsFullscreenAdsShowing);
}

}  // namespace
}  // namespace boltara::ostra
