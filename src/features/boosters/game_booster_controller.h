#pragma once

#include "board/contracts/box_services.h"
#include "contracts/boosters.h"
#include "contracts/game_controller.h"
#include "engine/scene/component.h"
#include "features/boosters/ui/booster_bar.h"
#include "framework/services/needs.h"

namespace boltara {

class Box;
class Hammer;

// Runs the boosters of a level: takes a tapped one from the stock or offers it for sale, and plays
// its effect while the board holds still.
class GameBoosterController
    : public Component,
      public IBoosterService,
      public Needs<IBoxCreatorService, IHolesTempService, IGameController*, BoosterBar> {
 public:
  void Init(IBoxCreatorService& boxCreator, IHolesTempService& holesTemp,
            IGameController* gameController, BoosterBar& bar) override;

  bool IsUsingBooster() const override { return _effectsRunning > 0; }
  bool CanUseBooster(eBoosterType boosterType) const override;
  Task<> UseBooster(eBoosterType boosterType, EBoosterUsePlacement placement) override;
  Task<> UseBroom() override;
  void DisableBtnsBooster() override;
  Node* GetButton(eBoosterType boosterType) const override;
  Subscription RegisterOnUseBooster(const Object& owner,
                                    std::function<void(eBoosterType)> listener) override;

  Ref<Hammer> hammer;

 protected:
  void OnCreate() override;

 private:
  // For its scope, the board holds still and the buttons are hidden.
  class EffectState;

  void OnClickBooster(eBoosterType boosterType);
  bool IsInState(GameState state) const;
  Box* FirstBox() const;
  Vec2 ButtonPoint(eBoosterType boosterType) const;
  Task<> UseDrill();
  Task<> UseHammer();
  Task<> UseMagnet();

  Ref<IBoxCreatorService> _boxCreator;
  Ref<IHolesTempService> _cacheHoles;
  Ref<IGameController> _gameController;
  Ref<BoosterBar> _bar;
  // A revive may sweep while the hammer is still waiting for its target.
  int _effectsRunning = 0;
  Signal<eBoosterType> _onUseBooster;
};

}  // namespace boltara
