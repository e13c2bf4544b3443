#pragma once

#include <map>

#include "platform/ads/local_ad_server.h"

namespace boltara {

// Holds at most one advertisement for each unit, and shows the sample in its place.
class LocalFullscreenAds final : public IFullscreenAds {
 public:
  enum class Kind { Interstitial, Rewarded };

  LocalFullscreenAds(LocalAdServer& server, Kind kind) : _server(server), _kind(kind) {}

  void SetExtraParameter(const std::string& unit, const std::string& key,
                         const std::string& value) override;
  void Load(const std::string& unit) override;
  bool IsReady(const std::string& unit) const override { return _loaded.contains(unit); }
  void Show(const std::string& unit) override;

  const std::map<std::string, AdInfo>& Loaded() const { return _loaded; }

 private:
  std::string Format() const { return _kind == Kind::Rewarded ? "rewarded" : "interstitial"; }
  void FailToDisplay(const AdInfo& ad, const std::string& reason);
  void Display(const AdInfo& ad);

  LocalAdServer& _server;
  Kind _kind;
  std::map<std::string, AdInfo> _loaded;
};

}  // namespace boltara
