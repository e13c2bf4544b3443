/*
 * Drives the event's popup, the rule for opening it by itself, and its countdown. On entering, the
 * popup sets its buttons, text and skin from the service, then starts a chain that takes in the
 * waiting candies and moves the bar milestone by milestone. The chain claims the pinatas passed on
 * the way, and the last one reached is claimed only through the Claim button. The service holds
 * the state: LevelPinata counts the milestones already shown on the bar, GetLevelPass those
 * reached, and PinataClaimed the pinatas claimed.
 */
#include "features/pinata_party/ui/pp_popup_main.h"

#include <algorithm>

#include <fmt/core.h>

#include "contracts/lives.h"
#include "contracts/tracking.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "features/pinata_party/pinata_config.h"
#include "features/pinata_party/ui/pinata_character.h"
#include "features/pinata_party/ui/pp_break_ui.h"
#include "features/pinata_party/ui/pp_progress.h"
#include "framework/helpers/time_helpers.h"
#include "ui/app.h"
#include "ui/buttons/v_button.h"
#include "ui/guards.h"

namespace boltara::PinataParty {
namespace {

constexpr const char* kOwedTitle = PinataParty_RewardsPanel::kTitle;

// Leaves for a level at once, or after a refill when lives are short. The callback captures
// nothing, so it can still run after the popup that led here is gone.
void GotoPlay() {
  const auto play = [] {
    App::PopupContainer().HideAll();
    App::Play();
  };
  ILiveService& lives = ILiveService::Service();
  if (lives.IsEnoughLive()) {
    play();
  } else {
    lives.ShowPopupOfferRefill(play, {});
  }
}

}  // namespace

// --- PinataParty_Popup_Main ---

void PinataParty_Popup_Main::OnAwake() {
  _BtnPlay->RegisterOnClick(*this, &PinataParty_Popup_Main::OnClickPlay);
  _BtnContinue->RegisterOnClick(*this, &PinataParty_Popup_Main::OnClickContinue);
  _BtnClaim->RegisterOnClick(*this, &PinataParty_Popup_Main::OnClickClaim);
  _PinataProgress->onGo = GotoPlay;
  // The bar is loaded here and again only for a new run, so the chain starts from the milestones
  // last shown and has something to animate.
  LoadProgressPinata();
}

void PinataParty_Popup_Main::StartEnter() {
  Popup::StartEnter();
  if (_Service->IsStartEvent()) {
    // The start is passed before the bar is loaded again, so that the bar shows the state that
    // follows it.
    _Service->OnPassStartEvent();
    LoadProgressPinata();
  }
  UpdateStateButtons();
  UpdateDescription();
  _PinataSkin->SetSkinPinata(_Service->GetLevelPass());
  // Not awaited: the popup goes on entering while the chain plays.
  Run(UpdateProgressPinata());
  DisablePinataBreakUI();
  // A run that is over is not confirmed while a pinata still waits to be smashed; a later opening
  // can do it.
  if (!_Service->IsActive() && _Service->IsNotConfirmedCompleted() && !_Service->IsCanClaimPinata())
    _Service->ConfirmEventFinished();
  if (auto* tracking = ILiveOpsEventTracking::TryGet())
    tracking->TrackEventOpenPopup(PinataPartyConst::PinataEventName);
}

void PinataParty_Popup_Main::LoadProgressPinata() {
  const IPinataPartyService& service = *_Service;
  // A waiting pinata keeps the bar visible and in colour even when the run is completed or over,
  // since it must still be there to be smashed.
  const bool nothingToClaim = !service.IsCanClaimPinata();
  _PinataProgress->LoadProgress(service.GetProgress(), service.LevelPinata(),
                                service.PinataClaimed(), service.GetMileStones(),
                                service.IsCompletedEvent() && nothingToClaim,
                                !service.IsActive() && nothingToClaim);
}

void PinataParty_Popup_Main::UpdateStateButtons() {
  _BtnPlay->GetNode().SetActive(_Service->IsSuggestPlay());
  _BtnContinue->GetNode().SetActive(_Service->IsSuggestContinue());
  _BtnClaim->GetNode().SetActive(_Service->IsCanClaimPinata());
}

void PinataParty_Popup_Main::UpdateDescription() {
  const IPinataPartyService& service = *_Service;
  std::string text;
  // Asked first, because a completed or ended run can still have a pinata waiting, and then this
  // text must win. Further down, a target of 30 with a score of 22 asks for 8 more candies.
  if (service.IsCanClaimPinata()) {
    text = "Congratulations! You can now smash the pinata.";
  } else if (service.IsCompletedEvent()) {
    text = "Congratulations! You have completed the event.";
  } else if (service.IsActive()) {
    text = fmt::format(
        "Beat levels to collect <color=#C10400>{0}</color> more candies\nto break the next "
        "pinata!",
        SaturatedDifference(service.ScoreTarget(), service.Score()));
  } else {
    text = "The Pinata Party is over! Better luck next time!";
  }
  _TxtDes->SetText(text);
}

// Touches are off from before the wait, so that Claim cannot be pressed while the chain is about
// to claim the same pinata. The chain runs also when the popup closed mid-chain last time, with
// its cache already claimed and milestones left unshown.
Task<> PinataParty_Popup_Main::UpdateProgressPinata() {
  IPinataPartyService& service = *_Service;
  if (service.ScorePopupCache() >= 1 || service.LevelPinata() < service.GetLevelPass()) {
    // Lasts to the end of this block, so touches also come back when an error ends the chain
    // early.
    const TouchOff touchOff;
    co_await Delay(kBeforeChain);
    // Taken in before the bar moves, so that its progress counts these candies.
    service.ClaimScorePopupCache();
    try {
      co_await UpdateProgress();
    } catch (const std::exception& error) {
      Log::Error("The pinatas' bar stopped: {}", error.what());
      co_return;
    }
  }
  if (!service.IsCanClaimPinata() && !service.IsActive()) _PinataProgress->OnGreyScale(true);
}

Task<> PinataParty_Popup_Main::UpdateProgress() {
  IPinataPartyService& service = *_Service;
  // With two milestones newly reached and none claimed, the first pass fills up to pinata 0 and
  // claims it, the second fills up to pinata 1 and leaves it glowing, and the third fills part of
  // the way to the next and returns.
  while (service.LevelPinata() < service.MaxMls()) {
    // A pinata left glowing earlier is claimed before the bar moves on, if further milestones have
    // been reached since.
    if (service.LevelPinata() < service.GetLevelPass() &&
        service.PinataClaimed() < service.LevelPinata())
      co_await AutoClaim();
    co_await _PinataProgress->UpdateProgress(service.GetProgress(), service.LevelPinata());
    if (service.GetScoreConfirmed() < service.ScoreTarget()) co_return;
    if (service.GetLevelPass() > service.LevelPinata() + 1) {
      co_await AutoClaim();
    } else {
      _PinataProgress->OnForcusPinata(service.LevelPinata());
    }
    // Counted as shown only after its animation, so a popup closed midway plays this step again.
    // The claim is not repeated then, because AutoClaim goes by PinataClaimed.
    service.OnUpLevelPinata();
    co_await Delay(kBetweenSteps);
  }
}

// Only a pinata before the last one reached: that one stays for the player to smash.
Task<> PinataParty_Popup_Main::AutoClaim() {
  IPinataPartyService& service = *_Service;
  const int index = service.PinataClaimed();
  const auto& milestones = service.GetMileStones();
  // With two milestones reached only index 0 passes; index 1 is the last one and stays.
  if (index < 0 || index >= service.GetLevelPass() - 1 ||
      index >= static_cast<int>(milestones.size()))
    co_return;
  const std::vector<GameRewardData> rewards = milestones[index].rewards;
  // Claims are counted from one, so index 0 is claimed as 1. The claim and the debt are both
  // recorded before the flight, with no wait between them, so closing the popup during the
  // animation leaves neither undone.
  service.OnClaimReward(index + 1);
  const OwedId owed =
      IGameRewardService::Service().Owe(kOwedTitle, rewards, PinataPartyConst::PinataEventName);
  co_await _PinataProgress->OnBreakPinata(index, owed);
}

void PinataParty_Popup_Main::OnClickPlay() { GotoPlay(); }

void PinataParty_Popup_Main::OnClickContinue() { Close(); }

void PinataParty_Popup_Main::OnClickClaim() {
  IPinataPartyService& service = *_Service;
  const int index = service.PinataClaimed();
  const auto& milestones = service.GetMileStones();
  if (!service.IsCanClaimPinata() || index < 0 || index >= static_cast<int>(milestones.size()))
    return;
  // Copied, because the callback below uses the rewards after this method has returned.
  const std::vector<GameRewardData> rewards = milestones[index].rewards;
  LogFailure([&] {
    // The claim is recorded when the panel runs this callback, not on the press of Claim. The
    // callback returns the debt's id to the panel, and the bar's pinata just disappears, without
    // the flight that AutoClaim plays.
    _PinataBreakUI->ShowPinata(index, rewards, [this, index, rewards] {
      IPinataPartyService& party = *_Service;
      _PinataProgress->OnInActivePinata(index);
      party.OnClaimReward(index + 1);
      const OwedId owed =
          IGameRewardService::Service().Owe(kOwedTitle, rewards, PinataPartyConst::PinataEventName);
      // The same rule as in LoadProgressPinata: the bar is hidden or greyed only once no pinata is
      // left to smash.
      if (!party.IsCanClaimPinata()) {
        if (party.IsCompletedEvent()) _PinataProgress->SetActive(false);
        if (!party.IsActive()) _PinataProgress->OnGreyScale(true);
      }
      UpdateDescription();
      UpdateStateButtons();
      return owed;
    });
  });
}

void PinataParty_Popup_Main::DisablePinataBreakUI() { _PinataBreakUI->GetNode().SetActive(false); }

// --- PinataParty_PopupShower ---

bool PinataParty_PopupShower::CanShow() const {
  if (_Service->IsActive()) return _Service->IsStartEvent();
  return _Service->IsNotConfirmedCompleted() && !_Service->IsShowed();
}

void PinataParty_PopupShower::Show() {
  // Marked before opening, so an ended run is not offered again. A new run needs no mark here, as
  // StartEnter passes its start.
  if (!_Service->IsActive()) _Service->OnForceShowed();
  App::OpenPopup<PinataParty_Popup_Main>();
}

// --- PinataPartyTimer ---

void PinataPartyTimer::OnEnable() {
  // The subscription is kept in _updates and cancelled in OnDisable, so the callback does not
  // reach a disabled timer.
  _updates = _Service->RegisterOnUpdateTime(*this, [this](int seconds) { UpdateTime(seconds); });
  const bool running = _Service->IsActive() && !_Service->IsCompletedEvent();
  _Timer->SetActive(running);
  _TxtFinished->SetActive(!running);
  // Sets the text right away instead of leaving the old one until the next update.
  UpdateTime(_Service->GetTimeRemain());
}

void PinataPartyTimer::UpdateTime(int seconds) {
  _TxtTimer->SetText(GameHelper::SecondToStringShort(std::max(seconds, 0)));
}

}  // namespace boltara::PinataParty
