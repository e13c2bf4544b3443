#pragma once

#include "contracts/battle_pass.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "framework/services/needs.h"
#include "ui/theme/element.h"
#include "ui/theme/palette.h"

namespace boltara {

class Text;

namespace BattlePass {

class BP_UI_Prize;
class BP_UI_PrizeFirstMLS;

// The season's time left, in the text of its node.
class BPTimer final : public Component, public Needs<IBattlePassService> {
 public:
  void Init(IBattlePassService& service) override { _Service = &service; }

  Ref<Text> _TxtTimer;

 protected:
  void OnEnable() override;
  void OnDisable() override { _updates.Cancel(); }

 private:
  void Show(int seconds);

  IBattlePassService* _Service = nullptr;
  Subscription _updates;
};

// A pill with the season's time left.
Element PassTimer(float width = 300);
// The prize of one step, and step 0's premium avatar and frame.
// A premium prize's card is in the season's premium tone.
Element PrizeLook(bool premium, Ref<BP_UI_Prize>& bind, Tone premiumTone = Tone::Purple);
Element PrizeFirstLook(Ref<BP_UI_Prize>& bind, Tone premiumTone = Tone::Purple);
// The templates that the UI centre makes: the season's key, and the key that jumps into the home
// button with "+n".
void AddTemplates();

}  // namespace BattlePass
}  // namespace boltara
