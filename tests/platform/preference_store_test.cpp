/*
 * Checks that the SQLite preference store saves at the end of a frame or on closing, and that the
 * game plays on when saving fails. Tests change a store, let frames pass and compare its memory
 * with a separate reading of the file. FullDisk and ReadOnlyFolder block writing for as long as
 * they exist, so the tests hold them in optionals or scopes to lift the block midway.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/files.h"
#include "engine/json/json.h"
#include "platform/preferences/sqlite_preference_store.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace boltara {

namespace {

// While one exists nothing in the folder can be made, renamed or written.
class ReadOnlyFolder {
 public:
  ReadOnlyFolder(std::string folder, std::string file)
      : _folder(std::move(folder)), _file(std::move(file)) {
    // The modes are changed before the switch of user below, as the user nobody could not change
    // files that it does not own. For anyone but root that switch changes nothing.
    chmod(_file.c_str(), 0444);
    chmod(_folder.c_str(), 0555);
    // No permission stops the superuser.
    constexpr uid_t kNobody = 65534;
    EXPECT_EQ(seteuid(_user == 0 ? kNobody : _user), 0);
  }
  ~ReadOnlyFolder() {
    // The user comes back first, as the chmod calls need the owner's rights.
    EXPECT_EQ(seteuid(_user), 0);
    chmod(_folder.c_str(), 0755);
    chmod(_file.c_str(), 0644);
  }

 private:
  std::string _folder, _file;
  uid_t _user = geteuid();
};

struct PreferenceStoreTest : EngineTest {
  PreferenceStore::Entries OnDisk() {
    // Reads through a PreferenceFile of its own, so it shows what has reached the disk and not
    // what a store holds in memory.
    return PreferenceFile(path, PreferenceFile::Access::ReadOnly).ReadAll();
  }

  TempFolder folder;
  // Taken as an SQLite URI, the ?, # and %41 in this name would lead to another file.
  std::string path = folder.PathOf("odd ?#%41 name.db");
};

TEST_F(PreferenceStoreTest, SavesAtTheEndOfTheFrameAndKeepsKinds) {
  {
    SqlitePreferenceStore store(path);
    store.SetString("text", "5");
    store.SetString("it's; DROP", "");
    store.SetInt("int", 5);
    store.SetFloat("real", 0.1f);
    store.SetInt("gone", 1);
    EXPECT_TRUE(OnDisk().empty());
    Step();
    EXPECT_EQ(OnDisk(), store.All());
    // No frame follows this, so closing the store has to save the deletion.
    store.DeleteKey("gone");
  }
  const SqlitePreferenceStore store(path);
  EXPECT_EQ(store.AsJson().Dump(), R"({"int":5,"it's; DROP":"","real":0.1,"text":"5"})");
  EXPECT_EQ(store.GetInt("text", -1), -1);
  // Text is read whatever the kind, as a save prepared by hand may hold numbers.
  EXPECT_EQ(store.GetText("text") + store.GetText("int") + store.GetText("real"), "550.1");
  EXPECT_EQ(store.GetText("gone"), "");
}

TEST_F(PreferenceStoreTest, MovesEachDamagedFileAside) {
  for (const std::string number : {"1", "2"}) {
    ASSERT_TRUE(WriteFile(path, "this is no database, copy " + number));
    SqlitePreferenceStore store(path);
    store.SetInt("level", 2);
    Step();
    EXPECT_EQ(OnDisk(), store.All());
  }
  EXPECT_EQ(ReadFile(path + ".damaged-1"), "this is no database, copy 1");
  EXPECT_EQ(ReadFile(path + ".damaged-2"), "this is no database, copy 2");
  EXPECT_EQ(Logged("is damaged"), 2);
}

TEST_F(PreferenceStoreTest, PlaysOnWithAFullDiskAndSavesLater) {
  SqlitePreferenceStore(path).SetInt("level", 7);
  std::optional<FullDisk> full(std::in_place);
  SqlitePreferenceStore store(path);
  const int levelRead = store.GetInt("level");
  store.SetInt("coin", 1);
  Wait(3);
  store.SetInt("level", 8);
  Wait(3);
  full.reset();

  EXPECT_EQ(levelRead, 7);
  // Saving was blocked for six seconds and two changes, yet one line is logged.
  EXPECT_EQ(Logged("Cannot save"), 1);
  // No value is set after the disk is freed, so the store must try again by itself.
  Wait(2);
  EXPECT_EQ(OnDisk(), store.All());
  EXPECT_EQ(Logged("is damaged"), 0);
}

TEST_F(PreferenceStoreTest, ReadsWhatACrashLeftOnADiskThatIsNowFull) {
  SqlitePreferenceStore running(path);
  running.SetInt("level", 7);
  Step();
  folder.Write("crashed.db", *ReadFile(path));
  // While the store is open the latest writes may sit in the -wal file alone, as SQLite folds it
  // in when the last connection closes. Both files copied now look like those of a crash.
  folder.Write("crashed.db-wal", *ReadFile(path + "-wal"));

  const auto levelRead = [&] {
    return SqlitePreferenceStore(folder.PathOf("crashed.db")).GetInt("level");
  };
  const int whileFull = [&] {
    const FullDisk full;
    return levelRead();
  }();
  EXPECT_EQ(whileFull, 7);
  EXPECT_EQ(levelRead(), 7);
}

TEST_F(PreferenceStoreTest, PlaysOnInAReadOnlyFolder) {
  SqlitePreferenceStore(path).SetInt("level", 7);
  std::optional<ReadOnlyFolder> readOnly(std::in_place, folder.Path(), path);
  SqlitePreferenceStore store(path);
  store.SetInt("level", store.GetInt("level") + 1);
  Wait(3);
  EXPECT_EQ(Logged("Cannot save"), 1);

  readOnly.reset();
  Wait(2);
  EXPECT_EQ(OnDisk(), (PreferenceStore::Entries{{"level", 8}}));
}

TEST_F(PreferenceStoreTest, MovesADamagedFileAsideOnceTheFolderAllowsIt) {
  ASSERT_TRUE(WriteFile(path, "this is no database"));
  std::optional<ReadOnlyFolder> readOnly(std::in_place, folder.Path(), path);
  SqlitePreferenceStore store(path);
  store.SetInt("level", 2);
  Wait(3);
  readOnly.reset();
  // The damaged file could not be renamed until now; a later attempt moves it aside and writes a
  // new one.
  Wait(3);
  EXPECT_EQ(Logged("Cannot save"), 1);
  EXPECT_EQ(ReadFile(path + ".damaged-1"), "this is no database");
  EXPECT_EQ(OnDisk(), store.All());
}

}  // namespace

}  // namespace boltara
