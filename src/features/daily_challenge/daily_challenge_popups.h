#pragma once

#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"

namespace boltara {

class PopupWin;
class Text;

namespace DailyChallenge {

// The win popup of a normal level, under a key of its own.
inline constexpr const char* kPopupWinDailyChallenge = "PopupWinDailyChallenge";

// The day's level is lost: the screws still to go, a free retry of the same level, and home.
class PopupLoseDailyChallenge final : public Popup {
 public:
  Ref<VButton> btnRetry;
  Ref<Text> txtPercent;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndExit() override;

 private:
  bool _isRetry = false;
};

void BuildLoseDailyChallenge(PopupLoseDailyChallenge& popup);

// On the win popup of the day's level, what the win changed: the day, and the month's score
// towards its next chest.
class DailyWinStrip final : public Component {
 public:
  Ref<Text> txtDay, txtScore;
  Ref<Node> groupScore;

 protected:
  void OnEnable() override;
};

// The win popup of a normal level, with the day's strip for the journey and the events' panels.
void BuildWinDailyChallenge(PopupWin& popup);

}  // namespace DailyChallenge
}  // namespace boltara
