/*
 * Times whole frames, drawing included, at half the default width and height, and measures the GL
 * memory at the default size. Draw does the timing for the WholeFrame entries; the functions
 * around it bring a game to the wanted state and hand over its driver. Boards are played while
 * they are drawn, whereas the home, pause and gallery screens are left alone.
 */
#include "bench/bench_game.h"
#include "bench/figures.h"
#include "contracts/level_collection.h"
#include "engine/canvas/atlas.h"
#include "engine/core/callback.h"
#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/render/gpu_memory.h"
#include "gallery/gallery_scenes.h"
#include "session/game_session.h"

namespace boltara {
namespace {

using Opening = FrameTimes (BenchGame::*)();

constexpr glm::ivec2 kHalfSize{540, 1170};
// For one board or screen, and for each of many.
constexpr int kFrames = 120, kFewFrames = 9;

// Medians. The processor times tell what a frame costs even on a busy machine.
Figures Draw(Driver& driver, int frames, const Action& beforeFrame = {}) {
  // Stays outside the timed loop, or this first-time work would land in the first frame's times.
  driver.GetRenderer().Capture();  // Compiles the shaders and fills the atlas.
  const SystemClock clock;
  FrameTimes wall, gameThread, otherThreads;
  int drawCalls = 0;
  for (int frame = 0; frame < frames; ++frame) {
    const double start = clock.SteadySeconds();
    const double thread = ThreadMilliseconds(), process = ProcessMilliseconds();
    Call(beforeFrame);
    driver.Step(true);
    wall.push_back((clock.SteadySeconds() - start) * 1e3);
    gameThread.push_back(ThreadMilliseconds() - thread);
    // The process time includes this thread's: 9 ms for the process and 6 ms for this thread leave
    // 3 ms for the others.
    otherThreads.push_back(ProcessMilliseconds() - process - gameThread.back());
    // The highest count of any frame, unlike the times, which are medians.
    drawCalls = std::max(drawCalls, driver.GetRenderer().DrawCalls());
  }
  return {{"median_ms", wall.Percentile(0.5)},
          {"game_thread_ms", gameThread.Percentile(0.5)},
          {"other_threads_ms", otherThreads.Percentile(0.5)},
          {"draw_calls", drawCalls}};
}

Figures DrawPlay(BenchGame& game, int frames) {
  BusyPlayer player;
  return Draw(game.GetDriver(), frames, [&] { player.Act(); });
}

// The frames that the opening returns are dropped, so the building of the board is not part of the
// figures.
Figures DrawBoard(Opening open) {
  BenchGame game(kHalfSize);
  (game.*open)();
  return DrawPlay(game, kFrames);
}

// The temporary game lives until the whole expression has been evaluated, so the driver stays
// valid while Draw runs.
Figures DrawHome() { return Draw(BenchGame(kHalfSize).GetDriver(), kFrames); }

Figures DrawPause() {
  BenchGame game(kHalfSize);
  game.PlayLargestLevel();
  // Tap lets a second pass after the press, which keeps the opening of the pause screen out of the
  // measured frames.
  game.Tap("btnPause");
  return Draw(game.GetDriver(), kFrames);
}

// One game serves all levels, each of which replaces the one before. Few frames are enough here,
// as the highest median among the levels is what counts.
Worst DrawEveryLevel() {
  BenchGame game(kHalfSize);
  Worst worst;
  for (const LevelConfig& level : ILevelDatabase::Service().GetLevels()) {
    game.Play(level.levelTemplate);
    worst.Add(level.levelTemplate, DrawPlay(game, kFewFrames));
  }
  return worst;
}

Worst DrawEveryScreen() {
  Worst worst;
  for (const GalleryScene& scene : GalleryScenes()) {
    // A new session for each scene, so that nothing a scene has opened or spent reaches the next.
    // The size must be set before Reach, which starts the game.
    GameSession game;
    game.options.size = kHalfSize;
    scene.Reach(game);
    game.Wait(scene.seconds);
    worst.Add(scene.name, Draw(*game.driver, kFewFrames));
  }
  return worst;
}

// The game's own GL objects at the reference size, at their largest over the home screen, its shop
// and the largest level in play.
Figures DrawingMemory() {
  constexpr double kMegabyte = 1024 * 1024;
  BenchGame game;
  GpuMemory most;
  int pages = 0;
  const auto draw = [&](const Action& beforeFrame = {}) {
    for (int frame = 0; frame < kFewFrames; ++frame) {
      Call(beforeFrame);
      game.GetDriver().Step(true);
      const GpuMemory& now = GpuMemory::InUse();
      // Each kind keeps its own peak, and the peaks may come from different frames. Textures of 40
      // with buffers of 5, then 30 with 8, give 40 + 8 = 48 as own_mb, though no frame held more
      // than 45.
      most = {std::max(most.textures, now.textures), std::max(most.buffers, now.buffers),
              std::max(most.surfaces, now.surfaces)};
      pages = std::max(pages, Global<Atlas>().PagesInUse());
    }
  };
  // The three calls share the same peaks, so the order matters only for getting there: the shop
  // button is tapped while the home screen is still up.
  draw();
  game.Tap("btnShop");
  draw();
  game.PlayLargestLevel();
  BusyPlayer player;
  draw([&] { player.Act(); });
  const auto megabytes = [&](std::size_t bytes) { return static_cast<double>(bytes) / kMegabyte; };
  // The surfaces stand in for the window, so they have a figure of their own and are left out of
  // own_mb.
  return {{"own_mb", megabytes(most.textures + most.buffers)},
          {"textures_mb", megabytes(most.textures)},
          {"buffers_mb", megabytes(most.buffers)},
          {"atlas_pages_used", pages},
          {"window_stand_in_mb", megabytes(most.surfaces)}};
}

}  // namespace

void AddFrameFigures() {
  // Binding the opening gives the function without parameters that AddFigures takes.
  AddFigures("WholeFrame/LargestLevel", std::bind(DrawBoard, &BenchGame::PlayLargestLevel));
  AddFigures("WholeFrame/SwingingBoard", std::bind(DrawBoard, &BenchGame::PlaySwingingBoard));
  AddFigures("WholeFrame/PausedLargestLevel", DrawPause);
  AddFigures("WholeFrame/Home", DrawHome);
  AddWorstFigures("WholeFrame/EveryLevel", DrawEveryLevel);
  AddWorstFigures("WholeFrame/EveryScreen", DrawEveryScreen);
  AddFigures("DrawingMemory", DrawingMemory);
}

}  // namespace boltara
