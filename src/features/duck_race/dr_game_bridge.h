#pragma once

#include "contracts/duck_race.h"
#include "contracts/event_warnings.h"
#include "engine/scene/component.h"
#include "features/lose_flow/ui/loss_rows.h"
#include "framework/services/needs.h"

namespace boltara::DuckRace {

// The duck race's part in the lose flow: a level given up sets the race's streak back to 0.
class DRGameBridge final : public Component, public IDuckRaceGameBridge, public Needs<IDRService> {
 public:
  void Init(IDRService& service) override { _Service = &service; }

  bool IsActive() const override { return _Service->IsActive(); }
  int GetAmount() const override { return -_Service->Score(); }
  bool CanWarning() const override {
    return IsActive() && !_Service->IsEndStage() && !_Service->Bots().empty() &&
           _Service->Score() > 0;
  }
  void Lost() override { _Service->OnLevelLose(); }

 private:
  IDRService* _Service = nullptr;
};

// Its row in the lose warnings: "-3" for a streak of 3.
class DR_LostLose final : public WarningLose_LiveOpsItem, public Needs<IDuckRaceGameBridge> {
 public:
  void Init(IDuckRaceGameBridge& bridge) override { _DuckRace = &bridge; }

  int GetAmount() const override { return _DuckRace->GetAmount(); }
  bool CanWarning() const override { return _DuckRace->CanWarning(); }

 private:
  IDuckRaceGameBridge* _DuckRace = nullptr;
};

}  // namespace boltara::DuckRace
