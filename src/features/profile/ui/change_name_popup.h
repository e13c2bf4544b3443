/*
 * Declares the name popup and the function that lays it out and binds the two widgets its handlers
 * use.
 */
#pragma once

#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"

namespace boltara {

class TextField;

class ChangeName_Popup final : public Popup {
 public:
  Ref<VButton> _BtnChangeName;
  Ref<TextField> _IPFName;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndEnter() override;

 private:
  void ChangeName();
};

void BuildChangeName(ChangeName_Popup& popup);

}  // namespace boltara
