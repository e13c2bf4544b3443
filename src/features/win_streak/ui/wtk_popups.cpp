#include "features/win_streak/ui/wtk_popups.h"

#include "engine/scene/node.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "features/win_streak/ui/wtk_popup_main.h"
#include "features/win_streak/wtk_config.h"
#include "ui/app.h"
#include "ui/buttons/v_button.h"
#include "ui/guards.h"

namespace boltara::WinStreak {
namespace {

constexpr double kAfterClaimPopup = 0.5;

}  // namespace

bool WTK_PopupShower::CanShow() const {
  if (!IsRunOver(*_service)) return _service->IsStartEvent() || _service->ScorePopupCache() < 0;
  return _service->IsWorked() && _service->IsNotConfirmedCompleted();
}

void WTK_PopupShower::Show() {
  if (IsRunOver(*_service)) {
    App::OpenPopup<WTK_Popup_End>(_service->GetRwsForgotten());
  } else if (_service->IsStartEvent()) {
    App::OpenPopup<WTK_Popup_Start>();
  } else {
    App::OpenPopup<WTK_Popup_Main>();
  }
}

void WTK_Popup_Start::OnAwake() {
  _BtnContinue->RegisterOnClick(*this, [this] { Close(); });
}

void WTK_Popup_Start::EndExit() {
  Popup::EndExit();
  App::OpenPopup<WTK_Popup_Main>();
}

void WTK_Popup_End::OnAwake() {
  _BtnContinue->RegisterOnClick(*this, [this] { Close(); });
}

void WTK_Popup_End::StartEnter() {
  PopupT::StartEnter();
  InitPopup(PopupData());
}

void WTK_Popup_End::InitPopup(std::vector<GameRewardData> rewards) {
  _Rewards = std::move(rewards);
  _GridRws->SetActive(!_Rewards.empty());
  if (_OBEmpty) _OBEmpty->SetActive(_Rewards.empty());
  for (size_t i = 0; i < _RewardRd.size(); ++i) {
    const bool shown = i < _Rewards.size();
    _RewardRd[i]->GetNode().SetActive(shown);
    if (shown) _RewardRd[i]->SetData(_Rewards[i]);
  }
}

void WTK_Popup_End::EndExit() {
  PopupT::EndExit();
  RunDetached(Continue());
}

// The run is confirmed and what it left is granted in one frame. The home screen's queue waits
// meanwhile, and goes on however this ends.
Task<> WTK_Popup_End::Continue() {
  IPopupContainer& popups = *_PopupContainer;
  const std::vector<GameRewardData> rewards = _Rewards;
  _Service->ClaimAllRw();
  const ForcedBusy busy;
  if (!rewards.empty()) {
    _ClaimRewardService->ClaimReward(kClaimTitle, rewards, WTKConst::WTKPlacement);
    co_await WaitWhile([&popups] { return popups.HasPopupIsShowing(); });
    co_await Delay(kAfterClaimPopup);
  }
  if (_Service->IsActive()) co_await popups.Push<WTK_Popup_Start>();
}

}  // namespace boltara::WinStreak
