#pragma once

#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"

namespace boltara {

class TextField;

// Its data sends a message and answers whether that worked. If not, the popup keeps the text.
class PopupFeedback final : public PopupT<std::function<bool(const std::string&)>> {
 public:
  Ref<TextField> inputField;
  Ref<VButton> btnSubmit;

 protected:
  void OnAwake() override;

 private:
  void Submit();
};

class ButtonOpenFeedbackForm final : public VButton {
 protected:
  void OnClick() override;
};

}  // namespace boltara
