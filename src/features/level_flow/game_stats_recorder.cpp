/*
 * Gathers booster uses from two sources, the booster service and the event bus, and notes whether
 * a rewarded video was shown. StartTrack stamps the start time and clears the two flags once play
 * begins.
 */
#include "features/level_flow/game_stats_recorder.h"

#include "contracts/game_events.h"
#include "engine/core/time.h"
#include "framework/events/event_bus.h"
#include "ostra/events/ad_events.h"
#include "ostra/events/event_bus.h"

namespace boltara {

void GameStatsRecorder::Init(IBoosterService& boosterService) {
  boosterService.RegisterOnUseBooster(*this, [this](eBoosterType boosterType) {
    // AddBox is left to the event subscription in OnStart. Taking it from both sources could count
    // one use twice.
    if (boosterType != eBoosterType::AddBox) OnUseBooster(boosterType);
  });
}

void GameStatsRecorder::OnStart() {
  // A slot is opened by the board, not by the booster service.
  EventBus<UseBoosterEvent>::Subscribe(*this, [this](const UseBoosterEvent& use) {
    if (use.BoosterType == eBoosterType::AddBox) OnUseBooster(use.BoosterType);
  });
  ostra::EventBus<ostra::AdImpressionEvent>::Subscribe(
      *this, [this](const ostra::AdImpressionEvent& impression) {
        if (impression.Format == ostra::EAdFormat::RewardedVideo) _isWatchAds = true;
      });
}

void GameStatsRecorder::StartTrack() {
  _startTime = static_cast<float>(Time::Now());
  _isUseBooster = _isWatchAds = false;
}

void GameStatsRecorder::OnUseBooster(eBoosterType boosterType) {
  _isUseBooster = true;
  // None sets the flag but is not counted as a kind.
  if (boosterType == eBoosterType::None) return;
  // The lookup yields the given nullptr for a value that is not a described enumerator.
  if (!boost::describe::enum_to_string(boosterType, nullptr)) {
    throw std::out_of_range("boosterType is out of range");
  }
  _uses.insert(boosterType);
}

}  // namespace boltara
