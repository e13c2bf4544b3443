/*
 * Reads and writes the preferences as rows of one SQLite table. The constructor opens the file
 * either for writing, creating the table if need be, or for reading without leaving side files.
 * ReadAll then gives the whole table, and Write applies a set of changed keys. The SQL goes
 * through Prepare, Step and Execute, which pass SQLite's result codes to Check, and that turns a
 * failure into an exception.
 */
#include "platform/preferences/preference_file.h"

#include <sqlite3.h>
#include <filesystem>

#include "engine/core/strings.h"

namespace boltara {
namespace {

// Long enough to outwait another program's look at the file, short enough to pass for a hiccup.
constexpr int kBusyMilliseconds = 50;

// The percent sign goes first, or the ones brought in by the other two would be escaped again:
// /a?b%c becomes /a%3fb%25c.
std::string FileUri(const std::string& path) {
  const std::string absolute = std::filesystem::absolute(path);
  return "file://" +
         ReplaceAll(ReplaceAll(ReplaceAll(absolute, "%", "%25"), "?", "%3f"), "#", "%23");
}

// Reading must make no side files, since the disk may be full or read-only. A write-ahead log left
// by a crash is indexed in memory, which SQLite does only in exclusive mode, here without locks.
const char* ReadOnlyMode(const std::string& path) {
  return std::filesystem::exists(path + "-wal") ? "?mode=ro&vfs=unix-none" : "?mode=ro&immutable=1";
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

PreferenceStore::Value ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(row, column);
    default:
      return ColumnText(row, column);
  }
}

// SQLITE_STATIC makes no copy, so the text must live until the statement has been stepped. In
// Write both key and value outlast that.
int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const PreferenceStore::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return BindText(statement, index, *text);
  if (const auto* real = std::get_if<double>(&value))
    return sqlite3_bind_double(statement, index, *real);
  return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void PreferenceFile::Closer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PreferenceFile::PreferenceFile(const std::string& path, Access access) {
  const bool writing = access == Access::ReadWrite;
  const char* mode = writing ? "?mode=rwc" : ReadOnlyMode(path);
  sqlite3* database = nullptr;
  // The flags ask for the widest access, since the mode in the URI may only narrow it.
  const int code =
      sqlite3_open_v2((FileUri(path) + mode).c_str(), &database,
                      SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Even a failed open can give a handle. It is owned before Check throws, so that its message can
  // be read and it still gets closed.
  _database.reset(database);
  Check(code);
  sqlite3_busy_timeout(database, kBusyMilliseconds);
  if (!writing) {
    // Closing must not fold the log into the file, which would be a write.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Has to precede the first read, or SQLite would want a shared-memory index beside the file.
    Execute("PRAGMA locking_mode=EXCLUSIVE");
    return;
  }
  Execute(
      "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

PreferenceStore::Entries PreferenceFile::ReadAll() {
  const Statement check = Prepare("PRAGMA integrity_check(1)");
  if (Step(check) && ColumnText(check.get(), 0) != "ok") {
    throw PreferenceFileError("its integrity check failed", true);
  }
  PreferenceStore::Entries entries;
  // A file opened for reading may have no table yet; that counts as no preferences.
  if (!Step(Prepare("SELECT 1 FROM sqlite_master WHERE name = 'prefs'"))) return entries;
  // A NULL would otherwise come out of ColumnValue as an empty string.
  const Statement rows = Prepare("SELECT key, value FROM prefs WHERE value IS NOT NULL");
  while (Step(rows)) entries[ColumnText(rows.get(), 0)] = ColumnValue(rows.get(), 1);
  return entries;
}

void PreferenceFile::Write(const std::set<std::string>& keys,
                           const PreferenceStore::Entries& entries) {
  Execute("BEGIN IMMEDIATE");
  const Statement replace = Prepare("REPLACE INTO prefs(key, value) VALUES(?, ?)");
  const Statement remove = Prepare("DELETE FROM prefs WHERE key = ?");
  for (const std::string& key : keys) {
    const auto entry = entries.find(key);
    // With keys a and b and an entry only for a, a is replaced and b deleted.
    const Statement& statement = entry == entries.end() ? remove : replace;
    Check(BindText(statement.get(), 1, key));
    if (entry != entries.end()) Check(BindValue(statement.get(), 2, entry->second));
    Step(statement);
    // SQLite refuses new bindings on a statement that was stepped and not reset.
    sqlite3_reset(statement.get());
  }
  Execute("COMMIT");
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool PreferenceFile::Step(const Statement& statement) {
  const int code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
  return code == SQLITE_ROW;
}

void PreferenceFile::Execute(const char* sql) {
  Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

void PreferenceFile::Check(int code) const {
  if (code == SQLITE_OK) return;
  // With statements as fixed as ours, a plain error means that the table is not what it should be.
  const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  // A busy or read-only file and a full disk have other codes, so they are reported as not
  // damaged.
  throw PreferenceFileError(sqlite3_errmsg(_database.get()), damaged);
}

}  // namespace boltara
