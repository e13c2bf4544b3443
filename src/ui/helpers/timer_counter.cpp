/*
 * Writes the time that a subclass returns from GetTime into the node's Text, in the format chosen
 * by counterType. OnCreate has to find the Text before the first update.
 */
#include "ui/helpers/timer_counter.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace boltara {

namespace {

std::string Format(TimeSpan time, TimerCounter::ECounterType type) {
  using enum TimerCounter::ECounterType;
  switch (type) {
    case Day_Hours:
      return fmt::format("{}d {}h", time.Days(), time.Hours());
    case Hours_Minutes:
      // One day, two hours and five minutes shows as "2h 5m".
      return fmt::format("{}h {}m", time.Hours(), time.Minutes());
    case Hours_Minutes_Seconds:
      return fmt::format("{}h {}m {}s", time.Hours(), time.Minutes(), time.Seconds());
  }
  throw std::out_of_range("Unknown counter type");
}

}  // namespace

void TimerCounter::OnCreate() { _text = GetNode().Get<Text>(); }

void TimerCounter::UpdateTime() {
  // Once the end has passed the remaining time is negative, and is shown as zero.
  _text->SetText(Format(std::max(GetTime(), TimeSpan()), counterType));
}

}  // namespace boltara
