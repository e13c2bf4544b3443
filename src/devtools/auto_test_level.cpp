/*
 * Plays each level of a range to its end to find out whether it can be finished. LoadLevel sets up
 * the level, its boxes and the camera, then PlayToTheEnd turns the board and asks AutoPlay for
 * moves, calling MakeRoom whenever there is none.
 */
#include "devtools/auto_test_level.h"

#include "board/contracts/box_services.h"
#include "board/contracts/view_services.h"
#include "board/level/level.h"
#include "contracts/board_tools.h"
#include "contracts/level_progress.h"
#include "devtools/auto_play.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/physics/physics.h"

namespace boltara {
namespace {

struct TestRange : LevelRange {};

constexpr int kNoLevelNumber = -1;
constexpr float kFixedStep = 0.005f;
constexpr float kSpin = 100;
// Half a minute of turning the board without a screw to take.
constexpr int kMostIdlePasses = 600;

// Starts at (1, 1), whose length of about 1.41 forces a first draw, and draws again until the
// point is within 1 of the origin. The result is therefore at most 100 long.
Vec2 RandomSpin() {
  Vec2 point(1);
  while (glm::length(point) > 1) point = {SharedRng().Value(), SharedRng().Value()};
  return point * kSpin;
}

}  // namespace

LevelRange& AutoTestLevel::Range() { return Global<TestRange>(); }

Task<bool> AutoTestLevel::LoadLevel(LevelConfig config) {
  const Ref<Level> level = co_await BuildLevel(config);
  IBoxCreatorService::Service().SetLevel(*level, kNoLevelNumber);
  co_await IBoxCreatorService::Service().StartCreateBox();
  IGameCamera::Service().ForceIntro();
  IFastModeService::Service().SetIsFastMode(true);
  // PlayToTheEnd calls the bot's moves itself, so this check can't be left to the bot's own
  // update, which does nothing while auto play is off.
  Services::Get<AutoPlay>().CheckLevel();
  Physics::SetFixedStep(kFixedStep);

  const bool isDone = co_await PlayToTheEnd();
  isDone ? Log::Info("Level is done") : Log::Error("Level {} can't be finished", config.GetId());
  co_await NextFrame();
  co_return isDone;
}

Task<bool> AutoTestLevel::PlayToTheEnd() {
  const Ref<AutoPlay> bot = Services::Get<AutoPlay>();
  const Ref<ILevelProgress> progress = Services::Get<ILevelProgress>();
  // An idle pass waits three frames: after the turn, after MakeRoom and here. 600 of them are 1800
  // frames, or 30 seconds at 60 frames a second. Any move sets the count back to 0.
  for (int idlePasses = 0; progress->GetLevelProgress() < 1; co_await NextFrame()) {
    if (idlePasses == kMostIdlePasses) co_return false;
    IRotateService::Service().Rotate(RandomSpin());
    co_await NextFrame();
    // A move into a box is tried first; only when there is none may a screw be parked.
    if (bot->TryMoveDovez() || bot->MoveRandomDovez0Point()) {
      idlePasses = 0;
    } else {
      ++idlePasses;
      MakeRoom();
      co_await NextFrame();
    }
  }
  co_return true;
}

// Adds boxes until all are unlocked, and only then sweeps. The sweep is started, not awaited.
void AutoTestLevel::MakeRoom() {
  IBoxCreatorService& boxes = IBoxCreatorService::Service();
  if (boxes.IsFullBoxUnlocked()) {
    Run(IHolesTempService::Service().CleanBroom(Vec2(0)));
  } else {
    boxes.AddMoreBox();
  }
}

void AutoTestLevel::LogStart(int number, const std::string&) const {
  Log::Info("Start check level {}", number);
}

void AutoTestLevel::LogCannotLoad(int, const std::string& id) const {
  Log::Error("Level {} can't load", id);
}

}  // namespace boltara
