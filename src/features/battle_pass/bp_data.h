#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/battle_pass.h"
#include "features/live_events/display_cache.h"
#include "framework/prefs/save_data.h"
#include "framework/prefs/saved_count.h"

namespace boltara::BattlePass {

// The saved season.
//
//   state                  isActive  isBPWorked  isConfirmedCompleted
//   never started          false     false       false
//   running                true      true        either
//   ended, not confirmed   false     true        false
//   ended and confirmed    false     true        true
struct BattlePassData {
  bool isActive = false;
  bool isPremium = false;
  // A season has ever started on this install.
  bool isBPWorked = false;
  // The lives boost came with premium this season.
  bool isBoostLives = false;
  bool isConfirmedCompleted = false;
  // Unix seconds, UTC: wide enough for seasons after January 2038.
  std::int64_t endDate = 0;
  // The keys of this season.
  SavedCount score;
  // Step numbers.
  std::vector<int> claimedRewardLevelsFree;
  std::vector<int> claimedRewardLevelsPremium;
  bool isClaimedBonusBank = false;
  // The season-start popup has not yet been acknowledged.
  bool isStartEvent = false;
  // The main popup's tutorial is still to come; a new season does not bring it back.
  bool isTutorial = true;
  BattlePassType battlePassType = BattlePassType::Dovez;
};
BOOST_DESCRIBE_STRUCT(BattlePassData, (),
                      (isActive, isPremium, isBPWorked, isBoostLives, isConfirmedCompleted, endDate,
                       score, claimedRewardLevelsFree, claimedRewardLevelsPremium,
                       isClaimedBonusBank, isStartEvent, isTutorial, battlePassType))

// The record under "BattlePass" with its calendar: a season runs from the day the player qualifies,
// any day 1 to 28 of a UTC month, to the 28th at 23:59 UTC. Beside it are the two display caches,
// the end of pack 2's sale, and the dates of the first and the latest premium purchase.
class BattlePassDataHandle final : public SaveData<BattlePassData> {
 public:
  static constexpr const char* kName = "BattlePass";
  // Seasons start on these days of the month.
  static constexpr int dayStart = 1;
  static constexpr int dayEnd = 28;
  // The coins of one step above the track, and the most the bank holds.
  static constexpr int bonusBankBase = 50;
  static constexpr int bonusBankMax = 1000;

  BattlePassDataHandle();

  const std::string& GetName() const { return Key(); }
  DateTime EndDate() const;
  bool IsActive() const { return RuntimeValue().isActive; }
  bool IsPremium() const { return RuntimeValue().isPremium; }
  int Score() const { return RuntimeValue().score; }
  bool IsClaimedBonusBank() const { return RuntimeValue().isClaimedBonusBank; }
  bool IsStartEvent() const { return RuntimeValue().isStartEvent; }
  bool IsTutorial() const { return RuntimeValue().isTutorial; }
  bool IsWorked() const { return RuntimeValue().isBPWorked; }
  bool IsConfirmedCompleted() const { return RuntimeValue().isConfirmedCompleted; }
  BattlePassType Type() const { return RuntimeValue().battlePassType; }
  bool IsBoostLives() const { return RuntimeValue().isActive && RuntimeValue().isBoostLives; }

  int ScorePopupCache() const { return _scorePopupCache.Value(); }
  int ScoreButtonCache() const { return _scoreButtonCache.Value(); }
  void ClaimScorePopupCache() { _scorePopupCache.Claim(); }
  void ClaimScoreButtonCache() { _scoreButtonCache.Claim(); }

  void OnPassStartEvent();
  void OnPassTutorial();
  // To the season and to both caches.
  void AddScore(int keys);
  void ActivateBP();
  void ActivateBPTypeLives1();
  // The bought keys reach the main popup's cache only, so the home button does not count them.
  void ActivateBPTypeLives2(int keys);
  void OnCollectBonusBank();

  // Starts or resumes a season if it may, and says whether it did.
  bool OnCheckActiveEvent(int levelCurrent, int levelUnlock, BattlePassType type);
  // A fresh season, to the 28th of this month; the tutorial flag and the purchase dates stay.
  void ActiveEvent(BattlePassType type);
  void OnEndEvent();

  bool IsCollectedRw(int level, bool isPremium) const;
  void OnClaimReward(int level, bool isPremium);
  // Records every unclaimed reward of steps 0 to `level`, and the bank if asked.
  void OnClaimAllReward(int level, bool claimBonusBank);

  DateTime GetTimeSaleUltimate() const { return _timeSaleUltimatePack.Value(); }
  // Whether today, in UTC, is a day on which seasons start.
  bool IsInTimeEvent() const;
  // The first premium purchase of this install was made this month.
  bool BPBoughtFirst() const;
  DateTime GetDateBoughtBP() const { return _dateBoughtBP.Value(); }

  void OnConfirmCompleted();
  void NotConfirmCompleted();
  void ChangeBattlePassType(BattlePassType type);
  std::string GetData() const;

 private:
  void NotePurchase();

  DisplayCache _scorePopupCache, _scoreButtonCache;
  VPrefs<DateTime> _timeSaleUltimatePack, _firstDateBuyBP, _dateBoughtBP;
};

}  // namespace boltara::BattlePass
