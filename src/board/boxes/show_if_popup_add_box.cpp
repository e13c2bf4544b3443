/*
 * Decides once, on start; a missing popup rule counts as no popup, so containers with isShow false
 * appear.
 */
#include "board/boxes/show_if_popup_add_box.h"

#include "contracts/monetisation.h"
#include "engine/scene/node.h"

namespace boltara {

void Diversity_ShowIfShowPopupAddBox::OnStart() {
  const auto* popupRule = ICanShowPopupAdsAddBox::TryGet();
  container->SetActive((popupRule && popupRule->CanShow()) == isShow);
}

}  // namespace boltara
