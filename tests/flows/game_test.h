#pragma once

#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/text/text_geometry.h"
#include "session/game_session.h"

namespace boltara {

inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }

// The smallest lettering shown below a node, in pixels of a screen 1080 wide, and its words.
inline std::pair<float, std::string> SmallestText(Node& root) {
  std::pair<float, std::string> least{std::numeric_limits<float>::max(), ""};
  root.Visit([&least](Node& node) {
    Text* text = node.Get<Text>();
    if (!text || text->PlainText().empty()) return;
    const float size = text->RebuildGeometry().fontSize * node.WorldScale().y;
    if (size < least.first) least = {size, text->PlainText()};
  });
  return least;
}

// A test of the whole game. It fails on any error line not taken with TakeErrors().
class GameTest : public testing::Test, public GameSession {
 protected:
  // After Play on the daily page: the day's level, loaded and under way.
  void WaitForTheDailyLevel() {
    WaitUntil("the daily level", [this] {
      const Json look = Look();
      return look["scene"] == "DailyChallenge" && look["state"] == "Playing" &&
             !look["loading"].AsBool();
    });
    Wait(1.5);
  }
  ~GameTest() override {
    Stop();
    for (const std::string& error : TakeErrors()) {
      ADD_FAILURE() << "Unexpected error line: " << error;
    }
  }
};

}  // namespace boltara
