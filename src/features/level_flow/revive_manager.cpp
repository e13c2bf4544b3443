/*
 * Keeps the count and the day it belongs to in two preferences; CheckRevive compares the days and
 * clears the count.
 */
#include "features/level_flow/revive_manager.h"

#include "engine/core/saturate.h"
#include "framework/helpers/time_helpers.h"
#include "framework/prefs/vprefs.h"

namespace boltara {

namespace {

PrefsInt RevivesToday() { return PrefsInt("revive_today"); }

}  // namespace

int ReviveManager::GetReviveAds() { return RevivesToday().Value(); }

void ReviveManager::AddReviveAds() { RevivesToday().SetValue(SaturatedSum(GetReviveAds(), 1)); }

void ReviveManager::CheckRevive() {
  PrefsInt lastDay("revive_last_day_check");
  const int today = DateTimeExtension::Now().Day();
  // With 14 stored, the first call on the 15th stores 15 and clears the count; later calls that
  // day stop here.
  if (lastDay.Value() == today) return;
  lastDay.SetValue(today);
  RevivesToday().SetValue(0);
}

}  // namespace boltara
