/*
 * Decides at start which shop nodes stay, by device, by level and by a remote test value. Only the
 * level is followed afterwards.
 */
#include "features/shop/ui/shop_switches.h"
#include "contracts/lives.h"
#include "engine/scene/node.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace boltara {
namespace {

void RemoveOn(DeviceFamily family, Node& node) {
  if (Platform::Get().device->Family() == family) node.Destroy();
}

}  // namespace

void DisableOnAndroid::OnStart() { RemoveOn(DeviceFamily::Android, GetNode()); }

void DisableOnIos::OnStart() { RemoveOn(DeviceFamily::iOS, GetNode()); }

void DisableOnBundle::OnStart() {
  _levels->RegisterOnLevelChanged(*this, [this](int level) { OnCheckEnableBundle(level); });
  // The subscription reports changes only, so the current level is checked once by hand.
  OnCheckEnableBundle(_levels->GetCurrentLevel());
}

void DisableOnBundle::OnCheckEnableBundle(int level) {
  // With lives enabled, level 9 hides the bundle and level 10 shows it.
  GetNode().SetActive(ILiveService::Service().IsEnable() && level >= Level_Unlock);
}

void ABTestBundles::OnStart() {
  // Variant 0 shows the plain bundles and the beginner one. Variant 1 shows the trial bundles and
  // the special one, 2 the trial bundles alone, and 3 or more the trial bundles with the beginner
  // one.
  constexpr int kWithSpecialBundle = 1, kWithNeither = 2;
  const int variant = _TestBundle->Value();
  for (const Ref<Node>& bundle : _BundleObjects) bundle->SetActive(variant == 0);
  for (const Ref<Node>& bundle : _BundleObjects_Test) bundle->SetActive(variant > 0);
  if (variant == kWithSpecialBundle || variant == kWithNeither) {
    _BeginBundleObject->SetActive(false);
    _SpecialBundleObject->SetActive(variant == kWithSpecialBundle);
  }
}

}  // namespace boltara
