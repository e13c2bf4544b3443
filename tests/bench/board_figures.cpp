#include "bench/bench_game.h"
#include "bench/figures.h"
#include "board/level/level.h"
#include "board/obstacles/obstacle.h"
#include "contracts/level_collection.h"
#include "engine/physics/rigid_body.h"
#include "framework/services/services.h"

namespace boltara {
namespace {

using Opening = FrameTimes (BenchGame::*)();

constexpr glm::ivec2 kHalfSize{540, 1170};

double SwingingParts() {
  return static_cast<double>(std::ranges::count_if(
      Services::Get<Level>().Obstacles(),
      [](const Ref<Obstacle>& body) { return body->Rigidbody().Hinge() != nullptr; }));
}

Figures OwnWork(Opening open) {
  constexpr size_t kMostFrames = 10'000;
  BenchGame game;
  const FrameTimes build = (game.*open)();
  const auto screws = static_cast<double>(Services::Get<Level>().Screws().size());

  BusyPlayer player;
  FrameTimes play;
  double swinging = 0;
  while (!BusyPlayer::IsDone() && play.size() < kMostFrames) {
    play.push_back(game.Step([&] { player.Act(); }));
    swinging = std::max(swinging, SwingingParts());
  }
  return {{"screws", screws},
          {"most_swinging", swinging},
          {"worst_build_step_ms", build.Percentile(1)},
          {"median_ms", play.Percentile(0.5)},
          {"p99_ms", play.Percentile(0.99)}};
}

Figures BuildEveryLevel() {
  BenchGame game;
  FrameTimes worst;
  for (const LevelConfig& level : ILevelDatabase::Service().GetLevels()) {
    worst.push_back(game.Play(level.levelTemplate).Percentile(1));
  }
  const auto slowest = std::ranges::max_element(worst) - worst.begin() + 1;
  return {{"median_ms", worst.Percentile(0.5)},
          {"worst_ms", worst.Percentile(1)},
          {"worst_level", static_cast<double>(slowest)}};
}

Figures Draw(BenchGame& game, const Action& beforeFrame) {
  // The first frames compile the shaders and fill the atlas.
  constexpr int kWarmUpFrames = 20, kFrames = 120;
  FrameTimes times;
  int drawCalls = 0;
  for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
    Call(beforeFrame);
    const double milliseconds = game.StepAndDraw();
    if (frame >= kWarmUpFrames) times.push_back(milliseconds);
    drawCalls = std::max(drawCalls, game.DrawCalls());
  }
  return {{"median_ms", times.Percentile(0.5)}, {"most_draw_calls", drawCalls}};
}

Figures DrawLevel(Opening open) {
  BenchGame game(kHalfSize);
  (game.*open)();
  BusyPlayer player;
  return Draw(game, [&] { player.Act(); });
}

}  // namespace

void AddBoardFigures() {
  const std::pair<std::string, Opening> boards[] = {
      {"LargestLevel", &BenchGame::PlayLargestLevel},
      {"SwingingBoard", &BenchGame::PlaySwingingBoard}};
  for (const auto& [name, open] : boards) AddFigures("OwnWork/" + name, std::bind(OwnWork, open));
  AddFigures("WorstBuildStep/EveryLevel", BuildEveryLevel);
  for (const auto& [name, open] : boards)
    AddFigures("WholeFrame/" + name, std::bind(DrawLevel, open));
  AddFigures("WholeFrame/Home", [] {
    BenchGame game(kHalfSize);
    return Draw(game, {});
  });
}

}  // namespace boltara
