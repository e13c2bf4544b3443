#pragma once

#include "contracts/event_collectors.h"
#include "contracts/event_warnings.h"
#include "contracts/magic_cauldron.h"
#include "engine/scene/component.h"
#include "features/lose_flow/ui/loss_rows.h"
#include "features/magic_cauldron/mc_config.h"
#include "framework/services/needs.h"

namespace boltara::MagicCauldron {

// What the level being played would add to the jam, primed as it loads.
class MagicCauldronCollector final : public Component,
                                     public IMagicCauldronCollector,
                                     public Needs<IMagicCauldronConfig> {
 public:
  void Init(IMagicCauldronConfig& config) override { _config = &config; }

  int ElixirCountThisLevel() const override { return _elixirCountThisLevel; }
  void SetElixirCount(bool isHard) override {
    _elixirCountThisLevel = isHard ? _config->HardLevelPoint() : _config->NormalLevelPoint();
  }

 protected:
  void OnCreate() override;

 private:
  IMagicCauldronConfig* _config = nullptr;
  int _elixirCountThisLevel = 0;
};

// The cauldron's part in the lose flow. Jam comes only with a won level, so giving one up costs
// nothing that was had; the warning shows what the level would have added.
class MagicCauldronGameBridge final : public Component,
                                      public IMagicCauldronGameBridge,
                                      public Needs<IMagicCauldronService, IMagicCauldronCollector> {
 public:
  void Init(IMagicCauldronService& service, IMagicCauldronCollector& collector) override {
    _service = &service;
    _collector = &collector;
  }

  bool IsActive() const override { return _service->IsActive(); }
  bool CanWarning() const override { return _service->IsCanShowEvent(); }
  int GetAmount() const override { return _collector->ElixirCountThisLevel(); }
  void Lost() override {}

 private:
  IMagicCauldronService* _service = nullptr;
  IMagicCauldronCollector* _collector = nullptr;
};

// Its row in the lose warnings: the jam of the level.
class MagicCauldronLostLose final : public WarningLose_LiveOpsItem,
                                    public Needs<IMagicCauldronGameBridge> {
 public:
  void Init(IMagicCauldronGameBridge& bridge) override { _bridge = &bridge; }

  int GetAmount() const override { return _bridge->GetAmount(); }
  bool CanWarning() const override { return _bridge->CanWarning(); }

 private:
  IMagicCauldronGameBridge* _bridge = nullptr;
};

}  // namespace boltara::MagicCauldron
