/*
 * Keeps the player's lives: it spends them, refills them and gives them back over time. The count
 * and the time of the last refill live in the persistent data, so the time that passed while the
 * game was closed counts at the next check. That check runs on each new second, and does nothing
 * while the lives are full or the system is off.
 */
#include "features/lives/live_system_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/saturate.h"
#include "features/clock/time_detector.h"
#include "features/lives/live_system_config.h"
#include "features/lives/ui/popup_refill_live_offer.h"
#include "ui/app.h"

namespace boltara {

void LiveSystem_Manager::Init(ILiveSystemConfig& config, IMaxLiveConfig& maxLive,
                              ILivePersistentData& data) {
  _config = &config;
  _maxLive = &maxLive;
  _data = &data;
  TimeDetector::NewSecond().Subscribe(*this, &LiveSystem_Manager::CheckAutoRefillLife);
}

bool LiveSystem_Manager::IsEnable() const { return _config->IsEnable(); }
void LiveSystem_Manager::ForceEnable() { _config->ForceEnable(); }

bool LiveSystem_Manager::IsEnoughLive() const {
  // With the system off, or with infinite lives, the stored count does not matter.
  return !IsEnable() || IsInfinityLive() || Stored() > 0;
}

int LiveSystem_Manager::LiveLeft() const { return std::min(Stored(), Max()); }

int LiveSystem_Manager::GetLiveToMaxLive() const {
  // Subtracted in 64 bits and then clamped, so extreme counts cannot overflow. More lives than the
  // maximum give a negative result.
  return SaturateToInt(std::int64_t{Max()} - Stored());
}

TimeSpan LiveSystem_Manager::AutoRefillTimeLeft() const {
  // With an interval of 1200 seconds and a last refill 300 seconds ago, 900 are left; an overdue
  // life gives a negative span.
  return _data->LastAutoRefillTime().ToUniversalTime() - DateTime::UtcNow() +
         TimeSpan::FromSeconds(_config->AutoRefillInterval());
}

void LiveSystem_Manager::ShowPopupOfferRefill(Action onBuyLive, Action onReject) {
  App::OpenPopup<LiveSystem_PopupRefillLiveOffer>({std::move(onBuyLive), std::move(onReject)});
}

void LiveSystem_Manager::RefillLive() {
  if (IsEnable()) _data->SetLive(Max());
}

void LiveSystem_Manager::IncreaseLive(int amount) {
  if (!IsEnable() || IsFullLive()) return;
  // The sum saturates before it is capped, so a huge amount ends at the maximum instead of
  // wrapping round.
  _data->SetLive(std::min(SaturatedSum(Stored(), amount), Max()));
}

void LiveSystem_Manager::DecreaseLive() {
  if (!CanWarningLostLive()) return;
  // The refill time is not moved on while lives are full. Without this restart, the first life
  // lost after a long full spell would come back at the next check.
  if (IsFullLive()) _data->SetTimeAutoRefillLive(DateTime::LocalNow());
  // Counts down from the capped number and stops at 0: 7 stored with a maximum of 5 becomes 4.
  _data->SetLive(std::max(LiveLeft(), 1) - 1);
}

// Each whole interval gives a life, and what is left over counts towards the next. The intervals
// are measured between instants, so the clocks going back or forward move no life.
void LiveSystem_Manager::CheckAutoRefillLife() {
  if (!IsEnable() || IsFullLive()) return;
  const DateTime now = DateTime::UtcNow();
  const DateTime last = _data->LastAutoRefillTime().ToUniversalTime();
  const std::int64_t interval = TimeSpan::FromSeconds(_config->AutoRefillInterval()).Ticks();
  const std::int64_t waited = (now - last).Ticks();
  if (waited < interval) return;

  // An interval of zero or less cannot be divided by, and makes all missing lives due at once.
  const int due = interval > 0 ? SaturateToInt(waited / interval) : GetLiveToMaxLive();
  IncreaseLive(due);
  // Asked after the increase, as a count that is now full has no next life to save time for.
  const bool hasRest = interval > 0 && !IsFullLive();
  // With 1200 seconds per life and 3000 waited, two lives are due and the time moves on by 2400,
  // so 600 seconds already count towards the third.
  _data->SetTimeAutoRefillLive((hasRest ? last + TimeSpan(due * interval) : now).ToLocalTime());
}

}  // namespace boltara
