#pragma once

#include <string>

#include "contracts/win_streak.h"
#include "features/live_events/ui/live_event_end_popup.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"

namespace boltara {

class VButton;

namespace WinStreak {

// The win streak's turn in the home screen's queue: a new run is introduced, a lost streak is
// shown falling, and an ended run is closed. Wins alone wait for the player to look.
class WTK_PopupShower final : public LiveEventPopupShower,
                              public Needs<IWTKService, IPopupContainer> {
 public:
  void Init(IWTKService& service, IPopupContainer& popups) override {
    _service = &service;
    _PopupContainer = &popups;
  }

  bool CanShow() const override;
  void Show() override;

 private:
  IWTKService* _service = nullptr;
  IPopupContainer* _PopupContainer = nullptr;
};

// A new run: it leads to the main popup however it is closed.
class WTK_Popup_Start final : public Popup {
 public:
  static void Build(WTK_Popup_Start& popup);

  Ref<VButton> _BtnContinue;

 protected:
  void OnAwake() override;
  void EndExit() override;
};

// How the event works.
class WTK_Popup_Info final : public Popup {
 public:
  static void Build(WTK_Popup_Info& popup);
};

// The end of a run: what was reached and not claimed is granted with the run's confirmation.
class WTK_Popup_End final : public LiveEventEndPopup {
 public:
  static constexpr const char* kClaimTitle = "Lindle Up Rewards!";

  static void Build(WTK_Popup_End& popup);

 protected:
  // The line for a run whose every reward was taken is kept from one that reached none.
  void StartEnter() override;
  ILiveEvent& Event() const override { return IWTKService::Service(); }
  void ConfirmRun() override { IWTKService::Service().ClaimAllRw(); }
  std::string ClaimTitle() const override { return kClaimTitle; }
  std::string Placement() const override;
  Task<> PushStart() override;
};

}  // namespace WinStreak
}  // namespace boltara
