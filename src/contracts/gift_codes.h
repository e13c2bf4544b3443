#pragma once

#include <string>

#include "framework/services/services.h"

namespace boltara {

struct GiftCodeResult {
  bool success = false;
  std::string message;
};

class IGiftCodeService : public IService<IGiftCodeService> {
 public:
  // The code counts exactly as it was typed. A good one opens the claim popup.
  virtual GiftCodeResult TryCollectGiftCodeData(const std::string& code) = 0;
  virtual void ShowPopup() = 0;
};

}  // namespace boltara
