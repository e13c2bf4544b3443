/*
 * Derives most answers from the key total in _data: LevelAt walks the milestones to turn keys into
 * a step, and the claims, the bank and the notice count are then read against that step. Control
 * comes in through OnStart, the countdown's end, a change of level, or a call from a screen.
 * OnCheckActiveEvent is the shared way into a new season. The methods here write to _data before
 * they raise a signal, so listeners find the record already changed.
 */
#include "features/battle_pass/bp_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "contracts/purchases.h"
#include "contracts/reward_scripts.h"
#include "contracts/tracking.h"
#include "features/live_events/event_rewards.h"
#include "framework/helpers/time_helpers.h"

namespace boltara::BattlePass {
namespace {

using Handle = BattlePassDataHandle;

// Gives null both when the shop settings are not registered and when no product has this sku, so
// callers must test the result.
const IIapConfig* Product(const std::string& sku) {
  const auto* setting = Services::TryGet<IIapSetting>();
  if (!setting) return nullptr;
  for (const IIapConfig* product : setting->GetIapConfigs()) {
    if (product->GetSku() == sku) return product;
  }
  return nullptr;
}

// May be null, so the callers test it before they report; pass logic must not depend on it.
ILiveOpsEventTracking* Tracking() { return ILiveOpsEventTracking::TryGet(); }

}  // namespace

// Keeps addresses only, so the five services must outlive this component, and OnStart relies on
// them being set.
void BattlePassManager::Init(IUpdateListenerService& updates, IBattlePassConfig& config,
                             ILevelPersistentDataService& levels, ScriptableBP& remote,
                             IBattlePassCollector& collector) {
  _UpdateService = &updates;
  _Config = &config;
  _LvService = &levels;
  _ScriptableBP = &remote;
  _Collector = &collector;
}

void BattlePassManager::OnStart() {
  // Both subscriptions are made before StartCountdown can run, so no tick or end is missed.
  _countdown.onUpdateTime.Subscribe(*this, [this](int seconds) { onUpdateTime.Raise(seconds); });
  _countdown.onEnd.Subscribe(*this, [this] { OnEndEvent(); });
  _data.Init();
  if (IsActive()) {
    // Takes the saved step as already reported; otherwise the first level won after a restart
    // would report it to analytics again.
    levelBP = GetLevelCurrent();
    OnReCheckRuleBP();
    StartCountdown();
  } else {
    OnCheckActiveEvent();
  }
  _LvService->RegisterOnLevelChanged(*this, [this](int) { OnLevelChange(); });
}

bool BattlePassManager::IsNotEnoughtLv() const {
  // True while the level is the one thing that keeps the player out: the dates fit and remote
  // configuration has the pass enabled.
  return CurrentLevel() < GetLevelUnlock() && _data.IsInTimeEvent() && Remote().IsEnable;
}

int BattlePassManager::GetTimeRemain() const {
  return (_data.EndDate() - DateTimeExtension::Now()).WholeSeconds();
}

BattlePassType BattlePassManager::GetCurrentConfigBattlePassType() const {
  const DateTime now = DateTimeExtension::Now();
  const BPRemoteConfig& remote = Remote();
  // The configured theme holds for a single calendar month. A setting for March 2026 gives its
  // theme until the 31st, and from the 1st of April this falls back to Dovez.
  if (now.Year() != remote.year || now.Month() != remote.months) return BattlePassType::Dovez;
  return remote.GetBattlePassType();
}

const std::vector<BPMileStone>& BattlePassManager::GetMileStones() const {
  return Type() == BattlePassType::Dovez ? _Config->GetMileStonesScriptLive()
                                         : _Config->GetMileStonesScriptEvent();
}

// Finds the last step whose running total the keys cover. With step costs 0, 2, 3, a score of 4
// passes totals 0 and 2, stops at 5 and gives step 1; a score of 5 or more gives step 2, the top.
// The result never exceeds the last index, but it is -1 when there are no steps or the first one
// is not yet paid for.
int BattlePassManager::LevelAt(int score) const {
  const auto& steps = GetMileStones();
  int sum = 0;
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    sum += steps[i].score;
    if (sum > score) return i - 1;
  }
  return static_cast<int>(steps.size()) - 1;
}

// The inverse of LevelAt: the total cost of steps 0 to level. With costs 0, 2, 3, level 1 gives 2
// and level 2 gives 5. A level past the end gives the whole track's cost, and -1 gives 0.
int BattlePassManager::ScoreOfLevel(int level) const {
  const auto& steps = GetMileStones();
  int sum = 0;
  for (int i = 0; i <= level && i < static_cast<int>(steps.size()); ++i) sum += steps[i].score;
  return sum;
}

// Splits the total into progress towards the next step. With costs 0, 2, 3 and a score of 4, the
// first two steps are paid off, leaving 2 of 3. Once the top is reached both outputs are 0, so a
// caller that divides by scoreEnd has to handle that case.
void BattlePassManager::CalcScoreAtLevel(int score, int& scoreStart, int& scoreEnd) const {
  for (const BPMileStone& step : GetMileStones()) {
    if (step.score > score) {
      scoreStart = score;
      scoreEnd = step.score;
      return;
    }
    score -= step.score;
  }
  scoreStart = scoreEnd = 0;
}

void BattlePassManager::OnCheckActiveEvent() {
  if (!Remote().IsEnable) return;
  // The record decides whether a season begins; a false result leaves the countdown, the signals
  // and levelBP untouched.
  if (!_data.OnCheckActiveEvent(CurrentLevel(), Remote().LevelUnlock,
                                GetCurrentConfigBattlePassType())) {
    return;
  }
  // Steps are counted afresh for the new season; a levelBP left from the last one would hold back
  // its reports until that step was passed again.
  levelBP = GetLevelCurrent();
  StartCountdown();
  onStartBP.Raise();
  if (levelBP <= 0) {
    if (auto* tracking = Tracking())
      tracking->TrackEventEligibleJoinEvent(BattlePassConst::BattlePassEventName);
  }
}

// A confirmation stands only once the bank is paid; an ordinary season takes the month's theme
// while there is time to enjoy it.
void BattlePassManager::OnReCheckRuleBP() {
  if (_data.IsConfirmedCompleted() && !_data.IsClaimedBonusBank()) _data.NotConfirmCompleted();
  if (Type() != BattlePassType::Dovez || IsPremium()) return;
  // Exactly five days, 432000 seconds, still allows the switch; one second less keeps the current
  // theme.
  if (GetTimeRemain() < kThemeSwitchSecondsLeft) return;
  const BattlePassType theme = GetCurrentConfigBattlePassType();
  if (theme != BattlePassType::Dovez) _data.ChangeBattlePassType(theme);
}

void BattlePassManager::StartCountdown() {
  // The countdown asks for the remaining time through the callback, so it follows the end date in
  // the record and not a copy taken here.
  _countdown.Start(*_UpdateService, [this] { return GetTimeRemain(); });
}

void BattlePassManager::OnEndEvent() {
  _data.OnEndEvent();
  onEndBP.Raise();
  // The stop must come before the check below, which may start the countdown of the next season.
  // If the player has not confirmed yet, OnConfirmCompleted makes that check later.
  _countdown.Stop();
  if (_data.IsConfirmedCompleted()) OnCheckActiveEvent();
}

// The keys that a top step would earn stay with the collector, to be overwritten by the next level.
void BattlePassManager::OnLevelChange() {
  if (!IsActive()) return OnCheckActiveEvent();
  if (GetLevelCurrent() == LevelMax()) return;
  // The count has to be read before the reset; without the reset the same keys would be added
  // again with the next level.
  _data.AddScore(_Collector->KeyCountThisLevel());
  _Collector->ResetKeyCount();
  OnUpdateNotice();

  const int reached = GetLevelCurrent();
  // Several steps gained at once make one report, for the highest. From levelBP 3 to step 5, only
  // 5 is sent.
  if (reached <= levelBP) return;
  // Moved on before the tracking test, so steps reached while tracking is absent are not reported
  // later.
  levelBP = reached;
  auto* tracking = Tracking();
  if (!tracking) return;
  const std::string milestone = fmt::format("{}", reached);
  if (IsOutMlsNormal(reached)) {
    tracking->TrackEventEligibleForBonusBank(BattlePassConst::BattlePassEventName, milestone,
                                             fmt::format("{}", GetBonusBankCurrent()));
  } else {
    tracking->TrackEventEligibleForReward(BattlePassConst::BattlePassEventName, milestone);
  }
}

void BattlePassManager::OnClaimReward(int level, bool isPremium) {
  _data.OnClaimReward(level, isPremium);
  OnUpdateNotice();
}

// Gives the highest reached step that still has something to claim, not the first, because later
// steps overwrite the index. With step 4 reached and free rewards 0 to 2 claimed, the answer is 4.
// It is -1 when nothing is left.
int BattlePassManager::GetIndexReward() const {
  int index = -1;
  for (int step = 0; step <= GetLevelCurrent(); ++step) {
    const bool freeLeft = !IsCollectedRw(step, false);
    const bool premiumLeft = IsPremium() && !IsCollectedRw(step, true);
    if (freeLeft || premiumLeft) index = step;
  }
  return index;
}

std::vector<GameRewardData> BattlePassManager::GetRwsForgotten() const {
  std::vector<GameRewardData> rewards;
  const auto& steps = GetMileStones();
  // GetLevelCurrent never passes the last index of the same track, so steps[step] stays in range;
  // at -1 the loop does not run.
  for (int step = 0; step <= GetLevelCurrent(); ++step) {
    if (!IsCollectedRw(step, false)) {
      for (const GameRewardData& reward : steps[step].freeReward)
        EventRewards::AddMerged(rewards, reward);
    }
    if (IsPremium() && !IsCollectedRw(step, true)) {
      for (const GameRewardData& reward : steps[step].premiumReward)
        EventRewards::AddMerged(rewards, reward);
    }
  }
  return rewards;
}

bool BattlePassManager::HasRwsForgotten() const {
  // Counts the bank as well, which GetRwsForgotten leaves out, so this can be true while that list
  // is empty.
  return BonusBankValid() || GetIndexReward() >= 0;
}

void BattlePassManager::OnPassStartEvent() {
  _data.OnPassStartEvent();
  OnUpdateNotice();
}

void BattlePassManager::OnPassTutorial() {
  _data.OnPassTutorial();
  OnUpdateNotice();
}

const IIapConfig* BattlePassManager::DovezPack() const { return Product(_Config->DovezPack()); }
const IIapConfig* BattlePassManager::DovezPack2() const { return Product(_Config->DovezPack2()); }
const IIapConfig* BattlePassManager::DovezPack3() const { return Product(_Config->DovezPack3()); }

// The common end of the three purchases. Call it after _data has recorded the purchase, since the
// notice count depends on IsPremium.
void BattlePassManager::OnPremiumActivated() {
  onActivePremiumBP.Raise();
  OnUpdateNotice();
}

void BattlePassManager::ActivateBP() {
  _data.ActivateBP();
  OnPremiumActivated();
}

void BattlePassManager::ActivateBPTypeLives1() {
  _data.ActivateBPTypeLives1();
  OnPremiumActivated();
}

// Lands exactly on the step two above, or on the top one.
void BattlePassManager::ActivateBPTypeLives2() {
  const int target = std::min(GetLevelCurrent() + 2, LevelMax());
  // Passes the missing keys, not the target total. With costs 0, 2, 3 and a score of 2, step 1 is
  // reached, the target is capped at step 2, and 5 - 2 = 3 keys are added.
  _data.ActivateBPTypeLives2(ScoreOfLevel(target) - GetScore());
  OnPremiumActivated();
}

bool BattlePassManager::BoughtBPLastMonth() const {
  const DateTime bought = _data.GetDateBoughtBP();
  const DateTime now = DateTimeExtension::Now();
  // January has to look back across the year: a purchase in December 2025 counts in January 2026,
  // where month minus one would give 0.
  if (now.Month() == 1) return bought.Year() == now.Year() - 1 && bought.Month() == 12;
  return bought.Year() == now.Year() && bought.Month() == now.Month() - 1;
}

// The return value says whether the bank has been claimed, not whether it is full; the progress
// comes back through the two references.
bool BattlePassManager::GetStateBonusBank(int& progressCurrent, int& progressMax) const {
  progressCurrent =
      std::min((GetLevelPopupCache() - kLevelMlsMax) * Handle::bonusBankBase, Handle::bonusBankMax);
  progressMax = Handle::bonusBankMax;
  return _data.IsClaimedBonusBank();
}

// As the main popup showed it last, so the bank is paid once the player has seen it full.
bool BattlePassManager::BonusBankValid() const {
  int current = 0, max = 0;
  if (GetStateBonusBank(current, max)) return false;
  // Three conditions hold together: the progress shown is full, premium is owned, and the real
  // score stands on the top step.
  return current == max && IsPremium() && GetLevelCurrent() == LevelMax();
}

std::vector<GameRewardData> BattlePassManager::GetRwsBonusBank() const {
  return {GameRewardFactory::CreateCoinRewardData(Handle::bonusBankMax)};
}

// Both arguments count bank steps, with no kLevelMlsMax taken off. If the bank has room for two
// more steps and levelBonus is 3, two steps' worth is paid; a full bank pays 0.
GameRewardData BattlePassManager::GetRwSaveBank(int levelBonus, int levelCurrent) const {
  const int room = Handle::bonusBankMax - levelCurrent * Handle::bonusBankBase;
  return GameRewardFactory::CreateCoinRewardData(
      std::max(std::min(room, levelBonus * Handle::bonusBankBase), 0));
}

// Uses the real score, unlike GetStateBonusBank, which uses the score last shown. OnLevelChange
// asks for it only above step 30, where the difference is positive.
int BattlePassManager::GetBonusBankCurrent() const {
  return std::min((GetLevelCurrent() - kLevelMlsMax) * Handle::bonusBankBase, Handle::bonusBankMax);
}

void BattlePassManager::OnCollectBonusBank() {
  _data.OnCollectBonusBank();
  OnUpdateNotice();
}

// Steps above the track count too, though it shows no cells for them.
int BattlePassManager::GetNumNoti() const {
  if (!IsActive()) return 0;
  // A waiting start and a full bank add one each, then each reached step adds one per unclaimed
  // reward. With step 4 reached, free rewards 0 to 2 claimed, no premium and no start waiting, the
  // count is 2.
  int count = (IsStartEvent() ? 1 : 0) + (BonusBankValid() ? 1 : 0);
  for (int step = 0; step <= GetLevelCurrent(); ++step) {
    if (!IsCollectedRw(step, false)) ++count;
    if (IsPremium() && !IsCollectedRw(step, true)) ++count;
  }
  return count;
}

bool BattlePassManager::IsScriptBPLives() const {
  const auto* script = IBattlePassRewardScript::TryGet();
  // Without a registered script the answer is false, the same as for a script other than Script2.
  return script && script->GetRewardScript() == EBattlePassRewardScriptType::Script2;
}

void BattlePassManager::OnConfirmCompleted() {
  // Read before the record changes, so the claim below covers the steps of the season being
  // closed.
  const int level = GetLevelCurrent();
  _data.OnConfirmCompleted();
  _data.OnClaimAllReward(level, BonusBankValid());
  // Raised before the check that may begin a new season, so listeners still meet the finished one.
  onFinishedBP.Raise();
  OnCheckActiveEvent();
  OnUpdateNotice();
}

}  // namespace boltara::BattlePass
