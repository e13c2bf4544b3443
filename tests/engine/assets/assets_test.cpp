/*
 * Checks how assets are listed, loaded and confined to their root, and how WriteFile behaves when
 * the disk is full. The fixture builds a small asset folder in a temporary one and makes it the
 * root, with one file beside it that must stay out of reach.
 */
#include "engine/assets/assets.h"

#include <filesystem>

#include "engine/assets/files.h"
#include "engine/assets/named_assets_json.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace boltara {
namespace {

struct AssetsTest : EngineTest {
  AssetsTest() {
    folder.Write("secret.json", "1");
    folder.Write("assets/a/good.json", R"({"n": 1})");
    folder.Write("assets/a/b/bad.json", R"({"n": "x"})");
    folder.Write("assets/a/note.txt", "");
    Assets::SetRoot(folder.PathOf("assets"));
  }

  TempFolder folder;
};

using Numbers = std::map<std::string, int>;

TEST_F(AssetsTest, ListsLoadsAndNamesWhatIsWrong) {
  // Names are relative to the root, not to the folder listed, and come sorted.
  EXPECT_EQ(Assets::List("a", ".json"), (std::vector<std::string>{"a/b/bad.json", "a/good.json"}));
  EXPECT_TRUE(Assets::List("none").empty());
  EXPECT_EQ(Assets::Load<Numbers>("a/good").at("n"), 1);
  // A folder is no text, even though the name exists.
  EXPECT_THROW(Assets::ReadText("a"), AssetError);
  try {
    Assets::Load<Numbers>("a/b/bad");
    FAIL();
  } catch (const AssetError& error) {
    EXPECT_STREQ(error.what(), R"(Asset "a/b/bad.json": n: expected a whole number)");
  }
}

TEST_F(AssetsTest, NamesCannotLeaveTheFolder) {
  // Each name leads to a file that does exist, so a refusal can only come from the check on the
  // name.
  for (const std::string& name : std::vector<std::string>{"../secret.json", "a/../../secret.json",
                                                          folder.PathOf("secret.json")}) {
    EXPECT_FALSE(Assets::Exists(name));
    EXPECT_THROW(Assets::ReadText(name), AssetError) << name;
  }
}

TEST_F(AssetsTest, AFailedWriteLeavesTheFileAsItWas) {
  const std::string path = folder.PathOf("kept.json");
  ASSERT_TRUE(WriteFile(path, "old"));
  {
    // Lasts to the end of the block, so that the write further down succeeds again.
    const FullDisk full(2);
    EXPECT_FALSE(WriteFile(path, "longer than the disk allows"));
  }
  EXPECT_EQ(ReadFile(path), "old");
  // A failed write leaves no half-written neighbour behind either.
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
  ASSERT_TRUE(WriteFile(path, "new"));
  EXPECT_EQ(ReadFile(path), "new");
}

TEST(NamedAssets, PicturesAndSoundsAreTheirNames) {
  // A null is read as the empty sprite and written back as an empty name.
  EXPECT_EQ(ToJsonText(FromJsonText<std::vector<Sprite>>(R"(["a/b", null])")), R"(["a/b",""])");
  EXPECT_EQ(ToJson(FromJson<SoundClip>("pop")), "pop");
}

}  // namespace
}  // namespace boltara
