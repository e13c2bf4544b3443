/*
 * Runs the daily reward popup and the two ways into it, the home button and the automatic shower.
 * The service holds the current day and whether it is claimed; the popup compares that day with
 * each cell's to find the one that can be claimed. A claim marks the day, records the rewards as
 * owed and closes the popup, and EndExit then starts handing them over.
 */
#include "features/daily_reward/ui/popup_daily_reward.h"

#include <fmt/core.h>

#include "engine/core/callback.h"
#include "engine/text/text.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "ui/app.h"
#include "ui/helpers/notification_seed.h"

namespace boltara::DailyReward {
namespace {

constexpr const char* kTitle = "Daily Reward";
constexpr const char* kPlacement = "daily_reward";

bool IsOneOfAKind(ERewardType type) {
  return type == ERewardType::AVATAR || type == ERewardType::INFINITY_AVATAR ||
         type == ERewardType::FRAME || type == ERewardType::INFINITY_FRAME;
}

}  // namespace

// Avatars and frames pass through unchanged, since a second copy adds nothing. Other rewards are
// rebuilt with twice the amount, so 50 becomes 100, and with their third field set to 0.
std::vector<GameRewardData> Doubled(const std::vector<GameRewardData>& rewards) {
  std::vector<GameRewardData> doubled;
  for (const GameRewardData& reward : rewards) {
    doubled.push_back(
        IsOneOfAKind(reward.type) ? reward : GameRewardData{reward.type, reward.amount * 2, 0});
  }
  return doubled;
}

// Reads config, so the builder has to set it before this runs.
void DailyRewardItem::OnCreate() {
  for (const Ref<Text>& text : txtDays) text->SetText(fmt::format("Day {}", Day()));
  for (size_t i = 0; i < itemRenders.size(); ++i) {
    const bool hasReward = i < config.rewards.size();
    itemRenders[i]->GetNode().SetActive(hasReward);
    if (hasReward) itemRenders[i]->SetData(config.rewards[i]);
  }
}

// The claimed flag matters only for today's cell; the other two states fix the result themselves.
void DailyRewardItem::SetState(EDailyRewardItemState state, bool isClaimToday) {
  switch (state) {
    case EDailyRewardItemState::NextDay:
      return SetClaimed(false, false);
    case EDailyRewardItemState::Today:
      for (const Ref<Text>& text : txtDays) text->SetText("Today");
      return SetClaimed(isClaimToday, true);
    case EDailyRewardItemState::Claimed:
      return SetClaimed(true, false);
  }
  // Each case returns, so only a value outside the three gets here.
  throw std::out_of_range("state");
}

// Two independent choices: the overlay or the rewards, and the orange or the cream card. Today's
// cell, once claimed, has the overlay on the orange card.
void DailyRewardItem::SetClaimed(bool isClaimed, bool isToDay) {
  containerClaimed->SetActive(isClaimed);
  containerItem->SetActive(!isClaimed);
  itemclaim->SetActive(isToDay);
  itemNClaim->SetActive(!isToDay);
}

void PopupDailyReward::Init(IDailyRewardService& service, IGameRewardService& rewards,
                            IAdsService& ads) {
  _service = &service;
  _rewards = &rewards;
  _ads = &ads;
}

void PopupDailyReward::OnStart() {
  btnClaim->RegisterOnClick(*this, [this] { ClaimReward(false); });
  btnClaimAds->RegisterOnClick(*this, [this] {
    _ads->ShowRewarded(kPlacement, WhileAlive(*this, [this] { ClaimReward(true); }));
  });
  UpdateItems();
}

// On day 2, unclaimed, cell 1 is Claimed, cell 2 is Today and claimable, and the later ones are
// NextDay. Once day 2 is claimed no cell is claimable, so the buttons go. Cells are matched by
// their day, not by their place in the list.
void PopupDailyReward::UpdateItems() {
  const int today = _service->CurrentDay();
  const bool claimed = _service->IsClaimToday();
  _claimableItem = {};
  for (const Ref<DailyRewardItem>& item : items) {
    if (today < item->Day()) {
      item->SetState(EDailyRewardItemState::NextDay, claimed);
    } else if (today > item->Day()) {
      item->SetState(EDailyRewardItemState::Claimed, claimed);
    } else {
      item->SetState(EDailyRewardItemState::Today, claimed);
      if (!claimed) _claimableItem = item;
    }
  }
  containerButton->SetActive(static_cast<bool>(_claimableItem));
}

// The claim is saved and owed in one frame; the claim popup hands it over once this one has gone.
void PopupDailyReward::ClaimReward(bool isX2) {
  // The claimable cell stays set after a claim, so it is _owed that turns away a second call, such
  // as an ad's callback arriving after a plain claim.
  if (!_claimableItem || _owed) return;
  containerButton->SetActive(false);
  const std::vector<GameRewardData> rewards =
      isX2 ? Doubled(_claimableItem->Rewards()) : _claimableItem->Rewards();
  _service->SetIsClaimToday(true);
  _owed = _rewards->Owe(kTitle, rewards, kPlacement);
  Close();
}

void PopupDailyReward::EndExit() {
  Popup::EndExit();
  // Emptied before the call, so the same debt is not handed over twice. A popup closed without a
  // claim has nothing here.
  if (_owed) IGameRewardService::Service().ClaimReward(*std::exchange(_owed, std::nullopt));
}

void ButtonOpenDailyReward::OnStart() {
  IDailyRewardService& service = IDailyRewardService::Service();
  // Checked once, at the start: the button does not listen for the reward being switched on later.
  if (!service.IsActive()) return GetNode().SetActive(false);
  // The cast throws if the service is not also a notification condition; DailyRewardManager is
  // both.
  if (auto* seed = GetNode().GetInChildren<NotificationSeed>(Inactive::Include))
    seed->Init(dynamic_cast<INotificationCondition&>(service));
}

void ButtonOpenDailyReward::OnClick() { App::OpenPopup<PopupDailyReward>(); }

bool DailyRewardPopupShower::CanShow() const {
  const IDailyRewardService& service = IDailyRewardService::Service();
  return service.IsActive() && !service.IsClaimToday();
}

void DailyRewardPopupShower::Show() { App::OpenPopup<PopupDailyReward>(); }

// Waits on the whole popup container, not on this popup alone.
bool DailyRewardPopupShower::IsEnd() const { return !IPopupContainer::Service().IsBusy(); }

}  // namespace boltara::DailyReward
