/*
 * Declares the popup in which a code is typed and claimed, the function that lays it out, and a
 * button that opens it.
 */
#pragma once

#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"

namespace boltara {

class TextField;

class PopupGiftCode final : public Popup {
 public:
  Ref<TextField> inputField;
  Ref<VButton> btnClaim;

 protected:
  void OnAwake() override;
  void EndEnter() override;

 private:
  void Claim();
};

class ButtonGiftCode final : public VButton {
 protected:
  void OnClick() override;
};

void BuildGiftCode(PopupGiftCode& popup);

}  // namespace boltara
