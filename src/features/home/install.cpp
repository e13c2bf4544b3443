/*
 * Registers what the home feature shows: the menu scene with its controllers, music and screen,
 * and the builders of the settings popup and the menu page.
 */
#include "features/home/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/home/menu_scene_controller.h"
#include "features/home/ui/menu_layout.h"
#include "features/home/ui/page_menu.h"
#include "features/home/ui/popup_setting.h"
#include "ui/popups/popups.h"

namespace boltara::Home {

void Install() {
  Scenes::Add(MENU_SCENE, [](Node& scene) {
    // The music is told to wait, because MenuSceneController plays it when loading can be hidden.
    MenuSceneController::AddTo(scene).bgm =
        scene.Add<BackgroundMusic>(SoundClip{"music_home"}, BackgroundMusic::Starts::WhenTold);
    BuildMenuScreen(scene);
  });
  Popups::Add<PopupSetting>(BuildSetting);
  Pages::Add<PageMenu>(BuildPageMenu);
}

}  // namespace boltara::Home
