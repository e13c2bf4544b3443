/*
 * Opens the two level tools as scenes, over a starting game, a paused level or the menu, and
 * follows them by counting their log lines. A replaced level collection and a temporary asset
 * folder provide levels that fail in different ways, to show that a tool reports them and goes on.
 */
#include <fmt/core.h>

#include "contracts/level_collection.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "flows/game_test.h"
#include "support/faulty_levels.h"

namespace boltara {
namespace {

using Lines = std::vector<std::string>;

// Level 1 cannot be had, 2 has no file, 3 cannot be finished, and 4 is sound.
class FaultyCollection : public Object, public ILevelCollection {
 public:
  LevelConfig GetLevel(int level) const override {
    if (level == 1) throw std::runtime_error("no such level");
    const std::string id = level == 2 ? "missing" : level == 3 ? "buried" : "first_steps";
    return {.id = id, .levelTemplate = id};
  }
};

class ToolScenesTest : public GameTest {
 protected:
  void Open(const char* scene, int from, int to) {
    Do("scene", Json::Object({{"name", scene}, {"from", from}, {"to", to}}));
  }

  // Counts are totals for the whole test and carry over from one boot to the next, so a second run
  // of two levels waits for 4. A count that is already exceeded never matches.
  void WaitForLines(const char* text, int count) {
    WaitUntil(text, [&] { return Logged(text) == count; }, 120);
  }

  // The copy is taken from the current root before the root is moved to it. The collection is
  // replaced after Boot, when the game already runs with its own.
  void BootWithFaultyLevels() {
    Boot();
    assets.CopyFrom(Assets::Root());
    assets.Write("levels/buried.json", kLevelWithABuriedScrew);
    Assets::SetRoot(assets.Path());
    Services::Create<FaultyCollection, ILevelCollection>();
  }

  TempFolder assets;
};

TEST_F(ToolScenesTest, AToolTakesOverAtAnyMomentOfTheStart) {
  int walks = 0;
  for (const char* level : {"1", "30"}) {
    for (const int frames : {0, 1, 5, 20, 25, 30, 60, 400}) {
      SCOPED_TRACE(fmt::format("level {}, frame {}", level, frames));
      Start(Json::Object({{"level", level}}));
      Do("wait", Json::Object({{"frames", frames}}));
      Open("AutoCheckLevel", 1, 2);
      // Each walk checks two levels, so the total grows by 2 with each pass of the inner loop.
      WaitForLines("Level can win", 2 * ++walks);
      Wait(1);

      const Json look = Look();
      EXPECT_EQ(look["scene"], "Game");
      EXPECT_EQ(look["state"], "Prepare");
      EXPECT_EQ(look["loading"], false);
      EXPECT_EQ(look["board"]["progress"].AsFloat(), 1);
      EXPECT_FALSE(Scenes::IsLoaded("Menu"));
      // The tool has played other levels, but the player's saved level must stay untouched.
      EXPECT_EQ(Pref("level"), level);
    }
  }
}

TEST_F(ToolScenesTest, AToolReplacesAPausedLevelAndThenAnotherTool) {
  Boot(Json::Object({{"level", "2"}}));
  Tap("btnPause");
  WaitForPopup("PopupPause");
  // The range is far too long to finish, so this tool is still at work when the next one replaces
  // it.
  Open("AutoCheckLevel", 1, 1000);
  WaitForLines("Start check level 2-", 1);
  Open("AutoTestLevel", 2, 3);
  WaitForLines("Level is done", 2);
  Wait(2);

  // The first tool must have stopped and not gone on beside the second.
  EXPECT_EQ(Logged("Start check level 4"), 0);
  EXPECT_TRUE(Look()["popups"].Items().empty());
  EXPECT_EQ(Pref("level"), "2");
  EXPECT_THROW(Open("Menu", 1, 1), std::runtime_error);
}

TEST_F(ToolScenesTest, TheAutoTestRunsFromTheStartAndBesideTheMenu) {
  Start();
  Open("AutoTestLevel", 1, 2);
  WaitForLines("Level is done", 2);

  Boot(Json::Object({{"level", "30"}}));
  Open("AutoTestLevel", 9, 10);
  WaitForLines("Level is done", 4);
  EXPECT_TRUE(Scenes::IsLoaded("Menu"));
}

TEST_F(ToolScenesTest, TheCheckGoesOnPastEveryFailure) {
  BootWithFaultyLevels();
  Open("AutoCheckLevel", 1, 4);
  WaitForLines("Level can win", 1);

  const Lines errors = TakeErrors();
  // Level 1 and level 2 each give a message and its cause, and level 3 gives one line, which makes
  // 5.
  ASSERT_EQ(errors.size(), 5u);
  // The fourth entry is compared with itself, because its wording is left open; the line below
  // only asks that it names the file.
  EXPECT_EQ(errors, (Lines{"Level 1- can't load", "no such level", "Level 2-missing can't load",
                           errors[3], "Level can't win"}));
  EXPECT_TRUE(errors[3].contains("levels/missing.json"));
}

TEST_F(ToolScenesTest, TheAutoTestGivesUpALevelThatItCannotFinish) {
  BootWithFaultyLevels();
  // Levels 2 and 3 fail with two lines and one, and only level 4 is finished.
  Open("AutoTestLevel", 2, 4);
  WaitForLines("Level is done", 1);

  const Lines errors = TakeErrors();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors,
            (Lines{"Level missing can't load", errors[1], "Level buried can't be finished"}));
}

}  // namespace
}  // namespace boltara
