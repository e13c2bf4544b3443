/*
 * Walks a range of levels and logs whether the ghost check finds that each can be won. Begin
 * unloads the menu scene before it starts the walk, and LoadLevel builds one level and returns the
 * verdict.
 */
#include "devtools/auto_check_level.h"

#include "board/contracts/view_services.h"
#include "contracts/scene_names.h"
#include "devtools/background_run.h"
#include "devtools/ghost_mode.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/helpers/scene_helpers.h"

namespace boltara {
namespace {

// A type of its own, so that Global keeps this range apart from the one AutoTestLevel uses.
struct CheckRange : LevelRange {};

constexpr float kTimeScale = 10;

}  // namespace

LevelRange& AutoCheckLevel::Range() { return Global<CheckRange>(); }

Task<> AutoCheckLevel::Begin() {
  co_await SceneExtension::UnloadScene(MENU_SCENE);
  StartCheckLevel();
  // StartCheckLevel launches the walk without waiting for it to end, so these settings apply
  // during it.
  Time::SetScale(kTimeScale);
  Global<BackgroundRun>().isAllowed = true;
}

Task<bool> AutoCheckLevel::LoadLevel(LevelConfig config) {
  co_await BuildLevel(config);
  IGameCamera::Service().ForceIntro();
  const bool canWin = co_await Services::Get<GhostMode>().CheckGhostClearDovez();
  canWin ? Log::Info("Level can win") : Log::Error("Level can't win");
  co_return canWin;
}

void AutoCheckLevel::LogStart(int number, const std::string& id) const {
  Log::Info("Start check level {}-{}", number, id);
}

void AutoCheckLevel::LogCannotLoad(int number, const std::string& id) const {
  Log::Error("Level {}-{} can't load", number, id);
}

}  // namespace boltara
