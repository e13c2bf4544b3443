#include "features/level_flow/loading_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "contracts/scene_names.h"
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "features/level_flow/ui/loading_view.h"

namespace boltara {

namespace {

constexpr float kBarApproach = 0.05f;
constexpr double kBarStepSeconds = 0.01;
// Past the bar's end, which it would otherwise only ever approach.
constexpr float kTargetWhenLoaded = 1.1f;
// Where a held bar stands still, short of the hundred.
constexpr float kMostWhileHeld = 0.99f;
// Once the scene that held it is ready, the bar ends in a few steps.
constexpr float kBarApproachWhenReady = 0.35f;

}  // namespace

void LoadingController::OnStart() {
  Time::SetTargetFrameRate(Time::kMaxFrameRate);
  SetFill(0);
  Run(LoadService());
}

Task<> LoadingController::LoadService() {
  co_await ShowLoading();
  Scenes::Load(SERVICE_SCENE);
  Scenes::Load(MAIN_SCENE);
}

Task<> LoadingController::ShowLoading() {
  _canHideLoading = _isHeld = _isReleased = false;
  _progress = _targetProgress = 0;
  _bar.Cancel();
  _bar = Run(RunBar());
  // A view that is still fading out would drop the request.
  co_await WaitWhile([this] { return view->IsAnimating(); });
  co_await view->Enter();
}

Task<> LoadingController::HideLoading() { return view->Exit(); }

Task<> LoadingController::UnLoadSceneAsync(std::string sceneName) {
  return Scenes::Unload(std::move(sceneName));
}

Task<> LoadingController::LoadSceneAsync(std::string sceneName) {
  for (const char* scene : kContentScenes) co_await UnLoadSceneAsync(scene);
  co_await LoadSceneAddativeAsync(sceneName);
}

Task<> LoadingController::LoadSceneAddativeAsync(std::string sceneName) {
  co_await Scenes::LoadAsync(sceneName, [this](float progress) { _targetProgress = progress; });
  _targetProgress = kTargetWhenLoaded;
}

Task<> LoadingController::RunBar() {
  while (_progress < 1) {
    const float target = _isHeld ? std::min(_targetProgress, kMostWhileHeld) : _targetProgress;
    _progress = Lerp(_progress, target, _isReleased ? kBarApproachWhenReady : kBarApproach);
    SetFill(_progress);
    co_await DelayRealTime(kBarStepSeconds);
  }
  _canHideLoading = true;
}

void LoadingController::SetFill(float progress) {
  loadingFill->SetFillAmount(progress);
  txtLoadingProgress->SetText(fmt::format("Loading {}%", static_cast<int>(progress * 100)));
}

}  // namespace boltara
