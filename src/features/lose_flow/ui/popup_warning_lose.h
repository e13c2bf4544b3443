#pragma once

#include "contracts/lose_flow.h"
#include "ui/popups/popup.h"

namespace boltara {

class VButton;

struct LoseWarningData {
  ELosePopupType type = ELosePopupType::Quit;
  // Called when the warning has closed, and only if it was accepted.
  Action onContinue;
};

// Asks whether the player really wants to give up the level.
class PopupWarningLose : public PopupT<LoseWarningData> {
 public:
  Ref<Node> groupReplay, groupQuit;
  Ref<VButton> btnQuit, btnReplay;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndExit() override;

 private:
  void Continue();

  bool _isContinue = false;
};

class PopupWarningLose_Live final : public PopupWarningLose {
 public:
  static void Build(PopupWarningLose_Live& popup);
};

// Each event puts its row into kEventLossSlot.
class PopupWarningLose_LiveOps final : public PopupWarningLose {
 public:
  static void Build(PopupWarningLose_LiveOps& popup);
};

}  // namespace boltara
