#pragma once

#include <string>

#include "ui/buttons/v_button.h"

namespace boltara {

class VButtonOpenUrl : public VButton {
 public:
  // Opened on every platform.
  std::string androidUrl;
  std::string iosUrl;

 protected:
  void OnClick() override;
};

}  // namespace boltara
