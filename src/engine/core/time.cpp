/*
 * Turns a steady clock into the frame's real and scaled time. Start sets the clock and the zero
 * point, and BeginFrame then updates the frame's values together, so that code running between two
 * calls reads the same times. The UTC calls go straight to the clock instead.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/global.h"

namespace boltara {
namespace {

// A longer frame slows the game down instead of making everything jump.
constexpr double kLongestFrame = 0.1;

struct TimeState {
  SystemClock systemClock;
  // Borrowed, not owned: a clock passed to Start must live as long as it is in use here.
  const Clock* clock = &systemClock;
  double startedAt = 0;
  int frame = 0;
  // A double, because after ten hours a float could only move in steps of about 4 ms.
  double now = 0;
  double real = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  int targetFrameRate = Time::kMaxFrameRate;
};

TimeState& State() { return Global<TimeState>(); }

}  // namespace

int Time::Frame() { return State().frame; }
float Time::Delta() { return State().delta; }
double Time::Now() { return State().now; }
float Time::RealDelta() { return State().realDelta; }
double Time::Real() { return State().real; }
float Time::Scale() { return State().scale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Time::SetScale(float scale) { State().scale = std::max(scale, 0.0f); }
int Time::TargetFrameRate() { return State().targetFrameRate; }

void Time::SetTargetFrameRate(int rate) {
  State().targetFrameRate = std::clamp(rate, 1, kMaxFrameRate);
}

std::int64_t Time::UtcTicks() { return State().clock->UtcTicks(); }
std::int64_t Time::UtcOffset(std::int64_t utcTicks) { return State().clock->UtcOffset(utcTicks); }

void Time::Start(const Clock& clock) {
  State().clock = &clock;
  State().startedAt = clock.SteadySeconds();
}

void Time::BeginFrame() {
  TimeState& time = State();
  const double real = time.clock->SteadySeconds() - time.startedAt;
  // After a stall of 0.5 s at scale 0.5, Real moves on by 0.5, RealDelta is 0.1 and Now gains
  // 0.05.
  const double elapsed = std::min(real - time.real, kLongestFrame);
  ++time.frame;
  time.real = real;
  time.realDelta = static_cast<float>(elapsed);
  time.now += elapsed * time.scale;
  time.delta = static_cast<float>(elapsed * time.scale);
}

// Moves the mark that the next BeginFrame measures from, so the time away enters neither the
// deltas nor Now.
void Time::SkipAbsence() { State().real = State().clock->SteadySeconds() - State().startedAt; }

}  // namespace boltara
