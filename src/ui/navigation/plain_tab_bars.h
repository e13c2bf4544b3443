#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace boltara {

class BaseNavigationScrollSnapBehaviour;
class Image;
class VButton;

// A button for each page of a pager; that of the page in view is switched off.
class BaseNavigationTabBar : public Component {
 public:
  void ResetTabItems(int selectedPage);

  Ref<BaseNavigationScrollSnapBehaviour> scrollSnapRect;
  std::vector<Ref<VButton>> buttons;

 protected:
  void OnStart() override;
  virtual void OnScrollEnded(int page) { ResetTabItems(page); }
};

// Turns the pages by itself. The first image under the next page's button fills up meanwhile.
class AutoSwitchNavigatorTab final : public BaseNavigationTabBar {
 public:
  // Starts the timer, and puts this bar in the place of all who listened for the start and the end
  // of the pager's scrolls.
  void Initialize(int maxPage);
  void LerpToPage(int page);

  float timeToSwitch = 2;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnScrollEnded(int page) override;

 private:
  void StopTimer();
  void ShowFill(float amount);

  std::vector<Ref<Image>> _timerImages;
  bool _timerRuns = false;
  float _fillAmount = 0;
  int _nextPage = 1;
  int _maxPage = 0;
};

}  // namespace boltara
