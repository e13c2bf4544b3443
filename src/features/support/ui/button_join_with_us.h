#pragma once

#include "ui/buttons/v_button.h"

namespace boltara {

// Opens the community's page. The first press ever is rewarded.
class ButtonJoinWithUs final : public VButton {
 public:
  static constexpr int CoinEarn = 10;

  std::string fbLink;
  // Shown while the reward is still to be had.
  Ref<Node> gojCoinEarn;

 protected:
  void OnStart() override;
  void OnClick() override;
};

}  // namespace boltara
