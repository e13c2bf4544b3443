/*
 * Reads time from the device, or makes it from a count of seconds. SystemClock takes steady and
 * wall time from separate chrono clocks, so setting the phone's time leaves the steady one alone.
 * VirtualClock adds its elapsed seconds to a starting instant, and its wall-clock setters move
 * only that start.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace boltara {
namespace {

std::int64_t ToTicks(double seconds) { return std::llround(seconds * kTicksPerSecond); }

}  // namespace

std::int64_t Clock::UtcOffset(std::int64_t utcTicks) const {
  const std::time_t instant = (utcTicks - kUnixEpochTicks) / kTicksPerSecond;
  std::tm local{};
  return localtime_r(&instant, &local) ? local.tm_gmtoff * kTicksPerSecond : 0;
}

double SystemClock::SteadySeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UtcTicks() const {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

void VirtualClock::JumpWallClock(double seconds) { _utcTicksAtStart += ToTicks(seconds); }

void VirtualClock::SetUtcTicks(std::int64_t utcTicks) {
  // With 5 seconds elapsed the start goes 50,000,000 ticks before utcTicks, so UtcTicks() answers
  // exactly utcTicks now.
  _utcTicksAtStart = utcTicks - ToTicks(_seconds);
}

std::int64_t VirtualClock::UtcTicks() const { return _utcTicksAtStart + ToTicks(_seconds); }

std::int64_t VirtualClock::UtcOffset(std::int64_t utcTicks) const {
  return _utcOffset ? *_utcOffset : Clock::UtcOffset(utcTicks);
}

}  // namespace boltara
