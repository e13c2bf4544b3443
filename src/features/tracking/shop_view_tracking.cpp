/*
 * Sends a record when the shop or an offer comes into view, and ends that record when the view is
 * left. The two shop variants share one pair of methods, driven by a popup's enabling or by a
 * pager's pages, while the offer's popup follows the same pattern by itself.
 */
#include "features/tracking/shop_view_tracking.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "ui/navigation/navigation_scroll_snap.h"

namespace boltara {
namespace {

// Time for whoever opens the view to name its product.
constexpr double kShowDelaySeconds = 0.1;

}  // namespace

void IapTracking_OpenShop::TrackEventShow() {
  if (!GetNode().IsActiveSelf()) return;
  _shown = Event_IAP_TRACK::ShowShop();
  _shown->Track();
}

void IapTracking_OpenShop::TrackEventEnd() {
  // Taking the record out leaves _shown empty, so moving on from one foreign page to another does
  // not end it twice.
  if (GetNode().IsActiveSelf() && _shown) std::exchange(_shown, std::nullopt)->End();
}

void IapTracking_OpenShop_OnEnable::OnEnable() {
  // Drops a wait left from an earlier opening, so that it cannot send a second record.
  _showRoutine.Cancel();
  _showRoutine = RunWhileActive([this]() -> Task<> {
    co_await Delay(kShowDelaySeconds);
    TrackEventShow();
  });
}

void IapTracking_OpenShop_TabSwith::OnCreate() {
  _pager = GetNode().GetInParents<BaseNavigationScrollSnapBehaviour>();
  if (!_pager) Log::Error("BaseNavigationScrollSnapBehaviour is missing among the parents.");
}

void IapTracking_OpenShop_TabSwith::OnStart() {
  if (!_pager) return;
  // With myPageIndex 2, a scroll that ends on page 2 shows the shop, and one that ends on page 0
  // ends the visit.
  _pager->onScrollEnded.Subscribe(
      *this, [this](int page) { page == myPageIndex ? TrackEventShow() : TrackEventEnd(); });
}

void IapTrack_BundleParasiteOpenPopup::OnEnable() {
  _showRoutine.Cancel();
  // The last visit's record must not be ended again if this one is too short to be shown.
  _shown.reset();
  _showRoutine = RunWhileActive([this]() -> Task<> {
    co_await Delay(kShowDelaySeconds);
    Event_IAP_TRACK::SetPlacement(Event_IAP_TRACK::PLACEMENT::_popup);
    _shown = Event_IAP_TRACK::ShowPopup(productId);
    _shown->Track();
  });
}

void IapTrack_BundleParasiteOpenPopup::OnDisable() {
  if (GetNode().IsActiveSelf() && _shown) _shown->End();
}

}  // namespace boltara
