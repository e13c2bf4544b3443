/*
 * Declares the settings popup and a button that opens it.
 */
#pragma once

#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"

namespace boltara {

class PopupSetting final : public Popup {
 public:
  Ref<VButton> btnGiftCode;

 protected:
  void OnAwake() override;

 private:
  Task<> OpenGiftCode();
};

class ButtonOpenSetting final : public VButton {
 protected:
  void OnClick() override;
};

// Binds btnGiftCode, which PopupSetting::OnAwake dereferences.
void BuildSetting(PopupSetting& popup);

}  // namespace boltara
