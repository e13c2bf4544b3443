/*
 * Runs the ghost check and the auto player on real boards and counts passes, frames and moves
 * exactly. The tools sit in the scene that is kept alive, so they outlast a level and can go on
 * with the next. Results are read from the level's progress, the temp row and the stored verdict.
 */
#include "devtools/auto_play.h"
#include "devtools/fast_mode.h"
#include "devtools/ghost_mode.h"
#include "support/board_test.h"

namespace boltara {
namespace {

class LevelBotsTest : public OneColorBoardTest {
 protected:
  // Three screws under a lid that no screw holds.
  void BuildCoveredWall() {
    Build([this](Node& node) {
      Wall(3)(node);
      lid = AddPart(*node.Get<Level>(), {0, 0, -0.5f}, {5, 5, 0.3f});
    });
    level->StartGame();
  }

  void StartCheck() {
    verdict.reset();
    // The first pass runs inside this call, so a verdict can be there before any frame is stepped.
    ghost.Run([this]() -> Task<> { verdict = co_await ghost.CheckGhostClearDovez(); });
  }

  Node& tools = Scenes::KeepAlive().AddChild("Tools");
  GhostMode& ghost = tools.Add<GhostMode>();
  AutoPlay& bot = tools.Add<AutoPlay>();
  Ref<Node> lid;
  std::optional<bool> verdict;
};

TEST_F(LevelBotsTest, TheGhostCheckCountsItsLastPassAndNoMore) {
  for (const int coveredPasses : {GhostMode::kMostPasses - 1, GhostMode::kMostPasses}) {
    BuildCoveredWall();
    StartCheck();
    // One pass has already run, so N-1 frames make N covered passes. One below the limit, a last
    // pass still finds the lid gone; at the limit none is left.
    Step(coveredPasses - 1);
    EXPECT_EQ(Progress().GetLevelProgress(), 0);
    lid->SetActive(false);
    Step(2);
    const bool isInTime = coveredPasses < GhostMode::kMostPasses;
    // An empty verdict equals neither true nor false, so an unfinished check fails too.
    EXPECT_EQ(verdict, isInTime);
    EXPECT_EQ(Progress().GetLevelProgress(), isInTime ? 1 : 0);
  }
}

TEST_F(LevelBotsTest, WithoutALevelTheyDoNothing) {
  StartCheck();
  EXPECT_EQ(verdict, false);
  bot.ToggleAutoPlay();
  Step(20);
  EXPECT_FALSE(bot.TryMoveDovez());
  EXPECT_FALSE(bot.MoveRandomDovez0Point());
}

TEST_F(LevelBotsTest, AutoPlayMovesEveryTenthFrameAndFollowsToTheNextLevel) {
  Services::Set<IFastModeService>(tools.Add<FastMode>()).ToggleFastMode();
  Play(Wall(12));
  bot.ToggleAutoPlay();
  Step(60);
  EXPECT_EQ(Progress().CurrentDovez(), 6);

  Play(Wall(9));
  // The bot is not switched on again: 90 frames give nine moves, one for each screw.
  Step(90);
  EXPECT_EQ(Progress().GetLevelProgress(), 1);
}

TEST_F(LevelBotsTest, OnlyTheFallbackMoveParksAScrew) {
  using enum eColorType;
  Play(Wall(9), {Red, Red, Red, Blue, Blue, Blue, Green, Green, Green});
  bot.CheckLevel();
  int moves = 0;
  while (bot.TryMoveDovez()) ++moves;
  // Six of nine go. The other three could only be parked, which TryMoveDovez leaves to the
  // fallback.
  EXPECT_EQ(moves, 6);
  EXPECT_EQ(TempRow().GetHolesContainDovezCount(), 0);
  EXPECT_TRUE(bot.MoveRandomDovez0Point());
  EXPECT_EQ(TempRow().GetHolesContainDovezCount(), 1);
}

}  // namespace
}  // namespace boltara
