#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace boltara {

// A fresh engine on a virtual clock that starts at 2026-03-07 10:00 UTC, a Saturday. A test fails
// on any error line that it has not taken with TakeErrors().
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1);
  void Wait(double seconds);
  // Steps until the condition holds; false when the time runs out first.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10);

  std::vector<std::string> TakeErrors();
  // How many log lines of any level contain the text.
  int Logged(std::string_view text) const;

  VirtualClock clock;
  std::optional<Engine> engine;
  // For subscriptions that last as long as the test.
  Object owner;

 private:
  std::vector<std::string> _lines;
  std::vector<std::string> _errors;
};

}  // namespace boltara
