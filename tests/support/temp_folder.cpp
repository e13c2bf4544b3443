/*
 * Makes a uniquely named folder under the system's temporary path, fills it on request, and
 * deletes it when the object ends.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/assets/files.h"

namespace boltara {

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path(fs::temp_directory_path() / "boltara-XXXXXX") {
  // mkdtemp writes the real name over the X's inside _path itself.
  if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports a failure there, where a throw from a destructor would
  // end the program.
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

void TempFolder::Write(const std::string& name, std::string_view text) const {
  fs::create_directories(fs::path(PathOf(name)).parent_path());
  if (!WriteFile(PathOf(name), text)) throw std::runtime_error("Cannot write " + PathOf(name));
}

void TempFolder::CopyFrom(const std::string& folder) const {
  fs::copy(folder, _path, fs::copy_options::recursive);
}

}  // namespace boltara
