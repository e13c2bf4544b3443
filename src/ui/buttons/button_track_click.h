#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace boltara {

// Reports the accepted clicks of its node's VButton to analytics.
class ButtonTrack_Click final : public Component {
 public:
  ButtonTrack_Click(std::string placement, std::string buttonName)
      : placement(std::move(placement)), buttonName(std::move(buttonName)) {}

  std::string placement;
  std::string buttonName;

 protected:
  void OnStart() override;
};

}  // namespace boltara
