/*
 * Estimates undisturbed play time in coarse steps and asks the ads service for a break once the
 * interval is reached.
 */
#include "features/ads/ads_break_level.h"

#include "contracts/game_events.h"
#include "engine/core/time.h"
#include "features/ads/ads_service.h"

namespace boltara {
namespace {

constexpr int kFramesPerCheck = 300;
constexpr float kSecondsToRetry = 20;

}  // namespace

void AdsBreakLevel::Init(IAdsBreakLevelService& rules, IGameController& game,
                         IPopupContainer& popups, ILevelPersistentDataService* levels) {
  _rules = &rules;
  _game = game;
  _popups = popups;
  _levels = levels;
}

void AdsBreakLevel::OnStart() {
  EventBus<GameFlowEvent>::Subscribe(*this, &AdsBreakLevel::OnGameFlow);
}

void AdsBreakLevel::OnGameFlow(const GameFlowEvent& event) {
  if (event.FlowType != GameFlowEvent::EFlowType::Start) return;
  _timePlay = 0;
  _IsShowingAdsBreak = false;
}

void AdsBreakLevel::OnUpdate() {
  if (Time::Frame() % kFramesPerCheck != 0 || _game->State() != GameState::Playing) return;
  if (_IsShowingAdsBreak || _popups->IsBusy() || !HasBreaks()) return;
  // This frame's length stands for all 300 since the last check: 0.02 seconds add 6.
  _timePlay += Time::Delta() * kFramesPerCheck;
  if (_timePlay >= static_cast<float>(_rules->GetAdsBreakInterval())) RequestBreak();
}

bool AdsBreakLevel::HasBreaks() const {
  const int firstLevel = _rules->GetLevelShowAdsBreak();
  return firstLevel > 0 && HasReachedLevel(_levels, firstLevel);
}

void AdsBreakLevel::RequestBreak() {
  // Raised before the call, since a refusal runs the callback before returning; raised afterwards,
  // the flag would block checks until the next level start.
  _IsShowingAdsBreak = true;
  const bool isShown = IAdsService::Service().ShowAdsBreakLevel(
      "break_level", WhileAlive(*this, [this] { _IsShowingAdsBreak = false; }));
  // With an interval of 60, a refusal at 62 leaves 42, so about 18 more seconds must be counted
  // before the next request.
  _timePlay = isShown ? 0 : _timePlay - kSecondsToRetry;
}

}  // namespace boltara
