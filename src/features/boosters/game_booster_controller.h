#pragma once

#include "board/contracts/box_services.h"
#include "contracts/boosters.h"
#include "contracts/game_controller.h"
#include "engine/scene/component.h"
#include "framework/services/needs.h"

namespace boltara {

// Runs the boosters of a level.
class GameBoosterController
    : public Component,
      public IBoosterService,
      public Needs<IBoxCreatorService, IHolesTempService, IGameController*> {
 public:
  void Init(IBoxCreatorService&, IHolesTempService& holesTemp, IGameController*) override {
    _cacheHoles = holesTemp;
  }
  bool IsUsingBooster() const override { return false; }
  Task<> UseBroom() override { return _cacheHoles->CleanBroom({}); }
  Task<> UseBooster(eBoosterType, EBoosterUsePlacement) override { return {}; }
  void DisableBtnsBooster() override {}
  Node* GetButton(eBoosterType) const override { return nullptr; }
  Subscription RegisterOnUseBooster(const Object& owner,
                                    std::function<void(eBoosterType)> listener) override {
    return _onUseBooster.Subscribe(owner, std::move(listener));
  }
  bool CanUseBooster(eBoosterType) const override { return false; }

 private:
  Ref<IHolesTempService> _cacheHoles;
  Signal<eBoosterType> _onUseBooster;
};

}  // namespace boltara
