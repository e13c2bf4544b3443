#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace boltara {

// Tabs of which the last one clicked shows its contents.
template <class Button>
class TabGroup : public Component {
 public:
  struct Tab {
    std::string tabId;
    Ref<Button> uiButton;
    std::vector<Ref<Node>> tabContents;
    // Whenever the tab is selected, also if it already was.
    Action onClick;
  };

  void ClickTab(Button& uiButton) {
    for (const Tab& tab : tabs) {
      const bool selected = tab.uiButton == &uiButton;
      tab.uiButton->ActiveButton(selected);
      for (const Ref<Node>& content : tab.tabContents) content->SetActive(selected);
      if (selected && tab.onClick) tab.onClick();
    }
  }

  std::vector<Tab> tabs;

 protected:
  void OnCreate() override {
    for (const Tab& tab : tabs) {
      tab.uiButton->onClick.Subscribe(*this, [this](Button& button) { ClickTab(button); });
    }
  }
};

}  // namespace boltara
