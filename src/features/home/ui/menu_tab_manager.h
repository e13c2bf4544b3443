#pragma once

#include <vector>

#include "ui/buttons/v_button.h"

namespace boltara {

class MenuTabButton final : public VButton {
 public:
  // The handler takes the tab's id.
  Subscription RegisterOnClickTab(const Object& owner, std::function<void(int)> handler) {
    return _onClickTab.Subscribe(owner, std::move(handler));
  }
  void ShowBtn() { ShowLook(true); }
  void HideBtn() { ShowLook(false); }

  int tabId = 0;
  std::vector<Ref<Node>> groupActive, groupInActive;

 protected:
  void OnClick() override { _onClickTab.Raise(tabId); }

 private:
  void ShowLook(bool isSelected);

  Signal<int> _onClickTab;
};

// Pages that slide in and out at the tap of their buttons, without swiping.
class MenuTabManager final : public Component {
 public:
  void ClickTab(int index);
  void ShowTabInstant(int index);
  void ShowTabAnimate(int index);
  void DisplayBtn();

  // By tab id.
  std::vector<Ref<Node>> tabs;
  std::vector<Ref<MenuTabButton>> btns;

 protected:
  void OnCreate() override;

 private:
  static constexpr int kNoTab = -1;

  int _currentTabIndex = kNoTab;
  float _outPosition = 0;
};

}  // namespace boltara
