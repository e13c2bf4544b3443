#pragma once

#include "contracts/pinata_party.h"
#include "engine/core/signal.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "framework/services/needs.h"
#include "ui/popups/popup.h"

namespace boltara {

class Text;
class VButton;

namespace PinataParty {

class PinataPartyBreakUI;
class PinataParty_Progress;
class PinataSkin;

// The one screen of the event. Each time it opens it plays the candies won since it was last seen
// on the milestone bar: pinatas passed on the way are claimed by themselves with their rewards
// flying up, and the last one reached waits, glowing, to be smashed through Claim.
class PinataParty_Popup_Main final : public Popup, public Needs<IPinataPartyService> {
 public:
  static constexpr double kBeforeChain = 0.5;
  static constexpr double kBetweenSteps = 0.1;

  static void Build(PinataParty_Popup_Main& popup);

  void Init(IPinataPartyService& service) override { _Service = &service; }

  void OnClickPlay();
  void OnClickContinue();
  void OnClickClaim();
  void DisablePinataBreakUI();

  Ref<VButton> _BtnPlay, _BtnContinue, _BtnClaim;
  Ref<PinataParty_Progress> _PinataProgress;
  Ref<Text> _TxtDes;
  Ref<PinataSkin> _PinataSkin;
  Ref<PinataPartyBreakUI> _PinataBreakUI;

 protected:
  void OnAwake() override;
  void StartEnter() override;

 private:
  void LoadProgressPinata();
  void UpdateStateButtons();
  void UpdateDescription();
  Task<> UpdateProgressPinata();
  Task<> UpdateProgress();
  // Claims the next pinata by itself, recorded with its rewards owed, and flies them up.
  Task<> AutoClaim();

  IPinataPartyService* _Service = nullptr;
};

// Opens the popup by itself for a new run, and once in a process for a run that is over.
class PinataParty_PopupShower final : public LiveEventPopupShower,
                                      public Needs<IPinataPartyService> {
 public:
  void Init(IPinataPartyService& service) override { _Service = &service; }

  bool CanShow() const override;
  void Show() override;

 private:
  IPinataPartyService* _Service = nullptr;
};

// The countdown of the run, or the finished text once it is over or completed.
class PinataPartyTimer final : public Component, public Needs<IPinataPartyService> {
 public:
  void Init(IPinataPartyService& service) override { _Service = &service; }

  void UpdateTime(int seconds);

  // The pill of the countdown, and its words.
  Ref<Node> _Timer;
  Ref<Text> _TxtTimer;
  Ref<Node> _TxtFinished;

 protected:
  void OnEnable() override;
  void OnDisable() override { _updates.Cancel(); }

 private:
  IPinataPartyService* _Service = nullptr;
  Subscription _updates;
};

}  // namespace PinataParty
}  // namespace boltara
