#pragma once

#include <vector>

#include "contracts/battle_pass.h"
#include "contracts/game_rewards.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"

namespace boltara {

class GameRewardItem;
class GameRewardItemRender;
class VButton;

namespace BattlePass {

struct SeasonLook;

// The title of the claim popup that pays what a season left.
inline constexpr const char* kClaimTitle = "Battle Pass Reward";
inline constexpr const char* kBankPlacement = "bp_bonus_bank";

struct BonusBankData {
  std::vector<GameRewardData> rewards;
  // The batch that the opener owed in the frame that recorded the bank, struck off at Collect.
  OwedId owed = OwedId::None;
};

// Pays the bonus bank out of its chest. It closes only by Collect.
class BP_Popup_BonusBank final : public PopupT<BonusBankData> {
 public:
  static void Build(BP_Popup_BonusBank& popup, const SeasonLook& look);

  Ref<Node> gridItem;
  Ref<VButton> btnCollect;
  std::vector<Ref<Node>> points;
  Ref<Node> chest;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndEnter() override;

 private:
  Task<> Reveal();
  Task<> Collect();

  std::vector<Ref<GameRewardItem>> _items;
};

// What a season that ended unconfirmed left: the bank, then the unclaimed rewards, then the new
// season if one has begun. It plays out once the popup has closed, however it was closed.
class BP_Popup_End final : public Popup,
                           public Needs<IBattlePassService, IPopupContainer, IGameRewardService> {
 public:
  static void Build(BP_Popup_End& popup, const SeasonLook& look);

  void Init(IBattlePassService& service, IPopupContainer& popups,
            IGameRewardService& rewards) override {
    _Service = &service;
    _PopupContainer = &popups;
    _ClaimRewardService = &rewards;
  }

  Ref<VButton> _BtnContinue;

 protected:
  void OnAwake() override;
  void EndExit() override;

 private:
  Task<> EndSequence();

  IBattlePassService* _Service = nullptr;
  IPopupContainer* _PopupContainer = nullptr;
  IGameRewardService* _ClaimRewardService = nullptr;
};

// The top of the track reached and the bank paid: Continue pays what is left and closes the season
// for the player.
class BP_Popup_Finished final
    : public Popup,
      public Needs<IBattlePassService, IPopupContainer, IGameRewardService> {
 public:
  static void Build(BP_Popup_Finished& popup, const SeasonLook& look);

  void Init(IBattlePassService& service, IPopupContainer& popups,
            IGameRewardService& rewards) override {
    _Service = &service;
    _PopupContainer = &popups;
    _ClaimRewardService = &rewards;
  }

  Ref<VButton> _BtnContinue;

 protected:
  void OnAwake() override;

 private:
  Task<> FinishedSequence();

  IBattlePassService* _Service = nullptr;
  IPopupContainer* _PopupContainer = nullptr;
  IGameRewardService* _ClaimRewardService = nullptr;
};

// How the pass works.
class BP_Popup_Info final : public Popup {
 public:
  static void Build(BP_Popup_Info& popup, const SeasonLook& look);
};

}  // namespace BattlePass
}  // namespace boltara
