/*
 * Picks the provider once at start: the stored preference first, then remote configuration, whose
 * value wins if it can be parsed. No provider exists until SelectProvider ends, so the base class
 * turns requests away during the wait.
 */
#include "ostra/service/ostra_ad_master.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "ostra/bridges/remote_config.h"
#include "ostra/providers/ad_max_bidfloor.h"
#include "ostra/providers/ad_max_bidfloor_super.h"
#include "ostra/providers/ad_max_default.h"
#include "platform/preferences/preference_store.h"

namespace boltara::ostra {
namespace {

constexpr double kTimeoutSeconds = 20;
constexpr double kPollSeconds = 1;

const IRemoteConfig* Remote() { return IGlobalService<IRemoteConfig>::TryGet(); }

std::unique_ptr<IAdProvider> MakeProvider(EAdProvider type) {
  switch (type) {
    case EAdProvider::MaxBidfloorSuper:
      return std::make_unique<AdMaxBidfloorSuper>();
    case EAdProvider::MaxBidfloor:
      return std::make_unique<AdMaxBidfloor>();
    // Default, MaxDefault, Admob and numbers that no member has all end here.
    default:
      return std::make_unique<AdMaxDefault>();
  }
}

}  // namespace

Task<> OstraAd_Master::SelectProvider() {
  Choose(Preferences().GetText(AD_PROVIDER_KEY));
  const double deadline = Time::Now() + kTimeoutSeconds;
  // Remote() is looked up afresh on each pass, since the service may change while the coroutine is
  // suspended. Without a service there is no wait at all.
  while (Remote() && !Remote()->IsDataFetched()) {
    if (Time::Now() > deadline) {
      AdDebugger::LogWarning("Remote Config Timeout");
      break;
    }
    co_await Delay(kPollSeconds);
  }
  if (Remote()) Choose(Remote()->GetRemoteConfigData(AD_PROVIDER_KEY, ""));
  StartProvider(MakeProvider(_adProviderType));
}

void OstraAd_Master::Choose(const std::string& text) {
  if (const auto named = ParseEnum<EAdProvider>(text)) _adProviderType = *named;
  // The number isn't checked against the members: "2" gives MaxBidfloor, while "9" is kept as it
  // is and falls to the default in MakeProvider.
  if (const auto number = ParseInt(text)) _adProviderType = static_cast<EAdProvider>(*number);
}

}  // namespace boltara::ostra
