#pragma once

#include "contracts/booster_types.h"
#include "framework/events/event_bus.h"

namespace boltara {

// A normal level changed phase; the daily challenge raises none.
struct GameFlowEvent {
  enum class EFlowType { Start, Win, Lose };

  int Level = 0;
  EFlowType FlowType = EFlowType::Start;
};

// A normal level is about to load: each timed event primes what the level will be worth to it.
struct LevelPrepareEvent {
  int Level = 0;
  bool IsHard = false;
};

// Also follows an AddMoreBoxEvent, as {AddBox, none}.
struct UseBoosterEvent {
  eBoosterType BoosterType = eBoosterType::None;
  EBoosterUsePlacement UsePlacement = EBoosterUsePlacement::none;
};

// An extra box slot was opened.
struct AddMoreBoxEvent {};

struct NewBoxCreatedEvent {
  // The chosen colour's points, without their fraction.
  int BoxPoint = 0;
  float DifficultPoint = 0;
};

}  // namespace boltara
