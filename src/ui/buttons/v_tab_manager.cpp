/*
 * Passes accepted clicks on to the tab group, with the tab itself as argument.
 */
#include "ui/buttons/v_tab_manager.h"

namespace boltara {

void VButtonTab::ActiveButton(bool isActive) { activeButton->SetActive(isActive); }

void VButtonTab::OnClick() { onClick.Raise(*this); }

// Calls ClickTab directly, so no click sound or delay applies; at throws if there are no tabs.
void VTabManager::OnStart() { ClickTab(*tabs.at(0).uiButton); }

}  // namespace boltara
