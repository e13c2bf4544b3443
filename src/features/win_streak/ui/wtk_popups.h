#pragma once

#include <vector>

#include "contracts/game_reward_data.h"
#include "contracts/game_rewards.h"
#include "contracts/win_streak.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"

namespace boltara {

class GameRewardItemRender;
class VButton;

namespace WinStreak {

// The win streak's turn in the home screen's queue: a new run is introduced, a lost streak is
// shown falling, and an ended run is closed. Wins alone wait for the player to look.
class WTK_PopupShower final : public LiveEventPopupShower,
                              public Needs<IWTKService, IPopupContainer> {
 public:
  void Init(IWTKService& service, IPopupContainer& popups) override {
    _service = &service;
    _PopupContainer = &popups;
  }

  bool CanShow() const override;
  void Show() override;

 private:
  IWTKService* _service = nullptr;
  IPopupContainer* _PopupContainer = nullptr;
};

// A new run: it leads to the main popup however it is closed.
class WTK_Popup_Start final : public Popup {
 public:
  static void Build(WTK_Popup_Start& popup);

  Ref<VButton> _BtnContinue;

 protected:
  void OnAwake() override;
  void EndExit() override;
};

// How the event works.
class WTK_Popup_Info final : public Popup {
 public:
  static void Build(WTK_Popup_Info& popup);
};

// The end of a run: what was reached and not claimed, granted on the way out, and then the next
// run's start if one has begun.
class WTK_Popup_End final : public PopupT<std::vector<GameRewardData>>,
                            public Needs<IWTKService, IPopupContainer, IGameRewardService> {
 public:
  static constexpr const char* kClaimTitle = "Lindle Up Rewards!";

  static void Build(WTK_Popup_End& popup);

  void Init(IWTKService& service, IPopupContainer& popups, IGameRewardService& rewards) override {
    _Service = &service;
    _PopupContainer = &popups;
    _ClaimRewardService = &rewards;
  }

  void InitPopup(std::vector<GameRewardData> rewards);

  Ref<VButton> _BtnContinue;
  Ref<Node> _GridRws;
  std::vector<Ref<GameRewardItemRender>> _RewardRd;
  // Empty: nothing was left to claim.
  Ref<Node> _OBEmpty;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndExit() override;

 private:
  Task<> Continue();

  std::vector<GameRewardData> _Rewards;
  IWTKService* _Service = nullptr;
  IPopupContainer* _PopupContainer = nullptr;
  IGameRewardService* _ClaimRewardService = nullptr;
};

}  // namespace WinStreak
}  // namespace boltara
