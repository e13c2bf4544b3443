#pragma once

#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"

namespace boltara {

class CoinBar;
class FeedbackPlayer;
class Text;
class TextAppearFeedback;

// Pays for a won level and leads on. Its data says whether the level was hard.
class PopupWin final : public PopupT<bool> {
 public:
  int CoinReward() const;

  Ref<FeedbackPlayer> enterFeedback;
  Ref<TextAppearFeedback> titleFeedback;
  Ref<VButton> btnContinue;
  Ref<Node> continueContainer;
  Ref<CoinBar> coinBar;
  Ref<Text> txtClaimReward;

 protected:
  void OnAwake() override;
  void StartEnter() override;

 private:
  Task<> Continue();
  Task<> Leave();
};

void BuildWin(PopupWin& popup);

// Only says that the level is done, for a mode that pays nothing.
class PopupLevelComplete final : public Popup {};

void BuildLevelComplete(PopupLevelComplete& popup);

}  // namespace boltara
