/*
 * Runs the opening sequence of the menu. AddTo puts the components on the scene, Init keeps the
 * services, and StartUp waits for loading, starts the music and hands over to LetFeaturesSpeak.
 * That asks buttons, popups, tutorials and tabs in this order, and leaves out the last two once a
 * level has begun.
 */
#include "features/home/menu_scene_controller.h"

#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "ui/guards.h"

namespace boltara {

namespace {

constexpr double kAfterButtons = 1.5;
constexpr double kBeforePopups = 0.5;
constexpr double kAfterPopups = 1;
constexpr double kBeforePageSwitch = 0.1;

bool LevelHasBegun() { return IMainController::Service().InGameScene(); }

}  // namespace

// The four controllers are registered before the component whose Init takes them as services.
MenuSceneController& MenuSceneController::AddTo(Node& scene) {
  Services::Set<IMenuButtonController>(scene.Add<MenuButtonController>());
  Services::Set<IMenuPopupController>(scene.Add<MenuPopupController>());
  Services::Set<IMenuTutorialController>(scene.Add<MenuTutorialController>());
  Services::Set<IMenuSwitchTabController>(scene.Add<MenuSwitchTabController>());
  return scene.Add<MenuSceneController>();
}

void MenuSceneController::Init(ILoadingService& loading, IMenuTutorialController& tutorials,
                               IMenuPopupController& popups, IMenuButtonController& buttons,
                               IPopupContainer& popupContainer, IMenuSwitchTabController& tabs) {
  _loading = loading;
  _tutorials = tutorials;
  _popups = popups;
  _buttons = buttons;
  _popupContainer = popupContainer;
  _tabs = tabs;
}

Task<> MenuSceneController::StartUp() {
  co_await WaitUntil([this] { return _loading->CanHideLoading(); });
  // Not awaited, so the music and the sequence need not wait until the loading screen has gone.
  Run(_loading->HideLoading());
  if (bgm) bgm->Play();
  // A feature that throws costs the steps after it, but the menu itself stays up and the reason is
  // logged.
  try {
    co_await LetFeaturesSpeak();
  } catch (const std::exception& error) {
    Log::Warning("The menu's start-up ended early: {}", error.what());
  }
}

Task<> MenuSceneController::LetFeaturesSpeak() {
  // Lives as long as this coroutine's frame, so it ends at every co_return and when an exception
  // passes through.
  const TouchOff touchOff;
  if (_buttons->HasEvent()) {
    co_await _buttons->ShowEvent();
    co_await Delay(kAfterButtons);
  }
  if (_popups->CanShow()) {
    // After button animations the two pauses add up: 1.5 + 0.5 = 2 between the end of ShowEvent
    // and the popups.
    co_await Delay(kBeforePopups);
    // The guard above is still held, yet a popup has to be answered, so touch is enabled before
    // the popups are shown. The tutorial and the change of page do the same.
    _popupContainer->EnableTouch();
    co_await _popups->Show();
    co_await Delay(kAfterPopups);
  }
  // Show stops early when a popup has started a level, and a tutorial or a change of page would
  // then come too late for the menu.
  if (LevelHasBegun()) co_return;

  if (_tutorials->CanShowTutorial()) {
    _popupContainer->EnableTouch();
    _tutorials->ShowTutorial();
  }
  if (LevelHasBegun() || !_tabs->NeedSwitchTab()) co_return;

  co_await Delay(kBeforePageSwitch);
  _popupContainer->EnableTouch();
  co_await _tabs->SwitchTab();
}

}  // namespace boltara
