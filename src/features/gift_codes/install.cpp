/*
 * Adds the gift code service to the service scene, hands it its collection from the configs and
 * publishes it under its interface, then registers the popup that uses that interface.
 */
#include "features/gift_codes/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/gift_codes/gift_code_service.h"
#include "features/gift_codes/ui/popup_gift_code.h"
#include "framework/config/configs.h"

namespace boltara::GiftCodes {

void Install() {
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    auto& service = scene.AddChild("GiftCodes").Add<GiftCodeService>();
    service.giftCodeCollectionData = Configs::Get<ScriptableString>("gift_code_collection");
    Services::Set<IGiftCodeService>(service);
  });
  Popups::Add<PopupGiftCode>(BuildGiftCode);
}

}  // namespace boltara::GiftCodes
