#pragma once

#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"

namespace boltara {

// It has no way out but the store.
class PopupForceUpdate final : public Popup {
 public:
  Ref<VButton> btnUpdate;

 protected:
  void OnAwake() override;
};

void BuildForceUpdate(PopupForceUpdate& popup);

}  // namespace boltara
