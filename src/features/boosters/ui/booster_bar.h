#pragma once

#include <vector>
#include "contracts/booster_types.h"
#include "engine/scene/component.h"

namespace boltara {

class ButtonBooster;

// The strip at the bottom of the level screen; a service of its scene.
class BoosterBar : public Component {
 public:
  // They spring back in.
  void ShowButtons();

  Ref<Node> containerBtnBoosters;
  std::vector<Ref<ButtonBooster>> buttonBoosters;
  // Takes the buttons' place while the hammer waits for its target.
  Ref<Node> tutorialHammer;
};

// Marks the place of one booster in the bar.
class UIBoosterContainer : public Component {
 public:
  explicit UIBoosterContainer(eBoosterType boosterType) : _boosterType(boosterType) {}
  eBoosterType BoosterType() const { return _boosterType; }

 private:
  eBoosterType _boosterType;
};

}  // namespace boltara
