#pragma once

#include "contracts/boosters.h"
#include "engine/scene/component.h"
#include "features/boosters/pending_boosters.h"
#include "framework/services/needs.h"

namespace boltara {

class BoosterCollectorItem;
class View;

class IBoosterCollector : public IService<IBoosterCollector> {
 public:
  // The boosters are the player's from this call on, and join the stock when they land on their
  // button. They do not show before `source`, if there is one, has closed.
  virtual Task<> CollectBooster(eBoosterType type, int amount, std::string placement,
                                Ref<View> source = {}) = 0;
};

// Flies granted boosters to their button, one grant at a time.
class GameBoosterCollector : public Component,
                             public IBoosterCollector,
                             public Needs<IBoosterService> {
 public:
  void Init(IBoosterService& boosterService) override { _boosterService = boosterService; }
  Task<> CollectBooster(eBoosterType type, int amount, std::string placement,
                        Ref<View> source) override;

  Ref<Node> canvas;
  Ref<BoosterCollectorItem> itemAttractor;

 protected:
  void OnQuit() override { PendingBoosters::CreditAll(); }
  void OnDestroy() override { PendingBoosters::CreditAll(); }

 private:
  Task<> Deliver(BoosterGrant grant, Ref<View> source, TaskHandle previous);

  Ref<IBoosterService> _boosterService;
  TaskHandle _lastDelivery;
};

}  // namespace boltara
