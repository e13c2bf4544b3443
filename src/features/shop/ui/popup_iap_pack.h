#pragma once

#include <optional>
#include "contracts/records/event_iap_track.h"
#include "features/shop/ui/iap_pack.h"
#include "ui/popups/popup.h"

namespace boltara {

// A popup around one pack. It closes when that is bought, and reports its life to analytics.
class PopupIapPack : public Popup {
 public:
  virtual void Init(IapPackBase& pack);
  // Its name in analytics.
  virtual std::string ProductId() const = 0;
  void SetIapConfig(const IIapConfig& config) { _pack->SetIapConfig(config); }

 protected:
  virtual void OnClickPurchase();
  virtual void OnPurchased();
  virtual void OnPurchaseFailed(const std::string& message);

  void StartEnter() override;
  void EndExit() override;

 private:
  Ref<IapPackBase> _pack;
  std::optional<Event_IAP_TRACK> _showing;
};

}  // namespace boltara
