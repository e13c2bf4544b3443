#pragma once

#include <functional>
#include <string>

#include "contracts/duck_race.h"
#include "features/live_events/ui/live_event_end_popup.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"

namespace boltara {

class Text;
class VButton;

namespace DuckRace {

// The duck race's turn in the home screen's queue: a new run's start, a race whose streak broke or
// that the player has won, and the end of a run the player took part in.
class DR_PopupShower final : public LiveEventPopupShower,
                             public Needs<IDRService, IPopupContainer> {
 public:
  void Init(IDRService& service, IPopupContainer& popups) override {
    _Service = &service;
    _PopupContainer = &popups;
  }

  bool CanShow() const override;
  void Show() override;

 private:
  IDRService* _Service = nullptr;
  IPopupContainer* _PopupContainer = nullptr;
};

// The next race: Start leads to the race screen. Every closing counts towards forcing it again.
class DR_Popup_Start final : public Popup, public Needs<IDRService> {
 public:
  static void Build(DR_Popup_Start& popup);

  void Init(IDRService& service) override { _Service = &service; }

  Ref<VButton> _BtnStart, _BtnInfo;
  Ref<Text> _TxtContent;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndExit() override;

 private:
  IDRService* _Service = nullptr;
  bool _IsStarted = false;
};

// Stands for the search for rivals, and hands over to its caller once it has closed.
class DR_Popup_Searching final : public PopupT<std::function<void()>> {
 public:
  static constexpr double kSearchSeconds = 3;
  // The race screen says the same while no race is running.
  static constexpr const char* kText = "Searching for rivals...";

  static void Build(DR_Popup_Searching& popup);

 protected:
  void StartEnter() override;
  void EndExit() override;

 private:
  Task<> Search();
};

// How the race works.
class DR_Popup_Info final : public Popup {
 public:
  static void Build(DR_Popup_Info& popup);
};

// The end of a run: a race won and not claimed is confirmed with the run, and paid on the way out.
class DR_Popup_End final : public LiveEventEndPopup {
 public:
  static void Build(DR_Popup_End& popup);

 protected:
  ILiveEvent& Event() const override { return IDRService::Service(); }
  void ConfirmRun() override;
  std::string ClaimTitle() const override;
  std::string Placement() const override;
  Task<> PushStart() override;
};

}  // namespace DuckRace
}  // namespace boltara
