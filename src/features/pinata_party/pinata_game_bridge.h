/*
 * Links the lose flow to the candies that the level's collector holds and that are not yet in the
 * run's score. The warning row asks the bridge, which asks the service about the run and the
 * collector about the amount.
 */
#pragma once

#include "contracts/event_collectors.h"
#include "contracts/event_warnings.h"
#include "contracts/pinata_party.h"
#include "engine/scene/component.h"
#include "features/lose_flow/ui/loss_rows.h"
#include "framework/services/needs.h"

namespace boltara::PinataParty {

// The pinata party's part in the lose flow: a level given up loses its candies.
class PinataPartyGameBridge final : public Component,
                                    public IPinataPartyGameBridge,
                                    public Needs<IPinataPartyService> {
 public:
  void Init(IPinataPartyService& service) override { _Service = &service; }

  bool IsActive() const override { return _Service->IsActive(); }
  // Without a collector the amount is 0, which also keeps CanWarning false.
  int GetAmount() const override {
    const IPinataPartyCollector* collector = IPinataPartyCollector::TryGet();
    return collector ? collector->KeyCountThisLevel() : 0;
  }
  // A completed run raises no warning, as further candies would reach no milestone.
  bool CanWarning() const override {
    return IsActive() && _Service->IsEnableEvent() && !_Service->IsCompletedEvent() &&
           GetAmount() > 0;
  }
  // Clears the same count that the manager moves into the score on a level change, so lost candies
  // are not added later.
  void Lost() override {
    if (IPinataPartyCollector* collector = IPinataPartyCollector::TryGet())
      collector->ResetKeyCount();
  }

 private:
  IPinataPartyService* _Service = nullptr;
};

// Its row in the lose warnings: the candies of the level.
class PinataParty_Lose final : public WarningLose_LiveOpsItem,
                               public Needs<IPinataPartyGameBridge> {
 public:
  void Init(IPinataPartyGameBridge& bridge) override { _PinataParty = &bridge; }

  int GetAmount() const override { return _PinataParty->GetAmount(); }
  bool CanWarning() const override { return _PinataParty->CanWarning(); }

 private:
  IPinataPartyGameBridge* _PinataParty = nullptr;
};

}  // namespace boltara::PinataParty
