/*
 * Checks how the attribution service classifies campaign names, whom it tells about them, and what
 * it sends for events and purchases. Campaigns go in through SetCampaign and are read back or
 * heard by listeners; events are taken from the journal as JSON. The tokens used here share one
 * marker word, so a single search of the log covers them all.
 */
#include "features/attribution/adjust_service.h"

#include "engine/scene/scenes.h"
#include "platform/purchase_record.h"
#include "support/journal_test.h"

namespace boltara {
namespace {

struct Surroundings : Object, IAdjustSetting, IAdjustTracking {
  std::string GetAdjustAppToken() const override { return "secret_app"; }
  int GetAdjustEnvironment() const override { return 0; }
  std::string GetAdjustIapToken() const override { return "secret_iap"; }
  std::string AdjustInAppPurchaseToken() const override { return {}; }
  void TrackAdjustCampaign(const std::string&) override {}
};

struct AdjustServiceTest : JournalTest {
  AdjustService& Make() {
    // The settings are registered before the component is added. The service member is initialised
    // by this call, so both are in place when a test body starts.
    Services::Create<Surroundings, IAdjustSetting, IAdjustTracking>();
    return Scenes::KeepAlive().AddChild().Add<AdjustService>();
  }

  AdjustService& service = Make();
};

TEST_F(AdjustServiceTest, TheFirstMatchingRuleClassifiesACampaign) {
  using enum EAdjustCampaign;
  // Rules match parts of names regardless of case, and their order settles overlaps: gg_iap holds
  // both gg and iap and counts as Iap. Bigger matches through its gg, and a blank name is taken as
  // organic.
  const std::pair<const char*, EAdjustCampaign> cases[] = {
      {"iap_BLENDED", Blended}, {"xbldx", Blended},      {"gg_iap", Iap},
      {"Bigger", Google},       {"gg_mx", Ads},          {"gg_br_tapjoy", Tapjoy},
      {"summer", Ads},          {"my_organic", Organic}, {" ", Organic}};
  for (const auto& [name, type] : cases) {
    service.SetCampaign(name);
    EXPECT_EQ(service.GetCampaignType(), type) << name;
  }
  EXPECT_EQ(service.GetCampaignName(), "organic");
}

TEST_F(AdjustServiceTest, OnlyAListenerThatCameBeforeTheCampaignHearsLaterOnes) {
  std::string early, late;
  service.RegisterOnGetCampaign(owner, [&](const std::string& name) { early += name; });
  service.SetCampaign("A");
  // Registering once a campaign is known calls the listener at once with it, here A, and does not
  // subscribe it to B.
  service.RegisterOnGetCampaign(owner, [&](const std::string& name) { late += name; });
  service.SetCampaign("B");
  EXPECT_EQ(early, "AB");
  EXPECT_EQ(late, "A");
}

TEST_F(AdjustServiceTest, APurchaseIsSentNetWhateverItsReceiptAndNoTokenIsLogged) {
  const auto wrap = [](const char* name, const std::string& text) {
    return Json::Object({{name, text}}).Dump();
  };
  const std::pair<std::string, const char*> cases[] = {
      {wrap("Payload", wrap("json", wrap("purchaseToken", "secret_1"))), "secret_1"},
      {wrap("Payload", wrap("json", "[")), ""},
      {R"({"Payload": 5})", ""},
      {"no receipt", ""}};
  Step();
  for (const auto& [receipt, token] : cases) {
    service.TrackEventIap({.productId = "pack", .localizedPrice = 4.99, .receipt = receipt});
    // Taking removes the event, so index 0 is this round's. A receipt that cannot be unwrapped
    // gives an empty token, yet the event is still sent, at about 65 percent of the price.
    const Json event = Take("event").at(0);
    EXPECT_EQ(event["purchase_token"], token) << receipt;
    EXPECT_DOUBLE_EQ(event["revenue"].AsDouble(), 3.243499881029129);
  }
  service.TrackEvent("");
  service.TrackEvent("secret_2");
  service.TrackEvent("secret_3", {{"level", "4"}});
  // The empty token sends nothing, so three calls leave two events.
  EXPECT_EQ(Take("event").size(), 2u);
  EXPECT_EQ(Logged("secret"), 0);
}

}  // namespace
}  // namespace boltara
