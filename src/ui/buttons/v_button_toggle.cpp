/*
 * Shows whichever group matches GetCurrentState, read afresh after each flip and at each enabling,
 * so no copy can go stale.
 */
#include "ui/buttons/v_button_toggle.h"

#include "engine/scene/node.h"

namespace boltara {

void VButtonToggle::OnEnable() { ShowState(); }

void VButtonToggle::OnClick() {
  InverseState();
  ShowState();
}

void VButtonToggle::ShowState() {
  const bool isOn = GetCurrentState();
  activeGroup->SetActive(isOn);
  deactiveGroup->SetActive(!isOn);
}

}  // namespace boltara
