/*
 * Drives the event's home button, whose bar trails the real score: it shows the score without the
 * cached keys until asyncAnimateButton plays them in. That call first pays the steps already shown
 * as filled but never claimed, then sends stars to the bar, and lastly claims the cache and fills
 * the bar step by step. Each claim is recorded in the service before its reward is paid, so a step
 * is not paid twice.
 */
#include "features/key_collection/ui/keyclt_button.h"

#include <algorithm>

#include <fmt/core.h>

#include "contracts/audio.h"
#include "contracts/game_rewards.h"
#include "contracts/tracking.h"
#include "engine/canvas/canvas.h"
#include "engine/core/saturate.h"
#include "engine/task/wait.h"
#include "engine/tween/tween.h"
#include "features/key_collection/keyclt_config.h"
#include "features/key_collection/ui/keyclt_popups.h"
#include "features/live_events/event_rewards.h"
#include "features/rewards/ui/reward_fly_up_container.h"
#include "ui/app.h"
#include "ui/fly/resources_attractor.h"

namespace boltara::KeyCollection {
namespace {

void TrackClaim(int level) {
  if (auto* tracking = ILiveOpsEventTracking::TryGet())
    tracking->TrackEventClaimReward(KeyCLTConsts::KeyCLTEventName, fmt::format("{}", level));
}

}  // namespace

void KeyCLT_Button::Init(ILevelPersistentDataService& levels, IKeyCLTService& service) {
  _LevelService = &levels;
  _Service = &service;
}

void KeyCLT_Button::OnStart() {
  LiveEventButton::OnStart();
  // Both the teaser and the unlock depend on the player's level, so a level change can show the
  // button or swap its lock for the bar.
  _LevelService->RegisterOnLevelChanged(*this, [this](int) { UpdateState(); });
}

void KeyCLT_Button::UpdateState() {
  GetNode().SetActive(_Service->IsCanShowButton());
  Refresh();
}

void KeyCLT_Button::Refresh() {
  const bool unlocked = _Service->IsUnlockEvent();
  _OBLock->SetActive(!unlocked);
  _OBUnlock->SetActive(unlocked);
  // The cached keys are left out here, so that the bar stays where the player last saw it until
  // the animation adds them.
  if (_Service->IsActive()) UpdateProgressEvent(_Service->GetScoreClaimed());
}

void KeyCLT_Button::UpdateProgressEvent(int score) {
  _PBTEvent->InitProgressBar(_Service->MileStoneAt(_Service->GetLevelByScore(score)), score);
}

void KeyCLT_Button::OpenEvent() {
  if (_Service->IsStartEvent()) return App::OpenPopup<KeyCLT_Popup_Start>(true);
  App::OpenPopup<KeyCLT_Popup_Main>();
}

// Has to match what asyncAnimateButton can do: play cached keys, or pay a shown step that is still
// unclaimed.
bool KeyCLT_Button::HasCollector() const {
  if (!_Service->IsActive()) return false;
  if (_Service->ScoreButtonCache() > 0) return true;
  const int shown = _Service->GetLevelByScore(_Service->GetScoreClaimed());
  for (int level = 1; level <= shown; ++level) {
    if (!_Service->IsCollectedRw(level)) return true;
  }
  return false;
}

void KeyCLT_Button::PayStepsLeftBehind() {
  // Steps filled only by cached keys are not counted, as the animation will pay those. The bound
  // by the table's size is needed because a score past the last step yields LevelMax, which may
  // exceed the table.
  const int shown = std::min(_Service->GetLevelByScore(_Service->GetScoreClaimed()),
                             static_cast<int>(_Service->GetMileStones().size()));
  std::vector<GameRewardData> rewards;
  std::vector<int> levels;
  for (int level = 1; level <= shown; ++level) {
    if (_Service->IsCollectedRw(level)) continue;
    _Service->OnClaimReward(level);
    levels.push_back(level);
    for (const GameRewardData& reward : _Service->GetMileStones()[level - 1].rewards)
      EventRewards::AddMerged(rewards, reward);
  }
  if (levels.empty()) return;
  IGameRewardService::Service().ClaimReward(KeyCLTConsts::KeyCLTRewardTitle, rewards,
                                            KeyCLTConsts::KeyCLTEventName);
  for (const int level : levels) TrackClaim(level);
}

Task<> KeyCLT_Button::asyncAnimateButton() {
  if (!_Service->IsActive()) co_return;
  // Comes before the check for pending keys, so that old steps are paid even when no new key was
  // won.
  PayStepsLeftBehind();
  const int pending = _Service->ScoreButtonCache();
  if (pending <= 0) co_return;

  if (auto* audio = IAudioService::TryGet()) audio->PlaySoundPropShow();
  _starArrived = false;
  Node& source = starAttractor->GetNode();
  const Vec2 from = Ref(Canvas::RootOf(source))->ScreenPoint(source.Position());
  // The flight is not awaited; its callback raises the flag that the loop below polls. 37 pending
  // keys send 10 stars, 4 send 4.
  Run(starAttractor->Attractor(std::min(pending, kMostStars), from, kBurstRange, [this] {
    OnHit();
    _starArrived = true;
  }));
  while (!_starArrived) co_await NextFrame();
  co_await ClaimScoreCache();
}

// The cache is claimed before the animation: a step that it fills is paid as it fills, and one
// that it never reaches is paid at the next visit.
Task<> KeyCLT_Button::ClaimScoreCache() {
  const int score = _Service->Score();
  int pending = _Service->ScoreButtonCache();
  _Service->ClaimScoreButtonCache();
  if (pending <= 0) co_return;

  // With steps of 10, 20 and 30, a score of 35 and 30 pending, the bar starts from 5. The first
  // fill runs from 5 to 10, the second from 0 to 20, and the third from 0 to 5, which uses up the
  // last pending keys.
  int shown = SaturatedDifference(score, pending);
  auto [start, end] = _Service->CalcScoreAtLevel(shown);
  int target = std::min(SaturatedSum(start, pending), end);
  while (pending > 0 && end > 0) {
    bool called = false;
    _PBTEvent->SetProgress(
        target, end,
        [&](bool full) {
          const int gained = target - start;
          shown += gained;
          pending -= gained;
          if (full) {
            // Reads the level and rewards off the bar, so it must run before UpdateProgressEvent
            // puts the next step there.
            CollectReward();
            if (_Service->GetLevelByScore(shown) == _Service->LevelMax()) {
              // Keys beyond the last step have no bar to fill; dropping them ends the loop.
              pending = 0;
            } else if (pending > 0) {
              std::tie(start, end) = _Service->CalcScoreAtLevel(shown);
              target = std::min(SaturatedSum(start, pending), end);
            }
            UpdateProgressEvent(shown);
          }
          called = true;
        },
        true);
    // A bar set anew meanwhile, as by the start of the next run, kills the fill without calling
    // back; the bar then shows what holds now, and the animation ends.
    while (!called && tween::IsTweening(*_PBTEvent)) co_await NextFrame();
    // Going on would replay the old run's remaining keys on a bar that already shows something
    // else.
    if (!called) co_return;
  }
}

void KeyCLT_Button::CollectReward() {
  const int level = _PBTEvent->Level();
  if (level <= 0 || _Service->IsCollectedRw(level)) return;
  const std::vector<GameRewardData> rewards = _PBTEvent->Rewards();
  _Service->OnClaimReward(level);
  IGameRewardService& pay = IGameRewardService::Service();
  if (rewards.size() > 1) {
    pay.ClaimReward(KeyCLTConsts::KeyCLTRewardTitle, rewards, KeyCLTConsts::KeyCLTEventName);
  } else if (!rewards.empty()) {
    // Owed with the step's record, so that closing the game during the flight loses nothing.
    const OwedId owed =
        pay.Owe(KeyCLTConsts::KeyCLTRewardTitle, rewards, KeyCLTConsts::KeyCLTEventName);
    IRewardFlyUpContainer::Service().ClaimRewardFlyUp(owed, rewards.front(),
                                                      _PBTEvent->PosReward());
  }
  TrackClaim(level);
}

void KeyCLT_Button::OnHit() {
  if (auto* audio = IAudioService::TryGet()) audio->PlaySoundCoin();
}

Task<> KeyCLTButtonCollector::ShowEvent() {
  if (_Btn) co_await _Btn->asyncAnimateButton();
}

}  // namespace boltara::KeyCollection
