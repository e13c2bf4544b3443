#pragma once

#include <cstdint>
#include <optional>

namespace boltara {

// Wall-clock instants are 100 ns ticks since 0001-01-01 00:00.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The game's only source of time.
class Clock {
 public:
  virtual ~Clock() = default;

  // From any fixed start; never runs backwards.
  virtual double SteadySeconds() const = 0;
  virtual std::int64_t UtcTicks() const = 0;
  // Ticks by which local time is ahead of UTC at that instant; by default the device's zone.
  virtual std::int64_t UtcOffset(std::int64_t utcTicks) const;
};

class SystemClock : public Clock {
 public:
  double SteadySeconds() const override;
  std::int64_t UtcTicks() const override;
};

// Moves only when told to.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(std::int64_t utcTicks) : _utcTicksAtStart(utcTicks) {}

  void Advance(double seconds) { _seconds += seconds; }
  // As when the player sets the phone's time; the steady seconds go on as they were.
  void JumpWallClock(double seconds);
  void SetUtcTicks(std::int64_t utcTicks);
  // A zone that is always so many ticks ahead of UTC; none gives back the device's.
  void SetUtcOffset(std::optional<std::int64_t> ticks) { _utcOffset = ticks; }

  double SteadySeconds() const override { return _seconds; }
  std::int64_t UtcTicks() const override;
  std::int64_t UtcOffset(std::int64_t utcTicks) const override;

 private:
  std::int64_t _utcTicksAtStart;
  double _seconds = 0;
  std::optional<std::int64_t> _utcOffset;
};

}  // namespace boltara
