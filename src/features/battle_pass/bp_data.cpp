/*
 * Keeps the saved season and decides when one starts, resumes or ends. OnCheckActiveEvent is the
 * gate: it either revives this month's season with its progress or calls ActiveEvent, which resets
 * the record. Score, purchases and claims then change the record in memory and write it with Save.
 * The sale end and purchase dates are stored under keys of their own, so resetting the record does
 * not clear them.
 */
#include "features/battle_pass/bp_data.h"

#include <algorithm>

#include <fmt/core.h>

#include "contracts/tracking.h"
#include "engine/core/saturate.h"
#include "engine/json/json_convert.h"
#include "features/battle_pass/bp_config.h"
#include "framework/helpers/time_helpers.h"

namespace boltara::BattlePass {
namespace {

// A season ends a minute before the day after its last day.
constexpr int kEndMinuteOfDay = 1439;
// A season of the month is resumed only while more than this many days are left of it.
constexpr int kResumeDaysBeforeEnd = 2;
// Counted from the moment the season starts: a start on the 5th at 10:00 puts the sale's end on
// the 7th at 10:00.
constexpr int kSaleDays = 2;

// The year counts too, so a season of last June does not pass for one of this June.
bool SameMonth(DateTime a, DateTime b) { return a.Year() == b.Year() && a.Month() == b.Month(); }

// Makes a preference key such as "BattlePass_FirstDateBuyBP". Changing kName or a suffix would
// leave values saved under the old key unread.
std::string Suffixed(std::string_view suffix) {
  return std::string(BattlePassDataHandle::kName) + std::string(suffix);
}

}  // namespace

BattlePassDataHandle::BattlePassDataHandle()
    : SaveData(kName),
      _scorePopupCache(kName, DisplayCache::kPopup),
      _scoreButtonCache(kName, DisplayCache::kButton),
      _timeSaleUltimatePack(Suffixed("_TimeSaleUltimatePack")),
      _firstDateBuyBP(Suffixed("_FirstDateBuyBP")),
      _dateBoughtBP(Suffixed("_DateBoughtBP")) {}

// Before the first season the stored value is 0, the start of 1970, so it never falls in the
// current month.
DateTime BattlePassDataHandle::EndDate() const {
  return GameHelper::StoredTimeStampToDateTimeUTC(RuntimeValue().endDate)
      .WithKind(DateTimeKind::Utc);
}

void BattlePassDataHandle::OnPassStartEvent() {
  RuntimeValue().isStartEvent = false;
  Save();
}

void BattlePassDataHandle::OnPassTutorial() {
  RuntimeValue().isTutorial = false;
  Save();
}

void BattlePassDataHandle::AddScore(int keys) {
  // Saturates instead of overflowing when a large sum of keys is added.
  RuntimeValue().score = SaturatedSum(RuntimeValue().score, keys);
  _scorePopupCache.Add(keys);
  _scoreButtonCache.Add(keys);
  Save();
}

void BattlePassDataHandle::NotePurchase() {
  const DateTime now = DateTimeExtension::Now();
  // The default DateTime marks "never bought". The first date is written once and kept, while the
  // latest is overwritten by every purchase.
  if (_firstDateBuyBP.Value() == DateTime{}) _firstDateBuyBP.SetValue(now);
  _dateBoughtBP.SetValue(now);
}

void BattlePassDataHandle::ActivateBP() {
  NotePurchase();
  RuntimeValue().isPremium = true;
  Save();
}

void BattlePassDataHandle::ActivateBPTypeLives1() {
  NotePurchase();
  RuntimeValue().isPremium = true;
  // IsBoostLives also requires a running season, so the flag has no effect once the season is
  // over.
  RuntimeValue().isBoostLives = true;
  Save();
}

void BattlePassDataHandle::ActivateBPTypeLives2(int keys) {
  NotePurchase();
  BattlePassData& data = RuntimeValue();
  data.isPremium = true;
  data.isBoostLives = true;
  data.score = SaturatedSum(data.score, keys);
  _scorePopupCache.Add(keys);
  Save();
}

void BattlePassDataHandle::OnCollectBonusBank() {
  RuntimeValue().isClaimedBonusBank = true;
  Save();
}

bool BattlePassDataHandle::OnCheckActiveEvent(int levelCurrent, int levelUnlock,
                                              BattlePassType type) {
  // A running season is left alone, so repeated calls neither restart it nor change its theme.
  if (levelCurrent < levelUnlock || IsActive()) return false;
  const DateTime now = DateTimeExtension::Now();
  const DateTime end = EndDate();
  if (SameMonth(now, end)) {
    // This month's season has run: it comes back only if the clock went back well before its end.
    if (now.Day() <= dayStart || now.Day() >= end.Day() - kResumeDaysBeforeEnd) return false;
    BattlePassData& data = RuntimeValue();
    // Only the state flags are restored; score, claims and premium carry on from where they stood.
    data.isConfirmedCompleted = false;
    data.isActive = true;
    // Once premium is bought, the season keeps the theme it was bought under.
    if (!data.isPremium) data.battlePassType = type;
    Save();
    return true;
  }
  // Days 29 to 31 start nothing; the player waits for the next month.
  if (now.Day() < dayStart || now.Day() > dayEnd) return false;
  ActiveEvent(type);
  return true;
}

void BattlePassDataHandle::ActiveEvent(BattlePassType type) {
  const DateTime now = DateTimeExtension::Now();
  // Midnight on the 28th plus 1439 minutes is 23:59 that day, and every month has a 28th.
  const DateTime end = DateTime(now.Year(), now.Month(), dayEnd, 0, 0, 0, DateTimeKind::Utc)
                           .AddMinutes(kEndMinuteOfDay);
  BattlePassData& data = RuntimeValue();
  data.endDate = GameHelper::ToUnixTimeSeconds(end);
  data.isActive = true;
  // Premium, score and both claim lists belong to one season; any of them left over would unlock
  // or block rewards in the new one.
  data.isPremium = false;
  data.score = 0;
  data.claimedRewardLevelsFree.clear();
  data.claimedRewardLevelsPremium.clear();
  data.isConfirmedCompleted = false;
  data.isBPWorked = true;
  data.isBoostLives = false;
  data.isClaimedBonusBank = false;
  data.isStartEvent = true;
  data.battlePassType = type;
  // Both display caches are claimed along with the score reset, so that keys of the last season
  // are not shown as new.
  _scorePopupCache.Claim();
  _scoreButtonCache.Claim();
  _timeSaleUltimatePack.SetValue(now.AddDays(kSaleDays));
  Save();
}

void BattlePassDataHandle::OnEndEvent() {
  // Score, premium and claims stay in the record, so they can still be read after the end and
  // picked up by a resume.
  RuntimeValue().isActive = false;
  _scorePopupCache.Claim();
  _scoreButtonCache.Claim();
  Save();
}

bool BattlePassDataHandle::IsCollectedRw(int level, bool isPremium) const {
  const BattlePassData& data = RuntimeValue();
  const std::vector<int>& claimed =
      isPremium ? data.claimedRewardLevelsPremium : data.claimedRewardLevelsFree;
  return std::ranges::find(claimed, level) != claimed.end();
}

void BattlePassDataHandle::OnClaimReward(int level, bool isPremium) {
  BattlePassData& data = RuntimeValue();
  (isPremium ? data.claimedRewardLevelsPremium : data.claimedRewardLevelsFree).push_back(level);
  // Saved before tracking, so the claim stands even when no tracking service is available.
  Save();
  if (auto* tracking = ILiveOpsEventTracking::TryGet()) {
    // Step 7 is reported as "7" on the free track and "7_premium" on the premium one.
    tracking->TrackEventClaimReward(BattlePassConst::BattlePassEventName,
                                    fmt::format("{}{}", level, isPremium ? "_premium" : ""));
  }
}

void BattlePassDataHandle::OnClaimAllReward(int level, bool claimBonusBank) {
  if (claimBonusBank) OnCollectBonusBank();
  // Both ends are included: with level 2, premium and nothing claimed, steps 0, 1 and 2 give six
  // claims, each saved and reported separately.
  for (int step = 0; step <= level; ++step) {
    // OnClaimReward appends without looking for duplicates, so the check has to come first.
    if (!IsCollectedRw(step, false)) OnClaimReward(step, false);
    if (IsPremium() && !IsCollectedRw(step, true)) OnClaimReward(step, true);
  }
}

bool BattlePassDataHandle::IsInTimeEvent() const {
  const int day = DateTimeExtension::Now().Day();
  return dayStart <= day && day <= dayEnd;
}

bool BattlePassDataHandle::BPBoughtFirst() const {
  // Looks at the first purchase only: a player who first bought in May gets false in June, even
  // after buying again.
  return SameMonth(_firstDateBuyBP.Value(), DateTimeExtension::Now());
}

void BattlePassDataHandle::OnConfirmCompleted() {
  RuntimeValue().isConfirmedCompleted = true;
  Save();
}

void BattlePassDataHandle::NotConfirmCompleted() {
  RuntimeValue().isConfirmedCompleted = false;
  Save();
}

void BattlePassDataHandle::ChangeBattlePassType(BattlePassType type) {
  // Changes the theme alone; dates, score and claims are untouched.
  RuntimeValue().battlePassType = type;
  Save();
}

// Serializes the record in memory; the display caches and the separately stored dates are not part
// of it.
std::string BattlePassDataHandle::GetData() const { return ToJsonText(RuntimeValue()); }

}  // namespace boltara::BattlePass
