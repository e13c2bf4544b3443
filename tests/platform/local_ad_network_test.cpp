/*
 * Checks the local ad network directly, without the SDK on top. The callbacks of all formats are
 * written into one list, and the tests compare that list with the exact order expected.
 * Subscriptions are made in the constructor, before Initialize, so that answers given during the
 * start are heard too. Most calls run inside During, which separates what is heard within a call
 * from what follows in later frames.
 */
#include "platform/ads/local_ad_network.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"
#include "platform/service_settings.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

using Texts = std::vector<std::string>;

// Writes down every callback of the network as "what unit".
struct LocalAdNetworkTest : EngineTest {
  LocalAdNetworkTest();

  // Merges into the present settings, so values from earlier calls stay unless they are named
  // again.
  static void Serve(std::string_view ads) {
    Platform::Settings().Patch(Json::Object({{"ads", Json::Parse(ads)}}));
  }

  auto Note(std::string what) {
    // Takes the unit and ignores whatever follows, so one lambda fits callbacks with different
    // parameters. The text is captured by copy because the lambda outlives this call.
    return [this, what](const std::string& unit, const auto&...) {
      heard.push_back(what + " " + unit);
    };
  }

  void Listen(IFullscreenAds& ads) {
    // Written out instead of using Note because the price is kept as well. Both formats use the
    // same wording and the same price table, so a unit loaded in both gives two equal lines.
    ads.onLoaded.Subscribe(owner, [this](const std::string& unit, const AdInfo& ad) {
      heard.push_back("loaded " + unit);
      revenues[unit] = ad.Revenue;
    });
    ads.onLoadFailed.Subscribe(owner, Note("load_failed"));
    ads.onDisplayed.Subscribe(owner, Note("displayed"));
    ads.onDisplayFailed.Subscribe(owner, Note("display_failed"));
    ads.onRevenuePaid.Subscribe(owner, Note("revenue"));
    ads.onRewardReceived.Subscribe(owner, Note("reward"));
    ads.onHidden.Subscribe(owner, Note("hidden"));
  }

  void Start() {
    network.Initialize();
    Step(2);
    // Drops "initialized", so that tests which call Start see only their own callbacks.
    heard.clear();
  }

  // A real touch on the topmost button of that name.
  void Tap(const std::string& name) {
    // No frame passes before the search, so the button must already be on screen.
    for (const auto& [node, point] : EventSystem::Clickables()) {
      if (node->Name() != name) continue;
      Input::QueueDown(0, point);
      Input::QueueUp(0, point);
      return Step(3);
    }
    FAIL() << "No touch reaches " << name;
  }

  static bool IsOnScreen(const char* name) {
    const Node* screen = Scenes::KeepAlive().Find(name);
    return screen && screen->IsActiveSelf();
  }

  // What was heard during the call, and then in the frames after it.
  std::pair<Texts, Texts> During(const std::function<void()>& call, double seconds = 0.1) {
    heard.clear();
    call();
    // Exchanging also empties the list, so the second part holds only what came after the call.
    const Texts inside = std::exchange(heard, {});
    Wait(seconds);
    return {inside, std::exchange(heard, {})};
  }

  LocalAdNetwork network;
  Texts heard;
  std::map<std::string, double> revenues;
};

LocalAdNetworkTest::LocalAdNetworkTest() {
  Serve(R"({"latency": 0, "revenue": 0.005})");
  network.onInitialized.Subscribe(owner, [this] { heard.push_back("initialized"); });
  Listen(network.Interstitial());
  Listen(network.Rewarded());
  network.Banner().onLoaded.Subscribe(owner, Note("banner_loaded"));
  network.Banner().onRevenuePaid.Subscribe(owner, Note("banner_revenue"));
}

TEST_F(LocalAdNetworkTest, AnswersEveryLoadOnceAfterTheCallAndNeverRetries) {
  const auto [beforeStart, started] = During([&] {
    network.Interstitial().Load("early");
    network.Initialize();
  });
  EXPECT_TRUE(beforeStart.empty());
  // A load made too early is not lost: it fails, but after the call and ahead of "initialized".
  EXPECT_EQ(started, (Texts{"load_failed early", "initialized"}));

  Serve(R"({"units": {"empty": {"fill": false}, "slow": {"latency": 2, "revenue": 0.02}}})");
  const auto [inside, after] = During([&] {
    for (const char* unit : {"slow", "filled", "empty"}) network.Interstitial().Load(unit);
    network.Rewarded().Load("filled");
  });
  EXPECT_TRUE(inside.empty());
  // Answers come in the order of the requests except for the slow unit. The last line is the
  // rewarded load of the same id.
  EXPECT_EQ(after, (Texts{"loaded filled", "load_failed empty", "loaded filled"}));
  // Together with the 0.1 seconds inside During this makes 1.9, just short of the latency of 2;
  // the next wait passes it.
  Wait(1.8);
  EXPECT_TRUE(heard.empty());
  Wait(0.2);
  EXPECT_EQ(heard, Texts{"loaded slow"});
  EXPECT_EQ(revenues["slow"], 0.02);
  // This unit has no price of its own and takes the general one from the constructor.
  EXPECT_EQ(revenues["filled"], 0.005);

  heard.clear();
  // Two quiet minutes show that the network neither repeats the failed load nor lets the filled
  // one expire.
  Wait(120);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(network.Interstitial().IsReady("filled"));
  EXPECT_FALSE(network.Interstitial().IsReady("empty"));
  // Loaded as an interstitial only; readiness is kept separately for the two formats.
  EXPECT_FALSE(network.Rewarded().IsReady("slow"));
}

TEST_F(LocalAdNetworkTest, AShowRunsItsWholeSequenceOrFailsToDisplayAlone) {
  Start();
  network.Rewarded().Load("watched");
  network.Interstitial().Load("second");
  Step(2);
  // Long enough for the reward, which comes while the advertisement is still on screen and not
  // when it closes.
  const auto [inside, shown] = During([&] { network.Rewarded().Show("watched"); }, 3.2);
  EXPECT_TRUE(inside.empty());
  EXPECT_TRUE(IsOnScreen("Advertisement"));
  EXPECT_EQ(shown, (Texts{"displayed watched", "revenue watched", "reward watched"}));
  // Showing uses up the loaded advertisement.
  EXPECT_FALSE(network.Rewarded().IsReady("watched"));

  const auto [overTheFirst, refused] = During([&] { network.Interstitial().Show("second"); });
  EXPECT_TRUE(overTheFirst.empty());
  EXPECT_EQ(refused, Texts{"display_failed second"});
  // Being refused because another one is on screen does not use it up, so it can be shown later.
  EXPECT_TRUE(network.Interstitial().IsReady("second"));

  heard.clear();
  Tap("btnClose");
  EXPECT_EQ(heard, Texts{"hidden watched"});
  EXPECT_FALSE(IsOnScreen("Advertisement"));

  // Patched after the load, so the failure is decided at the time of the show. A unit that was
  // never loaded fails in the same way.
  Serve(R"({"units": {"second": {"displayFails": true}}})");
  for (const char* unit : {"never_loaded", "second"}) {
    const auto [failedInside, failed] = During([&] { network.Interstitial().Show(unit); });
    EXPECT_TRUE(failedInside.empty()) << unit;
    EXPECT_EQ(failed, Texts{"display_failed " + std::string(unit)});
  }
  // Unlike the refusal above, this failure uses up the advertisement.
  EXPECT_FALSE(network.Interstitial().IsReady("second"));
  EXPECT_FALSE(IsOnScreen("Advertisement"));
}

TEST_F(LocalAdNetworkTest, ASkippedRewardedAdvertisementPaysNothing) {
  Start();
  network.Rewarded().Load("skipped");
  Step(2);
  network.Rewarded().Show("skipped");
  // Closes before the reward is due; the five seconds afterwards show that it does not arrive
  // late.
  Wait(2);
  Tap("btnClose");
  Wait(5);
  EXPECT_EQ(heard,
            (Texts{"loaded skipped", "displayed skipped", "revenue skipped", "hidden skipped"}));
}

TEST_F(LocalAdNetworkTest, TheBannerShowsOnceLoadedWhileItIsWanted) {
  Start();
  IBannerAds& banner = network.Banner();
  banner.Create("strip");
  // Asked for before it has loaded, the banner stays off the screen and appears by itself once the
  // load is answered.
  banner.Show("strip");
  EXPECT_FALSE(IsOnScreen("Banner"));
  Step(2);
  EXPECT_TRUE(IsOnScreen("Banner"));
  EXPECT_EQ(heard, (Texts{"banner_loaded strip", "banner_revenue strip"}));

  banner.Hide("strip");
  EXPECT_FALSE(IsOnScreen("Banner"));
  // Once loaded, hiding and showing take effect within the call, with no frame in between.
  banner.Show("strip");
  EXPECT_TRUE(IsOnScreen("Banner"));
  banner.Destroy("strip");
  // Removal is checked one frame later.
  Step();
  EXPECT_FALSE(IsOnScreen("Banner"));
  // The height times the screen density gives pixels, which must equal 150 canvas units at the
  // current scale.
  EXPECT_EQ(banner.AdaptiveHeight() * network.ScreenDensity(), 150 * Canvas::ScaleFactor());
}

}  // namespace
}  // namespace boltara
