#pragma once

#include "contracts/scene_flow.h"
#include "engine/audio/background_music.h"
#include "features/home/menu_controllers.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"

namespace boltara {

// Opens the menu, then lets the features speak in turn: their buttons' animations, their popups,
// one tutorial, one change of page. The sequence ends with the scene and never leaves touch off.
class MenuSceneController final
    : public Component,
      public Needs<ILoadingService, IMenuTutorialController, IMenuPopupController,
                   IMenuButtonController, IPopupContainer, IMenuSwitchTabController> {
 public:
  // Puts it and the four controllers on the root of a scene.
  static MenuSceneController& AddTo(Node& scene);

  void Init(ILoadingService& loading, IMenuTutorialController& tutorials,
            IMenuPopupController& popups, IMenuButtonController& buttons,
            IPopupContainer& popupContainer, IMenuSwitchTabController& tabs) override;

  Ref<BackgroundMusic> bgm;

 protected:
  void OnStart() override { Run(StartUp()); }

 private:
  Task<> StartUp();
  Task<> LetFeaturesSpeak();

  Ref<ILoadingService> _loading;
  Ref<IMenuTutorialController> _tutorials;
  Ref<IMenuPopupController> _popups;
  Ref<IMenuButtonController> _buttons;
  Ref<IPopupContainer> _popupContainer;
  Ref<IMenuSwitchTabController> _tabs;
};

}  // namespace boltara
