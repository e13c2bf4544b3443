/*
 * Serves the screens with the state of the run and takes their confirmations back. Most getters
 * read the saved record or compute from it, so there is little other state to keep in step. The
 * screens subscribe to signals that carry no values and read the new state back through the
 * service. The base's hooks start or resume a run and bring in the candies of a level.
 */
#pragma once

#include <string>
#include <vector>

#include "contracts/level_data.h"
#include "contracts/pinata_party.h"
#include "contracts/segments.h"
#include "contracts/update_listener.h"
#include "features/live_events/live_event_service.h"
#include "features/pinata_party/pinata_config.h"
#include "features/pinata_party/pinata_data.h"
#include "framework/services/needs.h"

namespace boltara::PinataParty {

// The run's record, its milestone set and its candies; the screens show them and record claims.
class PinataPartyManager final
    : public LiveEventService,
      public IPinataPartyService,
      public Needs<IUpdateListenerService, ILevelPersistentDataService, IPinataPartyConfig,
                   ICdpSegmentProvider, ScriptablePinataParty> {
 public:
  // Between a confirmed end and the look for a new run.
  static constexpr float kRecheckSeconds = 15;

  void Init(IUpdateListenerService& updates, ILevelPersistentDataService& levels,
            IPinataPartyConfig& config, ICdpSegmentProvider& segments,
            ScriptablePinataParty& remote) override;

  // Both conditions must hold, so switching the event off remotely hides the button even during a
  // run.
  bool IsCanShowButton() const override { return IsNotConfirmedCompleted() && IsEnableEvent(); }

  bool IsStartEvent() const override { return _Data.IsStartEvent(); }
  int Score() const override { return _Data.Score(); }
  int LevelPinata() const override { return _Data.LevelPinata(); }
  int ScoreButtonCache() const override { return _Data.ScoreButtonCache(); }
  int ScorePopupCache() const override { return _Data.ScorePopupCache(); }
  bool IsCompletedEvent() const override;
  bool IsEnableEvent() const override;
  // It is 0 for an empty set; GetProgress then answers 1 and ScoreTarget 0.
  int MaxMls() const override { return static_cast<int>(GetMileStones().size()); }
  bool IsSuggestPlay() const override;
  bool IsSuggestContinue() const override;
  // Compares two counts: with 2 milestones reached and 1 claimed, the pinata at index 1 is
  // waiting.
  bool IsCanClaimPinata() const override { return PinataClaimed() < GetLevelPass(); }
  int PinataClaimed() const override { return _Data.PinataClaimed(); }
  bool IsShowed() const override;

  // Raises no signal, unlike the popup's version; the home button refreshes itself after calling
  // it.
  void ClaimScoreButtonCache() override { _Data.ClaimScoreButtonCache(); }
  void ClaimScorePopupCache() override;
  void ConfirmEventFinished() override;
  // Not stored, so it follows the score and the chosen set without an update of its own.
  int GetLevelPass() const override { return LevelPassAt(Score()); }
  const std::vector<PinataMileStone>& GetMileStones() const override;
  float GetProgress() const override;
  int GetScoreConfirmed() const override;
  // The claimed count goes up by one whatever pLv is; pLv is used for tracking alone.
  void OnClaimReward(int pLv) override;
  void OnPassStartEvent() override;
  // Moves the shown count one step towards GetLevelPass, without checking that it stays within it.
  void OnUpLevelPinata() override;
  int ScoreTarget() const override;
  void OnForceShowed() override;
  void OnAddScore(int n) override;
  int GetLevelPassButtonConfirmed() const override;

  Subscription RegisterOnAddScore(const Object& owner, Action listener) override {
    return onAddScore.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnClaimPinata(const Object& owner, Action listener) override {
    return onClaimPinata.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnLevelUpPinata(const Object& owner, Action listener) override {
    return onLevelUpPinata.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnConfirmScoreCache(const Object& owner, Action listener) override {
    return onConfirmScoreCache.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnConfirmStartEvent(const Object& owner, Action listener) override {
    return onConfirmStartEvent.Subscribe(owner, std::move(listener));
  }

  // The set that a run starting now would follow.
  int GetTargetMls() const;
  bool IsFirstWin() const { return _Data.IsFirstWin(); }

 protected:
  void OnStart() override;
  const EventRemoteConfig& Remote() const override;
  std::string LiveOpsName() const override { return PinataPartyConst::PinataEventName; }
  // Milestones reached before the resume count as reported, so they are not sent to analytics
  // again.
  void OnResumed() override { levelEvent = GetLevelPass(); }
  void OnActivated() override;
  void OnLevelChangedWhileActive(int level) override;

 private:
  int LevelPassAt(int score) const;

  // Init must fill these pointers before OnStart, which dereferences two of them.
  IUpdateListenerService* _updates = nullptr;
  ILevelPersistentDataService* _levels = nullptr;
  IPinataPartyConfig* _config = nullptr;
  ICdpSegmentProvider* _segments = nullptr;
  ScriptablePinataParty* _ScriptablePinata = nullptr;
  PinataPartyDataHandle _Data;
  // The remote record with the developer's switch laid over, as the kit's checks read it.
  mutable PinataPartyRemoteConfig _remote;
  // The milestones already reported to analytics in this process.
  int levelEvent = 0;
  // Each is raised after the record has changed, so a listener that reads the service sees the new
  // values.
  Signal<> onAddScore, onClaimPinata, onLevelUpPinata, onConfirmScoreCache, onConfirmStartEvent;
};

}  // namespace boltara::PinataParty
