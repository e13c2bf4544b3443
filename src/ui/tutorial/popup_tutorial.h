#pragma once

#include <string>
#include <vector>

#include "contracts/tutorial.h"
#include "engine/tween/tween.h"
#include "ui/popups/popup.h"

namespace boltara {

class CanvasGroup;
class Text;
class UITutorialClickGroup;
class VButton;

// Marks a tutorial that covers the screen.
class UIFullTutorial final : public Component {};

// Darkens the screen, except for a text box and copies of the controls that it points at.
class PopupTutorial final : public Popup {
 public:
  static constexpr Vec2 Base_Screen_Size{1080, 2340};

  void SetupBackground(Action onClickBackground);
  // One action for each target.
  void SetupClickableHole(const std::vector<Ref<Node>>& targets,
                          const std::vector<Action>& onClicks, bool isUpdate,
                          TutorialData::TutorialArrowDirection arrowDirection);
  // The box's centre from the bottom left, and its size, as on a screen of Base_Screen_Size.
  void SetTutorialText(std::string text, Vec2 screenPoint, Vec2 sizeDelata);
  void TemporaryHidePopup(bool isHide);
  Tween DOTemporaryHidePopup(bool isHide, float duration);

  Ref<VButton> btnBackground;
  // The first is the template for more.
  std::vector<Ref<UITutorialClickGroup>> clickableHoles;
  Ref<Node> rectText;
  Ref<Text> txt;
  // Not the one that the transitions fade.
  Ref<CanvasGroup> canvasGroup;

 protected:
  void OnAwake() override;

 private:
  Action _onClickBackground;
};

}  // namespace boltara
