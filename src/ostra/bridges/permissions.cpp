/*
 * Answers yes or no from services that the game may leave out, each with its own default.
 */
#include "ostra/bridges/permissions.h"

namespace boltara::ostra {
namespace {

template <class Permission>
bool Permits() {
  // TryGet rather than Global, because a missing permission is a normal case and must not log an
  // error.
  const Permission* permission = IGlobalService<Permission>::TryGet();
  return !permission || permission->CanLoad();
}

}  // namespace

bool RemoveAdsStatus::IsRemoveAds() {
  const auto* status = IGlobalService<IRemoveAdsStatus>::TryGet();
  return status && status->IsRemoveAds();
}

bool AdLoadPermission::CanLoadInterstitial() { return Permits<IAdInterstitialLoadPermission>(); }

bool AdLoadPermission::CanLoadRewarded() { return Permits<IAdRewardedLoadPermission>(); }

}  // namespace boltara::ostra
