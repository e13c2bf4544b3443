#pragma once

#include "ostra/service/ad_service_base.h"
#include "ostra/service/ad_static.h"

namespace boltara::ostra {

// The facade that lets a preference, and above it remote configuration, choose the provider.
class OstraAd_Master final : public AdServiceBase {
 public:
  static constexpr const char* AD_PROVIDER_KEY = "ad_provider_key";

  void Init() override { RunWhileActive(SelectProvider()); }
  EAdProvider AdProviderType() const { return _adProviderType; }

 private:
  Task<> SelectProvider();
  // Takes a member's exact name or any whole number, and ignores the rest.
  void Choose(const std::string& text);

  EAdProvider _adProviderType = EAdProvider::Default;
};

}  // namespace boltara::ostra
