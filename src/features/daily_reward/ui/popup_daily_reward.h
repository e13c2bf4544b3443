#pragma once

#include <optional>
#include <vector>

#include "contracts/ads.h"
#include "contracts/daily_reward.h"
#include "contracts/game_rewards.h"
#include "contracts/menu.h"
#include "features/daily_reward/daily_reward_data.h"
#include "framework/services/needs.h"
#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"

#include "features/rewards/ui/game_reward_item_render.h"

namespace boltara {
class Text;
}  // namespace boltara

namespace boltara::DailyReward {

enum class EDailyRewardItemState { Claimed, Today, NextDay };

// One day of the seven.
class DailyRewardItem final : public Component {
 public:
  int Day() const { return config.day; }
  const std::vector<GameRewardData>& Rewards() const { return config.rewards; }
  void SetState(EDailyRewardItemState state, bool isClaimToday);

  DailyRewardDay config;
  std::vector<Ref<Text>> txtDays;
  Ref<Node> containerItem, itemclaim, itemNClaim, containerClaimed;
  std::vector<Ref<GameRewardItemRender>> itemRenders;

 protected:
  void OnCreate() override;

 private:
  void SetClaimed(bool isClaimed, bool isToDay);
};

// The week of rewards, with today's to claim as it is or doubled for an advertisement.
class PopupDailyReward final : public Popup,
                               public Needs<IDailyRewardService, IGameRewardService, IAdsService> {
 public:
  static void Build(PopupDailyReward& popup);

  void Init(IDailyRewardService& service, IGameRewardService& rewards, IAdsService& ads) override;

  std::vector<Ref<DailyRewardItem>> items;
  Ref<Node> containerButton;
  Ref<VButton> btnClaim, btnClaimAds;

 protected:
  void OnStart() override;
  void EndExit() override;

 private:
  void UpdateItems();
  void ClaimReward(bool isX2);

  IDailyRewardService* _service = nullptr;
  IGameRewardService* _rewards = nullptr;
  IAdsService* _ads = nullptr;
  Ref<DailyRewardItem> _claimableItem;
  // Owed with the claim, and handed to the claim popup once this one has gone.
  std::optional<OwedId> _owed;
};

// Opens the week from the home screen; it is not there while the reward is off.
class ButtonOpenDailyReward final : public VButton {
 protected:
  void OnStart() override;
  void OnClick() override;
};

// Opens the week by itself on the home screen while today's reward waits.
class DailyRewardPopupShower final : public Component, public IMenuPopup {
 public:
  int Priority() const override { return ::boltara::Priority(EMenuOrder::DailyReward); }
  bool CanShow() const override;
  void Show() override;
  bool IsEnd() const override;
};

// Doubled for an advertisement; an avatar or a frame stays what it is.
std::vector<GameRewardData> Doubled(const std::vector<GameRewardData>& rewards);

}  // namespace boltara::DailyReward
