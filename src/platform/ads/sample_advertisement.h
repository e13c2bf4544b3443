#pragma once

#include "engine/scene/node.h"

namespace boltara {

class Image;
class Text;

// The local network's full-screen advertisement.
class SampleAdvertisement final : public Component {
 public:
  static constexpr double kSecondsToReward = 3;

  struct Listeners {
    Action onClick;
    Action onClose;
    // With this it is a rewarded one.
    Action onReward;
  };

  static Node& Open(Listeners listeners);

  explicit SampleAdvertisement(Listeners listeners) : _listeners(std::move(listeners)) {}

 protected:
  void OnUpdate() override;

 private:
  void Build();
  void BuildRewardBar();
  void ShowProgress();
  void Close();

  Listeners _listeners;
  double _watchedSeconds = 0;
  Ref<Node> _rays;
  Ref<Image> _fill;
  Ref<Text> _status;
};

// In canvas units.
inline constexpr float kSampleBannerHeight = 150;

Node& OpenSampleBanner(Action onTap);

}  // namespace boltara
