#pragma once

#include "contracts/lose_flow.h"
#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"

namespace boltara {

class CustomProgressBar;

// Closing it in any way but by Retry leads home.
class PopupLose final : public Popup {
 public:
  Ref<VButton> btnRetry;
  // The screws that were put away, of all.
  Ref<CustomProgressBar> progressBar;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndExit() override;

 private:
  bool _isRetry = false;
};

void BuildLose(PopupLose& popup);

class PopupLoseProvider final : public Component, public IPopupLoseProvider {
 public:
  static constexpr const char* kDailyChallengeKey = "PopupLoseDailyChallenge";

  void ShowPopupLose() override;
  void ShowPopupLoseDailyChallenge() override;
};

}  // namespace boltara
