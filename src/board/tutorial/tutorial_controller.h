#pragma once

#include "contracts/boosters.h"
#include "engine/core/math.h"
#include "framework/services/needs.h"

namespace boltara {

class Dovez;

enum class eTutorialStep { None = 0, Step1 = 1, Step2 = 2, Step3 = 3 };

// Marks the root of one step's hint.
class TutorialStep : public Component {};

// The first level's lesson: tap a screw, turn the model, play on. It sits on the level's node.
class TutorialController : public Component, public Needs<IBoosterService*> {
 public:
  // The screw that the hand points at.
  explicit TutorialController(Ref<Dovez> screw) : _dovez(std::move(screw)) {}

  void Init(IBoosterService* boosterService) override;
  // Adds the hiding of the last hint to the callback.
  void StartTutorial(Action& onWin);
  void DoneTutorial();

  eTutorialStep CurrentStep() const { return _currentStep; }

  Ref<TutorialStep> step1, step2, step3;
  Ref<Node> handRoot;

 protected:
  void OnUpdate() override;

 private:
  void ShowStep(eTutorialStep step);
  void HideStep() { ShowStep(eTutorialStep::None); }
  Task<> EndStep(eTutorialStep next);
  void PlaceHand();
  void UpdateTapStep();
  void UpdateDragStep();

  eTutorialStep _currentStep = eTutorialStep::None;
  Ref<IBoosterService> _boosterService;
  Ref<Dovez> _dovez;
  TaskHandle _pause;
  float _dragValue = 0;
  Vec2 _lastMousePos;
};

// Makes a level the tutorial level: adds the controller, its hints and its hand.
TutorialController& BuildTutorial(Node& levelNode, Dovez* screw);

}  // namespace boltara
