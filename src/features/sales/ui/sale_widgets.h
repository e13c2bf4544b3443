#pragma once

#include "contracts/menu.h"
#include "contracts/starter_pack.h"
#include "features/sales/endless_sale.h"
#include "ui/buttons/v_button.h"
#include "ui/popups/popups.h"

namespace boltara {

// The home screen's buttons, each there while its offer runs.
class StarterPack_Button final : public VButton {
 protected:
  void OnStart() override;
  void OnClick() override;
};

class ELS_Button final : public VButton {
 protected:
  void OnStart() override;
  void OnClick() override;
};

// Each counts down in the Text of its own node.
class SaleTimer : public Component {
 protected:
  void OnDisable() override { _updates.Cancel(); }
  void Show(int seconds);

  Subscription _updates;
};

class StarterPackTimer final : public SaleTimer {
 protected:
  void OnEnable() override;
};

// It keeps its last text when the time is up.
class ELS_Timer final : public SaleTimer {
 protected:
  void OnEnable() override;
};

// Each opens its offer when its turn comes in the home screen's queue.
class SalePopupShower : public Component, public IMenuPopup {
 public:
  int Priority() const override { return priority; }
  bool IsEnd() const override { return !IPopupContainer::Service().IsBusy(); }

  int priority = 1;
};

class StarterPackPopupShower final : public SalePopupShower {
 public:
  bool CanShow() const override;
  void Show() override;
};

class ELS_PopupShower final : public SalePopupShower {
 public:
  bool CanShow() const override;
  void Show() override;
};

}  // namespace boltara
