#pragma once

#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"

namespace boltara {

class CoinBar;
class Element;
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
  // Below the events' panels.
  static constexpr float kEventsFoot = 24;

  // The events' panels at the foot of the screen; the part above them that fits the celebration
  // and the coins; and the journey at its top, which gives the panels its room.
  Ref<Node> groupEvents, fitArea, groupAbove;
  Ref<CoinBar> coinBar;
  Ref<Text> txtClaimReward;

 protected:
  void OnAwake() override;
  void StartEnter() override;

 private:
  void MakeRoomForEvents();
  Task<> Continue();
  Task<> Leave();
};

void BuildWin(PopupWin& popup);
// From the most room to the least: with the journey; without it; and closed up, as high as the
// coin counter leaves room.
enum class WinArrangement { Roomy, WithoutJourney, Tight };
// Lays the popup out above the events' panels, `panels` high (none: 0).
void ArrangeWin(PopupWin& popup, float panels, WinArrangement arrangement);
// For a level off the journey that feeds no event: `above` and `below` stand in the places of the
// journey and of the events' panels, to tell what the win changed.
void BuildWin(PopupWin& popup, const Element& above, const Element& below);

// Only says that the level is done, for a mode that pays nothing.
class PopupLevelComplete final : public Popup {};

void BuildLevelComplete(PopupLevelComplete& popup);

}  // namespace boltara
