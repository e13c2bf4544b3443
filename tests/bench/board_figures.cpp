#include "bench/bench_game.h"
#include "bench/figures.h"
#include "board/level/level.h"
#include "board/obstacles/obstacle.h"
#include "contracts/level_collection.h"
#include "engine/physics/rigid_body.h"
#include "framework/services/services.h"

namespace boltara {
namespace {

double SwingingParts() {
  return static_cast<double>(std::ranges::count_if(
      Services::Get<Level>().Obstacles(),
      [](const Ref<Obstacle>& body) { return body->Rigidbody().Hinge() != nullptr; }));
}

// Plays the level that has just been built, in those frames, to its end or for so many frames.
Figures OwnWork(BenchGame& game, const FrameTimes& build, const std::string& line,
                const std::string& whose, size_t mostFrames = 10'000) {
  const auto screws = static_cast<double>(Services::Get<Level>().Screws().size());

  BusyPlayer player;
  FrameTimes play;
  play.first = game.Frames() + 1;
  double swinging = 0;
  while (!BusyPlayer::IsDone() && play.size() < mostFrames) {
    play.push_back(game.Step([&] { player.Act(); }));
    swinging = std::max(swinging, SwingingParts());
  }
  ListFrames(line, whose, "build", build);
  ListFrames(line, whose, "play", play);
  return {{"screws", screws},
          {"most_swinging", swinging},
          {"worst_build_step_ms", build.Percentile(1)},
          {"median_ms", play.Percentile(0.5)},
          {"p99_ms", play.Percentile(0.99)}};
}

Figures LargestLevel() {
  BenchGame game;
  return OwnWork(game, game.PlayLargestLevel(), "LargestLevel", "largest");
}

Figures SwingingBoard() {
  BenchGame game;
  return OwnWork(game, game.PlaySwingingBoard(), "SwingingBoard", "swinging_board");
}

// The boards differ in size alone, so that the figure shows what grows faster than the board. Both
// are played to their end, so that each median is that of a board half taken apart.
Figures Growth() {
  constexpr size_t kWholeBoard = 40'000;
  BenchGame game;
  const Figures small =
      OwnWork(game, game.PlaySwingingBoard(), "Growth", "swinging_board", kWholeBoard);
  const Figures large =
      OwnWork(game, game.PlayThousandScrews(), "Growth", "thousand_screws", kWholeBoard);
  return {{"screws", large.at("screws")},
          {"most_swinging", large.at("most_swinging")},
          {"worst_build_step_ms",
           std::max(small.at("worst_build_step_ms"), large.at("worst_build_step_ms"))},
          {"worst_build_step_300_ms", small.at("worst_build_step_ms")},
          {"median_300_ms", small.at("median_ms")},
          {"median_ms", large.at("median_ms")},
          {"p99_ms", large.at("p99_ms")},
          {"growth", large.at("median_ms") / small.at("median_ms")}};
}

Figures Home() {
  constexpr int kFrames = 600;
  BenchGame game;
  FrameTimes frames;
  frames.first = game.Frames() + 1;
  for (int i = 0; i < kFrames; ++i) frames.push_back(game.Step());
  ListFrames("Home", "home", "idle", frames);
  return {{"event_buttons", static_cast<double>(BenchGame::EventButtons().size())},
          {"median_ms", frames.Percentile(0.5)},
          {"p99_ms", frames.Percentile(0.99)}};
}

Worst EveryLevel() {
  BenchGame game;
  Worst worst;
  for (const std::string& level : BenchGame::FixedLevels()) {
    worst.Add(level, OwnWork(game, game.Play(level), "EveryLevel", level));
  }
  return worst;
}

// A line that builds a board, which must say how long the worst frame of its builds was.
void AddBuildingLine(const std::string& name, std::function<Worst()> measure) {
  AddWorstFigures(name, [name, measure = std::move(measure)] {
    Worst worst = measure();
    if (!worst.figures.contains("worst_build_step_ms")) {
      throw std::logic_error(name + " gives no worst frame of its builds");
    }
    return worst;
  });
}

void AddBuildingLine(const std::string& name, std::function<Figures()> measure) {
  AddBuildingLine(
      name, std::function<Worst()>([measure = std::move(measure)] { return Worst{measure()}; }));
}

}  // namespace

void AddBoardFigures() {
  AddBuildingLine("OwnWork/LargestLevel", LargestLevel);
  AddBuildingLine("OwnWork/SwingingBoard", SwingingBoard);
  AddBuildingLine("OwnWork/Growth", Growth);
  AddFigures("OwnWork/Home", Home);
  AddBuildingLine("OwnWork/EveryLevel", EveryLevel);
}

}  // namespace boltara
