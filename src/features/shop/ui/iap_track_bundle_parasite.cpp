/*
 * Finds the pack on its own node and turns its click, success and failure signals into analytics
 * records.
 */
#include "features/shop/ui/iap_track_bundle_parasite.h"
#include "contracts/records/event_iap_track.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "features/shop/ui/iap_pack.h"

namespace boltara {

void IapTrack_BundleParasite::OnCreate() {
  IapPackBase* pack = GetNode().Get<IapPackBase>();
  if (!pack) return Log::Error("IapPackBase component is missing.");

  using enum Event_IAP_TRACK::ACTION_NAME;
  // Reads productId when an event is recorded, not when subscribing, so an id given later by
  // SetProductID still counts. Each listener keeps its own copy of this lambda.
  const auto record = [this](auto name) { return Event_IAP_TRACK::CreateAction(productId, name); };
  pack->RegisterOnClickPurchase(*this, [record] { record(_click_button_iap).Track(); });
  pack->RegisterOnPurchaseSuccess(*this, [record] { record(_purchase_success).Track(); });
  pack->RegisterOnPurchaseFail(*this, [record](const std::string& message) {
    record(_purchase_error).SetErrorMessage(message).Track();
  });
}

}  // namespace boltara
