/*
 * Follows the load schedules and the choice of unit in the three ad providers, and how their
 * remote settings are read. The provider tests steer fill and price through the network settings,
 * let time pass and then compare the journal's loads and shows with exact lists. StartSdk("2")
 * selects the waterfall and "4" the window of floors. The last test compares the shipped unit ids
 * of all three configurations.
 */
#include <map>
#include <set>

#include <fmt/core.h>

#include "ostra/providers/ad_config_bidfloor_super.h"
#include "ostra/providers/ad_config_max_bidfloor.h"
#include "ostra/providers/ad_config_max_default.h"
#include "ostra/providers/ad_max_bidfloor_super.h"
#include "ostra/providers/ad_unit_ecpm_dictionary.h"
#include "sdk_test.h"

namespace boltara::ostra {
namespace {

using Times = std::vector<int>;
using DefaultProviderTest = SdkTest;
using WaterfallTest = SdkTest;

TEST_F(DefaultProviderTest, BacksOffAndStartsAfreshAfterASuccess) {
  SetNetwork(R"({"fill": false})");
  StartSdk();
  Wait(61);
  // The first gaps double: 2, 4, 8 and 16 seconds.
  EXPECT_EQ(LoadTimes("android_inter"), (Times{0, 2, 6, 14, 30, 60}));

  SetNetwork(R"({"fill": true})");
  Wait(2);
  // Set before the show, so the advertisement already loaded can still be shown while the reload
  // after closing fails.
  SetNetwork(R"({"fill": false})");
  ASSERT_TRUE(Ads().ShowInterstitial("next_level", {}));
  CloseAd();
  Wait(3);
  // That reload fails at 63 and is repeated at 65, so the success put the gap back to 2 seconds.
  EXPECT_EQ(LoadTimes("android_inter"), (Times{0, 2, 6, 14, 30, 60, 62, 63, 65}));
}

// One row: the remote permission, the network settings of the interstitial, the unit that is shown
// without its "android_", and how often the reward callback runs.
struct Comparison {
  const char* remote;
  const char* interstitial;
  const char* shown;
  int rewards;
};
struct CompareTest : SdkTest, testing::WithParamInterface<Comparison> {};

TEST_P(CompareTest, ABetterInterstitialAnswersARewardedRequestIfItDisplays) {
  game.remote["compare_with_inter_when_show_rewarded_permission"] = GetParam().remote;
  // Doubled braces are literal ones in fmt, so the result reads {"units": {"android_inter":
  // {...}}}.
  SetNetwork(fmt::format(R"({{"units": {{"android_inter": {}}}}})", GetParam().interstitial));
  StartSdk();
  Ads().ShowRewardedVideo("revive", count);
  Wait(4);
  // In the row that fails to display nothing is on screen, and CloseAd would fail the test for
  // want of a button.
  if (IsAdOnScreen()) CloseAd();
  EXPECT_EQ(Units("show", "android_"), Texts{GetParam().shown});
  EXPECT_EQ(calls, GetParam().rewards);
}

// Only "1" permits the comparison; "true" does not. An interstitial at 0.008 beats the rewarded
// video and one at 0.005 does not. If the better one fails to display, there is neither a reward
// nor a second attempt with the rewarded video.
INSTANTIATE_TEST_SUITE_P(
    Prices, CompareTest,
    testing::Values(Comparison{"1", R"({"revenue": 0.008})", "inter", 1},
                    Comparison{"1", R"({"revenue": 0.005})", "rewarded", 1},
                    Comparison{"true", R"({"revenue": 0.008})", "rewarded", 1},
                    Comparison{"1", R"({"revenue": 0.008, "displayFails": true})", "inter", 0}));

TEST_F(WaterfallTest, EachTierKeepsItsOwnSchedule) {
  SetNetwork(R"({"fill": false})");
  game.remote["bidfloor_rewarded_main_load_delay"] = R"({"MinAttempts": 1, "MaxAttempts": 3})";
  StartSdk("2");
  Wait(28);
  // Gaps of 4, 8 and 8 seconds: MinAttempts skips the first gap of 2 that the interstitial backup
  // below has, and MaxAttempts 3 caps the gap at 2^3.
  EXPECT_EQ(LoadTimes("android_rewarded_main"), (Times{5, 9, 17, 25}));
  EXPECT_EQ(LoadTimes("android_inter_backup"), (Times{1, 3, 7, 15}));
  Wait(106);
  // The bf_low and main tiers come back only after 128 seconds, that is 2^7.
  EXPECT_EQ(LoadTimes("android_inter_bf_low"), (Times{3, 131}));
  EXPECT_EQ(LoadTimes("android_inter_main"), (Times{5, 133}));
}

TEST_F(WaterfallTest, WalksToTheFirstFillAndShowsTheFirstOfTheDearest) {
  SetNetwork(R"({"units": {"android_inter_bf_high": {"fill": false}}})");
  game.canLoadRewarded = false;
  StartSdk("2");
  // The walk stops at bf_mid, which fills: neither bf_low nor main is asked, although main would
  // have had its turn at 5 seconds. No rewarded unit appears because the game forbids loading
  // them.
  Wait(6);
  EXPECT_EQ(Units("load", "android_"),
            (Texts{"banner", "inter_backup", "inter_bf_high", "inter_bf_mid"}));
  EXPECT_TRUE(Screen("Banner"));

  // At first backup and bf_mid cost the same, and bf_mid wins by its place in the order. The lower
  // price is set before that show, so it applies to the reload of bf_mid and leaves backup the
  // dearest. The empty patch changes nothing.
  for (const char* revenue : {R"({"revenue": 0.001})", "{}"}) {
    SetNetwork(revenue);
    Ads().ShowInterstitial("next_level", count);
    CloseAd();
  }
  EXPECT_EQ(Units("show", "android_inter_"), (Texts{"bf_mid", "backup"}));
  EXPECT_EQ(calls, 2);
}

TEST_F(WaterfallTest, UnreadableRemoteValuesLeaveTheAssetsAndTheRestApply) {
  game.remote = {{"bidfloor_interstitial_bf_ids", R"(["a", 3])"},
                 {"bidfloor_interstitial_main_load_delay", "{"},
                 {"bidfloor_interstitial_backup_load_delay", "null"},
                 {"bidfloor_interstitial_backup_id", "k"},
                 {"bidfloor_rewarded_main_id", "r"},
                 {"bidfloor_rewarded_bf_ids", "[]"},
                 {"bidfloor_rewarded_bf_load_delay",
                  R"({"MinAttempts": 2147483647, "MaxAttempts": 2147483647})"},
                 {"bidfloor_rewarded_ads_cache", "abc"}};
  StartSdk("2");
  Wait(6);
  EXPECT_EQ(Logged("is ignored"), 3);
  // The interstitial list with a number in it leaves the three asset ids in place. The empty
  // rewarded list is readable and does apply, so no floor unit remains between "r" and the
  // rewarded backup.
  EXPECT_EQ(Calls("extra_parameter").front()["value"],
            "android_inter_main,android_inter_bf_high,android_inter_bf_mid,android_inter_bf_low,k,"
            "r,android_rewarded_backup");
  EXPECT_EQ(LoadTimes("r"), Times{5});
}

class WindowTest : public SdkTest {
 protected:
  // The ids are listed out of order and one has no floor, so the order of loads in the tests can
  // only come from the floor table.
  WindowTest() {
    game.remote[kConfigKey] =
        R"({"interAndroid": {"DefaultId": "u_default",
                             "BidfloorIds": ["u_8", "u_1", "u_16", "u_4", "u_unpriced", "u_2"]}})";
    game.remote[kFloorsKey] = "u_1,1\nu_2,2\nu_4,4\nu_8,8\nu_16,16";
  }

  static constexpr auto kConfigKey = AdMaxBidfloorSuper::MAX_BIDFLOOR_SUPER_REMOTE_CONFIG_KEY;
  static constexpr auto kFloorsKey = AdUnitEcpmDictionary::AD_UNIT_BIDFLOOR_DICTIONARY_KEY;
};

TEST_F(WindowTest, TriesTheThreeFloorsAboveTheDefaultFromTheTopOncePerClose) {
  SetNetwork(R"({"fill": false, "units": {"u_default": {"fill": true, "revenue": 0.0015}}})");
  StartSdk("4");
  Wait(70);
  // The default earns 0.0015, or 1.5 per thousand. The floors above that are 2, 4, 8 and 16; the
  // nearest three are tried from the top, so 16 is left out. All fail, and none is tried again
  // during the 70 seconds.
  EXPECT_EQ(Units("load", "u_"), (Texts{"default", "8", "4", "2"}));

  journal.clear();
  // Fill stays off for the other units, since a patch keeps what it does not name.
  SetNetwork(R"({"units": {"u_default": {"revenue": 0.007},
                           "u_8": {"fill": true, "revenue": 0.009}}})");
  for (int shows = 0; shows < 2; ++shows) {
    Ads().ShowInterstitial("next_level", count);
    CloseAd();
    Wait(3);
  }
  // The reloaded default earns 7 per thousand, so only 16 and 8 lie above it. u_8 fills at 9 and
  // is shown second; after that close the default is still loaded and only the floors are asked
  // again.
  EXPECT_EQ(Units("load", "u_"), (Texts{"default", "16", "8", "16", "8"}));
  EXPECT_EQ(Units("show", "u_"), (Texts{"default", "8"}));
}

TEST_F(WindowTest, RefusesBannerRequestsUntilItIsConfigured) {
  game.isFetched = false;
  AdMaxBidfloorSuper provider;
  provider.Init();
  provider.ShowBanner();
  provider.HideBanner();
  provider.DestroyBanner();
  EXPECT_EQ(TakeErrors().size(), 3u);
  // The refusals are logged and nothing reaches the network.
  EXPECT_TRUE(journal.empty());

  game.isFetched = true;
  Wait(2);
  provider.ShowBanner();
  EXPECT_TRUE(Screen("Banner"));
}

TEST_F(WindowTest, ReadsFloorsLineByLine) {
  // Blank lines are skipped, and spaces and the carriage return are trimmed. A line without a
  // comma, with a word for a number or with three fields gives 0, and the later "a" replaces the
  // earlier.
  game.remote[kFloorsKey] = "a,1\n\n b , 2 \r\nc;3\nd,x\ne,1,2\na,5";
  const AdUnitEcpmDictionary floors;
  const std::map<std::string, double> expected{{"a", 5}, {"b", 2}, {"c", 0}, {"d", 0}, {"e", 0}};
  for (const auto& [id, floor] : expected) EXPECT_EQ(floors.GetEcpm(id), floor) << id;
}

TEST_F(WindowTest, ARemoteRecordAppliesWholeOrNotAtAll) {
  const AdConfig_BidfloorSuper& asset = AdConfig_BidfloorSuper::Required();
  // A copy, so the asset stays unchanged for the comparison below.
  AdConfig_BidfloorSuper config = asset;
  for (const char* bad : {"", "null", "{", R"({"interAndroid": {}, "rewardedAndroid": 3})"}) {
    config.ParseConfig(bad);
    EXPECT_EQ(TakeErrors().size(), 1u) << bad;
  }
  // Null keeps the section of the asset. A section that is given replaces the old one entirely, so
  // no floor ids of the asset remain beside "r". The interstitial ids also show that the
  // half-valid record above applied nothing.
  config.ParseConfig(R"({"interAndroid": null, "rewardedAndroid": {"DefaultId": "r"}})");
  EXPECT_EQ(config.Interstitial().AllIds(), asset.Interstitial().AllIds());
  EXPECT_EQ(config.Rewarded().AllIds(), Texts{"r"});
}

using UnitIdsTest = EngineTest;

Texts Joined(Texts first, const Texts& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The network's callbacks are routed by unit id alone, so an id of two formats would mix them.
TEST_F(UnitIdsTest, NoIdServesTwoFormats) {
  const auto& single = AdConfig_MaxDefault::Required();
  const auto& waterfall = AdConfig_MaxBidfloor::Required();
  const auto& window = AdConfig_BidfloorSuper::Required();
  std::map<std::string, std::set<std::string>> formats;
  // Collects the formats under which an id occurs. Providers may share an id within one format, as
  // the set then still holds one entry; a second format makes it two.
  const auto add = [&](const char* format, const Texts& ids) {
    for (const std::string& id : ids) formats[id].insert(format);
  };
  for (const AdUnitData* data : {&single.android, &single.ios}) {
    add("inter", {data->interstitialId});
    add("rewarded", {data->rewardedVideoId});
    add("banner", {data->bannerId});
    add("app_open", {data->aoaId});
  }
  add("inter", Joined(waterfall.interAndroid.AllIds(), waterfall.interIOS.AllIds()));
  add("rewarded", Joined(waterfall.rewardedAndroid.AllIds(), waterfall.rewardedIOS.AllIds()));
  add("banner",
      {waterfall.bannerAndroid, waterfall.bannerIOS, window.bannerAndroid, window.bannerIos});
  add("inter", Joined(window.interAndroid.AllIds(), window.interIos.AllIds()));
  add("rewarded", Joined(window.rewardedAndroid.AllIds(), window.rewardedIos.AllIds()));

  EXPECT_FALSE(formats.contains(""));
  for (const auto& [id, used] : formats) EXPECT_EQ(used.size(), 1u) << id;
}

}  // namespace
}  // namespace boltara::ostra
