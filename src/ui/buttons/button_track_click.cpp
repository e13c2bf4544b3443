/*
 * Subscribes to the button on the same node at the start; the names are read at each click, so
 * later changes to them count.
 */
#include "ui/buttons/button_track_click.h"

#include "contracts/button_tracking.h"
#include "engine/scene/node.h"
#include "ui/buttons/v_button.h"

namespace boltara {

void ButtonTrack_Click::OnStart() {
  const Ref<VButton> button = GetNode().Get<VButton>();
  button->RegisterOnClick(
      *this, [this] { IButtonTracking::Service().ClickButton(placement, buttonName); });
}

}  // namespace boltara
