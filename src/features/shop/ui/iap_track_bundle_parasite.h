#pragma once

#include <string>
#include "engine/scene/component.h"

namespace boltara {

// Reports the clicks and the outcomes of the pack on its node to analytics.
class IapTrack_BundleParasite final : public Component {
 public:
  explicit IapTrack_BundleParasite(std::string id = {}) : productId(std::move(id)) {}

  void SetProductID(std::string id) { productId = std::move(id); }

  std::string productId;

 protected:
  void OnCreate() override;
};

}  // namespace boltara
