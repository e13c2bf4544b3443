/*
 * Runs the platform layer against a temporary folder: the hold on a data folder, the journal that
 * calls are written to, and the settings with a patch laid over them. Tests that call Start point
 * the platform at that folder, while the rotation and full disk tests use a Journal of their own.
 */
#include "platform/platform.h"

#include "engine/assets/files.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/journal.h"
#include "platform/links.h"
#include "platform/service_settings.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace boltara {

namespace {

struct PlatformTest : EngineTest {
  // The engine belongs to the base, which is destroyed after this struct's members, so it is ended
  // here while the folder still exists.
  ~PlatformTest() override { engine.reset(); }

  TempFolder folder;
};

TEST_F(PlatformTest, OnlyOneCopyHoldsADataFolder) {
  {
    const DataFolder first(folder.PathOf("new/data"));
    // The trailing slash spells the same folder differently and must still meet the first hold.
    EXPECT_THROW(DataFolder(first.Path() + "/"), std::runtime_error);
  }
  EXPECT_NO_THROW(DataFolder(folder.PathOf("new/data")));
}

TEST_F(PlatformTest, JournalsWebAndMailLinksAndRefusesOthers) {
  Platform::Get().Start({.dataFolder = folder.Path()});
  LinkOpener& links = *Platform::Get().links;
  for (const char* bad :
       {"file:///etc/passwd", "javascript:x", "--help", " https://a", "https://a\nb", ""}) {
    EXPECT_FALSE(links.Open(bad)) << bad;
  }
  Step(3);
  EXPECT_TRUE(links.Open("mailto:a@example.com?body=" + EscapeUrl("é &")));
  EXPECT_EQ(
      ReadFile(folder.PathOf("journal.jsonl")),
      R"({"frame":3,"service":"links","call":"open","url":"mailto:a@example.com?body=%C3%A9%20%26"})"
      "\n");
}

TEST_F(PlatformTest, JournalRotates) {
  const std::string path = folder.PathOf("journal.jsonl");
  // A file of exactly kRotateBytes is already full: the next entry moves it to ".1" and starts a
  // new one.
  folder.Write("journal.jsonl", std::string(Journal::kRotateBytes, '\n'));
  Journal journal;
  journal.WriteTo(path);
  journal.Record("ads", "load");
  EXPECT_EQ(Json::Parse(*ReadFile(path))["call"], "load");
  EXPECT_EQ(ReadFile(path + ".1")->size(), Journal::kRotateBytes);
}

TEST_F(PlatformTest, AFullDiskLeavesNoHalfLineInTheJournal) {
  const std::string path = folder.PathOf("journal.jsonl");
  Journal journal;
  journal.WriteTo(path);
  {
    const FullDisk full(10);
    journal.Record("ads", "load");
  }
  journal.Record("ads", "show");
  // The whole file is parsed as one value, so a remnant of the failed "load" line would break
  // this.
  EXPECT_EQ(Json::Parse(*ReadFile(path))["call"], "show");
}

TEST_F(PlatformTest, PatchesLieOverTheShippedSettings) {
  int changes = 0;
  Platform::Settings().onChanged.Subscribe(owner, [&](const Json&) { ++changes; });
  folder.Write("patch.json", R"({"network": {"reachable": false}})");
  Platform::Get().Start({.dataFolder = folder.Path(), .servicesFile = folder.PathOf("patch.json")});
  EXPECT_FALSE(Platform::Get().device->IsNetworkReachable());
  EXPECT_THROW(Platform::Settings().Patch(5), JsonError);
  EXPECT_EQ(Platform::Settings()["remote"]["answer"], "ok");
  // The one change is the patch read by Start; the refused Patch(5) raises none.
  EXPECT_EQ(changes, 1);
}

}  // namespace

}  // namespace boltara
