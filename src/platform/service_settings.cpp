/*
 * Reads the services asset at first use, then merges patches into that copy and tells the
 * listeners of each.
 */
#include "platform/service_settings.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/assets/files.h"

namespace boltara {

Json& ServiceSettings::Root() {
  if (!_root) _root = Assets::ReadJson("services");
  return *_root;
}

void ServiceSettings::Patch(const Json& patch) {
  // Checked before anything is touched: by the merge patch rules, a patch that is not an object
  // would replace the whole document.
  if (!patch.IsObject()) throw JsonError("a patch of the services must be an object");
  Root().MergePatch(patch);
  onChanged.Raise(patch);
}

void ServiceSettings::PatchFromFile(const std::string& path) {
  const auto text = ReadFile(path);
  if (!text) throw std::runtime_error(fmt::format("Cannot read {}", path));
  try {
    Patch(Json::Parse(*text));
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace boltara
