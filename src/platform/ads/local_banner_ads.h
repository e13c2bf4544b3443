#pragma once

#include <map>

#include "platform/ads/local_ad_server.h"

namespace boltara {

// A banner is on screen while it is created, loaded and asked for, in whatever order those came.
class LocalBannerAds final : public IBannerAds {
 public:
  static constexpr float kHeightInPoints = 50;

  explicit LocalBannerAds(LocalAdServer& server) : _server(server) {}

  void Create(const std::string& unit) override;
  void SetExtraParameter(const std::string& unit, const std::string& key,
                         const std::string& value) override;
  void Show(const std::string& unit) override;
  void Hide(const std::string& unit) override;
  void Destroy(const std::string& unit) override;
  float AdaptiveHeight() const override { return kHeightInPoints; }

 private:
  enum class State { Absent, Empty, Loading, Loaded };
  struct Banner {
    State state = State::Absent;
    bool isWanted = false;
    AdInfo ad;
    // From its first showing on.
    Ref<Node> strip;
  };

  void Load(const std::string& unit);
  void Refresh(Banner& banner);
  void Expand(const AdInfo& ad);

  LocalAdServer& _server;
  std::map<std::string, Banner> _banners;
};

}  // namespace boltara
