/*
 * Wires the battle pass into the game's registries. Install declares the configs and adds the
 * popups straight away, while the work on scenes and slots sits in lambdas handed over for later:
 * one hangs the pass's services on the service scene, one adds its two turns to the menu scene,
 * and three mount its widgets in slots. Most popups are registered once per theme, each with the
 * look of that theme bound into its builder. AddToShowcase gives the showcase the pictures,
 * errands, exits and config entry for these screens.
 */
#include "features/battle_pass/install.h"

#include "contracts/menu.h"
#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/scene/scenes.h"
#include "features/battle_pass/bp_collector.h"
#include "features/battle_pass/bp_config.h"
#include "features/battle_pass/bp_manager.h"
#include "features/battle_pass/bp_showcase.h"
#include "features/battle_pass/bp_warning_lose.h"
#include "features/battle_pass/ui/bp_end_popups.h"
#include "features/battle_pass/ui/bp_home.h"
#include "features/battle_pass/ui/bp_look.h"
#include "features/battle_pass/ui/bp_popup_main.h"
#include "features/battle_pass/ui/bp_popups.h"
#include "features/battle_pass/ui/bp_purchase_popups.h"
#include "features/battle_pass/ui/bp_shop.h"
#include "features/battle_pass/ui/bp_ui_center.h"
#include "features/battle_pass/ui/bp_widgets.h"
#include "framework/config/configs.h"
#include "framework/config/remote_config_data.h"
#include "framework/showcase/showcase.h"
#include "framework/slots/slots.h"

namespace boltara::BattlePass {
namespace {

// A popup in every theme's look, each under its theme's key.
template <class TPopup>
void AddThemed(void (*build)(TPopup&, const SeasonLook&)) {
  // A theme has to be listed here to get popups of its own. With two themes, the nine AddThemed
  // calls in Install make eighteen registrations.
  for (const BattlePassType type : {BattlePassType::Dovez, BattlePassType::Summer}) {
    const SeasonLook& look = SeasonLook::Of(type);
    // The builder outlives this loop. It copies build but holds look by reference, so the object
    // that SeasonLook::Of returns has to live as long as the registration.
    Popups::Add<TPopup>([build, &look](TPopup& popup) { build(popup, look); },
                        GetPath(type, TypeName<TPopup>(), false));
  }
}

}  // namespace

void Install() {
  Configs::Declare<BattlePassConfig, IBattlePassConfig>(BattlePassConfig::CONFIG_NAME);
  Configs::Declare<ScriptableBP>(ScriptableBP::FILE_NAME);
  RemoteBindings::Add("battle_pass_config", ScriptableBP::FILE_NAME);
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("BattlePass");
    Services::Set<IBattlePassCollector>(node.Add<BattlePassCollector>());
    // One manager stands behind all three interfaces, so they answer from the same state.
    Services::Set<IBattlePassService, IMaxLiveConfig, IBattlePassCanShowOffer>(
        node.Add<BattlePassManager>());
    Services::Set<IBattlePassWarningLose>(node.Add<BattlePassWarningLose>());
    Services::Set<IBattlePassUICenter>(node.Add<BattlePassUICenter>());
  });

  AddTemplates();
  AddThemed<BP_Popup_Main>(BP_Popup_Main::Build);
  AddThemed<BP_Popup_Start>(BP_Popup_Start::Build);
  AddThemed<BP_Popup_Vip>(BP_Popup_Vip::Build);
  AddThemed<BP_Popup_WarningLose>(BP_Popup_WarningLose::Build);
  AddThemed<BP_Popup_DovezPassLives>(BP_Popup_DovezPassLives::Build);
  // Its Build takes no look, so it is registered once and without a theme's key.
  Popups::Add<BP_Popup_DovezPass>(BP_Popup_DovezPass::Build);
  AddThemed<BP_Popup_BonusBank>(BP_Popup_BonusBank::Build);
  AddThemed<BP_Popup_End>(BP_Popup_End::Build);
  AddThemed<BP_Popup_Finished>(BP_Popup_Finished::Build);
  AddThemed<BP_Popup_Info>(BP_Popup_Info::Build);
  // The timed events fill the left column; the season, which lasts the month, stands on the right.
  Slots::Add(kHomeRightSlot, [](Node& column) { Mount(column, BattlePassHomeButton()); });
  Slots::Add(kShopOffersSlot, [](Node& offers) { Mount(offers, BattlePassShopHolder()); });
  Slots::Add(kBattlePassOfferSlot, [](Node& page) { Mount(page, BattlePassCarouselPage()); });
  Scenes::Add(MENU_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("BattlePassMenu");
    node.Add<BPPopupShower>().priority = Priority(EMenuOrder::BattlePass);
    node.Add<BPButtonCollector>()._Priority = Priority(EMenuOrder::BattlePass);
  });
}

// The exits are matched by name, so renaming a button means changing it here too: btnGotIt is the
// id that BP_Popup_Info::Build gives its button.
void AddToShowcase(Showcase& showcase) {
  AddPictures(showcase);
  AddErrands(showcase);
  // The start and end popups lead on by Continue, and the track's first tour by its spotlight.
  for (const char* exit : {"_BtnContinue", "btnGotIt", "tutorialButton"})
    showcase.exits.emplace_back(exit);
  showcase.quiet.emplace(ScriptableBP::FILE_NAME, R"({"IsEnable": false})");
}

}  // namespace boltara::BattlePass
