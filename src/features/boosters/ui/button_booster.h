#pragma once

#include "contracts/boosters.h"
#include "framework/services/needs.h"
#include "ui/buttons/v_button.h"

namespace boltara {

class CanvasGroup;
class Image;
class Text;

// Shows one booster's lock or stock, and is dim and untouchable while that cannot be used.
class ButtonBooster : public VButton, public Needs<IBoosterService> {
 public:
  void Init(IBoosterService& boosterService) override { _boosterService = boosterService; }

  eBoosterType BoosterType() const { return boosterType; }
  // Hears only the taps on a booster that is unlocked and usable.
  Subscription RegisterOnClick(const Object& owner, std::function<void(eBoosterType)> listener);
  void RefreshUsability();

  eBoosterType boosterType = eBoosterType::None;
  Ref<Node> containerUnlock, containerLock, containerPlus, containerAmount;
  Ref<Image> imgBoosterIcon;
  Ref<Text> txtAmount, txtLevelUnlock;
  Ref<CanvasGroup> canvasGroup;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnClick() override;

 private:
  void RefreshState();

  Ref<IBoosterService> _boosterService;
  bool _isUnlocked = false;
  Signal<eBoosterType> _onUse;
};

}  // namespace boltara
