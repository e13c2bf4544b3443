/*
 * Presents at most one newly reached booster per call, then grants its bonus and runs the guided
 * use. CheckUnlockBooster takes the first kind that is still locked and whose level has been
 * reached. UnlockBooster saves the unlock once the popup has closed and before the bonus, so a
 * failure after that does not bring the popup back.
 */
#include "features/boosters/game_booster_unlocker.h"

#include "contracts/level_data.h"
#include "contracts/monetisation.h"
#include "engine/core/enum_name.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/node.h"
#include "features/boosters/booster_extension.h"
#include "features/boosters/game_booster_collector.h"
#include "features/boosters/game_booster_tutorial.h"
#include "features/boosters/ui/popup_booster_unlocked.h"
#include "ui/app.h"

namespace boltara {

Task<> GameBoosterUnlocker::CheckUnlockBooster() {
  const int level = ILevelPersistentDataService::Service().GetCurrentLevel();
  for (const eBoosterType type : EnumValues<eBoosterType>()) {
    if (type == eBoosterType::None || BoosterExtension::IsBoosterUnlocked(type)) continue;
    // With levelUnlock 5, level 4 is skipped here and level 5 gets through; from level 6 on,
    // IsBoosterUnlocked has already said yes.
    if (BoosterExtension::GetConfig(type).levelUnlock > level) continue;
    // A task of its own: if it fails, that is logged and the level starts all the same.
    co_await Run(UnlockBooster(type));
    break;
  }
}

Task<> GameBoosterUnlocker::UnlockBooster(eBoosterType type) {
  if (const auto popup = co_await App::ShowPopup<PopupBoosterUnlocked>(type))
    co_await popup->WaitForClose();
  BoosterExtension::SetBoosterUnlock(type, true);
  co_await GrantBonus(type);
  co_await IBoosterTutorial::Service().ShowTutorial(type);
}

Task<> GameBoosterUnlocker::GrantBonus(eBoosterType type) {
  constexpr double kSecondsAfterLanding = 0.2;
  shield->SetActive(true);
  // Runs when GrantBonus ends, also by an exception, so the shield is down before the tutorial
  // needs its tap.
  const ScopeExit lowerShield([node = shield] {
    if (node) node->SetActive(false);
  });
  // The guided use spends one.
  const int bonus = std::max(1, IBoosterBonusTut::Service().GetBoosterBonusTut());
  // A bonus set to 0 arrives as 1, which the tutorial uses up; a bonus of 3 leaves 2.
  co_await IBoosterCollector::Service().CollectBooster(type, bonus, "first_unlock");
  co_await Delay(kSecondsAfterLanding);
}

}  // namespace boltara
