#pragma once

#include "contracts/battle_pass.h"
#include "contracts/event_collectors.h"
#include "contracts/event_warnings.h"
#include "engine/scene/component.h"
#include "framework/services/needs.h"

namespace boltara::BattlePass {

// What the pass loses with a level given up: the keys that the level would have earned. It warns of
// them only on the bank's steps, above the track's cells.
class BattlePassWarningLose final : public Component,
                                    public IBattlePassWarningLose,
                                    public Needs<IBattlePassService, IBattlePassCollector> {
 public:
  void Init(IBattlePassService& service, IBattlePassCollector& collector) override {
    _service = &service;
    _collector = &collector;
  }

  bool CanWarning() const override {
    return _service->IsActive() && _service->IsOutMlsNormal(_service->GetLevelCurrent()) &&
           !_service->IsFinishBP();
  }
  void Lost() override { _collector->ResetKeyCount(); }

 private:
  IBattlePassService* _service = nullptr;
  IBattlePassCollector* _collector = nullptr;
};

}  // namespace boltara::BattlePass
