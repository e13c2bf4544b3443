/*
 * Keeps node builders in one shared map from path to builder. Find and Get want the exact path,
 * while FindAll takes the beginning of one.
 */
#include "ui/ui_templates.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/global.h"

namespace boltara {
namespace {

struct Registry {
  std::map<std::string, NodeBuilder> builders;
};

}  // namespace

void UiTemplates::Add(std::string path, NodeBuilder build) {
  Global<Registry>().builders[std::move(path)] = std::move(build);
}

NodeBuilder UiTemplates::Find(const std::string& path) {
  const auto& builders = Global<Registry>().builders;
  const auto found = builders.find(path);
  return found == builders.end() ? nullptr : found->second;
}

NodeBuilder UiTemplates::Get(const std::string& path) {
  // A path that was added with an empty builder counts as missing too.
  NodeBuilder build = Find(path);
  if (!build) throw std::runtime_error("Template not found: " + path);
  return build;
}

std::vector<NodeBuilder> UiTemplates::FindAll(std::string_view folder) {
  std::vector<NodeBuilder> found;
  for (const auto& [path, build] : Global<Registry>().builders) {
    // A plain comparison of beginnings: "UIs/View" would also match "UIs/ViewOld/A", so a folder
    // should end with its slash. Results come in the sorted order of the paths.
    if (path.starts_with(folder)) found.push_back(build);
  }
  return found;
}

}  // namespace boltara
