/*
 * Registers the booster feature with the framework. Install declares the config, creates the
 * services that are not tied to a scene, and hands over the builders for scenes, bar and popups.
 * BuildScene and BuildUnlocking later add the components to a scene that is being built and set
 * them as services under their interfaces.
 */
#include "features/boosters/install.h"

#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/scene/scenes.h"
#include "features/boosters/game_booster_collector.h"
#include "features/boosters/game_booster_config.h"
#include "features/boosters/game_booster_controller.h"
#include "features/boosters/game_booster_tutorial.h"
#include "features/boosters/game_booster_unlocker.h"
#include "features/boosters/persistent_data_booster.h"
#include "features/boosters/tools/booster_visuals.h"
#include "features/boosters/tools/hammer.h"
#include "features/boosters/ui/booster_layouts.h"
#include "features/boosters/ui/popup_booster_unlocked.h"
#include "features/boosters/ui/purchase_popups.h"
#include "framework/slots/slots.h"
#include "ui/app.h"

namespace boltara::Boosters {

namespace {

class AddBoxOffer : public IAddBoxOffer {
 public:
  void ShowPopupAddBox(Action onClaim) override { App::OpenPopup<PopupAddBox>(std::move(onClaim)); }
};

// Boosters unlock only in the normal levels.
void BuildUnlocking(Node& scene) {
  Node& node = scene.AddChild("BoosterUnlocking");
  BuildBoosterUnlocker(Services::Set<IBoosterUnlocker>(node.Add<GameBoosterUnlocker>()));
  BuildBoosterTutorial(Services::Set<IBoosterTutorial>(node.Add<GameBoosterTutorial>()));
}

}  // namespace

// Controller and collector share one child node of the scene.
void BuildScene(Node& scene) {
  Node& node = scene.AddChild("Boosters");
  Services::Set<IBoosterService>(node.Add<GameBoosterController>()).hammer = CreateHammer(node);
  BuildBoosterCollector(Services::Set<IBoosterCollector>(node.Add<GameBoosterCollector>()));
}

void Install() {
  GameBoosterConfig::Declare();
  // BoosterExtension and PendingBoosters reach the stock through this service, so it must exist
  // before the pending grants are credited at the first scene.
  Services::Create<PersistentDataBooster, IBoosterPersistentData>();
  Services::Create<BoosterVisuals, IBoosterVisuals>();
  Services::Create<AddBoxOffer, IAddBoxOffer>();

  // The bar is built through a slot and not in BuildScene, although the controller made there
  // needs a BoosterBar.
  Slots::Add(kBoosterBarSlot, BuildBoosterBar);
  for (const char* scene : kLevelScenes) Scenes::Add(scene, BuildScene);
  Scenes::Add(GAME_SCENE, BuildUnlocking);
  // What was still in the air when the last run was cut off.
  Scenes::OnFirstSceneLoaded().Subscribe(Scenes::KeepAlive(), PendingBoosters::CreditAll);

  // The controller opens PopupBooster, AddBoxOffer opens PopupAddBox and the unlocker shows
  // PopupBoosterUnlocked.
  Popups::Add<PopupBooster>(BuildPopupBooster);
  Popups::Add<PopupAddBox>(BuildPopupAddBox);
  Popups::Add<PopupBoosterUnlocked>(BuildPopupBoosterUnlocked);
}

}  // namespace boltara::Boosters
