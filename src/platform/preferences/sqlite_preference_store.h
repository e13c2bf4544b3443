#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/object.h"
#include "platform/preferences/preference_file.h"
#include "platform/preferences/preference_store.h"

namespace boltara {

// Saves each frame's changes as one transaction at its end. Play never stops for the disk: a
// damaged file is moved aside, and changes that cannot be written are kept until they can.
class SqlitePreferenceStore : public PreferenceStore, public Object {
 public:
  // Throws when a file is there but out of reach: starting afresh would later overwrite it.
  explicit SqlitePreferenceStore(std::string path);
  ~SqlitePreferenceStore() override;

 private:
  void OnChanged(const std::string& key) override { _unsaved.insert(key); }
  void Load();
  void OnFrameEnd();
  void Save();
  void Reopen();
  void PutOffSaving(const std::string& reason);
  // False when the disk does not allow it.
  bool MoveAside(const std::string& reason);

  std::string _path;
  std::optional<PreferenceFile> _file;
  std::set<std::string> _unsaved;
  // In real time; set while saving fails.
  std::optional<double> _retryAt;
};

}  // namespace boltara
