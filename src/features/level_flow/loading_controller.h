#pragma once

#include "contracts/scene_flow.h"
#include "engine/scene/component.h"

namespace boltara {

class LoadingView;
class SlicedFilledImage;
class Text;

// Boots the game, and from then on loads its scenes behind the loading screen. A scene hides that
// screen itself, once CanHideLoading says that the bar is full.
class LoadingController final : public Component, public ILoadingService {
 public:
  Task<> ShowLoading() override;
  Task<> HideLoading() override;
  Task<> UnLoadSceneAsync(std::string sceneName) override;
  // In place of whichever content scene is loaded.
  Task<> LoadSceneAsync(std::string sceneName) override;
  Task<> LoadSceneAddativeAsync(std::string sceneName) override;
  bool CanHideLoading() const override { return _canHideLoading; }
  void HoldBar() override { _isHeld = true; }
  void ReleaseBar() override {
    _isReleased = _isHeld;
    _isHeld = false;
  }

  Ref<LoadingView> view;
  Ref<SlicedFilledImage> loadingFill;
  Ref<Text> txtLoadingProgress;

 protected:
  void OnStart() override;

 private:
  Task<> LoadService();
  Task<> RunBar();
  void SetFill(float progress);

  float _progress = 0;
  float _targetProgress = 0;
  bool _canHideLoading = false;
  bool _isHeld = false;
  // Let go by the scene that held it: it was waiting for that scene alone.
  bool _isReleased = false;
  TaskHandle _bar;
};

void BuildBootScene(Node& scene);

}  // namespace boltara
