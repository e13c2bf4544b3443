/*
 * Wires the two menu buttons: play goes straight to App::Play, and setting opens a PopupSetting.
 */
#include "features/home/ui/page_menu.h"

#include "contracts/scene_flow.h"
#include "features/home/ui/popup_setting.h"
#include "ui/app.h"

namespace boltara {

void PageMenu::OnAwake() {
  btnPlay->RegisterOnClick(App::Play);
  btnSetting->RegisterOnClick([] { App::OpenPopup<PopupSetting>(); });
}

}  // namespace boltara
