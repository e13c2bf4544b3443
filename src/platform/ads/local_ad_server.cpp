#include "platform/ads/local_ad_server.h"

#include "engine/scene/scenes.h"
#include "platform/device.h"
#include "platform/journal.h"
#include "platform/platform.h"
#include "platform/service_settings.h"

namespace boltara {
namespace {

constexpr double kDefaultLatency = 0.05;
constexpr int kErrorCode = -1;

}  // namespace

const Json& LocalAdServer::Setting(const std::string& unit, std::string_view name) {
  const Json& ads = Platform::Settings()["ads"];
  const Json& own = ads["units"][unit][name];
  return own.IsNull() ? ads[name] : own;
}

void LocalAdServer::Record(std::string_view call, const Json& details) {
  Platform::Get().journal->Record("ads", call, details);
}

ErrorInfo LocalAdServer::Failure(const std::string& message) {
  return {.Code = kErrorCode,
          .Message = message,
          .MediatedNetworkErrorCode = kErrorCode,
          .MediatedNetworkErrorMessage = message};
}

void LocalAdServer::Later(Action answer, double seconds) {
  if (!_host) _host = Scenes::KeepAlive().AddChild("LocalAdNetwork");
  _host->Run([answer = std::move(answer), seconds]() -> Task<> {
    co_await DelayRealTime(seconds);
    answer();
  });
}

void LocalAdServer::Request(const std::string& format, const std::string& unit,
                            std::function<void(const Answer&)> onAnswer) {
  Record("load", Json::Object({{"unit", unit}, {"format", format}}));
  const double latency = Setting(unit, "latency").Or(kDefaultLatency);
  Later([=, this] { onAnswer(Auction(format, unit, latency)); }, latency);
}

LocalAdServer::Answer LocalAdServer::Auction(const std::string& format, const std::string& unit,
                                             double latency) const {
  if (!isInitialized) return std::unexpected(Failure("Not initialized"));
  if (unit.empty()) return std::unexpected(Failure("No ad unit id"));
  if (!Platform::Get().device->IsNetworkReachable()) return std::unexpected(Failure("No network"));
  if (!Setting(unit, "fill").Or(true)) return std::unexpected(Failure("No fill"));
  return AdInfo{.AdUnitIdentifier = unit,
                .AdFormat = format,
                .NetworkName = Setting(unit, "network").Or("House"),
                .NetworkPlacement = Setting(unit, "networkPlacement").Or("house_sample"),
                .CreativeIdentifier = "sample",
                .Revenue = Setting(unit, "revenue").Or(0.0),
                .RevenuePrecision = "exact",
                .WaterfallName = "local",
                .LatencySeconds = latency};
}

}  // namespace boltara
