#pragma once

#include "contracts/lose_flow.h"
#include "engine/scene/component.h"

namespace boltara {

// Warns of the life, then of the season pass, then of the timed events, leaving out whatever has
// nothing to lose. A warning that is dismissed ends the flow, and nothing is lost.
class LoseFlow final : public Component, public ILoseFlow {
 public:
  bool CanWarning() const override;
  bool CanWarningLiveOps() const override;
  void StartLoseFlow(ELosePopupType type, Action onLose) override;
  void Lose() override;

 private:
  void NextStep();
  void OnLose();
  void LeaveLevel();

  ELosePopupType _type = ELosePopupType::Quit;
  bool _HasBeenWarnedLives = false;
  bool _HasBeenWarnedBP = false;
  Action _onLose;
};

}  // namespace boltara
