#include "platform/ads/local_ad_network.h"

#include <fmt/core.h>

#include "engine/canvas/canvas.h"
#include "engine/json/json_convert.h"
#include "platform/ads/sample_advertisement.h"
#include "platform/device.h"
#include "platform/overlay/overlay.h"
#include "platform/platform.h"

namespace boltara {
namespace {

void OpenReport(const std::string& report) {
  overlay::Open("MediationDebugger", overlay::kDebuggerOrder + 1, [&](Node& root) {
    const TextFormat format{.font = FontWeight::Bold,
                            .size = 40,
                            .align = TextAlign::Left,
                            .verticalAlign = VerticalAlign::Top,
                            .shrinkToFit = true};
    overlay::AddToolScreen(root, "Local ad network").Add<Text>("", format).SetPlainText(report);
  });
}

std::string Describe(std::string_view title, const LocalFullscreenAds& ads) {
  std::string text = fmt::format("\n{} ready: {}\n", title, ads.Loaded().size());
  for (const auto& [unit, ad] : ads.Loaded()) {
    text += fmt::format("    {}: ${} from {}\n", unit, ad.Revenue, ad.NetworkName);
  }
  return text;
}

}  // namespace

IAdNetwork& AdNetwork() { return *Platform::Get().adNetwork; }

void LocalAdNetwork::SetTestDevices(const std::vector<std::string>& advertisingIds) {
  _server.Record("test_devices", Json::Object({{"ids", ToJson(advertisingIds)}}));
}

void LocalAdNetwork::SetExtraParameter(const std::string& key, const std::string& value) {
  _server.Record("extra_parameter", Json::Object({{"key", key}, {"value", value}}));
}

void LocalAdNetwork::Initialize() {
  _server.Record("initialize");
  if (!_server.Setting({}, "available").Or(true)) return;
  _server.Later([this] {
    if (!std::exchange(_server.isInitialized, true)) onInitialized.Raise();
  });
}

float LocalAdNetwork::ScreenDensity() const {
  return Canvas::ScaleFactor() * kSampleBannerHeight / LocalBannerAds::kHeightInPoints;
}

bool LocalAdNetwork::IsReachable() const { return Platform::Get().device->IsNetworkReachable(); }

void LocalAdNetwork::ShowMediationDebugger() {
  OpenReport(fmt::format("Initialized: {}\nReachable: {}\n{}{}", _server.isInitialized,
                         IsReachable(), Describe("Interstitials", _interstitial),
                         Describe("Rewarded ads", _rewarded)));
}

}  // namespace boltara
