/*
 * Registers a builder for each of two scenes. In the service scene one node carries the tracking
 * components; those that other features call are also published under their contracts, while the
 * rest work by listening. In the game scene another node carries the level analysis.
 */
#include "features/tracking/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/tracking/game_tracking_service.h"
#include "features/tracking/iap_tracking.h"
#include "features/tracking/interface_tracking.h"
#include "features/tracking/level_analysis.h"
#include "features/tracking/level_complete_tracking.h"
#include "features/tracking/property_tracking.h"
#include "features/tracking/track_event_live_ops.h"
#include "framework/config/configs.h"

namespace boltara::Tracking {

void Install() {
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("Tracking");
    // The same instance goes under all four contracts, so the callers share its counters.
    Services::Set<IBoosterTracking, IDiversityTracking, IAdjustTracking, ITotalIAPProvider>(
        node.Add<GameTrackingService>());
    Services::Set<ILiveOpsEventTracking, IWeeklyQuestTracking>(node.Add<TrackEventLiveOps>());
    Services::Set<ISoundTracking>(node.Add<SoundTracking>());
    Services::Set<IButtonTracking>(node.Add<UITracking>());
    node.Add<IapTracking>();
    // The config is assigned from outside, and OnWin reads it without a null check.
    node.Add<LevelCompleteTracking>().config = Configs::Get<LevelEventsConfig>("LevelEvents");
    node.Add<AdjustGoogleIapCampaignPropertyTracking>();
    node.Add<TotalAdsRevenueTracking>();
    node.Add<TotalBooterTracking>();
  });
  Scenes::Add(GAME_SCENE,
              [](Node& scene) { scene.AddChild("LevelAnalysis").Add<LevelAnalysis>(); });
}

}  // namespace boltara::Tracking
