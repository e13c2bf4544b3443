#pragma once

#include <string>

#include "engine/core/signal.h"

// What every play button goes through: a level needs a life, and without one a refill is offered.
namespace boltara::PlayGate {

// Starts the player's present level, at once or when lives have been bought.
void Play(Action onReject = {});
// The same after a loss, when a declined offer leads home. The position is the interstitial's.
void Retry(const std::string& position);
// For a caller with a start of its own.
void Pass(Action start, Action onReject = {});

}  // namespace boltara::PlayGate
