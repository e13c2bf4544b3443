/*
 * Runs the main pass popup: it feeds the track's rows to the recycling list and plays the progress
 * made since the popup was last shown. OnAwake draws the old state from the service's popup cache,
 * and EndEnter starts the tasks that move it to the current one. The level bar, the track's bar
 * and the tutorial run as separate tasks that share _LevelBP, _ScoreNClaim and the list's
 * position. Climb advances _LevelBP as the bar reaches a step and ends with the coins saved to the
 * bank. Buying premium while the popup shows replays the same climb after its own reveal, and a
 * bank ready to be collected comes last, in a detached task.
 */
#include "features/battle_pass/ui/bp_popup_main.h"

#include <algorithm>
#include <memory>

#include "contracts/audio.h"
#include "contracts/tracking.h"
#include "contracts/tutorial.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/core/enum_name.h"
#include "engine/core/global.h"
#include "engine/core/saturate.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "engine/tween/node_tweens.h"
#include "features/battle_pass/bp_config.h"
#include "features/battle_pass/ui/bp_end_popups.h"
#include "features/battle_pass/ui/bp_popups.h"
#include "features/battle_pass/ui/bp_prize.h"
#include "features/battle_pass/ui/bp_purchase_popups.h"
#include "features/battle_pass/ui/bp_track.h"
#include "features/battle_pass/ui/bp_ui_center.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "ui/buttons/v_button.h"
#include "ui/guards.h"
#include "ui/helpers/ui_helpers.h"

namespace boltara::BattlePass {
namespace {

constexpr const char* kPlacement = BattlePassConst::BattlePassEventName;

// Seconds throughout: the doubles are waits for Delay, the floats are lengths of list jumps and
// tweens.
constexpr double kBeforeInfo = 0.2;
constexpr double kBeforeBankPulse = 0.5;
constexpr double kBeforeScrollBack = 0.7;
constexpr float kScrollBackSeconds = 3;
// The three-second scroll plus half a second of rest, since the scroll itself is not awaited.
constexpr double kScrollBackWait = 3.5;
constexpr float kStepScrollSeconds = 0.5f;
constexpr double kBeforeBankSave = 1;
constexpr double kBeforeBank = 0.3;
constexpr float kBankScrollSeconds = 0.2f;
constexpr double kAfterBankRecorded = 0.3;
constexpr double kBeforeUnlocks = 0.2;
constexpr double kBetweenUnlocks = 0.4;
constexpr double kAfterUnlocks = 0.2;
constexpr double kAfterActivationClimb = 0.3;

constexpr float kSaveSeconds = 0.5f;
constexpr float kSaveStartScale = 0.5f;
constexpr double kSaveHold = 0.6;
constexpr float kSaveFlySeconds = 0.3f;
constexpr float kSavePop = 1.1f;
constexpr float kSavePopSeconds = 0.2f;

// Until the first opening of the run without new steps, which shows the level reached.
struct FirstOpen {
  bool value = true;
};

// Checks the flag until a callback sets it. The shared pointer keeps the flag alive for whichever
// of the two, wait or callback, lasts longer. A callback that never comes leaves the caller
// waiting.
Task<> Until(std::shared_ptr<bool> flag) {
  co_await WaitUntil([flag] { return *flag; });
}

}  // namespace

// The order matters. InitData fills the rows before the list gets its source and loads them; the
// bar and the decor are sized afterwards, because both read the content's size, which comes from
// that load.
void BP_Popup_Main::OnAwake() {
  _BtnActivate->RegisterOnClick(*this, &BP_Popup_Main::OpenPopupActivateBP);
  _BtnInfo->RegisterOnClick(*this, &BP_Popup_Main::InfoBP);
  _LevelBP = _Service->GetLevelPopupCache();
  _ScoreNClaim = _Service->GetScorePopupCache();
  InitData();
  scroller->source = *this;
  scroller->onValueChanged.Subscribe(*this, [this](Vec2) {
    UpdateRectProgressBar();
    UpdateDecor();
  });
  scroller->ReloadData(0);
  SetupProgressBarMLS();
  LoadProgressBP();
  SetupDecor();
}

void BP_Popup_Main::StartEnter() {
  Popup::StartEnter();
  UpdateStateActivate();
  // Subscribed on entering and cancelled in EndExit, so the reveal runs for a purchase made while
  // the popup shows. Premium bought earlier is covered by UpdateStateActivate above.
  _onPremium = _Service->RegisterOnActivePremiumBP(*this, [this] { Run(ActivateBPSuccess()); });
  if (auto* tracking = ILiveOpsEventTracking::TryGet())
    tracking->TrackEventOpenPopup(BattlePassConst::BattlePassEventName);
}

void BP_Popup_Main::EndEnter() {
  Popup::EndEnter();
  InitPopup();
}

void BP_Popup_Main::EndExit() {
  Popup::EndExit();
  _onPremium.Cancel();
}

// Rows are the header, steps 0 to last, then the bank, so step n sits at row n + 1. The last step
// is the lower of LevelMlsMax and the final entry: a maximum of 30 with 25 entries ends at step
// 24. With no steps, last is -1 and just the header and the bank remain.
void BP_Popup_Main::InitData() {
  _data.clear();
  const auto& steps = _Service->GetMileStones();
  const int last = std::min(_Service->LevelMlsMax(), static_cast<int>(steps.size()) - 1);
  _data.push_back(std::make_shared<BPDataScrollView_HeaderState>());
  for (int step = 0; step <= last; ++step) {
    std::shared_ptr<BPDataScrollView_MileStone> row =
        step == 0 ? std::make_shared<BPDataScrollView_MileStoneFirst>()
                  : std::make_shared<BPDataScrollView_MileStone>();
    row->Setup(steps[step]);
    _data.push_back(std::move(row));
  }
  _data.push_back(std::make_shared<BPDataScrollView_BonusBank>());
  for (int i = 0; i < static_cast<int>(_data.size()); ++i) _data[i]->index = i;
}

Vec2 BP_Popup_Main::ContentPosition() const {
  return scroller->content->UiRect().AnchoredPosition();
}

// The bar reaches from above the rows down to the bank's row.
void BP_Popup_Main::SetupProgressBarMLS() {
  // The bar starts distanceBase above the content and stops where the bank's row begins, so the
  // bank's height and the bottom padding come off.
  const float height =
      distanceBase + scroller->content->UiRect().Size().y - kBankHeight - scroller->padding.bottom;
  const Vec2 at = ContentPosition();
  _ProgressMLS->SetProgressBar(height, at.x, at.y + distanceBase);
  // On the last rewarded step the bar is drawn one step further, on to the bank's row, just as
  // Climb leaves it.
  const int target = _LevelBP == _Service->LevelMlsMax() ? _LevelBP + 1 : _LevelBP;
  Run(_ProgressMLS->UpdateProgress(target, {}, false));
}

// The bar is not one of the list's rows, so it has to follow the content's offset on each scroll,
// still raised by distanceBase.
void BP_Popup_Main::UpdateRectProgressBar() {
  const Vec2 at = ContentPosition();
  _ProgressMLS->GetNode().UiRect().SetAnchoredPosition({at.x, at.y + distanceBase});
}

void BP_Popup_Main::SetupDecor() {
  // The decor is optional, and this popup works without it.
  if (!_Decor) return;
  UpdateDecor();
  _Decor->UiRect().SetSize(scroller->content->UiRect().Size() + Vec2(1500));
}

void BP_Popup_Main::UpdateDecor() {
  if (!_Decor) return;
  const Vec2 at = ContentPosition();
  _Decor->UiRect().SetAnchoredPosition({at.x, at.y + kDecorAbove});
}

// Where the keys stood before those not yet shown.
void BP_Popup_Main::LoadProgressBP() {
  int inStep = 0, cost = 0;
  // With a score of 120 of which 50 are not yet shown, the bar is drawn for 70; UpdateProgressBP
  // then plays the 50.
  _Service->CalcScoreAtLevel(SaturatedDifference(_Service->GetScore(), _ScoreNClaim), inStep, cost);
  const int top = _Service->LevelMax();
  // The labels count from 1, and both stop at the top: with a top of 30 and _LevelBP at 29, both
  // read 30.
  _ProgressLv->UpdateProgressLevel(std::min(_LevelBP + 1, top), std::min(_LevelBP + 2, top), inStep,
                                   cost, {}, false);
}

void BP_Popup_Main::UpdateStateActivate() {
  const bool premium = _Service->IsPremium();
  _OBActivated->SetActive(premium);
  _OBActivate->SetActive(!premium);
}

bool BP_Popup_Main::IsCollectedRw(int level, bool premium) const {
  return _Service->IsCollectedRw(level, premium);
}

bool BP_Popup_Main::IsPremiumBP() const { return _Service->IsPremium(); }

bool BP_Popup_Main::GetStateBonusBank(int& progress, int& max) const {
  return _Service->GetStateBonusBank(progress, max);
}

// Goes by the level in the popup cache, not by the current level.
bool BP_Popup_Main::CanCollectBonusBank() const {
  return _Service->GetLevelPopupCache() >= _Service->LevelMlsMax();
}

std::string BP_Popup_Main::GetNameEvent() const { return std::string(EnumName(_Service->Type())); }

void BP_Popup_Main::InfoMileStone(Node& rect, const std::string& content) {
  _ToolTip->ShowTooltipInfo(GameHelper::GetPosUI(rect, 0, 0.5f),
                            GameHelper::GetPosUI(rect, 0, -0.5f), content);
}

void BP_Popup_Main::InfoRewardsMileStone(Node& rect, const std::vector<GameRewardData>& rewards) {
  _ToolTip->ShowTooltipRewardsInfo(GameHelper::GetPosUI(rect, 0, 0.5f),
                                   GameHelper::GetPosUI(rect, 0, -0.5f), rewards);
}

// Granted and recorded in one frame: a chest through the claim popup, a single reward as it rises
// from its picture.
void BP_Popup_Main::ClaimReward(const std::vector<GameRewardData>& rewards, bool premium, int level,
                                Vec2 pos) {
  if (rewards.size() >= 2) {
    _claimRewardService->ClaimReward(kClaimTitle, rewards, kPlacement);
  } else if (!rewards.empty()) {
    _claimRewardService->ClaimRewardFlyUp(rewards.front(), pos, kPlacement);
  }
  // Runs for an empty reward list too, so such a level is still recorded as claimed.
  _Service->OnClaimReward(level, premium);
}

void BP_Popup_Main::OpenPopupActivateBP() {
  BattlePassUICenter::Open<BP_Popup_DovezPassLives>({false, {}});
}

void BP_Popup_Main::InfoBP() { BattlePassUICenter::Open<BP_Popup_Info>(); }

// Only a cell that the list shows now holds a row's data.
BPScrollItem_Milestone* BP_Popup_Main::GetItemMLS(int level) const {
  if (!scroller) return nullptr;
  for (const Ref<BPScrollItem_Milestone>& item : _items) {
    if (!item || !item->IsMilestone(level)) continue;
    // A cell that has left the view still answers to the step it last held. Comparing it with the
    // cell the list has at that row rules this out; callers must expect null for a step out of
    // view.
    if (scroller->CellAt(item->DataIndex()) == item.Get()) return item.Get();
  }
  return nullptr;
}

void BP_Popup_Main::ForceScrollToCurrentData(float time) { ForceScrollToIndexData(_LevelBP, time); }

// Steps above the track's cells and a missing step both ask for rows that the list lacks.
void BP_Popup_Main::ForceScrollToIndexData(int row, float time, Ease ease) {
  if (!scroller || _data.empty()) return;
  scroller->StopJumps();
  // A row of -1 becomes 0, and one past the end becomes the bank. The check for empty data above
  // keeps the upper bound from falling below 0, which std::clamp does not allow.
  scroller->JumpToDataIndex(std::clamp(row, 0, GetNumberOfCells() - 1), ease, time);
}

float BP_Popup_Main::GetCellViewSize(int dataIndex) const {
  const BPDataScrollView* row = _data[dataIndex].get();
  if (dynamic_cast<const BPDataScrollView_HeaderState*>(row)) return kHeaderHeight;
  // Also matches the first step, whose row type derives from this one.
  if (dynamic_cast<const BPDataScrollView_MileStone*>(row)) return kStepHeight;
  if (dynamic_cast<const BPDataScrollView_BonusBank*>(row)) return kBankHeight;
  return 0;
}

RecyclingCell& BP_Popup_Main::GetCellView(RecyclingList& list, int dataIndex) {
  const BPDataScrollView& row = *_data[dataIndex];
  const auto keep = [this](BPScrollItem_Milestone& cell) {
    // The list hands the same cell out again for other rows, so it is added once; _items grows
    // with the number of cells, not of steps.
    if (std::ranges::find(_items, Ref<BPScrollItem_Milestone>(cell)) == _items.end())
      _items.emplace_back(cell);
    cell.Init(*this);
  };
  BPScrollItem* cell = nullptr;
  if (dynamic_cast<const BPDataScrollView_HeaderState*>(&row)) {
    cell = &list.TakeCell<BPScrollItem_Header>(HeaderCell(*_look), "header");
    cell->GetNode().SetName("[HeaderState]");
  } else if (dynamic_cast<const BPDataScrollView_MileStoneFirst*>(&row)) {
    auto& first = list.TakeCell<BPScrollItem_MilestoneFirst>(StepCell(true, *_look), "first");
    keep(first);
    _MilestoneFirst = first;
    first.GetNode().SetName("[MileStone - First]");
    cell = &first;
  } else if (dynamic_cast<const BPDataScrollView_MileStone*>(&row)) {
    auto& step = list.TakeCell<BPScrollItem_Milestone>(StepCell(false, *_look), "step");
    keep(step);
    step.GetNode().SetName("[MileStone]");
    cell = &step;
  } else {
    auto& bank = list.TakeCell<BPScrollItem_BonusBank>(BankCell(*_look), "bank");
    bank.Init(*this);
    _BonusBank = bank;
    bank.GetNode().SetName("[BonuBank]");
    cell = &bank;
  }
  // Comes after Init, so a step or bank cell already knows its popup when it receives its row.
  cell->SetData(row);
  return *cell;
}

// Run does not wait, so the three tasks overlap. The cache is read before the two progress tasks
// start, as both set out from _LevelBP and _ScoreNClaim.
void BP_Popup_Main::InitPopup() {
  Run(OnShow());
  UpdateCacheData();
  Run(UpdateProgressBP());
  Run(UpdateMilestoneBP());
}

// Both values are copied before the cache is claimed, because the animations still need the level
// and keys from which they start.
void BP_Popup_Main::UpdateCacheData() {
  _LevelBP = _Service->GetLevelPopupCache();
  _ScoreNClaim = _Service->GetScorePopupCache();
  _Service->ClaimScorePopupCache();
}

// The first opening of the install shows how the pass works, and then points at step 0.
Task<> BP_Popup_Main::OnShow() {
  if (_Service->IsStartEvent()) _Service->OnPassStartEvent();
  if (!_Service->IsTutorial()) co_return;
  _Service->OnPassTutorial();
  co_await Delay(kBeforeInfo);
  const Ref<BP_Popup_Info> info = co_await BattlePassUICenter::Push<BP_Popup_Info>();
  // Moves the track to its far end while the info popup is up, so that Tutorial can start at the
  // bank and scroll back.
  ForceScrollToIndexData(_Service->LevelMlsMax(), 0);
  if (info) co_await info->WaitForClose();
  try {
    co_await Tutorial();
  } catch (const std::exception&) {
    // The tour is a courtesy: whatever went wrong, the track stays usable.
  }
}

Task<> BP_Popup_Main::Tutorial() {
  {
    // Lives in its own block so that it ends before the tutorial asks for a tap.
    const TouchOff touchOff;
    co_await Delay(kBeforeBankPulse);
    if (_BonusBank) _BonusBank->ScaleItem();
    co_await Delay(kBeforeScrollBack);
    ForceScrollToIndexData(_Service->GetIndexReward(), kScrollBackSeconds, Ease::InOutQuart);
    co_await Delay(kScrollBackWait);
  }
  // Step 0 is brought into view, wherever the highest unclaimed step lay.
  ForceScrollToIndexData(0, 0);
  // Gives the list a frame to put step 0's cell in place; GetItemMLS finds nothing before that.
  co_await NextFrame();
  BPScrollItem_Milestone* cell = GetItemMLS(0);
  if (!cell) co_return;
  ITutorialService& tutorial = ITutorialService::Service();
  const BP_UI_Prize& free = *cell->_FreePrize;
  if (free.IsUnlock() && !free.IsCollected()) {
    const auto done = std::make_shared<bool>(false);
    const Ref<BPScrollItem_Milestone> step = cell;
    tutorial.ShowTutorial(
        cell->BtnClaimFree(),
        [step, done] {
          // The tap may come after the cell is gone. The flag is set regardless, so the wait below
          // ends.
          if (step) {
            step->ClaimReward(false);
            step->UpdateItem(false);
          }
          *done = true;
        },
        ETutorialDirection::BotRight);
    co_await Until(done);
  }
  if (_Service->IsPremium()) co_return;
  // Looked up again, since the list may have reused the cell during the wait.
  cell = GetItemMLS(0);
  if (!cell) co_return;
  tutorial.ShowTutorial(
      cell->BtnInfoPremium(), [this] { OpenPopupDovezPass(); }, ETutorialDirection::BotLeft);
}

// The keys since the last showing fill the level bar one step at a time.
Task<> BP_Popup_Main::UpdateProgressBP() {
  const int top = _Service->LevelMax();
  // Copied because Climb moves _LevelBP while this task is still waiting on its bar.
  const int level = _LevelBP;
  int shown = SaturatedDifference(_Service->GetScore(), _ScoreNClaim);
  int pending = _ScoreNClaim;
  int inStep = 0, cost = 0;
  _Service->CalcScoreAtLevel(shown, inStep, cost);
  // With steps of 100 keys, a score of 250 and 180 of them pending, shown is 70. The first pass
  // fills 70 to 100 and uses 30, the second uses 100, and the third stops at 50 of 100.
  int target = std::min(SaturatedSum(inStep, pending), cost);
  int used = SaturatedDifference(target, inStep);
  // One pass for each level gained and one for the unfinished step after them: from level 0 to 2
  // makes three. The cap drops that extra pass at the top level, and a bar already there gets
  // none.
  const int passes = std::min(_Service->GetLevelCurrent() + 1, top) - level;
  for (int i = 0; i < passes; ++i) {
    const auto done = std::make_shared<bool>(false);
    _ProgressLv->UpdateProgressLevel(
        std::min(level + i + 1, top), std::min(level + i + 2, top), target, cost,
        [done](bool) { *done = true; }, true);
    co_await Until(done);
    shown = SaturatedSum(shown, used);
    pending = SaturatedDifference(pending, used);
    _Service->CalcScoreAtLevel(shown, inStep, cost);
    target = std::min(SaturatedSum(inStep, pending), cost);
    used = SaturatedDifference(target, inStep);
  }
}

Task<> BP_Popup_Main::UpdateMilestoneBP() {
  for (const Ref<BPScrollItem_Milestone>& item : _items) {
    if (item) item->UpdateItem(false);
  }
  const int gained = SaturatedDifference(_Service->GetLevelCurrent(), _LevelBP);
  if (gained > 0) {
    const TouchOff touchOff;
    co_await Climb(true);
  } else if (std::exchange(Global<FirstOpen>().value, false)) {
    ForceScrollToCurrentData(0);
  } else if (const int unclaimed = _Service->GetIndexReward(); unclaimed >= 0) {
    ForceScrollToIndexData(unclaimed, 0);
  }
  if (_Service->BonusBankValid()) RunDetached(OpenBonusBank());
}

// One step at a time, each reached row popping as the bar arrives, then the coins of the bank's
// steps passed.
Task<> BP_Popup_Main::Climb(bool refreshBankAtTop) {
  const int top = _Service->GetLevelCurrent();
  const int gained = top - _LevelBP;
  if (gained <= 0) co_return;
  const int last = _Service->LevelMlsMax();
  // The climb starts from the old level, so that one is brought into view first.
  ForceScrollToCurrentData(0);
  for (int step = _LevelBP + 1; step <= top; ++step) {
    // At the last rewarded step the bar runs on to the bank's row.
    const int target = step == last ? step + 1 : step;
    co_await _ProgressMLS->UpdateProgress(
        target,
        [this, step, last, refreshBankAtTop] {
          // _LevelBP moves when the bar arrives, not when it sets out, and before the cells
          // update. Either cell may be out of view and is then skipped.
          _LevelBP = step;
          if (auto* before = GetItemMLS(step - 1)) before->UpdateItem(false);
          if (auto* reached = GetItemMLS(step)) reached->UpdateItem(true);
          if (refreshBankAtTop && step == last && _BonusBank)
            _BonusBank->UpdateStateCollectBonusBank();
        },
        true);
    // Not awaited: the list scrolls while the bar sets out for the next step.
    ForceScrollToIndexData(_LevelBP, kStepScrollSeconds);
  }
  co_await SaveBank(gained, top);
}

// Only what the bank's steps just passed add, never past a full bank.
Task<> BP_Popup_Main::SaveBank(int gained, int top) {
  // Counts the steps from the old level to the track's end. With the end at 30, going from 28 to
  // 33 gives 2, so 3 of the 5 steps feed the bank and none did before. From 32 to 35 it is -2: all
  // 3 count, on top of 2 already banked. From 10 to 12 it is 20, added is negative and nothing is
  // saved.
  const int beforeTrackEnd = gained + _Service->LevelMlsMax() - top;
  const int added = beforeTrackEnd < 0 ? gained : gained - beforeTrackEnd;
  const int banked = beforeTrackEnd < 0 ? -beforeTrackEnd : 0;
  if (added <= 0) co_return;
  const GameRewardData reward = _Service->GetRwSaveBank(added, banked);
  if (reward.amount < 1) co_return;
  co_await Delay(kBeforeBankSave);
  // Switches the overlay's node on at once, which the wait below relies on: it ends when the node
  // is inactive or gone.
  _SaveBank->SaveReward(reward);
  const Ref<BPBonusBankSave> save = _SaveBank;
  co_await WaitWhile([save] { return save && save->GetNode().IsActiveSelf(); });
  if (_BonusBank) _BonusBank->UpdateBonusBank();
}

// The bank is recorded and its coins owed in one frame, before its popup shows them. It outlives
// the track, which it closes on its way to the finished popup.
Task<> BP_Popup_Main::OpenBonusBank() {
  co_await Delay(kBeforeBank);
  ForceScrollToIndexData(_LevelBP, kBankScrollSeconds);
  const std::vector<GameRewardData> rewards = _Service->GetRwsBonusBank();
  const OwedId owed = _claimRewardService->Owe(kClaimTitle, rewards, kBankPlacement);
  _Service->OnCollectBonusBank();
  const Ref<BP_Popup_BonusBank> bank =
      co_await BattlePassUICenter::Push<BP_Popup_BonusBank>({rewards, owed});
  co_await Delay(kAfterBankRecorded);
  if (_BonusBank) _BonusBank->UpdateBonusBank();
  if (bank) co_await bank->WaitForClose();
  // Has to come before the finished popup opens, or that popup would be hidden as well.
  _PopupContainer->HideAll();
  BattlePassUICenter::Open<BP_Popup_Finished>();
}

// Premium was bought while the track showed: the reveal, the premium prizes opening from the top
// row down, and the steps that the purchase climbed.
Task<> BP_Popup_Main::ActivateBPSuccess() {
  UpdateStateActivate();
  // Taken before the reveal and held as Refs, because cells can disappear while the popup is up.
  // _items is in order of creation, so the sort restores the order from top to bottom.
  std::vector<Ref<BPScrollItem_Milestone>> shown;
  for (const Ref<BPScrollItem_Milestone>& item : _items) {
    if (item && scroller->CellAt(item->DataIndex()) == item.Get()) shown.push_back(item);
  }
  std::ranges::sort(shown, {},
                    [](const Ref<BPScrollItem_Milestone>& item) { return item->DataIndex(); });
  const Ref<BP_Popup_Vip> vip = co_await BattlePassUICenter::Push<BP_Popup_Vip>();
  if (vip) co_await vip->WaitForClose();
  {
    const TouchOff touchOff;
    co_await Delay(kBeforeUnlocks);
    if (_MilestoneFirst) _MilestoneFirst->UpdateStatePrize();
    for (const Ref<BPScrollItem_Milestone>& item : shown) {
      // The first step was refreshed just above, so it is left out here.
      if (!item || item.Get() == _MilestoneFirst.Get()) continue;
      item->OnActivateBP();
      co_await Delay(kBetweenUnlocks);
    }
    if (_BonusBank) {
      _BonusBank->OnActivatedBP();
      co_await Delay(kBetweenUnlocks);
    }
    co_await Delay(kAfterUnlocks);
    // The purchase can raise the level, so the starting point is read afresh before both bars
    // move. The level bar runs alongside, and just the climb is awaited.
    UpdateCacheData();
    Run(UpdateProgressBP());
    co_await UpdateMilsestoneBP();
    co_await Delay(kAfterActivationClimb);
  }
  if (_Service->BonusBankValid()) RunDetached(OpenBonusBank());
}

// Unlike the climb on opening, this one leaves the bank's collect state alone at the last step;
// the bank has already had its OnActivatedBP.
Task<> BP_Popup_Main::UpdateMilsestoneBP() { co_await Climb(false); }

void BPBonusBankSave::SaveReward(const GameRewardData& reward) {
  GetNode().SetActive(true);
  Run(Play(reward));
}

// Takes the reward by value, so the coroutine has its own copy across its waits. From first fade
// to last it runs 0.5 + 0.5 + 0.6 + 0.3 + 0.2 + 0.2 + 0.5 = 2.8 seconds.
Task<> BPBonusBankSave::Play(GameRewardData reward) {
  PlayEventSound(&IAudioService::PlaySoundPropPopup);
  Node& item = _RewardRd->GetNode();
  Node& bank = *_Bank;
  item.SetActive(false);
  _RewardRd->SetData(reward);
  _CVGBank->alpha = 0;
  bank.SetLocalScale(kSaveStartScale);
  // Not awaited, so the bank grows during the fade below, which has the same length.
  tween::Scale(bank, 1, kSaveSeconds).SetEase(Ease::OutBack);
  co_await tween::Fade(*_CVGBank, 1, kSaveSeconds).SetEase(Ease::OutQuint);
  PlayEventSound(&IAudioService::PlaySoundPropShow);
  item.SetActive(true);
  item.SetLocalPosition({0, 0, 0});
  item.SetLocalScale(kSaveStartScale);
  co_await tween::Scale(item, 1, kSaveSeconds).SetEase(Ease::OutBack);
  co_await Delay(kSaveHold);
  // Uses the bank's local position, which fits because both nodes are children of the same stack.
  co_await tween::LocalMove(item, bank.LocalPosition(), kSaveFlySeconds).SetEase(Ease::InBack);
  PlayEventSound(&IAudioService::PlaySoundPropCollect);
  co_await tween::Scale(bank, kSavePop, kSavePopSeconds).SetEase(Ease::OutQuad);
  co_await tween::Scale(bank, 1, kSavePopSeconds).SetEase(Ease::InQuad);
  co_await tween::Fade(*_CVGBank, 0, kSaveSeconds).SetEase(Ease::OutQuint);
  // Ends the wait in SaveBank, so it must stay the last step.
  GetNode().SetActive(false);
}

}  // namespace boltara::BattlePass
