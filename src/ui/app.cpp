/*
 * Forwards the screens' common requests to the main controller and the ads service, looked up at
 * each call.
 */
#include "ui/app.h"

#include "contracts/ads.h"
#include "contracts/scene_flow.h"
#include "engine/scene/scenes.h"

namespace boltara {

IMainController& App::Main() { return IMainController::Service(); }
IAdsService& App::AdsService() { return IAdsService::Service(); }

void App::Play() { Forget(Main().PlayNormalLevel()); }

void App::Retry(std::string position) { Forget(Main().RetryLevel(std::move(position))); }

void App::GoHome() { Forget(Main().Menu()); }

void App::ShowInterstitial(const std::string& placement, Action onClose) {
  AdsService().ShowInterstitial(placement, std::move(onClose));
}

// The task runs on Scenes::KeepAlive(), not on the calling screen, so the caller need neither
// await nor hold it.
void App::Forget(TaskBase task) { Scenes::KeepAlive().Run(std::move(task)); }

}  // namespace boltara
