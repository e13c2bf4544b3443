/*
 * Advances a virtual clock by a sixtieth of a second before each engine step, so a test's waiting
 * is counted in frames and not in real time. One log subscription feeds two lists: every line goes
 * to the one that Logged searches, and error lines also to the one that TakeErrors empties and the
 * destructor reports.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace boltara {
namespace {

constexpr std::int64_t kStartUnixSeconds = 1'772'877'600;
constexpr int kFramesPerSecond = 60;

// Rounds to the nearest frame: 0.55 s is 33 frames, and less than half a frame is none.
int ToFrames(double seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

}  // namespace

EngineTest::EngineTest() : clock(kUnixEpochTicks + kStartUnixSeconds * kTicksPerSecond) {
  engine.emplace(clock, 1);
  Assets::SetRoot(BOLTARA_ASSETS_DIR);
  Log::PrintFrom(LogLevel::Error);
  Log::OnLine().Subscribe(owner, [this](LogLevel level, const std::string& text) {
    _lines.push_back(text);
    if (level == LogLevel::Error) _errors.push_back(text);
  });
}

EngineTest::~EngineTest() {
  // The engine ends while the lists that the log callback writes to still exist, and before the
  // errors are read.
  engine.reset();
  for (const std::string& error : _errors) ADD_FAILURE() << "Unexpected error line: " << error;
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock.Advance(1.0 / kFramesPerSecond);
    engine->Step();
  }
}

void EngineTest::Wait(double seconds) { Step(ToFrames(seconds)); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is asked before each frame, so one that already holds costs no frame.
  for (int left = ToFrames(seconds); left > 0 && !condition(); --left) Step();
  return condition();
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(_errors, {}); }

int EngineTest::Logged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(_lines, [&](const std::string& line) { return line.contains(text); }));
}

}  // namespace boltara
