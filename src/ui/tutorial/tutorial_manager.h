#pragma once

#include "contracts/tutorial.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace boltara {

class CanvasGroup;
class TutorialButton;
class TutorialHand;

// Teaches a control by a spotlight, and several at once by the tutorial popup. While that popup is
// not open its operations do nothing.
class TutorialManager final : public Component, public ITutorialService {
 public:
  // The target does not get the press: `onClicked` does what it would have done.
  void ShowTutorial(Node& target, Action onClicked, ETutorialDirection direction) override;

  void ShowPopupTutorial() override;
  void HidePopupTutorial() override;
  void SetupPopupTutorial(const TutorialData& tutorialData) override;
  void TemporaryHidePopup(bool isHide) override;
  Tween DOTemporaryHidePopup(bool isHide, float duration) override;

  Ref<Node> container;
  Ref<CanvasGroup> cvg;
  Ref<TutorialButton> tutorialButton;
  Ref<TutorialHand> hand;

 protected:
  void OnCreate() override;

 private:
  void OnSpotlightPressed();
  void SetPulse(float scale);
  void StopPulse();

  Tween _tweenScale;
  Ref<Node> _target;
  Action _onClicked;
};

}  // namespace boltara
