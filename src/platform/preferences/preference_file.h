#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/preferences/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace boltara {

class PreferenceFileError : public std::runtime_error {
 public:
  PreferenceFileError(const std::string& message, bool damaged)
      : std::runtime_error(message), isDamaged(damaged) {}

  // The contents are at fault, rather than the disk.
  bool isDamaged;
};

// An open SQLite file with the table prefs(key, value). Every failure is a PreferenceFileError.
class PreferenceFile {
 public:
  enum class Access { ReadWrite, ReadOnly };

  PreferenceFile(const std::string& path, Access access);

  PreferenceStore::Entries ReadAll();
  // In one transaction; a key without an entry is deleted. After a failure the file must be closed.
  void Write(const std::set<std::string>& keys, const PreferenceStore::Entries& entries);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  Statement Prepare(const char* sql);
  // Whether there is a row to read.
  bool Step(const Statement& statement);
  void Execute(const char* sql);
  void Check(int code) const;

  std::unique_ptr<sqlite3, Closer> _database;
};

}  // namespace boltara
