#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contracts/game_rewards.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace boltara {

class ClipPlayer;
class GameRewardItem;
class Typewriter;
class VButton;

namespace PinataParty {

// Where the smashed pinata's rewards come in, and are collected one by one.
class PinataParty_RewardsPanel final : public Component {
 public:
  static constexpr const char* kTitle = "Rewards!";

  // The rewards are owed already; each cell strikes its own off as it grants it.
  void ShowReward(std::vector<GameRewardData> datas, OwedId owed, std::string placement,
                  Action pOnCollect);

  Ref<Typewriter> typewriter;
  Ref<Node> gridItem;
  Ref<VButton> btnCollect;

 protected:
  void OnStart() override;

 private:
  Task<> Reveal();
  Task<> OnClickCollect();

  std::vector<GameRewardData> _datas;
  Action _OnCollect;
  std::vector<Ref<GameRewardItem>> _items;
};

// Over the main popup: the next pinata drops in, and a tap smashes it.
class PinataPartyBreakUI final : public Component {
 public:
  static constexpr const char* Show = "Show";

  // One of the panel's entrance tweens, played when its id is Show.
  struct ShowTween {
    std::string id;
    std::function<void()> play;
  };

  // pOnClaimPinata records the claim at the smash, and answers the rewards as owed.
  void ShowPinata(int pId, std::vector<GameRewardData> pRewards,
                  std::function<OwedId()> pOnClaimPinata);

  Ref<ClipPlayer> _SkeletonGraphic;
  Ref<Node> _Vfx;
  Ref<VButton> _BtnBreak;
  Ref<PinataParty_RewardsPanel> _RewardsPanel;
  std::vector<ShowTween> _ShowTweens;

 protected:
  void OnStart() override;

 private:
  Task<> Enter(int pId);
  Task<> OnClickClaimPinata();

  std::vector<GameRewardData> rewards;
  std::function<OwedId()> _OnClaimPinata;
};

}  // namespace PinataParty
}  // namespace boltara
