/*
 * Sends the button's click to the store page, without closing the popup.
 */
#include "features/force_update/ui/popup_force_update.h"

#include "features/force_update/force_update_service.h"

namespace boltara {

void PopupForceUpdate::OnAwake() { btnUpdate->RegisterOnClick(ForceUpdateService::OpenStore); }

}  // namespace boltara
