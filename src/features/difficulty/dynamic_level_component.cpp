/*
 * Turns a component's base into a finite number, so one bad input cannot spoil the sum.
 */
#include "features/difficulty/dynamic_level_component.h"

#include <cmath>

namespace boltara {

float DynamicLevelComponent::Value() const {
  try {
    const float value = Weighted();
    return std::isfinite(value) ? value : Neutral();
  } catch (const std::exception&) {
    return Neutral();
  }
}

// An exponent of 0, the config's default, gives 1 and so changes nothing.
float ArithmeticComponentBase::Weighted() const { return std::pow(GetBase(), Exponent()); }

}  // namespace boltara
