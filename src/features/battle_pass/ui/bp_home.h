#pragma once

#include "contracts/battle_pass.h"
#include "contracts/menu.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"
#include "ui/theme/element.h"

namespace boltara {

class ImageWithTextTMP;
class SlicedFilledImage;

namespace BattlePass {

class IBPButton {
 public:
  virtual ~IBPButton() = default;
  // Keys won since the home screen last showed them wait to fly in.
  virtual bool HasCollector() const = 0;
  virtual Task<> asyncAnimateButton() = 0;
};

// The home button: the season's time left, what waits to be claimed, and the way to the next step.
// Keys won in levels jump in when the home screen animates its buttons, and the fill then climbs
// step by step.
class BPUIButton final : public LiveEventButton, public IBPButton {
 public:
  static constexpr const char* kName = "btnBattlePass";

  bool HasCollector() const override;
  Task<> asyncAnimateButton() override;

  void UpdateNoti(int count);
  void LoadBtnProgress();

  Ref<SlicedFilledImage> _ProgressFill;
  Ref<ImageWithTextTMP> _IWTNoti;
  Ref<Node> _KeyParent, _CurrencyParent;

 protected:
  ILiveEvent& Event() const override { return IBattlePassService::Service(); }
  void OpenEvent() override;
  void Refresh() override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void CreateKeyBP();
  void CreateCurrencyBP();
  void OnEnded();
  Task<> UpdateBtnProgressOnEnable(int total, int pending);
};

// The pass's turn in the home screen's button animations.
class BPButtonCollector final : public Component, public IButtonCollector {
 public:
  int Priority() const override { return _Priority; }
  bool HasEvent() const override;
  Task<> ShowEvent() override;

  int _Priority = 0;
};

// The pass's turn in the home screen's queue: a new season is introduced, and an ended one that the
// player has not yet seen is closed.
class BPPopupShower final : public LiveEventPopupShower, public Needs<IBattlePassService> {
 public:
  void Init(IBattlePassService& service) override { _service = &service; }

  bool CanShow() const override;
  void Show() override;

 private:
  IBattlePassService* _service = nullptr;
};

Element BattlePassHomeButton();

}  // namespace BattlePass
}  // namespace boltara
