#pragma once

#include <string>
#include <vector>

#include "contracts/game_reward_data.h"
#include "contracts/game_rewards.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"

namespace boltara {

class GameRewardItemRender;
class ILiveEvent;
class VButton;

// The end of a run: what it left unclaimed, in a grid, or else a line that says so. However it
// closes, the run is confirmed and what it left is owed in that frame, so that a kill in between
// loses nothing and pays nothing twice; the claim popup pays it, and the next run's start follows
// if one has begun. The home screen's queue waits meanwhile, and goes on however this ends.
class LiveEventEndPopup : public PopupT<std::vector<GameRewardData>>,
                          public Needs<IPopupContainer, IGameRewardService> {
 public:
  void Init(IPopupContainer& popups, IGameRewardService& rewards) override {
    _popups = &popups;
    _rewards = &rewards;
  }

  Ref<VButton> _BtnContinue;
  Ref<Node> _GridRws;
  std::vector<Ref<GameRewardItemRender>> _RewardRd;
  // Optional: shown in place of the grid when nothing was left to claim.
  Ref<Node> _OBEmpty;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndExit() override;

  virtual ILiveEvent& Event() const = 0;
  // Records the run's end and what it leaves claimed.
  virtual void ConfirmRun() = 0;
  virtual std::string ClaimTitle() const = 0;
  virtual std::string Placement() const = 0;
  // Pushes the next run's start popup onto Popups().
  virtual Task<> PushStart() = 0;
  IPopupContainer& Popups() const { return *_popups; }

 private:
  Task<> Continue();

  IPopupContainer* _popups = nullptr;
  IGameRewardService* _rewards = nullptr;
};

// Pays rewards through the claim popup, and returns a breath after it and whatever it led to have
// closed.
Task<> ClaimAndSettle(IGameRewardService& service, IPopupContainer& popups, std::string title,
                      std::vector<GameRewardData> rewards, std::string placement);

}  // namespace boltara
