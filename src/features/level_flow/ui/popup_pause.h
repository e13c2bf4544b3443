#pragma once

#include "contracts/lose_flow.h"
#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"

namespace boltara {

// Its buttons act once it has closed.
class PopupPause final : public Popup {
 public:
  Ref<VButton> btnRetry, btnHome, btnContinue, btnGiftCode;

 protected:
  void OnAwake() override;
  void EndExit() override;

 private:
  void CloseAndThen(VButton& button, Action action);

  Action _afterExit;
};

void BuildPause(PopupPause& popup);

}  // namespace boltara
