#pragma once

#include "board/contracts/box_services.h"
#include "contracts/boosters.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"
#include "framework/services/needs.h"

namespace boltara {

class Camera;
class Canvas;
class CutOut;
class Text;

class IBoosterTutorial : public IService<IBoosterTutorial> {
 public:
  // Over when the booster's effect is.
  virtual Task<> ShowTutorial(eBoosterType boosterType) = 0;
};

// The touch area that lies over the booster's button.
class GameBoosterTutorialButton : public Component, public IClickHandler {
 public:
  void SetOnClick(Action action) { _onClick = std::move(action); }
  void OnPointerClick(const PointerEvent&) override { Call(_onClick); }

 private:
  Action _onClick;
};

// The guided first use: dims all but the booster's button and what it works on, until it is tapped.
class GameBoosterTutorial : public Component,
                            public IBoosterTutorial,
                            public Needs<IBoosterService, IBoxCreatorService, IHolesTempService> {
 public:
  // The node layer that the tutorial camera draws over the dimming.
  static constexpr int kTutorialLayer = 23;

  void Init(IBoosterService& boosterService, IBoxCreatorService& boxCreator,
            IHolesTempService& holesTemp) override;
  Task<> ShowTutorial(eBoosterType boosterType) override;

  Ref<Node> container;
  Ref<CutOut> dimming;
  Ref<GameBoosterTutorialButton> gameBoosterTutorialButton;
  // With the button, and the bubble around it.
  Ref<Node> groupHint;
  Ref<Text> txtTutorial;
  Ref<Camera> tutorialCamera;

 protected:
  void OnCreate() override;

 private:
  struct LiftedScrew {
    Ref<Node> node;
    int layer;
  };

  Task<> WaitForTap(eBoosterType boosterType);
  void HighlightButton(Node& button);
  void Spotlight(Node& target);
  Node* BoardPartOf(eBoosterType boosterType) const;
  void ParkScrews();
  void Hide();

  Ref<IBoosterService> _boosterService;
  Ref<IBoxCreatorService> _boxCreator;
  Ref<IHolesTempService> _holesTemp;
  Ref<Canvas> _highlight;
  std::vector<LiftedScrew> _liftedScrews;
  bool _btnBoosterClicked = false;
};

}  // namespace boltara
