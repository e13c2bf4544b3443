/*
 * Loads the whole file into memory at the start and from then on only writes to it. OnChanged
 * collects changed keys in _unsaved, and Save writes them at the Commit phase, on a pause signal
 * and at destruction. When a write fails, the file is closed, the keys stay in _unsaved and
 * _retryAt holds back the frame-end saves for a while. An empty _file means that the next Save
 * must open it again.
 */
#include "platform/preferences/sqlite_preference_store.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace boltara {
namespace {

namespace fs = std::filesystem;
using Access = PreferenceFile::Access;

constexpr double kRetrySeconds = 1;

// With damaged-1 already taken for this path, the result ends in damaged-2. A check that fails
// counts as free, so the search ends there.
std::string FreeNameBeside(const std::string& path) {
  for (int number = 1;; ++number) {
    std::string name = fmt::format("{}.damaged-{}", path, number);
    std::error_code ignored;
    if (!fs::exists(name, ignored)) return name;
  }
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path) : _path(std::move(path)) {
  try {
    Load();
  } catch (const PreferenceFileError& error) {
    if (!error.isDamaged) {
      throw std::runtime_error(
          fmt::format("Cannot read the saved game {}: {}", _path, error.what()));
    }
    // If the damaged file cannot be moved, play begins with an empty store and the first save
    // waits for the retry time.
    if (!MoveAside(error.what())) PutOffSaving(error.what());
  }
  Engine::On(Phase::Commit).Subscribe(*this, &SqlitePreferenceStore::OnFrameEnd);
  Engine::OnPause().Subscribe(*this, [this](bool) { Save(); });
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // Save does not look at _retryAt, so this last attempt is made even in the middle of a wait.
  LogFailure([this] { Save(); });
}

void SqlitePreferenceStore::Load() {
  try {
    _entries = _file.emplace(_path, Access::ReadWrite).ReadAll();
  } catch (const PreferenceFileError& error) {
    // With _file empty, a later Save tries to open for writing again, even if reading works below.
    _file.reset();
    if (error.isDamaged) throw;
    // A file that can be read but not written still gives its values. Where there is no file, the
    // store starts empty.
    if (fs::exists(_path)) _entries = PreferenceFile(_path, Access::ReadOnly).ReadAll();
  }
}

void SqlitePreferenceStore::OnFrameEnd() {
  if (!_retryAt || Time::Real() >= *_retryAt) Save();
}

void SqlitePreferenceStore::Save() {
  if (_unsaved.empty()) return;
  try {
    if (!_file) Reopen();
    // A deleted key is in _unsaved but no longer in _entries. The keys are cleared only after
    // Write returns, so a throw keeps them for the next try.
    _file->Write(_unsaved, _entries);
    _unsaved.clear();
    // Ends the wait, and logs only if there was one.
    if (std::exchange(_retryAt, std::nullopt)) Log::Info("Saving to {} works again", _path);
  } catch (const PreferenceFileError& error) {
    // Closed before MoveAside renames the file under it.
    _file.reset();
    PutOffSaving(error.what());
    if (error.isDamaged) MoveAside(error.what());
  }
}

void SqlitePreferenceStore::Reopen() {
  // The disk may have had no room even for the folder.
  std::error_code reportedByTheOpening;
  fs::create_directories(fs::path(_path).parent_path(), reportedByTheOpening);
  _file.emplace(_path, Access::ReadWrite);
}

void SqlitePreferenceStore::PutOffSaving(const std::string& reason) {
  // Only the first failure in a row is logged; later ones just move the next try a second on.
  if (!_retryAt) {
    Log::Warning("Cannot save to {} ({}); the changes are kept until it works", _path, reason);
  }
  _retryAt = Time::Real() + kRetrySeconds;
}

bool SqlitePreferenceStore::MoveAside(const std::string& reason) {
  const std::string aside = FreeNameBeside(_path);
  std::error_code failure;
  fs::rename(_path, aside, failure);
  if (failure) return false;
  // SQLite ties these side files to the database by name, so they must not stay behind for the new
  // file. They may well not exist, so a failed rename is ignored.
  for (const char* suffix : {"-wal", "-shm", "-journal"})
    fs::rename(_path + suffix, aside + suffix, failure);
  Log::Warning("The saved game {} is damaged ({}); it was moved to {}", _path, reason, aside);
  // The next file starts empty.
  for (const auto& [key, value] : _entries) _unsaved.insert(key);
  return true;
}

}  // namespace boltara
