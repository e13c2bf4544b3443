#pragma once

#include <functional>
#include <vector>

#include <boost/describe.hpp>

#include "contracts/game_reward_data.h"
#include "contracts/live_events.h"
#include "contracts/lose_flow.h"
#include "engine/core/date_time.h"
#include "framework/services/services.h"

namespace boltara {

class IIapConfig;

// The look of a season. Dovez is the ordinary one; every other theme has its own pictures and its
// own track.
enum class BattlePassType { Dovez, Summer };
BOOST_DESCRIBE_ENUM(BattlePassType, Dovez, Summer)

// One step of a season's track.
struct BPMileStone {
  // The step's number on its cell: its index in the table.
  int level = 0;
  // Keys from the previous step to this one.
  int score = 0;
  std::vector<GameRewardData> freeReward;
  // Which chest a cell of several rewards shows, from 1.
  int idChestFree = 0;
  std::vector<GameRewardData> premiumReward;
  int idChestPremium = 0;
};
BOOST_DESCRIBE_STRUCT(BPMileStone, (),
                      (level, score, freeReward, idChestFree, premiumReward, idChestPremium))

// The season pass: one season a calendar month of UTC. Won levels earn keys, keys climb the track,
// each reached step pays a free reward and, once premium is bought, a premium one; above the last
// rewarded step the keys fill a bank of coins. A "level" here is a step of the track.
class IBattlePassService : public IService<IBattlePassService>, public virtual ILiveEvent {
 public:
  // Of the season.
  virtual BattlePassType Type() const = 0;
  virtual bool IsPremium() const = 0;
  virtual bool IsWorked() const = 0;
  virtual bool IsConfirmedCompleted() const = 0;

  // Premium was bought; the season was confirmed by the player.
  virtual Subscription RegisterOnActivePremiumBP(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterOnFinished(const Object& owner, Action listener) = 0;
  // With the badge count.
  virtual Subscription RegisterOnUpdateNotice(const Object& owner,
                                              std::function<void(int)> listener) = 0;

  // The step reached; -1 below the first.
  virtual int GetLevelCurrent() const = 0;
  // The step that the main popup showed last.
  virtual int GetLevelPopupCache() const = 0;
  virtual int GetScorePopupCache() const = 0;
  virtual void ClaimScorePopupCache() = 0;
  virtual int GetScoreButtonCache() const = 0;
  virtual void ClaimScoreButtonCache() = 0;
  virtual int GetScore() const = 0;
  // The last step that is a cell of the track, and the top step.
  virtual int LevelMlsMax() const = 0;
  virtual int LevelMax() const = 0;
  virtual bool IsOutMlsNormal(int level) const = 0;
  virtual bool IsFinishBP() const = 0;
  virtual const std::vector<BPMileStone>& GetMileStones() const = 0;
  // The keys gathered towards the step after the one they reach, and what that step costs; both 0
  // past the top.
  virtual void CalcScoreAtLevel(int score, int& scoreStart, int& scoreEnd) const = 0;

  // The claim is recorded here; the caller grants the reward in the same frame.
  virtual void OnClaimReward(int level, bool isPremium) = 0;
  virtual bool IsCollectedRw(int level, bool isPremium) const = 0;
  // The highest reached step with something unclaimed, or -1.
  virtual int GetIndexReward() const = 0;
  // The unclaimed rewards of the reached steps, those of one type added together.
  virtual std::vector<GameRewardData> GetRwsForgotten() const = 0;
  virtual bool HasRwsForgotten() const = 0;

  virtual bool IsStartEvent() const = 0;
  virtual void OnPassStartEvent() = 0;
  virtual bool IsTutorial() const = 0;
  virtual void OnPassTutorial() = 0;

  // Null when the catalogue lacks it. Pack 1; pack 2 while its sale lasts, and after.
  virtual const IIapConfig* DovezPack() const = 0;
  virtual const IIapConfig* DovezPack2() const = 0;
  virtual const IIapConfig* DovezPack3() const = 0;
  virtual DateTime GetTimeSaleUltimatePack() const = 0;
  virtual void ActivateBP() = 0;
  // Premium with more lives; the second also climbs two steps.
  virtual void ActivateBPTypeLives1() = 0;
  virtual void ActivateBPTypeLives2() = 0;
  virtual bool BPBoughtFirst() const = 0;
  virtual bool BoughtBPLastMonth() const = 0;

  // The bank as the main popup showed it last; answers whether it was collected.
  virtual bool GetStateBonusBank(int& progressCurrent, int& progressMax) const = 0;
  virtual bool BonusBankValid() const = 0;
  virtual std::vector<GameRewardData> GetRwsBonusBank() const = 0;
  // The coins that new bank steps add to a bank already holding `levelCurrent` of them.
  virtual GameRewardData GetRwSaveBank(int levelBonus, int levelCurrent) const = 0;
  virtual int GetBonusBankCurrent() const = 0;
  virtual void OnCollectBonusBank() = 0;

  virtual int GetNumNoti() const = 0;
  virtual void OnUpdateNotice() = 0;
  virtual bool IsScriptBPLives() const = 0;

  // Marks every reached step claimed; the caller grants GetRwsForgotten(), read before.
  virtual void OnConfirmCompleted() = 0;

  // For the developer panel.
  virtual void AddScore(int keys) = 0;
  virtual void ResetBP() = 0;
  virtual std::string GetData() const = 0;
};

// Opens the popups of the running season.
class IBattlePassUICenter : public IService<IBattlePassUICenter> {
 public:
  virtual void ShowPopupMain() = 0;
  // Calls back when it has closed, and only if the player accepted the loss.
  virtual void ShowPopupWarningLose(ELosePopupType type, Action onContinue) = 0;
};

class IBattlePassCanShowOffer : public IService<IBattlePassCanShowOffer> {
 public:
  virtual bool CanShowOffer() const = 0;
};

}  // namespace boltara
