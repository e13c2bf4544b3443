/*
 * Boots the whole game against scripted services and checks which monetisation set the player is
 * in and what is reported about it. The first campaign chooses the set; purchases, days, levels
 * and the revenue of the first advertisement can then move the player to another. Tests prepare
 * stored preferences and service answers, act through the game's services or its screens, and read
 * the result from the preferences, the service journal and the sent events. Several boot more than
 * once in a test, to compare cases or to see what survives a restart. The last two play on while
 * the services fail or send nonsense.
 */
#include <filesystem>

#include "contracts/ads_rules.h"
#include "contracts/analytics.h"
#include "contracts/booster_tracking.h"
#include "contracts/game_events.h"
#include "contracts/level_data.h"
#include "contracts/monetisation.h"
#include "contracts/segments.h"
#include "contracts/tracking.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "features/monetisation/diversity_manager.h"
#include "features/tracking/shop_view_tracking.h"
#include "flows/game_test.h"
#include "ostra/events/ad_events.h"

namespace boltara {
namespace {

using enum EDiversityType;

struct AnalyticsFlow : GameTest {
  static Json Campaign(const Json& name) {
    return Json::Object({{"attribution", Json::Object({{"campaign", name}})}});
  }
  static EDiversityType Type() { return Services::Get<IDiversityService>().GetCurrentScriptType(); }

  // Changes the answers of the running services without a new boot; the short wait gives the game
  // time to receive them.
  void Patch(const std::string& patch) {
    PatchServices(Json::Parse(patch));
    Wait(0.2);
  }
  // The jump moves only the clock, so a little over a second of play follows to let the game
  // notice the new time.
  void NextMinute() {
    Do("clock", Json::Object({{"seconds", 60}}));
    Wait(1.1);
  }
  // The value that was sent last.
  std::string Property(const std::string& name) const {
    // Stays empty if the property was never sent, which some tests expect.
    std::string value;
    for (const Json& entry : Journal("analytics")) {
      if (entry["call"] == "user_property" && entry["name"] == name)
        value = entry["value"].AsString();
    }
    return value;
  }
  // Gives the event as text, so a comparison covers the order of its fields as well as their
  // values. Without such an event the text is empty.
  std::string LastEvent(const std::string& name) const {
    const std::vector<Json> events = Events(name);
    return events.empty() ? "" : events.back().Dump();
  }
};

TEST_F(AnalyticsFlow, EveryValueAssetHasOneRemoteKey) {
  Boot();
  std::set<std::string> keys, bound;
  for (const RemoteConfigData& binding : Services::Get<IFirebaseSetting>().RemoteData()) {
    // The insertion fails for a key seen before, which is how a duplicate row is found.
    EXPECT_TRUE(keys.insert(binding.key).second) << binding.key;
    EXPECT_NE(binding.Asset(), nullptr) << binding.key;
    bound.insert(binding.value);
  }
  const std::filesystem::path folder = Assets::Root() + "/config";
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    // The path below the folder without its extension, so "a/b.json" becomes "a/b", the form in
    // which a binding names its asset.
    const std::string name = file.path().lexically_relative(folder).replace_extension();
    // The file check has to come first: it keeps directories from being read as JSON. Files
    // without a default value are not value assets and need no row.
    if (!file.is_regular_file() ||
        !Assets::ReadJson("config/" + name + ".json").Contains("defaultValue"))
      continue;
    EXPECT_TRUE(bound.contains(name)) << name << " lacks a row in SdkSetting.json";
  }
}

TEST_F(AnalyticsFlow, AFreshInstallIsAnAdsPlayerWhoseFirstWinIsReported) {
  Boot();
  EXPECT_EQ(Pref("coin"), "100.0");
  EXPECT_EQ(LastEvent("audience_track"),
            R"({"audience_name":"ads","campaign_name":"ads_default","action_name":"start"})");
  // The first entry of the journal carries the device's id, so the player is identified before
  // anything is reported.
  EXPECT_EQ(Journal("analytics").at(0)["id"], Services::Get<IDeviceIdProvider>().DeviceId());
  EXPECT_EQ(Property("ab_bucket"), Pref("ABBucket"));
  EXPECT_EQ(ICoinBarEndGameConfig::Service().Values().size(), 5u);
  EXPECT_TRUE(ICoinBarEndGameConfig::Service().CanShow() &&
              IPopupReviveBtnAdsConfig::Service().CanShow() &&
              ICanShowBtnAdsPopupBooster::Service().CanShow());

  PlayToWin();
  // Winning level 1 unlocks level 2, so this property names the level ahead while the events below
  // name the one just finished.
  EXPECT_EQ(Property("unlock_level"), "2");
  EXPECT_EQ(Events("level_finish_1").size(), 1u);
  EXPECT_EQ(Events("level_analysis").back()["result"], "win");
  EXPECT_EQ(Journal("attribution").back()["partner_params"].Dump(),
            R"({"threadmere_level_achieved":"1"})");
}

TEST_F(AnalyticsFlow, TheFirstCampaignChoosesTheSetAndTheStartCoins) {
  // The attribution service answers here, but without a campaign. No set may be chosen yet, so
  // that the campaign arriving later can still decide.
  Boot({}, Campaign(nullptr));
  EXPECT_EQ(Pref("current_diversity_type"), "");
  Patch(Campaign("GG_IAP_us").Dump());
  EXPECT_EQ(Type(), iap);
  EXPECT_EQ(Pref("coin"), "500.0");
  EXPECT_EQ(Property("adjust_campaign_google_iap"), "yes");
  EXPECT_FALSE(ICanShowBtnAdsPopupBooster::Service().CanShow());

  Boot({}, Campaign("tapjoy"));
  EXPECT_EQ(Type(), iap);
}

TEST_F(AnalyticsFlow, ABlendedPlayerKeepsStoredCoinsAndMovesOnAfterTheRemoteNumberOfDays) {
  Json services = Json::Parse(
      R"({"remote": {"values": {"diversity_blended": {"day_active": 1, "inter_lv": 33}}}})");
  services.MergePatch(Campaign("hybrid"));
  // A stored balance marks a player who has already begun, so the set's start coins must not
  // replace the 7.
  Boot(Json::Object({{"coin", "7.0"}}), services);
  EXPECT_EQ(Pref("coin"), "7.0");
  EXPECT_EQ(Services::Get<IAdsIntervalService>().GetInterstitialLevel(), 33);

  // Stops two minutes short of the one active day. The first NextMinute ends about a minute before
  // the full 24 hours, the second just after them.
  Do("clock", Json::Object({{"seconds", 24 * 3600 - 120}}));
  NextMinute();
  EXPECT_EQ(Type(), blended);
  NextMinute();
  EXPECT_EQ(Type(), blended_ads);
}

TEST_F(AnalyticsFlow, PurchasesAddUpAndOnlyTheSecondCountedOneMovesAGooglePlayer) {
  Boot({}, Campaign("gg_us"));
  int dollars = 0;
  // Adds up the prices independently of the game's own tracking, to be compared with the reported
  // total below.
  IIapService::Service().RegisterOnIapSuccess(
      *driver, [&](const IIapConfig& product) { dollars += product.GetPriceInDollar(); });
  // Removing advertisements is a purchase but does not count towards the move, so the second coin
  // pack is the second counted one. The reported number of purchases still includes all three.
  for (const auto& [sku, type] : {std::pair("coin_pack_1", google), std::pair("remove_ads", google),
                                  std::pair("coin_pack_2", purchased)}) {
    IIapService::Service().BuyProduct(sku, {});
    Tap("btnBuy", "StoreSheet");
    Wait(3);
    EXPECT_EQ(Type(), type) << sku;
  }
  EXPECT_EQ(Property("monet_iap"), "3");
  EXPECT_EQ(Property("monet_iap_value"), std::to_string(dollars));
  EXPECT_EQ(Events("audience_track").back()["action_name"], "switch");
  EXPECT_NE(Journal("attribution").back()["purchase_token"].Or(""), "");
}

TEST_F(AnalyticsFlow, APurchaseMovesThePlayerOnEvenIfTheGameEndsBeforeItIsCounted) {
  Boot({}, Campaign("ads_winter"));
  IIapService::Service().BuyProduct("coin_pack_1", {});
  Tap("btnBuy", "StoreSheet");
  // The purchase is stored at this point but has not yet moved the player. The boot that follows
  // ends the game in just that gap.
  WaitUntil("the purchase", [this] { return Pref("iapCount") == "1"; });
  EXPECT_EQ(Type(), ads);

  Boot();
  EXPECT_EQ(Type(), purchased);
  Wait(2);
  // The count catches up with the stored purchase, and stops at 1 instead of counting it again.
  EXPECT_EQ(Pref("diversity_iap_count"), "1");
}

TEST_F(AnalyticsFlow, APayingPlayerReturnsToAdvertisementsAfterMoreThanTheSetsLevels) {
  // The set is stored as its number, and the check below shows that 7 is the purchased one.
  Boot(Json::Object({{"current_diversity_type", 7}, {"diversity_iap_count", 1}}),
       Json::Parse(R"({"remote": {"values": {"diversity_purchased": {"level_back_ads": 5}}}})"));
  EXPECT_EQ(Type(), purchased);
  EXPECT_FALSE(Services::Get<ILoadRewardedPermission>().CanLoad());
  // Counted from level 1, level 6 is five levels on, which is not yet more than 5; level 7 is six
  // on and ends the stay.
  for (const auto& [level, type] : {std::pair(6, purchased), std::pair(7, blended_ads)}) {
    ILevelPersistentDataService::Service().SetLevel(level);
    NextMinute();
    EXPECT_EQ(Type(), type) << level;
  }
}

TEST_F(AnalyticsFlow, TheFirstLoadedAdvertisementIsJudgedByItsRevenue) {
  // In the ads set, revenue must exceed the threshold of 0.25 to move the player, so exactly 0.25
  // stays, yet it still falls into bin 1. Without permission no bin is reported, and a Google
  // player is not judged even with it.
  const struct {
    EDiversityType start;
    bool permitted;
    double revenue;
    EDiversityType end;
    const char* bin;
  } cases[] = {{ads, true, 0.5, ads_ecpm_switch_iap, "0"},
               {ads, true, 0.25, ads, "1"},
               {ads, false, 0.5, ads, ""},
               {blended, true, 0.0001, blended_ecpm_switch_ads, "9999"},
               {google, true, 0.5, google, ""}};
  for (const auto& [start, permitted, revenue, end, bin] : cases) {
    const Json values = Json::Object({{"ecpm_segment_permission", permitted},
                                      {"ecpm_ads_switch_to_iap_threshold", 0.25},
                                      {"ecpm_bins_ads_campaign", "0.5|0.25"}});
    Boot(Json::Object({{"current_diversity_type", ToJson(start)}, {"first_time_loaded_ads", true}}),
         Serving(values).Set("ads", Json::Object({{"revenue", revenue}})));
    // The flag turns false when the first load has been handled, so set and bin can be read after
    // that.
    WaitUntil("a load", [this] { return Pref("first_time_loaded_ads") == "false"; });
    EXPECT_EQ(Type(), end) << EnumName(start) << revenue;
    EXPECT_EQ(Property("ecpm_segment_bin_group"), bin) << EnumName(start) << revenue;
  }
}

TEST_F(AnalyticsFlow, TheSegmentFollowsTheMonetEntryAndSurvivesAnEmptyList) {
  const auto segment = [] { return Services::Get<ICdpSegmentProvider>().GetCdpSegment(); };
  Boot();
  // Only the entry of category "monet" decides the segment, although another stands before it in
  // the list.
  Patch(
      R"({"segments": [{"audience_id": "other", "category": "iap"}, {"audience_id": "102", "category": "monet"}]})");
  EXPECT_EQ(segment(), ECdpSegment::iap_whale);
  EXPECT_EQ(Services::Get<ICdpSegmentProvider>().GetUserSegment(), EUserSegment::high);
  EXPECT_EQ(Property("monet_segment"), "other");

  Patch(R"({"segments": [{"audience_id": "AD_MINNOW", "category": "monet"}]})");
  Patch(R"({"segments": []})");
  Patch(R"({"segments": null})");
  // The segment from the first list is still in force after three more patches, and the four
  // patches together gave only two events.
  EXPECT_EQ(segment(), ECdpSegment::iap_whale);
  EXPECT_EQ(Events("cdp_track").size(), 2u);
}

TEST_F(AnalyticsFlow, TheAdaptersSendTheAnalystsNamesAndValues) {
  Boot();
  // The sign goes into the action name and the amount is sent without it: -2 becomes "_out" with
  // the value "2".
  IBoosterTracking::Service().TrackBoosterQuantityChange(eBoosterType::Drill, -2, "shop");
  EXPECT_EQ(LastEvent("booster_track"),
            R"({"action_type":"_action","action_name":"_out","booster_name":"Drill","value":"2"})");
  ILiveOpsEventTracking::Service().TrackMagicCauldronSelectPool(2, 5);
  EXPECT_EQ(LastEvent("live_ops"),
            R"({"event_name":"magic_cauldron","action_name":"_open_pool","action_type":"_action",)"
            R"("remains":"0","pool_id":"2","config_id":"5"})");

  EventBus<UseBoosterEvent>::Raise({eBoosterType::Hammer, EBoosterUsePlacement::consume});
  // A use in the tutorial is not reported, so the last event below still names the hammer.
  EventBus<UseBoosterEvent>::Raise({eBoosterType::Drill, EBoosterUsePlacement::tutorial});
  EXPECT_EQ(Events("level_analysis").back()["booster_name"], "hammer");

  using ostra::EAdFormat;
  // Two interstitials, one banner and one rewarded video. The banner appears in neither impression
  // count, but its 0.01 is part of the 0.040 in total.
  for (const auto format : {EAdFormat::Interstitial, EAdFormat::Banner, EAdFormat::RewardedVideo,
                            EAdFormat::Interstitial}) {
    ostra::EventBus<ostra::AdImpressionEvent>::Raise({.Format = format, .Position = "revive"});
    ostra::EventBus<ostra::AdPaidEvent>::Raise({format, 0.01});
  }
  EXPECT_EQ(Property("monet_inter_impression"), "2");
  EXPECT_EQ(Property("monet_reward_impression"), "1");
  EXPECT_EQ(Property("monet_ads_value"), "0.040");
  EXPECT_EQ(Events("level_analysis").back()["placement"], "revive");
}

TEST_F(AnalyticsFlow, AnOfferThatClosesBeforeItWasReportedSendsNothing) {
  Boot();
  Node& view = Scenes::KeepAlive().AddChild();
  // Hidden before the tracker is added, so the tracker first becomes active inside the loop.
  view.SetActive(false);
  view.AddChild().Add<IapTrack_BundleParasiteOpenPopup>().SetProductID("pack");
  // Only the middle opening lasts long enough to be reported. It gives one start and one end,
  // while the short ones around it must send neither, not even an end without a start.
  for (const double seconds : {0.05, 3.0, 0.05}) {
    view.SetActive(true);
    Wait(seconds);
    view.SetActive(false);
    Wait(1);
  }
  const std::vector<Json> events = Events("iap_track");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(
      events[0].Dump(),
      R"({"action_type":"_start","action_name":"_show","placement":"_popup","product_id":"pack"})");
  EXPECT_EQ(events[1]["action_name"], "_end");
}

TEST_F(AnalyticsFlow, TheGameIsPlayedWithEveryServiceFailingOrSilent) {
  // The two ways to be without a service: one answers with an error, the other leaves the request
  // open, so that only a timeout or a cancellation ends it.
  for (const char* answer : {"fail", "never"}) {
    Json services = Json::Parse(R"({"ads": {"fill": false}, "store": {"available": false}})");
    for (const char* service : {"analytics", "remote", "attribution", "documents"}) {
      services.Set(service, Json::Object({{"answer", answer}}));
    }
    Boot(Json::Object({{"level", 1}}), services);
    PlayToWin();
    EXPECT_EQ(Pref("level"), "2") << answer;
  }
  // Errors are expected here, but only those of services that could not be reached; any other
  // message fails the test.
  for (const std::string& error : TakeErrors()) {
    EXPECT_TRUE(error.contains("Could not resolve") || error.contains("fetch timeout") ||
                error.contains("update check cancelled"))
        << error;
  }
}

TEST_F(AnalyticsFlow, TheGameIsPlayedWithGarbageInEveryRemoteValue) {
  Boot();
  // Starts with three keys named by hand and adds those of the binding table, so new rows in the
  // table are covered without a change here.
  std::vector<std::string> keys{"force_update_config", "id_Admob_Bidding", "ad_provider_key"};
  for (const RemoteConfigData& binding : Services::Get<IFirebaseSetting>().RemoteData())
    keys.push_back(binding.key);
  // Broken text, valid JSON of the wrong kind, both ends of the 32-bit integer range and a number
  // far beyond it.
  for (const char* garbage : {"{]|\x01", "null", "{}", "[]", "-2147483648", "2147483647", "1e99"}) {
    SCOPED_TRACE(garbage);
    Json values;
    for (const std::string& key : keys) values.Set(key, garbage);
    const Json services = Serving(values);
    Boot(Json::Object({{"level", 1}}), services);
    PlayToWin();
    EXPECT_EQ(Pref("level"), "2");
    // At this level the game only has to start and run for three seconds, whereas at level 1 a
    // whole level is played and won.
    Boot(Json::Object({{"level", 40}}), services);
    Wait(3);
  }
}

}  // namespace
}  // namespace boltara
