/*
 * Turns asset names into paths under one shared root folder and reads the files there as text or
 * JSON. Every name is checked to stay inside the root before the disk is touched. The typed loads
 * in the header come down through Read to ReadJson and then ReadText, and a JSON error on that way
 * is rethrown as an AssetError that names the file.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "engine/assets/files.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"

namespace boltara {
namespace {

namespace fs = std::filesystem;

struct AssetFolder {
  std::string path = "assets";
};

// Only a whole ".." step is refused, so "a/..b" passes and "a/../b" does not. A null character
// would end the path early where it is handed on as a C string.
bool StaysInside(std::string_view name) {
  if (name.starts_with('/') || name.contains('\\') || name.contains('\0')) return false;
  return std::ranges::none_of(Split(name, '/'),
                              [](const std::string& step) { return step == ".."; });
}

std::string JsonFileName(std::string_view name) {
  return name.ends_with(".json") ? std::string(name) : fmt::format("{}.json", name);
}

}  // namespace

AssetError::AssetError(std::string_view name, std::string_view problem)
    : DamagedFileError(std::string(name), fmt::format("Asset \"{}\": {}", name, problem)) {}

void Assets::SetRoot(std::string folder) { Global<AssetFolder>().path = std::move(folder); }
const std::string& Assets::Root() { return Global<AssetFolder>().path; }

bool Assets::Exists(std::string_view name) {
  std::error_code ignored;
  return StaysInside(name) && fs::is_regular_file(PathOf(name), ignored);
}

std::string Assets::PathOf(std::string_view name) {
  if (!StaysInside(name)) throw AssetError(name, "the name leaves the assets folder");
  return fmt::format("{}/{}", Root(), name);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view suffix) {
  std::vector<std::string> names;
  std::error_code missing;
  // With an error code given, a missing folder yields an empty walk and so an empty list, not an
  // exception.
  for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder), missing)) {
    std::string name = entry.path().lexically_relative(Root()).generic_string();
    if (entry.is_regular_file() && name.ends_with(suffix)) names.push_back(std::move(name));
  }
  // A directory is walked in no specified order.
  std::ranges::sort(names);
  return names;
}

std::string Assets::ReadText(std::string_view name) {
  auto text = ReadFile(PathOf(name));
  if (!text) throw AssetError(name, fmt::format("missing from {}, or unreadable", Root()));
  return std::move(*text);
}

Json Assets::ReadJson(std::string_view name) {
  const std::string file = JsonFileName(name);
  try {
    return Json::Parse(ReadText(file));
  } catch (const JsonError& error) {
    throw AssetError(file, error.what());
  }
}

void Assets::Read(std::string_view name, void* target, detail::JsonReader read) {
  try {
    read(ReadJson(name), target);
  } catch (const JsonError& error) {
    throw AssetError(JsonFileName(name), error.what());
  }
}

}  // namespace boltara
