/*
 * Drives LocalRemoteValues through fetches whose outcome is patched into the platform's "remote"
 * settings. One test rebuilds the object on the same file for each simulated run, so what carries
 * over is what that file holds. The other counts answers as frames and seconds pass. Both depend
 * on patches adding up within a test.
 */
#include "engine/assets/files.h"
#include "platform/local/local_remote_values.h"
#include "platform/platform.h"
#include "platform/service_settings.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace boltara {
namespace {

struct LocalRemoteValuesTest : EngineTest {
  void Serve(const std::string& remote) {
    Platform::Settings().Patch(Json::Object({{"remote", Json::Parse(remote)}}));
  }

  // One run of the game: what "price" reads as after a fetch and an activation.
  std::string PriceInANewRun() {
    LocalRemoteValues values(file);
    bool done = false;
    values.Fetch([&](FetchOutcome) { values.Activate([&] { done = true; }); });
    EXPECT_TRUE(StepUntil([&] { return done; }));
    return values.GetValue("price").text;
  }

  TempFolder folder;
  std::string file = folder.Path() + "/values.json";
};

TEST_F(LocalRemoteValuesTest, AFailedFetchKeepsTheLastActivatedValues) {
  Serve(R"({"values": {"price": 5}})");
  EXPECT_EQ(PriceInANewRun(), "5");
  Serve(R"({"answer": "fail", "values": {"price": "7"}})");
  EXPECT_EQ(PriceInANewRun(), "5");
  ASSERT_TRUE(WriteFile(file, "{\"price"));
  EXPECT_EQ(PriceInANewRun(), "");
  // This patch names no values, so the "7" patched in with the failing answer is still served and
  // now comes through.
  Serve(R"({"answer": "ok"})");
  EXPECT_EQ(PriceInANewRun(), "7");
}

TEST_F(LocalRemoteValuesTest, AnswersAfterTheCallAfterItsDelayOrNever) {
  LocalRemoteValues values;
  int answers = 0;
  const auto fetch = [&] { values.Fetch([&](FetchOutcome) { ++answers; }); };
  fetch();
  // No answer may come from inside Fetch itself; here it arrives with the next frame.
  EXPECT_EQ(answers, 0);
  Step();
  EXPECT_EQ(answers, 1);

  Serve(R"({"delay": 2})");
  fetch();
  Wait(1.9);
  EXPECT_EQ(answers, 1);
  Wait(0.2);
  EXPECT_EQ(answers, 2);

  Serve(R"({"answer": "never"})");
  fetch();
  Wait(30);
  EXPECT_EQ(answers, 2);
}

}  // namespace
}  // namespace boltara
