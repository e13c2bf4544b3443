#pragma once

#include "ui/buttons/v_button.h"

namespace boltara {

// Closes the popup that it lies in.
class VButtonClosePopup : public VButton {
 protected:
  void OnClick() override;
};

}  // namespace boltara
