#include "features/daily_challenge/install.h"

#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/scene/scenes.h"
#include "features/daily_challenge/daily_challenge_config.h"
#include "features/daily_challenge/daily_challenge_manager.h"
#include "features/daily_challenge/daily_challenge_popups.h"
#include "features/daily_challenge/daily_level_difficulty.h"
#include "features/daily_challenge/daily_level_provider.h"
#include "features/daily_challenge/ui/daily_layouts.h"
#include "features/level_flow/ui/popup_win.h"
#include "framework/config/configs.h"
#include "framework/config/remote_config_data.h"
#include "framework/showcase/showcase.h"
#include "framework/slots/slots.h"
#include "ui/popups/popups.h"

namespace boltara::DailyChallenge {

void Install() {
  Configs::Declare<DailyChallengeConfig, IDailyChallengeConfig>(DailyChallengeConfig::CONFIG_NAME);
  Configs::Declare<DailyChallengeLevelProvider, IDailyChallengeLevelProvider>(
      DailyChallengeLevelProvider::CONFIG_NAME);
  Configs::Declare<DailyChallengeLevelDiffProvider, IDailyChallengeLevelDiffProvider>(
      DailyChallengeLevelDiffProvider::CONFIG_NAME);
  Configs::Declare<ScriptableDailyChallenge>(ScriptableDailyChallenge::FILE_NAME);
  RemoteBindings::Add(ScriptableDailyChallenge::kRemoteKey, ScriptableDailyChallenge::FILE_NAME);
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    auto& manager = scene.AddChild("DailyChallenge").Add<DailyChallengeManager>();
    manager.remote = &Configs::Get<ScriptableDailyChallenge>(ScriptableDailyChallenge::FILE_NAME);
    Services::Set<IDailyChallengeService, IDailyChallengeStreakProvider>(manager);
  });
  Scenes::Add(DAILY_CHALLENGE_SCENE, BuildDailyScene);
  Slots::Add(kDailyPageSlot, BuildDailyPage);

  Popups::Add<PopupWin>(BuildWin, kPopupWinDailyChallenge);
  Popups::Add<PopupLoseDailyChallenge>(BuildLoseDailyChallenge, "PopupLoseDailyChallenge");
}

void AddToShowcase(Showcase& showcase) {
  showcase.quiet.emplace(ScriptableDailyChallenge::FILE_NAME, "False");
}

}  // namespace boltara::DailyChallenge
