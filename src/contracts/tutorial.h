#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

class Node;
class Tween;

enum class ETutorialDirection { TopLeft, TopRight, BotLeft, BotRight };
BOOST_DESCRIBE_ENUM(ETutorialDirection, TopLeft, TopRight, BotLeft, BotRight)

// One step of the popup tutorial.
struct TutorialData {
  enum class TutorialArrowDirection { None, Top, Bot, Left, Right };

  Action onClickBackground;
  bool isFollowClickHoles = false;
  // The controls to point at, and the action of each.
  std::vector<Ref<Node>> clickHoles;
  std::vector<Action> onClicked;
  TutorialArrowDirection arrowDirection = TutorialArrowDirection::None;
  std::string text;
  // Of the text box, in units of the reference screen.
  Vec2 txtScreenPoint;
  Vec2 txtSizeDelta;
};

class ITutorialService : public IService<ITutorialService> {
 public:
  virtual void ShowTutorial(Node& target, Action onClicked, ETutorialDirection direction) = 0;
  virtual void ShowPopupTutorial() = 0;
  virtual void HidePopupTutorial() = 0;
  virtual void SetupPopupTutorial(const TutorialData& tutorialData) = 0;
  virtual void TemporaryHidePopup(bool isHide) = 0;
  virtual Tween DOTemporaryHidePopup(bool isHide, float duration) = 0;
};

}  // namespace boltara
