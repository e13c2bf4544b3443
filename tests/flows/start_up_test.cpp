#include "engine/assets/files.h"
#include "flows/game_test.h"

namespace boltara {
namespace {

using StartUpFlow = GameTest;

TEST_F(StartUpFlow, ADamagedSaveIsReportedAndKeptAndTheGameStartsAfresh) {
  Boot(Json::Object({{"level", "3"}}));
  Stop();
  data.Write("prefs.db", "this is no database");

  // Not through Start, which writes to the save first.
  driver.emplace(options, now, LogLevel::Error);
  EXPECT_TRUE(Do("log").Dump().contains("prefs.db is damaged"));
  WaitForPlay();
  EXPECT_EQ(Look()["board"]["level"], 1);
  EXPECT_EQ(ReadFile(data.PathOf("prefs.db.damaged-1")), "this is no database");
}

}  // namespace
}  // namespace boltara
