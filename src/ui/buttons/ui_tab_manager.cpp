/*
 * Turns taps on a tab into onClick or onLock; the tab group listens to the former and sets the
 * active state through ActiveButton.
 */
#include "ui/buttons/ui_tab_manager.h"

#include <algorithm>

namespace boltara {

void UIButtonTab::ActiveButton(bool isActive) {
  activeButton->SetActive(isActive);
  m_IsActive = isActive;
}

void UIButtonTab::LockButton(bool pIsLock) {
  if (lockButton) lockButton->SetActive(pIsLock);
  m_IsLock = pIsLock;
}

void UIButtonTab::OnPointerClick(const PointerEvent&) {
  // The selected tab is ruled out first, so tapping it plays no sound and starts no click delay. A
  // locked tab does both.
  if (m_IsActive || !AcceptClick()) return;
  if (m_IsLock) {
    onLock.Raise();
  } else {
    onClick.Raise(*this);
  }
}

UITabManager::Tab& UITabManager::GetTab(std::string_view tabId) {
  const auto found = std::ranges::find(tabs, tabId, &Tab::tabId);
  // With no tabs at all, at throws std::out_of_range.
  return found == tabs.end() ? tabs.at(0) : *found;
}

}  // namespace boltara
