/*
 * Reads a bundle file into a map from design name to JSON text and lays a design out from it on
 * request. A file that cannot be read or parsed, or does not match the format, gives an empty
 * optional.
 */
#include "devtools/creative/level_bundle.h"

#include <fstream>
#include <sstream>

#include "board/level/level_design.h"
#include "board/level_file/level_file.h"
#include "devtools/creative/level_design_converter.h"
#include "engine/json/json.h"

namespace boltara {

std::optional<LevelBundle> LevelBundle::LoadFromFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  if (!file) return std::nullopt;
  try {
    const Json json = Json::Parse(text.str());
    if (!json.IsObject() || json["format"] != kFormat || !json["designs"].IsObject()) {
      return std::nullopt;
    }
    LevelBundle bundle;
    for (const auto& [name, design] : json["designs"].Members()) {
      // Only turned back into text here: ParseLevelFile runs in LoadAsset, so one damaged level
      // does not keep the others from being used.
      bundle._designs.emplace(name, design.Dump());
    }
    return bundle;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

LevelDesign* LevelBundle::LoadAsset(const std::string& name, Node& parent) const {
  const auto found = _designs.find(name);
  if (found == _designs.end()) return nullptr;
  return &LevelDesignConverter::DesignFromFile(parent, ParseLevelFile(name, found->second));
}

}  // namespace boltara
