/*
 * Settles a season with the player: the bonus bank, the season's end and the completed track. Both
 * the end and the finished sequence read what is unclaimed first, confirm the season next and pay
 * last. The end sequence owes its payouts up front, then opens the bank popup with its batch and
 * waits until no popup shows before it claims the remaining rewards. The bank popup itself
 * animates that batch and hands its id to each item it mounts.
 */
#include "features/battle_pass/ui/bp_end_popups.h"

#include <algorithm>

#include "contracts/audio.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "engine/tween/node_tweens.h"
#include "features/battle_pass/bp_config.h"
#include "features/battle_pass/ui/bp_popups.h"
#include "features/battle_pass/ui/bp_ui_center.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "features/rewards/ui/game_reward_item.h"
#include "ui/buttons/v_button.h"
#include "ui/guards.h"
#include "ui/theme/element.h"

namespace boltara::BattlePass {
namespace {

constexpr double kBeforeReveal = 0.6;
constexpr double kBetweenItems = 0.1;
constexpr float kFlySeconds = 0.5f;
constexpr double kBetweenCollects = 0.2;
constexpr double kBeforeClose = 0.5;
constexpr double kAfterRewards = 0.5;

constexpr const char* kPlacement = BattlePassConst::BattlePassEventName;

Wait WhilePopupsShow(IPopupContainer& popups) {
  return WaitWhile([&popups] { return popups.HasPopupIsShowing(); });
}

}  // namespace

void BP_Popup_BonusBank::OnAwake() {
  gridItem->DestroyChildren();
  btnCollect->RegisterOnClick(*this, &BP_Popup_BonusBank::Collect);
}

// A bank shown again starts empty, so that nothing is paid twice.
void BP_Popup_BonusBank::StartEnter() {
  PopupT::StartEnter();
  for (const Ref<GameRewardItem>& item : _items) {
    if (item) item->GetNode().Destroy();
  }
  _items.clear();
  const size_t count = PopupData().rewards.size();
  // With two rewards and three points, the third point is switched off. Reveal caps its count by
  // the same two sizes, so a reward beyond the last point gets no item.
  for (size_t i = 0; i < points.size(); ++i) points[i]->SetActive(i < count);
  chest->SetActive(false);
  btnCollect->GetNode().SetActive(false);
}

void BP_Popup_BonusBank::EndEnter() {
  PopupT::EndEnter();
  chest->SetActive(true);
  Run(Reveal());
}

Task<> BP_Popup_BonusBank::Reveal() {
  co_await Delay(kBeforeReveal);
  // These names refer into the popup's own data, which has to stay unchanged through the waits
  // below.
  const auto& [rewards, owed] = PopupData();
  const size_t count = std::min(rewards.size(), points.size());
  for (size_t i = 0; i < count; ++i) {
    GameRewardItem& item = *Mount(*gridItem, RewardCell()).Get<GameRewardItem>();
    item.SetData(rewards[i]);
    item.SetOwed(owed);
    _items.emplace_back(item);
    item.Appear();
    item.SetPlacement(kBankPlacement);
    Node& node = item.GetNode();
    // Each item starts at the grid's origin with no size. Three items start about 0.6, 0.7 and 0.8
    // seconds after the entrance, and the button follows at about 0.9, while the last ones are
    // still flying.
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalScale(0);
    tween::Scale(node, 1, kFlySeconds).SetEase(Ease::OutBack);
    tween::Move(node, points[i]->Position(), kFlySeconds).SetEase(Ease::OutBack);
    co_await Delay(kBetweenItems);
  }
  Node& button = btnCollect->GetNode();
  button.SetActive(true);
  tween::Scale(button, 1, kFlySeconds).From(0.0f).SetEase(Ease::OutBack);
}

Task<> BP_Popup_BonusBank::Collect() {
  // Hidden before the first wait, so that a second tap cannot start another run over the same
  // items.
  btnCollect->GetNode().SetActive(false);
  for (const Ref<GameRewardItem>& item : _items) {
    // Not awaited, so the items leave in an overlapping row. Three of them take 3 x 0.2 + 0.5 =
    // 1.1 seconds before the popup exits.
    Run(item->Disappear());
    co_await Delay(kBetweenCollects);
  }
  co_await Delay(kBeforeClose);
  co_await Exit();
}

void BP_Popup_End::OnAwake() {
  _BtnContinue->RegisterOnClick(*this, [this] { Close(); });
}

void BP_Popup_End::EndExit() {
  Popup::EndExit();
  RunDetached(EndSequence());
}

// The season is confirmed, its claims recorded and what they pay owed, all in one frame; the
// popups that then show it may be interrupted without loss. The home screen's queue waits
// meanwhile.
Task<> BP_Popup_End::EndSequence() {
  // Taken from the popup before the first wait. The sequence runs detached as the popup leaves,
  // and nothing after these lines reads its members.
  IBattlePassService& service = *_Service;
  IPopupContainer& popups = *_PopupContainer;
  IGameRewardService& pay = *_ClaimRewardService;
  const ForcedBusy busy;
  // A season over while the game was closed ends at the countdown's first look.
  co_await WaitWhile([&service] { return service.IsActive(); });
  // Keep waits out of the stretch from here to the second Owe: a break after the confirm would
  // leave a season closed with its payouts not yet owed.
  const std::vector<GameRewardData> bank =
      service.BonusBankValid() ? service.GetRwsBonusBank() : std::vector<GameRewardData>{};
  const std::vector<GameRewardData> rewards = service.GetRwsForgotten();
  service.OnConfirmCompleted();
  const OwedId owedBank = bank.empty() ? OwedId::None : pay.Owe(kClaimTitle, bank, kBankPlacement);
  const OwedId owedRewards =
      rewards.empty() ? OwedId::None : pay.Owe(kClaimTitle, rewards, kPlacement);
  if (!bank.empty()) {
    BattlePassUICenter::Open<BP_Popup_BonusBank>({bank, owedBank});
    co_await WhilePopupsShow(popups);
  }
  if (!rewards.empty()) {
    pay.ClaimReward(owedRewards);
    co_await WhilePopupsShow(popups);
  }
  if (!bank.empty() || !rewards.empty()) co_await Delay(kAfterRewards);
  // Asked only now, as a new season may have begun while the payouts were showing.
  if (service.IsActive()) co_await BattlePassUICenter::Push<BP_Popup_Start>();
}

void BP_Popup_Finished::OnAwake() {
  // The payout hangs on this click and not on the exit, unlike in BP_Popup_End, so closing the
  // popup by another way would skip it.
  _BtnContinue->RegisterOnClick(*this, [this] { RunDetached(FinishedSequence()); });
}

Task<> BP_Popup_Finished::FinishedSequence() {
  IBattlePassService& service = *_Service;
  IPopupContainer& popups = *_PopupContainer;
  Close();
  const std::vector<GameRewardData> rewards = service.GetRwsForgotten();
  service.OnConfirmCompleted();
  const ForcedBusy busy;
  // With nothing left to pay, the season has still been confirmed above; just the claim is
  // skipped.
  if (rewards.empty()) co_return;
  _ClaimRewardService->ClaimReward(kClaimTitle, rewards, kPlacement);
  co_await WhilePopupsShow(popups);
}

}  // namespace boltara::BattlePass
