/*
 * Checks how analytics events, remote values and segment reads behave when the simulated platform
 * answers normally, late, never or with a failure. Patches to the service settings choose the
 * answer, Wait moves the time, and the journal shows what was really sent. Take removes what it
 * returns, so successive checks see just the new entries.
 */
#include "features/remote_config/firebase_service.h"

#include "contracts/records/event_level_track.h"
#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/remote_config/install.h"
#include "features/remote_config/sdk_setting.h"
#include "framework/config/scriptable_values.h"
#include "support/journal_test.h"

namespace boltara {
namespace {

struct FirebaseServiceTest : JournalTest {
  FirebaseServiceTest() {
    RemoteConfig::Install();
    // The bound assets belong to features that are not installed here.
    Configs::Get<SdkSetting>(SdkSetting::CONFIG_NAME).remoteData.clear();
    // Loading the scene brings up the service, so the bindings must be cleared before it. A test
    // can still patch the platform before its first Wait.
    Scenes::Load(SERVICE_SCENE);
  }

  IFirebaseService& Service() { return Services::Get<IFirebaseService>(); }
  void SendEveryForm() {
    Service().LogEvent("plain");
    Service().LogEvent("valued", {{"value", 0.5}});
    Event_LEVEL_TRACK::CreateStartEvent(3).Track();
  }
};

TEST_F(FirebaseServiceTest, ARecordLosesItsUnsetMembersAndABlockedNameIsNeverSent) {
  Wait(1);
  // A mode of "NONE" counts as unset and is left out of the parameters. The level goes out as the
  // text "3", not as a number.
  Event_LEVEL_TRACK::CreateStartEvent(3).SetMode("NONE").Track();
  const std::vector<Json> events = Take("event");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["name"], "level_track");
  EXPECT_EQ(events[0]["params"].Dump(),
            R"({"action_type":"_start","action_name":"_start","level":"3","progress":"0"})");

  // The filter holds event names joined with |, here the three that SendEveryForm uses.
  Configs::GetValueAsset("event_tracking_filter").ParseValue("plain|valued|level_track");
  SendEveryForm();
  EXPECT_TRUE(Take("event").empty());
}

TEST_F(FirebaseServiceTest, SendsWaitForASlowPlatform) {
  PatchServices(R"({"analytics": {"delay": 3}})");
  int starts = 0;
  Service().RegisterOnFirebaseInit(owner, [&] { ++starts; });
  SendEveryForm();
  Wait(2.9);
  EXPECT_TRUE(Take("event").empty());
  Wait(0.8);
  EXPECT_EQ(Take("event").size(), 3u);
  // The first listener ran once when the platform answered; this one comes after that and runs on
  // the spot, so starts is 2.
  Service().RegisterOnFirebaseInit(owner, [&] { ++starts; });
  EXPECT_EQ(starts, 2);
}

TEST_F(FirebaseServiceTest, ASilentPlatformGetsThemAfterTenSecondsAndARecordAfterTwenty) {
  PatchServices(R"({"analytics": {"answer": "never"}})");
  SendEveryForm();
  // Nothing has left at 9.9 seconds, two events have by 10.9 and the third by 20.9: the record
  // waits ten seconds longer than the direct events.
  Wait(9.9);
  EXPECT_TRUE(Take("event").empty());
  Wait(1);
  EXPECT_EQ(Take("event").size(), 2u);
  Wait(10);
  EXPECT_EQ(Take("event").size(), 1u);
}

TEST_F(FirebaseServiceTest, AFailedStartDropsEverything) {
  PatchServices(R"({"analytics": {"answer": "fail"}})");
  Service().RegisterOnFirebaseInit(owner, [] { ADD_FAILURE(); });
  SendEveryForm();
  Wait(25);
  EXPECT_TRUE(Take("event").empty());
  EXPECT_FALSE(Service().IsRemoteConfigFetched());
  std::string failure;
  // The start has already failed, so the callback runs within the call and no step is needed. Its
  // text is also the second logged error.
  ICdpSegment::Service().GetSpecificCdpSegment("id", {},
                                               [&](const std::string& text) { failure = text; });
  EXPECT_EQ(TakeErrors(),
            (std::vector<std::string>{
                "Could not resolve all Firebase dependencies: UnavailableOther", failure}));
}

TEST_F(FirebaseServiceTest, ThePassGoesOnAfterBadBindingsAndThenValuesCanBeRead) {
  // Pairs of remote key and asset name. The good "blocked" pair stands behind bad ones to show
  // that the pass went on, and "unset", which has no remote value, must leave the asset at "a|b".
  Configs::Get<SdkSetting>("SdkSetting").remoteData = {{"", ""},
                                                       {"empty", ""},
                                                       {"count", "no_such_asset"},
                                                       {"count", ""},
                                                       {"blocked", "event_tracking_filter"},
                                                       {"unset", "event_tracking_filter"}};
  PatchServices(
      R"({"remote": {"values": {"empty": "", "count": "12", "blocked": "a|b", "id_Admob_Bidding": "x | y||z"}}})");
  std::string seenWhenDone;
  Service().OnFetchDone().Subscribe(owner, [&] {
    // Appending would turn a second raise into "a|ba|b", and reading the asset here shows that it
    // is filled before listeners run.
    seenWhenDone += Configs::GetValueAsset("event_tracking_filter").GetStringValue();
  });
  EXPECT_EQ(Service().GetData("count", "early"), "early");

  Wait(1);
  EXPECT_EQ(seenWhenDone, "a|b");
  EXPECT_EQ(TakeErrors().size(), 3u);
  // The default's type decides the type read, so "12" comes back as the number 12. The bidding ids
  // below are trimmed, and the empty third part is kept.
  EXPECT_EQ(Service().GetData("count", 0), 12);
  EXPECT_EQ(Service().GetData("empty", "default"), "default");
  EXPECT_EQ(Service().GetAdmobBiddingIds(), (std::vector<std::string>{"x", "y", "", "z"}));
}

TEST_F(FirebaseServiceTest, AMissingOrUnreadableSegmentDocumentFailsTheRead) {
  // The wait lets the platform start, so that a failure below comes from the document.
  Wait(1);
  for (const char* patch : {R"({"segments": null})", R"({"segments": 7})",
                            R"({"segments": [], "documents": {"answer": "fail"}})"}) {
    PatchServices(patch);
    bool failed = false;
    ICdpSegment::Service().GetSpecificCdpSegment("../id", {},
                                                 [&](const std::string&) { failed = true; });
    EXPECT_TRUE(StepUntil([&] { return failed; }, 1)) << patch;
  }
}

}  // namespace
}  // namespace boltara
