#pragma once

#include <string>
#include <string_view>

namespace boltara {

// Where one running copy of the game keeps its files; it holds the folder until it ends.
class DataFolder {
 public:
  // Makes the folder, unless the disk is full or read-only. Throws when that fails for another
  // reason, or when another copy holds it.
  explicit DataFolder(std::string path);
  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

  // The platform's folder for this user.
  static std::string DefaultPath();

  const std::string& Path() const { return _path; }
  std::string PathOf(std::string_view fileName) const;

 private:
  std::string _path;
  int _lock = -1;
};

}  // namespace boltara
