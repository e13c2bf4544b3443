#pragma once

namespace boltara {

// What a revive gives.
enum class EReviveType { AddBox, Broom };

// Counts the day's revives by advertisement.
namespace ReviveManager {

int GetReviveAds();
void AddReviveAds();
// Once a launch: starts the count again when the day of the month has changed.
void CheckRevive();

}  // namespace ReviveManager

}  // namespace boltara
