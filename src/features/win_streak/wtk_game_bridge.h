#pragma once

#include "contracts/event_warnings.h"
#include "contracts/win_streak.h"
#include "engine/scene/component.h"
#include "features/lose_flow/ui/loss_rows.h"
#include "framework/services/needs.h"

namespace boltara::WinStreak {

// The win streak's part in the lose flow: a level given up wipes the streak.
class WTKGameBridge final : public Component,
                            public IWinStreakGameBridge,
                            public Needs<IWTKService> {
 public:
  void Init(IWTKService& service) override { _Service = &service; }

  bool IsActive() const override { return _Service->IsActive(); }
  int GetAmount() const override { return -_Service->Score(); }
  bool CanWarning() const override {
    return IsActive() && !_Service->IsFinishEvent() && _Service->Score() > 0;
  }
  void Lost() override { _Service->OnLevelLose(); }

 private:
  // Of the whole run.
  IWTKService* _Service = nullptr;
};

// Its row in the lose warnings: "-5" for a streak of 5.
class WTK_LostLose final : public WarningLose_LiveOpsItem, public Needs<IWinStreakGameBridge> {
 public:
  void Init(IWinStreakGameBridge& bridge) override { _Winstreak = &bridge; }

  int GetAmount() const override { return _Winstreak->GetAmount(); }
  bool CanWarning() const override { return _Winstreak->CanWarning(); }

 private:
  IWinStreakGameBridge* _Winstreak = nullptr;
};

}  // namespace boltara::WinStreak
