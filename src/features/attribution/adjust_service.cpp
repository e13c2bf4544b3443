/*
 * Starts the attribution platform, turns its install source into a stored campaign, and forwards
 * events to it. OnStart requests the device id and the install source; the answer to the latter
 * runs through OnAttribution into SetCampaign, which stores the name and its class, then notifies
 * listeners and tracking. Listeners that register after a campaign is stored are answered from
 * storage instead of a signal.
 */
#include "features/attribution/adjust_service.h"

#include <algorithm>

#include "contracts/records/event_adjust_callback.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/attribution.h"
#include "platform/platform.h"
#include "platform/purchase_record.h"

namespace boltara {
namespace {

// What is left of a price after the store's fee and tax.
constexpr float kNetShare = 0.65f;

// Dereferences the platform's pointer unchecked, so the attribution backend must be in place
// before OnStart or any tracking call.
IAttribution& AttributionPlatform() { return *Platform::Get().attribution; }

// Words count anywhere in the name, so "bld" also finds "diversity_bld_01".
EAdjustCampaign Classify(const std::string& campaign) {
  // The name is lowered once, so the words in the lists below must be lower case to match.
  const auto has = [name = ToLower(campaign)](std::initializer_list<const char*> words) {
    return std::ranges::any_of(words, [&](const char* word) { return name.contains(word); });
  };
  // The first match wins, so order matters: "Diversity_BLD_iap" holds both "bld" and "iap" and is
  // Blended.
  if (has({"blended", "bld", "hybrid", "diversity_blended"})) return EAdjustCampaign::Blended;
  if (has({"iap", "diversity_iap"})) return EAdjustCampaign::Iap;
  // "gg_us" is Google, while "gg_br" skips this case and, matching none of the later words, ends
  // as Ads.
  if (has({"gg", "diversity_gg"}) && !has({"br", "mx"})) return EAdjustCampaign::Google;
  if (has({"tapjoy"})) return EAdjustCampaign::Tapjoy;
  if (has({"organic"})) return EAdjustCampaign::Organic;
  return EAdjustCampaign::Ads;
}

// Empty when the text is no JSON object with that member.
std::string MemberText(const std::string& jsonText, std::string_view name) {
  try {
    const Json member = Json::Parse(jsonText)[name];
    // A nested object is returned as JSON text so that it can be parsed again; other members go
    // through Or with an empty fallback.
    return member.IsObject() ? member.Dump() : member.Or("");
  } catch (const JsonError&) {
    return {};
  }
}

// A receipt is JSON within JSON within JSON.
std::string PurchaseTokenOf(const std::string& receipt) {
  // Read from the inside out: Payload, then json, then purchaseToken. A layer that cannot be read
  // yields an empty string, which passes through the outer calls as an empty token instead of an
  // exception.
  return MemberText(MemberText(MemberText(receipt, "Payload"), "json"), "purchaseToken");
}

}  // namespace

void AdjustService::Init(IAdjustSetting& setting, IAdjustTracking& tracking) {
  _setting = setting;
  _tracking = tracking;
}

void AdjustService::OnStart() {
  Log::Info("Starting attribution; configured environment: {}",
            EnumName(static_cast<AttributionEnvironment>(_setting->GetAdjustEnvironment())));
  IAttribution& platform = AttributionPlatform();
  platform.Start({.appToken = _setting->GetAdjustAppToken(),
                  .environment = AttributionEnvironment::Production,
                  .verboseLog = true});
  // WhileAlive ties the callback to this component, because it captures this and may arrive later.
  platform.RequestDeviceId(WhileAlive(*this, [this](const std::string& id) { _idfa = id; }));
  // Set before the install source is requested, so it means that the platform was started, not
  // that an id or a campaign has arrived.
  _isInitialized = true;
  platform.RequestInstallSource(WhileAlive(
      *this, [this](const std::optional<InstallSource>& source) { OnAttribution(source); }));
}

void AdjustService::OnAttribution(const std::optional<InstallSource>& source) {
  Log::Info("Attribution changed");
  // Without a source nothing is stored, so listeners go on waiting instead of receiving a made-up
  // campaign.
  if (!source) return;
  SetCampaign(source->campaign);
  // Sends whatever _idfa holds at this moment, which is the default text if the id has not come
  // back yet.
  Event_ADJUST_CALLBACK::TrackEventAdjustCallback(source->campaign, _idfa, source->network,
                                                  source->adGroup);
}

void AdjustService::SetCampaign(const std::string& name) {
  // A blank name counts as "organic", which Classify maps to Organic; any other name is stored
  // untrimmed.
  const std::string campaign = Trim(name).empty() ? "organic" : name;
  Log::Info("Set campaign: {}", campaign);
  // Both values are stored before the signals are raised, so a listener that calls the getters
  // sees the new campaign.
  _campaignName.SetValue(campaign);
  _campaignType.SetValue(Classify(campaign));
  _onCampaignType.Raise(GetCampaignType());
  _onCampaignName.Raise(campaign);
  _tracking->TrackAdjustCampaign(campaign);
}

Subscription AdjustService::RegisterOnGetCampaign(
    const Object& owner, std::function<void(const std::string&)> listener) {
  if (!_campaignName.HasKey()) return _onCampaignName.Subscribe(owner, std::move(listener));
  Call(listener, GetCampaignName());
  return {};
}

Subscription AdjustService::RegisterOnGetCampaign(const Object& owner,
                                                  std::function<void(EAdjustCampaign)> listener) {
  // Tests the name's key, not the type's: the type has a default and would look known before any
  // campaign arrived.
  if (!_campaignName.HasKey()) return _onCampaignType.Subscribe(owner, std::move(listener));
  Call(listener, GetCampaignType());
  return {};
}

void AdjustService::TrackEventIap(const PurchaseRecord& purchase) {
  AttributionPlatform().TrackEvent(
      {.token = _setting->GetAdjustIapToken(),
       .purchase = {{.revenue = purchase.localizedPrice * kNetShare,
                     .currency = purchase.isoCurrencyCode,
                     .productId = purchase.productId,
                     .purchaseToken = PurchaseTokenOf(purchase.receipt)}},
       .callbackParameters = {{"tax_included", "TRUE"}, {"tax_amount", "0.65"}}});
}

void AdjustService::TrackEvent(const std::string& adjustToken) {
  if (adjustToken.empty()) return;
  Log::Info("Attribution event");
  AttributionPlatform().TrackEvent({.token = adjustToken});
}

void AdjustService::TrackEvent(const std::string& adjustToken,
                               const std::vector<ParameterAdjust>& parameters) {
  if (adjustToken.empty()) return;
  AttributionEvent event{.token = adjustToken};
  std::string listing;
  for (const auto& [name, value] : parameters) {
    event.partnerParameters.emplace_back(name, value);
    listing += fmt::format("\n{} : {}", name, value);
  }
  AttributionPlatform().TrackEvent(event);
  // Lists the parameters but leaves out the event token.
  Log::Info("Attribution event with parameters:{}", listing);
}

}  // namespace boltara
