#include "bench/bench_game.h"
#include "bench/figures.h"
#include "driver/look.h"
#include "engine/core/time.h"
#include "session/game_session.h"

namespace boltara {
namespace {

constexpr int kMostFrames = 60 * Time::kMaxFrameRate;

bool CanTapAScrew() {
  const Json board = DescribeGame()["board"];
  return !board.IsNull() && std::ranges::any_of(board["screws"].Items(), [](const Json& screw) {
    return screw["tappable"].AsBool();
  });
}

// Frames, as seconds at the game's rate, and this thread's processor time, until the player can
// take a screw.
Figures UntilATap(GameSession& game, const std::string& prefix) {
  const double start = ThreadMilliseconds();
  int frames = 0;
  for (; !CanTapAScrew(); ++frames) {
    if (frames == kMostFrames) throw std::runtime_error("no screw can be taken");
    game.driver->Step();
  }
  return {{prefix + "_s", static_cast<double>(frames) / Time::kMaxFrameRate},
          {prefix + "_work_ms", ThreadMilliseconds() - start}};
}

Figures StartToFirstTap() {
  GameSession game;
  game.Start();
  return UntilATap(game, "start_to_tap");
}

// From the first level, below the one from which a won level leads home.
Figures NextToFirstTap() {
  GameSession game;
  game.Boot();
  game.PlayToWin();
  game.Tap("claimButton", "PopupWin");
  return UntilATap(game, "next_to_tap");
}

}  // namespace

void AddFlowFigures() {
  AddFigures("Flow/StartToFirstTap", StartToFirstTap);
  AddFigures("Flow/NextToFirstTap", NextToFirstTap);
}

}  // namespace boltara
