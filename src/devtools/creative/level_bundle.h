#pragma once

#include <map>
#include <optional>
#include <string>

namespace boltara {

class LevelDesign;
class Node;

// A file of level designs for trying out levels that are not in the game: one JSON object,
// {"format": "boltara-level-bundle", "designs": {name: level file, ...}}, a level file being
// what assets/levels/ holds.
class LevelBundle {
 public:
  static constexpr const char* kFormat = "boltara-level-bundle";

  // Empty for a file that cannot be read or is no bundle.
  static std::optional<LevelBundle> LoadFromFile(const std::string& path);

  // Null when the bundle has no design of that name. Throws for one that is damaged.
  LevelDesign* LoadAsset(const std::string& name, Node& parent) const;

 private:
  // Each as JSON text.
  std::map<std::string, std::string> _designs;
};

}  // namespace boltara
