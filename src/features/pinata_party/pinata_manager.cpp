/*
 * Runs the event on top of the saved record: picks a milestone set when a run starts, turns
 * collected candies into score, and derives from the score what is reached, waiting or finished.
 * Reached milestones are counted afresh from the score, while shown and claimed ones are stored
 * counts that follow behind. Changes go into the record first and are then signalled.
 */
#include "features/pinata_party/pinata_manager.h"

#include <algorithm>

#include "contracts/event_collectors.h"
#include "engine/core/global.h"
#include "engine/core/saturate.h"
#include "framework/helpers/scene_helpers.h"

namespace boltara::PinataParty {
namespace {

// Whether the popup has been offered for a run that is over, once in each process.
struct ShowedThisProcess {
  bool isShowed = false;
};

bool& Showed() { return Global<ShowedThisProcess>().isShowed; }

}  // namespace

void PinataPartyManager::Init(IUpdateListenerService& updates, ILevelPersistentDataService& levels,
                              IPinataPartyConfig& config, ICdpSegmentProvider& segments,
                              ScriptablePinataParty& remote) {
  _updates = &updates;
  _levels = &levels;
  _config = &config;
  _segments = &segments;
  _ScriptablePinata = &remote;
}

void PinataPartyManager::OnStart() { StartCycle(_Data, *_updates, *_levels); }

// The remote value is copied again at each call, so turning the cheat switch off takes effect at
// the next read. The switch can turn the event on but not off.
const EventRemoteConfig& PinataPartyManager::Remote() const {
  _remote = _ScriptablePinata->Value();
  _remote.IsEnable = _remote.IsEnable || PinataPartyCheatSwitch::IsCheatEnable();
  return _remote;
}

bool PinataPartyManager::IsEnableEvent() const { return Remote().IsEnable; }

const std::vector<PinataMileStone>& PinataPartyManager::GetMileStones() const {
  switch (_Data.MLSId()) {
    case kFirstSet:
      return _config->GetMileStonesFirst();
    case kLowSet:
      return _config->GetMileStonesLowIAP();
    case kMediumSet:
      return _config->GetMileStonesMediumIAP();
    default:
      return _config->GetMileStonesHightIAP();
  }
}

// Counts the milestones at or below the score: with 10, 30 and 60, a score of 30 gives 2.
int PinataPartyManager::LevelPassAt(int score) const {
  const auto& milestones = GetMileStones();
  return static_cast<int>(std::ranges::count_if(
      milestones, [score](const PinataMileStone& milestone) { return milestone.score <= score; }));
}

// An empty set never counts as completed, and the check keeps back() off an empty vector.
bool PinataPartyManager::IsCompletedEvent() const {
  const auto& milestones = GetMileStones();
  return !milestones.empty() && Score() >= milestones.back().score;
}

bool PinataPartyManager::IsSuggestPlay() const {
  return IsActive() && !IsCompletedEvent() && !IsCanClaimPinata();
}

// With no pinata waiting, exactly one of this and IsSuggestPlay is true; with one waiting, both
// are false.
bool PinataPartyManager::IsSuggestContinue() const {
  return !IsCanClaimPinata() && (IsCompletedEvent() || !IsActive());
}

bool PinataPartyManager::IsShowed() const { return Showed(); }

void PinataPartyManager::OnForceShowed() { Showed() = true; }

void PinataPartyManager::ClaimScorePopupCache() {
  _Data.ClaimScorePopupCache();
  onConfirmScoreCache.Raise();
}

void PinataPartyManager::ConfirmEventFinished() {
  _Data.ConfirmEventFinished();
  RunWhileActive(GameHelper::DelayAction([this] { CheckActive(); }, kRecheckSeconds));
}

// What the popup has already shown: a score of 25 with 5 still in its cache gives 20.
int PinataPartyManager::GetScoreConfirmed() const {
  return SaturatedDifference(Score(), ScorePopupCache());
}

int PinataPartyManager::GetLevelPassButtonConfirmed() const {
  return LevelPassAt(SaturatedDifference(Score(), ScoreButtonCache()));
}

// Answers 0 once every milestone is shown, which the home button reads as a full bar.
int PinataPartyManager::ScoreTarget() const {
  const auto& milestones = GetMileStones();
  const int shown = LevelPinata();
  return shown >= 0 && shown < MaxMls() ? milestones[shown].score : 0;
}

float PinataPartyManager::GetProgress() const {
  const auto& milestones = GetMileStones();
  const int shown = LevelPinata();
  if (shown >= MaxMls()) return 1;
  const int next = milestones[std::max(shown, 0)].score;
  const int previous = shown >= 1 ? milestones[shown - 1].score : 0;
  // The share of the stretch between two milestones: with 10 and 30, one shown and 15 confirmed,
  // it is 5 / 20 = 0.25. A stretch of no length counts as full, which avoids dividing by 0.
  const float span = static_cast<float>(SaturatedDifference(next, previous));
  const float done = static_cast<float>(SaturatedDifference(GetScoreConfirmed(), previous));
  return span > 0 ? std::min(done / span, 1.0f) : 1;
}

void PinataPartyManager::OnClaimReward(int pLv) {
  // The claim is recorded before the checks below, so that claiming the last waiting pinata can
  // finish the event.
  _Data.OnClaimReward();
  if (!IsCanClaimPinata() && (IsCompletedEvent() || !IsActive())) ConfirmEventFinished();
  if (IsCompletedEvent()) _Data.WinEvent();
  TrackClaimReward(pLv);
  onClaimPinata.Raise();
}

void PinataPartyManager::OnPassStartEvent() {
  _Data.OnPassStartEvent();
  onConfirmStartEvent.Raise();
}

void PinataPartyManager::OnUpLevelPinata() {
  _Data.OnUpLevelPinata();
  onLevelUpPinata.Raise();
}

void PinataPartyManager::OnAddScore(int n) {
  _Data.AddScore(n);
  onAddScore.Raise();
}

// Until the first win is recorded the segment is not asked, and each run follows the first set.
int PinataPartyManager::GetTargetMls() const {
  if (!_Data.IsFirstWin()) return kFirstSet;
  switch (_segments->GetUserSegment()) {
    case EUserSegment::low:
      return kLowSet;
    case EUserSegment::medium:
      return kMediumSet;
    default:
      return kHighSet;
  }
}

void PinataPartyManager::OnActivated() {
  // The set is stored first because GetLevelPass counts in the milestones it selects.
  _Data.SetMLSId(GetTargetMls());
  levelEvent = GetLevelPass();
}

void PinataPartyManager::OnLevelChangedWhileActive(int) {
  if (!IsEnableEvent() || IsCompletedEvent()) return;
  IPinataPartyCollector* collector = IPinataPartyCollector::TryGet();
  if (!collector) return;
  OnAddScore(collector->KeyCountThisLevel());
  // The count is now in the score; left in the collector, it would be added again at the next
  // level change.
  collector->ResetKeyCount();
  if (GetLevelPass() <= levelEvent) return;
  // Two milestones passed in one level make one report, with the higher number.
  levelEvent = GetLevelPass();
  TrackEligibleForReward(levelEvent);
}

}  // namespace boltara::PinataParty
