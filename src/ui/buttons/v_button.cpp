/*
 * An accepted click runs the subclass's OnClick, then the listeners, then the tracking report; a
 * refused one does nothing.
 */
#include "ui/buttons/v_button.h"

#include "contracts/button_tracking.h"

namespace boltara {

void VButton::OnPointerClick(const PointerEvent&) {
  if (!AcceptClick()) return;
  OnClick();
  onClick.Raise();
  if (tracking) IButtonTracking::Service().ClickButton(placement, nameButton);
}

}  // namespace boltara
