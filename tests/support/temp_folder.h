#pragma once

#include <string>
#include <string_view>

namespace boltara {

// A new empty folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return _path; }
  std::string PathOf(const std::string& name) const { return _path + "/" + name; }
  // Makes the folders on the way too.
  void Write(const std::string& name, std::string_view text) const;
  // Everything in and below that folder.
  void CopyFrom(const std::string& folder) const;

 private:
  std::string _path;
};

}  // namespace boltara
