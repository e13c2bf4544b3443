/*
 * On a click, finds the popup among its parents and closes it.
 */
#include "ui/popups/v_button_close_popup.h"

#include "ui/popups/popup.h"

namespace boltara {

void VButtonClosePopup::OnClick() { Ref(GetNode().GetInParents<Popup>())->Close(); }

}  // namespace boltara
