#pragma once

#include <functional>
#include <vector>

#include "contracts/duck_race.h"
#include "contracts/game_reward_data.h"
#include "contracts/game_rewards.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"

namespace boltara {

class GameRewardItemRender;
class Text;
class VButton;

namespace DuckRace {

// The duck race's turn in the home screen's queue: a new run's start, a race whose streak broke or
// that the player has won, and the end of a run the player took part in.
class DR_PopupShower final : public LiveEventPopupShower,
                             public Needs<IDRService, IPopupContainer> {
 public:
  void Init(IDRService& service, IPopupContainer& popups) override {
    _Service = &service;
    _PopupContainer = &popups;
  }

  bool CanShow() const override;
  void Show() override;

 private:
  IDRService* _Service = nullptr;
  IPopupContainer* _PopupContainer = nullptr;
};

// The next race: Start leads to the race screen. Every closing counts towards forcing it again.
class DR_Popup_Start final : public Popup, public Needs<IDRService> {
 public:
  static void Build(DR_Popup_Start& popup);

  void Init(IDRService& service) override { _Service = &service; }

  Ref<VButton> _BtnStart, _BtnInfo;
  Ref<Text> _TxtContent;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndExit() override;

 private:
  IDRService* _Service = nullptr;
  bool _IsStarted = false;
};

// Stands for the search for rivals, and hands over to its caller once it has closed.
class DR_Popup_Searching final : public PopupT<std::function<void()>> {
 public:
  static constexpr double kSearchSeconds = 3;

  static void Build(DR_Popup_Searching& popup);

 protected:
  void StartEnter() override;
  void EndExit() override;

 private:
  Task<> Search();
};

// How the race works.
class DR_Popup_Info final : public Popup {
 public:
  static void Build(DR_Popup_Info& popup);
};

// The end of a run: a race won and not claimed is paid on the way out, and the next run's start
// follows if one has begun.
class DR_Popup_End final : public PopupT<std::vector<GameRewardData>>,
                           public Needs<IDRService, IPopupContainer, IGameRewardService> {
 public:
  static void Build(DR_Popup_End& popup);

  void Init(IDRService& service, IPopupContainer& popups, IGameRewardService& rewards) override {
    _Service = &service;
    _PopupContainer = &popups;
    _ClaimRewardService = &rewards;
  }

  Ref<VButton> _BtnContinue;
  Ref<Node> _GridRws;
  Ref<Node> _OBEmpty;
  std::vector<Ref<GameRewardItemRender>> _RewardRd;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndExit() override;

 private:
  Task<> Continue();

  std::vector<GameRewardData> _Rewards;
  IDRService* _Service = nullptr;
  IPopupContainer* _PopupContainer = nullptr;
  IGameRewardService* _ClaimRewardService = nullptr;
};

}  // namespace DuckRace
}  // namespace boltara
