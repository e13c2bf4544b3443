#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contracts/duck_race.h"
#include "contracts/game_rewards.h"
#include "framework/services/needs.h"
#include "ui/popups/popup.h"

namespace boltara {

class AvatarFrameUI;
class Text;
class VButton;

namespace DuckRace {

class DR_Duck;

// One lane of the race: the racer's portrait and name, the leader's crown, and the duck on its
// track at the share of the target that the lane shows.
class DR_Racer : public Component {
 public:
  int Score() const { return _Score; }

  virtual void LoadRace(const std::string& pName, bool pIsTop1, int pScore);
  virtual void MoveRace(int pScore);
  virtual Task<> DuckFail();
  void ResetRace();
  void LoadProfile(int pIdAvatar, int pIdFrame);
  void OnCheckTop(bool pIsTop);
  void ClickRank();

  Ref<Text> _TxtName;
  Ref<VButton> _BtnRankTop1;
  Ref<DR_Duck> _Duck;
  Ref<AvatarFrameUI> _AvatarFrameUI;

 protected:
  void OnStart() override;

  int _Score = 0;
};

// A rival's lane.
class DR_RacerPlayer final : public DR_Racer {};

// The player's lane, which also claims a won race and leads to the next level.
class DR_RacerMe final : public DR_Racer {
 public:
  void ActiveButtonClaim(bool pIsActive);
  void OnCheckState();
  void UpdateChests();
  void ClaimChest();
  void GoGame();
  void ChangeName();
  void OnAddActions(std::function<void()> pOnClaim) { _OnClaim = std::move(pOnClaim); }
  void DisableButtonClaim();

  Ref<VButton> _BtnClaim, _BtnName, _BtnDuck;
  std::vector<Ref<Node>> _Chests;
  std::function<void()> _OnClaim;

 protected:
  void OnStart() override;
};

// The race: a lane for each racer, replaying on each showing what happened since the last one.
// It also runs a run's first steps (the start, the explanation, the start bonus) and starts a race
// when none is running.
class DR_Popup_Main final : public Popup, public Needs<IDRService, IGameRewardService> {
 public:
  static void Build(DR_Popup_Main& popup);

  void Init(IDRService& service, IGameRewardService& rewards) override {
    _Service = &service;
    _Rewards = &rewards;
  }

  Ref<Text> _TxtRace, _TxtMission;
  Ref<Node> _ConfettiWin;
  std::vector<Ref<Node>> _Chests;
  std::vector<Ref<DR_RacerPlayer>> _Bots;
  Ref<DR_RacerMe> _Me;
  // The lanes' height in each stage, from the first.
  std::vector<float> sizes;
  Ref<VButton> _BtnInfo, _BtnChest;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndEnter() override;
  void EndExit() override;

 private:
  void InitRaces();
  void DisableAllRaces();
  void CreateRaceStage();
  void UpdateMissionState();
  void UpdateChests();
  void UpdateTops(int top);
  Task<> OnCheckRace();
  Task<> UpdateRaces();
  // What a rival's lane did: whether the replay should wait for it, and whether the crown may
  // have moved.
  struct LaneMoved {
    bool wait = false;
    bool updateTop = false;
  };
  Task<LaneMoved> UpdateRival(int index);
  void OnClaimRwStage();
  Task<> CloseAfterClaim();

  IDRService* _Service = nullptr;
  IGameRewardService* _Rewards = nullptr;
};

}  // namespace DuckRace
}  // namespace boltara
