#pragma once

#include <vector>

#include <boost/describe.hpp>

#include "contracts/game_reward_data.h"
#include "contracts/live_events.h"
#include "framework/prefs/vprefs.h"

namespace boltara {

// One pinata of the pinata party: it can be smashed once the run's candies reach its score.
struct PinataMileStone {
  // Candies of the whole run, counted from its start; the values rise along a set.
  int score = 0;
  std::vector<GameRewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(PinataMileStone, (), (score, rewards))

// The developer's switch that counts the event as switched on, whatever remote configuration says.
// The event's category in the developer console is built on it and is its only writer; the event
// reads it here, anew at every use, so that a flip in the console counts at once.
struct PinataPartyCheatSwitch {
  static constexpr const char* kPrefKey = "PinataParty_Cheat";

  static bool IsCheatEnable() { return PrefsBool(kPrefKey).Value(); }
  static void SetCheatEnable(bool value) { PrefsBool(kPrefKey).SetValue(value); }
};

// The pinata party: while a run is on, each won level adds candies, 2 for a hard level, and the
// candies unlock a chain of pinatas that are smashed in order. "Level pass" is the number of
// milestones the candies reach; "level pinata" the number that the main popup has shown.
class IPinataPartyService : public IService<IPinataPartyService>, public virtual ILiveEvent {
 public:
  // The run has started and the player has not opened its popup since.
  virtual bool IsStartEvent() const = 0;
  virtual int Score() const = 0;
  virtual int LevelPinata() const = 0;
  virtual int ScoreButtonCache() const = 0;
  virtual int ScorePopupCache() const = 0;
  // The candies reach the last milestone.
  virtual bool IsCompletedEvent() const = 0;
  // By remote configuration, or by the developer's switch.
  virtual bool IsEnableEvent() const = 0;
  virtual int MaxMls() const = 0;
  virtual bool IsSuggestPlay() const = 0;
  virtual bool IsSuggestContinue() const = 0;
  // A reached pinata is not yet smashed.
  virtual bool IsCanClaimPinata() const = 0;
  virtual int PinataClaimed() const = 0;
  // The popup has been offered once in this process for a run that is over.
  virtual bool IsShowed() const = 0;

  virtual void ClaimScoreButtonCache() = 0;
  virtual void ClaimScorePopupCache() = 0;
  // The player has seen the run's end; a new run may start 15 seconds later.
  virtual void ConfirmEventFinished() = 0;
  virtual int GetLevelPass() const = 0;
  virtual const std::vector<PinataMileStone>& GetMileStones() const = 0;
  // How far the popup's bar is filled from the last shown milestone toward the next.
  virtual float GetProgress() const = 0;
  // The candies as the popup showed them last.
  virtual int GetScoreConfirmed() const = 0;
  // Records the claim of pinata number pLv, 1 for the first; the caller grants its rewards.
  virtual void OnClaimReward(int pLv) = 0;
  virtual void OnPassStartEvent() = 0;
  virtual void OnUpLevelPinata() = 0;
  // The score of the next milestone to show; 0 once all have been shown.
  virtual int ScoreTarget() const = 0;
  virtual void OnForceShowed() = 0;
  // Adds candies whatever the state of the run, as the developer's console does.
  virtual void OnAddScore(int n) = 0;
  // The milestones that the home button has already shown as reached.
  virtual int GetLevelPassButtonConfirmed() const = 0;

  virtual Subscription RegisterOnAddScore(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterOnClaimPinata(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterOnLevelUpPinata(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterOnConfirmScoreCache(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterOnConfirmStartEvent(const Object& owner, Action listener) = 0;
};

}  // namespace boltara
