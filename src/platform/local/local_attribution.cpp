/*
 * Journals attribution calls and answers requests from the device and the service settings. Start,
 * TrackEvent and TrackAdRevenue write at once through Send, while the two requests run as tasks
 * and answer later. Only the install source depends on the configured answer of the service.
 */
#include "platform/local/local_attribution.h"

#include "engine/core/enum_name.h"
#include "engine/task/wait.h"
#include "platform/device.h"
#include "platform/journal.h"
#include "platform/local/local_answer.h"
#include "platform/platform.h"
#include "platform/service_settings.h"

namespace boltara {
namespace {

constexpr const char* kService = "attribution";

// Looks the setting up at each call, which lets the wait for a campaign notice a change.
const Json& Setting(std::string_view name) { return Platform::Settings()[kService][name]; }

void Send(std::string_view call, const Json& details) {
  Platform::Get().journal->Record(kService, call, details);
}

Json AsObject(const AttributionEvent::Parameters& parameters) {
  Json object = Json::Object();
  for (const auto& [name, value] : parameters) object.Set(name, value);
  return object;
}

}  // namespace

void LocalAttribution::Start(const AttributionOptions& options) {
  // Only the environment is written; the app token and verboseLog stay out of the journal.
  Send("start", Json::Object({{"environment", EnumName(options.environment)}}));
}

void LocalAttribution::RequestDeviceId(std::function<void(const std::string&)> onAnswer) {
  // The id comes from the device, so a slow or failing server does not hold it up.
  Run([onAnswer = std::move(onAnswer)]() -> Task<> {
    // The pause keeps onAnswer from being called before RequestDeviceId has returned.
    co_await NextFrame();
    onAnswer(Platform::Get().device->Id());
  });
}

void LocalAttribution::RequestInstallSource(
    std::function<void(const std::optional<InstallSource>&)> onAnswer) {
  Run([onAnswer = std::move(onAnswer)]() -> Task<> {
    // A failure answers with nothing straight away and does not wait for a campaign.
    if (!co_await LocalAnswer(kService)) co_return onAnswer(std::nullopt);
    // Until "campaign" is a string, onAnswer is not called at all. The network and the ad group
    // are not waited for.
    co_await WaitUntil([] { return Setting("campaign").IsString(); });
    onAnswer(InstallSource{.campaign = Setting("campaign").Or(""),
                           .network = Setting("network").Or(""),
                           .adGroup = Setting("ad_group").Or("")});
  });
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
  Json details = Json::Object({{"token", event.token}});
  // The four purchase members appear together or not at all, so an event without a purchase has no
  // "revenue" rather than one of 0.
  if (event.purchase) {
    details.Set("revenue", event.purchase->revenue);
    details.Set("currency", event.purchase->currency);
    details.Set("product_id", event.purchase->productId);
    details.Set("purchase_token", event.purchase->purchaseToken);
  }
  // Both parameter objects are written even when they have no members.
  details.Set("callback_params", AsObject(event.callbackParameters));
  details.Set("partner_params", AsObject(event.partnerParameters));
  Send("event", details);
}

void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
  Send("ad_revenue", Json::Object({{"source", record.source},
                                   {"revenue", record.revenue},
                                   {"currency", record.currency},
                                   {"network", record.network},
                                   {"unit", record.unit},
                                   {"placement", record.placement}}));
}

}  // namespace boltara
