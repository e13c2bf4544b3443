#include "features/duck_race/ui/dr_popups.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "features/duck_race/dr_config.h"
#include "features/duck_race/ui/dr_popup_main.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "ui/app.h"
#include "ui/buttons/v_button.h"
#include "ui/guards.h"

namespace boltara::DuckRace {
namespace {

constexpr double kAfterClaimPopup = 0.5;

}  // namespace

bool DR_PopupShower::CanShow() const {
  if (!IsRunOver(*_Service)) {
    const int unshown = _Service->ScorePopupCache();
    return _Service->ForceShowStartEvent() || unshown < 0 ||
           (unshown > 0 && _Service->IsPWin() && !_Service->IsStageConfirmed());
  }
  return _Service->IsWorked() && _Service->IsNotConfirmedCompleted();
}

void DR_PopupShower::Show() {
  if (IsRunOver(*_Service)) {
    App::OpenPopup<DR_Popup_End>(_Service->GetRewardsMissing());
  } else if (_Service->IsStartEvent()) {
    App::OpenPopup<DR_Popup_Start>();
  } else {
    App::OpenPopup<DR_Popup_Main>();
  }
}

void DR_Popup_Start::OnAwake() {
  _BtnStart->RegisterOnClick(*this, [this] {
    _IsStarted = true;
    Close();
  });
  _BtnInfo->RegisterOnClick(*this, [] { App::OpenPopup<DR_Popup_Info>(); });
}

void DR_Popup_Start::StartEnter() {
  Popup::StartEnter();
  _TxtContent->SetText(
      fmt::format("Start Duck Race {} to win amazing rewards and advance to the next race!",
                  _Service->NextStage()));
}

void DR_Popup_Start::EndExit() {
  Popup::EndExit();
  if (_IsStarted) App::OpenPopup<DR_Popup_Main>();
  _Service->UpEventStartWaitTimes();
}

void DR_Popup_Searching::StartEnter() {
  PopupT::StartEnter();
  Run(Search());
}

Task<> DR_Popup_Searching::Search() {
  co_await Delay(kSearchSeconds);
  Close();
}

void DR_Popup_Searching::EndExit() {
  PopupT::EndExit();
  if (const auto& onClosed = PopupData()) onClosed();
}

void DR_Popup_End::OnAwake() {
  _BtnContinue->RegisterOnClick(*this, [this] { Close(); });
}

void DR_Popup_End::StartEnter() {
  PopupT::StartEnter();
  _Rewards = PopupData();
  _GridRws->SetActive(!_Rewards.empty());
  _OBEmpty->SetActive(_Rewards.empty());
  for (size_t i = 0; i < _RewardRd.size(); ++i) {
    const bool shown = i < _Rewards.size();
    _RewardRd[i]->GetNode().SetActive(shown);
    if (shown) _RewardRd[i]->SetData(_Rewards[i]);
  }
}

void DR_Popup_End::EndExit() {
  PopupT::EndExit();
  RunDetached(Continue());
}

// The race and the run are confirmed in the frame that owes what they left, so a kill in between
// loses nothing and pays nothing twice. The home screen's queue waits meanwhile, and goes on
// however this ends.
Task<> DR_Popup_End::Continue() {
  IDRService& service = *_Service;
  IPopupContainer& popups = *_PopupContainer;
  IGameRewardService& rewards = *_ClaimRewardService;
  const std::vector<GameRewardData> missing = _Rewards;
  if (!service.IsStageConfirmed()) service.OnConfirmStage();
  service.ConfirmEventFinished();
  const ForcedBusy busy;
  if (!missing.empty()) {
    rewards.ClaimReward(DRConsts::DRClaimTitle, missing, DRConsts::DRPlacement);
    co_await WaitWhile([&popups] { return popups.HasPopupIsShowing(); });
    co_await Delay(kAfterClaimPopup);
  }
  if (service.IsActive()) co_await popups.Push<DR_Popup_Start>();
}

}  // namespace boltara::DuckRace
