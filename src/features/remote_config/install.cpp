/*
 * Declares the settings at once, and leaves the nodes and services to a callback that fills the
 * service scene.
 */
#include "features/remote_config/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/remote_config/ab_bucket.h"
#include "features/remote_config/event_tracking_filter.h"
#include "features/remote_config/firebase_service.h"
#include "features/remote_config/sdk_setting.h"

namespace boltara::RemoteConfig {

void Install() {
  // One loaded SdkSetting answers for all four setting interfaces.
  Configs::Declare<SdkSetting, IAdjustSetting, IFirebaseSetting, IIapSetting, IAdsSetting>(
      SdkSetting::CONFIG_NAME);
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("RemoteConfig");
    // The filter is registered ahead of FirebaseService, which lists IEventTrackingFilter among
    // its needs.
    Services::Set<IEventTrackingFilter>(node.Add<EventTrackingFilter>()).filter =
        Configs::Get<ScriptableStringArray>("event_tracking_filter");
    Services::Set<IFirebaseService, IAdsTracking, ICdpSegment>(node.Add<FirebaseService>());
    node.Add<ABBucket>();
  });
}

}  // namespace boltara::RemoteConfig
