#pragma once

#include <vector>

#include "contracts/battle_pass.h"
#include "features/lose_flow/ui/popup_warning_lose.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"

namespace boltara {

class AvatarFrameUI;
class VButton;

namespace BattlePass {

class BP_Popup_Main;
struct SeasonLook;

// A new season: it leads to the track however it is closed.
class BP_Popup_Start final : public Popup, public Needs<IBattlePassService> {
 public:
  static void Build(BP_Popup_Start& popup, const SeasonLook& look);

  void Init(IBattlePassService& service) override { _Service = &service; }

  Ref<VButton> _BtnContinue;

 protected:
  void OnAwake() override;
  void EndExit() override;

 private:
  IBattlePassService* _Service = nullptr;
};

// Premium revealed: the avatar and frame of the pass, its gifts flying in, and, as it closes,
// step 0's premium prize granted and worn.
class BP_Popup_Vip final : public Popup {
 public:
  static constexpr float kItemSpacing = 290;
  static constexpr float kItemTilt = 10;

  static void Build(BP_Popup_Vip& popup, const SeasonLook& look);

  void UpdateRewards();
  void ShowRewardsPremium();
  void DTAnimReward(Node& item, Vec2 end, float angle);
  void CollectRewards();

  Ref<AvatarFrameUI> avatarFrameUI;
  std::vector<Ref<Node>> rewardObjects;
  Ref<Node> confetti;

 protected:
  void StartEnter() override;
  void EndEnter() override;
  void StartExit() override;

 private:
  Task<> HideItemsNextFrame();
  Task<> FlyIn();
};

// The keys of a level above the track's last rewarded step go with it. Continuing lets the lose
// flow go on; any other close keeps the player in the level.
class BP_Popup_WarningLose final : public PopupT<LoseWarningData> {
 public:
  static void Build(BP_Popup_WarningLose& popup, const SeasonLook& look);

  void OnContinue();

  Ref<Node> groupReplay, groupQuit;
  Ref<VButton> btnQuit, btnReplay;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndExit() override;

 private:
  bool _isContinue = false;
};

}  // namespace BattlePass
}  // namespace boltara
