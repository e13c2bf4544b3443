#pragma once

#include <optional>

#include "contracts/records/event_iap_track.h"
#include "engine/scene/component.h"

namespace boltara {

class BaseNavigationScrollSnapBehaviour;

// These report how long the shop or an offer was looked at. Put them on a child of the view: one
// whose own node is switched off sends no end record.

class IapTracking_OpenShop : public Component {
 public:
  void TrackEventShow();
  void TrackEventEnd();

 protected:
  IapTracking_OpenShop() = default;

 private:
  std::optional<Event_IAP_TRACK> _shown;
};

// For the shop as a popup.
class IapTracking_OpenShop_OnEnable : public IapTracking_OpenShop {
 private:
  void OnEnable() override;
  void OnDisable() override { TrackEventEnd(); }

  TaskHandle _showRoutine;
};

// For the shop as a page of a pager.
class IapTracking_OpenShop_TabSwith : public IapTracking_OpenShop {
 public:
  int myPageIndex = 0;

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<BaseNavigationScrollSnapBehaviour> _pager;
};

class IapTrack_BundleParasiteOpenPopup : public Component {
 public:
  void SetProductID(std::string id) { productId = std::move(id); }

  std::string productId;

 private:
  void OnEnable() override;
  void OnDisable() override;

  TaskHandle _showRoutine;
  std::optional<Event_IAP_TRACK> _shown;
};

}  // namespace boltara
