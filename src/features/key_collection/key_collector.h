#pragma once

#include "contracts/key_collection.h"
#include "contracts/live_events.h"
#include "engine/scene/component.h"
#include "features/lose_flow/ui/loss_rows.h"
#include "framework/services/needs.h"

namespace boltara::KeyCollection {

// The keys picked up in the level being played. It lives for the whole run, so that the count is
// cleared before each normal level loads. A won level hands the count to the key collection; a
// level given up loses it. The count is never saved.
class KeyCollector final : public Component,
                           public IKeyCollectorGameBridge,
                           public Needs<IKeyCLTService> {
 public:
  void Init(IKeyCLTService& service) override { _service = &service; }

  bool IsActive() const override { return _service->CanCreateKey(); }
  int KeyCountThisLevel() const override { return _keyCountThisLevel; }
  void ResetKey() override;
  void CollectKey(int count) override;
  void SetKeyCount(int count) override;
  bool CanWarning() const override { return IsActive() && _keyCountThisLevel > 0; }
  void Lost() override { ResetKey(); }

 protected:
  void OnCreate() override;

 private:
  IKeyCLTService* _service = nullptr;
  int _keyCountThisLevel = 0;
};

// Its row in the lose warnings: the keys that giving up would cost.
class KeyCollector_LostLose final : public WarningLose_LiveOpsItem,
                                    public Needs<IKeyCollectorGameBridge> {
 public:
  void Init(IKeyCollectorGameBridge& counter) override { _counter = &counter; }

  int GetAmount() const override { return _counter->KeyCountThisLevel(); }
  bool CanWarning() const override { return GetAmount() > 0; }

 private:
  IKeyCollectorGameBridge* _counter = nullptr;
};

}  // namespace boltara::KeyCollection
