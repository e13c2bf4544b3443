#pragma once

#include <string_view>

#include "ui/buttons/pressable.h"
#include "ui/buttons/tab_group.h"

namespace boltara {

// A tab that can be locked, and that ignores taps while it is the selected one.
class UIButtonTab : public Pressable {
 public:
  void ActiveButton(bool isActive);
  void LockButton(bool pIsLock);
  bool IsActive() const { return m_IsActive; }
  bool IsLock() const { return m_IsLock; }

  void OnPointerClick(const PointerEvent& pointer) override;

  // The selected look, and the locked one if the tab can be locked.
  Ref<Node> activeButton, lockButton;
  Signal<UIButtonTab&> onClick;
  // A tap while locked.
  Signal<> onLock;

 private:
  bool m_IsLock = false;
  bool m_IsActive = false;
};

// Selects nothing by itself.
class UITabManager : public TabGroup<UIButtonTab> {
 public:
  // The first tab, where none has the id.
  Tab& GetTab(std::string_view tabId);
};

}  // namespace boltara
