/*
 * Carries a cauldron run from activation to its end by joining the record in _Data, which holds
 * the puzzle's rules, to the stage tables in _config and the popups behind _screens. Activation
 * sets up stage 0, leaving the start popup picks the segment and pool, and level changes add jam.
 * CollectReward pays and moves on, and past the last stage it also owes the chest.
 * CheckPlayerEndEvent then closes a finished or expired run and may start another. A stage index
 * equal to the stage count marks a run as finished.
 */
#include "features/magic_cauldron/mc_manager.h"

#include <algorithm>
#include <utility>

#include "contracts/event_collectors.h"
#include "engine/core/saturate.h"
#include "features/live_events/event_calendar.h"
#include "framework/helpers/time_helpers.h"

namespace boltara::MagicCauldron {
namespace {

constexpr int kFirstSegment = 0;
// The jam of a developer's test stage: more than any stage's tries can spend.
constexpr int kTestElixir = 1000;
// Handed over in place of the present pool when the segment changes, because a pool index belongs
// to its own segment.
constexpr int kNoPool = -1;
// Who stays where after a run, by purchase group: a segment is kept only after a run that stopped
// short, and only by the group it suits.
constexpr int kAfterFirstFinished[] = {3, 1, 2};
constexpr int kAfterSegment3Unfinished[] = {3, 3, 4};
constexpr int kAfterSegment1Unfinished[] = {4, 1, 4};
constexpr int kAfterSegment2Unfinished[] = {4, 3, 2};
// Taken after a finished run outside the first segment, and after an unfinished one in a segment
// without its own table, such as 4.
constexpr int kOtherwise[] = {4, 3, 4};

void Track(auto report) {
  if (auto* tracking = ILiveOpsEventTracking::TryGet()) report(*tracking);
}

}  // namespace

void MagicCauldronManager::Init(IUpdateListenerService& updates, IMagicCauldronConfig& config,
                                ILevelPersistentDataService& levels, ITotalIAPProvider& spend,
                                ScriptableMagicCauldron& remote, IMagicCauldronCollector* collector,
                                IMagicCauldronScreens* screens) {
  _updates = &updates;
  _config = &config;
  _levels = &levels;
  _spend = spend;
  _remote = &remote;
  _collector = collector;
  _screens = screens;
}

void MagicCauldronManager::OnStart() {
  StartCycle(_Data, *_updates, *_levels);
  if (IsNotConfirmedCompleted()) RepairStage();
}

int MagicCauldronManager::MaxConfigStage() const {
  return _config->MaxStage(_Data.UserSegment(), Pool());
}

int MagicCauldronManager::Pool() const {
  return _config->HasPool(_Data.UserSegment(), _Data.PoolIdx()) ? _Data.PoolIdx() : 0;
}

std::vector<GameRewardData> MagicCauldronManager::ChestRewards() const {
  return _config->GetChestReward(_Data.UserSegment());
}

// Asks for an untouched first stage: no scored row, nothing in the slots, and at least three jams
// for the three slots that the tutorial fills.
bool MagicCauldronManager::CheckCanShowTutorial() const {
  return IsActive() && PlayerStage() == 0 && _Data.PlayerTried().empty() &&
         std::ranges::all_of(SelectingElixirs(), [](int colour) { return colour < 0; }) &&
         PlayerElixir() > 2 && _Data.MaxColor() == MagicCauldronDataHandler::kTutorialSlots;
}

// With three slots and one filled, two are empty, so 2 jam is enough; a full row needs none.
bool MagicCauldronManager::IsShowHomeNoti() const {
  if (!IsActive()) return true;
  const auto empty = std::ranges::count(SelectingElixirs(), -1);
  return PlayerElixir() >= empty;
}

std::vector<Rgba> MagicCauldronManager::GetElixirColors() const {
  return _config->GetColorUse(_Data.MaxColor());
}

Rgba MagicCauldronManager::GetElixirColor(int id) const {
  const std::vector<Rgba> colors = GetElixirColors();
  return id >= 0 && id < static_cast<int>(colors.size()) ? colors[id] : Rgba{};
}

std::vector<Sprite> MagicCauldronManager::GetElixirSprites() const {
  return _config->GetSpriteUse(_Data.MaxColor());
}

Sprite MagicCauldronManager::GetElixirSprite(int id) const {
  const std::vector<Sprite> sprites = GetElixirSprites();
  return id >= 0 && id < static_cast<int>(sprites.size()) ? sprites[id] : Sprite();
}

GameRewardData MagicCauldronManager::GetStageReward(int stage) const {
  if (stage < 0 || stage >= MaxConfigStage()) return {ERewardType::COIN, 0};
  return _config->GetStageReward(_Data.UserSegment(), stage);
}

int MagicCauldronManager::GetStageColorCount(int stage) const {
  if (stage < 0 || stage >= MaxConfigStage()) return 0;
  return _config->GetStageConfig(_Data.UserSegment(), Pool(), stage).color;
}

std::string MagicCauldronManager::GetPotSkinName() const {
  return _config->GetPotSkinName(_Data.MaxColor());
}

Sprite MagicCauldronManager::GetHomeIconSprite() const {
  return _config->GetHomeIconSprite(_Data.MaxColor());
}

void MagicCauldronManager::ChangeSelectingElixirs(int index, int value) {
  _Data.SetSelectionData(index, value);
}

// Refuses the index past the last stage, which has no tables to read; CollectReward sets that one
// on the record directly.
void MagicCauldronManager::SetStageIndex(int stageIndex) {
  if (stageIndex < 0 || stageIndex >= MaxConfigStage()) return;
  const MagicCauldronStageConfig& stage =
      _config->GetStageConfig(_Data.UserSegment(), Pool(), stageIndex);
  _Data.SetStageIndex(stageIndex);
  const StageTries tries = _config->GetDifficulty(stage.color, stage.difficulty);
  _Data.SetStageData(stage.color, tries.targetTry, tries.maxTry);
}

void MagicCauldronManager::SetUserSegment(int userSegment) {
  if (!_config->HasSegment(userSegment)) return;
  _Data.StartEvent(userSegment, _Data.PoolIdx());
}

void MagicCauldronManager::SetPoolIdx(int poolIdx) {
  if (!_config->HasPool(_Data.UserSegment(), poolIdx)) return;
  _Data.StartEvent(_Data.UserSegment(), poolIdx);
}

void MagicCauldronManager::ActiveEvent() {
  MagicCauldronRemoteConfig remote = _remote->Value();
  remote.IsEnable = true;
  // At level 20 this gives 19, which makes ActivationLevel() 20 and IsNotUnlockEvent() false, so
  // the present level is just enough.
  remote.LevelUnlock = SaturatedDifference(CurrentLevel(), 1);
  _remote->SetValue(remote);
  // A window of today and tomorrow; on the cycle's last day, of today alone, since a window may
  // not run past the cycle.
  const int today = EventCalendar::CycleDay(DateTimeExtension::Now());
  _Data.SetScheduleEvents({{today, std::min(today + 1, EventCalendar::kCycleDays - 1)}});
  _Data.SetPlayTutorial(false);
  CheckActive();
  SetStageIndex(0);
  SetPoint(MagicCauldronDataHandler::kStartElixir);
}

// The stage index stays, so solving the test stage pays and advances as the present stage would.
void MagicCauldronManager::Test(int colorCount, int targetTry, int maxTry) {
  _Data.SetStageData(colorCount, targetTry, maxTry);
  SetPoint(kTestElixir);
  if (_screens) _screens->ShowPuzzle();
}

void MagicCauldronManager::RepairStage() {
  const int stage = PlayerStage();
  // A finished run must keep its index, since IsFinished reads it; a negative one goes to stage 0.
  if (stage >= MaxConfigStage() || (stage >= 0 && _Data.IsStageSound())) return;
  SetStageIndex(std::max(stage, 0));
}

void MagicCauldronManager::OnActivated() {
  // The stage index is the last run's until the stage is set up.
  _Data.SetLastRunFinished(IsFinished());
  SetStageIndex(0);
}

// Levels passed before the player has started the run add nothing. The same amount goes to the
// cache, which the home button flies in and then clears.
void MagicCauldronManager::OnLevelChangedWhileActive(int) {
  if (!IsEventStarted() || !_collector) return;
  const int jam = _collector->ElixirCountThisLevel();
  _Data.AddPlayerElixir(jam);
  _cacheElixir = SaturatedSum(_cacheElixir, jam);
}

// Spending 9.99 is already group 1 and 29.99 group 2; with no provider the spend counts as 0.
int MagicCauldronManager::PurchaseGroup() const {
  const float spend = _spend ? _spend->TotalIAP() : 0;
  if (spend < kSpendGroup1) return 0;
  return spend < kSpendGroup2 ? 1 : 2;
}

int MagicCauldronManager::GetNewScript() const {
  const MagicCauldronData& data = _Data.Data();
  if (!data.isCompletedOnce) return kFirstSegment;
  const int group = PurchaseGroup();
  const bool finished = data.isLastRunFinished;
  // A finished first run sends group 0 to segment 3, group 1 to 1 and group 2 to 2; an unfinished
  // one repeats segment 0.
  if (data.userSegment == kFirstSegment) return finished ? kAfterFirstFinished[group] : 0;
  if (!finished) {
    if (data.userSegment == 3) return kAfterSegment3Unfinished[group];
    if (data.userSegment == 1) return kAfterSegment1Unfinished[group];
    if (data.userSegment == 2) return kAfterSegment2Unfinished[group];
  }
  return kOtherwise[group];
}

void MagicCauldronManager::StartEvent() {
  // A run that was started before its window closed keeps its segment and pool.
  if (!_Data.IsEventStarted()) {
    const int segment = _Data.UserSegment();
    const int pool = _Data.PoolIdx();
    const int newSegment = GetNewScript();
    int newPool = _config->GetRandomPoolIdx(newSegment, newSegment == segment ? pool : kNoPool);
    // The count is read before this start is recorded, so from the third run in the first segment
    // on, the pool comes from the super easy choice.
    if (newSegment == kFirstSegment && segment == kFirstSegment &&
        _Data.Data().countPlayInitConfig >= 2)
      newPool = _config->GetRandomPoolSuperEasyInitConfig(pool);
    _Data.StartEvent(newSegment, newPool);
  }
  if (_screens) _screens->ShowPuzzle();
}

// With five stages, solving index 3 sets up index 4 and notes that the last stage was reached;
// solving index 4 records 5, which makes the run finished and the chest owed. The reward is read
// first, while the index still names the solved stage.
GameRewardData MagicCauldronManager::CollectReward(Vec2 flyFrom) {
  if (IsFinished()) return {ERewardType::COIN, 0};
  const int stage = PlayerStage();
  const GameRewardData reward = GetStageReward(stage);
  const int next = stage + 1;
  if (next < MaxConfigStage()) {
    SetStageIndex(next);
  } else {
    _Data.SetStageIndex(next);
  }
  if (next + 1 == MaxConfigStage()) _Data.SetCompletedEventOnce();
  const char* placement = MagicCauldronConstant::MagicCauldronEventName;
  IGameRewardService& rewards = IGameRewardService::Service();
  rewards.CollectRewardData(reward, flyFrom, placement);
  // The chest is owed in the frame that records the last stage, and shown by the puzzle.
  if (IsFinished()) _chestOwed = rewards.Owe("Magic Cauldron", ChestRewards(), placement);
  TrackClaimReward(next);
  return reward;
}

// Hands the chest over once: a second call gets None.
OwedId MagicCauldronManager::TakeChestOwed() { return std::exchange(_chestOwed, OwedId::None); }

// The leftover is read first because the trade empties the jam, yet the end report still needs the
// amount. A run that expired unfinished goes straight to its end without a trade, and an active
// unfinished one is left alone.
void MagicCauldronManager::CheckPlayerEndEvent() {
  const int leftover = PlayerElixir();
  if (IsFinished()) {
    if (leftover >= 1) {
      // The jam is traded for the end reward at once, so that a run that starts below keeps its
      // own.
      const OwedId owed = IGameRewardService::Service().Owe(
          "Magic Cauldron", {EndReward()}, MagicCauldronConstant::MagicCauldronEventName);
      RemovePlayerElixir();
      if (_screens) _screens->ShowEnd({leftover, owed});
    }
    OnPlayerEndEvent(leftover);
  } else if (!IsActive()) {
    OnPlayerEndEvent(leftover);
  }
}

void MagicCauldronManager::OnPlayerEndEvent(int leftover) {
  _Data.ConfirmEventFinished();
  // Listeners hear of the end before CheckActive, so a button hidden for the old run can be shown
  // again by a new one.
  onPlayerEnd.Raise();
  // Read after the confirmation, so the start popup opens only when CheckActive itself begins a
  // run.
  const bool wasActive = IsActive();
  CheckActive();
  if (!wasActive && IsActive() && _screens) _screens->ShowStart();
  Track([&](ILiveOpsEventTracking& tracking) {
    tracking.TrackEventEnd(MagicCauldronConstant::MagicCauldronEventName, leftover);
  });
}

void MagicCauldronManager::OnClickHomeIcon() {
  if (!_screens) return;
  if (IsEventStarted()) return _screens->ShowPuzzle();
  _screens->ShowStart();
}

void MagicCauldronManager::ShowMagicCauldronTutorialPopup() {
  if (_screens) _screens->ShowInfo();
}

void MagicCauldronManager::ShowMagicCauldronStagePopup() {
  if (_screens) _screens->ShowStages();
}

}  // namespace boltara::MagicCauldron
