/*
 * Checks what the ad service rests on: service locators, the main thread runner, the log filter,
 * the event bus and the wait for remote values. Most failures here are logged and not thrown, so
 * the tests collect them with TakeErrors and compare the whole list. The last test uses SdkTest
 * because the wait needs a registered remote config.
 */
#include <thread>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "ostra/core/ostra_go.h"
#include "ostra/core/ostra_setting.h"
#include "ostra/events/ad_events.h"
#include "sdk_test.h"

namespace boltara::ostra {
namespace {

using FoundationTest = EngineTest;

TEST_F(FoundationTest, LocatorsLookUpwardsOnly) {
  FakeGame global, local;
  Scenes::Add("Scene", [](Node& root) {
    root.AddChild("locator").Add<ServiceLocatorScene>();
    root.AddChild("inner").Add<ServiceLocator>();
  });
  Node& scene = Scenes::Load("Scene");
  auto& inner = *scene.Find("inner")->Get<ServiceLocator>();
  IGlobalService<IRemoteConfig>::Register(global);
  // Registered at the scene's level: the inner locator finds it by going up, while the global one
  // does not look down and reports null.
  ServiceLocator::ForSceneOf(inner).Register<IRemoveAdsStatus>(local);

  EXPECT_EQ(inner.TryGet<IRemoteConfig>(), &global);
  EXPECT_EQ(inner.TryGet<IRemoveAdsStatus>(), &local);
  EXPECT_THROW(inner.Get<IAdService>(), std::invalid_argument);
  EXPECT_EQ(IGlobalService<IRemoveAdsStatus>::Global(), nullptr);
  // A second registration logs an error and leaves the first service in place.
  IGlobalService<IRemoteConfig>::Register(local);
  EXPECT_EQ(IGlobalService<IRemoteConfig>::Global(), &global);
  EXPECT_EQ(TakeErrors(),
            (Texts{"IRemoveAdsStatus is null!",
                   "ServiceManager.Register: Service of type IRemoteConfig already registered"}));
}

TEST_F(FoundationTest, AGlobalLocatorOfASceneOutlivesIt) {
  FakeGame game;
  Scenes::Add("Scene", [](Node& root) {
    root.AddChild("placed").Add<ServiceLocatorGlobal>();
    root.AddChild("neighbour");
  });
  Node& scene = Scenes::Load("Scene");
  IGlobalService<IRemoteConfig>::Register(game);
  scene.Destroy();
  Step();
  // The name shows that the placed node itself survived with its registrations, and that no fresh
  // locator took its place.
  EXPECT_EQ(ServiceLocator::Global().GetNode().Name(), "placed");
  EXPECT_TRUE(IGlobalService<IRemoteConfig>::Exist());
}

TEST_F(FoundationTest, TheRunnerDrainsWhatThreadsHandOverPastAFailure) {
  OstraGo& runner = OstraGo::Instance();
  Texts ran;
  // Joined before anything is checked, so the queue is complete and "ran" is touched by the main
  // thread alone.
  std::thread([&] {
    runner.InvokeOnMainThread([] { throw std::runtime_error("broken"); });
    runner.InvokeOnMainThread([&] {
      ran.push_back("first");
      runner.InvokeOnMainThread([&] { ran.push_back("nested"); });
    });
  }).join();
  // A delay of zero still waits for the next frame.
  runner.InvokeDelay([&] { ran.push_back("delayed"); }, 0);
  EXPECT_TRUE(ran.empty());
  Step();
  // The nested call was queued while the runner was draining, yet it runs in the same step.
  EXPECT_EQ(ran, (Texts{"first", "nested", "delayed"}));
  EXPECT_EQ(TakeErrors(), Texts{"broken"});
}

TEST_F(FoundationTest, TheLogLevelFilters) {
  OstraSetting::Instance()->logLevel = ELogLevel::Warning;
  AdDebugger::Log("quiet");
  AdDebugger::LogWarning("loud");
  EXPECT_EQ(Logged("quiet"), 0);
  EXPECT_EQ(Logged("[Ads] loud"), 1);
}

TEST_F(FoundationTest, BusHandlersAreIsolatedAndMayLeaveDuringARaise) {
  using Bus = EventBus<AdPaidEvent>;
  Texts heard;
  EventBinding<AdPaidEvent> failing([](const AdPaidEvent&) { throw std::runtime_error("broken"); });
  EventBinding<AdPaidEvent> leaving([&] { heard.push_back("leaving"); });
  EventBinding<AdPaidEvent> last([&](const AdPaidEvent&) { heard.push_back("last"); });
  // This handler runs although the other one in its binding throws, and it removes "leaving"
  // before its turn in the same raise.
  failing.Add([&] { Bus::Deregister(leaving); });
  // "last" is registered twice but heard once.
  for (auto* binding : {&failing, &leaving, &last, &last}) Bus::Register(*binding);

  Bus::Raise();
  EventBusUtil::ClearAllBuses();
  // Reaches nobody once the buses are cleared, so the list keeps its single entry.
  Bus::Raise();
  EXPECT_EQ(heard, Texts{"last"});
  EXPECT_EQ(TakeErrors(), Texts{"Error in event handler for AdPaidEvent: broken"});
}

TEST_F(SdkTest, TheWaitForRemoteValuesCountsRealTime) {
  game.isFetched = false;
  // With game time standing still only real time can end the wait, which lasts longer than 19
  // seconds and at most 22.
  Time::SetScale(0);
  const TaskHandle wait = OstraGo::Instance().Run(RemoteConfigUtility::WaitForRemoteConfig());
  Wait(19);
  EXPECT_TRUE(wait.IsRunning());
  Wait(3);
  EXPECT_EQ(TakeErrors(), Texts{"RemoteConfig data fetch timeout."});
}

}  // namespace
}  // namespace boltara::ostra
