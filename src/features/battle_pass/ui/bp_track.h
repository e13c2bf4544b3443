#pragma once

#include <functional>
#include <string>

#include "contracts/battle_pass.h"
#include "engine/core/ref.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "ui/lists/recycling_list.h"

namespace boltara {

class Image;
class SlicedFilledImage;
class Text;
class UIProgressBarTMP;
class VButton;

namespace BattlePass {

class BP_Popup_Main;
class BP_UI_Prize;
class BPUILockState;
struct SeasonLook;

// The rows of the track: a header, step 0, the steps up to the last rewarded one, and the bank.
struct BPDataScrollView {
  virtual ~BPDataScrollView() = default;
  int index = 0;
};
struct BPDataScrollView_HeaderState : BPDataScrollView {};
struct BPDataScrollView_MileStone : BPDataScrollView {
  void Setup(const BPMileStone& step) { mileStone = step; }
  BPMileStone mileStone;
};
struct BPDataScrollView_MileStoneFirst : BPDataScrollView_MileStone {};
struct BPDataScrollView_BonusBank : BPDataScrollView {};

// A row of the track. It only shows its record and hands taps to the popup.
class BPScrollItem : public RecyclingCell {
 public:
  virtual void SetData(const BPDataScrollView& data) { _data = &data; }
  // A pulse, to draw the eye.
  void ScaleItem();

 protected:
  const BPDataScrollView* _data = nullptr;
};

class BPScrollItem_Header final : public BPScrollItem {};

class BPScrollItem_Milestone : public BPScrollItem {
 public:
  void Init(BP_Popup_Main& panel) { _panelMain = panel; }
  void SetData(const BPDataScrollView& data) override;
  const BPDataScrollView_MileStone* Config() const { return _config; }
  bool IsMilestone(int level) const { return _config && _config->mileStone.level == level; }
  Node& BtnClaimFree() const;
  Node& BtnInfoPremium() const;
  // The step's state and both prizes; the badge pops when it has just been reached.
  void UpdateItem(bool bubble);
  void UpdateStatePrize();
  void ClaimReward(bool premium);
  void OnActivateBP();

  Ref<Text> _TxtLevel;
  Ref<Node> _Lock, _Unlock;
  Ref<BP_UI_Prize> _FreePrize, _PremiumPrize;
  Ref<Node> _Milestone;

 private:
  void UpdateLevelState();
  void ClickInfo(bool premium, Node& rect);

  Ref<BP_Popup_Main> _panelMain;
  const BPDataScrollView_MileStone* _config = nullptr;
};

class BPScrollItem_MilestoneFirst final : public BPScrollItem_Milestone {};

class BPScrollItem_BonusBank final : public BPScrollItem {
 public:
  void Init(BP_Popup_Main& panel);
  void UpdateBonusBank();
  void UpdateStateCollectBonusBank();
  void OnActivatedBP();

  Ref<UIProgressBarTMP> _PBTBonusBank;
  Ref<Node> _NClaim, _Claimed, _Collecting, _NCollect;
  Ref<BPUILockState> _Lock;
  Ref<VButton> _BtnBonusBank;

 protected:
  void OnCreate() override;

 private:
  void UpdateStateClaim();
  Task<> Unlock();

  Ref<BP_Popup_Main> _panelMain;
  bool hasInitiated = false;
};

// The templates of the rows.
NodeBuilder HeaderCell(const SeasonLook& look);
NodeBuilder StepCell(bool first, const SeasonLook& look);
NodeBuilder BankCell(const SeasonLook& look);

// The keys towards the next step, over the track.
class BPProgressLevel final : public Component {
 public:
  void UpdateProgressLevel(int level, int levelNext, int score, int maxScore,
                           std::function<void(bool)> onComplete, bool isAnim);
  void UpdateTypeMls(int level);

  Ref<Text> _TxtLevel, _TxtAmount;
  Ref<Node> _MlsLevel, _MlsCoin;
  Ref<SlicedFilledImage> _ImgFill;
  Ref<Node> _AnimLv;
  Ref<VButton> _BtnInfo;

 protected:
  void OnCreate() override;

 private:
  void Show(float value, int maxScore);
  void LevelUp(int levelNext);
  void ShowFinished();

  Tween m_Tweener;
  int scoreCrt = 0;
};

// The fill that runs down the rows to the step reached. Its bar clips it, since steps above the
// track's cells drive it on past the bank's row.
class BPProgressMilestone final : public Component {
 public:
  void SetProgressBar(float height, float x, float y);
  Task<> UpdateProgress(int lvTarget, std::function<void()> onComplete, bool isAnim);

  Ref<Node> _Fill;
  float _BaseValue = 0;
  float _BonusValue = 0;

 private:
  Tween m_Tweener;
};

}  // namespace BattlePass
}  // namespace boltara
