#pragma once

#include <cstdint>

namespace boltara {

class Clock;

// The present frame's place in time. Game time follows the time scale and stands still while the
// app is in the background; real time does neither. Both count seconds from the start.
class Time {
 public:
  static int Frame();
  static float Delta();
  static double Now();
  static float RealDelta();
  static double Real();

  static float Scale();
  static void SetScale(float scale);

  // At most kMaxFrameRate: several rules count frames.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int rate);
  static constexpr int kMaxFrameRate = 60;

  static std::int64_t UtcTicks();
  static std::int64_t UtcOffset(std::int64_t utcTicks);

 private:
  friend class Engine;
  static void Start(const Clock& clock);
  static void BeginFrame();
  static void SkipAbsence();
};

}  // namespace boltara
