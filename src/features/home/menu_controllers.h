#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "contracts/menu.h"
#include "engine/scene/node.h"

namespace boltara {

// What the start-up of the menu asks of the features, kind by kind.

class IMenuButtonController {
 public:
  virtual ~IMenuButtonController() = default;
  virtual bool HasEvent() const = 0;
  // Over soon after the last animation has begun.
  virtual Task<> ShowEvent() = 0;
};

class IMenuPopupController {
 public:
  virtual ~IMenuPopupController() = default;
  virtual bool CanShow() const = 0;
  // One after the other; over when the last has gone, or one has started a level.
  virtual Task<> Show() = 0;
};

class IMenuTutorialController {
 public:
  virtual ~IMenuTutorialController() = default;
  virtual bool CanShowTutorial() const = 0;
  // Only the first, and without waiting for it.
  virtual void ShowTutorial() = 0;
};

class IMenuSwitchTabController {
 public:
  virtual ~IMenuSwitchTabController() = default;
  virtual bool NeedSwitchTab() const = 0;
  // Only the first.
  virtual Task<> SwitchTab() = 0;
};

// Holds the components at and below its node that implement Hook, highest priority first. So a
// feature joins the start-up by putting such a component anywhere in the menu scene.
template <class Hook, bool (Hook::*kIsPending)() const>
class MenuHooks : public Component {
 protected:
  void OnCreate() override {
    // Equal priorities keep the order of the tree.
    std::vector<std::pair<Hook*, size_t>> hooks;
    for (Hook* hook : GetNode().template GetAllInChildren<Hook>(Inactive::Include))
      hooks.emplace_back(hook, hooks.size());
    std::ranges::sort(hooks, [](const auto& a, const auto& b) {
      const int first = a.first->Priority(), second = b.first->Priority();
      return first != second ? first > second : a.second < b.second;
    });
    for (const auto& [hook, place] : hooks) _hooks.emplace_back(*hook);
  }

  const std::vector<Ref<Hook>>& Hooks() const { return _hooks; }
  static bool IsPending(const Ref<Hook>& hook) { return hook && ((*hook).*kIsPending)(); }
  Hook* FirstPending() const {
    const auto found = std::ranges::find_if(_hooks, IsPending);
    return found == _hooks.end() ? nullptr : found->Get();
  }

 private:
  std::vector<Ref<Hook>> _hooks;
};

class MenuButtonController final : public MenuHooks<IButtonCollector, &IButtonCollector::HasEvent>,
                                   public IMenuButtonController {
 public:
  bool HasEvent() const override { return FirstPending() != nullptr; }
  Task<> ShowEvent() override;
};

class MenuPopupController final : public MenuHooks<IMenuPopup, &IMenuPopup::CanShow>,
                                  public IMenuPopupController {
 public:
  bool CanShow() const override { return FirstPending() != nullptr; }
  Task<> Show() override;
};

class MenuTutorialController final : public MenuHooks<IMenuTutorial, &IMenuTutorial::CanShow>,
                                     public IMenuTutorialController {
 public:
  bool CanShowTutorial() const override { return FirstPending() != nullptr; }
  void ShowTutorial() override;
};

class MenuSwitchTabController final
    : public MenuHooks<IMenuSwitchTabEvent, &IMenuSwitchTabEvent::NeedSwitchTab>,
      public IMenuSwitchTabController {
 public:
  bool NeedSwitchTab() const override { return FirstPending() != nullptr; }
  Task<> SwitchTab() override;
};

}  // namespace boltara
