/*
 * Fills the popup from the config of the booster it was opened with, anew at each entrance, and
 * plays the popup's sound; the claim button merely closes it.
 */
#include "features/boosters/ui/popup_booster_unlocked.h"

#include "contracts/audio.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "features/boosters/booster_extension.h"
#include "ui/buttons/v_button.h"

namespace boltara {

void PopupBoosterUnlocked::OnAwake() { btnClaim->RegisterOnClick(*this, &View::Close); }

void PopupBoosterUnlocked::StartEnter() {
  Popup::StartEnter();
  const BoosterConfig& config = BoosterExtension::GetConfig(PopupData());
  txtTitle->SetText(config.boosterName);
  txtBoosterDesc->SetText(config.boosterDescription);
  imgIcon->SetSprite(config.sprUnlocked);
  // Must follow SetSprite, since the size comes from the sprite.
  imgIcon->SetNativeSize();
  IAudioService::Service().PlaySoundPropPopup();
}

}  // namespace boltara
