/*
 * Runs the game on a virtual clock: Finish takes a task, then moves the clock on and steps the
 * engine until the task is done. The constructor boots the game and lets a tool take over. After
 * that, a check or an auto-test runs in the scene of its tool, while the play methods open the
 * level in the game scene and hand it to a player type. The task's result or its exception comes
 * back through Finish.
 */
#include "playtest/session.h"

#include "app/features.h"
#include "board/contracts/view_services.h"
#include "board/level/level.h"
#include "board/level/level_loader.h"
#include "contracts/board_tools.h"
#include "contracts/global_data.h"
#include "contracts/level_data.h"
#include "contracts/scene_names.h"
#include "devtools/auto_check_level.h"
#include "devtools/auto_test_level.h"
#include "devtools/tool_scenes.h"
#include "engine/assets/assets.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "features/level_flow/level_opening.h"

namespace boltara {
namespace {

constexpr double kFrame = 1.0 / 60;
// The longest that the engine takes in one step. The physics still moves in its own small ones.
constexpr double kLongFrame = 0.1;
// Errors are collected and reported once, not printed for every seed.
constexpr LogLevel kAboveEveryLevel{std::to_underlying(LogLevel::Error) + 1};
// A cap on a game that does not end: 200,000 frames of 0.1 s make about five and a half hours of
// game time.
constexpr int kMostFrames = 200'000;

// Finish needs a value to hand back, so a task without one is wrapped to give true.
Task<bool> TakeOver() {
  co_await ToolScenes::TakeOver();
  co_return true;
}

// The level opens as it does in the game, with the short intro.
template <class Player, class Outcome>
Task<Outcome> OpenAndPlay(const LevelFile* file) {
  // The level file is held by pointer across many frames, so it must stay alive until the task is
  // over.
  co_await LevelWalk::LoadSceneGame();
  co_await NextFrame();
  Level& level = InstantiateLevel(*Scenes::Root(GAME_SCENE), *file);
  co_await LevelOpening::Build(level);
  co_await LevelOpening::PlayShortIntro();
  level.StartGame();
  IFastModeService::Service().SetIsFastMode(true);
  Player player(level, NewRng());
  co_return co_await player.Play();
}

}  // namespace

template <class T>
T Session::Finish(Task<T> task, double secondsPerFrame) {
  std::optional<T> result;
  std::exception_ptr error;
  const auto collect = [&]() -> Task<> {
    try {
      result = co_await task;
    } catch (const std::exception&) {
      error = std::current_exception();
    }
  };
  const Task<> running = collect();
  for (int frame = 0; !running.IsDone() && frame < kMostFrames; ++frame) {
    _clock.Advance(secondsPerFrame);
    _engine.Step();
  }
  // The error comes first, because a task that threw has no result either and would pass for one
  // that ran out of frames.
  if (error) std::rethrow_exception(error);
  if (!result) throw std::runtime_error("the game came to no end");
  return *result;
}

Session::Session(const std::string& assets, std::uint64_t seed)
    : _clock(DateTime(2026, 3, 7, 10, 0, 0, DateTimeKind::Utc).Ticks()), _engine(_clock, seed) {
  Log::PrintFrom(kAboveEveryLevel);
  // Subscribed before the assets and scenes are loaded, so that errors during the start are
  // collected too.
  Log::OnLine().Subscribe(*this, [this](LogLevel level, const std::string& text) {
    if (level == LogLevel::Error) _errors.push_back(text);
  });
  Assets::SetRoot(assets);
  Input::Start();
  Screen::Resize(1080, 2340);
  InstallFeatures();
  Scenes::Load(BOOT_SCENE);
  Finish(TakeOver(), kLongFrame);
}

template <class Walk>
bool Session::RunTool(const LevelConfig& level) {
  // The range is emptied, from 1 to 0, before the scene loads, so that the level to run is the one
  // passed to LoadLevel.
  Walk::Range() = {.LevelFrom = 1, .LevelTo = 0};
  Walk* walk = Scenes::Load(Walk::kScene).template Get<Walk>();
  // A second takes 60 steps here, against 10 for the players with their long frames.
  return Finish(walk->LoadLevel(level), kFrame);
}

bool Session::RunSolvabilityCheck(const LevelConfig& level) {
  return RunTool<AutoCheckLevel>(level);
}

bool Session::RunAutoTest(const LevelConfig& level) { return RunTool<AutoTestLevel>(level); }

GameResult Session::PlayHonestly(const LevelFile& level, int number) {
  // The number must be in place before the task starts, since the level is opened within it.
  ILevelPersistentDataService::Service().SetLevel(number);
  GlobalData::SetPlayingLevel(number);
  return Finish(OpenAndPlay<TestPlayer, GameResult>(&level), kLongFrame);
}

SidewaysResult Session::PlaySideways(const LevelFile& level, int number) {
  ILevelPersistentDataService::Service().SetLevel(number);
  GlobalData::SetPlayingLevel(number);
  return Finish(OpenAndPlay<SidewaysPlayer, SidewaysResult>(&level), kLongFrame);
}

}  // namespace boltara
