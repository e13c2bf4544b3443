#pragma once

#include <gtest/gtest.h>

#include "session/game_session.h"

namespace boltara {

inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }

// A test of the whole game. It fails on any error line not taken with TakeErrors().
class GameTest : public testing::Test, public GameSession {
 protected:
  ~GameTest() override {
    Stop();
    for (const std::string& error : TakeErrors()) {
      ADD_FAILURE() << "Unexpected error line: " << error;
    }
  }
};

}  // namespace boltara
