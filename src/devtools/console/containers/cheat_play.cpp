/*
 * Lets a tester send a range of levels to a tool scene, drive the bots or end the running level,
 * and add boosters. A typed range is kept as text and parsed when a button is pressed, then
 * written into the tool's LevelRange before its scene opens. The bots and the running level are
 * looked up at each press, and a press that finds none has no effect on the game.
 */
#include "devtools/console/containers/cheat_play.h"

#include "contracts/boosters.h"
#include "contracts/game_controller.h"
#include "contracts/game_state.h"
#include "contracts/level_data.h"
#include "devtools/auto_check_level.h"
#include "devtools/auto_play.h"
#include "devtools/auto_test_level.h"
#include "devtools/dev_scene/dev_scene_auto_play.h"
#include "devtools/fast_mode.h"
#include "devtools/ghost_mode.h"
#include "devtools/tool_scenes.h"
#include "engine/core/global.h"

namespace boltara {
namespace {

constexpr const char* kBoosterPlacement = "cheat";

// A type of its own for the global slot, so that the choice is kept apart from any other global of
// the bare enumeration.
struct BoosterChoice {
  eBoosterType type = eBoosterType::None;
};

// Null at home and between levels.
IGameController* RunningLevel() {
  // A controller alone is not enough: in any state but Playing the result is null, so Win and Lose
  // do not reach a level that has already ended.
  IGameController* game = IGameController::TryGet();
  return game && game->State() == GameState::Playing ? game : nullptr;
}

}  // namespace

// "120-150" gives 120 and 150. Text with no dash gives nothing, and so does "120 - 150", because
// ParseInteger refuses the spaces. In "-5-10" the first dash is taken as the separator, which
// leaves an empty first number, so negative levels cannot be entered.
std::optional<std::pair<int, int>> CheatAutoTest::ParseRange(const std::string& text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string::npos) return std::nullopt;
  // A second dash ends the second number and the rest is ignored: in "120-150-9" the dashes are at
  // 3 and 7, so three characters are read and the result is still 120 and 150.
  const std::size_t next = text.find('-', dash + 1);
  const std::string_view view(text);
  int from = 0;
  int to = 0;
  if (!ParseInteger(view.substr(0, dash), from)) return std::nullopt;
  if (!ParseInteger(view.substr(dash + 1, next == std::string::npos ? next : next - dash - 1),
                    to)) {
    return std::nullopt;
  }
  return std::pair(from, to);
}

void CheatAutoTest::Start(const std::string& scene) const {
  const auto range = ParseRange(_checkLevelData);
  // Text that does not parse changes nothing and leaves the console open, so it can be corrected.
  if (!range) return;
  // A reference to the tool's own range, filled before Open so that both limits are in place when
  // the scene starts.
  LevelRange& tool = ToolScenes::RangeOf(scene);
  tool.LevelFrom = range->first;
  tool.LevelTo = range->second;
  Services::Get<ToolScenes>().Open(scene);
  HideOptions();
}

CheatAutoTest::CheatAutoTest() {
  SetEntries(
      OptionList(CheatCategory)
          .Text(
              "CheckLevelData", [this] { return _checkLevelData; },
              [this](std::string text) { SetField(_checkLevelData, text, "CheckLevelData"); })
          .Button("CheckLevel", [this] { Start(AutoCheckLevel::kScene); })
          .Button("TestLevel", [this] { Start(AutoTestLevel::kScene); })
          // The developer scene plays the level that the player is on.
          .Button("DevScene", [] {
            Services::Get<ToolScenes>().OpenOnLevel(
                DevSceneAutoPlay::kScene, ILevelPersistentDataService::Service().GetCurrentLevel());
            HideOptions();
          }));
}

CheatGameplay::CheatGameplay() {
  SetEntries(OptionList(CheatCategory)
                 .Button("ToggleFastMode",
                         [] {
                           if (auto* fast = IFastModeService::TryGet()) fast->ToggleFastMode();
                         })
                 .Button("ToggleAutoPlay",
                         [] {
                           if (auto* bot = Services::TryGet<AutoPlay>()) bot->ToggleAutoPlay();
                         })
                 .Button("ToggleGhostMode",
                         [] {
                           if (auto* ghost = Services::TryGet<GhostMode>()) {
                             // The check is made at the press, and its result is what Run works
                             // on.
                             ghost->Run(ghost->CheckGhostClearDovez());
                           }
                         })
                 .Button("Win",
                         [] {
                           // The console closes whether or not a level was running.
                           if (IGameController* game = RunningLevel()) game->Win();
                           HideOptions();
                         })
                 .Button("Lose", [] {
                   if (IGameController* game = RunningLevel()) game->Die();
                   HideOptions();
                 }));
}

CheatGameResources::CheatGameResources() {
  // Returns a reference to the global slot, so the getter, the setter and the button share one
  // choice, and none of them depends on this container staying alive.
  const auto selected = [] -> eBoosterType& { return Global<BoosterChoice>().type; };
  SetEntries(OptionList(CheatCategory)
                 .Enumeration<eBoosterType>(
                     "SelectBoosterType", [=] { return selected(); },
                     [=](eBoosterType type) { selected() = type; })
                 .Button("Add10Booster", [=] {
                   IBoosterPersistentData::Service().AddBoosterAmount(selected(), kBoosterAmount,
                                                                      kBoosterPlacement);
                 }));
}

}  // namespace boltara
