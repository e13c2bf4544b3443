/*
 * Compares what the failure guards log with what they report as damaged files, and checks which
 * phases still run once the engine is halted.
 */
#include "engine/core/damaged_files.h"

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

using DamagedFilesTest = EngineTest;

// Fails inside the engine's own start call, so the guard there is tested as well as LogFailure.
struct ReadsOnStart : Component {
  void OnStart() override { Assets::ReadJson("config/NoSuchFile.json"); }
};

TEST_F(DamagedFilesTest, TheGuardsReportEachDamagedFileOnceAndNothingElse) {
  std::vector<std::string> reported;
  DamagedFiles::OnFound().Subscribe(owner,
                                    [&](const std::string& file) { reported.push_back(file); });

  LogFailure([] { throw std::runtime_error("not a file"); });
  LogFailure([] { throw AssetError("config/A.json", "cut off"); });
  LogFailure([] { throw AssetError("config/A.json", "cut off"); });
  Scenes::KeepAlive().AddChild("reader").Add<ReadsOnStart>();
  Step();

  EXPECT_EQ(reported, (std::vector<std::string>{"config/A.json", "config/NoSuchFile.json"}));
  EXPECT_EQ(DamagedFiles::Found(), reported);
  // All four failures are logged, the repeat included; only the list of files leaves out
  // duplicates and other kinds of error.
  EXPECT_EQ(TakeErrors().size(), 4u);
}

TEST_F(DamagedFilesTest, AHaltedGameOnlyLaysOut) {
  int updates = 0, layouts = 0;
  Engine::On(Phase::Update).Subscribe(owner, [&] { ++updates; });
  Engine::On(Phase::Layout).Subscribe(owner, [&] { ++layouts; });
  Step();
  engine->Halt();
  Step(3);

  // One ordinary frame adds one to each count, then three halted frames add only layouts: 1 + 3 =
  // 4.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(layouts, 4);
}

}  // namespace
}  // namespace boltara
