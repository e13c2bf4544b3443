/*
 * Shows what an ended run left and, once the popup has closed, pays it and leads on to the next
 * run. The work hangs on EndExit and not on the button, so each way of closing passes through
 * Continue.
 */
#include "features/live_events/ui/live_event_end_popup.h"

#include "contracts/live_events.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "ui/buttons/v_button.h"
#include "ui/guards.h"

namespace boltara {
namespace {

constexpr double kAfterClaimPopup = 0.5;

Task<> Settle(IPopupContainer* popups) {
  co_await WaitWhile([popups] { return popups->HasPopupIsShowing(); });
  co_await Delay(kAfterClaimPopup);
}

}  // namespace

void LiveEventEndPopup::OnAwake() {
  _BtnContinue->RegisterOnClick(*this, [this] { Close(); });
}

void LiveEventEndPopup::StartEnter() {
  PopupT::StartEnter();
  const std::vector<GameRewardData>& rewards = PopupData();
  _GridRws->SetActive(!rewards.empty());
  if (_OBEmpty) _OBEmpty->SetActive(rewards.empty());
  // Cells beyond the list are hidden. Rewards beyond the cells are not drawn, yet Continue still
  // claims the whole list.
  for (size_t i = 0; i < _RewardRd.size(); ++i) {
    const bool shown = i < rewards.size();
    _RewardRd[i]->GetNode().SetActive(shown);
    if (shown) _RewardRd[i]->SetData(rewards[i]);
  }
}

void LiveEventEndPopup::EndExit() {
  PopupT::EndExit();
  RunDetached(Continue());
}

Task<> LiveEventEndPopup::Continue() {
  IPopupContainer& popups = *_popups;
  ILiveEvent& event = Event();
  const std::vector<GameRewardData> rewards = PopupData();
  // Runs before the first wait, so the record is settled while the popup is still in its closing
  // frame.
  ConfirmRun();
  // Held until the coroutine ends, on whichever path, since its destructor releases it.
  const ForcedBusy busy;
  if (!rewards.empty())
    co_await ClaimAndSettle(*_rewards, popups, ClaimTitle(), rewards, Placement());
  // Looked at only after the claim, and with the old run confirmed, so an active event here means
  // a new run.
  if (event.IsActive()) co_await PushStart();
}

Task<> ClaimAndSettle(IGameRewardService& service, IPopupContainer& popups, std::string title,
                      std::vector<GameRewardData> rewards, std::string placement) {
  // Not a coroutine itself: the claim is made during the call, and only the waiting is left to the
  // returned task.
  service.ClaimReward(std::move(title), std::move(rewards), std::move(placement));
  return Settle(&popups);
}

}  // namespace boltara
