/*
 * Lays out the update dialog and ties its one button to btnUpdate, the field on which OnAwake
 * registers the click.
 */
#include "features/force_update/ui/popup_force_update.h"
#include "ui/theme/theme.h"

namespace boltara {

void BuildForceUpdate(PopupForceUpdate& popup) {
  Dialog(popup, {.title = "New version!"},
         Glow(Picture("force_update/rocket", {.height = 400}).Bob()),
         Body("This version is too old to play.<br>Please update to carry on."),
         Button(FIELD(popup.btnUpdate), "Update", {.width = 520}));
}

}  // namespace boltara
