#pragma once

#include <memory>
#include <vector>

#include "contracts/battle_pass.h"
#include "contracts/game_rewards.h"
#include "contracts/tooltips.h"
#include "engine/tween/ease.h"
#include "framework/services/needs.h"
#include "ui/lists/recycling_list.h"
#include "ui/popups/popups.h"

namespace boltara {

class CanvasGroup;
class GameRewardItemRender;
class VButton;

namespace BattlePass {

class BPBonusBankSave;
class BPProgressLevel;
class BPProgressMilestone;
class BPScrollItem_BonusBank;
class BPScrollItem_Milestone;
class BPScrollItem_MilestoneFirst;
struct BPDataScrollView;
struct SeasonLook;

// The season's track: a header, a row for each rewarded step with its free and premium prize, and
// the bank. On entering it plays what happened since it was last shown, one step at a time.
class BP_Popup_Main final
    : public Popup,
      public IRecyclingListSource,
      public Needs<IBattlePassService, IGameRewardService, IPopupContainer, IToolTipService> {
 public:
  static constexpr float kHeaderHeight = 186;
  static constexpr float kStepHeight = 355;
  static constexpr float kBankHeight = 550;
  // The track bar starts this far above the rows.
  static constexpr float distanceBase = 700;
  static constexpr float kDecorAbove = 500;

  static void Build(BP_Popup_Main& popup, const SeasonLook& look);

  void Init(IBattlePassService& service, IGameRewardService& rewards, IPopupContainer& popups,
            IToolTipService& toolTip) override {
    _Service = &service;
    _claimRewardService = &rewards;
    _PopupContainer = &popups;
    _ToolTip = &toolTip;
  }

  // Asked by the rows, of the level that the popup shows.
  bool IsPassLevel(int level) const { return _LevelBP >= level; }
  bool IsLevelCrt(int level) const { return _LevelBP == level; }
  bool IsCollectedRw(int level, bool premium) const;
  bool IsPremiumBP() const;
  bool GetStateBonusBank(int& progress, int& max) const;
  bool CanCollectBonusBank() const;
  std::string GetNameEvent() const;
  void InfoMileStone(Node& rect, const std::string& content);
  void InfoRewardsMileStone(Node& rect, const std::vector<GameRewardData>& rewards);
  void ClaimReward(const std::vector<GameRewardData>& rewards, bool premium, int level, Vec2 pos);
  void OpenPopupActivateBP();
  void OpenPopupDovezPass() { OpenPopupActivateBP(); }
  void InfoBP();

  // A row's cell, among those that the list has made; null for none.
  BPScrollItem_Milestone* GetItemMLS(int level) const;
  void ForceScrollToCurrentData(float time);
  void ForceScrollToIndexData(int row, float time, Ease ease = Ease::OutQuad);
  int DisplayedLevel() const { return _LevelBP; }

  int GetNumberOfCells() const override { return static_cast<int>(_data.size()); }
  float GetCellViewSize(int dataIndex) const override;
  RecyclingCell& GetCellView(RecyclingList& list, int dataIndex) override;

  Ref<RecyclingList> scroller;
  Ref<BPProgressMilestone> _ProgressMLS;
  Ref<BPBonusBankSave> _SaveBank;
  Ref<BPProgressLevel> _ProgressLv;
  Ref<Node> _OBActivated, _OBActivate;
  Ref<VButton> _BtnActivate, _BtnInfo;
  Ref<Node> _Decor;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndEnter() override;
  void EndExit() override;

 private:
  // The theme it was built in; its rows are made in it too.
  const SeasonLook* _look = nullptr;
  void InitData();
  void SetupProgressBarMLS();
  void LoadProgressBP();
  void SetupDecor();
  void UpdateStateActivate();
  void UpdateRectProgressBar();
  void UpdateDecor();
  Vec2 ContentPosition() const;

  void InitPopup();
  Task<> OnShow();
  Task<> Tutorial();
  void UpdateCacheData();
  Task<> UpdateProgressBP();
  Task<> UpdateMilestoneBP();
  Task<> Climb(bool refreshBankAtTop);
  Task<> SaveBank(int gained, int top);
  Task<> OpenBonusBank();
  Task<> ActivateBPSuccess();
  Task<> UpdateMilsestoneBP();

  std::vector<std::shared_ptr<BPDataScrollView>> _data;
  std::vector<Ref<BPScrollItem_Milestone>> _items;
  Ref<BPScrollItem_BonusBank> _BonusBank;
  Ref<BPScrollItem_MilestoneFirst> _MilestoneFirst;
  int _LevelBP = 0;
  int _ScoreNClaim = 0;
  Subscription _onPremium;

  IBattlePassService* _Service = nullptr;
  IGameRewardService* _claimRewardService = nullptr;
  IPopupContainer* _PopupContainer = nullptr;
  IToolTipService* _ToolTip = nullptr;
};

// Coins flying into the bank as the track climbs through the bank's steps. It shows itself, plays,
// and hides again.
class BPBonusBankSave final : public Component {
 public:
  void SaveReward(const GameRewardData& reward);

  Ref<GameRewardItemRender> _RewardRd;
  Ref<Node> _Bank;
  Ref<CanvasGroup> _CVGBank;

 private:
  Task<> Play(GameRewardData reward);
};

}  // namespace BattlePass
}  // namespace boltara
